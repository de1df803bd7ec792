#pragma once

#include <QMap>
#include <QStringList>

namespace corvalith {

struct MainWindowControls;

// The blower choices a system keeps beside its record: the items each blower combo lists (the
// motors' horsepowers, CFMs and watts), as the system's furnace, outdoor unit or fan type
// filled them. The editor lists one system's at a time, so each system keeps its own, as it
// keeps its pick lists.
struct BlowerComboLists {
    QMap<int, QStringList> lists; // by cmbfuel index, SystemRecordLayout's blower combos

    // The lists the editor shows now.
    static BlowerComboLists of(const MainWindowControls& controls);
    // Into the editor, each combo keeping its text, which chooses its item again; no handler
    // runs, since no choice changes. Lists never kept change nothing.
    void show(MainWindowControls& controls) const;

    bool operator==(const BlowerComboLists&) const = default;
};

} // namespace corvalith
