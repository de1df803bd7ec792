#pragma once

#include "ReportsWindow.h"
#include "form/OptBox.h"
#include "platform/Grid.h"
#include "platform/chart/Chart.h"

#include <QStringList>

namespace corvalith {

// A report window whose bin grids and HP/furnace comparison grid the test fills itself, with
// readers of what the charts hold.
struct ChartsWindow : ReportsWindow {
    // The HP/furnace comparison grid: 65 rows of r °F; heat pump cost of system k at 10 + k +
    // r / 100, furnace cost at 20 + k + r / 100, as texts.
    void fillComparisonGrid() {
        Grid* grid = c().vsfdata(10);
        grid->setCols(17);
        grid->setRows(66);
        for (int r = 1; r <= 65; ++r)
            for (int k = 0; k < 4; ++k) {
                grid->setText(r, 1 + 4 * k, QString::number(10 + k + r / 100.0));
                grid->setText(r, 2 + 4 * k, QString::number(20 + k + r / 100.0));
            }
    }
    // A system's heating (Existing vsfdata(9), then 6 to 8) and cooling (2 to 5) bin grid rows:
    // the temperature text and the bin cost text.
    void setHeatingRows(int system, const QList<QStringList>& rows) {
        const int grids[] = {9, 6, 7, 8};
        setRows(c().vsfdata(grids[system]), 14, 12, rows);
    }
    void setCoolingRows(int system, const QList<QStringList>& rows) {
        setRows(c().vsfdata(system + 2), 10, 8, rows);
    }
    void setDesignTemperature(double fahrenheit) {
        c().fpdopt(OptBox::HeatingDesign)->setValue(fahrenheit);
    }

    Chart* chart(int index) { return c().MSChart1(index); }
    static QStringList rowLabels(const Chart* chart) {
        QStringList labels;
        for (int row = 1; row <= chart->rowCount(); ++row)
            labels << chart->model().rowLabel(row);
        return labels;
    }
    static QStringList columnLabels(const Chart* chart) {
        QStringList labels;
        for (int column = 1; column <= chart->columnCount(); ++column)
            labels << chart->model().columnLabel(column);
        return labels;
    }
    static QList<double> column(const Chart* chart, int column) {
        QList<double> values;
        for (int row = 1; row <= chart->rowCount(); ++row)
            values << chart->model().value(row, column);
        return values;
    }
    static QList<bool> shownSeries(const Chart* chart) {
        QList<bool> shown;
        for (int series = 1; series <= chart->columnCount(); ++series)
            shown << chart->isSeriesVisible(series);
        return shown;
    }
    // Which of the "Graphs" tab's charts 0, 1, 3 and 4 are set to show.
    QList<int> shownCharts() {
        QList<int> shown;
        for (int index : {0, 1, 3, 4})
            if (!chart(index)->isHidden())
                shown << index;
        return shown;
    }

private:
    static void setRows(Grid* grid, int cols, int costColumn, const QList<QStringList>& rows) {
        grid->setCols(cols);
        grid->setRows(int(rows.size()) + 1);
        for (int row = 1; row <= rows.size(); ++row) {
            grid->setText(row, 0, rows[row - 1].value(0));
            grid->setText(row, costColumn, rows[row - 1].value(1));
        }
    }
};

} // namespace corvalith
