#pragma once

namespace corvalith {

// What the conversion window copies and deletes: the index of its chosen optdata option.
enum class ConversionType {
    AirConditionersAndHeatPumps = 0, // ACMain and HPMain into ari and arihp
    Furnaces = 1,                    // furnace into furn of gasdata.mdb
    GeoThermal = 2,                  // geodata into geodata
    Coils = 3                        // ACCoil and HPCoil of one condenser maker into ari and arihp
};

} // namespace corvalith
