#pragma once
// Player-prefs style access to the settings store in use, for code that has no store at hand:
//
//   SettingsStore store;
//   store.open(dataFolder + "/settings.db");
//   Prefs::use(&store);
//   Prefs::setInt("music", 1);
//   int level = Prefs::getInt("level", 1);
//   Prefs::save();
//
// Every call forwards to the store given to use(), with the store's rules:
//  - a write is visible at once and durable after save() (or the store's periodic flush and close);
//  - a key holds one type; reading it as another type returns the default;
//  - booleans are ints 0 and 1.
//
// Without a store, calls return the defaults and change nothing; the first such call logs one
// "[Store]" line (and again after each later use()), so a missing set-up shows once, not per frame.
// A store that is destroyed while in use unsets itself, so Prefs never reaches a dead store.
//
// Who does what: the application owns the store, opens it at start-up, calls use(), and closes it
// at quit; it also flushes every few seconds and on pause. Game code only reads and writes keys,
// and calls save() after a change it cannot afford to lose (a purchase, a finished level).
//
// Threads: main thread only, like the store itself.
#include <cstdint>
#include <string>

namespace qv {

class SettingsStore;

class Prefs {
 public:
  Prefs() = delete;

  // The store later calls go to; nullptr unsets it. The caller keeps ownership.
  static void use(SettingsStore* store);
  // The store in use, or nullptr.
  static SettingsStore* store();

  // Stores the value under `key`, replacing any earlier value of any type.
  static void setInt(const std::string& key, std::int32_t value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);

  // The stored value, or `fallback` when the key is missing, holds another type, or no store is in use.
  static std::int32_t getInt(const std::string& key, std::int32_t fallback = 0);
  static float getFloat(const std::string& key, float fallback = 0.f);
  static std::string getString(const std::string& key, const std::string& fallback = "");

  // True when the key holds a value of any type.
  static bool hasKey(const std::string& key);
  // Removes one key, or every key; durable after save() like any write.
  static void deleteKey(const std::string& key);
  static void deleteAll();
  // Flushes the store; true when every change is on disk.
  static bool save();
};

}  // namespace qv
