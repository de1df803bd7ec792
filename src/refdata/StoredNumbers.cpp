/*
 * Converts both ways through the numbers helpers; a text of blanks counts as empty, so it clears
 * the box instead of showing 0.
 */
#include "refdata/StoredNumbers.h"

#include "core/Numbers.h"
#include "platform/NumberBox.h"

namespace corvalith {

void StoredNumbers::show(NumberBox& box, const QString& stored) {
    if (stored.trimmed().isEmpty())
        box.clear();
    else
        box.setValue(numbers::asNumber(stored));
}

QString StoredNumbers::of(const NumberBox& box) {
    return numbers::plainText(box.value());
}

} // namespace corvalith
