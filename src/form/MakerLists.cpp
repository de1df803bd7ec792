/*
 * Gathers the distinct makers of each equipment table and offers them in two combos, one for
 * searching and one for rebates. fill runs one query per table and hands the same sorted list to
 * refill twice, so both combos of a pair match.
 */
#include "form/MakerLists.h"

#include "data/DataFolderDatabases.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"

namespace corvalith {

void MakerLists::fill(MainWindowControls& c, DataFolderDatabases& databases) {
    struct MakerList {
        const char* file;
        const char* table;
        int first;
        int second;
    };
    const MakerList lists[] = {
        {"data1.mdb", "ari", FuelCombo::OutdoorSearchMaker, FuelCombo::OutdoorRebateMaker},
        {"gasdata.mdb", "furn", FuelCombo::IndoorSearchMaker, FuelCombo::IndoorRebateMaker}};
    for (const auto& list : lists) {
        QStringList makers;
        {
            // The handle lives only in this inner block, so it is gone before the combos are
            // written.
            auto db = databases.open(QString::fromLatin1(list.file), Database::Mode::ReadOnly);
            for (const Row& row : db.rows(QStringLiteral("SELECT DISTINCT \"mfg\" FROM \"%1\" "
                                                         "ORDER BY \"mfg\"")
                                              .arg(QString::fromLatin1(list.table))))
                makers << row.text(0);
        }
        for (int index : {list.first, list.second})
            refill(*c.cmbfuel(index), makers);
    }
}

void MakerLists::refill(ComboBox& combo, const QStringList& items) {
    if (items.isEmpty())
        return;
    // The return above also guards front(), which must not be called on an empty list.
    combo.clear();
    combo.setText(items.front());
    combo.addItems(items);
}

} // namespace corvalith
