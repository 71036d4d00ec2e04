#pragma once
// Consent for Adjust: a third-party sharing record (the overall switch left as it is) with the
// partner "google_dma" options "eea", "ad_personalization" and "ad_user_data" as "1" or "0";
// then "Consent Applied".
#include "monetization/consent/IConsentSettingsService.h"

namespace qv {

class AdjustConsentSettings : public IConsentSettingsService {
 public:
  void ApplySettings(const ConsentInfo& consentInfo) override;
};

}  // namespace qv
