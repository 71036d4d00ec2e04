/*
 * Looks a setting up first among in-memory overrides, then in a JSON resource, and last falls back
 * to the caller's value. The file is parsed again on each lookup that no override answers, so
 * nothing is cached and edits show on the next call.
 */
#include "engine/device/RemoteSettings.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/resource/ConfigRecord.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace qv {
namespace {

// std::less<> lets find and count take a string_view without building a std::string.
std::map<std::string, bool, std::less<>>& overrides() {
  static std::map<std::string, bool, std::less<>> values;
  return values;
}

// The file's record, or nullopt when there is none or it is not a JSON object.
std::optional<ConfigRecord> readFile() {
  const auto file = Resources::locate(RemoteSettings::kResourcePath, ".json");
  if (!file) return std::nullopt;
  const auto text = Resources::text(RemoteSettings::kResourcePath);
  if (!text) return std::nullopt;
  ConfigRecord record = ConfigRecord::parse(*text, *file, /*quiet=*/true);
  if (!record.ok()) {
    Log::warning(LogTag::RemoteSettings, record.error() + "; no remote settings are used");
    return std::nullopt;
  }
  return record;
}

}  // namespace

bool RemoteSettings::getBool(std::string_view key, bool fallback) {
  if (auto it = overrides().find(key); it != overrides().end()) return it->second;
  const auto record = readFile();
  // An absent key gives the fallback without a log line; only a value of the wrong type is
  // reported below.
  if (!record || !record->has(key)) return fallback;
  const auto value = record->getBool(key);
  if (!value) {
    Log::warning(LogTag::RemoteSettings, value.error);
    return fallback;
  }
  return *value;
}

bool RemoteSettings::hasKey(std::string_view key) {
  if (overrides().count(key)) return true;
  const auto record = readFile();
  // The type is not checked, so a key can exist here while getBool still returns the fallback for
  // it.
  return record && record->has(key);
}

void RemoteSettings::setOverride(std::string_view key, bool value) { overrides()[std::string(key)] = value; }

void RemoteSettings::reset() { overrides().clear(); }

}  // namespace qv
