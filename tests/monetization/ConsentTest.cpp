/*
 * Runs the consent flow against a simulated consent SDK and checks how the player's answer spreads
 * to the stored preferences, Firebase, Adjust and the ads side. A test sets the device region,
 * lets gather() start the flow and step frames until the form is up, answers it with a string of
 * purposes, and steps again so that the answer is applied. The game's time scale and audio are
 * paused while the form shows and restored afterwards. FakeAds takes the place of the ads manager
 * and records what it is told.
 */
#include "monetization/consent/ConsentManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/store/Prefs.h"
#include "monetization/consent/ConsentPreferencesButton.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationPreferences.h"
#include "sdk/Outbox.h"
#include "sdk/android/PlatformOverlay.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/ump/ConsentInformation.h"
#include "support/RuntimeRun.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Counts calls and keeps the last values. Tests reset it by assigning a fresh FakeAds to the same
// object, so the pointer held by ConsentManager stays valid.
struct FakeAds : IConsentAdsTarget {
  void SetApplovinConsent(bool consent, bool notSell) override {
    ++applied;
    hasUserConsent = consent;
    doNotSell = notSell;
  }
  void HoldAppOpenForConsentForm() override { ++holds; }
  int applied = 0, holds = 0;
  bool hasUserConsent = false, doNotSell = false;
};

// Counting from 1, positions 1, 2, 3, 4, 7, 9 and 10 must each hold "1", as the row "1111001011"
// shows. Positions 5, 6 and 8 and anything after the tenth are free.
TEST(PurposeConsent, OnlyTheSevenExaminedPurposesDecide) {
  const struct {
    const char* purposes;
    bool personalized;
  } cases[] = {
      {"1111111111", true},
      {"1111011111", true},   // purpose 5 refused: not examined
      {"1111000101", false},  // purpose 10 refused
      {"1111001011", true},   // only the seven examined purposes given
      {"1111xx1x11", true},   // other positions do not matter
      {"1110111111", false},  // purpose 4 refused
      {"0111111111", false},
      {"1111112111", false},  // anything but "1" at an examined position
      {"111111111", false},   // shorter than ten
      {"", false},
      {"11111111111111111111", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdmobConsentManagement::PersonalizedFor(c.purposes), c.personalized) << c.purposes;
  }
}

class Consent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enough memory for AppLovin to take part; at 2048 it is left out, as a later test shows.
    SystemInfo::overrideSystemMemorySize(4096);
    ConsentManager::SetAdsTarget(&ads);
    MonetizationPreferences::PersonalizedAds.Set(true);  // as the start-up stores it on a fresh install
    run.startAnalytics();
    // Starting analytics logs and records things as well, so both stores are emptied to leave only
    // what the consent flow adds.
    Log::clearHistory();
    sdk::Outbox::clear();
  }
  void TearDown() override {
    // ConsentManager holds a plain pointer to the ads member, which dies with the fixture, so it
    // must be detached here.
    ConsentManager::SetAdsTarget(nullptr);
    SystemInfo::clearOverrides();
    // A test that stops at an ASSERT while the form is up would otherwise leave the audio paused
    // for the next one.
    AudioListener::setPause(false);
  }
  // The start-up's consent step, then the frames until the form is up (or the flow is done).
  void gather(ump::DeviceRegion region) {
    // The region has to be set before the flow starts, because it decides whether a form is
    // required.
    ump::ConsentInformation::SetDeviceRegion(region);
    MonetizationInitializeOnLoad::GatherConsent();
    run.step(0.7);
  }
  // Returns the first sharing record in the outbox, or null if there is none. Callers that loop
  // must clear the outbox between cases, or they would read the previous answer again.
  nlohmann::json adjustSharing() {
    for (const auto& r : sdk::Outbox::records("adjust")) {
      if (r.value("type", "") == "third_party_sharing") return r["granularOptions"]["google_dma"];
    }
    return nullptr;
  }
  test::RuntimeRun run;
  FakeAds ads;
};

TEST_F(Consent, TheFormPausesTheGameAndItsAnswerIsAppliedToEverySdk) {
  const struct {
    const char* answer;
    bool personalized;
  } cases[] = {{ump::ConsentInformation::kAcceptAll, true}, {ump::ConsentInformation::kRejectAll, false}};
  for (const auto& c : cases) {
    // Removes what the previous case stored, so that its answer cannot pass for this one's.
    Prefs::deleteKey("IABTCF_PurposeConsents");
    MonetizationPreferences::HasUserConsent.Set(false);
    ads = FakeAds{};
    // An unusual scale shows that the value from before the form is restored, and not simply set
    // to 1.
    Time::setTimeScale(0.5f);
    gather(ump::DeviceRegion::Regulated);
    ASSERT_TRUE(ump::ConsentInformation::FormShowing()) << c.answer;
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(ads.holds, 1);
    EXPECT_TRUE(Log::contains("[AppCycle] TimeScale : 0"));

    ASSERT_TRUE(ump::ConsentInformation::Answer(c.answer));
    run.step(0.1);
    EXPECT_TRUE(Log::contains("[Consent] Response : Obtained Successfully")) << c.answer;
    EXPECT_TRUE(Log::contains("[AppCycle] TimeScale : 0.5")) << c.answer;
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(MonetizationPreferences::HasUserConsent.Get());
    EXPECT_TRUE(MonetizationPreferences::ConsentEuropeanArea.Get());
    EXPECT_EQ(MonetizationPreferences::PersonalizedAds.Get(), c.personalized) << c.answer;

    // The answer decides the two advertising consents, while analytics storage is granted even
    // after a full refusal.
    const auto expected = c.personalized ? firebase::ConsentStatus::Granted : firebase::ConsentStatus::Denied;
    EXPECT_EQ(firebase::FirebaseAnalytics::Consent(firebase::ConsentType::AdPersonalization), expected);
    EXPECT_EQ(firebase::FirebaseAnalytics::Consent(firebase::ConsentType::AdUserData), expected);
    EXPECT_EQ(firebase::FirebaseAnalytics::Consent(firebase::ConsentType::AnalyticsStorage),
              firebase::ConsentStatus::Granted);
    EXPECT_EQ(ads.applied, 1);
    EXPECT_EQ(ads.hasUserConsent, c.personalized);
    // Refusing personalization is passed on as a request not to sell data, so the two flags are
    // opposites.
    EXPECT_EQ(ads.doNotSell, !c.personalized);
    const std::string flag = c.personalized ? "1" : "0";
    EXPECT_EQ(adjustSharing(), nlohmann::json({{"eea", "1"}, {"ad_personalization", flag}, {"ad_user_data", flag}}));
    sdk::Outbox::clear();
    Log::clearHistory();
  }
}

TEST_F(Consent, WithoutAFormTheStoredFlagsStandAndTheFlowStillCompletes) {
  const struct {
    const char* what;
    bool online;
    const char* response;
  } cases[] = {{"outside the regulated region", true, "[Consent] Response : CanRequestAds"},
               {"offline", false, "[Consent] Response : UpdateError : Error making request."}};
  for (const auto& c : cases) {
    // Starts from false, so the true expected below proves that the flow ran to its end without a
    // form.
    MonetizationPreferences::HasUserConsent.Set(false);
    Reachability::setOverride(c.online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable);
    gather(ump::DeviceRegion::Other);
    EXPECT_FALSE(ump::ConsentInformation::FormShowing()) << c.what;
    EXPECT_TRUE(Log::contains(c.response)) << c.what;
    EXPECT_TRUE(MonetizationPreferences::HasUserConsent.Get()) << c.what;
    EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get()) << c.what;
    EXPECT_EQ(Time::timeScale(), 1.f) << c.what;
    // No form means no European area, hence "0", and the personalization flag stored in SetUp goes
    // out unchanged.
    EXPECT_EQ(adjustSharing(), nlohmann::json({{"eea", "0"}, {"ad_personalization", "1"}, {"ad_user_data", "1"}}));
    sdk::Outbox::clear();
    Reachability::clearOverride();
  }
}

TEST_F(Consent, AppLovinIsLeftAloneOnSmallDevicesAndFirebaseBeforeItIsUp) {
  // Lowers the size set in SetUp, after which the ads target must not be called at all.
  SystemInfo::overrideSystemMemorySize(2048);
  ConsentManager::UpdateConsentOnMainThread();
  run.step(0.05);
  EXPECT_EQ(ads.applied, 0);
  EXPECT_FALSE(Log::contains("[Applovin] DoNotSell"));

  test::RuntimeRun fresh;  // analytics not started
  ConsentManager::UpdateConsentOnMainThread();
  fresh.step(0.05);
  EXPECT_TRUE(Log::contains("[Firebase] Failed to apply consent settings because analytics not initialized."));
}

TEST_F(Consent, ThePreferencesButtonShowsWhereRequiredAndReopensTheForm) {
  for (auto region : {ump::DeviceRegion::Other, ump::DeviceRegion::Regulated}) {
    gather(region);
    // Only the regulated region raises a form in gather(); it has to be answered before the button
    // can open another.
    if (ump::ConsentInformation::FormShowing()) ump::ConsentInformation::Answer(ump::ConsentInformation::kAcceptAll);
    run.step(0.1);
    GameObject& parent = run.harness().world().create("ConsentButtonParent");
    auto& button = run.harness().world().create("ConsentButton").addComponent<ConsentPreferencesButton>();
    // Assigned before the step below, by the end of which the button has shown or hidden its
    // parent.
    button.buttonParent = &parent;
    run.step(0.05);
    const bool required = region == ump::DeviceRegion::Regulated;
    EXPECT_EQ(parent.activeSelf(), required);
    if (!required) continue;

    // Forgets the call made for the first form, so that applied counts the reopened one alone.
    ads = FakeAds{};
    button.OpenSettings();
    button.OpenSettings();  // ignored while loading
    EXPECT_TRUE(android::PlatformOverlay::wasShown("Loading Consent!"));
    run.step(0.4);
    // One form came from gather() and one from the button, so the second OpenSettings call added
    // none.
    EXPECT_EQ(ump::ConsentInformation::FormsShown(), 2);
    // The fourth purpose is refused, which is enough to turn personalized ads off again after the
    // earlier full consent.
    ASSERT_TRUE(ump::ConsentInformation::Answer("1110111111"));
    run.step(0.1);
    EXPECT_FALSE(button.isLoading);
    EXPECT_FALSE(MonetizationPreferences::PersonalizedAds.Get());
    EXPECT_EQ(ads.applied, 1);
    EXPECT_TRUE(ads.doNotSell);
  }
}

}  // namespace
