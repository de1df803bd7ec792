#include "selection/SearchTable.h"

namespace corvalith {

const SearchTable& SearchTable::of(SearchKind kind) {
    static const SearchTable airConditioners{"data1.mdb", "ari", "mfg", "ODModel"};
    static const SearchTable heatPumps{"data1.mdb", "arihp", "mfg", "ODModel"};
    static const SearchTable geothermal{"data1.mdb", "geodata", "manu", "Model"};
    static const SearchTable furnaces{"gasdata.mdb", "furn", "mfg", "Model"};
    switch (kind) {
    case SearchKind::AirConditioner:
        return airConditioners;
    case SearchKind::HeatPump:
        return heatPumps;
    case SearchKind::GeoOpen:
    case SearchKind::GeoClosed:
        return geothermal;
    case SearchKind::Furnace:
        break;
    }
    return furnaces;
}

} // namespace corvalith
