#pragma once

#include <QString>

#include <memory>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;
class FanCostDisplay;

// RefreshSystemSummary: the "System Information" panel from the editor's boxes and the shown
// slot's record, and the editor's air-source or geothermal heat-pump layout. It runs on every
// box write, so it writes only what changed.
class SystemSummary {
public:
    SystemSummary(MainWindowControls& controls, const MainWindowState& state);
    ~SystemSummary();

    void RefreshSystemSummary();

private:
    void show(int index, const QString& text);
    void copy(int index, int box);
    void layOut();

    MainWindowControls& c;
    const MainWindowState& s;
    std::unique_ptr<FanCostDisplay> m_fanCost;
};

} // namespace corvalith
