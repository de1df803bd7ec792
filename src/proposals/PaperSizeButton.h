#pragma once

namespace corvalith {

// The Paper Size dialog's vbtsize buttons.
struct PaperSizeButton {
    enum Index : int {
        Ok = 0,
        Cancel = 1,
    };
};

} // namespace corvalith
