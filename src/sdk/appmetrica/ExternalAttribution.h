#pragma once
// An attribution result of another attribution SDK, forwarded to AppMetrica.
#include <string>

namespace qv::appmetrica {

enum class AttributionSource { Adjust, AppsFlyer, Kochava, Tenjin, Airbridge, Singular };

struct ExternalAttribution {
  AttributionSource source = AttributionSource::Adjust;
  std::string json;  // the attribution as JSON object text
};

const char* attributionSourceName(AttributionSource source);

}  // namespace qv::appmetrica
