#pragma once

#include "core/Error.h"
#include "engine/SystemInputs.h"

#include <array>

namespace corvalith {

// One system of the job, by its record column: 0 Existing, 1 to 3 System I to III. The engine
// and the tables kept per system number the same systems 1 to 3 and Existing 4.
class SystemSlot {
public:
    static const SystemSlot Existing;
    static const SystemSlot SystemI;
    static const SystemSlot SystemII;
    static const SystemSlot SystemIII;

    constexpr SystemSlot() = default;
    // A column outside 0 to 3 names no system and is refused as an array would refuse it.
    constexpr explicit SystemSlot(int column) : m_column(column) {
        if (column < 0 || column > 3)
            throw Error(ErrorNumber::SubscriptOutOfRange);
    }

    // Existing, System I, System II, System III: the record columns' order.
    static constexpr std::array<SystemSlot, 4> all() {
        return {SystemSlot(0), SystemSlot(1), SystemSlot(2), SystemSlot(3)};
    }

    constexpr int column() const { return m_column; }
    constexpr int code() const { return m_column == 0 ? 4 : m_column; }
    constexpr engine::SystemCode engineCode() const {
        return static_cast<engine::SystemCode>(code());
    }

    friend constexpr bool operator==(SystemSlot, SystemSlot) = default;

private:
    int m_column = 0;
};

inline constexpr SystemSlot SystemSlot::Existing{0};
inline constexpr SystemSlot SystemSlot::SystemI{1};
inline constexpr SystemSlot SystemSlot::SystemII{2};
inline constexpr SystemSlot SystemSlot::SystemIII{3};

} // namespace corvalith
