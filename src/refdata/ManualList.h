#pragma once

namespace corvalith {

// The manual equipment editor's cmbunit lists: the type picks the table, the maker and the
// model name the unit in it.
struct ManualList {
    enum Index : int {
        Maker = 0,
        Model = 1, // the outdoor unit, or the furnace
        Type = 3,
    };
};

} // namespace corvalith
