#pragma once
// MonetizationServices::Remote: remote values with local defaults. Until the remote configuration
// is part of the build: subscriptions are kept but never raised, defaults are dropped, and every
// value reads as the type's zero value.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Remote {
  // Subscribe to the fetch-complete event; returns an id for unsubscribing.
  static int SubscribeOnFetchComplete(std::function<void()> handler);
  static void UnsubscribeOnFetchComplete(int id);
  // Registers `value` (bool, number or text) as the default of `key`.
  static void AddOrUpdateValue(const std::string& key, const nlohmann::json& value);
  template <class T>
  static T GetRemoteValue(const std::string& key) {
    (void)key;
    return T{};
  }
};

}  // namespace qv
