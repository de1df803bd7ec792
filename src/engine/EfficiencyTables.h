#pragma once

#include <QtGlobal>

namespace corvalith::engine {

// The EER of a cooling bin (22 to 30) from the rated EER, by kind of outdoor unit; 0 for any
// other bin.
double GetEER(double eer, qint16 bin);          // air conditioner, air-to-air heat pump
double GetGEOEERClosed(double eer, qint16 bin); // closed-loop geothermal
double GetGEOEEROpen(double eer, qint16 bin);   // open-loop geothermal
double GetGEOEERWater(double eer, qint16 bin);  // water-loop geothermal

} // namespace corvalith::engine
