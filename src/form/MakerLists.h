#pragma once

#include <QStringList>

namespace corvalith {

class ComboBox;
class DataFolderDatabases;
struct MainWindowControls;

// The maker criteria of the search panels, filled from the working equipment databases: the
// outdoor makers (cmbfuel 5 and 28) from ari, the furnace makers (cmbfuel 6 and 30) from furn.
class MakerLists {
public:
    static void fill(MainWindowControls& controls, DataFolderDatabases& databases);
    // Rows refill the list and show the first; no rows leave the list as it was.
    static void refill(ComboBox& combo, const QStringList& items);
};

} // namespace corvalith
