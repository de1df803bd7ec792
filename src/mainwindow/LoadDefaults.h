#pragma once

#include <QString>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;
class DataFolderDatabases;
class GeneralInformation;

// The defaults and pick lists the main window's load fills: correction factors and the default
// job (default.mdb), the blower-motor defaults (motor.mdb), the weather stations (wbin.mdb) and
// the search panels' makers (the working equipment databases). Failures reach the load, but
// for the default city, which is reported and passed over.
class LoadDefaults {
public:
    LoadDefaults(MainWindowControls& controls, MainWindowState& state,
                 DataFolderDatabases& databases, GeneralInformation& generalInformation);

    void correctionFactors();     // item 1
    void fanFlags();              // the fan row, right after the date
    void motorDefaults();         // item 3 (the ECM grid laid out first)
    void stationsAndDefaultJob(); // items 2, 4 and 5
    void makerLists();            // item 6
    // True when no maker has been converted into the working databases yet.
    bool noMakerConverted();

private:
    void selectListEntry(int comboIndex, const QString& text);

    MainWindowControls& c;
    MainWindowState& s;
    DataFolderDatabases& m_databases;
    GeneralInformation& m_generalInformation;
};

} // namespace corvalith
