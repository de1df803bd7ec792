#include "richtext/document/TextUnits.h"

#include <cmath>
#include <limits>

namespace corvalith {

int TextUnits::toTwips(qreal units) {
    const double twips = std::round(units * TwipsPerUnit);
    if (!(twips > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min() + 1;
    if (twips >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(twips);
}

} // namespace corvalith
