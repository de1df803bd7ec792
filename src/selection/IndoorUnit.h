#pragma once

#include "selection/FurnaceQueries.h"

#include <QString>

namespace corvalith {

struct MainWindowControls;

// The indoor unit (furnace) shown in the system editor: its data source and fuel.
class IndoorUnit {
public:
    // "GAMA Data" first, then the hidden "MFG Data", else the manual source.
    static FurnaceSource sourceOf(const MainWindowControls& controls);
    // Whether a furnace of the fuel is loaded: "Nat. Gas", "LP Gas", "Fuel Oil", "Electric".
    static bool loadsFuel(const QString& fuel);
    static bool isElectric(const MainWindowControls& controls);
};

} // namespace corvalith
