#pragma once

#include <cstdio>
#include <cstdlib>

namespace corvalith {

// A broken promise: libFuzzer keeps the input that led here.
[[noreturn]] inline void fuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

inline void fuzzCheck(bool holds, const char* what) {
    if (!holds)
        fuzzFailure(what);
}

} // namespace corvalith
