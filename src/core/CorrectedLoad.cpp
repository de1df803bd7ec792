/*
 * Multiplies only when both values are present: 40000 and 1.5 give 60000.
 */
#include "core/CorrectedLoad.h"

namespace corvalith {

std::optional<double> correctedLoad(std::optional<double> load, std::optional<double> factor) {
    if (!load || !factor)
        return std::nullopt;
    return *load * *factor;
}

} // namespace corvalith
