/*
 * Keeps table ecm of motor.mdb, the grid that lists it and the three entry boxes in step. Adding
 * and deleting write to the file and then refill the grid from it; updating writes the file and
 * then the one grid row. Grid row 0 is the heading, and the column after the three figures holds
 * rec, the key an update uses.
 */
#include "mainwindow/MotorDefaultsEcmGrid.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/DataGrid.h"
#include "form/MainWindowControls.h"
#include "form/SeerBox.h"

namespace corvalith {

namespace {
const QString MotorFile = QStringLiteral("motor.mdb");
const QString Ecm = QStringLiteral("ecm");

Error noCurrentRecord() {
    return Error(ErrorNumber::NoCurrentRecord,
                 QStringLiteral("No current record: no ECM row is chosen."));
}

// Text that asNumber refuses throws here, before the row is added or edited.
FieldValues boxValues(const MainWindowControls& c) {
    return {{QStringLiteral("cfm"), numbers::asNumber(c.fpdseer(SeerBox::EcmCfm)->text())},
            {QStringLiteral("50static"),
             numbers::asNumber(c.fpdseer(SeerBox::EcmWattsHalfInch)->text())},
            {QStringLiteral("25static"),
             numbers::asNumber(c.fpdseer(SeerBox::EcmWattsQuarterInch)->text())}};
}

// Relies on the three boxes being numbered one after another in the order of the grid's columns:
// cfm, 50static, 25static.
void copyRowToBoxes(MainWindowControls& c, int row) {
    const Grid& grid = *c.vsfdata(DataGrid::EcmMotors);
    for (int col = 0; col < 3; ++col)
        c.fpdseer(SeerBox::EcmCfm + col)->setText(grid.text(row, col));
}
} // namespace

MotorDefaultsEcmGrid::MotorDefaultsEcmGrid(MainWindowControls& controls,
                                           DataFolderDatabases& databases)
    : c(controls), m_databases(databases) {}

void MotorDefaultsEcmGrid::Add() {
    {
        // The block ends the write connection before Refill opens the file again for reading.
        auto db = m_databases.open(MotorFile, Database::Mode::ReadWrite);
        db.addRow(Ecm, boxValues(c));
    }
    Refill();
}

void MotorDefaultsEcmGrid::Delete() {
    const int row = chosenRow();
    const qint32 cfm =
        numbers::toLong(numbers::asNumber(c.vsfdata(DataGrid::EcmMotors)->text(row, 0)));
    {
        auto db = m_databases.open(MotorFile, Database::Mode::ReadWrite);
        const auto found = db.firstRowIfAny(
            QStringLiteral("SELECT \"rec\" FROM \"ecm\" WHERE \"cfm\" = ? ORDER BY rowid LIMIT 1"),
            {cfm});
        if (!found)
            throw noCurrentRecord();
        db.deleteRows(Ecm, QStringLiteral("\"rec\" = ?"), {found->value(0)});
    }
    Refill();
    // Fewer than two rows means just the heading is left, so the boxes are emptied; otherwise they
    // show the first data row.
    if (c.vsfdata(DataGrid::EcmMotors)->rows() < 2) {
        for (int box = SeerBox::EcmCfm; box <= SeerBox::EcmWattsQuarterInch; ++box)
            c.fpdseer(box)->clear();
    } else {
        copyRowToBoxes(c, 1);
    }
}

void MotorDefaultsEcmGrid::Update() {
    const int row = chosenRow();
    Grid& grid = *c.vsfdata(DataGrid::EcmMotors);
    const qint32 rec = numbers::toLong(numbers::asNumber(grid.text(row, 3)));
    {
        auto db = m_databases.open(MotorFile, Database::Mode::ReadWrite);
        // No row edited means the key is no longer in the table; the throw leaves the grid
        // unchanged.
        if (db.editRows(Ecm, boxValues(c), QStringLiteral("\"rec\" = ?"), {rec}) == 0)
            throw noCurrentRecord();
    }
    for (int col = 0; col < 3; ++col)
        grid.setText(row, col, c.fpdseer(SeerBox::EcmCfm + col)->text());
}

void MotorDefaultsEcmGrid::Pick(int row) {
    // A pick on the heading or outside the grid is ignored without an error.
    if (row > 0 && row < c.vsfdata(DataGrid::EcmMotors)->rows())
        copyRowToBoxes(c, row);
}

void MotorDefaultsEcmGrid::Refill() {
    // Read in full before the grid is touched, so a failed read leaves the old list showing.
    std::vector<Row> rows;
    {
        auto db = m_databases.open(MotorFile, Database::Mode::ReadOnly);
        rows = db.rows(QStringLiteral("SELECT * FROM \"ecm\" ORDER BY rowid"));
    }
    Grid& grid = *c.vsfdata(DataGrid::EcmMotors);
    // Drops the data rows and keeps the heading.
    grid.setRows(1);
    grid.setRedraw(false);
    QList<QStringList> cells;
    for (const auto& r : rows)
        cells.append({r.text(QStringLiteral("cfm")), r.text(QStringLiteral("50static")),
                      r.text(QStringLiteral("25static")), r.text(QStringLiteral("rec"))});
    grid.addRows(cells);
    grid.setRedraw(true);
}

int MotorDefaultsEcmGrid::chosenRow() const {
    const int row = c.vsfdata(DataGrid::EcmMotors)->row();
    // With four grid rows, for example, rows 1 to 3 are accepted, while 0 and 4 throw.
    if (row < 1 || row >= c.vsfdata(DataGrid::EcmMotors)->rows())
        throw noCurrentRecord();
    return row;
}

} // namespace corvalith
