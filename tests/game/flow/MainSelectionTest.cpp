#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AppMetrica_Calling.h"
#include "game/flow/FlowTestBuild.h"
#include "game/flow/MainSelection.h"
#include "game/flow/ScrollSnapRect.h"
#include "game/flow/SettingPanel.h"
#include "game/studio/DressUpTheme.h"
#include "sdk/android/Vibrator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Targets of the carousel pages, in page order; registered as empty scenes so that starting an
// event has somewhere to go.
constexpr const char* kVersusScenes[] = {"Multi-Indian Princess-AB1", "Multi-Velmoran Princess-AB1",
                                         "Multi-Formal Princess-AB1", "Multi-Egyption Princess-AB1",
                                         "Multi-Arabic Princess-AB1"};

// The flow build with empty stand-ins for the event scenes the hub opens.
HarnessDef hubBuild(const std::string& dir) {
  HarnessDef d = test::flowTestBuild(dir);
  // The capture copies the existing launch step before the assignment replaces it. The new step
  // runs the old one first and then adds its scenes to the same scene manager.
  d.onLaunch = [launch = d.onLaunch](Harness& h) {
    launch(h);
    for (const char* scene : kVersusScenes) h.scenes().registerScene(scene, [](World&) {});
    h.scenes().registerScene("Indian Princess", [](World&) {});
  };
  return d;
}

// One recorded analytics call, kept by value so that it can be checked after the call has
// returned.
struct SentEvent {
  std::string name;
  EventParameters parameters;
};

class Hub : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clearHistory();
    // The sender is static and captures this fixture, so it must not stay installed after the
    // test.
    AppMetrica_Calling::setSender([this](const std::string& name, const EventParameters& p) { sent.push_back({name, p}); });
    android::Vibrator::device().clearCalls();
    harness.store().setInt("AppRate", 1);  // the rate-us prompt (every third start) stays away
  }
  // Takes the recording sender away while the list it writes to still exists.
  void TearDown() override { AppMetrica_Calling::setSender(nullptr); }

  // Opens the hub and waits until its carousel has slid in (0.5 s + 0.8 s) and pages.
  void open(const char* scene = "MainSelection-AB1") {
    ASSERT_TRUE(harness.loadScene(scene));
    // 1.4 s leaves a small margin over the 1.3 s of the slide-in; before that the pager is not
    // enabled and paging would be tested too early.
    harness.stepSeconds(1.4);
    ASSERT_TRUE(pager().isActiveAndEnabled());
  }
  // Valid only while a hub scene is loaded. Fetch it again after open(), since loading the scene
  // replaces its objects.
  MainSelection& hub() const { return *MainSelection::Instance; }
  ScrollSnapRect& pager() const { return *harness.find("ModeCarousel")->getComponent<ScrollSnapRect>(); }
  std::string text(const char* path) const { return harness.find(path, true)->getComponent<ui::Text>()->text; }
  // An image without a sprite gives an empty name, so the comparison fails readably instead of
  // crashing.
  std::string picture(const char* path) const {
    const auto& sprite = harness.find(path, true)->getComponent<ui::Image>()->sprite;
    return sprite ? sprite->name : "";
  }
  bool shown(const char* path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  // Waits for the page slide to end, for at most 3 s. A timeout is not reported here; the page
  // checks after it catch a carousel that never came to rest.
  void settle() { harness.stepUntil([&] { return !pager().lerping(); }, 3); }
  // Object names count pages from 1 while currentPage() counts from 0, so page(3) is the object of
  // current page 2.
  static std::string page(int n) { return "ModeCarousel/Viewport/Content/Page" + std::to_string(n); }

  test::FlowTestResources resources;
  test::TempDir dir{"hub"};
  Harness harness{hubBuild(dir.path().string())};
  std::vector<SentEvent> sent;
};

TEST_F(Hub, TheTopBarShowsTheStoredAvatarLevelExperienceAndCoins) {
  open();
  // With nothing stored, the bar falls back to the first avatar, level 0 and no coins.
  EXPECT_EQ(picture("MyPic"), "Avatars/1");
  EXPECT_EQ(picture("MyPic2"), "Avatars/1");
  EXPECT_EQ(text("CoinsAre"), "00");
  EXPECT_EQ(text("LevelNo"), "0");

  harness.store().setInt("PicTrue", 1);
  harness.store().setInt("PicNo", 3);
  harness.store().setInt("XplevelNo", 4);
  harness.store().setInt("XpAmount", 50);
  harness.store().setInt("TotalCoins", 7);
  // The hub is opened again so that the new avatar, level and experience are picked up.
  open();
  EXPECT_EQ(picture("MyPic"), "Avatars/3");
  EXPECT_EQ(picture("MyPic2"), "Avatars/3");
  EXPECT_EQ(text("LevelNo"), "4");
  EXPECT_EQ(text("CoinsAre"), "07");
  EXPECT_FLOAT_EQ(harness.find("XpBar")->getComponent<ui::Image>()->fillAmount(), 0.5f);
  harness.store().setInt("TotalCoins", 1234);
  // The coin label follows the store while the hub stays open: one frame is enough, without
  // loading the scene again.
  harness.stepFrames(1);
  EXPECT_EQ(text("CoinsAre"), "1234");

  harness.store().setInt("PicNo", 40);  // no such avatar
  open();
  EXPECT_EQ(picture("MyPic"), "Avatars/1");
  EXPECT_TRUE(Log::contains("\"PicNo\" 40 is not an avatar"));
}

TEST(HubCoins, AtLeastTwoDigits) {
  // The padding applies to the digits and not to the sign, so -5 becomes "-05"; longer numbers are
  // left whole.
  const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {42, "42"}, {1234, "1234"}, {-5, "-05"}};
  for (auto [value, shown] : cases) EXPECT_EQ(MainSelection::TwoDigits(value), shown) << value;
}

TEST_F(Hub, EveryPagePicksItsEventOnlyWhenItsLockIsBought) {
  struct Case {
    int page;
    const char* boughtKey;  // nullptr: nothing bought
    const char* event;
  };
  const Case cases[] = {
      {0, nullptr, "Multi-Indian Princess-AB1"},
      {1, nullptr, "Multi-Velmoran Princess-AB1"},
      {2, nullptr, "Multi-Indian Princess-AB1"},
      {2, "FormalModeLock", "Multi-Formal Princess-AB1"},
      {3, "FormalModeLock", "Multi-Indian Princess-AB1"},
      {3, "EgyptionModeLock", "Multi-Egyption Princess-AB1"},
      {4, "EgyptionModeLock", "Multi-Indian Princess-AB1"},
      {4, "Arabiclock", "Multi-Arabic Princess-AB1"},
  };
  for (const Case& c : cases) {
    for (const char* key : {"FormalModeLock", "EgyptionModeLock", "Arabiclock"}) harness.store().setInt(key, 0);
    if (c.boughtKey) harness.store().setInt(c.boughtKey, 1);
    open();
    for (int i = 0; i < c.page; ++i) harness.press("Next");
    settle();
    EXPECT_EQ(pager().currentPage(), c.page);
    EXPECT_EQ(GameManager::Instance().EventSelected, c.event) << c.page << " " << (c.boughtKey ? c.boughtKey : "");
    for (int n = 1; n <= int(std::size(kDressUpThemes)); ++n) {  // a page per theme
      const std::string icon = "PageIcons/Icon" + std::to_string(n);
      EXPECT_EQ(picture(icon.c_str()), n - 1 == c.page ? "UI/Dot/Selected" : "UI/Dot") << icon;
    }
  }
}

TEST_F(Hub, PagesClampAtBothEnds) {
  open();
  const int pages = int(std::size(kDressUpThemes));
  for (int i = 0; i < pages + 3; ++i) harness.press("Next");
  settle();
  EXPECT_EQ(pager().currentPage(), pages - 1);
  for (int i = 0; i < pages + 3; ++i) harness.press("Prev");
  settle();
  EXPECT_EQ(pager().currentPage(), 0);
  EXPECT_EQ(GameManager::Instance().EventSelected, "Multi-Indian Princess-AB1");
}

TEST_F(Hub, AFastSwipeTurnsOnePageAndASlowDragSettlesOnTheNearest) {
  struct Case {
    float dx;
    // Six frames make a drag of 0.1 s, 60 frames one of a full second; a negative dx pulls the
    // next page in.
    int frames;  // at 60 frames a second
    int page;
  };
  const Case cases[] = {
      {-300, 6, 1},   // fast and longer than the threshold: one page on
      {-60, 6, 0},    // fast but too short: back to the nearest
      {-300, 60, 0},  // slow: the nearest page is still the first
      {-500, 60, 1},  // slow past the middle: the nearest is the second
      {-1200, 6, 1},  // fast but longer than a page: the nearest
  };
  for (const Case& c : cases) {
    // Opening the hub again puts the carousel back on its first page, where each drag has to
    // start.
    open();
    ASSERT_TRUE(harness.drag(page(1) + "/IndianCard", {c.dx, 0}, c.frames).ok());
    settle();
    EXPECT_EQ(pager().currentPage(), c.page) << c.dx << " over " << c.frames;
  }
  open();
  harness.press("Next");
  harness.press("Next");
  settle();
  // The same fast swipe in the other direction: from page 2 it must go back exactly one page, to
  // 1.
  ASSERT_TRUE(harness.drag(page(3) + "/FormalCard", {300, 0}, 6).ok());  // back
  settle();
  EXPECT_EQ(pager().currentPage(), 1);
  EXPECT_EQ(GameManager::Instance().EventSelected, "Multi-Velmoran Princess-AB1");
}

TEST_F(Hub, BuyingACardLockWithExactlyItsPriceOpensTheCardForGood) {
  // Exactly the price, the smallest amount that may buy this lock; the balance must end at 0.
  harness.store().setInt("TotalCoins", 500);
  open();
  const std::string lock = page(3) + "/FormalCard/FormalModeLock";
  ui::Button* card = harness.find(page(3) + "/FormalCard")->getComponent<ui::Button>();
  // While the lock is in place the card's own button is off, so the card cannot start its event.
  EXPECT_FALSE(card->isActiveAndEnabled());
  harness.press("Next");
  harness.press("Next");
  settle();
  ASSERT_TRUE(harness.press(lock).ok());
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 0);
  EXPECT_EQ(harness.store().getInt("FormalModeLock"), 1);
  EXPECT_FALSE(shown(lock.c_str()));
  EXPECT_TRUE(card->isActiveAndEnabled());
  EXPECT_TRUE(android::Vibrator::device().calls().empty());

  open();  // a later visit finds it open
  EXPECT_FALSE(shown(lock.c_str()));
  // The card is looked up again because the pointer from above belongs to the scene that open()
  // has replaced.
  EXPECT_TRUE(harness.find(page(3) + "/FormalCard")->getComponent<ui::Button>()->isActiveAndEnabled());
}

TEST_F(Hub, TooFewCoinsShowTheMarkAndVibrateAndChangeNothing) {
  harness.store().setInt("TotalCoins", 799);
  open();
  const std::string lock = page(4) + "/EgyptionCard/EgyptionModeLock";
  for (int i = 0; i < 3; ++i) harness.press("Next");
  settle();
  ASSERT_TRUE(harness.press(lock).ok());
  EXPECT_TRUE(shown((lock + "/NotEnough").c_str()));
  // Stops the test if nothing was recorded, so that the next line does not read past the end of
  // the list.
  ASSERT_EQ(android::Vibrator::device().calls().size(), 1u);
  EXPECT_EQ(android::Vibrator::device().calls()[0].milliseconds, 50);
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 799);
  // Checks for the key itself, because a refused purchase must not even write a 0.
  EXPECT_FALSE(harness.store().hasKey("EgyptionModeLock"));
  EXPECT_TRUE(shown(lock.c_str()));
}

TEST_F(Hub, ALockPriceBelowZeroIsRefused) {
  harness.store().setInt("TotalCoins", 100);
  open();
  GameObject* lock = harness.find(page(5) + "/ArabicCard/Arabiclock", true);
  // LockedItems receives only a price and takes the lock from the selected object, which a real
  // press would have set. Calling it directly means selecting the lock first.
  ui::EventSystem::current().setSelectedGameObject(lock);
  // Simple arithmetic would let this through: 100 coins cover a price of -50, and subtracting it
  // would raise the balance to 150.
  hub().LockedItems(-50);
  EXPECT_TRUE(Log::contains("LockedItems: price -50 of \"Arabiclock\" is below zero; nothing bought"));
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 100);
  EXPECT_FALSE(harness.store().hasKey("Arabiclock"));
}

TEST_F(Hub, StartingTheSelectedEventSendsGamePlayStartForVersusScenesOnly) {
  // Pairs a scene with the parameter name expected in its report; nullptr marks a scene that is
  // not a versus event and must send nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"Multi-Indian Princess-AB1", "Indian"},     {"Multi-Velmoran Princess-AB1", "Velmoran"},
      {"Multi-Formal Princess-AB1", "Formal"},     {"Multi-Egyption Princess-AB1", "Egyption"},
      {"Multi-Arabic Princess-AB1", "Arabic"},     {"Indian Princess", nullptr},
  };
  for (auto [scene, theme] : cases) {
    open();
    // Emptied after opening the hub, so that the count covers only what LoadSelectedScene() sends.
    sent.clear();
    // Set after open(), because the carousel selects its first page's event while the hub starts.
    GameManager::Instance().EventSelected = scene;
    hub().LoadSelectedScene();
    if (theme) {
      ASSERT_EQ(sent.size(), 1u) << scene;
      EXPECT_EQ(sent[0].name, "GamePlay");
      EXPECT_EQ(sent[0].parameters, EventParameters({{theme, "Start"}})) << scene;
    } else {
      EXPECT_TRUE(sent.empty()) << scene;
    }
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, scene);
    harness.stepFrames(3);
    EXPECT_EQ(harness.scenes().activeScene().name, scene);
  }
}

TEST_F(Hub, ACardTapStartsThePagesEvent) {
  open();
  harness.press("Next");
  settle();
  ASSERT_TRUE(harness.press(page(2) + "/VelmoranCard").ok());
  harness.stepFrames(3);
  EXPECT_EQ(harness.scenes().activeScene().name, "Multi-Velmoran Princess-AB1");
  // The list was not cleared after opening, so a single entry also shows that opening and paging
  // the hub send nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].parameters, EventParameters({{"Velmoran", "Start"}}));
}

TEST_F(Hub, AFailedSendIsLoggedAndTheEventStillStarts) {
  // Replaces the recording sender from SetUp with one that throws. The exception has to be caught
  // and logged inside the hub's call, or it would end the test here before the scene changes.
  AppMetrica_Calling::setSender([](const std::string&, const EventParameters&) { throw std::runtime_error("offline"); });
  open();
  GameManager::Instance().EventSelected = "Multi-Arabic Princess-AB1";
  hub().LoadSelectedScene();
  EXPECT_TRUE(Log::contains("Analytics SendEvent_MainSelection Error: offline"));
  harness.stepFrames(3);
  EXPECT_EQ(harness.scenes().activeScene().name, "Multi-Arabic Princess-AB1");
}

TEST_F(Hub, TheModeButtonsTheWheelTheSoundSwitchAndTheExitQuestion) {
  open();
  ASSERT_TRUE(harness.press("FreeMode").ok());
  EXPECT_EQ(GameManager::Instance().EventSelected, "SelectionFreeMode");
  EXPECT_TRUE(GameManager::Instance().PopOnHandler);
  harness.stepFrames(3);
  EXPECT_EQ(harness.scenes().activeScene().name, "SelectionFreeMode");

  // The free mode button has left the hub, so it is opened again before the next button can be
  // pressed.
  open();
  ASSERT_TRUE(harness.press("Wheel").ok());
  harness.stepFrames(2);
  EXPECT_EQ(harness.scenes().activeScene().name, "LuckyWheel");

  open();
  ASSERT_TRUE(harness.press("SoundBtn").ok());
  EXPECT_FALSE(GameManager::Instance().SoundOn);
  EXPECT_EQ(AudioListener::volume(), 0.f);
  EXPECT_EQ(picture("SoundBtn/Icon"), "bag/Off");
  // The second press also leaves the volume at 1 for whatever runs next, since the listener is
  // static.
  ASSERT_TRUE(harness.press("SoundBtn").ok());
  EXPECT_EQ(AudioListener::volume(), 1.f);
  EXPECT_EQ(picture("SoundBtn/Icon"), "bag/On");

  harness.back();  // the exit question; "No" closes it
  EXPECT_TRUE(shown("ExitPanel"));
  ASSERT_TRUE(harness.press("ExitPanel/Window/No").ok());
  EXPECT_FALSE(shown("ExitPanel"));
  EXPECT_EQ(harness.scenes().activeScene().name, "MainSelection-AB1");
}

TEST_F(Hub, TheSettingsPanelsSoundIconShowsTheSoundWhicheverSwitchTurnedIt) {
  open();
  // Switched off by the row's own switch, the panel shows it as it opens.
  ASSERT_TRUE(harness.press("SoundBtn").ok());
  ASSERT_TRUE(harness.press("Settings").ok());
  ASSERT_TRUE(shown("SettingsPanel"));
  EXPECT_EQ(picture("SoundRow/SoundSwitch/sound"), "bag/Off");
  // Its own switch turns it on and shows it at once, the row's icon too.
  ASSERT_TRUE(harness.press("SoundRow/SoundSwitch").ok());
  EXPECT_TRUE(GameManager::Instance().SoundOn);
  EXPECT_EQ(picture("SoundRow/SoundSwitch/sound"), "bag/On");
  EXPECT_EQ(picture("SoundBtn/Icon"), "bag/On");
  ASSERT_TRUE(harness.press("SettingsPanel/Window/Close").ok());
  EXPECT_FALSE(shown("SettingsPanel"));

  // The pictures belong to the hub: once it has gone, no panel asks for them.
  ASSERT_TRUE(SettingPanel::soundPicture);
  ASSERT_TRUE(harness.loadScene("Indian Princess"));
  harness.stepFrames(1);
  EXPECT_FALSE(SettingPanel::soundPicture);
}

}  // namespace
