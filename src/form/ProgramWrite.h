#pragma once

#include <array>

namespace corvalith {

struct MainWindowState;

// A span in which the program writes controls itself, with the reason it does. The writes
// raise their controls' events as a user's edits do; a handler that must treat them otherwise
// asks whether one is under way.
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
        Count
    };
    using Spans = std::array<int, int(Reason::Count)>;

    ProgramWrite(MainWindowState& state, Reason reason);
    ~ProgramWrite();
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

    static bool active(const MainWindowState& state, Reason reason);

private:
    MainWindowState& m_state;
    Reason m_reason;
};

} // namespace corvalith
