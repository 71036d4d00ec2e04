#pragma once
// What the consent flow needs from the ads side, set by it once its networks exist
// (ConsentManager::SetAdsTarget). Without a target, AppLovin's flags are not set (logged) and the
// app-open ad is not held back.
namespace qv {

class IConsentAdsTarget {
 public:
  virtual ~IConsentAdsTarget() = default;
  // AppLovin MAX's has-user-consent and do-not-sell flags (only where AppLovin is started).
  virtual void SetApplovinConsent(bool hasUserConsent, bool doNotSell) = 0;
  // The consent form is opening: disarm the on-load app-open ad and push the app-open timer
  // forward (ShowAppOpenOnLoad(false), ExtendAppOpenTime()).
  virtual void HoldAppOpenForConsentForm() = 0;
};

}  // namespace qv
