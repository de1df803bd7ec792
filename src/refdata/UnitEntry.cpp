/*
 * Keeps a box's text and value in step and turns them into the field values that a save writes.
 */
#include "refdata/UnitEntry.h"

#include "core/Numbers.h"

namespace corvalith {

// Both halves come from one value, so 0 stays distinct from an empty box, which has neither. An
// index outside the array throws.
void UnitEntry::setBox(int box, std::optional<double> value) {
    boxes.at(size_t(box)) = {value ? numbers::plainText(*value) : QString(), value};
}

FieldValues UnitEntry::fields(const std::vector<UnitBoxField>& map) const {
    FieldValues values;
    values.reserve(map.size());
    for (const UnitBoxField& entry : map) {
        const Box& box = boxes.at(size_t(entry.box));
        // An empty box is the empty text, not a missing value.
        if (entry.storage == BoxStorage::Text)
            values.emplace_back(entry.field, box.text.isEmpty() ? QStringLiteral("") : box.text);
        else
            values.emplace_back(entry.field, box.value ? QVariant(*box.value) : QVariant());
    }
    return values;
}

} // namespace corvalith
