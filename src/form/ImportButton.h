#pragma once

namespace corvalith {

// The "+" buttons vbtloc: each takes in what the maker's sibling programs left in the settings
// file for the frame it stands in.
struct ImportButton {
    enum Index : int {
        InstalledPrices = 0, // "ROI" tab, "Comparisons"
        Loads = 1,           // "Design Conditions": loads, design temperatures, weather station
        Customer = 2,        // "Customer Information"
    };
};

} // namespace corvalith
