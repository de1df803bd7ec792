#pragma once

namespace corvalith {

// The Bullets dialog's optbullet options: the symbols, the numbering styles (one group), then
// bullets on or off (another).
struct BulletOption {
    enum Index : int {
        Round = 0,
        Diamond = 1,
        Square = 2,
        HollowSquare = 3,
        FourDiamonds = 4,
        Arrow = 5,
        Check = 6,
        Decimal = 7,
        UppercaseAlpha = 8,
        LowercaseAlpha = 9,
        UppercaseRoman = 10,
        LowercaseRoman = 11,
        TurnOn = 12,
        TurnOff = 13,
    };
};

} // namespace corvalith
