#pragma once

namespace corvalith {

struct MainWindowControls;
class DataFolderDatabases;

// The fan flags and the conventional motor of panel Frame6, written to motor.mdb.
class MotorDefaults {
public:
    MotorDefaults(MainWindowControls& controls, DataFolderDatabases& databases);

    // "Save as Default" of the fan flags (vbtopt 8): the nine chkfan states into table fan.
    void SaveFanFlags();
    // "Save as Default" of the conventional motor (vbtopt 19): volts, efficiency, power factor.
    void SaveConventionalMotor();
    // "Close" (vbtopt 16).
    void Close();

private:
    MainWindowControls& c;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
