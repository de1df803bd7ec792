#pragma once

#include <functional>

namespace corvalith::bench {

// Runs when the benchmarks have ended, while the application still lives.
void releaseAtEnd(std::function<void()> release);

// A fixture that several benchmarks share: made at its first use, and freed when the
// benchmarks end, before the application its widgets need.
template <class Fixture> Fixture& sharedFixture() {
    static Fixture* const fixture = [] {
        auto* made = new Fixture;
        releaseAtEnd([made] { delete made; });
        return made;
    }();
    return *fixture;
}

} // namespace corvalith::bench
