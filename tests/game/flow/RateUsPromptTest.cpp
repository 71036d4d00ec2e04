#include "engine/animation/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "game/flow/FlowTestBuild.h"
#include "game/flow/InAppReview.h"
#include "game/flow/PopupHandler_ZK.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class RateUsPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clearHistory();
    UrlOpener::clearRecord();
    GameManager::Instance().PopOnHandler = true;  // the lists run the prompt once something was picked
  }
  bool shown(const std::string& path) const {
    // The true argument lets find reach inactive objects; a missing object and a hidden one both
    // give false.
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  void visit(const char* scene = "EventSelection-AB1") {
    // ASSERT_TRUE leaves only this helper, so the calling test runs on after a failed load.
    ASSERT_TRUE(harness.loadScene(scene));
    harness.stepFrames(2);
  }
  Animator* cards(const char* holder) const { return harness.find(holder, true)->getComponent<Animator>(); }

  test::FlowTestResources resources;
  // Must stay above harness, which is built from this path; reverse destruction then ends the
  // harness before the directory object.
  test::TempDir dir{"rate-us"};
  Harness harness{test::flowTestBuild(dir.path().string())};
};

// The prompt is due when the count stored before a start is a multiple of 3, and each start stores
// one more: start 3 finds 3, shows the prompt and leaves 4.
TEST_F(RateUsPrompt, ShowsOnEveryThirdStartUntilThePlayerRates) {
  std::vector<int> shownOn;
  for (int start = 1; start <= 9; ++start) {
    visit(start % 2 ? "EventSelection-AB1" : "SelectionFreeMode");  // one count over all scenes
    if (shown("RateUsPopup")) shownOn.push_back(start);
    EXPECT_EQ(PopupHandler_ZK::instance->showingRatePopup, shown("RateUsPopup"));
    EXPECT_EQ(harness.store().getInt("ratePopupCount"), start + 1);
  }
  EXPECT_EQ(shownOn, (std::vector<int>{3, 6, 9}));

  // 12 would be due, so AppRate alone keeps the prompt away; the unchanged count shows that starts
  // are no longer counted after a rating.
  harness.store().setInt("ratePopupCount", 12);
  harness.store().setInt("AppRate", 1);
  visit();
  EXPECT_FALSE(shown("RateUsPopup"));
  EXPECT_EQ(harness.store().getInt("ratePopupCount"), 12);
}

TEST_F(RateUsPrompt, TheListsRunThePromptOnlyOnceThePlayerHasPickedSomething) {
  GameManager::Instance().PopOnHandler = false;
  // 3 makes the prompt due, so its absence comes from PopOnHandler; the disabled handler writes
  // neither the count nor StartDate.
  harness.store().setInt("ratePopupCount", 3);
  for (const char* scene : {"EventSelection-AB1", "SelectionFreeMode", "SelectionMultiEvents", "EventSelection"}) {
    visit(scene);
    EXPECT_FALSE(shown("RateUsPopup")) << scene;
    EXPECT_FALSE(harness.find("PopupHandler")->getComponent<PopupHandler_ZK>()->enabled()) << scene;
  }
  EXPECT_EQ(harness.store().getInt("ratePopupCount"), 3);
  EXPECT_FALSE(harness.store().hasKey("StartDate"));

  GameManager::Instance().PopOnHandler = true;
  visit("SelectionFreeMode");
  EXPECT_TRUE(shown("RateUsPopup"));
}

TEST_F(RateUsPrompt, TheFirstVisitStampsTheStartDateOnce) {
  visit();
  ASSERT_TRUE(harness.store().hasKey("StartDate"));
  const std::string first = harness.store().getString("StartDate");
  const auto stamp = DateTime::parseStamp(first);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(DateTime::fromBinary(*stamp).kind, DateTime::Kind::Local);
  EXPECT_EQ(PopupHandler_ZK::instance->oldDate, DateTime::fromBinary(*stamp).ticks);
  visit();
  EXPECT_EQ(harness.store().getString("StartDate"), first);
  EXPECT_GE(PopupHandler_ZK::instance->currentDate, PopupHandler_ZK::instance->oldDate);

  // Text that cannot be parsed is logged, and oldDate falls back to currentDate, which makes the
  // elapsed time zero.
  harness.store().setString("StartDate", "yesterday");
  visit();
  EXPECT_TRUE(Log::contains("[RateUs] \"StartDate\" holds \"yesterday\""));
  EXPECT_EQ(PopupHandler_ZK::instance->oldDate, PopupHandler_ZK::instance->currentDate);
}

TEST_F(RateUsPrompt, EveryStarCountLightsThatManyStarsAndLeadsToTheStorePage) {
  for (int index = 0; index < 5; ++index) {
    // The previous pass stored AppRate 1, which would suppress the prompt, so each pass starts
    // unrated and with a due count.
    harness.store().setInt("AppRate", 0);
    harness.store().setInt("ratePopupCount", 3);
    UrlOpener::clearRecord();
    Log::clearHistory();
    visit();
    ASSERT_TRUE(shown("RateUsPopup"));
    // Object names count from 1: index 2 presses Star3 and must light Star1 to Star3.
    ASSERT_TRUE(harness.press("RateUsPanel/Star" + std::to_string(index + 1)).reachedTarget());
    for (int star = 0; star < 5; ++star) {
      EXPECT_EQ(shown("Star" + std::to_string(star + 1) + "/Lit"), star <= index) << index << " " << star;
      EXPECT_FALSE(harness.find("Star" + std::to_string(star + 1))->getComponent<ui::Button>()->interactable());
    }
    EXPECT_EQ(harness.store().getInt("AppRate"), 1);
    EXPECT_TRUE(Log::contains("RatesUs Link"));
    EXPECT_EQ(UrlOpener::opened(),
              (std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.quorvane.princessdressup"}));
    // The popup is still up 0.9 s after the press and gone by 1.05 s; closing also resets the
    // stars for the next showing.
    harness.stepSeconds(0.9);
    EXPECT_TRUE(shown("RateUsPopup"));
    harness.stepSeconds(0.15);
    EXPECT_FALSE(shown("RateUsPopup"));
    EXPECT_FALSE(harness.find("Star1/Lit", true)->activeSelf());
    EXPECT_TRUE(harness.find("Star1", true)->getComponent<ui::Button>()->interactable());
  }
}

TEST_F(RateUsPrompt, TheCloseControlGrowsInAfter3sAndClosingThanksThePlayer) {
  harness.store().setInt("ratePopupCount", 3);
  visit();
  GameObject* close = harness.find("RateUsPanel/Close");
  EXPECT_LT(close->transform().localScale().x, 0.01f);
  // Growth starts around the 3 s mark: under half size at 3.0 s, exactly full size at 3.35 s.
  harness.stepSeconds(3.0);
  EXPECT_LT(close->transform().localScale().x, 0.5f);
  harness.stepSeconds(0.35);
  EXPECT_EQ(close->transform().localScale().x, 1.f);
  ASSERT_TRUE(harness.press("RateUsPanel/Close").reachedTarget());
  EXPECT_FALSE(shown("SuggestionBox"));
  EXPECT_TRUE(shown("ThankYou_Text"));
  harness.stepSeconds(0.5);
  EXPECT_EQ(harness.find("ThankYou_Text")->transform().localScale().x, 1.f);
  harness.stepSeconds(0.6);
  EXPECT_FALSE(shown("RateUsPopup"));
  // The -1 fallback tells an absent key from a stored 0.
  EXPECT_EQ(harness.store().getInt("AppRate", -1), -1);  // closing is no rating
  EXPECT_TRUE(UrlOpener::opened().empty());
}

TEST_F(RateUsPrompt, TheHandlersRateButtonOpensTheAppDetailsPage) {
  visit();
  ASSERT_TRUE(harness.press("/EventSelectionCanvas/Rate").reachedTarget());
  EXPECT_TRUE(UrlOpener::wasOpened("details?id=com.quorvane.princessdressup"));
  EXPECT_EQ(harness.store().getInt("AppRate"), 1);
}

TEST_F(RateUsPrompt, TheCardAnimationWaitsForThePromptToClose) {
  harness.store().setInt("AppRate", 1);
  visit("MainSelection");
  EXPECT_FALSE(cards("IndiObj")->enabled());
  harness.stepSeconds(0.3);
  EXPECT_TRUE(cards("IndiObj")->enabled());
  EXPECT_EQ(cards("IndiObj")->currentStateName(), "Cards2");
  EXPECT_FALSE(cards("VelmoranObj")->enabled());

  harness.store().setInt("AppRate", 0);
  harness.store().setInt("ratePopupCount", 6);
  visit("MainSelection");
  // Without a prompt 0.3 s was enough for the cards, so after a full second only the open popup
  // can be holding them back.
  harness.stepSeconds(1);
  EXPECT_FALSE(cards("IndiObj")->enabled());
  ASSERT_TRUE(harness.press("RateUsPanel/Star3").reachedTarget());
  harness.stepSeconds(1.05);
  EXPECT_TRUE(cards("IndiObj")->enabled());
  EXPECT_EQ(cards("IndiObj")->currentStateName(), "Cards2");
}

class InAppReviewRequest : public RateUsPrompt {
 protected:
  void SetUp() override {
    RateUsPrompt::SetUp();
    // The counters are static and outlive a test, so they are reset here and again in TearDown.
    playreview::ReviewManager::reset();
    harness.world().create("InAppReview").addComponent<InAppReview>();
  }
  void TearDown() override { playreview::ReviewManager::reset(); }
};

TEST_F(InAppReviewRequest, AGrantedRequestLaunchesThePromptAndAFailedOneEndsSilently) {
  ASSERT_NE(InAppReview::Instance, nullptr);
  InAppReview::Instance->ShowInGameRating();
  EXPECT_EQ(playreview::ReviewManager::requestCount(), 1);
  // The answer arrives between 0.25 s and 0.35 s after the request, and the prompt is launched
  // only then.
  harness.stepSeconds(0.25);
  EXPECT_EQ(playreview::ReviewManager::launchCount(), 0);
  harness.stepSeconds(0.1);
  EXPECT_EQ(playreview::ReviewManager::launchCount(), 1);
  EXPECT_TRUE(playreview::ReviewManager::promptShowing());
  harness.stepSeconds(2.05);
  EXPECT_FALSE(playreview::ReviewManager::promptShowing());

  playreview::ReviewManager::setRequestAnswer(playreview::ReviewErrorCode::ErrorRequestingFlow);
  InAppReview::Instance->ShowInGameRating();
  // The failed request is counted but launches nothing, so the launch count keeps the 1 from the
  // granted request.
  harness.stepSeconds(3);
  EXPECT_EQ(playreview::ReviewManager::requestCount(), 2);
  EXPECT_EQ(playreview::ReviewManager::launchCount(), 1);
  EXPECT_FALSE(playreview::ReviewManager::promptShowing());
}

TEST_F(InAppReviewRequest, TheStoreShowsOnePromptARunAndLaterLaunchesFinishWithNothingShown) {
  InAppReview::Instance->ShowInGameRating();
  harness.stepSeconds(0.4);
  EXPECT_TRUE(playreview::ReviewManager::promptShowing());
  harness.stepSeconds(2);
  InAppReview::Instance->ShowInGameRating();
  harness.stepSeconds(0.4);
  EXPECT_EQ(playreview::ReviewManager::launchCount(), 2);
  EXPECT_EQ(playreview::ReviewManager::promptCount(), 1);
  EXPECT_FALSE(playreview::ReviewManager::promptShowing());
}

// Refusal is immediate: the operation is done without stepping any time, and it is not counted as
// a launch.
TEST(PlayReviewStandIn, ALaunchWithoutReviewInformationIsRefused) {
  playreview::ReviewManager::reset();
  playreview::ReviewManager manager;
  auto launch = manager.LaunchReviewFlow({});
  EXPECT_TRUE(launch.IsDone());
  EXPECT_EQ(launch.Error(), playreview::ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(playreview::ReviewManager::launchCount(), 0);
}

}  // namespace
