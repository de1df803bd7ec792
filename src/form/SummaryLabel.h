#pragma once

namespace corvalith {

// The lblshow labels of the "System Information" panel.
struct SummaryLabel {
    enum Index : int {
        Title = 0,
    };
};

} // namespace corvalith
