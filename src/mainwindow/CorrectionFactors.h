#pragma once

class QString;

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;
class DataFolderDatabases;

// The two writers of default.mdb: the correction-factor panel Frame16 and "Set as Default" of
// "General Information" (the default job). Failures leave as Error for the command's handling.
class CorrectionFactors {
public:
    CorrectionFactors(MainWindowControls& controls, MainWindowState& state,
                      DataFolderDatabases& databases);

    // "Save as default" (vbtopt 6): the factors into table settings and into the job's boxes.
    void SaveAsDefault();
    // "Close" (vbtopt 7).
    void Close();
    // "Set as Default" (vbtopt 11): the General Information page into table location.
    void SetAsDefaultJob();

private:
    MainWindowControls& c;
    MainWindowState& s;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
