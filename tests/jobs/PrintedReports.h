/*
 * Prints one of the window's reports, picked by a short name, to a PDF, then builds the same
 * report afresh and holds its labels and chart bars against the window's boxes and the PDF's text.
 * A call to print has to come before check with the same path, because check reads that file and
 * prints nothing itself. Inside check two lambdas, one that compares a control and one that
 * records a breach, are handed on to the helpers for the separate tables, so their findings land
 * in one list. The bar comparison for the ROI chart is public and takes the chart as an argument,
 * so it also serves charts outside a report.
 */
#pragma once

#include "ShownBoxes.h"
#include "WalkWindow.h"
#include "fixtures/PdfText.h"
#include "form/DataCheck.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportField.h"
#include "reports/arCostPerBin.h"
#include "reports/arMBTUH.h"
#include "reports/arcROI.h"
#include "reports/archartE.h"
#include "reports/archours.h"
#include "reports/arcloss.h"
#include "reports/arcophours.h"
#include "reports/frmset.h"

#include <QFile>
#include <functional>
#include <memory>

namespace corvalith {

// The seven printed reports as the walk prints them, and what their pages must show: each name
// and figure of the frame, the cost table and the comparison table, and each bar of their
// charts, is empty or the window's box it comes from as that box shows it, and prints whole.
class PrintedReports {
public:
    // The name is the key that find looks up and the prefix of the breach messages; make builds a
    // fresh report from the window's inputs on every call.
    struct Kind {
        const char* name;
        std::function<std::unique_ptr<PrintedReport>(const ReportInputs&)> make;
    };
    // Built once, on the first call, and const from then on, so the pointers find returns into it
    // stay valid. The names "annual" and "roi" are compared again in check to choose a table, so
    // renaming one here means renaming it there.
    static const QList<Kind>& kinds() {
        static const QList<Kind> list{{"loss", made<arcloss>},
                                      {"hours", made<archours>},
                                      {"runHours", made<arcophours>},
                                      {"mbtuh", made<arMBTUH>},
                                      {"binCost", made<arCostPerBin>},
                                      {"annual", made<archartE>},
                                      {"roi", made<arcROI>}};
        return list;
    }

    // Prints the report to the PDF; "" when it printed.
    static QString print(WalkWindow& w, const QString& name, const QString& pdfPath) {
        // An unknown name returns before the file at the path is touched.
        const Kind* kind = find(name);
        if (!kind)
            return QStringLiteral("no report ") + name;
        // The existence test at the end proves a print only because any earlier PDF is gone first;
        // otherwise a file left from the previous print would pass for this one.
        QFile::remove(pdfPath);
        // The path has to be in place before print() runs below.
        w.answers.printTo(pdfPath);
        std::unique_ptr<PrintedReport> report = kind->make(w.reportWindows().reportInputs());
        report->prepare();
        report->report().print();
        return QFile::exists(pdfPath) ? QString() : QStringLiteral("no PDF was printed");
    }

    // The report made again on the window as it stands (its events fill it as the print's
    // did), each figure against its box and against the printed page.
    static QStringList check(WalkWindow& w, const QString& name, const QString& pdfPath) {
        const Kind* kind = find(name);
        if (!kind)
            return {QStringLiteral("no report ") + name};
        // This variable hides the factory template of the same name for the rest of the function;
        // the factory is reached through kind->make.
        std::unique_ptr<PrintedReport> made = kind->make(w.reportWindows().reportInputs());
        made->prepare();
        const PdfText pdf = PdfText::read(pdfPath);
        // Without the page's text no figure can be looked up, so a failed read ends the check with
        // this single breach.
        if (!pdf.ok)
            return {QStringLiteral("the printed report could not be read: ") + pdf.error};
        // The words are joined by single spaces so that a label of several words can be found as
        // one substring; figure applies simplified() to the label's text to bring its spacing to
        // the same form.
        const QString page = pdf.texts().join(QLatin1Char(' '));
        Report& report = made->report();
        MainWindowControls& c = w.c();
        const ShownBoxes shown(c, w.s());
        QStringList breaches;
        // An empty string means no breach, which lets callers pass a comparison's result straight
        // in. From the ninth breach on, findings are dropped, though the comparisons still run.
        const auto add = [&](const QString& breach) {
            if (!breach.isEmpty() && breaches.size() < 8)
                breaches << QStringLiteral("%1 report: %2").arg(name, breach);
        };
        // A control the report fills, its box and what the box shows.
        const auto figure = [&](ReportSection& section, const QString& control, const QString& box,
                                const QString& boxText) {
            // A control that is missing, is not a ReportLabel or is hidden is passed over without
            // a breach, so a control renamed in a report has to be renamed here too.
            const auto* label = dynamic_cast<ReportLabel*>(section.control(control));
            if (!label || !label->isVisible())
                return;
            // The same text is tested twice: against the box, for its value, and against the page,
            // for whether it was printed uncut. An empty text is contained in any page and so
            // passes the second test.
            const QString printed = label->printedText();
            add(ShownFigure::check(control, printed, box, boxText));
            if (!page.contains(printed.simplified()))
                add(QStringLiteral("%1 \"%2\" does not print whole").arg(control, printed));
        };

        // The list is read by position below, and value() gives an empty string where the block is
        // shorter than the position asked for.
        const QStringList company = w.reportWindows().companySetup().companyBlock();
        const std::pair<const char*, std::pair<QString, QString>> frame[] = {
            {"Label34", {QStringLiteral("txtcust(10)"), c.txtcust(10)->text()}},
            {"Label37", {QStringLiteral("txtcust(0)"), c.txtcust(0)->text()}},
            {"lbleng", {QStringLiteral("txtcust(11)"), c.txtcust(11)->text()}},
            {"Label26", {QStringLiteral("company setup txtcust(0)"), company.value(0)}},
            {"Label27", {QStringLiteral("company setup txtcust(1)"), company.value(1)}},
            {"lblproposal", {QStringLiteral("company setup txtcust(6)"), company.value(6)}}};
        for (const auto& [control, box] : frame)
            figure(report.pageHeader(), QLatin1String(control), box.first, box.second);

        // The design conditions block, which the ROI report has not: its Field18 is another.
        if (report.detail().control(QStringLiteral("Label9")))
            designConditions(report.detail(), c, figure);

        // Only these two reports have a table checked figure by figure; the other five names end
        // with the frame and the design conditions.
        if (name == QLatin1String("annual"))
            annualTable(report, c, shown, figure, add);
        if (name == QLatin1String("roi"))
            comparisonTable(report, c, shown, figure, add);
        return breaches;
    }

    // The ROI chart's bars against the ROI tab's boxes (the main window's and a report's).
    static QStringList roiBars(const Chart& chart, const MainWindowControls& c,
                               const QString& which) {
        // Bars are matched to boxes by the exact column label, not by position, so a label changed
        // in the chart must be changed here as well.
        const std::pair<const char*, int> bars[] = {{"Income Interest", RoiBox::IncomeRate},
                                                    {"Loan Interest", RoiBox::LoanRate},
                                                    {"Comparison I ROI", RoiBox::Roi},
                                                    {"Comparison II ROI", RoiBox::Roi + 1},
                                                    {"Comparison III ROI", RoiBox::Roi + 2}};
        QStringList breaches;
        const ChartData& data = chart.model();
        // Chart columns and rows count from 1. A chart without rows yields no breach, and a column
        // whose label is not in the list is skipped.
        for (int column = 1; column <= data.columnCount() && data.rowCount() >= 1; ++column)
            for (const auto& [label, box] : bars)
                if (data.columnLabel(column) == QLatin1String(label)) {
                    const QString breach = ShownFigure::checkBar(
                        QStringLiteral("%1 bar \"%2\"").arg(which, QLatin1String(label)),
                        data.value(1, column), QStringLiteral("fpdroi(%1)").arg(box),
                        ShownFigure::of(c.fpdroi(box)));
                    if (!breach.isEmpty())
                        breaches << breach;
                }
        return breaches;
    }

private:
    // Gives every report class the one signature Kind::make needs. R must be constructible from
    // ReportInputs and derive from PrintedReport, or the pointer returned does not convert.
    template <class R> static std::unique_ptr<PrintedReport> made(const ReportInputs& inputs) {
        return std::make_unique<R>(inputs);
    }
    // The match is exact and case-sensitive; null stands for an unknown name, and both callers
    // test for it.
    static const Kind* find(const QString& name) {
        for (const Kind& kind : kinds())
            if (name == QLatin1String(kind.name))
                return &kind;
        return nullptr;
    }

    // Figure is a template parameter because the lambda made in check has no type that could be
    // named here.
    template <class Figure>
    static void designConditions(ReportSection& detail, MainWindowControls& c,
                                 const Figure& figure) {
        // The label numbers do not follow the order of the boxes: heating design is in Label13,
        // cooling design in Label12.
        const std::pair<const char*, int> conditions[] = {{"Label10", OptBox::HeatLossCorrected},
                                                          {"Label11", OptBox::HeatGainCorrected},
                                                          {"Label13", OptBox::HeatingDesign},
                                                          {"Label12", OptBox::CoolingDesign}};
        for (const auto& [control, box] : conditions)
            figure(detail, QLatin1String(control), QStringLiteral("fpdopt(%1)").arg(box),
                   ShownFigure::of(c.fpdopt(box)));
        const std::pair<const char*, int> prices[] = {
            {"Field18", CostBox::WinterElectric},   {"Field19", CostBox::SummerElectric},
            {"Field26", CostBox::HeatPumpElectric}, {"Field21", CostBox::NaturalGas},
            {"Field24", CostBox::Propane},          {"Field25", CostBox::FuelOil}};
        for (const auto& [control, box] : prices)
            figure(detail, QLatin1String(control), QStringLiteral("fpccost(%1)").arg(box),
                   ShownFigure::of(c.fpccost(box)));
    }

    // Each system's cost lines against its cost boxes, its total against the lines above it and
    // the "Graphs" tab's total when every part counts there, the bars against those totals.
    template <class Figure, class Add>
    static void annualTable(Report& report, MainWindowControls& c, const ShownBoxes& shown,
                            const Figure& figure, const Add& add) {
        const bool allParts = c.chkdata(DataCheck::GraphCooling)->value() != 0 &&
                              c.chkdata(DataCheck::GraphHeating)->value() != 0 &&
                              c.chkdata(DataCheck::GraphFan)->value() != 0;
        for (int column = 0; column < 4; ++column) {
            // Each slot has four fields in a row, parts 0 to 2 being cost lines and part 3 the
            // total: slot 2, part 1 gives 4 * 2 + 1 + 1, so Field10, and slot 3 ends at Field16.
            const auto field = [&](int part) {
                return QStringLiteral("Field%1").arg(4 * column + part + 1);
            };
            const QString slot = QStringLiteral(" of slot %1").arg(column);
            figure(report.detail(), field(0), QStringLiteral("fpccost(17)") + slot,
                   shown.cost(column, CostBox::AnnualCooling));
            figure(report.detail(), field(1), QStringLiteral("fpccost(15)") + slot,
                   shown.cost(column, CostBox::AnnualHeating));
            // Text that holds no number counts as 0, so an empty box or line adds nothing to a
            // sum.
            const auto amount = [](const QString& text) {
                const auto read = ShownFigure::number(text);
                return read ? read->value : 0.0;
            };
            // The fan line covers two boxes, so its expected text is made here: 120.5 and an empty
            // box give "$120.50".
            const double fan = amount(shown.cost(column, CostBox::EcmContinuous)) +
                               amount(shown.cost(column, CostBox::ConventionalContinuous));
            figure(report.detail(), field(2), QStringLiteral("fpccost(23) + fpccost(26)") + slot,
                   QStringLiteral("$%1").arg(fan, 0, 'f', 2));
            // The lines are added up from their printed texts, not from the boxes, so the total is
            // held to what a reader can add on the page. The sum is put in whole dollars: 100.25 +
            // 200.50 + 50.00 is 350.75 and becomes "$351".
            double lines = 0;
            for (int part = 0; part < 3; ++part)
                lines += amount(report.detail().field(field(part)).printedText());
            const QString total = report.detail().field(field(3)).printedText();
            add(ShownFigure::check(field(3), total, QStringLiteral("the lines above it"),
                                   QStringLiteral("$%1").arg(lines, 0, 'f', 0)));
            // chkdata(column) is the slot's own check box; with it or one of the three parts
            // unchecked, the total is compared with its lines alone.
            if (allParts && c.chkdata(column)->value() != 0)
                figure(report.detail(), field(3), QStringLiteral("fpcsys(%1)").arg(column),
                       ShownFigure::of(c.fpcsys(column)));
            const ChartData& bars =
                report.detail().chart(QStringLiteral("MSChart1")).chart().model();
            // The column count is tested because column + 1 is used as an index, slot 3 reading
            // chart column 4. Unlike the total above, the bar is compared whatever the check boxes
            // say.
            if (bars.rowCount() >= 1 && bars.columnCount() == 4)
                add(ShownFigure::checkBar(
                    QStringLiteral("bar of slot %1").arg(column), bars.value(1, column + 1),
                    QStringLiteral("fpcsys(%1)").arg(column), ShownFigure::of(c.fpcsys(column))));
        }
    }

    // Each comparison's column against the ROI tab with that comparison shown, the system lines
    // against the slots' lists, and the chart's bars.
    template <class Figure, class Add>
    static void comparisonTable(Report& report, MainWindowControls& c, const ShownBoxes& shown,
                                const Figure& figure, const Add& add) {
        ReportSection& d = report.detail();
        // Comparisons count from 1 and take four fields each: for n = 2, Field5 and Field6 are the
        // operating costs, Field7 the savings and Field8 the ROI. Paybacks follow in Field13 to
        // Field15 and installation differences in Field16 to Field18.
        for (int n = 1; n <= 3; ++n) {
            // The operating and installation boxes are shared by the three comparisons, so they
            // are read through shown.comparison; savings, ROI and payback have a box for each n
            // and are read directly.
            const QString on = QStringLiteral(" with comparison %1 shown").arg(n);
            figure(d, QStringLiteral("Field%1").arg(4 * n - 3), QStringLiteral("fpccost(9)") + on,
                   shown.comparison(n, CostBox::OperatingFrom));
            figure(d, QStringLiteral("Field%1").arg(4 * n - 2), QStringLiteral("fpccost(10)") + on,
                   shown.comparison(n, CostBox::OperatingTo));
            figure(d, QStringLiteral("Field%1").arg(4 * n - 1),
                   QStringLiteral("fpccost(%1)").arg(CostBox::Savings + n - 1),
                   ShownFigure::of(c.fpccost(CostBox::Savings + n - 1)));
            const auto amount = [](const QString& text) {
                const auto read = ShownFigure::number(text);
                return read ? read->value : 0.0;
            };
            // The difference is "to" less "from": 9500 and 8000 give "$1500.00", and the other way
            // round "$-1500.00". An empty box counts as 0.
            figure(d, QStringLiteral("Field%1").arg(15 + n),
                   QStringLiteral("fpccost(5) - fpccost(4)") + on,
                   QStringLiteral("$%1").arg(
                       amount(shown.comparison(n, CostBox::InstallationTo)) -
                           amount(shown.comparison(n, CostBox::InstallationFrom)),
                       0, 'f', 2));
            figure(d, QStringLiteral("Field%1").arg(4 * n), QStringLiteral("fpdroi(%1)").arg(n - 1),
                   ShownFigure::of(c.fpdroi(RoiBox::Roi + n - 1)));
            figure(d, QStringLiteral("Field%1").arg(12 + n),
                   QStringLiteral("fpdroi(%1)").arg(2 + n),
                   ShownFigure::of(c.fpdroi(RoiBox::Payback + n - 1)));
        }
        for (int column = 0; column < 4; ++column) {
            // List 14 takes the place of list 11 unless it is empty or "None". With A in list 10,
            // B in 9 and C in 11, the line is "A  B / C" for "None" and "A  B / D" when list 14
            // shows D.
            const QString indoor = shown.combo(column, 14);
            const QString line =
                shown.combo(column, 10) + QStringLiteral("  ") + shown.combo(column, 9) +
                QStringLiteral(" / ") +
                (indoor.isEmpty() || indoor == QLatin1String("None") ? shown.combo(column, 11)
                                                                     : indoor);
            // Slots 0 to 3 stand in Label62 to Label65.
            const QString control = QStringLiteral("Label%1").arg(62 + column);
            const QString printed = d.label(control).printedText();
            // These are names, not figures, so the texts are compared exactly, including the two
            // spaces between the first two lists.
            if (printed != line)
                add(QStringLiteral("%1 \"%2\" but slot %3's lists show \"%4\"")
                        .arg(control, printed)
                        .arg(column)
                        .arg(line));
        }
        // Passing the bars' breaches through add gives them the report's prefix and counts them
        // towards the same limit.
        for (const QString& breach : roiBars(d.chart(QStringLiteral("MSChart1")).chart(), c,
                                             QStringLiteral("report chart")))
            add(breach);
    }
};

} // namespace corvalith
