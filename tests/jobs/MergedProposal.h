/*
 * Drives the savings calculator and the template chooser until the Proposal View shows the sample,
 * then compares the view's merged fields with the main window's boxes. A test calls open first and
 * then check, which reads the fields, closes the view and looks up by field name the boxes each
 * figure may come from. The lookup tries the customer, job and price names, then the numbered
 * comparison fields, and last the fields of a system slot. A field without a known box is only
 * tested for having been merged at all.
 */
#pragma once

#include "ShownBoxes.h"
#include "WalkWindow.h"
#include "form/DisplayUnit.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "platform/CommandButton.h"
#include "proposals/frmprt1.h"
#include "proposals/frmvwsurvey.h"
#include "reports/SavingsBoxes.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "shell/WindowRegistry.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace corvalith {

// The sample proposal in the Proposal View, opened as a consultant opens it (the savings
// calculator's "Preview Report", the template chosen, "Customized Reports View Screen"), and
// what it must show: every field merged, each with nothing or with what the window's box it
// comes from shows.
class MergedProposal {
public:
    static inline const QString Sample = QStringLiteral("Sample Proposal.rtf");

    // "" when the view opened on the sample.
    static QString open(WalkWindow& w) {
        // A view left from an earlier run would still be found by name at the end and pass for the
        // new one.
        close();
        w.savingsCalculator().controls().vbtyear(0)->click();
        frmprt1* chooser =
            qobject_cast<frmprt1*>(WindowRegistry::instance().window(QStringLiteral("frmprt1")));
        // The cast gives null both for a window that is not registered and for one of another
        // type, so either ends here.
        if (!chooser)
            return QStringLiteral("the template chooser did not open");
        chooser->cmbpath->setText(Sample);
        chooser->vbtprt(3)->click();
        return view() ? QString() : QStringLiteral("the Proposal View did not open");
    }

    // The merged fields against the boxes; the view is closed after, its document dropped.
    static QStringList check(WalkWindow& w) {
        frmvwsurvey* shownView = view();
        if (!shownView)
            return {QStringLiteral("no Proposal View to read")};
        // Names and texts are gathered as strings of their own before the view closes, because the
        // documents they are read from go with it.
        QList<std::pair<QString, QString>> merged;
        for (QTextDocument* flow : shownView->Toc1->document().flows())
            for (const MergeFieldScan::Span& span : MergeFieldScan::of(*flow))
                merged.append({span.name, span.text});
        close();
        const ShownBoxes shown(w.c(), w.s());
        QStringList breaches;
        for (const auto& [name, text] : merged) {
            QString breach;
            // A field still showing its own name was never filled in. This comes before the
            // lookup, so it also catches fields for which sourcesOf knows no box.
            if (text == name)
                breach = QStringLiteral("\"%1\" was not merged").arg(name);
            else if (const std::optional<Sources> sources = sourcesOf(w, shown, name))
                breach = ShownFigure::check(QStringLiteral("merged %1").arg(name), text, *sources);
            // At most eight breaches are reported; the loop goes on, but later ones are dropped.
            if (!breach.isEmpty() && breaches.size() < 8)
                breaches << QStringLiteral("sample proposal: ") + breach;
        }
        // Without this a view with no fields would return an empty list, which means success.
        if (merged.isEmpty())
            breaches << QStringLiteral("sample proposal: no merge field in the view");
        return breaches;
    }

    static frmvwsurvey* view() {
        return qobject_cast<frmvwsurvey*>(
            WindowRegistry::instance().window(QStringLiteral("frmvwsurvey")));
    }

private:
    using Sources = QList<std::pair<QString, QString>>;
    static void close() {
        // Does nothing when no view is open, so open can call it unconditionally. The document is
        // marked unchanged before the window is closed.
        if (frmvwsurvey* v = view()) {
            v->Toc1->markUnchanged();
            v->close();
            // A deferred delete normally waits for the event loop. Sending those events here
            // carries it out before the next lookup; with a null receiver this covers the pending
            // deletes of other objects too.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static std::pair<QString, QString> box(const QString& name, const QString& text) {
        return {name, text};
    }

    // The boxes a field's figure may come from; none for a field no box shows.
    static std::optional<Sources> sourcesOf(WalkWindow& w, const ShownBoxes& shown,
                                            const QString& field) {
        MainWindowControls& c = w.c();
        // The keys below are compared with the lowercased name, so a new key has to be written in
        // lower case or it never matches.
        const QString name = field.toLower();
        // The numbers are txtcust positions: a field "Sales Consultant" is looked up as "sales
        // consultant" and read from txtcust(11).
        static const std::pair<const char*, int> customer[] = {{"proposal#", 10},
                                                               {"name", 0},
                                                               {"address1", 1},
                                                               {"address2", 2},
                                                               {"city", 3},
                                                               {"state", 4},
                                                               {"zip", 5},
                                                               {"hphone", 6},
                                                               {"wphone", 7},
                                                               {"email", 8},
                                                               {"sales consultant", 11},
                                                               {"notes", 24}};
        for (const auto& [key, index] : customer)
            if (name == QLatin1String(key))
                return Sources{box(QStringLiteral("txtcust(%1)").arg(index),
                                   ShownFigure::of(c.txtcust(index)))};
        if (name == QLatin1String("date"))
            return Sources{box(QStringLiteral("fpddate"), c.fpddate->text())};
        static const std::pair<const char*, int> job[] = {{"heatloss", OptBox::HeatLossCorrected},
                                                          {"heatgain", OptBox::HeatGainCorrected},
                                                          {"htg", OptBox::HeatingDesign},
                                                          {"clg", OptBox::CoolingDesign}};
        for (const auto& [key, index] : job)
            if (name == QLatin1String(key)) {
                // The design temperatures merge in °F whatever unit the window shows.
                if (index == OptBox::HeatingDesign || index == OptBox::CoolingDesign)
                    if (DisplayUnit::of(c) != engine::TemperatureUnit::Fahrenheit)
                        return std::nullopt;
                // Heat loss and heat gain get here in either unit, the design temperatures only
                // while the window shows Fahrenheit. In Celsius their figures are left uncompared.
                return Sources{
                    box(QStringLiteral("fpdopt(%1)").arg(index), ShownFigure::of(c.fpdopt(index)))};
            }
        if (name == QLatin1String("citybin") || name == QLatin1String("statebin")) {
            const int index = name == QLatin1String("citybin") ? 0 : 1;
            return Sources{box(QStringLiteral("cmbbindata(%1)").arg(index),
                               ShownFigure::of(c.cmbbindata(index)))};
        }
        static const std::pair<const char*, int> prices[] = {{"elects", CostBox::SummerElectric},
                                                             {"electw", CostBox::WinterElectric},
                                                             {"electhp", CostBox::HeatPumpElectric},
                                                             {"nat", CostBox::NaturalGas},
                                                             {"lp", CostBox::Propane},
                                                             {"fuel", CostBox::FuelOil}};
        for (const auto& [key, index] : prices)
            if (name == QLatin1String(key))
                return Sources{box(QStringLiteral("fpccost(%1)").arg(index),
                                   ShownFigure::of(c.fpccost(index)))};
        // The boxes of the three comparisons lie at consecutive positions, so n - 1 is the offset
        // from the first: "c2roi" reads fpdroi(RoiBox::Roi + 1) and "p2roi" reads
        // fpdroi(RoiBox::Payback + 1).
        for (int n = 1; n <= 3; ++n) {
            const std::pair<QString, NumberBox*> results[] = {
                {QStringLiteral("sa%1cost").arg(n), c.fpccost(CostBox::Savings + n - 1)},
                {QStringLiteral("c%1roi").arg(n), c.fpdroi(RoiBox::Roi + n - 1)},
                {QStringLiteral("p%1roi").arg(n), c.fpdroi(RoiBox::Payback + n - 1)}};
            for (const auto& [key, numberBox] : results)
                if (name == key)
                    return Sources{box(key, ShownFigure::of(numberBox))};
            if (const std::optional<Sources> figure = savingsFigure(w, name, n))
                return figure;
        }
        // This comes last because it goes by the first letter alone. "email" or "elects" would be
        // taken for slot 0 with the suffix "mail" or "lects", and no box would be found for it.
        return systemFigure(c, shown, name);
    }

    static std::optional<Sources> savingsFigure(WalkWindow& w, const QString& name, int n) {
        using R = SavingsRole;
        static const std::pair<const char*, R> stems[] = {
            {"sysinv", R::Investment},     {"life", R::Life},
            {"inf", R::Inflation},         {"mpay", R::MonthlyPayment},
            {"intr", R::InterestRate},     {"trm", R::Term},
            {"tsav", R::TotalSavings},     {"tsavl", R::SavingsLessInvestment},
            {"troi", R::TotalRoi},         {"aroi", R::AnnualRoi},
            {"tfcost", R::FinancedCost},   {"amsav", R::AverageMonthlySavings},
            {"minv", R::MonthlyInvestment}};
        // The whole name has to equal stem plus number, so "tsav1" (total savings, comparison 1)
        // and "tsavl1" (savings less investment) stay apart although one stem begins with the
        // other.
        for (const auto& [stem, role] : stems)
            if (name == QLatin1String(stem) + QString::number(n)) {
                const SavingsBoxes boxes(w.savingsCalculator().controls(), n);
                return Sources{box(QStringLiteral("savings calculator %1").arg(name),
                                   ShownFigure::of(boxes.box(role)))};
            }
        // No match is no failure: the caller goes on to the next comparison and then to the system
        // fields.
        return std::nullopt;
    }

    // A system's field: its prefix (E, 1, 2, 3) and what follows, against that slot's boxes.
    static std::optional<Sources> systemFigure(MainWindowControls& c, const ShownBoxes& shown,
                                               const QString& name) {
        // The position in "e123" is the slot: "e" gives 0, "3" gives 3. An empty name also yields
        // 0, since an empty string is found at the start, and the length test then rejects it
        // together with a bare prefix.
        const int column = QStringLiteral("e123").indexOf(name.left(1));
        if (column < 0 || name.size() < 2)
            return std::nullopt;
        // For example "2outdoor model" becomes slot 2 with suffix "outdoor model", read from that
        // slot's OutdoorModel list.
        const QString suffix = name.mid(1);
        const auto seer = [&](int index) {
            return box(QStringLiteral("slot %1 fpdseer(%2)").arg(column).arg(index),
                       shown.seer(column, index));
        };
        static const std::pair<const char*, int> lists[] = {
            {"outdoor unit type", FuelCombo::OutdoorType},
            {"outdoor mfg", FuelCombo::OutdoorMaker},
            {"outdoor model", FuelCombo::OutdoorModel},
            {"indoor coil model", FuelCombo::IndoorCoil},
            {"fueltype", FuelCombo::IndoorFuel},
            {"indoor mfg", FuelCombo::IndoorMaker},
            {"indoor model", FuelCombo::IndoorModel}};
        for (const auto& [key, combo] : lists)
            if (suffix == QLatin1String(key))
                return Sources{box(QStringLiteral("slot %1 cmbfuel(%2)").arg(column).arg(combo),
                                   shown.combo(column, combo))};
        // The second number is an alternative box, or -1 for none. The two 17-degree COP fields
        // have one, as their figure may stand in the geothermal COP box instead.
        static const std::pair<const char*, std::array<int, 2>> ratings[] = {
            {"seer", {SeerBox::Seer, -1}},
            {"afue", {SeerBox::Afue, -1}},
            {"btu1", {SeerBox::FirstStage, -1}},
            {"btu2", {SeerBox::SecondStage, -1}},
            {"kw1", {SeerBox::FirstStageKw, -1}},
            {"kw2", {SeerBox::SecondStageKw, -1}},
            {"cop17low", {SeerBox::LowCop17, SeerBox::LowGeoCop}},
            {"cop47low", {SeerBox::LowCop47, -1}},
            {"cop17high", {SeerBox::HighCop17, SeerBox::HighGeoCop}},
            {"cop47high", {SeerBox::HighCop47, -1}},
            {"ebp", {SeerBox::EconomicBalance, -1}},
            {"tbp", {SeerBox::ThermalBalance, -1}},
            {"capacity", {SeerBox::Capacity, -1}},
            {"eer", {SeerBox::Eer, -1}}};
        for (const auto& [key, boxes] : ratings)
            if (suffix == QLatin1String(key)) {
                Sources sources{seer(boxes[0])};
                if (boxes[1] >= 0)
                    sources << seer(boxes[1]);
                return sources;
            }
        // A text that does not read as a number counts as 0, so a blank box adds nothing to a sum.
        const auto amount = [](const QString& text) {
            const auto read = ShownFigure::number(text);
            return read ? read->value : 0.0;
        };
        if (suffix == QLatin1String("syscost"))
            return Sources{
                box(QStringLiteral("fpcsys(%1)").arg(column), ShownFigure::of(c.fpcsys(column)))};
        // A cost line merges in the whole dollars the yearly total adds.
        // The box shows cents: the amount behind it lies within half a cent, either side.
        const auto whole = [&](const QString& name, double value) {
            Sources sources;
            // Both ends of the range are rounded, and either result is a possible source. A box
            // showing $310.20 gives 310 twice, but $1,234.50 gives 1234 from 1234.495 and 1235
            // from 1234.505.
            for (double behind : {value - 0.005, value + 0.005})
                sources << box(name + QStringLiteral(" made whole"),
                               numbers::formatPattern(numbers::roundWholeHalfEven(behind),
                                                      QStringLiteral("$#,##0.00")));
            return sources;
        };
        if (suffix == QLatin1String("htgcost"))
            return whole(QStringLiteral("slot %1 fpccost(15)").arg(column),
                         amount(shown.cost(column, CostBox::AnnualHeating)));
        if (suffix == QLatin1String("clgcost"))
            return whole(QStringLiteral("slot %1 fpccost(17)").arg(column),
                         amount(shown.cost(column, CostBox::AnnualCooling)));
        // The two amounts are added before rounding: 10.40 and 20.30 make 30.70 and so 31, where
        // rounding each first would give 30.
        if (suffix == QLatin1String("contcost"))
            return whole(QStringLiteral("slot %1 fpccost(23) + fpccost(26)").arg(column),
                         amount(shown.cost(column, CostBox::EcmContinuous)) +
                             amount(shown.cost(column, CostBox::ConventionalContinuous)));
        const auto manual =
            box(QStringLiteral("slot %1 cmbManual").arg(column), shown.manualCutoff(column));
        if (suffix == QLatin1String("manual cutoff"))
            return Sources{manual};
        // The cutoff may come from the economic balance point, the thermal balance point or the
        // manual choice, so all three boxes are offered as sources.
        if (suffix == QLatin1String("cutoff"))
            return Sources{seer(SeerBox::EconomicBalance), seer(SeerBox::ThermalBalance), manual};
        // No part of the program writes it.
        if (suffix == QLatin1String("contfan"))
            return Sources{box(QStringLiteral("nothing"), QString())};
        // An unlisted suffix has no box to compare with, which leaves only the test that the field
        // was merged.
        return std::nullopt;
    }
};

} // namespace corvalith
