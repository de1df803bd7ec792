#pragma once

#include <optional>

namespace corvalith {

// A design load times its correction factor. Empty when either is empty, so that a job without a
// load shows no corrected figure rather than a made-up 0.
std::optional<double> correctedLoad(std::optional<double> load, std::optional<double> factor);

} // namespace corvalith
