#pragma once

#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"

#include <optional>
#include <vector>

namespace corvalith::engine {

// The warning that names the bins whose load the system cannot carry and the heat left over;
// nothing when every bin is carried. kind is MessageKind::UnmetHeating or UnmetCooling.
std::optional<EngineMessage> UnmetLoadWarning(MessageKind kind, const SystemInputs& inputs,
                                              const std::vector<UnmetLoad>& unmet);

} // namespace corvalith::engine
