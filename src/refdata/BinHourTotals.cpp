/*
 * Adds up a station's bin hours into a heating and a cooling total; bins 21 and 22 count in
 * neither.
 */
#include "refdata/BinHourTotals.h"

#include "core/Numbers.h"

namespace corvalith {

namespace {
constexpr int LastHeatingBin = 20;
constexpr int FirstCoolingBin = 23;
constexpr int LastCoolingBin = 30;

double runningTotal(const QStringList& texts, int firstBin, int lastBin) {
    double total = 0;
    // Rounding each step matters: three texts "0.5" leave 0, where rounding their sum 1.5 would
    // give 2. A short list just ends the sum early.
    for (int bin = firstBin; bin <= lastBin && bin <= texts.size(); ++bin)
        total = numbers::roundWholeHalfEven(total + numbers::asNumber(texts[bin - 1]));
    return total;
}
} // namespace

BinHourTotals BinHourTotals::of(const QStringList& binTexts) {
    return {runningTotal(binTexts, 1, LastHeatingBin),
            runningTotal(binTexts, FirstCoolingBin, LastCoolingBin)};
}

} // namespace corvalith
