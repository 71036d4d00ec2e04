#pragma once
// Remote values over Firebase Remote Config, with a local table of defaults.
//
//   AddOrUpdateValue  "RemoteKey Added : KEY", or the warning "RemoteKey Updated : KEY".
//   Initialize        the defaults go to Firebase; then a fetch with cache expiration 0; on
//                     success the values are activated ("RemoteConfig data loaded and ready for
//                     use. Last fetch time T.") and OnFetchComplete is raised. A failed fetch is
//                     logged and not retried. Every step continues on the main thread.
//   GetRemoteValue<T> (bool, int, int64, float, double, string) three stages:
//                     1. while the Firebase analytics network is up: Firebase's value and source
//                        ("1st RemoteValue of key 'K' is 'V' with source 'S'"); a value that does
//                        not read as T logs "1st RemoteValue of key 'K' failed!" and goes on;
//                     2. the local default, when it is of type T ("2nd ...", DefaultValue);
//                     3. T's zero value ("3rd ...", StaticValue).
//
// Defaults are written at start-up on the main thread only; lookups then come from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "monetization/remote/BaseRemoteConfigService.h"
#include "monetization/remote/RemoteValue.h"

namespace qv {

class FirebaseRemoteConfigService : public BaseRemoteConfigService {
 public:
  FirebaseRemoteConfigService();

  void Initialize() override;
  void AddOrUpdateValue(const std::string& key, const nlohmann::json& value) override;

  template <class T>
  RemoteValue<T> GetRemoteValue(const std::string& key) const {
    if (FirebaseReady()) {
      if constexpr (kSupported<T>) {
        if (auto remote = FromFirebase(key, static_cast<T*>(nullptr))) {
          LogStage("1st", key, Text(remote->Value), remote->Source);
          return *remote;
        }
      } else {
        return {T{}, FetchSource::StaticValue};
      }
    }
    if constexpr (kSupported<T>) {
      if (auto local = FromDefaults(key, static_cast<T*>(nullptr))) {
        LogStage("2nd", key, Text(*local), FetchSource::DefaultValue);
        return {*local, FetchSource::DefaultValue};
      }
      LogStage("3rd", key, Text(T{}), FetchSource::StaticValue);
    }
    return {T{}, FetchSource::StaticValue};
  }

 private:
  template <class T>
  static constexpr bool kSupported = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                     std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                                     std::is_same_v<T, double> || std::is_same_v<T, std::string>;

  static bool FirebaseReady();
  std::optional<RemoteValue<bool>> FromFirebase(const std::string& key, bool*) const;
  std::optional<RemoteValue<int>> FromFirebase(const std::string& key, int*) const;
  std::optional<RemoteValue<std::int64_t>> FromFirebase(const std::string& key, std::int64_t*) const;
  std::optional<RemoteValue<float>> FromFirebase(const std::string& key, float*) const;
  std::optional<RemoteValue<double>> FromFirebase(const std::string& key, double*) const;
  std::optional<RemoteValue<std::string>> FromFirebase(const std::string& key, std::string*) const;
  std::optional<bool> FromDefaults(const std::string& key, bool*) const;
  std::optional<int> FromDefaults(const std::string& key, int*) const;
  std::optional<std::int64_t> FromDefaults(const std::string& key, std::int64_t*) const;
  std::optional<float> FromDefaults(const std::string& key, float*) const;
  std::optional<double> FromDefaults(const std::string& key, double*) const;
  std::optional<std::string> FromDefaults(const std::string& key, std::string*) const;
  static std::string Text(bool v) { return v ? "True" : "False"; }
  static std::string Text(const std::string& v) { return v; }
  static std::string Text(double v);
  static std::string Text(std::int64_t v) { return std::to_string(v); }
  static std::string Text(int v) { return std::to_string(v); }
  static std::string Text(float v);
  static void LogStage(const char* stage, const std::string& key, const std::string& value, FetchSource source);

  void OnDefaultsSet();
  void OnFetchComplete(bool completed);

  nlohmann::json defaults;  // key → registered value, in key order
};

}  // namespace qv
