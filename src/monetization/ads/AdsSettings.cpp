#include "monetization/ads/AdsSettings.h"

#include <mutex>
#include <optional>

#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/logger/Message.h"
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

RemoteConfiguration Read() {
  RemoteConfiguration settings;
  if (auto local = ConfigurationLoader::Load<RemoteConfiguration>(MonetizationConfigurationsPath::Remote)) settings = *local;
  const std::string remote = MonetizationServices::Remote::GetRemoteValue<std::string>("AdsSettings");
  if (remote.empty()) return settings;
  const nlohmann::json j = nlohmann::json::parse(remote, nullptr, false);
  RemoteConfiguration fromRemote = settings;
  if (j.is_object()) {
    RecordReader reader(j, "remote AdsSettings");
    fromRemote.Read(reader);
    if (reader.ok()) return fromRemote;
    Message::LogError(Tag::SDK, reader.error() + "; the default ads settings stay in use");
  } else {
    Message::LogError(Tag::SDK, "remote AdsSettings is not a JSON object; the default ads settings stay in use");
  }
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
