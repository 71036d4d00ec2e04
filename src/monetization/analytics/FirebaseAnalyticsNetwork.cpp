/*
 * Feeds events and ad revenue to Firebase once an asynchronous dependency check has passed.
 * Initialize only starts the check; its callback queues a step on the dispatcher, and that step
 * turns collection on, starts the remote configuration and sets the flag that SendEvent and
 * ReportAdRevenue test. Calls arriving before then are dropped, not kept for later. Events pass
 * through ConvertParameters, while revenue builds its parameter list directly.
 */
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "sdk/firebase/FirebaseApp.h"

namespace qv {
namespace {

constexpr const char* kErrorCodesPage = "https://firebase.google.com/docs/analytics/errors";

// The network this continuation was made for is still the manager's (not a later launch's).
bool stillCurrent(const FirebaseAnalyticsNetwork* network) {
  // Only addresses are compared; nothing is read through `network`, which may no longer exist when
  // the continuation runs.
  return AnalyticsManager::GetAnalyticsService<FirebaseAnalyticsNetwork>() == network;
}

// Booleans become "True" or "False" and null becomes empty text. An array such as [1, 2] is dumped
// compactly as "[1,2]", with invalid UTF-8 replaced because the default handler would throw.
std::string textOf(const EventParameters& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void FirebaseAnalyticsNetwork::Initialize() {
  Message::Log(Tag::Firebase, "Initializing...");
  initialized_ = false;
  firebase::FirebaseApp::CheckAndFixDependenciesAsync([this](firebase::DependencyStatus status) {
    ThreadDispatcher::Enqueue([this, status] {
      if (!stillCurrent(this)) return;
      if (status != firebase::DependencyStatus::Available) {
        Message::LogError(Tag::Firebase, std::string("Could not resolve all Firebase dependencies: ") +
                                             firebase::dependencyStatusName(status));
        return;
      }
      Message::Log(Tag::Firebase, "Successfully initialized");
      firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
      Message::Log(Tag::Firebase, "Analytics collection enabled");
      RemoteConfigManager::Initialize();
      // Set last, so a thread that sees true finds collection enabled and
      // RemoteConfigManager::Initialize already called.
      initialized_ = true;
      Message::Log(Tag::Firebase, "Initialized");
    });
  });
}

std::vector<firebase::Parameter> FirebaseAnalyticsNetwork::ConvertParameters(const EventParameters& parameters) {
  std::vector<firebase::Parameter> out;
  if (!parameters.is_object()) return out;
  for (const auto& [name, value] : parameters.items()) {
    if (value.is_object()) {
      Message::LogWarning(Tag::Firebase, "Parameter '" + name + "' is a dictionary, and will be ignored. See error code '21' at " +
                                             kErrorCodesPage);
    } else if (value.is_number_integer()) {
      // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so
      // each is read in its own type before becoming a signed 64-bit parameter.
      out.push_back({name, value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                                      : value.get<std::int64_t>()});
    } else if (value.is_number_float()) {
      out.push_back({name, value.get<double>()});
    } else {
      out.push_back({name, textOf(value)});
    }
  }
  return out;
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name) { SendEvent(name, EventParameters::object()); }

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name, const EventParameters& parameters) {
  if (!IsInitialized() || name == "ad_impression") return;
  firebase::FirebaseAnalytics::LogEvent(name, ConvertParameters(parameters));
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  if (!IsInitialized()) return;
  // The format text is looked up by the enum's number, so AdFormatNames must keep the order of
  // AdFormat: Banner is 3 and gives "Banner".
  firebase::FirebaseAnalytics::LogEvent(
      "ad_impression", {{"ad_platform", info.Platform},
                        {"ad_source", info.AdSource},
                        {"ad_unit_name", info.AdUnitName},
                        {"ad_format", std::string(AdFormatNames()[static_cast<size_t>(info.AdFormat)])},
                        {"value", info.Revenue},
                        {"currency", info.Currency},
                        {"ad_placement", info.AdPlacement}});
}

}  // namespace qv
