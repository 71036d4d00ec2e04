#pragma once
// The live remote ad settings ("AdsSettings": NextInterstitialDelay, InGameAd,
// DisableMaxOn2GBDevices, UseAdmobCollapsible, ShowInternetPopup) as the ads side reads them.
//
// Current() is a copy of the record that the remote configuration builds from "AdsSettings" (the
// fetched value, else the local default Configurations/DefaultRemoteSettings registered at
// start-up; a text that does not parse is logged and leaves the initial values). It is read once
// and again after each remote fetch, so reading it costs no allocation; unlike
// RemoteConfigManager::Configuration() it is safe to call from any thread (SDK callbacks).
#include "monetization/configurations/RemoteConfiguration.h"

namespace qv {

class AdsSettings {
 public:
  AdsSettings() = delete;

  static RemoteConfiguration Current();
  // Reads the remote value again (after a fetch; the first Current() does it by itself).
  static void Refresh();
  // Uses `settings` until the next Refresh or Reset (tests, scenario steps).
  static void Override(const RemoteConfiguration& settings);
  // Forgets what was read (a new launch).
  static void Reset();
};

}  // namespace qv
