#pragma once
// Small constant operations of the runtime.
#include <string>

#include "monetization/configurations/AdNetworkInfo.h"
#include "sdk/admob/AdRequest.h"

namespace qv {

class MonetizationConstants {
 public:
  MonetizationConstants() = delete;

  static constexpr const char* Version = "5.2.0";
  static constexpr const char* ReleaseDate = "October 06, 2025";

  // The build targets Android and does not run inside the engine's editor.
  static constexpr bool IOSPlatform = false;
  static constexpr bool AndroidPlatform = true;
  static constexpr bool EditorPlatform = false;

  // Runtime logging is on: inside the editor, or when the stored "UseLogs" equals 1.
  static bool UseLogs();
  // Shows the toast "Logs Enabled", stores "UseLogs" = 1 and flushes the store.
  static void EnableLogs();
  // An AdMob request whose extra "npa" is "0" when personalised ads are allowed, else "1".
  static admob::AdRequest CreateAdRequest();
  // Google's published sample AdMob units, used when AdUnitsConfiguration::TestAds is set.
  static AdNetworkInfo GetAdmobTestAds();
  // The device's advertising identifier (Android class "com.quorvane.utils.DeviceInfo").
  static std::string GetAdvertisingID();
};

}  // namespace qv
