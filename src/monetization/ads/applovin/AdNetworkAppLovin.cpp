/*
 * Brings up the MAX SDK in a fixed order: memory gate, stored callback, test device, consent
 * flags, event handler, options, then the start itself. The outcome arrives later through the
 * initialized event, whose handler runs the stored callback, notes whether a country code came
 * with the configuration and reports that to AppMetrica. The callback and countryFound are shared
 * with the SDK's thread, hence the SharedValue and the atomic.
 */
#include "monetization/ads/applovin/AdNetworkAppLovin.h"

#include <nlohmann/json.hpp>

#include "engine/device/SystemInfo.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/logger/Message.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

void AdNetworkAppLovin::Initialize(const std::string&, std::function<void()> onInitialized) {
  if (AdsSettings::Current().DisableMaxOn2GBDevices && SystemInfo::systemMemorySize() <= kLowMemoryMb) {
    Message::LogWarning(Tag::Applovin, "Failed to initialize MAX because 2GB devices are disabled via remote config!");
    return;
  }
  callback.Set(std::move(onInitialized));
  Message::Log(Tag::Applovin, "Initializing...");
  if (AdsManager::TestAds()) {
    const std::string advertisingId = MonetizationConstants::GetAdvertisingID();
    if (!advertisingId.empty()) max::MaxSdk::SetTestDeviceAdvertisingIdentifiers({advertisingId});
  }
  ApplyConsentFlags();
  // Added before InitializeSdk so that the event cannot pass unheard. The handler keeps a raw
  // this, so the object has to outlive the SDK's events.
  max::MaxSdkCallbacks::OnSdkInitializedEvent().Add([this](const max::SdkConfiguration& configuration) {
    if (auto done = callback.Get()) done();
    Message::Log(Tag::Applovin, "Successfully Initialized");
    countryFound.store(!configuration.CountryCode.empty());
    nlohmann::json event;
    event["Applovin"] = {{"Initialized", configuration.IsSuccessfullyInitialized}, {"CountryFound", countryFound.load()}};
    appmetrica::AppMetrica::ReportEvent("Monetization", event.dump());
  });
  max::MaxSdk::SetInvokeEventsOnUnityMainThread(false);
  max::MaxSdk::SetVerboseLogging(MonetizationConstants::UseLogs());
  max::MaxSdk::InitializeSdk();
}

void AdNetworkAppLovin::ApplyConsentFlags() {
  const bool personalized = MonetizationPreferences::PersonalizedAds.Get();
  max::MaxSdk::SetHasUserConsent(personalized);
  // Do-not-sell is the inverse of consent: a stored true gives consent true and do-not-sell false.
  max::MaxSdk::SetDoNotSell(!personalized);
}

}  // namespace qv
