#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;
class DataFolderDatabases;

// The handlers of "General Information": the station pick, the utility pick and the units of
// measure, and Popbindata, which loads the chosen station's bin hours.
class GeneralInformation {
public:
    GeneralInformation(MainWindowControls& controls, MainWindowState& state,
                       DataFolderDatabases& databases);

    void connect();

    // index 1: a state was chosen; index 0: a city.
    void cmbbindataClick(int index);
    void lstutilityClick();
    void optTempClick(int index);
    void optGasClick();
    void optLiquidClick();
    // The chosen station's hours into entries 1 to 30 of the bin hours table; failures reach
    // the caller.
    void Popbindata();

private:
    void statePick();
    void cityPick();
    // The chosen station's design temperatures in the display unit.
    void stationDesign();
    // A pick that failed: the user is asked to pick the state again.
    static void pickFailed();
    void writeDesignTemperatures(double summer, double winter);

    MainWindowControls& c;
    MainWindowState& s;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
