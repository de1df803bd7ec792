#pragma once

#include "proposals/BulletOption.h"

#include <cstdint>

namespace corvalith {

// The bullet or numbering format the Bullets dialog builds, as the editor takes it: five 16-bit
// values. The options are the dialog's (BulletOption): the symbols, then the numbering styles.
struct BulletFormat {
    std::int16_t on = 0;    // -1 switches bullets or numbering on, 0 off
    std::int16_t kind = -1; // -1 a bullet symbol, 0 a numbering
    std::int16_t start = 1;
    std::int16_t fourth = 0;
    std::int16_t style = 0; // the symbol 0 to 6, or the numbering style 0 to 4

    static constexpr int SymbolOptions = BulletOption::Decimal;
    static constexpr int StyleOptions = BulletOption::TurnOn;

    // A style option chosen: its kind and style, and a start of 1; other options change nothing.
    void choose(int option);
};

} // namespace corvalith
