#pragma once
// The consent front: the platform service and the SDKs the decision is applied to.
//
//   UMP()                        the one AdmobConsentManagement (start-up calls its Initialize).
//   UpdateConsentOnMainThread()  any thread: enqueues, for the next frame, reading the stored
//                                ConsentEuropeanArea and PersonalizedAds and applying them to
//                                every consent service in order: Firebase, AppLovin, Adjust.
//   SetAdsTarget(target)         the ads side's seam (IConsentAdsTarget.h); nullptr for none.
#include <vector>

#include "monetization/consent/AdmobConsentManagement.h"
#include "monetization/consent/IConsentAdsTarget.h"
#include "monetization/consent/IConsentSettingsService.h"

namespace qv {

class ConsentManager {
 public:
  ConsentManager() = delete;

  static AdmobConsentManagement& UMP();
  static const std::vector<IConsentSettingsService*>& ConsentServices();
  static void UpdateConsentOnMainThread();
  // The caller keeps `target` alive while it is set (main thread).
  static void SetAdsTarget(IConsentAdsTarget* target);
  static IConsentAdsTarget* AdsTarget();

  // A new platform service, no target (a new launch, tests).
  static void ResetForLaunch();
};

}  // namespace qv
