/*
 * Replaces a combo box's items, leaving early on an empty list before anything is cleared.
 */
#include "refdata/PickList.h"

#include "platform/ComboBox.h"

namespace corvalith {

void PickList::fill(ComboBox& list, const QStringList& values) {
    if (values.isEmpty())
        return;
    list.clear();
    list.setText(values.first());
    list.addItems(values);
}

} // namespace corvalith
