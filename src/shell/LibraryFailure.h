#pragma once

#include "core/Error.h"

#include <exception>

namespace corvalith {

// A failure of a library call that escaped as a standard exception, as the numbered failure the
// error boxes show: 7 "Out of memory", 9 "Subscript out of range", any other 51 "Internal
// error", each with the library's own text, so the user has a number to report.
Error libraryFailure(const std::exception& failure);
// 51 "Internal error" for a throw of anything else.
Error unknownFailure();

} // namespace corvalith
