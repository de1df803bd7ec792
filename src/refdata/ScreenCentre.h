#pragma once

class QWidget;

namespace corvalith {

// Places a window in the middle of the screen it is on.
class ScreenCentre {
public:
    static void place(QWidget& window);
};

} // namespace corvalith
