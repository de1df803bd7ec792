#pragma once

namespace corvalith {

// The Bullets dialog's fplbullet number boxes.
struct BulletBox {
    enum Index : int {
        Start = 0, // "Starting #"
    };
};

} // namespace corvalith
