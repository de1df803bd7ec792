#pragma once

#include <array>

namespace corvalith {

struct MainWindowState;

// A span in which the program writes controls itself, with the reason it does. The writes
// raise their controls' events as a user's edits do; a handler that must treat them otherwise
// asks whether one is under way. Spans of one reason nest: the reason holds while any is open.
class ProgramWrite {
public:
    enum class Reason {
        // A system record shown in the editor (a slot switch, the calculation's reload): the
        // record is already what it should be.
        SystemRestore,
        // A job Open writes the whole job; the figures it shows are taken at its end.
        JobLoad,
        // A motor button pressed by the program: the fan type follows the furnace, not a user.
        FanTypeChoice,
        // The temperature unit switched: the boxes show two units at once, their °F the same.
        UnitSwitch,
        // Records or figures put into the window from code (an Open, a Paste, a comparison
        // shown, figures emptied): the editor is not saved over the record being put in, a
        // command stores no snapshot and the cost boxes' value event stores nothing.
        SystemLoad,
        // From an Open's start to the first equipment combo Click it raises: until the loaders
        // run from that Click, they keep the restored values of a manual unit and the Existing
        // record is not saved over.
        JobLoadUntilCascade,
        Count
    };
    struct Spans {
        std::array<int, int(Reason::Count)> open{};
        // How many times all spans of a reason were ended at once: the scopes of those spans
        // must not end a later one.
        std::array<int, int(Reason::Count)> endings{};
    };

    ProgramWrite(MainWindowState& state, Reason reason);
    ~ProgramWrite();
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

    // Ends this span before its scope does; the scope's end then changes nothing.
    void release();

    static bool active(const MainWindowState& state, Reason reason);
    // Ends every open span of the reason, for a span that lasts until an event its scope does
    // not see.
    static void endAll(MainWindowState& state, Reason reason);

private:
    MainWindowState& m_state;
    Reason m_reason;
    int m_ending;
    bool m_open = true;
};

} // namespace corvalith
