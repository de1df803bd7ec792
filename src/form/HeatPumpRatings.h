#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// ClearHPvar and Cleardata1 on the window: the heat-pump rating boxes and "COP" toggles of the
// system editor, and the current system's column of the four stage tables.
class HeatPumpRatings {
public:
    HeatPumpRatings(MainWindowControls& controls, MainWindowState& state);

    void ClearHPvar();
    void Cleardata1();

private:
    void clear(bool balancePoints);

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
