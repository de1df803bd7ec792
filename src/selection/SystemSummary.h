#pragma once

#include <QString>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// RefreshSystemSummary: the "System Information" panel from the editor's boxes and the shown
// slot's record, and the editor's air-source or geothermal heat-pump layout. It runs on every
// box write, so it writes only what changed.
class SystemSummary {
public:
    SystemSummary(MainWindowControls& controls, const MainWindowState& state)
        : c(controls), s(state) {}

    void RefreshSystemSummary();

private:
    void show(int index, const QString& text);
    void copy(int index, int box);
    void layOut();

    MainWindowControls& c;
    const MainWindowState& s;
};

} // namespace corvalith
