#pragma once

namespace corvalith {

// The "?" buttons vbtHelp.
struct HelpButton {
    enum Index : int {
        Cfactor = 0, // "Design Conditions"
    };
};

} // namespace corvalith
