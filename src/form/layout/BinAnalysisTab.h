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

} // namespace corvalith
