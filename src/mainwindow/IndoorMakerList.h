#pragma once

namespace corvalith {

class DataFolderDatabases;
struct MainWindowControls;

// The furnace makers of the indoor source shown, in cmbfuel(15): the GAMA and manual sources
// list theirs, the manufacturer source has none. No step of the equipment cascade lists them,
// so the load and a loading switch do, and a system shows the list its reopening gives.
class IndoorMakerList {
public:
    // A database that cannot be read leaves the list empty, as the source's preload leaves it.
    static void fill(MainWindowControls& controls, DataFolderDatabases& databases);
};

} // namespace corvalith
