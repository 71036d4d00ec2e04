#pragma once
// Stand-in for the Android class "com.quorvane.utils.DeviceInfo" of the build.
//
// "getAdvertisingId" gives the device's advertising identifier: a random version-4 UUID made on
// first use and kept in the device's own preferences (the file "device/advertising_id" in the SDK
// data folder, not the game's settings store), so it stays the same across launches. A stored text
// that is not such an identifier is replaced by a new one (logged without the identifier itself).
// The identifier is never written to a log line.
//
// Safe to call from any thread.
#include <string>
#include <string_view>

namespace qv::android {

class Activity;

class DeviceInfo {
 public:
  DeviceInfo() = delete;

  static std::string getAdvertisingId(Activity& activity);

  // True for "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" in lower-case hexadecimal.
  static bool isAdvertisingId(std::string_view text);
  // Forgets the identifier held in memory (the stored one stays); for a new launch and tests.
  static void forget();
};

}  // namespace qv::android
