/*
 * Turns the runtime's events, configuration and paid impressions into AppMetrica calls. Activate
 * is separate from the event methods and passes the stored record to the SDK. Events take one of
 * four forms: a bare name, parameters written as JSON, a path of strings nested by PathText, or
 * JSON text the caller has already built. jsonText is the common serializer for parameters and
 * path strings.
 */
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"

#include "monetization/configurations/AppMetricaConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/logger/Message.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {
namespace {

// Indent -1 gives compact text on one line. The replace handler writes U+FFFD for invalid UTF-8,
// where the default handler would throw, so a damaged string cannot stop an event.
std::string jsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

appmetrica::AdType adTypeOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return appmetrica::AdType::Interstitial;
    case AdFormat::Rewarded: return appmetrica::AdType::Rewarded;
    case AdFormat::Banner:
    case AdFormat::CollapsibleBanner: return appmetrica::AdType::Banner;
    case AdFormat::MRec: return appmetrica::AdType::Mrec;
    // App-open ads have no case of their own in this mapping and are reported as Other;
    // collapsible banners count as plain banners above.
    case AdFormat::AppOpen: return appmetrica::AdType::Other;
  }
  // Reached only by a value outside the enumerators listed above, for example one cast from a
  // number.
  return appmetrica::AdType::Other;
}

}  // namespace

void AppMetricaAnalyticsNetwork::Activate() {
  const auto record = ConfigurationLoader::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
  appmetrica::AppMetricaConfig config;
  config.apiKey = record.ApiKey;
  config.sessionsAutoTracking = record.SessionsAutoTracking;
  config.nativeCrashReporting = record.NativeCrashReporting;
  config.crashReporting = record.CrashReporting;
  config.sessionTimeout = record.SessionTimeout;
  config.logs = record.Logs;
  config.firstActivationAsUpdate = false;
  appmetrica::AppMetrica::Activate(config);
}

// True while the stored count is exactly 1, so the answer depends on the session having been
// counted before the call; a count of 0 gives false.
bool AppMetricaAnalyticsNetwork::IsFirstLaunch() { return MonetizationPreferences::SessionCount.Get() == 1; }

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name) { appmetrica::AppMetrica::ReportEvent(name); }

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const EventParameters& parameters) {
  appmetrica::AppMetrica::ReportEvent(name, jsonText(parameters));
}

// Nests the strings so that each is the key of the next and the last is the value. Example: a, b,
// c gives {"a":{"b":"c"}}, and a single a gives just "a". The text lives in one shared buffer, so
// the reference holds only until the next call, and calls must not overlap.
const std::string& AppMetricaAnalyticsNetwork::PathText(const std::vector<std::string>& path) {
  static std::string buffer;
  buffer.clear();
  // Needed before the code below: on an empty path back() is undefined and size() - 1 wraps round
  // to a huge count.
  if (path.empty()) return buffer;
  // Each string is written as a JSON string, so a name can never change the shape of the text.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    buffer += '{';
    buffer += jsonText(path[i]);
    buffer += ':';
  }
  buffer += jsonText(path.back());
  // One closing brace for each one opened: three strings open two in the loop and close two here.
  buffer.append(path.size() - 1, '}');
  return buffer;
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const std::vector<std::string>& path) {
  if (path.empty()) {
    Message::LogWarning(Tag::Appmetrica, "Event \"" + name + "\" without parameters; not sent");
    return;
  }
  appmetrica::AppMetrica::ReportEvent(name, PathText(path));
}

// The text is passed on as it stands, without parsing, so well-formed JSON is up to the caller.
void AppMetricaAnalyticsNetwork::SendJsonEvent(const std::string& name, const std::string& json) {
  appmetrica::AppMetrica::ReportEvent(name, json);
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  appmetrica::AdRevenue revenue;
  revenue.adRevenue = info.Revenue;
  revenue.currency = info.Currency;
  revenue.adNetwork = info.AdSource;
  revenue.adUnitId = info.AdUnitName;
  revenue.adPlacementName = info.AdPlacement;
  revenue.adType = adTypeOf(info.AdFormat);
  // The payload holds one pair, with the runtime's version as the key and the ad platform as the
  // value.
  revenue.payload = {{MonetizationConstants::Version, info.Platform}};
  appmetrica::AppMetrica::ReportAdRevenue(revenue);
}

}  // namespace qv
