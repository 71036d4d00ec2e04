#pragma once
// The engine's remote settings: a few values the publisher switches without an update (the game
// reads the boolean "YouTubeBtn"). Here they come from the data file "RemoteSettings.json" in the
// data folders (Resources.h), so a tester switches them by editing that file; tests and
// scenarios set values in memory, which win over the file until reset().
//
//   if (RemoteSettings::getBool("YouTubeBtn")) showChannelButton();   // absent: false
//
// The file is read on every call (settings are read once, when a screen opens). A missing file
// means no settings, silently; a file that is not one JSON object counts as missing, with one
// "[RemoteSettings]" line per read. A value of the wrong type reads as the fallback, with one line.
// Main thread only.
#include <string>
#include <string_view>

namespace qv {

class RemoteSettings {
 public:
  RemoteSettings() = delete;

  static constexpr const char* kResourcePath = "RemoteSettings";

  static bool getBool(std::string_view key, bool fallback = false);
  static bool hasKey(std::string_view key);

  // In-memory values that win over the file (kept across a harness restart, as a device's
  // fetched settings are).
  static void setOverride(std::string_view key, bool value);
  static void reset();
};

}  // namespace qv
