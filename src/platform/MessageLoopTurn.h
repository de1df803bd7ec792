#pragma once

#include <QElapsedTimer>

namespace corvalith {

// Gives the message loop a turn in the middle of a long fill, search, copy or conversion: the
// window repaints, at most every 50 ms, and no user input is taken.
class MessageLoopTurn {
public:
    MessageLoopTurn();

    // Called after each record or file; does nothing until 50 ms have passed since the last turn.
    void operator()();
    // A turn at once, before a long step (a query), so the window repaints first.
    void now();

private:
    QElapsedTimer m_sinceLastTurn;
};

} // namespace corvalith
