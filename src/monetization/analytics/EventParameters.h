#pragma once
// Parameters of an analytics event: a JSON object used as a map from name to value (whole and
// decimal numbers, text, booleans, nested maps), enumerated in insertion order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resource/JsonText.h"

namespace qv {

using EventParameters = nlohmann::ordered_json;

// Deepest nesting of maps taken in, as for configuration records.
inline constexpr int kEventParametersMaxDepth = JsonText::kMaxDepth;

// Parameters read from outside text; nullopt with `failure` set ("nested deeper than 128
// levels") for text that is not a JSON object, nests deeper than kEventParametersMaxDepth or
// holds a NUL byte. A name given twice keeps its last value and is listed in `repeated`.
std::optional<EventParameters> ParseEventParameters(std::string_view text, std::string& failure,
                                                    std::vector<std::string>* repeated = nullptr);

}  // namespace qv
