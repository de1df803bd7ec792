#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Grid.h"
#include "platform/OptionButton.h"
#include "refdata/ConversionType.h"

#include <QColor>
#include <QLabel>
#include <QStringList>

namespace corvalith {

// The controls of the conversion window by their names, and its maker lists' rows: a row's
// only cell holds a name, and its background shows whether that name is converted.
struct ConversionControls {
    ControlArray<OptionButton> optdata; // by ConversionType
    ControlArray<Grid> listdata;        // ConversionList
    ControlArray<CommandButton> cmdopt; // ConversionButton
    QLabel* Label1 = nullptr;
    ControlArray<QLabel> Label2; // the instructions, in their order

    static inline const QColor ConvertedMark{192, 255, 255};

    // The index of the chosen optdata option (0 when none is chosen).
    ConversionType type() const;
    OptionButton* option(ConversionType type) const { return optdata(int(type)); }

    static QString name(const Grid& list, int row) { return list.text(row, 0); }
    static void addName(Grid& list, const QString& name, bool converted);
    static void setConverted(Grid& list, int row, bool converted);
    static bool isConverted(const Grid& list, int row);
    // The first row holding the name (letter case aside), -1 when none.
    static int rowOf(const Grid& list, const QString& name);
    // The selected rows, in list order, and their names.
    static QList<int> selectedRows(const Grid& list) { return list.selectedRows(); }
    static QStringList names(const Grid& list, const QList<int>& rows);
    static void unmarkAll(Grid& list);
};

} // namespace corvalith
