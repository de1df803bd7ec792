/*
 * Recomputes figures from the window's controls and state and compares them with what three
 * reports, or the matching chart views, hold. Both entry points return a list of breaches, empty
 * when everything agrees, and share the same comparison helpers, which take callbacks for
 * recording a breach and for looking up text on the page. The report path builds a second report
 * object from the window's current inputs and searches the PDF already written for its figures, so
 * the window must not change between the printing and the check. The view path has no table and no
 * page, and reads the chart straight from the window.
 */
#pragma once

#include "WalkWindow.h"
#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "fixtures/PdfText.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/OptBox.h"
#include "form/ResultButton.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportTable.h"
#include "reports/archours.h"
#include "reports/arcloss.h"
#include "reports/arcophours.h"

#include <cmath>

namespace corvalith {

// The bodies of the heat-loss, hours-per-bin and operating-hours reports, made again on the
// window as it stands: the heat-loss bars from the window's design boxes, the bin hours as the
// heating bin grids show them with their shares of the total, and each system's heating hours
// whole, or nothing for a system not worked out; every figure printed whole on the page.
class ReportBodies {
public:
    // The name selects one comparison; with any other name only the reading of the PDF is checked.
    // An unreadable PDF ends the check at once with that single breach, since no figure could be
    // looked up.
    static QStringList check(WalkWindow& w, const QString& name, const QString& pdfPath) {
        QStringList breaches;
        // The helpers go on comparing after a breach, so the cap sits here: from the seventh on,
        // breaches are dropped.
        const auto add = [&](const QString& breach) {
            if (breaches.size() < 6)
                breaches << QStringLiteral("%1 report: %2").arg(name, breach);
        };
        const PdfText pdf = PdfText::read(pdfPath);
        if (!pdf.ok)
            return {QStringLiteral("the printed report could not be read: ") + pdf.error};
        const QStringList words = pdf.texts();
        // The match is against a whole entry of the page's texts, so "12" is not satisfied by an
        // entry "12.50". Empty text is skipped, because a blank share or blank run hours leaves
        // nothing to find.
        const auto printed = [&](const QString& text) {
            if (!text.isEmpty() && !words.contains(text))
                add(QStringLiteral("\"%1\" is not on the page").arg(text));
        };
        if (name == QLatin1String("loss")) {
            // The report is a local that must outlive the comparison: the chart handed on is a
            // reference into it. It is prepared before its chart is read.
            arcloss report(w.reportWindows().reportInputs());
            report.prepare();
            heatLoss(w.c(), chartOf(report), add);
        } else if (name == QLatin1String("hours")) {
            archours report(w.reportWindows().reportInputs());
            report.prepare();
            hours(w.c(), w.s(), chartOf(report),
                  &report.report().detail().table(QStringLiteral("MSFlexGrid1")), add, printed);
        } else if (name == QLatin1String("runHours")) {
            arcophours report(w.reportWindows().reportInputs());
            report.prepare();
            runHours(w.s(), report.report().detail(), add, printed);
        }
        return breaches;
    }

    // The "Graphs" tab's view of the button clicked: the heat-loss, hours-per-bin and
    // operating-hours bars of the results chart as the reports give them.
    static QStringList view(WalkWindow& w, int button) {
        QStringList breaches;
        const auto add = [&](const QString& breach) {
            if (breaches.size() < 6)
                breaches << QStringLiteral("vbt1(%1) view: %2").arg(button).arg(breach);
        };
        // Nothing is clicked here: the chart is read as it stands, so the button's view must
        // already be on show.
        const ChartData& chart = w.c().MSChart1(0)->model();
        if (button == ResultButton::HeatLossGraph)
            heatLoss(w.c(), chart, add);
        // A null table limits the comparison to the bars and the bin grids, and the page lookup
        // does nothing.
        if (button == ResultButton::HoursPerBin)
            hours(w.c(), w.s(), chart, nullptr, add, [](const QString&) {});
        // One row holds a column for each system; chart columns count from 1, system slots from 0.
        if (button == ResultButton::OperatingHours)
            for (int column = 1; column <= 4 && chart.columnCount() == 4; ++column) {
                const engine::RunHours& hours = w.s().runHours(SystemSlot(column - 1));
                // Handed over as text of 15 digits.
                if (std::abs(chart.value(1, column) - (hours.furnace + hours.heatPump)) > 1e-6)
                    add(QStringLiteral("bar %1 is %2 but the heating hours are %3")
                            .arg(column)
                            .arg(chart.value(1, column))
                            .arg(hours.furnace + hours.heatPump));
            }
        return breaches;
    }

private:
    static const ChartData& chartOf(PrintedReport& report) {
        return report.report().detail().chart(QStringLiteral("MSChart1")).chart().model();
    }

    // A band of 5 °F from the design temperature up, the loss at its middle, never below 0.
    template <class Add>
    static void heatLoss(MainWindowControls& c, const ChartData& chart, const Add& add) {
        const engine::TemperatureUnit unit = DisplayUnit::of(c);
        // Rounded to a whole °F before any band is worked out, so the bar count and every label
        // start from the same whole number.
        const double tw = numbers::roundHalfEven(
            engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit));
        const double loss = c.fpdopt(OptBox::HeatLossCorrected)->value();
        // Below half a band there is no bar to draw: 63 °F leaves 2 and gives none, 62 °F leaves 3
        // and gives one. Leaving here also keeps 65 °F from dividing by zero below.
        if (65 - tw < 2.5) {
            if (chart.rowCount() != 0)
                add(QStringLiteral("%1 bars at a design temperature of %2 °F")
                        .arg(chart.rowCount())
                        .arg(tw));
            return;
        }
        const int rows = int(numbers::roundHalfEven((65 - tw) / 5));
        if (chart.rowCount() != rows) {
            add(QStringLiteral("%1 bars, from %2 °F to 65 °F %3")
                    .arg(chart.rowCount())
                    .arg(tw)
                    .arg(rows));
            return;
        }
        const double step = loss / (65 - tw) * 5;
        // Starts half a band below the design temperature because the loop subtracts before it
        // compares. With a loss of 60000 at 5 °F the step is 5000: v starts at 62500, the first
        // bar is 57500 and the twelfth, at 60 °F, is 2500.
        double v = numbers::roundHalfEven(loss + 0.5 * step);
        for (int r = 1; r <= rows; ++r) {
            const double t = tw + 5 * (r - 1);
            // Each bar is taken from the rounded one before it, so rounding carries along the row;
            // working each bar out directly from the loss could differ and fail the exact
            // comparison.
            v = std::max(0.0, numbers::roundHalfEven(v - step));
            const QString label = numbers::plainText(engine::ToDisplayTemperature(t, 0, unit));
            if (chart.rowLabel(r) != label || chart.value(r, 1) != v) {
                add(QStringLiteral("bar %1 \"%2\" %3, but %4 °F with fpdopt(0) \"%5\" gives "
                                   "\"%6\" %7")
                        .arg(r)
                        .arg(chart.rowLabel(r))
                        .arg(chart.value(r, 1))
                        .arg(t)
                        .arg(c.fpdopt(OptBox::HeatLossCorrected)->shownText(), label)
                        .arg(v));
                return;
            }
        }
    }

    // The hours of each bin from the design bin up to bin 20 against every heating bin grid
    // that shows the bin, their temperatures (the chart's in the unit shown, the table's in °F)
    // and their shares.
    template <class Add, class Printed>
    static void hours(MainWindowControls& c, const MainWindowState& s, const ChartData& chart,
                      const ReportTable* table, const Add& add, const Printed& printed) {
        const engine::TemperatureUnit unit = DisplayUnit::of(c);
        const int first = int(numbers::roundHalfEven(s.designHeatingBin));
        // Bin 9 gives 12 rows, from 7 °F to 62 °F; a design bin of 21 or more gives none. The
        // table has one row more, its row 0 being skipped below.
        const int rows = std::max(0, 21 - first);
        if (chart.rowCount() != rows || (table && table->rows() != rows + 1)) {
            add(QStringLiteral("%1 bars and %2 table rows from bin %3")
                    .arg(chart.rowCount())
                    .arg(table ? table->rows() : 0)
                    .arg(first));
            return;
        }
        // The total comes from the chart's own bars, so the shares are tested against the bars,
        // and the bars against the grids.
        double total = 0;
        for (int r = 1; r <= rows; ++r)
            total += chart.value(r, 1);
        for (int r = 1; r <= rows; ++r) {
            const int fahrenheit = 5 * (first + r - 1) - 38;
            const QString label =
                numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 0, unit));
            const double hours = chart.value(r, 1);
            if (chart.rowLabel(r) != label)
                add(QStringLiteral("bar %1 is labelled \"%2\", %3 °F shown is \"%4\"")
                        .arg(r)
                        .arg(chart.rowLabel(r))
                        .arg(fahrenheit)
                        .arg(label));
            if (table && table->text(r, 0) != QString::number(fahrenheit))
                add(QStringLiteral("table row %1 prints \"%2\" for %3 °F")
                        .arg(r)
                        .arg(table->text(r, 0))
                        .arg(fahrenheit));
            for (int system = 0; system < 4; ++system) {
                // Rows are paired by the temperature text in the unit shown, not by position, so a
                // grid may start at another bin.
                const Grid& grid = *c.vsfdata(DataGrid::Heating[system]);
                for (int row = 1; row < grid.rows(); ++row)
                    if (grid.text(row, 0) == label && numbers::asNumber(grid.text(row, 5)) != hours)
                        add(QStringLiteral("%1 °F has %2 hours but vsfdata(%3) shows \"%4\"")
                                .arg(fahrenheit)
                                .arg(hours)
                                .arg(DataGrid::Heating[system])
                                .arg(grid.text(row, 5)));
            }
            if (!table)
                continue;
            // A total of zero gives a blank share instead of a division by zero. Otherwise two
            // decimals without a leading zero: 30 of 4000 hours is ".75", 500 of 4000 is "12.50".
            QString share = total == 0 ? QString() : QString::number(hours / total * 100, 'f', 2);
            if (share.startsWith(QLatin1String("0.")))
                share.remove(0, 1);
            if (table->text(r, 1) != share)
                add(QStringLiteral("%1 °F prints a share of \"%2\" for %3 of %4 hours")
                        .arg(fahrenheit)
                        .arg(table->text(r, 1))
                        .arg(hours)
                        .arg(total));
            printed(table->text(r, 1));
        }
    }

    // Each system's furnace and heat-pump hours, whole; nothing for a system not worked out.
    template <class Add, class Printed>
    static void runHours(const MainWindowState& s, ReportSection& detail, const Add& add,
                         const Printed& printed) {
        const char* const lines[] = {"Label73", "Label75", "Label77", "Label79"};
        for (SystemSlot system : SystemSlot::all()) {
            const char* const control = lines[system.column()];
            const engine::RunHours& hours = s.runHours(system);
            // The sum is rounded once, halves away from zero: 1000.25 and 234.25 make 1234.5 and
            // print "1235", where rounding each part first would give 1234. A system worked out at
            // zero hours prints "0", which keeps it apart from the blank of one not worked out.
            const QString expected =
                s.foundHours(system) ? QString::number(std::llround(hours.furnace + hours.heatPump))
                                     : QString();
            const QString text = detail.label(QLatin1String(control)).printedText();
            if (text != expected)
                add(QStringLiteral("%1 \"%2\" for the run hours %3 of code %4")
                        .arg(QLatin1String(control), text, expected)
                        .arg(system.code()));
            printed(text);
        }
    }
};

} // namespace corvalith
