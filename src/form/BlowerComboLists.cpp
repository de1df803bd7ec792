/*
 * Copies the item lists of the fan and blower combos out of the editor and puts them back later.
 * Both directions go by combo index, and the texts themselves are not stored.
 */
#include "form/BlowerComboLists.h"

#include "form/MainWindowControls.h"
#include "form/SystemRecordLayout.h"

#include <QSignalBlocker>

namespace corvalith {

BlowerComboLists BlowerComboLists::of(const MainWindowControls& c) {
    BlowerComboLists choices;
    for (int combo : SystemRecordLayout::FanCombos)
        choices.lists.insert(combo, c.cmbfuel(combo)->items());
    for (const BoxField& b : SystemRecordLayout::BlowerCombos)
        choices.lists.insert(b.box, c.cmbfuel(b.box)->items());
    return choices;
}

void BlowerComboLists::show(MainWindowControls& c) const {
    for (auto [combo, items] : lists.asKeyValueRange()) {
        // The contains test must come first, since the lookup after it needs an existing combo.
        // Equal lists are left alone.
        if (!c.cmbfuel.contains(combo) || c.cmbfuel(combo)->items() == items)
            continue;
        ComboBox* box = c.cmbfuel(combo);
        // Read before clear() and set again once the new items are in, so that the text survives
        // the refill.
        const QString text = box->text();
        // Holds back the box's signals until the end of this pass of the loop.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        box->setText(text);
    }
}

} // namespace corvalith
