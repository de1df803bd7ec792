#pragma once

#include "reports/SavingsCalculator.h"
#include "reports/SavingsCalculatorControls.h"

#include <QWidget>

namespace corvalith {

struct FormContext;

// The savings calculator "Corvalith - Savings Calculator": one tab per comparison of the
// "ROI" tab with its system data, financing and return on investment. Modeless; "Close" hides
// it, so its boxes keep their values for the run.
class frmyear : public QWidget {
    Q_OBJECT
public:
    frmyear(const FormContext& context, QWidget* parent);

    // Shows the window, centred on the screen the first time; an open one comes forward.
    void showWindow();

    SavingsCalculatorControls& controls() { return m_controls; }
    SavingsCalculator& calculator() { return m_calculator; }

private:
    QWidget* comparisonPage(int comparison);

    SavingsCalculatorControls m_controls;
    SavingsCalculator m_calculator;
    bool m_placed = false;
};

} // namespace corvalith
