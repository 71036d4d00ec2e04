/*
 * Passes subscriptions and default values to RemoteConfigManager. The subscription id comes back
 * from there unchanged and is the one to give when unsubscribing.
 */
#include "monetization/services/MonetizationServicesRemote.h"

namespace qv {

int MonetizationServices::Remote::SubscribeOnFetchComplete(std::function<void()> handler) {
  return RemoteConfigManager::SubscribeOnFetchComplete(std::move(handler));
}

void MonetizationServices::Remote::UnsubscribeOnFetchComplete(int id) { RemoteConfigManager::UnsubscribeOnFetchComplete(id); }

void MonetizationServices::Remote::AddOrUpdateValue(const std::string& key, const nlohmann::json& value) {
  RemoteConfigManager::AddOrUpdateValue(key, value);
}

}  // namespace qv
