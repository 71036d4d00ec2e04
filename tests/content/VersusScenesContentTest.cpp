// The shipped versus scenes hold every list the opponent is drawn from, long enough for every
// draw: the search's names and pictures, the wardrobe lists and collections the opponent's figure
// picks from, and the hand and body pictures loaded by path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/core/Transform.h"
#include "engine/harness/Harness.h"
#include "engine/resource/Resources.h"
#include "game/studio/DressUp.h"

namespace {

using namespace qv;

struct Need {
  const char* list;
  size_t count, atLeast;
};

// A list of pictures: long enough, and every entry a picture.
void expectPictures(const char* name, const std::vector<SpritePtr>& list, size_t atLeast) {
  EXPECT_GE(list.size(), atLeast) << name;
  for (size_t i = 0; i < list.size(); ++i) EXPECT_NE(list[i], nullptr) << name << "[" << i << "]";
}

// What each theme's figure draws from, and how long each list must be. A pick needs two entries
// (the last is never picked); a pick over Dresses_Obj indexes the outfit collections up to its
// count - 2.
std::vector<Need> needsOf(const DressUp& d) {
  const DressUpPictures& p = d.pictures;
  const DressUpOpponentFigure& o = d.opponent;
  const size_t dresses = d.pieces.Dresses_Obj.size();
  std::vector<Need> needs = {
      {"ShoesAssign", p.ShoesAssign.size(), 2},       {"NeclaceAssign", p.NeclaceAssign.size(), 2},
      {"EaringAssign", p.EaringAssign.size(), 2},     {"BracletAssign", p.BracletAssign.size(), 2},
      {"BlushAssign", p.BlushAssign.size(), 2},       {"EyeshadeAssign", p.EyeshadeAssign.size(), 2},
      {"LipsAssign", p.LipsAssign.size(), 2},         {"HairsAssign", p.HairsAssign.size(), 2},
      {"HandRightParts", p.HandRightParts.size(), 9}, {"HandLeftParts", p.HandLeftParts.size(), 9},
  };
  auto add = [&](std::initializer_list<Need> more) { needs.insert(needs.end(), more); };
  switch (d.themeRules().opponent) {
    case OpponentSteps::Indian:
      add({{"Dresses_Obj", dresses, 2}, {"OtherDresses_Collection", o.OtherDresses_Collection.size(), dresses - 1},
           {"OtherLehnga_Collection", o.OtherLehnga_Collection.size(), dresses - 1},
           {"OtherSari_Collection", o.OtherSari_Collection.size(), 2}, {"CrownAssign", p.CrownAssign.size(), 2},
           {"BagsAssign", p.BagsAssign.size(), 7}, {"GlovesAssign", p.GlovesAssign.size(), 2},
           {"BouquetsAssign", p.BouquetsAssign.size(), 2}, {"TopAssign", p.TopAssign.size(), 2},
           {"MaglsutrRange", p.MaglsutrRange.size(), 2},
           {"KarilyBangleLatkanAssign", p.KarilyBangleLatkanAssign.size(), 2},
           {"LeftHandpart3Collection", o.LeftHandpart3Collection.size(), 9},
           {"RightHandpart3Collection", o.RightHandpart3Collection.size(), 9}});
      break;
    case OpponentSteps::Velmoran:
      add({{"MexiAssign", p.MexiAssign.size(), 2}, {"CrownAssign", p.CrownAssign.size(), 2},
           {"BagsAssign", p.BagsAssign.size(), 2}});
      break;
    case OpponentSteps::Formal:
    case OpponentSteps::Egyption:
      add({{"Dresses_Obj", dresses, 2}, {"OtherDresses_Collection", o.OtherDresses_Collection.size(), dresses - 1},
           {"TopAssign", p.TopAssign.size(), 2}, {"CrownAssign", p.CrownAssign.size(), 2},
           {"BagsAssign", p.BagsAssign.size(), 2}});
      break;
    case OpponentSteps::Arabic:
      // The crown is drawn from 3 to count - 2.
      add({{"Dresses_Obj", dresses, 2}, {"OtherDresses_Collection", o.OtherDresses_Collection.size(), dresses - 1},
           {"TopAssign", p.TopAssign.size(), 2}, {"CrownAssign", p.CrownAssign.size(), 5}});
      break;
  }
  if (d.theme() == DressUpTheme::None) ADD_FAILURE() << "a versus scene without a theme";
  return needs;
}

TEST(VersusScenesContent, EveryOpponentListIsLongEnoughForItsDraws) {
  Harness harness({.onLaunch = [](Harness& h) {
    registerGameAssets();
    dressup::registerDressUpScenes(h.scenes());
  }});
  int versus = 0;
  for (const dressup::DressUpSceneEntry& e : dressup::dressUpScenes()) {
    if (!isVersusScene(e.name)) continue;
    ++versus;
    SCOPED_TRACE(std::string(e.name));
    ASSERT_TRUE(harness.loadScene(std::string(e.name)));
    harness.stepFrames(1);
    ASSERT_NE(DressUp::instance, nullptr);
    DressUp& d = *DressUp::instance;
    const DressUpPanels& p = d.panels;

    // The opponent search: 15 player names, 14 opponents, the backdrop draw 1..13.
    EXPECT_GE(p.MyId_Array.size(), 15u);
    EXPECT_GE(p.Id_Array.size(), 14u);
    expectPictures("Icons_Array", p.Icons_Array, 14);
    expectPictures("CountryIcon_Array", p.CountryIcon_Array, 14);
    expectPictures("versesOtherPics", p.versesOtherPics, 14);
    expectPictures("OtherBackbg", p.OtherBackbg, 14);
    expectPictures("MyProfilePhotos", p.MyProfilePhotos, 12);

    for (const Need& n : needsOf(d)) EXPECT_GE(n.count, n.atLeast) << n.list;
    for (auto* list : {&d.pictures.HandRightParts, &d.pictures.HandLeftParts, &d.opponent.LeftHandpart3Collection,
                       &d.opponent.RightHandpart3Collection}) {
      expectPictures("hand pictures", *list, 9);
    }

    // The figure and its parts, beside the place of the player's copy.
    ASSERT_TRUE(p.OtherCharacter);
    ASSERT_TRUE(d.SubmittingPanel);
    EXPECT_GE(d.SubmittingPanel->transform().childCount(), 2);
    EXPECT_EQ(p.OtherCharacter->transform().parent(), &d.SubmittingPanel->transform());
    for (Ref<GameObject>* part : d.opponent.parts()) EXPECT_TRUE(*part) << "every part of the figure is set";
  }
  int expected = 0;
  for (const DressUpThemeRow& t : kDressUpThemes) expected += t.plainVersusScene ? 2 : 1;
  EXPECT_EQ(versus, expected);
}

TEST(VersusScenesContent, TheFiguresByPathPicturesExistForEverySkinTone) {
  Harness harness({.onLaunch = [](Harness&) { registerGameAssets(); }});
  for (const char* folder : {"Charcters/", "handleft/ch", "frontRight/", "frontLeft/", "handsRightVelmoran/"}) {
    for (int k = 1; k <= 9; ++k) EXPECT_NE(Resources::sprite(folder + std::to_string(k)), nullptr) << folder << k;
  }
}

}  // namespace
