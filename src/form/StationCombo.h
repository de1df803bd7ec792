#pragma once

namespace corvalith {

// The main window's cmbbindata lists: the weather station of the job, by its city and state.
struct StationCombo {
    enum Index : int {
        City = 0,
        State = 1,
    };
};

} // namespace corvalith
