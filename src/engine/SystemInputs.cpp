#include "engine/SystemInputs.h"

namespace corvalith::engine {

bool isHeatPumpType(const QString& t) {
    return t == names::AirToAir || t == names::ClosedLoop || t == names::WaterLoop ||
           t == names::OpenLoop;
}

bool isCoolingType(const QString& t) {
    return t == names::AirConditioner || isHeatPumpType(t);
}

} // namespace corvalith::engine
