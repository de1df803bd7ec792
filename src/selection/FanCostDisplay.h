#pragma once

#include <QObject>

namespace corvalith {

struct MainWindowControls;

// The panel's "Continuous Fan Cost" (fpccost(CostBox::ContinuousFan)): the continuous-cycle cost of
// the blower motor whose frame is shown. It follows both cost boxes and the frame itself, so a slot
// switch that shows the frame after the costs still leaves the shown system's cost on the panel.
class FanCostDisplay : public QObject {
public:
    explicit FanCostDisplay(MainWindowControls& controls);

    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindowControls& c;
};

} // namespace corvalith
