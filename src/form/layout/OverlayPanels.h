#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// The three panels that lie over the tabs, hidden until a command shows them: the job finder
// fropen, the motor defaults Frame6 and the correction-factor defaults Frame16.
class OverlayPanels {
public:
    static QWidget* jobFinder(MainWindowControls& controls);
    static QWidget* motorDefaults(MainWindowControls& controls);
    static QWidget* cfactorDefaults(MainWindowControls& controls);
};

} // namespace corvalith
