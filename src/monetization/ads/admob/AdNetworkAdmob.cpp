/*
 * Configures the Google Mobile Ads SDK, then starts it and passes its ready signal to the stored
 * callback.
 */
#include "monetization/ads/admob/AdNetworkAdmob.h"

#include "monetization/logger/Message.h"
#include "sdk/admob/MobileAds.h"

namespace qv {

void AdNetworkAdmob::Initialize(const std::string&, std::function<void()> onInitialized) {
  callback.Set(std::move(onInitialized));
  admob::MobileAds::SetRequestConfiguration({.TagForChildDirectedTreatment = false, .TagForUnderAgeOfConsent = false});
  admob::MobileAds::SetiOSAppPauseOnBackground(true);
  // Ad events therefore arrive off the main thread, which is why the units keep shared state in
  // atomics and SharedValue.
  admob::MobileAds::RaiseAdEventsOnUnityMainThread(false);
  admob::MobileAds::Initialize([this](admob::InitializationStatus) {
    Message::Log(Tag::Admob, "Successfully initialized");
    if (auto done = callback.Get()) done();
  });
  Message::Log(Tag::Admob, "Initializing...");
}

}  // namespace qv
