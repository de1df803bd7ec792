#pragma once

#include <array>

namespace corvalith {

class ComparisonTable;

// Savings, return on investment and payback of the three comparisons, from the comparison
// table's rows as they stand (cells read by their leading number).
class RoiFigures {
public:
    // The "Calculate" ticks and the two interest rates.
    struct Options {
        bool roi = true;
        bool payback = true;
        bool incomeInterest = true;
        bool loanInterest = true;
        double incomeRate = 0;
        double loanRate = 0;
    };
    struct Result {
        double savings = 0;
        double roi = 0;
        double payback = 0;
        double incomeInterest = 0;
        double loanInterest = 0;
    };
    struct Outcome {
        // Comparisons 1 to 3; one not flagged keeps 0 everywhere.
        std::array<Result, 3> results{};
        // The comparison (1 to 3) whose to-system installation cost (row 9) is 1 or less while
        // ROI or payback is asked: it has its savings only and the later ones nothing. 0 when
        // every comparison ran through.
        int missingInstallation = 0;
    };

    // A comparison takes part when row 5 reads 1. Savings are row 10 less row 11; ROI is the
    // savings over the installation difference (row 9 less row 8) in percent, payback that
    // difference over the savings. A divisor of 0 leaves that figure at 0. Error 6 for a cell
    // or a figure beyond a double.
    static Outcome calculate(const ComparisonTable& table, const Options& options);
};

} // namespace corvalith
