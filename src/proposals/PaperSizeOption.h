#pragma once

namespace corvalith {

// The Paper Size dialog's optsize options.
struct PaperSizeOption {
    enum Index : int {
        Letter = 0, // 8.5 x 11
        Legal = 1,  // 8.5 x 14
    };
};

} // namespace corvalith
