#pragma once

#include "engine/Temperatures.h"

#include <QHash>
#include <QString>
#include <array>

namespace corvalith {

struct MainWindowControls;
class SystemRecordTable;

// What a merge takes of the main window besides the job summary, so that each system figure
// reads as the window shows it: the temperature unit, each system's heat pump mode (which
// decides what its cut-off is) and the decimals of the box that shows each record field.
struct MergeDisplay {
    engine::TemperatureUnit unit = engine::TemperatureUnit::Fahrenheit;
    // Record columns 0 Existing to 3 System III.
    std::array<QString, 4> heatPumpModes;
    // Record field to its box's decimals; a field not held, or -1, shows its value as it is.
    QHash<int, int> decimals;

    static MergeDisplay of(const MainWindowControls& controls, const SystemRecordTable& records);
};

} // namespace corvalith
