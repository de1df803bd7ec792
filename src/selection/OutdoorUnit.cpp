/*
 * Turns the outdoor type text and two option buttons into a unit kind and a data source. The kind
 * has to be known first, because it decides whether the manufacturer option counts.
 */
#include "selection/OutdoorUnit.h"

#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/UnitOption.h"

namespace corvalith {

std::optional<UnitKind> OutdoorUnit::kindOf(const QString& typeText) {
    namespace n = engine::names;
    if (typeText == n::AirConditioner)
        return UnitKind::AirConditioner;
    if (typeText == n::AirToAir)
        return UnitKind::AirToAir;
    if (typeText == n::ClosedLoop)
        return UnitKind::ClosedLoop;
    if (typeText == n::WaterLoop)
        return UnitKind::WaterLoop;
    if (typeText == n::OpenLoop)
        return UnitKind::OpenLoop;
    // An empty box ends here too, so callers have to test the result before asking for a source.
    return std::nullopt;
}

std::optional<UnitKind> OutdoorUnit::shownKind(const MainWindowControls& c) {
    return kindOf(c.cmbfuel(FuelCombo::OutdoorType)->text());
}

engine::OutdoorSource OutdoorUnit::sourceOf(UnitKind kind, const MainWindowControls& c) {
    // A geothermal kind skips this option even when it is set and goes on to the ARI test.
    if (!isGeothermal(kind) && c.optunit(UnitOption::OutdoorMfg)->value())
        return engine::OutdoorSource::MfgData;
    if (c.optunit(UnitOption::OutdoorAri)->value())
        return engine::OutdoorSource::AriMfgData;
    return engine::OutdoorSource::Manual;
}

bool OutdoorUnit::isGeothermal(UnitKind kind) {
    return kind == UnitKind::ClosedLoop || kind == UnitKind::WaterLoop ||
           kind == UnitKind::OpenLoop;
}

} // namespace corvalith
