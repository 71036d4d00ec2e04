#pragma once
// The SDK stand-ins' log tags, added to the engine's (engine/core/LogTag.h) in the same namespace.
#include <string_view>

#include "engine/core/LogTag.h"

namespace qv::LogTag {

inline constexpr std::string_view AppMetrica = "AppMetrica";
inline constexpr std::string_view DeviceInfo = "DeviceInfo";
inline constexpr std::string_view Outbox = "Outbox";

}  // namespace qv::LogTag
