/*
 * Computes the figures of each comparison in turn from its table column, without touching the
 * form, and stops at the first one that lacks a needed installation cost.
 */
#include "reports/RoiFigures.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "form/ComparisonTable.h"

#include <cmath>

namespace corvalith {

namespace {
// Turns an infinite or NaN figure into an Error before it can be stored as a result.
double finite(double value) {
    if (!std::isfinite(value))
        throw Error(ErrorNumber::Overflow);
    return value;
}
} // namespace

RoiFigures::Outcome RoiFigures::calculate(const ComparisonTable& table, const Options& options) {
    Outcome outcome;
    for (int n = 1; n <= 3; ++n) {
        const auto row = [&](int r) { return numbers::asNumber(table.cell(r, n)); };
        if (row(5) != 1)
            continue;
        Result& result = outcome.results[n - 1];
        result.savings = finite(row(10) - row(11));
        const auto investment = [&] { return finite(row(9) - row(8)); };
        const bool installed = row(9) > 1;
        if (options.roi) {
            if (!installed) {
                outcome.missingInstallation = n;
                return outcome;
            }
            // With savings of 500 and installation costs of 3000 and 1000, the difference is 2000:
            // ROI is 500 / 2000 * 100 = 25 and payback 2000 / 500 = 4.
            if (const double d = investment(); d != 0)
                result.roi = finite(numbers::divide(result.savings, d) * 100);
        }
        if (options.payback) {
            if (!installed) {
                outcome.missingInstallation = n;
                return outcome;
            }
            if (result.savings != 0)
                result.payback = numbers::divide(investment(), result.savings);
        }
        if (options.incomeInterest)
            result.incomeInterest = options.incomeRate;
        if (options.loanInterest)
            result.loanInterest = options.loanRate;
    }
    return outcome;
}

} // namespace corvalith
