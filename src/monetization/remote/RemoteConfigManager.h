#pragma once
// The static front of the remote configuration, and the live RemoteConfiguration record.
//
//   Initialize          CreateAndUpdateConfig joins the fetch-complete event, then the service
//                       starts (called by the Firebase analytics network once Firebase is up).
//   Configuration()     the live record: made on first read with its initial values and filled
//                       from "AdsSettings" at once, then again after every completed fetch. It is
//                       one object for the whole run, updated in place, so a reference to it
//                       always shows the current values (main thread).
//   Dispose             the record back to not built (initial values), the service replaced by
//                       a new, empty one (the runtime's shutdown).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/configurations/RemoteConfiguration.h"
#include "monetization/remote/FirebaseRemoteConfigService.h"
#include "monetization/remote/RemoteValue.h"

namespace qv {

class RemoteConfigManager {
 public:
  RemoteConfigManager() = delete;

  static constexpr const char* REMOTE_KEY = "AdsSettings";

  static void Initialize();
  static int SubscribeOnFetchComplete(std::function<void()> handler);
  static void UnsubscribeOnFetchComplete(int id);
  static void AddOrUpdateValue(const std::string& key, const nlohmann::json& value);
  template <class T>
  static RemoteValue<T> GetRemoteValue(const std::string& key) {
    return Service().template GetRemoteValue<T>(key);
  }
  static RemoteConfiguration& Configuration();
  static void Dispose();

  // Overwrites `record`'s fields from the JSON object `json` (members absent keep their values).
  // A member of the wrong type (or out of range) leaves only its own field as it was, with one
  // warning naming it; the other members still apply. Text that is not a JSON object leaves
  // `record` as it was and logs one line; false then.
  static bool ApplySettings(RemoteConfiguration& record, const std::string& json);

  static FirebaseRemoteConfigService& Service();
};

}  // namespace qv
