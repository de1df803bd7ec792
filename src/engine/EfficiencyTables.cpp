/*
 * Scales a rated EER by a factor for the cooling bin. Air-source units lose the most as the bins
 * get warmer, closed loops lose little, and open and water loops keep their rating.
 */
#include "engine/EfficiencyTables.h"

#include <array>

namespace corvalith::engine {

namespace {

// Factors of bins 22 to 30, as literals: computed factors would differ in the last digit.
constexpr std::array<double, 9> AirSource = {1.28, 1.21, 1.14, 1.07, 1, 0.93, 0.86, 0.79, 0.72};
constexpr std::array<double, 9> ClosedLoop = {1,    0.988, 0.976, 0.964, 0.952,
                                              0.94, 0.928, 0.916, 0.904};
constexpr std::array<double, 9> Unchanged = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// The bin minus 22 is the table index, so the range check must come first. In bin 30 a rated 10
// becomes 7.2 for air source and 9.04 for a closed loop.
double scaled(const std::array<double, 9>& factors, double eer, qint16 bin) {
    if (bin < 22 || bin > 30)
        return 0;
    return eer * factors[bin - 22];
}

} // namespace

double GetEER(double eer, qint16 bin) {
    return scaled(AirSource, eer, bin);
}
double GetGEOEERClosed(double eer, qint16 bin) {
    return scaled(ClosedLoop, eer, bin);
}
double GetGEOEEROpen(double eer, qint16 bin) {
    return scaled(Unchanged, eer, bin);
}
double GetGEOEERWater(double eer, qint16 bin) {
    return scaled(Unchanged, eer, bin);
}

} // namespace corvalith::engine
