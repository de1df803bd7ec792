#pragma once

#include "engine/SystemInputs.h"

#include <QString>
#include <optional>

namespace corvalith {

struct MainWindowControls;

// The five outdoor unit types the pickers tell apart; "Water Loop Geothermal" only comes with
// a stored system.
enum class UnitKind { AirConditioner, AirToAir, ClosedLoop, WaterLoop, OpenLoop };

// The outdoor unit shown in the system editor: its type and the data source it is taken from.
class OutdoorUnit {
public:
    // Compared exactly; any other text ("None" included) is no type.
    static std::optional<UnitKind> kindOf(const QString& typeText);
    static std::optional<UnitKind> shownKind(const MainWindowControls& controls);
    // "MFG Data" first (only for the two air-source types), then "ARI/MFG Data", else manual.
    static engine::OutdoorSource sourceOf(UnitKind kind, const MainWindowControls& controls);
    static bool isGeothermal(UnitKind kind);
};

} // namespace corvalith
