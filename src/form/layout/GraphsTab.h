#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Graphs": the four cost charts in one place, the annual totals and the chart choices.
class GraphsTab : public QWidget {
    Q_OBJECT
public:
    GraphsTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

} // namespace corvalith
