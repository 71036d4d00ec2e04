#pragma once
// The content's log tags, added to the engine's (engine/core/LogTag.h) in the same namespace.
#include <string_view>

#include "engine/core/LogTag.h"

namespace qv::LogTag {

inline constexpr std::string_view AdSdk = "AdSdk";
inline constexpr std::string_view Art = "Art";

}  // namespace qv::LogTag
