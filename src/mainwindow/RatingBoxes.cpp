/*
 * Keeps dependent rating boxes in step with the boxes they derive from. A change of an fpdseer box
 * refreshes the system summary, then recomputes a furnace stage's output if its kW changed, or the
 * EER if the SEER of a manually entered outdoor unit did. Validate repeats the furnace step alone.
 */
#include "mainwindow/RatingBoxes.h"

#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "form/UnitOption.h"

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
    NumberBox* seer = c.fpdseer(SeerBox::Seer);
    // Both texts are taken when the entry starts, before typing alters either, because manualEer
    // needs the pair as it stood.
    QObject::connect(seer, &NumberBox::entryStarted, seer, [this, seer] {
        m_entrySeer = seer->text();
        m_entryEer = c.fpdseer(SeerBox::Eer)->text();
    });
}

void RatingBoxes::fpdseerChange(int index) {
    m_selection.RefreshSystemSummary();
    electricOutput(index);
    if (index == SeerBox::Seer && c.optunit(UnitOption::OutdoorManual)->value())
        manualEer();
}

void RatingBoxes::fpdseerValidate(int index) {
    electricOutput(index);
}

void RatingBoxes::cmbManualClick() {
    m_selection.RefreshSystemSummary();
}

void RatingBoxes::electricOutput(int index) {
    // With another fuel the output box is left alone, since its figure does not come from kW.
    if (c.cmbfuel(FuelCombo::IndoorFuel)->text() != QLatin1String("Electric"))
        return;
    // For example, 10 in SecondStageKw writes 34130 into SecondStage.
    if (index == SeerBox::SecondStageKw)
        convert(SeerBox::SecondStageKw, SeerBox::SecondStage, BtuPerKwh);
    else if (index == SeerBox::FirstStageKw)
        convert(SeerBox::FirstStageKw, SeerBox::FirstStage, BtuPerKwh);
}

void RatingBoxes::manualEer() {
    const NumberBox* seer = c.fpdseer(SeerBox::Seer);
    // Suppose an entry starts at SEER 14 with EER 12. Typing 16 gives EER 14, and typing 14 again
    // brings back 12 instead of 12.25.
    if (seer->isTyping() && seer->text() == m_entrySeer)
        c.fpdseer(SeerBox::Eer)->setText(m_entryEer);
    else
        convert(SeerBox::Seer, SeerBox::Eer, EerPerSeer);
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
