#pragma once

#include "selection/FurnaceQueries.h"
#include "selection/OutdoorQueries.h"

namespace corvalith {

class ComboBox;
struct MainWindowControls;

// The pick lists under a unit picked from a result grid: those of its type and source, with
// the picked maker, model and coil chosen, as choosing them one by one leaves them.
class PickedUnitLists {
public:
    PickedUnitLists(MainWindowControls& controls, DataFolderDatabases& databases);

    void outdoor();
    void furnace();

private:
    static void list(ComboBox& combo, const QStringList& items);

    MainWindowControls& c;
    OutdoorQueries m_outdoor;
    FurnaceQueries m_furnaces;
};

} // namespace corvalith
