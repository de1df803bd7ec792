/*
 * Turns an economic balance point into a list position by cutting the whole numbers from 1 into
 * ranges of five.
 */
#include "selection/CutoffRange.h"

#include <cmath>

namespace corvalith {

std::optional<int> CutoffRange::positionFor(double point) {
    if (point != std::floor(point) || point < 1 || point > 65)
        return std::nullopt;
    // 23 is in range 4 and gives 5; 56 and 65, in ranges 11 and 12, both give 12.
    const int range = (int(point) - 1) / 5; // 1-5 is range 0
    return range >= 11 ? 12 : range + 1;
}

} // namespace corvalith
