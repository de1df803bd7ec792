#pragma once

#include <algorithm>

namespace corvalith {

// Control-word parameters as the reader takes them: clamped to what the document can hold.
class RtfParameter {
public:
    static constexpr int MaxTwips = 31680; // 22 inches: the largest page

    static int bounded(bool has, int value, int low, int high, int otherwise = 0) {
        return has ? std::clamp(value, low, high) : otherwise;
    }
};

} // namespace corvalith
