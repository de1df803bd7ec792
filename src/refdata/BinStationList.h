#pragma once

namespace corvalith {

// The weather bin editor's cmbunit lists: the station is named by its state and its city.
struct BinStationList {
    enum Index : int {
        State = 0,
        City = 1,
    };
};

} // namespace corvalith
