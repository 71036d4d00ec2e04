#pragma once
// The executable's log tags, added to the engine's (engine/core/LogTag.h) in the same namespace.
#include <string_view>

#include "engine/core/LogTag.h"

namespace qv::LogTag {

inline constexpr std::string_view App = "App";
inline constexpr std::string_view Demo = "Demo";

}  // namespace qv::LogTag
