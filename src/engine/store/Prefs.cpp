/*
 * Forwards key reads and writes to one settings store shared by the whole process. Calls on keys
 * and save() fetch it through target(), which warns when there is none; writes are then dropped,
 * reads give the fallback, and hasKey and save give false.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace qv {
namespace {

SettingsStore* current = nullptr;
bool missingLogged = false;

// The store in use; logs the first call made without one.
SettingsStore* target(const char* call) {
  if (!current && !missingLogged) {
    missingLogged = true;
    Log::warning(LogTag::Store, std::string("Prefs::") + call + " called with no settings store in use; using defaults");
  }
  return current;
}

}  // namespace

void Prefs::use(SettingsStore* store) {
  current = store;
  // Reset for nullptr too, so the first call after the store is unset warns again.
  missingLogged = false;
}

// Reads the pointer directly instead of through target(), so asking whether a store is set logs
// nothing and does not use up the one warning.
SettingsStore* Prefs::store() { return current; }

void Prefs::setInt(const std::string& key, std::int32_t value) {
  if (SettingsStore* s = target("setInt")) s->setInt(key, value);
}

void Prefs::setFloat(const std::string& key, float value) {
  if (SettingsStore* s = target("setFloat")) s->setFloat(key, value);
}

void Prefs::setString(const std::string& key, const std::string& value) {
  if (SettingsStore* s = target("setString")) s->setString(key, value);
}

std::int32_t Prefs::getInt(const std::string& key, std::int32_t fallback) {
  SettingsStore* s = target("getInt");
  return s ? s->getInt(key, fallback) : fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) {
  SettingsStore* s = target("getFloat");
  return s ? s->getFloat(key, fallback) : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) {
  SettingsStore* s = target("getString");
  return s ? s->getString(key, fallback) : fallback;
}

bool Prefs::hasKey(const std::string& key) {
  SettingsStore* s = target("hasKey");
  return s && s->hasKey(key);
}

void Prefs::deleteKey(const std::string& key) {
  if (SettingsStore* s = target("deleteKey")) s->deleteKey(key);
}

void Prefs::deleteAll() {
  if (SettingsStore* s = target("deleteAll")) s->deleteAll();
}

bool Prefs::save() {
  SettingsStore* s = target("save");
  // False covers both a missing store and a failed flush.
  return s && s->flush();
}

}  // namespace qv
