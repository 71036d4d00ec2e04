#include "sdk/android/DeviceInfo.h"

#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/SdkLogTag.h"

namespace qv::android {
namespace {

[[maybe_unused]] const bool kAdvertisingIdNamed = DataFolderNames::game().add("device/advertising_id");

std::mutex& idMutex() {
  static std::mutex m;
  return m;
}

std::string& cachedId() {
  static std::string id;
  return id;
}

std::string makeId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> nibble(0, 15);
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : id) {
    if (c == 'x') c = kHex[nibble(device)];
    else if (c == 'y') c = kHex[8 + (nibble(device) & 3)];
  }
  return id;
}

}  // namespace

bool DeviceInfo::isAdvertisingId(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  // The length check above makes these positions valid to read.
  return text[14] == '4' && (text[19] == '8' || text[19] == '9' || text[19] == 'a' || text[19] == 'b');
}

std::string DeviceInfo::getAdvertisingId(Activity&) {
  // Held through the file work too, so two first callers cannot each make a different identifier.
  std::lock_guard lock(idMutex());
  std::string& id = cachedId();
  if (!id.empty()) return id;
  const std::string file = sdk::SdkEnvironment::fileFor("device/advertising_id");
  // With no path, the identifier lives in memory only.
  if (!file.empty()) {
    std::ifstream in(file);
    if (in) {
      std::string stored;
      std::getline(in, stored);
      if (isAdvertisingId(stored)) {
        id = stored;
        return id;
      }
      Log::warning(LogTag::DeviceInfo, "stored advertising id in " + file + " is not valid; making a new one");
    }
  }
  id = makeId();
  if (!file.empty()) {
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    // A failed write still returns the new identifier, which then lasts only until the cache is
    // cleared or the process ends.
    if (!out) Log::warning(LogTag::DeviceInfo, "could not store the advertising id in " + file);
  }
  return id;
}

void DeviceInfo::forget() {
  std::lock_guard lock(idMutex());
  cachedId().clear();
}

}  // namespace qv::android
