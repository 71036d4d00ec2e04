#pragma once
// The ads side of the consent flow: AppLovin's consent flags and the app-open hold while the
// consent form is up. The ads manager registers it with the consent manager when it initializes.
#include "monetization/consent/IConsentAdsTarget.h"

namespace qv {

class AdsConsentTarget final : public IConsentAdsTarget {
 public:
  static AdsConsentTarget& Instance();

  void SetApplovinConsent(bool hasUserConsent, bool doNotSell) override;
  void HoldAppOpenForConsentForm() override;
};

}  // namespace qv
