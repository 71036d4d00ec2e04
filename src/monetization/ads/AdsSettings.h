#pragma once
// The live remote ad settings ("AdsSettings": NextInterstitialDelay, InGameAd,
// DisableMaxOn2GBDevices, UseAdmobCollapsible, ShowInternetPopup) as the ads side reads them.
//
// Current() is the remote value of "AdsSettings" when it holds a JSON object of the record's
// fields, else the local default record (Configurations/DefaultRemoteSettings), else a new
// record. It is read once and again after each remote fetch, so reading it costs no allocation.
// A remote text that does not parse is logged once and the default stays in use.
// Safe to call from any thread.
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
