#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"
#include "engine/resource/JsonText.h"
#include "engine/core/World.h"
#include "engine/device/Reachability.h"
#include "sdk/Outbox.h"
#include "sdk/SdkClock.h"
#include "sdk/SdkEnvironment.h"

namespace qv::firebase {
namespace {

// The folder of the served values is made when a fetch looks for them; the values themselves are
// put there by whoever plays the server, and are not the game's.
[[maybe_unused]] const bool kServerFolderNamed = DataFolderNames::game().add("firebase/");

constexpr const char* kRemoteConfigService = "firebase";
constexpr const char* kTag = "FirebaseRemoteConfig";
constexpr double kDefaultsSeconds = 0.05;
constexpr double kFetchSeconds = 0.3;
constexpr double kActivateSeconds = 0.05;

struct RemoteState {
  std::mutex mutex;
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  bool fetchedPending = false;  // fetched values not yet activated
  ConfigInfo info;
  std::string serverFile;
  std::string shippedServerFile;
  bool serverDown = false;
};

RemoteState& remoteConfigState() {
  static RemoteState s;
  return s;
}

// Defaults become text so that they pass through the same conversions as server values: true gives
// "true", the integer 5 gives "5" and the double 2.0 gives "2.0". GetLong cannot read that last
// one, because the whole text must be an integer.
std::string textOf(const DefaultValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Strings bypass the JSON dump, which would add quotes and escapes.
          return v;
        } else {
          return nlohmann::json(v).dump();
        }
      },
      value);
}

std::string textOf(const nlohmann::json& value) {
  // A JSON string is stored without its quotes; other values keep their compact JSON text, so null
  // becomes "null".
  if (value.is_string()) return value.get<std::string>();
  // The replace handler substitutes invalid UTF-8, where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The raw text of `key` and where it came from; nullopt when neither the server nor a default has it.
std::optional<std::string> lookup(const std::string& key, ValueSource& source) {
  std::lock_guard lock(remoteConfigState().mutex);
  if (auto it = remoteConfigState().active.find(key); it != remoteConfigState().active.end()) {
    source = ValueSource::RemoteValue;
    return it->second;
  }
  if (auto it = remoteConfigState().defaults.find(key); it != remoteConfigState().defaults.end()) {
    source = ValueSource::DefaultValue;
    return it->second;
  }
  source = ValueSource::StaticValue;
  return std::nullopt;
}

std::string lower(std::string s) {
  // The unsigned char parameter matters: passing a negative char to std::tolower is undefined
  // behavior.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::uint64_t nowMs() {
  World* world = World::currentOrNull();
  // Fractions of a millisecond are cut off: 1.2345 s gives 1234. Without a world the result is 0,
  // which in ConfigInfo also stands for never fetched.
  return world ? static_cast<std::uint64_t>(world->timeSnapshot().unscaledTime * 1000.0) : 0;
}

// The file that serves a fetch: the one named, else the data folder's own, else the shipped one;
// "" when there is none.
std::string serverFileForFetch() {
  std::string named, shipped;
  {
    std::lock_guard lock(remoteConfigState().mutex);
    named = remoteConfigState().serverFile;
    shipped = remoteConfigState().shippedServerFile;
  }
  if (!named.empty()) return named;
  const std::string own = sdk::SdkEnvironment::fileFor("firebase/remote_config.json");
  std::error_code ignored;
  if (!own.empty() && (std::filesystem::exists(own, ignored) || shipped.empty())) return own;
  return shipped;
}

// The server's values, or nullopt with one log line.
std::optional<std::map<std::string, std::string>> readServer() {
  const std::string file = serverFileForFetch();
  if (file.empty()) {
    Log::warning(kTag, "fetch failed: no server file (no data folder and no shipped values)");
    return std::nullopt;
  }
  std::ifstream in(file);
  if (!in) {
    Log::warning(kTag, "fetch failed: the server file " + file + " cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json object;
  std::string failure;
  std::vector<std::string> repeated;
  if (!JsonText::parse(text.str(), object, failure, repeated) || !object.is_object()) {
    Log::warning(kTag, "fetch failed: the server file " + file + " is not a JSON object");
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : object.items()) values[key] = textOf(value);
  return values;
}

// Accepts a text only when the whole of it is one number in range. "12" gives 12, but "12px" stops
// at the "p" and "1.5" read as an integer stops at the point, so both fail. Empty text, leading
// spaces, a leading "+" and overflow fail too. On failure the partial result, such as the 12 of
// "12px", is replaced by 0.
template <class T>
T parseNumber(const std::string& text, bool& ok) {
  T out{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  ok = !text.empty() && ec == std::errc() && ptr == end;
  return ok ? out : T{};
}

// The value of `key` read as a number; a text that is not one reads 0 with a static source.
template <class T>
T getNumber(const std::string& key, ValueInfo* info) {
  ValueInfo local;
  ValueInfo& out = info ? *info : local;
  // Clears what an earlier call left in a reused ValueInfo, since a successful read does not write
  // conversion_successful.
  out = {};
  std::optional<std::string> text = lookup(key, out.source);
  // A missing key is not a conversion failure: the source is StaticValue and conversion_successful
  // stays true.
  if (!text) return 0;
  bool ok = false;
  const T value = parseNumber<T>(*text, ok);
  if (!ok) {
    out.source = ValueSource::StaticValue;
    out.conversion_successful = false;
  }
  return value;
}

}  // namespace

const char* lastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "Pending";
}

const char* valueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::StaticValue: return "StaticValue";
    case ValueSource::RemoteValue: return "RemoteValue";
    case ValueSource::DefaultValue: return "DefaultValue";
  }
  return "StaticValue";
}

void FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults,
                                             std::function<void()> done) {
  {
    std::lock_guard lock(remoteConfigState().mutex);
    remoteConfigState().defaults.clear();
    for (const auto& [key, value] : defaults) remoteConfigState().defaults[key] = textOf(value);
  }
  sdk::SdkClock::Schedule(kDefaultsSeconds, [done = std::move(done)] {
    if (done) done();
  });
}

void FirebaseRemoteConfig::FetchAsync(std::uint64_t cacheExpirationSeconds, std::function<void(bool)> done) {
  // Reachability is read when the call is made, as the request leaves the device then.
  const bool online = Reachability::reachable();
  sdk::SdkClock::Schedule(kFetchSeconds, [done = std::move(done), online, cacheExpirationSeconds] {
    bool down = false;
    {
      std::lock_guard lock(remoteConfigState().mutex);
      down = remoteConfigState().serverDown;
    }
    std::optional<std::map<std::string, std::string>> values;
    if (!online) {
      Log::warning(kTag, "fetch failed: the internet is not reachable");
    } else if (down) {
      Log::warning(kTag, "fetch failed: the server is down");
    } else {
      values = readServer();
    }
    {
      std::lock_guard lock(remoteConfigState().mutex);
      remoteConfigState().info.last_fetch_status = values ? LastFetchStatus::Success : LastFetchStatus::Failure;
      if (values) {
        remoteConfigState().fetched = std::move(*values);
        remoteConfigState().fetchedPending = true;
        remoteConfigState().info.fetch_time = nowMs();
      }
    }
    sdk::Outbox::append(kRemoteConfigService, {{"type", "remote_fetch"},
                                   {"cacheExpiration", cacheExpirationSeconds},
                                   {"status", values ? "Success" : "Failure"}});
    if (done) done(true);
  });
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  sdk::SdkClock::Schedule(kActivateSeconds, [done = std::move(done)] {
    bool activated = false;
    size_t count = 0;
    {
      std::lock_guard lock(remoteConfigState().mutex);
      if (remoteConfigState().fetchedPending) {
        remoteConfigState().active = remoteConfigState().fetched;
        remoteConfigState().fetchedPending = false;
        activated = true;
      }
      count = remoteConfigState().active.size();
    }
    sdk::Outbox::append(kRemoteConfigService, {{"type", "remote_activate"}, {"activated", activated}, {"values", count}});
    if (done) done(activated);
  });
}

bool FirebaseRemoteConfig::GetBoolean(const std::string& key, ValueInfo* info) {
  ValueInfo local;
  ValueInfo& out = info ? *info : local;
  out = {};
  std::optional<std::string> text = lookup(key, out.source);
  if (!text) return false;
  // "On" becomes "on" and reads as true. "2" is in neither list, so it gives false with a failed
  // conversion, while an empty text is a successful false.
  const std::string t = lower(*text);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
    if (t == yes) return true;
  }
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
    if (t == no) return false;
  }
  out.source = ValueSource::StaticValue;
  out.conversion_successful = false;
  return false;
}

std::int64_t FirebaseRemoteConfig::GetLong(const std::string& key, ValueInfo* info) {
  return getNumber<std::int64_t>(key, info);
}

double FirebaseRemoteConfig::GetDouble(const std::string& key, ValueInfo* info) { return getNumber<double>(key, info); }

std::string FirebaseRemoteConfig::GetString(const std::string& key, ValueInfo* info) {
  ValueInfo local;
  ValueInfo& out = info ? *info : local;
  out = {};
  // Text needs no conversion, so conversion_successful stays true; an empty result is told apart
  // from a missing key by the source.
  return lookup(key, out.source).value_or("");
}

ConfigInfo FirebaseRemoteConfig::GetInfo() {
  std::lock_guard lock(remoteConfigState().mutex);
  return remoteConfigState().info;
}

void FirebaseRemoteConfig::SetServerFile(const std::string& path) {
  std::lock_guard lock(remoteConfigState().mutex);
  remoteConfigState().serverFile = path;
}

void FirebaseRemoteConfig::SetShippedServerFile(const std::string& path) {
  std::lock_guard lock(remoteConfigState().mutex);
  remoteConfigState().shippedServerFile = path;
}

void FirebaseRemoteConfig::SetServerDown(bool down) {
  std::lock_guard lock(remoteConfigState().mutex);
  remoteConfigState().serverDown = down;
}

void FirebaseRemoteConfig::Reset() {
  std::lock_guard lock(remoteConfigState().mutex);
  RemoteState& s = remoteConfigState();
  s.defaults.clear();
  s.fetched.clear();
  s.active.clear();
  s.fetchedPending = false;
  s.info = {};
  s.serverFile.clear();
  s.shippedServerFile.clear();
  s.serverDown = false;
}

}  // namespace qv::firebase
