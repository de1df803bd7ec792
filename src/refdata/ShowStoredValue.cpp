/*
 * Fills a number box from stored text: blank clears it, numeric text is set as text, anything else
 * passes through asNumber.
 */
#include "refdata/ShowStoredValue.h"

#include "core/Numbers.h"
#include "platform/NumberBox.h"

namespace corvalith {

void showStoredValue(NumberBox& box, const QString& stored) {
    if (stored.trimmed().isEmpty())
        box.clear();
    else if (numbers::isNumeric(stored))
        box.setText(stored);
    else
        box.setValue(numbers::asNumber(stored));
}

} // namespace corvalith
