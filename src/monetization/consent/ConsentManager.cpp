/*
 * Holds the consent state of the process in one lazily built static and passes the stored decision
 * to the SDK services. The UMP service writes the preferences, and UpdateConsentOnMainThread later
 * reads them and calls the services in list order. ResetForLaunch drops the UMP service and the
 * ads target but keeps the three SDK services.
 */
#include "monetization/consent/ConsentManager.h"

#include <memory>

#include "monetization/consent/AdjustConsentSettings.h"
#include "monetization/consent/ApplovinConsentSettings.h"
#include "monetization/consent/FirebaseConsentSettings.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/dispatcher/ThreadDispatcher.h"

namespace qv {
namespace {

struct ConsentState {
  std::unique_ptr<AdmobConsentManagement> ump;
  FirebaseConsentSettings firebase;
  ApplovinConsentSettings applovin;
  AdjustConsentSettings adjust;
  // Points at the members above, so the struct must stay where it is: a copy would still point
  // into the original.
  std::vector<IConsentSettingsService*> services{&firebase, &applovin, &adjust};
  IConsentAdsTarget* adsTarget = nullptr;
};

ConsentState& state() {
  static ConsentState s;
  return s;
}

}  // namespace

AdmobConsentManagement& ConsentManager::UMP() {
  if (!state().ump) state().ump = std::make_unique<AdmobConsentManagement>();
  return *state().ump;
}

const std::vector<IConsentSettingsService*>& ConsentManager::ConsentServices() { return state().services; }

void ConsentManager::UpdateConsentOnMainThread() {
  ThreadDispatcher::Enqueue([] {
    // Read when the queued step runs, so changes stored after the call but before that step are
    // still picked up.
    const ConsentInfo info{MonetizationPreferences::ConsentEuropeanArea.Get(), MonetizationPreferences::PersonalizedAds.Get()};
    for (IConsentSettingsService* service : ConsentServices()) service->ApplySettings(info);
  });
}

void ConsentManager::SetAdsTarget(IConsentAdsTarget* target) { state().adsTarget = target; }
IConsentAdsTarget* ConsentManager::AdsTarget() { return state().adsTarget; }

void ConsentManager::ResetForLaunch() {
  // Destroying the service ends its focus subscription and lets pending UMP answers lapse.
  // References obtained from UMP() are invalid from here on; the next call creates a new service.
  state().ump.reset();
  state().adsTarget = nullptr;
}

}  // namespace qv
