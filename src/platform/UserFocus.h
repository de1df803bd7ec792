#pragma once

class QEvent;

namespace corvalith {

// Whether an event is the user moving the focus onto a control: a focus-in by the mouse, Tab
// or Backtab. Focus given by code or coming back with the window is not.
class UserFocus {
public:
    static bool isUserMove(const QEvent* event);
};

} // namespace corvalith
