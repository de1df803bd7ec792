#pragma once

namespace corvalith {

// The template designer's cmbwp lists of merge field names.
struct DesignerList {
    enum Index : int {
        Customer = 0,
        SystemData = 2,
        Equipment = 3,
    };
};

} // namespace corvalith
