/*
 * Turns AppMetrica calls into JSON records and appends them to the service's outbox. Activate
 * opens the gate by setting an atomic flag, and the report methods check that flag through ready()
 * before they build anything. A second flag limits the warning about early reports to one. Both
 * flags are process-wide and return to false only through Reset.
 */
#include "sdk/appmetrica/AppMetrica.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/JsonText.h"
#include "sdk/Outbox.h"
#include "sdk/SdkLogTag.h"

namespace qv::appmetrica {
namespace {

constexpr const char* kService = "appmetrica";
std::atomic<bool> activated{false};
std::atomic<bool> droppedLogged{false};

bool ready(const char* what) {
  if (activated.load()) return true;
  // exchange returns the old value, so even when several threads report too early, just one of
  // them logs. Later drops are silent until Reset clears the flag.
  if (!droppedLogged.exchange(true)) {
    Log::warning(LogTag::AppMetrica, std::string(what) + " before activation; dropped");
  }
  return false;
}

}  // namespace

const char* adTypeName(AdType type) {
  switch (type) {
    case AdType::Native: return "native";
    case AdType::Banner: return "banner";
    case AdType::Rewarded: return "rewarded";
    case AdType::Interstitial: return "interstitial";
    case AdType::Mrec: return "mrec";
    case AdType::Other: return "other";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
  // default, so compilers can warn when a new enumerator lacks a case.
  return "other";
}

const char* attributionSourceName(AttributionSource source) {
  switch (source) {
    case AttributionSource::Adjust: return "adjust";
    case AttributionSource::AppsFlyer: return "appsflyer";
    case AttributionSource::Kochava: return "kochava";
    case AttributionSource::Tenjin: return "tenjin";
    case AttributionSource::Airbridge: return "airbridge";
    case AttributionSource::Singular: return "singular";
  }
  return "adjust";
}

void AppMetrica::Activate(const AppMetricaConfig& config) {
  // Checked before the flag is touched, so a refused call leaves the SDK inactive and a later call
  // with a key can still activate it.
  if (config.apiKey.empty()) {
    Log::error(LogTag::AppMetrica, "activation refused: the API key is empty");
    return;
  }
  // Test and set are one atomic step: of several concurrent calls, one writes the activation
  // record and the others return with their configuration ignored.
  if (activated.exchange(true)) return;
  sdk::Outbox::append(kService, {{"type", "activation"},
                                 {"logs", config.logs},
                                 {"crashReporting", config.crashReporting},
                                 {"nativeCrashReporting", config.nativeCrashReporting},
                                 {"sessionsAutoTracking", config.sessionsAutoTracking},
                                 {"sessionTimeout", config.sessionTimeout},
                                 {"firstActivationAsUpdate", config.firstActivationAsUpdate}});
}

bool AppMetrica::IsActivated() { return activated.load(); }

void AppMetrica::ReportEvent(const std::string& name) { ReportEvent(name, ""); }

void AppMetrica::ReportEvent(const std::string& name, const std::string& json) {
  if (!ready("event")) return;
  // The JSON library builds an object from this list because each inner pair starts with a string.
  nlohmann::json record{{"type", "event"}, {"name", name}};
  // Empty text means no parameters and gives no warning, while "{}" is recorded as an empty
  // object.
  if (!json.empty()) {
    nlohmann::json params;
    std::string failure;
    std::vector<std::string> repeated;
    // Valid JSON is not enough: "[1]" parses but is an array, so the event goes out without
    // parameters.
    if (JsonText::parse(json, params, failure, repeated) && params.is_object()) {
      record["parameters"] = std::move(params);
    } else {
      Log::warning(LogTag::AppMetrica, "event \"" + name + "\": parameters are not a JSON object; sent without them");
    }
  }
  sdk::Outbox::append(kService, std::move(record));
}

void AppMetrica::ReportAdRevenue(const AdRevenue& revenue) {
  if (!ready("ad revenue")) return;
  sdk::Outbox::append(kService, {{"type", "ad_revenue"},
                                 {"adRevenue", revenue.adRevenue},
                                 {"currency", revenue.currency},
                                 {"adType", adTypeName(revenue.adType)},
                                 {"adNetwork", revenue.adNetwork},
                                 {"adUnitId", revenue.adUnitId},
                                 {"adPlacementName", revenue.adPlacementName},
                                 {"precision", revenue.precision},
                                 {"payload", revenue.payload}});
}

void AppMetrica::ReportExternalAttribution(const ExternalAttribution& attribution) {
  if (!ready("external attribution")) return;
  nlohmann::json record{{"type", "external_attribution"}, {"source", attributionSourceName(attribution.source)}};
  nlohmann::json data;
  std::string failure;
  std::vector<std::string> repeated;
  if (JsonText::parse(attribution.json, data, failure, repeated) && data.is_object()) {
    record["attribution"] = std::move(data);
  } else {
    Log::warning(LogTag::AppMetrica, "external attribution is not a JSON object; sent empty");
    // Unlike the optional parameters of an event, "attribution" is present in each of these
    // records, so a reader of the outbox can rely on the key.
    record["attribution"] = nlohmann::json::object();
  }
  sdk::Outbox::append(kService, std::move(record));
}

void AppMetrica::ReportUnhandledException(const std::string& type, const std::string& message,
                                          const std::string& stackTrace) {
  if (!ready("unhandled exception")) return;
  sdk::Outbox::append(kService, {{"type", "unhandled_exception"},
                                 {"exception", type},
                                 {"message", message},
                                 {"stackTrace", stackTrace}});
}

void AppMetrica::Reset() {
  activated = false;
  // Cleared together with the activation, so the next early report is logged again.
  droppedLogged = false;
}

}  // namespace qv::appmetrica
