#include "selection/FanCostDisplay.h"

#include "form/MainWindowControls.h"

#include <QEvent>

namespace corvalith {

namespace {
constexpr int ShownBox = 12;
constexpr int EcmContinuous = 23;
constexpr int ConventionalContinuous = 26;
} // namespace

FanCostDisplay::FanCostDisplay(MainWindowControls& controls) : c(controls) {
    if (!c.Frame10 || !c.fpccost.contains(ShownBox))
        return;
    c.Frame10->installEventFilter(this);
    for (int box : {EcmContinuous, ConventionalContinuous})
        QObject::connect(c.fpccost(box), &NumberBox::changed, this, [this] { show(); });
}

void FanCostDisplay::show() {
    const CurrencyBox* continuous =
        c.fpccost(c.Frame10->isHidden() ? ConventionalContinuous : EcmContinuous);
    if (c.fpccost(ShownBox)->text() != continuous->text())
        c.fpccost(ShownBox)->setText(continuous->text());
}

bool FanCostDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c.Frame10 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        show();
    return QObject::eventFilter(watched, event);
}

} // namespace corvalith
