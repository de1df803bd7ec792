#pragma once

// The equipment editor's lists and boxes as one text, and the same text built from what a
// test expects, so a difference shows line by line.
#include "refdata/UnitEditorControls.h"
#include "refdata/frmunit.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <algorithm>

namespace corvalith::test {

using Boxes = QList<QPair<int, QString>>;

struct ListState {
    QString text;
    QStringList items;
    bool enabled = true;
};

inline QString listLine(int index, const ListState& list, bool withItems) {
    QString line = QStringLiteral("%1 \"%2\"").arg(index).arg(list.text);
    if (withItems)
        line += QStringLiteral(" [%1]").arg(list.items.join(QLatin1Char('|')));
    if (!list.enabled)
        line += QStringLiteral(" off");
    return line;
}

inline QString boxesLine(Boxes boxes) {
    std::sort(boxes.begin(), boxes.end());
    QStringList parts;
    for (const auto& [box, text] : boxes)
        parts << QStringLiteral("%1=%2").arg(box).arg(text);
    return QStringLiteral("boxes ") + parts.join(QLatin1Char(' '));
}

// Lists 0 to 2 with their items, 3 to 5 by their texts, then the boxes that are not empty.
inline QString expectedState(const ListState& maker, const ListState& outdoor,
                             const ListState& indoor, const QString& type, const ListState& fuel,
                             const QString& motor, const Boxes& boxes) {
    return QStringList{listLine(0, maker, true),  listLine(1, outdoor, true),
                       listLine(2, indoor, true), listLine(3, {type, {}}, false),
                       listLine(4, fuel, false),  listLine(5, {motor, {}}, false),
                       boxesLine(boxes)}
        .join(QLatin1Char('\n'));
}

inline QString shownState(frmunit& window) {
    UnitEditorControls& c = window.controls();
    auto list = [&](int index) {
        ComboBox* combo = c.cmbunit(index);
        return ListState{combo->text(), combo->items(), combo->isEnabled()};
    };
    Boxes boxes;
    for (int index : c.fpdseer.indexes())
        if (!c.fpdseer(index)->isEmpty())
            boxes.append({index, c.fpdseer(index)->text()});
    return expectedState(list(0), list(1), list(2), c.cmbunit(UnitEditorControls::Type)->text(),
                         list(4), c.cmbunit(UnitEditorControls::Motor)->text(), boxes);
}

// Chooses the item of list `index` as the user's pick does (a pick of the item already
// chosen raises the list's Click too).
inline void pick(frmunit& window, int index, const QString& item) {
    ComboBox* list = window.controls().cmbunit(index);
    const int position = list->items().indexOf(item);
    if (position < 0) {
        QTest::qFail(qPrintable(QStringLiteral("list %1 has no item \"%2\"").arg(index).arg(item)),
                     __FILE__, __LINE__);
        return;
    }
    if (list->listIndex() == position)
        emit list->clicked();
    else
        list->setListIndex(position);
}

} // namespace corvalith::test
