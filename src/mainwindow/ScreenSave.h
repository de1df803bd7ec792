#pragma once

namespace corvalith {

class SystemRecordTable;
struct MainWindowControls;
struct MainWindowState;

// SystemE, System1, System2, System3: the system editor into one column of the system record
// table, with that system's five pick lists and its blower choices; and the smaller snapshot a
// command button takes at its end.
class ScreenSave {
public:
    ScreenSave(MainWindowControls& controls, MainWindowState& state);

    // column 0 to 3; Existing (0) is left alone while a job is being opened.
    void save(int column);
    // The command buttons' epilogue: fields 3, 4, 7 to 39, 42 to 55, 64, 72, 78 and 79 of
    // column 0 to 3; no pick lists, no JobLoadInProgress condition.
    void snapshot(int column);
    // The fields save() stores, into a table of the caller's: the record the editor shows.
    static void store(const MainWindowControls& controls, SystemRecordTable& records, int column);

private:
    static void commonFields(const MainWindowControls& c, SystemRecordTable& r, int column);

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
