#include "reports/BinGridViews.h"

#include "mainwindow/form/MainWindowControls.h"
#include "mainwindow/form/SystemRecordLayout.h"

namespace corvalith {

void BinGridViews::vbtgrdClick(int index) {
    const int tab = c.gridTab->currentTab();
    int shown = -1;
    if (index == 0 || index == 1) {
        const int system = tab >= 0 && tab <= 2 ? tab : 3;
        static const int cooling[] = {2, 3, 4, 5};
        static const int heating[] = {9, 6, 7, 8};
        shown = index == 0 ? cooling[system] : heating[system];
        c.Label33->setText(SystemRecordLayout::caption(system) +
                           (index == 0 ? QStringLiteral(" - Cooling Bin Data")
                                       : QStringLiteral(" - Heating Bin Data")));
        c.Label33->setStyleSheet(index == 0 ? QStringLiteral("color: blue")
                                            : QStringLiteral("color: red"));
    } else if (index == 3) {
        shown = 10;
        c.Label33->setText(QStringLiteral("$/MBTUH"));
        c.Label33->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    } else {
        return;
    }
    for (int grid = 2; grid <= 13; ++grid)
        c.vsfdata(grid)->setVisible(grid == shown);
}

} // namespace corvalith
