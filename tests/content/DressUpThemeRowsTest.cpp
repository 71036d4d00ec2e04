// Every row of the theme table reaches every place that reads it: its scenes are in the build and
// run its rules, its art is there, the background counter is its own, its opponent gets dressed,
// analytics names it, and the hub and the event lists offer it (the hub's lock where it has one).
// Nothing here names a theme: a row added to the table is checked by the same loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/EventThemes.h"
#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "content/art/ArtLibrary.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/store/Prefs.h"
#include "game/analytics/AppMetrica_Calling.h"
#include "game/flow/BoxAnimSelection.h"
#include "game/flow/CardsShuffle.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"
#include "game/studio/DressUpTheme.h"
#include "support/SceneObjects.h"

namespace theme_rows_test {
using namespace qv;

Harness gameHarness() {
  return Harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
}

GameObject* named(Harness& h, std::string_view name) {
  for (GameObject* o : test::everyObject(h)) {
    if (o->name() == name) return o;
  }
  return nullptr;
}

// The scenes a row names, with whether each is a versus scene.
std::vector<std::pair<std::string, bool>> scenesOf(const DressUpThemeRow& t) {
  std::vector<std::pair<std::string, bool>> scenes = {{t.freeScene, false}, {t.versusScene, true}};
  if (t.plainVersusScene) scenes.emplace_back(t.plainVersusScene, true);
  return scenes;
}

TEST(DressUpThemeRows, EveryRowIsOneThemeWithItsOwnWordCounterAndContent) {
  std::vector<std::string_view> words;
  std::vector<int GameManager::*> counters;
  for (const DressUpThemeRow& t : kDressUpThemes) {
    SCOPED_TRACE(std::string(t.word));
    EXPECT_NE(t.theme, DressUpTheme::None);
    EXPECT_EQ(&themeRow(t.theme), &t);
    words.push_back(t.word);
    counters.push_back(t.backgroundCounter);
    ASSERT_NE(t.backgroundCounter, nullptr);
    EXPECT_FALSE(t.analyticsName.empty());
    // The content table of its scenes is named and drawn as the row says.
    const dressup::DressUpThemeTable& table = dressup::tableOf(t.theme);
    EXPECT_EQ(table.theme, t.theme);
    EXPECT_EQ(table.name, t.word);
    EXPECT_EQ(table.backgroundFolder, t.backgroundFolder);
    // Players know the theme by a name of its own (content/EventThemes.h).
    EXPECT_TRUE(std::any_of(std::begin(content::kEventThemes), std::end(content::kEventThemes),
                            [&](const content::EventTheme& e) { return e.word == t.word; }));
    for (const auto& [scene, versus] : scenesOf(t)) {
      EXPECT_EQ(themeOfScene(scene), t.theme) << scene;
      EXPECT_EQ(isVersusScene(scene), versus) << scene;
      EXPECT_EQ(versusThemeOfScene(scene), versus ? &t : nullptr) << scene;
    }
  }
  std::sort(words.begin(), words.end());
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << "a word names one theme";
  for (size_t i = 0; i < counters.size(); ++i) {
    for (size_t j = i + 1; j < counters.size(); ++j) EXPECT_NE(counters[i], counters[j]) << "a counter per theme";
  }
}

TEST(DressUpThemeRows, EveryRowHasItsBackgroundsAndItsCard) {
  ArtLibrary art;
  for (const DressUpThemeRow& t : kDressUpThemes) {
    for (int n = 0; n <= 7; ++n) {
      EXPECT_TRUE(art.serves(std::string(t.backgroundFolder) + std::to_string(n))) << t.backgroundFolder << n;
    }
    EXPECT_TRUE(art.serves(content::cardPicture(t.word))) << t.word;
  }
}

TEST(DressUpThemeRows, EveryScenePlaysItsThemesRulesAndKeepsItsBackground) {
  Harness harness = gameHarness();
  for (const DressUpThemeRow& t : kDressUpThemes) {
    for (const auto& [scene, versus] : scenesOf(t)) {
      SCOPED_TRACE(scene);
      GameManager::ResetForLaunch();
      ASSERT_TRUE(harness.scenes().hasScene(scene)) << "the build has every scene of the row";
      ASSERT_TRUE(harness.loadScene(scene));
      harness.stepFrames(1);
      ASSERT_NE(DressUp::instance, nullptr);
      DressUp& d = *DressUp::instance;
      EXPECT_EQ(&d.themeRules(), &t);
      // The background category writes the theme's own counter.
      d.BgChanger(3);
      EXPECT_EQ(GameManager::Instance().*t.backgroundCounter, 3);
      if (!versus) continue;
      // The opponent is dressed from the theme's lists.
      d.OtherCharacterGettingReady();
      GameObject* figure = d.panels.OtherCharacter.get();
      ASSERT_NE(figure, nullptr);
      EXPECT_TRUE(figure->activeSelf()) << "the opponent stays undressed";
      EXPECT_TRUE(d.opponent.OtherShoes && d.opponent.OtherShoes->activeSelf());
    }
  }
}

TEST(DressUpThemeRows, AnalyticsNamesEveryVersusTheme) {
  std::vector<std::string> sent;
  AppMetrica_Calling::setSender([&](const std::string& event, const EventParameters& p) {
    sent.push_back(event + " " + p.dump());
  });
  std::vector<std::string> expected;
  for (const DressUpThemeRow& t : kDressUpThemes) {
    EXPECT_EQ(AppMetrica_Calling::ThemeOf(t.versusScene), std::string(t.analyticsName));
    EXPECT_EQ(AppMetrica_Calling::ThemeOf(t.freeScene), std::nullopt) << "free rounds send nothing";
    AppMetrica_Calling::SendEvent_MainSelection(t.versusScene, "Start");
    AppMetrica_Calling::SendEvent_MainSelection(t.freeScene, "Start");
    expected.push_back("GamePlay {\"" + std::string(t.analyticsName) + "\":\"Start\"}");
  }
  AppMetrica_Calling::setSender({});
  EXPECT_EQ(sent, expected);
}

TEST(DressUpThemeRows, TheHubAndTheListsOfferEveryTheme) {
  Harness harness = gameHarness();
  ASSERT_TRUE(harness.loadScene("MainSelection-AB1"));
  harness.stepFrames(2);
  EXPECT_EQ(size_t(BoxAnimSelection::kEvents), std::size(kDressUpThemes));
  EXPECT_EQ(size_t(CardsShuffle::kRotation), std::size(kDressUpThemes));
  for (const DressUpThemeRow& t : kDressUpThemes) {
    SCOPED_TRACE(std::string(t.word));
    GameObject* card = named(harness, std::string(t.word) + "Card");
    ASSERT_NE(card, nullptr) << "a hub card per theme";
    if (t.hubLock) {
      GameObject* lock = named(harness, t.hubLock);
      ASSERT_NE(lock, nullptr);
      EXPECT_EQ(lock->transform().parent(), &card->transform());
    }
  }
  const std::pair<const char*, const char* DressUpThemeRow::*> lists[] = {
      {"SelectionFreeMode", &DressUpThemeRow::freeScene}, {"SelectionMultiEvents", &DressUpThemeRow::versusScene}};
  for (const auto& [list, scene] : lists) {
    ASSERT_TRUE(harness.loadScene(list));
    harness.stepFrames(2);
    for (const DressUpThemeRow& t : kDressUpThemes) {
      EXPECT_NE(named(harness, t.*scene), nullptr) << list << " offers " << t.*scene;
    }
  }
}

}  // namespace theme_rows_test
