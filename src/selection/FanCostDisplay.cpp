#include "selection/FanCostDisplay.h"

#include "form/CostBox.h"
#include "form/MainWindowControls.h"

#include <QEvent>

namespace corvalith {

FanCostDisplay::FanCostDisplay(MainWindowControls& controls) : c(controls) {
    if (!c.Frame10 || !c.fpccost.contains(CostBox::ContinuousFan))
        return;
    c.Frame10->installEventFilter(this);
    for (int box : {CostBox::EcmContinuous, CostBox::ConventionalContinuous})
        QObject::connect(c.fpccost(box), &NumberBox::changed, this, [this] { show(); });
}

void FanCostDisplay::show() {
    const CurrencyBox* continuous =
        c.fpccost(c.Frame10->isHidden() ? CostBox::ConventionalContinuous : CostBox::EcmContinuous);
    if (c.fpccost(CostBox::ContinuousFan)->text() != continuous->text())
        c.fpccost(CostBox::ContinuousFan)->setText(continuous->text());
}

bool FanCostDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c.Frame10 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        show();
    return QObject::eventFilter(watched, event);
}

} // namespace corvalith
