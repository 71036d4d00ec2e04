/*
 * Feeds locally registered defaults to Firebase, fetches and activates remote values, and answers
 * typed lookups from Firebase or from the local table. Start-up is a chain: Initialize sends the
 * defaults, OnDefaultsSet fetches, OnFetchComplete activates and raises the event. Each link is
 * queued to the main thread and dropped if the manager has switched to another service. Lookups do
 * not wait for the chain; FromFirebase and FromDefaults return nothing when they cannot supply the
 * type, which moves GetRemoteValue on to its next stage.
 */
#include "monetization/remote/FirebaseRemoteConfigService.h"

#include <charconv>
#include <limits>
#include <map>

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace qv {
namespace {

using firebase::FirebaseRemoteConfig;

// A plain cast works because FetchSource uses the same numbers as Firebase's value sources;
// renumbering the enum would break it.
FetchSource sourceOf(const firebase::ValueInfo& info) { return static_cast<FetchSource>(static_cast<int>(info.source)); }

void failed(const std::string& key, const std::string& why) {
  Message::LogError(Tag::Firebase, "1st RemoteValue of key '" + key + "' failed! " + why);
}

// Continues on the main thread, only while `service` is still the manager's.
void onMain(const FirebaseRemoteConfigService* service, std::function<void()> step) {
  // The comparison uses only the address, so `service` is not dereferenced before it is known to
  // be current. The steps capture a bare `this`, which is why they must not run for a service that
  // has been replaced.
  ThreadDispatcher::Enqueue([service, step = std::move(step)] {
    if (&RemoteConfigManager::Service() == service) step();
  });
}

}  // namespace

const char* FetchSourceName(FetchSource source) {
  switch (source) {
    case FetchSource::StaticValue: return "StaticValue";
    case FetchSource::RemoteValue: return "RemoteValue";
    case FetchSource::DefaultValue: return "DefaultValue";
  }
  // Covers a number outside the three enumerators, which the cast in sourceOf would let through.
  return "StaticValue";
}

FirebaseRemoteConfigService::FirebaseRemoteConfigService() : defaults(nlohmann::json::object()) {}

// Asked again at each lookup, so the same key can be answered from the local defaults early on and
// from Firebase once its network is up.
bool FirebaseRemoteConfigService::FirebaseReady() {
  return AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
}

void FirebaseRemoteConfigService::AddOrUpdateValue(const std::string& key, const nlohmann::json& value) {
  // The test must come before the write: operator[] inserts a missing key, so afterwards each key
  // would look like an update.
  if (defaults.contains(key)) {
    defaults[key] = value;
    Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + key);
  } else {
    defaults[key] = value;
    Message::Log(Tag::Firebase, "RemoteKey Added : " + key);
  }
}

void FirebaseRemoteConfigService::Initialize() {
  std::map<std::string, firebase::DefaultValue> values;
  for (const auto& [key, value] : defaults.items()) {
    if (value.is_boolean()) {
      values[key] = value.get<bool>();
    } else if (value.is_number_integer()) {
      values[key] = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
      values[key] = value.get<double>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      // Null, arrays and objects are sent as their JSON text, for example [1,2]. The local table
      // keeps the original type, so FromDefaults does not offer them as strings.
      values[key] = value.dump();
    }
  }
  FirebaseRemoteConfig::SetDefaultsAsync(values, [this] { onMain(this, [this] { OnDefaultsSet(); }); });
}

// Fetches only after the defaults are in place. Expiration 0 makes Firebase treat cached values as
// stale and ask the server.
void FirebaseRemoteConfigService::OnDefaultsSet() {
  FirebaseRemoteConfig::FetchAsync(0, [this](bool completed) {
    onMain(this, [this, completed] { OnFetchComplete(completed); });
  });
}

// Two separate checks: `completed` says that the fetch ended, the status says whether it
// succeeded. If either fails, nothing is activated and subscribers are not called.
void FirebaseRemoteConfigService::OnFetchComplete(bool completed) {
  if (!completed) {
    Message::LogError(Tag::Firebase, "RemoteConfig Retrieval hasn't finished.");
    return;
  }
  const firebase::ConfigInfo info = FirebaseRemoteConfig::GetInfo();
  if (info.last_fetch_status != firebase::LastFetchStatus::Success) {
    Message::LogError(Tag::Firebase, std::string("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : ") +
                                         firebase::lastFetchStatusName(info.last_fetch_status));
    return;
  }
  // The result is ignored, so the event is raised even when activation reports no change.
  FirebaseRemoteConfig::ActivateAsync([this](bool) {
    onMain(this, [this] {
      Message::Log(Tag::Firebase, "RemoteConfig data loaded and ready for use. Last fetch time " +
                                      std::to_string(FirebaseRemoteConfig::GetInfo().fetch_time) + ".");
      InvokeOnFetchComplete();
    });
  });
}

// The unnamed pointer only selects the overload, since C++ cannot overload on return type; callers
// pass a null T*. Only a failed conversion gives nullopt. A value that Firebase took from its own
// defaults still counts as found, with that source.
std::optional<RemoteValue<bool>> FirebaseRemoteConfigService::FromFirebase(const std::string& key, bool*) const {
  firebase::ValueInfo info;
  const bool value = FirebaseRemoteConfig::GetBoolean(key, &info);
  if (!info.conversion_successful) {
    failed(key, "The value does not read as a boolean.");
    return std::nullopt;
  }
  return RemoteValue<bool>{value, sourceOf(info)};
}

std::optional<RemoteValue<std::int64_t>> FirebaseRemoteConfigService::FromFirebase(const std::string& key,
                                                                                   std::int64_t*) const {
  firebase::ValueInfo info;
  const std::int64_t value = FirebaseRemoteConfig::GetLong(key, &info);
  if (!info.conversion_successful) {
    failed(key, "The value does not read as an integer.");
    return std::nullopt;
  }
  return RemoteValue<std::int64_t>{value, sourceOf(info)};
}

std::optional<RemoteValue<int>> FirebaseRemoteConfigService::FromFirebase(const std::string& key, int*) const {
  auto wide = FromFirebase(key, static_cast<std::int64_t*>(nullptr));
  // The 64-bit overload has already logged the failure.
  if (!wide) return std::nullopt;
  // Without this check the cast would turn 3000000000 into -1294967296. Instead the value is
  // logged as out of range and the lookup goes on to the local default.
  if (wide->Value < std::numeric_limits<int>::min() || wide->Value > std::numeric_limits<int>::max()) {
    failed(key, "The value is out of the range of a 32-bit integer.");
    return std::nullopt;
  }
  return RemoteValue<int>{static_cast<int>(wide->Value), wide->Source};
}

std::optional<RemoteValue<double>> FirebaseRemoteConfigService::FromFirebase(const std::string& key, double*) const {
  firebase::ValueInfo info;
  const double value = FirebaseRemoteConfig::GetDouble(key, &info);
  if (!info.conversion_successful) {
    failed(key, "The value does not read as a number.");
    return std::nullopt;
  }
  return RemoteValue<double>{value, sourceOf(info)};
}

std::optional<RemoteValue<float>> FirebaseRemoteConfigService::FromFirebase(const std::string& key, float*) const {
  auto wide = FromFirebase(key, static_cast<double*>(nullptr));
  if (!wide) return std::nullopt;
  return RemoteValue<float>{static_cast<float>(wide->Value), wide->Source};
}

std::optional<RemoteValue<std::string>> FirebaseRemoteConfigService::FromFirebase(const std::string& key,
                                                                                  std::string*) const {
  firebase::ValueInfo info;
  std::string value = FirebaseRemoteConfig::GetString(key, &info);
  // Text needs no conversion check, so this overload never returns nullopt. While Firebase is up,
  // a string lookup therefore always ends at the first stage.
  return RemoteValue<std::string>{std::move(value), sourceOf(info)};
}

// The local lookups are silent on a miss: an absent key and a default of another type both give
// nullopt, and nothing is converted between JSON types.
std::optional<bool> FirebaseRemoteConfigService::FromDefaults(const std::string& key, bool*) const {
  auto it = defaults.find(key);
  if (it == defaults.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<std::int64_t> FirebaseRemoteConfigService::FromDefaults(const std::string& key, std::int64_t*) const {
  auto it = defaults.find(key);
  if (it == defaults.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<int> FirebaseRemoteConfigService::FromDefaults(const std::string& key, int*) const {
  auto wide = FromDefaults(key, static_cast<std::int64_t*>(nullptr));
  // The same 32-bit limits as for remote values, but without an error line.
  if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*wide);
}

std::optional<double> FirebaseRemoteConfigService::FromDefaults(const std::string& key, double*) const {
  auto it = defaults.find(key);
  // Integers do not match: a default registered as 3 is not found by a double or float lookup,
  // while 3.0 is.
  if (it == defaults.end() || !it->is_number_float()) return std::nullopt;
  return it->get<double>();
}

std::optional<float> FirebaseRemoteConfigService::FromDefaults(const std::string& key, float*) const {
  auto wide = FromDefaults(key, static_cast<double*>(nullptr));
  if (!wide) return std::nullopt;
  // A float default is stored widened to double, so narrowing it here gives back the exact float
  // that was registered.
  return static_cast<float>(*wide);
}

std::optional<std::string> FirebaseRemoteConfigService::FromDefaults(const std::string& key, std::string*) const {
  auto it = defaults.find(key);
  if (it == defaults.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

namespace {

// Without a precision, to_chars writes the shortest text that reads back as the same value,
// whatever the locale. The 64-byte buffer is ample for that form.
template <class F>
std::string shortestText(F v) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

std::string FirebaseRemoteConfigService::Text(double v) { return shortestText(v); }
// Kept apart from the double version: 0.1f prints as 0.1, but widened to double first it would
// print as 0.10000000149011612.
std::string FirebaseRemoteConfigService::Text(float v) { return shortestText(v); }

// `stage` tells how far GetRemoteValue had to go and `source` where the value came from. The two
// are independent: a "1st" line can carry DefaultValue when Firebase answered from the defaults it
// was given.
void FirebaseRemoteConfigService::LogStage(const char* stage, const std::string& key, const std::string& value,
                                           FetchSource source) {
  Message::Log(Tag::Firebase, std::string(stage) + " RemoteValue of key '" + key + "' is '" + value +
                                  "' with source '" + FetchSourceName(source) + "'");
}

}  // namespace qv
