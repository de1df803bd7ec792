#include "mainwindow/RatingBoxes.h"

#include "form/MainWindowControls.h"
#include "form/SelectionProcedures.h"

namespace corvalith {

namespace {
constexpr double BtuPerKwh = 3413;
constexpr double EerPerSeer = 0.875;
} // namespace

RatingBoxes::RatingBoxes(MainWindowControls& controls, SelectionProcedures& selection)
    : c(controls), m_selection(selection) {}

void RatingBoxes::connect() {
    c.fpdseer.connect(&NumberBox::changed, [this](int index) { fpdseerChange(index); });
    c.fpdseer.connect(&InputBox::validate, [this](int index) { fpdseerValidate(index); });
    QObject::connect(c.cmbManual, &ComboBox::clicked, c.cmbManual, [this] { cmbManualClick(); });
}

void RatingBoxes::fpdseerChange(int index) {
    m_selection.RefreshSystemSummary();
    electricOutput(index);
    if (index == 25 && c.optunit(12)->value())
        convert(25, 2, EerPerSeer);
}

void RatingBoxes::fpdseerValidate(int index) {
    electricOutput(index);
}

void RatingBoxes::cmbManualClick() {
    m_selection.RefreshSystemSummary();
}

void RatingBoxes::electricOutput(int index) {
    if (c.cmbfuel(7)->text() != QLatin1String("Electric"))
        return;
    if (index == 0)
        convert(0, 8, BtuPerKwh);
    else if (index == 23)
        convert(23, 21, BtuPerKwh);
}

void RatingBoxes::convert(int source, int target, double factor) {
    // A kW or SEER box the user has emptied leaves its dependent box as it stands, rather
    // than turning it into 0.
    const NumberBox* from = c.fpdseer(source);
    if (from->isEmpty())
        return;
    c.fpdseer(target)->setValue(from->value() * factor);
}

} // namespace corvalith
