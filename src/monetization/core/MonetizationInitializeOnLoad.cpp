#include "monetization/core/MonetizationInitializeOnLoad.h"

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/core/World.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AvoidAppOpen.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/configurations/AdUnitsConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/ConsentConfiguration.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/configurations/PrivacyConfiguration.h"
#include "monetization/configurations/RemoteConfiguration.h"
#include "monetization/configurations/SDKConfiguration.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/privacy/PrivacyPolicyPanelPrefab.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/max/MaxSdk.h"

namespace qv {
namespace {

bool analyticsStarted = false;
int fetchHandlerId = 0;

void WaitForInternetThenStart() {
  if (!MonetizationServices::Internet::IsAvaialble()) {
    DelayedActionManager::Add(WaitForInternetThenStart, 1.0f, true);
    return;
  }
  // The analytics manager is not part of the build yet: its Initialize has no target.
  analyticsStarted = true;
  DelayedActionManager::Add(MonetizationInitializeOnLoad::InitAds, 1.0f, true);
  DelayedActionManager::Add(MonetizationInitializeOnLoad::GatherConsent, 2.0f, true);
}

void OnRemoteFetchComplete() {
  const std::string settings = MonetizationServices::Remote::GetRemoteValue<std::string>("AdsSettings");
  if (settings.empty()) return;
  EventParameters map = EventParameters::parse(settings, nullptr, false);
  if (!map.is_object()) {
    Message::LogWarning(Tag::SDK, "Remote \"AdsSettings\" is not a JSON object; not reported");
    return;
  }
  EventParameters params = EventParameters::object();
  params["RemoteSettings"] = std::move(map);
  MonetizationServices::Analytics::SendEvent("Monetization", params);
}

}  // namespace

void MonetizationInitializeOnLoad::Activate() {
  PrivacyPolicyPanelPrefab::Register();
  MonetizationPreferences::SessionCount.Set(MonetizationPreferences::SessionCount.Get() + 1);
  Message::Log(Tag::SDK, "Session Count : " + std::to_string(MonetizationPreferences::SessionCount.Get()));
  AppMetricaAnalyticsNetwork::Activate();
}

void MonetizationInitializeOnLoad::OnGameInitialized() {
  auto config = ConfigurationLoader::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK);
  if (config && config->AutoInitialize) Initialize();
}

void MonetizationInitializeOnLoad::Initialize() {
  Message::Log(Tag::SDK, std::string("Initializing QVMonetization v") + MonetizationConstants::Version);
  GameObject& object = World::current().create("MonetizationObject");
  object.addComponent<MonetizationRunner>();
  Screen::setSleepTimeout(Screen::NeverSleep);
  SetDefaultRemoteValues();
  LoadPrivacyPolicyPanel();
}

void MonetizationInitializeOnLoad::SetDefaultRemoteValues() {
  if (auto remote = ConfigurationLoader::Load<RemoteConfiguration>(MonetizationConfigurationsPath::Remote)) {
    MonetizationServices::Remote::AddOrUpdateValue("AdsSettings", remote->ToJsonText());
  }
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_Enabled", false);
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_MaxValue", 0.15f);
  if (fetchHandlerId) MonetizationServices::Remote::UnsubscribeOnFetchComplete(fetchHandlerId);
  fetchHandlerId = MonetizationServices::Remote::SubscribeOnFetchComplete(OnRemoteFetchComplete);
}

void MonetizationInitializeOnLoad::LoadPrivacyPolicyPanel() {
  if (!MonetizationPreferences::HasUserConsent.Get()) MonetizationPreferences::PersonalizedAds.Set(true);
  if (MonetizationPreferences::PrivacyPolicy.Get()) {
    OnAccepted();
    return;
  }
  auto config = ConfigurationLoader::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
  if (!config) return;
  if (!PrefabLibrary::Instantiate(config->PanelPath)) return;
  PrivacyPolicyPanel::SubscribeOnPolicyAccepted(OnAccepted);
}

void MonetizationInitializeOnLoad::OnAccepted() { WaitForInternetThenStart(); }

void MonetizationInitializeOnLoad::InitAds() {
  if (auto adUnits = ConfigurationLoader::Load<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits)) {
    AdsManager::Initialize(*adUnits);
  }
}

void MonetizationInitializeOnLoad::GatherConsent() {
  Message::Log(Tag::Consent, "GatherConsent");
  // The consent platform service is not part of the build yet: Initialize has no target.
  ConfigurationLoader::Load<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
  MonetizationServices::Ads::ExtendAppOpenTime();
  auto config = ConfigurationLoader::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
  if (config) Application::openURL(config->PrivacyPolicyLink);
}

bool MonetizationInitializeOnLoad::AnalyticsStarted() { return analyticsStarted; }

void MonetizationInitializeOnLoad::ResetForLaunch() {
  analyticsStarted = false;
  if (fetchHandlerId) MonetizationServices::Remote::UnsubscribeOnFetchComplete(fetchHandlerId);
  fetchHandlerId = 0;
  ThreadDispatcher::dispatcher().Clear();
  DelayedActionManager::actionService().Clear();
  PrivacyPolicyPanel::ClearCallbacks();
  MonetizationRunner::ClearOnAppFocus();
  appmetrica::AppMetrica::Reset();
  // The SDKs first, so that no ad handler runs while the manager forgets its networks.
  max::MaxSdk::Reset();
  admob::MobileAds::Reset();
  sdk::FullScreenAdScreen::clear();
  sdk::AdViews::clear();
  AdsManager::ResetForLaunch();
  AdsSettings::Reset();
  AvoidAppOpen::flag = true;
}

}  // namespace qv
