#pragma once

#include "reports/SummaryFile.h"

namespace corvalith {

class Error;
struct FormContext;
struct SavingsCalculatorControls;

// The savings calculator's procedures: the refresh from the "ROI" tab, the payment and
// savings calculations of each comparison, the job summary's savings keys, and the events of
// its boxes and buttons. A value that a calculation or refresh writes into a box starts no
// calculation of its own, so every calculation runs once per change.
class SavingsCalculator {
public:
    SavingsCalculator(SavingsCalculatorControls& controls, const FormContext& context);

    // Connects the controls' events to the handlers below.
    void connect();

    void vbtyearClick(int index);
    void fdsrateChange(int index);
    void fdsrateValidate(int index);
    void fpccostChange(int index);

    // Comparisons 1 to 3. A failure is reported and leaves the boxes already written.
    void PayCalc(int comparison);
    void CalcSavings(int comparison);
    void SetIni();
    void Refresh(int comparison);
    // Every box back to zero, as at the window's first opening; nothing is calculated or
    // written, so no figure of the job shown before stays in it.
    void reset();

private:
    enum class Order { PaymentFirst, SavingsFirst };
    void recalculate(int comparison, Order order);
    void reportFailure(const Error& error, int comparison);
    void colourMonthlyInvestment(int index);

    SavingsCalculatorControls& c;
    const FormContext& m_context;
    SummaryFile m_summary;
    bool m_calculating = false;
};

} // namespace corvalith
