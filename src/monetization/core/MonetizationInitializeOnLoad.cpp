/*
 * Starts the monetization runtime in stages and clears it again for a new launch. Activate does
 * the early work; OnGameInitialized calls Initialize if the configuration allows it, and that
 * creates the runner, sets the remote defaults and checks the privacy policy. Once the policy is
 * accepted and the internet is reachable, analytics starts at once, while ads and consent follow
 * as delayed actions. ResetForLaunch drops queued work and resets the managers and SDKs.
 */
#include "monetization/core/MonetizationInitializeOnLoad.h"

#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AvoidAppOpen.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/configurations/AdUnitsConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/ConsentConfiguration.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/configurations/PrivacyConfiguration.h"
#include "monetization/configurations/RemoteConfiguration.h"
#include "monetization/configurations/SDKConfiguration.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/internet/InternetPanelManager.h"
#include "monetization/internet/InternetPanelPrefab.h"
#include "monetization/logger/Message.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"
#include "monetization/privacy/PrivacyPolicyPanelPrefab.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/max/MaxSdk.h"
#include "sdk/ump/ConsentInformation.h"

namespace qv {
namespace {

bool analyticsStarted = false;
// 0 means no subscription; the guards below rely on that.
int fetchHandlerId = 0;

void WaitForInternetThenStart() {
  if (!MonetizationServices::Internet::IsAvaialble()) {
    // Queues itself again instead of blocking, with no limit on the number of tries, so an offline
    // device starts as soon as a check succeeds.
    DelayedActionManager::Add(WaitForInternetThenStart, 1.0f, true);
    return;
  }
  AnalyticsManager::Initialize();
  analyticsStarted = true;
  // Ads have the shorter delay, 1 against 2, which gives the ads side time to set its consent
  // target before the decision is applied.
  DelayedActionManager::Add(MonetizationInitializeOnLoad::InitAds, 1.0f, true);
  DelayedActionManager::Add(MonetizationInitializeOnLoad::GatherConsent, 2.0f, true);
}

// Reports the settings in force after a fetch as one analytics event. Text that is empty or cannot
// be parsed sends nothing.
void OnRemoteFetchComplete() {
  const std::string settings = MonetizationServices::Remote::GetRemoteValue<std::string>("AdsSettings");
  if (settings.empty()) return;
  std::string failure;
  std::vector<std::string> repeated;
  std::optional<EventParameters> map = ParseEventParameters(settings, failure, &repeated);
  if (!map) {
    Message::LogWarning(Tag::SDK, "Remote \"AdsSettings\" is not usable (" + failure + "); not reported");
    return;
  }
  // Repeated keys only cause warnings; the event is still sent.
  for (const std::string& key : repeated) {
    Message::LogWarning(Tag::SDK, "Remote \"AdsSettings\": key \"" + key + "\" is given more than once; the last one is used");
  }
  EventParameters params = EventParameters::object();
  // Nests the settings under one key: {"InGameAd":30} is sent as
  // {"RemoteSettings":{"InGameAd":30}}.
  params["RemoteSettings"] = std::move(*map);
  MonetizationServices::Analytics::SendEvent("Monetization", params);
}

}  // namespace

// Belongs before Initialize: the panels are registered here, and LoadPrivacyPolicyPanel later
// instantiates one by its path.
void MonetizationInitializeOnLoad::Activate() {
  PrivacyPolicyPanelPrefab::Register();
  InternetPanelPrefab::Register();
  // Counts this launch before logging it, so a stored 4 is logged as 5.
  MonetizationPreferences::SessionCount.Set(MonetizationPreferences::SessionCount.Get() + 1);
  Message::Log(Tag::SDK, "Session Count : " + std::to_string(MonetizationPreferences::SessionCount.Get()));
  AppMetricaAnalyticsNetwork::Activate();
}

void MonetizationInitializeOnLoad::OnGameInitialized() {
  // With AutoInitialize off nothing more happens here, and the game has to call Initialize itself.
  if (ConfigurationLoader::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK).AutoInitialize) Initialize();
}

void MonetizationInitializeOnLoad::Initialize() {
  Message::Log(Tag::SDK, std::string("Initializing QVMonetization v") + MonetizationConstants::Version);
  GameObject& object = World::current().create("MonetizationObject");
  // The runner ticks the runtime's services, so it is added before the steps below queue any
  // delayed work.
  object.addComponent<MonetizationRunner>();
  Screen::setSleepTimeout(Screen::NeverSleep);
  // Must precede the policy step: with a policy already accepted, that step can start analytics
  // within the same call.
  SetDefaultRemoteValues();
  LoadPrivacyPolicyPanel();
}

void MonetizationInitializeOnLoad::SetDefaultRemoteValues() {
  const auto remote = ConfigurationLoader::Load<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
  MonetizationServices::Remote::AddOrUpdateValue("AdsSettings", remote.ToJsonText());
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_Enabled", false);
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_MaxValue", 0.15f);
  // Replaces an earlier subscription, so a second Initialize does not report each fetch twice.
  if (fetchHandlerId) MonetizationServices::Remote::UnsubscribeOnFetchComplete(fetchHandlerId);
  fetchHandlerId = MonetizationServices::Remote::SubscribeOnFetchComplete(OnRemoteFetchComplete);
}

void MonetizationInitializeOnLoad::LoadPrivacyPolicyPanel() {
  // HasUserConsent becomes true when a consent flow completes; from then on the stored
  // PersonalizedAds is kept across starts.
  if (!MonetizationPreferences::HasUserConsent.Get()) MonetizationPreferences::PersonalizedAds.Set(true);
  if (MonetizationPreferences::PrivacyPolicy.Get()) {
    OnAccepted();
    return;
  }
  const auto config = ConfigurationLoader::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
  // Without a panel there is nothing to accept, so this path ends here and starts neither
  // analytics, ads nor consent.
  if (!PrefabLibrary::Instantiate(config.PanelPath)) return;
  PrivacyPolicyPanel::SubscribeOnPolicyAccepted(OnAccepted);
}

void MonetizationInitializeOnLoad::OnAccepted() { WaitForInternetThenStart(); }

void MonetizationInitializeOnLoad::InitAds() {
  AdsManager::Initialize(ConfigurationLoader::Load<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits));
}

void MonetizationInitializeOnLoad::GatherConsent() {
  Message::Log(Tag::Consent, "GatherConsent");
  const auto config = ConfigurationLoader::Load<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
  // The handler runs for every outcome, so after an error the previously stored flags are applied.
  // Applying is queued, which puts it after the remaining completion handlers.
  ConsentManager::UMP().Initialize(config, [](const std::string& message) {
    Message::Log(Tag::Consent, "Response : " + message);
    ConsentManager::UpdateConsentOnMainThread();
  });
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
  // Opening the link sends the user out of the app; the timer is moved first so that the return
  // does not count as a reason for an app-open ad.
  MonetizationServices::Ads::ExtendAppOpenTime();
  const auto config = ConfigurationLoader::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
  if (!config.PrivacyPolicyLink.empty()) Application::openURL(config.PrivacyPolicyLink);
}

bool MonetizationInitializeOnLoad::AnalyticsStarted() { return analyticsStarted; }

// Returns the runtime to its state before a launch. The order matters: callbacks and queued work
// go first, then the SDKs, then the ads manager.
void MonetizationInitializeOnLoad::ResetForLaunch() {
  analyticsStarted = false;
  if (fetchHandlerId) MonetizationServices::Remote::UnsubscribeOnFetchComplete(fetchHandlerId);
  fetchHandlerId = 0;
  // Steps still queued belong to the old launch and would otherwise run in the next one.
  ThreadDispatcher::dispatcher().Clear();
  DelayedActionManager::actionService().Clear();
  PrivacyPolicyPanel::ClearCallbacks();
  MonetizationRunner::ClearOnAppFocus();
  AnalyticsManager::ResetForLaunch();
  // Comes before the UMP reset, so the old consent service is already gone and a late answer finds
  // its token expired.
  ConsentManager::ResetForLaunch();
  InternetPanelManager::ResetForLaunch();
  ump::ConsentInformation::Reset();
  RemoteConfigManager::Dispose();
  appmetrica::AppMetrica::Reset();
  adjust::Adjust::Reset();
  firebase::FirebaseApp::Reset();
  firebase::FirebaseRemoteConfig::Reset();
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
