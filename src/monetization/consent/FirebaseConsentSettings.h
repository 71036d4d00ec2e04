#pragma once
// Consent for Firebase Analytics: analytics and ad storage granted; ad user data and ad
// personalisation granted when personalised, denied otherwise ("Consent status is Granted").
// While the Firebase network is not up only a warning is logged.
#include "monetization/consent/IConsentSettingsService.h"

namespace qv {

class FirebaseConsentSettings : public IConsentSettingsService {
 public:
  void ApplySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace qv
