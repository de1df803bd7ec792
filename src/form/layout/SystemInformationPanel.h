#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Builds the read-only "System Information" panel (Picture1) of "Unit Information".
class SystemInformationPanel {
public:
    static QWidget* build(MainWindowControls& controls);
};

} // namespace corvalith
