#pragma once

#include "core/Error.h"
#include "reports/SummaryFile.h"

#include <array>
#include <optional>

namespace corvalith {

struct FormContext;
struct SavingsCalculatorControls;

// The savings calculator's procedures: the refresh from the "ROI" tab, the payment and
// savings calculations of each comparison, the job summary's savings keys, and the events of
// its boxes and buttons. A value that a calculation or refresh writes into a box starts no
// calculation of its own, so every calculation runs once per change. Figures still missing
// are told once per comparison, in the incomplete-information message: at a refresh, or when
// the user leaves a box whose typed change could not be calculated, and not again until the
// next refresh; no message comes while the user types.
class SavingsCalculator {
public:
    SavingsCalculator(SavingsCalculatorControls& controls, const FormContext& context);

    // Connects the controls' events to the handlers below.
    void connect();

    void vbtyearClick(int index);
    void fdsrateChange(int index);
    void fdsrateValidate(int index);
    void fpccostChange(int index);
    // Leaving a box tells what its typed change could not calculate.
    void boxLeft();

    // Comparisons 1 to 3. A failure leaves the boxes already written and is kept for the
    // command or change that ran the calculation to tell.
    void PayCalc(int comparison);
    void CalcSavings(int comparison);
    // The keys of a comparison that was neither refreshed nor given its figures are written
    // empty.
    void SetIni();
    void Refresh(int comparison);
    // Every box back to zero, as at the window's first opening; nothing is calculated or
    // written, so no figure of the job shown before stays in it.
    void reset();
    // The figures taken from the "ROI" tab, and all worked out from them, back to zero.
    void clearResults();

private:
    enum class Order { PaymentFirst, SavingsFirst };
    void recalculate(int comparison, Order order);
    struct Failure {
        Error error;
        int comparison;
    };
    template <typename Step> void run(Step step, int comparison);
    // The outcome of a typed change, held until the user leaves the box.
    void holdFailure();
    void tell(const std::optional<Failure>& failure);
    void colourMonthlyInvestment(int index);

    SavingsCalculatorControls& c;
    const FormContext& m_context;
    SummaryFile m_summary;
    bool m_calculating = false;
    std::optional<Failure> m_failure;
    std::optional<Failure> m_held;
    std::array<bool, 3> m_toldIncomplete{}; // per comparison
    // Per comparison: its investment and first-year savings were refreshed from the "ROI" tab or
    // typed. Until then its boxes hold the zeros of a fresh window, which the job summary
    // leaves empty rather than hand to a proposal as figures.
    std::array<bool, 3> m_given{};
};

} // namespace corvalith
