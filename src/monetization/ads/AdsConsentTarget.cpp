/*
 * Passes consent decisions on to the AppLovin SDK and keeps app-open ads back while the consent
 * form is up, through one shared object.
 */
#include "monetization/ads/AdsConsentTarget.h"

#include "monetization/ads/AdsManager.h"
#include "sdk/max/MaxSdk.h"

namespace qv {

AdsConsentTarget& AdsConsentTarget::Instance() {
  // A function-local static is built on first use and lives until the program ends, so its address
  // can be registered and kept.
  static AdsConsentTarget target;
  return target;
}

void AdsConsentTarget::SetApplovinConsent(bool hasUserConsent, bool doNotSell) {
  max::MaxSdk::SetHasUserConsent(hasUserConsent);
  max::MaxSdk::SetDoNotSell(doNotSell);
}

void AdsConsentTarget::HoldAppOpenForConsentForm() {
  // Both ways to an app-open ad are held: the show on load is disarmed, and the timer that
  // ShowAppOpen tests is moved forward.
  AdsManager::ShowAppOpenOnLoad(false);
  AdsManager::ExtendAppOpenTime();
}

}  // namespace qv
