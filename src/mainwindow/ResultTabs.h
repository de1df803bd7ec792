#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Bin Analysis": the system tabs, the stacked bin grids, the grid buttons, the run-hour
// totals and the grid font size.
class BinAnalysisTab : public QWidget {
    Q_OBJECT
public:
    BinAnalysisTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

// Tab "Graphs": the four cost charts in one place, the annual totals and the chart choices.
class GraphsTab : public QWidget {
    Q_OBJECT
public:
    GraphsTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

// Tab "ROI": the three comparisons, what to include and calculate, the results and the chart.
class RoiTab : public QWidget {
    Q_OBJECT
public:
    RoiTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

} // namespace corvalith
