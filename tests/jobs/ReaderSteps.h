#pragma once

// More of what the customer reads, as steps of the walk and checks after them: the loan terms
// typed into the savings calculator, the "Graphs" tab's hour and cost views, the merged sample
// proposal printed through the Proposal View's Print tool; and after every step the bin grids'
// caption and rows and the cost charts against the grids.
#include "MergedProposal.h"
#include "ReportBodies.h"
#include "ShownCharts.h"
#include "UserWalk.h"
#include "form/DataCheck.h"
#include "form/ResultButton.h"
#include "proposals/frmvwsurvey.h"
#include "richtext/document/MergeFieldScan.h"

#include <cmath>

namespace corvalith {

class ReaderSteps {
public:
    static const QList<UserWalk::Action>& actions() {
        using Kind = UserWalk::Kind;
        static const QList<UserWalk::Action> list{
            // "loan|n|life|inflation|rate|term": rate 0 and term 0 (a cash purchase) among them.
            UserWalk::Action{"loan", Kind::Input, 2,
                             [](WalkWindow&, QRandomGenerator& r) {
                                 static const char* rates[] = {"0", "4.5", "6.9", "9.25"};
                                 static const char* terms[] = {"0", "12", "60", "120", "180"};
                                 return QStringList{QString::number(1 + r.bounded(3)),
                                                    QString::number(5 + 5 * r.bounded(4)),
                                                    QString::number(r.bounded(7) * 0.5),
                                                    rates[r.bounded(4)], terms[r.bounded(5)]};
                             },
                             typeLoan},
            UserWalk::Action{"view", Kind::Switch, 1,
                             [](WalkWindow&, QRandomGenerator& r) {
                                 static const int views[] = {
                                     ResultButton::HeatLossGraph, ResultButton::OperatingHours,
                                     ResultButton::OperatingCost, ResultButton::HoursPerBin,
                                     ResultButton::CostPerMbtuh,  ResultButton::FuelCostPerBin};
                                 return QStringList{QString::number(views[r.bounded(6)])};
                             },
                             [](WalkWindow& w, const QStringList& a) {
                                 w.c().vbt1(a[0].toInt())->click();
                                 return QString();
                             }},
            UserWalk::Action{"printProposal", Kind::Input, 1,
                             [](WalkWindow&, QRandomGenerator&) { return QStringList{}; },
                             printProposal},
        };
        return list;
    }

    static QStringList outputs(const UserWalk::Action& action, WalkWindow& w,
                               const QStringList& args) {
        QStringList breaches = ShownCharts::check(w.c(), w.s());
        const QString name = QLatin1String(action.name);
        if (name == QLatin1String("report")) {
            breaches += ReportBodies::check(w, args[0], UserWalk::printedPath(w));
            keep(UserWalk::printedPath(w), args[0]);
        }
        if (name == QLatin1String("loan") || name == QLatin1String("savings"))
            breaches += loanFigures(w, args[0].toInt());
        if (name == QLatin1String("view")) {
            breaches += ReportBodies::view(w, args[0].toInt());
            // Back to the annual costs and an empty results chart, as a reopened job shows them:
            // the view shown is no part of the job.
            w.c().vbt1(ResultButton::OperatingCost)->click();
            Chart& results = *w.c().MSChart1(0);
            results.setRowCount(0);
            results.setColumnCount(0);
        }
        if (name == QLatin1String("printProposal")) {
            breaches += printedProposal(w);
            keep(proposalPath(w), QStringLiteral("proposal"));
        }
        return breaches;
    }

    // The PDF the proposal's Print tool wrote.
    static QString proposalPath(WalkWindow& w) {
        return w.printed.filePath(QStringLiteral("proposal.pdf"));
    }

private:
    // With CORVALITH_SCREENSHOTS set, the pages printed are kept there to be looked at.
    static void keep(const QString& pdf, const QString& name) {
        const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const QString kept = QStringLiteral("%1/walk-%2.pdf").arg(folder, name);
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }

    static QString typeLoan(WalkWindow& w, const QStringList& a) {
        using R = SavingsRole;
        const SavingsBoxes boxes(w.savingsCalculator().controls(), a[0].toInt());
        const R roles[] = {R::Life, R::Inflation, R::InterestRate, R::Term};
        for (int i = 0; i < 4; ++i)
            boxes.box(roles[i])->setText(a[1 + i]);
        return QString();
    }

    // The comparison's figures worked out here from its first-year savings, investment and
    // terms as the boxes show them: the annuity on the exact monthly rate (investment / term at
    // rate 0, nothing a month for a cash purchase), year n's savings year 1's × (1 + i)^(n - 1).
    static QStringList loanFigures(WalkWindow& w, int n) {
        using R = SavingsRole;
        const SavingsBoxes boxes(w.savingsCalculator().controls(), n);
        QStringList breaches;
        const auto shown = [&](R role) { return ShownFigure::of(boxes.box(role)); };
        if (ShownFigure::isEmpty(shown(R::FirstYearSavings)) || boxes.isEmpty(R::Investment)) {
            for (R role : {R::TotalSavings, R::SavingsLessInvestment, R::AverageMonthlySavings,
                           R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi})
                if (!boxes.isEmpty(role) && boxes.value(role) != 0)
                    breaches << QStringLiteral("savings calculator %1: a figure \"%2\" with no "
                                               "first-year savings")
                                    .arg(n)
                                    .arg(shown(role));
            return breaches;
        }
        const double investment = boxes.value(R::Investment);
        const double first = boxes.value(R::FirstYearSavings);
        const double life = boxes.value(R::Life);
        const double term = std::nearbyint(boxes.value(R::Term));
        const double i = boxes.value(R::InterestRate) / 1200;
        double payment = 0;
        if (term != 0)
            payment = std::fabs(i == 0 ? investment / term
                                       : investment * i / (1 - std::pow(1 + i, -term)));
        const double financed = term == 0 ? std::fabs(investment) : payment * boxes.value(R::Term);
        double total = 0;
        for (int year = 1; year <= int(std::nearbyint(life)); ++year)
            total += first * std::pow(1 + boxes.value(R::Inflation) / 100, year - 1);
        struct Expected {
            R role;
            const char* name;
            std::optional<double> value;
        };
        const auto ratio = [](double a, double b) {
            return b == 0 ? std::nullopt : std::optional<double>(a / b);
        };
        // The calculation stops at its first step that cannot be worked out.
        const std::optional<double> monthly = ratio(total, life * 12);
        const std::optional<double> roi = monthly ? ratio(total * 100, financed) : std::nullopt;
        const Expected expected[] = {
            {R::MonthlyPayment, "monthly payment", payment},
            {R::FinancedCost, "total financed cost", financed},
            {R::TotalSavings, "total savings", total},
            {R::SavingsLessInvestment, "savings less investment", total - financed},
            {R::AverageMonthlySavings, "average monthly savings", monthly},
            {R::MonthlyInvestment, "monthly investment",
             monthly ? std::optional<double>(payment - *monthly) : std::nullopt},
            {R::TotalRoi, "total ROI", roi},
            {R::AnnualRoi, "annual ROI",
             roi && life != 0 ? std::optional<double>(*roi / life) : std::nullopt}};
        for (const Expected& e : expected) {
            const QString text = shown(e.role);
            const std::optional<ShownFigure::Number> read = ShownFigure::number(text);
            if (!e.value) {
                if (read && !ShownFigure::isEmpty(text) && read->value != 0)
                    breaches << QStringLiteral("savings calculator %1 %2 \"%3\" where none can be "
                                               "worked out")
                                    .arg(n)
                                    .arg(QLatin1String(e.name), text);
                continue;
            }
            // The calculator keeps amounts to 4 decimals between its steps, the payment too
            // before it is multiplied by the term; a ratio to the financed cost carries that
            // cost's rounding in proportion.
            const double rounding = 0.005 + 0.00005 * term;
            const double tolerance =
                read ? 0.5 * std::pow(10.0, -read->decimals) + rounding +
                           (financed > 0 ? std::abs(*e.value) * rounding / financed : 0)
                     : 0;
            if (!read || std::abs(read->value - *e.value) > tolerance)
                breaches << QStringLiteral("savings calculator %1 %2 \"%3\" but %4 at %5 % over "
                                           "%6 months, %7 a year for %8 years at %9 % gives %10")
                                .arg(n)
                                .arg(QLatin1String(e.name), text, shown(R::Investment),
                                     shown(R::InterestRate), shown(R::Term),
                                     shown(R::FirstYearSavings), shown(R::Life),
                                     shown(R::Inflation))
                                .arg(*e.value, 0, 'f', 2);
        }
        return breaches;
    }

    // Each system's yearly total, when every part counts in it, is the sum of the cost lines
    // merged above it.
    static QStringList totalsAddUp(MainWindowControls& c, const QHash<QString, QString>& merged) {
        const bool allParts = c.chkdata(DataCheck::GraphCooling)->value() != 0 &&
                              c.chkdata(DataCheck::GraphHeating)->value() != 0 &&
                              c.chkdata(DataCheck::GraphFan)->value() != 0;
        QStringList breaches;
        for (int column = 0; column < 4 && allParts; ++column) {
            if (c.chkdata(column)->value() == 0)
                continue;
            const QString k = QStringLiteral("e123").mid(column, 1);
            const auto read = [&](const char* stem) {
                return ShownFigure::number(merged.value(k + QLatin1String(stem)));
            };
            const auto total = read("syscost");
            const auto lines = {read("clgcost"), read("htgcost"), read("contcost")};
            if (!total || std::any_of(lines.begin(), lines.end(),
                                      [](const auto& line) { return !line.has_value(); }))
                continue;
            double sum = 0;
            for (const auto& line : lines)
                sum += line->value;
            if (std::abs(sum - total->value) > 0.005)
                breaches << QStringLiteral("sample proposal: %1syscost \"%2\" but its lines add "
                                           "to %3")
                                .arg(k, merged.value(k + QStringLiteral("syscost")))
                                .arg(sum, 0, 'f', 2);
        }
        return breaches;
    }

    // The sample proposal merged and printed with the view's Print tool: each merged figure
    // stands whole on the page, as one word.
    static QString printProposal(WalkWindow& w, const QStringList&) {
        if (const QString undone = MergedProposal::open(w); !undone.isEmpty())
            return undone;
        frmvwsurvey* view = MergedProposal::view();
        QFile::remove(proposalPath(w));
        w.answers.printTo(proposalPath(w));
        view->ActiveBar1->clickTool("mnuprint");
        return QFile::exists(proposalPath(w)) ? QString() : QStringLiteral("no PDF was printed");
    }
    static QStringList printedProposal(WalkWindow& w) {
        frmvwsurvey* view = MergedProposal::view();
        if (!view)
            return {QStringLiteral("no Proposal View to read")};
        QStringList figures;
        QHash<QString, QString> merged;
        for (QTextDocument* flow : view->Toc1->document().flows())
            for (const MergeFieldScan::Span& span : MergeFieldScan::of(*flow)) {
                const QString text = MergeField::shownText(span.text).trimmed();
                merged.insert(span.name.toLower(), text);
                if (ShownFigure::number(text) && !text.contains(QLatin1Char(' ')))
                    figures << text;
            }
        QStringList breaches = MergedProposal::check(w) + totalsAddUp(w.c(), merged);
        const PdfText pdf = PdfText::read(proposalPath(w));
        if (!pdf.ok)
            return breaches << QStringLiteral("the printed proposal could not be read: ") +
                                   pdf.error;
        const QStringList words = pdf.texts();
        // Beside the template's own punctuation, but in one word: never cut at a line's end.
        const auto whole = [&](const QString& figure) {
            return std::any_of(words.begin(), words.end(),
                               [&](const QString& word) { return word.contains(figure); });
        };
        for (const QString& figure : figures)
            if (!whole(figure) && breaches.size() < 8)
                breaches << QStringLiteral("printed proposal: \"%1\" does not stand whole on the "
                                           "page")
                                .arg(figure);
        return breaches;
    }
};

} // namespace corvalith
