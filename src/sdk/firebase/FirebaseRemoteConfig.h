#pragma once
// Stand-in for Firebase Remote Config: in-app defaults, fetch with a cache expiration, activate,
// typed values with their source, and the last fetch's status and time.
//
// The server is a local data file: a JSON object from key to value (text, number, boolean; an
// object or array stands for its JSON text). The first of these that is set serves a fetch:
//   1. the file SetServerFile names;
//   2. "firebase/remote_config.json" in the SDK data folder, when that file exists;
//   3. the file SetShippedServerFile names (the values the app ships with).
// A fetch fails when the internet is unreachable, the server is down (SetServerDown), or the
// serving file cannot be read or is not such an object (one log line each). Every call answers on
// a Firebase thread after a latency on the engine's clock (sdk/SdkClock.h): defaults 0.05 s,
// fetch 0.3 s, activate 0.05 s.
//
// Values are looked up in the activated server values, then the defaults, then the static value
// ("", false, 0). A text that does not read as the asked type gives the static value with
// `conversion_successful` false. Booleans read "1", "true", "t", "yes", "y", "on" (any case) as
// true and "0", "false", "f", "no", "n", "off", "" as false.
//
// Every fetch and activation is reported to the outbox of the service "firebase".
// Safe to call from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace qv::firebase {

enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };
enum class LastFetchStatus { Success, Failure, Pending };

struct ValueInfo {
  ValueSource source = ValueSource::StaticValue;
  bool conversion_successful = true;
};

struct ConfigInfo {
  std::uint64_t fetch_time = 0;  // ms since the epoch of the engine's clock; 0: never fetched
  LastFetchStatus last_fetch_status = LastFetchStatus::Pending;
};

using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;

class FirebaseRemoteConfig {
 public:
  FirebaseRemoteConfig() = delete;

  static void SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done);
  // `done(completed)`: the task has finished (always true here); the outcome is in GetInfo().
  static void FetchAsync(std::uint64_t cacheExpirationSeconds, std::function<void(bool completed)> done);
  // `done(activated)`: true when fetched values were new.
  static void ActivateAsync(std::function<void(bool activated)> done);

  static bool GetBoolean(const std::string& key, ValueInfo* info = nullptr);
  static std::int64_t GetLong(const std::string& key, ValueInfo* info = nullptr);
  static double GetDouble(const std::string& key, ValueInfo* info = nullptr);
  static std::string GetString(const std::string& key, ValueInfo* info = nullptr);
  static ConfigInfo GetInfo();

  // "" for the default file in the data folder.
  static void SetServerFile(const std::string& path);
  // The values served when the data folder holds no file of its own; "" for none.
  static void SetShippedServerFile(const std::string& path);
  // While down, every fetch fails as a server error would, whatever the files and the internet.
  static void SetServerDown(bool down);
  // Forgets defaults, fetched and active values, the server files and the down switch.
  static void Reset();
};

const char* lastFetchStatusName(LastFetchStatus status);
const char* valueSourceName(ValueSource source);

}  // namespace qv::firebase
