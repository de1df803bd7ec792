#pragma once

namespace corvalith {

struct MainWindowControls;
class DataFolderDatabases;

// The toggle "Select Utility Cost" (vbtopt 9): pressed lists the utilities of utility.mdb in
// lstutility and shows it; released hides it.
class UtilityButton {
public:
    UtilityButton(MainWindowControls& controls, DataFolderDatabases& databases);

    void Click();

private:
    MainWindowControls& c;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
