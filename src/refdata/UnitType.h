#pragma once

#include <QString>

namespace corvalith {

// What the equipment editor's Type list names.
enum class UnitType { AirConditioner, HeatPump, Furnace, Other };

// The type a Type list text names; any other text is Other.
UnitType unitTypeOf(const QString& typeText);

// The word table furn stores in `type` for a Fuel Type text: "Electric", "Gas" (for "Nat. Gas",
// "LP Gas" and "Gas") or "Oil" (for any other text).
QString furnaceFuelWord(const QString& fuelText);

} // namespace corvalith
