#pragma once
// Consent for AppLovin MAX: do-not-sell = not personalised, has-user-consent = personalised
// ("DoNotSell : True", "HasUserConsent : False"), set through the ads side's target
// (ConsentManager::SetAdsTarget). Skipped where AppLovin is not started: the remote
// DisableMaxOn2GBDevices on and 2048 MB of memory or less.
#include "monetization/consent/IConsentSettingsService.h"

namespace qv {

class ApplovinConsentSettings : public IConsentSettingsService {
 public:
  void ApplySettings(const ConsentInfo& consentInfo) override;

  // True where the AppLovin network is not started on this device.
  static bool ApplovinSkipped();
};

}  // namespace qv
