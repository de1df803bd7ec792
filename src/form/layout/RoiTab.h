#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "ROI": the three comparisons, what to include and calculate, the results and the chart.
class RoiTab : public QWidget {
    Q_OBJECT
public:
    RoiTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

} // namespace corvalith
