#pragma once

namespace corvalith {

// The manual equipment editor's Label15 labels.
struct ManualLabel {
    enum Index : int {
        Model = 39, // "Outdoor Unit", or "Indoor Unit" for a furnace
    };
};

} // namespace corvalith
