// The opponent's figure: dressing it at random from the theme's lists (the fills that follow the
// garment, the never-picked last entries, the Arabic crowns), the scenes that dress nobody, short
// lists, the replay of a seed, and the player's frozen copy beside it.
#include <map>
#include <set>

#include "content/dressup/DressUpSceneBuilder.h"
#include "content/dressup/DressUpThemeTables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/studio/DressEffect.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Dresses the opponent under many seeds and compares what its parts then show with the rule for
// the garment drawn. A test loads a scene, calls dress() with a seed, then reads the result
// through shownMember(), indexOf(), fillOf() and look(), which turn active objects and sprites
// into indexes, fills and names. OtherCharacterGettingReady() dresses once per round, so dress()
// has to undo the former outfit and rearm the round each time. The figure's built state is kept in
// the fixture between calls and has to be taken before the figure is first dressed.
class OpponentFigureTest : public WardrobeTest {
 protected:
  // Replaces the base SetUp() instead of extending it, because the Harness is built there with its
  // own launch function. The GameManager reset and the base's registrations are therefore repeated
  // here, and a step added there is needed here too.
  void SetUp() override {
    GameManager::ResetForLaunch();
    HarnessDef def;
    def.onLaunch = [](Harness& h) {
      registerGameAssets();
      dressup::registerDressUpScenes(h.scenes());
      // A versus scene whose name is none of the five themes'.
      h.scenes().registerScene("Multi-Indian Princess-AB2",
                               [](World& w) { dressup::buildDressUpScene(w, dressup::indianTable(), true); });
    };
    harness = std::make_unique<Harness>(def);
  }

  // Puts the figure back as the scene built it and dresses it again from `seed`.
  void dress(DressUp& d, uint32_t seed) {
    DressUpOpponentFigure& o = d.opponent;
    GameObject& figure = *d.panels.OtherCharacter.get();
    // The snapshot is taken on the first dress() for a figure. Calling
    // OtherCharacterGettingReady() directly before that would record a dressed figure as the built
    // one.
    if (built.first != &figure) {
      built = {&figure, {}};
      for (Transform* t : figure.transform().children()) built.second.push_back(t->gameObject().activeSelf());
    }
    // Children are matched to the snapshot by position, so the figure has to keep the number and
    // order of children it was built with.
    for (int i = 0; i < figure.transform().childCount(); ++i) {
      figure.transform().child(i)->gameObject().setActive(built.second[size_t(i)]);
    }
    // An outfit left on from the previous seed could be found by shownMember() in place of the new
    // one.
    for (auto* list : {&o.OtherDresses_Collection, &o.OtherSari_Collection, &o.OtherLehnga_Collection}) {
      for (auto& r : *list) r->setActive(false);
    }
    // Starting from a full fill means that a cut read afterwards comes from this seed and not from
    // the one before.
    for (auto* arm : {&o.OtherHandRightFront, &o.OtherHandRightFront2}) (*arm)->getComponent<ui::Image>()->setFillAmount(1);
    d.panels.OtherCharacter->setActive(false);
    // The call clears this flag and does nothing while it is false, so each new dressing has to
    // set it again.
    d.round.GamePlay1st = true;
    // Seeding directly before the call makes the draws depend on the seed alone, not on random
    // numbers used while loading.
    Random::seed(seed);
    d.OtherCharacterGettingReady();
  }

  std::pair<GameObject*, std::vector<bool>> built;  // the figure's children as built

  // Gives the position of the first member switched on, or -1 if none is. It reads activeSelf, so
  // a hidden parent does not matter.
  static int shownMember(const std::vector<Ref<GameObject>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]->activeSelf()) return int(i);
    }
    return -1;
  }

  // Finds the part's picture by comparing sprite pointers, not names, and gives its zero-based
  // position or -1. An equal picture loaded as a second object would not match.
  static int indexOf(const std::vector<SpritePtr>& list, const Ref<GameObject>& part) {
    const SpritePtr s = part->getComponent<ui::Image>()->sprite;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == s) return int(i);
    }
    return -1;
  }

  static float fillOf(const Ref<GameObject>& part) { return part->getComponent<ui::Image>()->fillAmount(); }

  // What the figure shows: every active part with its picture, every shown outfit.
  static std::map<std::string, std::string> look(DressUp& d) {
    // The map is ordered by name and holds copied strings, so two looks can be compared even after
    // another scene has been loaded.
    std::map<std::string, std::string> out;
    for (Transform* t : d.panels.OtherCharacter->transform().children()) {
      GameObject& g = t->gameObject();
      if (!g.activeSelf()) continue;
      auto* image = g.getComponent<ui::Image>();
      out[g.name()] = image && image->sprite ? image->sprite->name : "";
      for (Transform* member : t->children()) {
        if (member->gameObject().activeSelf()) out[g.name() + "/" + member->gameObject().name()] = "shown";
      }
    }
    return out;
  }
};

TEST_F(OpponentFigureTest, IndianRightHandFollowsTheDressAndTheLehengasDupatta) {
  DressUp& d = load("Multi-Indian Princess-AB1");
  DressUpOpponentFigure& o = d.opponent;
  // The fill of each dress index (0.319: a lehenga without its dupatta).
  const std::set<int> full = {1, 5, 8, 9, 10, 12, 14, 18, 20, 24}, noDupatta = {3, 4, 7, 11, 15, 21, 23, 26};
  std::set<int> seen;
  bool sari = false;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    dress(d, seed);
    ASSERT_TRUE(d.panels.OtherCharacter->activeSelf());
    EXPECT_TRUE(o.OtherSkinTone->activeSelf());
    const int dressIndex = shownMember(o.OtherDresses_Collection);
    const int sariIndex = shownMember(o.OtherSari_Collection);
    // Comparing the two "none shown" results for inequality demands exactly one garment: both
    // shown or both missing fails.
    ASSERT_NE(dressIndex == -1, sariIndex == -1) << "seed " << seed << ": a dress or a sari";
    if (sariIndex >= 0) {
      sari = true;
      // With n entries the highest index drawn is n - 2, since the last one is left out.
      EXPECT_LE(sariIndex, int(o.OtherSari_Collection.size()) - 2);
      EXPECT_NEAR(fillOf(o.OtherHandRightFront2), 0.38f, 1e-4);
      continue;
    }
    SCOPED_TRACE("dress index " + std::to_string(dressIndex));
    seen.insert(dressIndex);
    EXPECT_LE(dressIndex, int(d.pieces.Dresses_Obj.size()) - 2) << "the last dress is never picked";
    const float expected = noDupatta.count(dressIndex) ? 0.319f : full.count(dressIndex) ? 1.f : 0.491f;
    EXPECT_NEAR(fillOf(o.OtherHandRightFront2), expected, 1e-4);
    EXPECT_EQ(o.OtherLehngaDopta->activeSelf(), !noDupatta.count(dressIndex));
    EXPECT_EQ(shownMember(o.OtherLehnga_Collection), noDupatta.count(dressIndex) ? -1 : dressIndex);
    EXPECT_GE(indexOf(d.pictures.BagsAssign, o.OtherBag), 0);
    EXPECT_LE(indexOf(d.pictures.BagsAssign, o.OtherBag), 6);
    EXPECT_TRUE(o.OtherLeftHandpart3->activeSelf());
  }
  EXPECT_TRUE(sari);
  // Indexes 3 and 4 lack a dupatta and 5 has a full hand, so the seeds must have reached both of
  // these branches.
  for (int index : {3, 4, 5}) EXPECT_TRUE(seen.count(index)) << "dress index " << index << " was drawn";
  EXPECT_FALSE(seen.count(25));
}

TEST_F(OpponentFigureTest, VelmoranFrockSetsTheFrontHandsFill) {
  DressUp& d = load("Multi-Velmoran Princess-AB1");
  DressUpOpponentFigure& o = d.opponent;
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    dress(d, seed);
    const int m = indexOf(d.pictures.MexiAssign, o.otherShortFrok);
    SCOPED_TRACE("frock index " + std::to_string(m));
    ASSERT_GE(m, 0);
    EXPECT_LE(m, int(d.pictures.MexiAssign.size()) - 2);
    seen.insert(m);
    EXPECT_TRUE(o.otherShortFrok->activeSelf());
    EXPECT_FALSE(o.OtherDress->activeSelf());
    // Indexes 6, 11, 17 and 22 are the player's frocks 7, 12, 18 and 23, which get the same 0.575
    // fill.
    const bool longSleeve = m == 6 || m == 11 || m == 17 || m == 22;
    EXPECT_NEAR(fillOf(o.OtherHandRightFront), longSleeve ? 0.575f : 0.528f, 1e-4);
    // Here both right hand parts use the same entry of HandRightParts, while the themes in the
    // path test below take the front one from a folder.
    EXPECT_EQ(o.OtherHandRightFront->getComponent<ui::Image>()->sprite,
              d.pictures.HandRightParts[size_t(indexOf(d.pictures.HandRightParts, o.OtherHandRightFront2))]);
    EXPECT_FALSE(o.OtherBindiya->activeSelf()) << "only the Indian opponent holds a bouquet";
  }
  // Index 17 has the long sleeve and its neighbour 16 does not, so both fills have been checked.
  EXPECT_TRUE(seen.count(16) && seen.count(17));
}

TEST_F(OpponentFigureTest, ArabicCrownIsNeverOneOfTheFirstThree) {
  DressUp& d = load("Multi-Arabic Princess-AB1");
  DressUpOpponentFigure& o = d.opponent;
  int crowned = 0, haired = 0;
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    dress(d, seed);
    EXPECT_TRUE(o.OtherDress->activeSelf());
    EXPECT_GE(shownMember(o.OtherDresses_Collection), 0);
    ASSERT_NE(o.OtherCrown->activeSelf(), o.OtherWigs->activeSelf()) << "a crown or hair";
    if (o.OtherCrown->activeSelf()) {
      ++crowned;
      const int crown = indexOf(d.pictures.CrownAssign, o.OtherCrown);
      EXPECT_GE(crown, 3);
      EXPECT_LE(crown, int(d.pictures.CrownAssign.size()) - 2);
      EXPECT_TRUE(o.OtherNosePin->activeSelf());
    } else {
      ++haired;
    }
    EXPECT_FALSE(o.OtherBag->activeSelf()) << "no bag in the Arabic steps";
  }
  // Without these two counts the loop could pass with one of the branches never drawn.
  EXPECT_GT(crowned, 0);
  EXPECT_GT(haired, 0);
}

TEST_F(OpponentFigureTest, HandsAndBodyComeFromOneSkinToneByPath) {
  struct Case {
    const char* scene;
    const char* rightFront;  // the folder of OtherHandRightFront's picture, "" for a list entry
    const char* leftFront;
  };
  const Case cases[] = {
      {"Multi-Indian Princess-AB1", "frontRight/", "frontLeft/"},
      {"Multi-Formal Princess-AB1", "frontRight/", "handsRightVelmoran/"},
      {"Multi-Egyption Princess-AB1", "frontRight/", "handsRightVelmoran/"},
      {"Multi-Arabic Princess-AB1", "frontRight/", "handsRightVelmoran/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    DressUp& d = load(c.scene);
    dress(d, 7);
    DressUpOpponentFigure& o = d.opponent;
    const int h = indexOf(d.pictures.HandRightParts, o.OtherHandRightFront2);
    ASSERT_GE(h, 0);
    // Pictures are numbered from 1 and the list from 0, so index 4 gives "5" and the body has to
    // be "Charcters/5".
    const std::string k = std::to_string(h + 1);
    EXPECT_EQ(o.OtherHandLeftFront2->getComponent<ui::Image>()->sprite, d.pictures.HandLeftParts[size_t(h)]);
    EXPECT_EQ(sprite("OtherCharacter/OtherSkinTone"), "Charcters/" + k);
    EXPECT_EQ(sprite("OtherCharacter/OtherLeftHand"), "handleft/ch" + k);
    EXPECT_EQ(sprite("OtherCharacter/OtherHandRightFront"), c.rightFront + k);
    EXPECT_EQ(sprite("OtherCharacter/OtherHandLeftFront"), c.leftFront + k);
  }
}

TEST_F(OpponentFigureTest, OnlyTheFiveThemesDressTheFigureAndOnlyOnce) {
  struct Case {
    const char* scene;
    bool dressed;
  };
  for (const Case& c : {Case{"Multi-Indian Princess", true}, Case{"Multi-Indian Princess-AB1", true},
                        Case{"Multi-Formal Princess-AB1", true}, Case{"Multi-Indian Princess-AB2", false}}) {
    SCOPED_TRACE(c.scene);
    DressUp& d = load(c.scene);
    ASSERT_TRUE(d.panels.OtherCharacter);
    // Played sounds are counted against this starting value, because earlier cases of the loop may
    // have left theirs in the list.
    const int tasks = soundsFrom("Task");
    d.OtherCharacterGettingReady();
    EXPECT_EQ(soundsFrom("Task"), tasks + 1);
    EXPECT_EQ(d.panels.OtherCharacter->activeSelf(), c.dressed);
    // The round is used up and the sound is played even in the scene that dresses nobody.
    EXPECT_FALSE(d.round.GamePlay1st);
    const auto first = look(d);
    d.OtherCharacterGettingReady();
    EXPECT_EQ(soundsFrom("Task"), tasks + 1) << "the second call does nothing";
    EXPECT_EQ(look(d), first);
  }
}

TEST_F(OpponentFigureTest, TheSameSeedDressesTheSameFigureInBothIndianScenes) {
  DressUp& plain = load("Multi-Indian Princess");
  dress(plain, 42);
  const auto expected = look(plain);
  // A minimum size keeps the equality below from passing on two nearly empty figures.
  EXPECT_GT(expected.size(), 15u);
  DressUp& ab = load("Multi-Indian Princess-AB1");
  dress(ab, 42);
  EXPECT_EQ(look(ab), expected);
  // A neighbouring seed has to give another look, or the equality above would also hold for a
  // figure that ignores the seed.
  dress(ab, 43);
  EXPECT_NE(look(ab), expected);
}

TEST_F(OpponentFigureTest, AShortListSkipsItsStepWithOneLine) {
  DressUp& d = load("Multi-Formal Princess-AB1");
  // The last entry is never picked, so a list of one leaves nothing to choose and the step is
  // skipped.
  d.pictures.ShoesAssign.resize(1);
  // The left hand is taken at the index of the right one, which can lie beyond these three
  // entries.
  d.pictures.HandLeftParts.resize(3);
  d.opponent.OtherDresses_Collection.clear();
  Log::clearHistory();
  dress(d, 3);
  EXPECT_TRUE(Log::contains("OtherCharacterGettingReady: ShoesAssign has 1 entries, too few to pick from"));
  EXPECT_TRUE(Log::contains("OtherCharacterGettingReady: OtherDresses_Collection has no entry"));
  EXPECT_FALSE(d.opponent.OtherShoes->activeSelf());
  EXPECT_TRUE(d.opponent.OtherNeclace->activeSelf()) << "the other steps still run";
  EXPECT_TRUE(d.opponent.OtherWigs->activeSelf());
}

TEST_F(OpponentFigureTest, PlayersCopyStandsFrozenOnTheSubmittedPanel) {
  DressUp& d = loadToWardrobe("Multi-Indian Princess-AB1");
  call("DressChange", 2);
  h().stepFrames(1);
  d.ShowCharForMultiEvents();
  GameObject* copy = d.panels.TempChar.get();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, d.panels.MyChar.get());
  EXPECT_EQ(copy->transform().parent(), d.SubmittingPanel->transform().child(1));
  EXPECT_EQ(copy->transform().localScale(), (Vec3{0.737f, 0.737f, 0}));
  EXPECT_EQ(copy->transform().localPosition(), (Vec3{-60, -50, 0}));
  EXPECT_FALSE(copy->getComponent<Animator>()->enabled());
  // Parts can carry Animators of their own, so stopping the one on the root is not enough.
  // Children without one are passed over.
  for (Transform* child : copy->transform().children()) {
    if (auto* a = child->gameObject().getComponent<Animator>()) {
      EXPECT_FALSE(a->enabled()) << child->gameObject().name();
    }
  }
  for (const auto& dress : d.pieces.Dresses_Obj) EXPECT_FALSE(dress->getComponent<DressEffect>()->enabled());
  // DressChange counts from 1 and the list from 0, so dress 2 is entry 1.
  EXPECT_TRUE(d.pieces.Dresses_Obj[1]->activeSelf()) << "the worn dress stays on";
}

}  // namespace
}  // namespace qv::test
