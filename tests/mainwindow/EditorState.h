#pragma once

#include "form/MainWindowControls.h"

#include <QStringList>

namespace corvalith {

// What the system editor shows of a system record, control by control, for comparing the
// editor before and after a round trip through the records.
inline QStringList editorState(const MainWindowControls& c) {
    QStringList shown;
    for (int n = 0; n <= 25; ++n)
        shown << QStringLiteral("cmbfuel(%1)=%2").arg(n).arg(c.cmbfuel(n)->text());
    for (int n : {10, 9, 11, 15, 14})
        shown << QStringLiteral("cmbfuel(%1) items=%2").arg(n).arg(c.cmbfuel(n)->items().join('|'));
    for (int n : {0,  1,  2,  4,  5,  6,  8,  9,  21, 22, 23, 25, 26,
                  28, 31, 35, 37, 39, 40, 41, 42, 43, 44, 45, 46, 47})
        shown << QStringLiteral("fpdseer(%1)=%2").arg(n).arg(c.fpdseer(n)->text());
    for (int n : {15, 17, 21, 22, 23, 24, 25, 26})
        shown << QStringLiteral("fpccost(%1)=%2").arg(n).arg(c.fpccost(n)->text());
    for (int n = 8; n <= 13; ++n)
        shown << QStringLiteral("optunit(%1)=%2").arg(n).arg(c.optunit(n)->text());
    shown << QStringLiteral("chkari(0)=%1").arg(c.chkari(0)->value())
          << QStringLiteral("chkHPKW=%1").arg(c.chkHPKW->value())
          << QStringLiteral("cmbManual=%1").arg(c.cmbManual->listIndex())
          << QStringLiteral("fpbMod=%1").arg(c.fpbMod->value());
    return shown;
}

} // namespace corvalith
