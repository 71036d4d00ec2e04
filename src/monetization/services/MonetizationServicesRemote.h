#pragma once
// MonetizationServices::Remote: remote values with local defaults (RemoteConfigManager).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Remote {
  // Subscribe to the fetch-complete event; returns an id for unsubscribing.
  static int SubscribeOnFetchComplete(std::function<void()> handler);
  static void UnsubscribeOnFetchComplete(int id);
  // Registers `value` (bool, number or text) as the default of `key`.
  static void AddOrUpdateValue(const std::string& key, const nlohmann::json& value);
  // The value only (its source is dropped).
  template <class T>
  static T GetRemoteValue(const std::string& key) {
    return RemoteConfigManager::GetRemoteValue<T>(key).Value;
  }
};

}  // namespace qv
