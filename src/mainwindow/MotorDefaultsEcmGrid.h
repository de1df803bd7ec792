#pragma once

namespace corvalith {

struct MainWindowControls;
class DataFolderDatabases;

// The ECM table of motor.mdb as the grid DataGrid::EcmMotors shows it, with the boxes
// SeerBox::EcmCfm to EcmWattsQuarterInch (CFM, watts at 0.50 and at 0.25 in.). A CFM another row
// has is refused with Error 3022; a command with no data row chosen is Error 3021. Either way
// nothing is changed.
class MotorDefaultsEcmGrid {
public:
    MotorDefaultsEcmGrid(MainWindowControls& controls, DataFolderDatabases& databases);

    // "Add" (vbtopt 21): a row from the three boxes, then the grid refilled.
    void Add();
    // "Delete" (vbtopt 22), without a question: the row of the chosen row's CFM.
    void Delete();
    // "Update" (vbtopt 23): the chosen row rewritten from the boxes, in the table and the grid.
    void Update();
    // A pick on the grid: a data row's three cells into the boxes; the header row does nothing.
    void Pick(int row);
    // The grid again from the table, in the table's order.
    void Refill();

private:
    int chosenRow() const;

    MainWindowControls& c;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
