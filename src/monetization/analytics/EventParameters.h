#pragma once
// Parameters of an analytics event: a JSON object used as a map from name to value (whole and
// decimal numbers, text, booleans, nested maps), enumerated in insertion order.
#include <nlohmann/json.hpp>

namespace qv {

using EventParameters = nlohmann::ordered_json;

}  // namespace qv
