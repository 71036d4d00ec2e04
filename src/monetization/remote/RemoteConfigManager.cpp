#include "monetization/remote/RemoteConfigManager.h"

#include <memory>

#include "engine/resource/JsonText.h"
#include "monetization/logger/Message.h"

namespace qv {
namespace {

struct RemoteState {
  std::unique_ptr<FirebaseRemoteConfigService> remoteConfig;
  RemoteConfiguration m_Configuration;
  bool built = false;
};

RemoteState& remoteState() {
  static RemoteState s;
  return s;
}

void CreateAndUpdateConfig() {
  const std::string settings = RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY).Value;
  if (settings.empty()) return;
  RemoteConfigManager::ApplySettings(remoteState().m_Configuration, settings);
}

}  // namespace

FirebaseRemoteConfigService& RemoteConfigManager::Service() {
  RemoteState& s = remoteState();
  if (!s.remoteConfig) s.remoteConfig = std::make_unique<FirebaseRemoteConfigService>();
  return *s.remoteConfig;
}

void RemoteConfigManager::Initialize() {
  // Subscribed before the service starts, so a fetch that completes during start-up still updates
  // the record.
  Service().SubscribeOnFetchComplete(CreateAndUpdateConfig);
  Service().Initialize();
}

int RemoteConfigManager::SubscribeOnFetchComplete(std::function<void()> handler) {
  return Service().SubscribeOnFetchComplete(std::move(handler));
}

void RemoteConfigManager::UnsubscribeOnFetchComplete(int id) { Service().UnsubscribeOnFetchComplete(id); }

void RemoteConfigManager::AddOrUpdateValue(const std::string& key, const nlohmann::json& value) {
  Service().AddOrUpdateValue(key, value);
}

RemoteConfiguration& RemoteConfigManager::Configuration() {
  RemoteState& s = remoteState();
  if (!s.built) {
    s.built = true;
    s.m_Configuration = RemoteConfiguration{};
    CreateAndUpdateConfig();
  }
  return s.m_Configuration;
}

void RemoteConfigManager::Dispose() {
  RemoteState& s = remoteState();
  if (s.built) {
    s.m_Configuration = RemoteConfiguration{};
    s.built = false;
  }
  s.remoteConfig = std::make_unique<FirebaseRemoteConfigService>();
}

bool RemoteConfigManager::ApplySettings(RemoteConfiguration& record, const std::string& json) {
  nlohmann::json object;
  std::string failure;
  std::vector<std::string> repeated;
  if (!JsonText::parse(json, object, failure, repeated) || !object.is_object()) {
    Message::LogError(Tag::Firebase, std::string("Remote \"") + REMOTE_KEY +
                                         "\" is not a JSON object; the configuration keeps its values");
    return false;
  }
  for (const std::string& key : repeated) {
    Message::LogWarning(Tag::Firebase, std::string("Remote \"") + REMOTE_KEY + "\": key \"" + key +
                                           "\" is given more than once; the last one is used");
  }
  RecordReader reader(object, std::string("remote ") + REMOTE_KEY, "", FieldFaults::Skip);
  record.Read(reader);
  for (const std::string& fault : reader.skipped()) {
    Message::LogWarning(Tag::Firebase, fault + "; the field keeps its value");
  }
  return true;
}

}  // namespace qv
