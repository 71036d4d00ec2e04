#include "monetization/ads/AdsSettings.h"

#include <mutex>
#include <optional>

#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServicesRemote.h"

namespace qv {
namespace {

std::mutex& settingsMutex() {
  static std::mutex m;
  return m;
}
std::optional<RemoteConfiguration>& cached() {
  static std::optional<RemoteConfiguration> c;
  return c;
}
int& fetchSubscription() {
  static int id = 0;
  return id;
}

// The record as the remote configuration builds it: a new record filled from "AdsSettings" (the
// fetched value, or the local default registered at start-up). A bad text is logged there and
// leaves the new record's values.
RemoteConfiguration Read() {
  RemoteConfiguration settings;
  const std::string remote = MonetizationServices::Remote::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY);
  if (!remote.empty()) RemoteConfigManager::ApplySettings(settings, remote);
  return settings;
}

}  // namespace

RemoteConfiguration AdsSettings::Current() {
  {
    std::lock_guard lock(settingsMutex());
    if (cached()) return *cached();
  }
  Refresh();
  std::lock_guard lock(settingsMutex());
  return *cached();
}

void AdsSettings::Refresh() {
  const RemoteConfiguration settings = Read();
  std::lock_guard lock(settingsMutex());
  cached() = settings;
  if (!fetchSubscription()) fetchSubscription() = MonetizationServices::Remote::SubscribeOnFetchComplete(Refresh);
}

void AdsSettings::Override(const RemoteConfiguration& settings) {
  std::lock_guard lock(settingsMutex());
  cached() = settings;
}

void AdsSettings::Reset() {
  std::lock_guard lock(settingsMutex());
  cached().reset();
  if (fetchSubscription()) MonetizationServices::Remote::UnsubscribeOnFetchComplete(fetchSubscription());
  fetchSubscription() = 0;
}

}  // namespace qv
