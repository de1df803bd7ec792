/*
 * Reads the chosen type from the option buttons and keeps the lists' converted state in nothing
 * but the background colour of a row's cell. Adding, unmarking and testing a name all go through
 * that one colour, so no second record has to be kept in step. The searches start at row 1,
 * because names stand below row 0.
 */
#include "refdata/ConversionControls.h"

namespace corvalith {

ConversionType ConversionControls::type() const {
    for (int index : optdata.indexes())
        if (optdata(index)->value())
            return ConversionType(index);
    return ConversionType::AirConditionersAndHeatPumps;
}

void ConversionControls::addName(Grid& list, const QString& name, bool converted) {
    list.addItem(QString());
    const int row = list.rows() - 1;
    list.setText(row, 0, name); // a name is one cell, whatever it holds
    if (converted)
        setConverted(list, row, true);
}

// Unmarking writes an invalid QColor, which differs from ConvertedMark, so isConverted compares
// against the exact mark colour and not against "any colour set".
void ConversionControls::setConverted(Grid& list, int row, bool converted) {
    list.setCellBackColor(row, 0, converted ? ConvertedMark : QColor());
}

bool ConversionControls::isConverted(const Grid& list, int row) {
    return list.cellBackColor(row, 0) == ConvertedMark;
}

int ConversionControls::rowOf(const Grid& list, const QString& name) {
    for (int row = 1; row < list.rows(); ++row)
        if (list.text(row, 0).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

QStringList ConversionControls::names(const Grid& list, const QList<int>& rows) {
    QStringList result;
    for (int row : rows)
        result << name(list, row);
    return result;
}

void ConversionControls::unmarkAll(Grid& list) {
    for (int row = 1; row < list.rows(); ++row)
        setConverted(list, row, false);
}

} // namespace corvalith
