#pragma once
// The game's log tags, added to the engine's (engine/core/LogTag.h) in the same namespace.
#include <string_view>

#include "engine/core/LogTag.h"

namespace qv::LogTag {

inline constexpr std::string_view DressUp = "DressUp";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view RateUs = "RateUs";

}  // namespace qv::LogTag
