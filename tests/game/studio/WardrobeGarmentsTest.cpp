// Garments by theme: lehengas and their dupattas, frocks and the hidden hand, the top's flag and
// the exclusions between categories, and the pieces revealed after a dress's animation.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Puts garments on by operation name and checks what each one hides, shows or cuts: the other
// garments, the default blouse, the right hand's fill and the extra pieces. Part of the result is
// there as soon as the operation returns, and part comes later from an event in the garment's
// animation, so several tests look both before and after stepping the clock. The scene's theme
// decides which slot or list an operation uses. Flags in worn follow what was selected, and they
// can stay set after another garment has hidden the item.
TEST_F(WardrobeTest, IndianLehengasShowTheirDupattaAndCutTheRightHand) {
  struct Case {
    int lehenga;
    bool dupatta;
    float hand;
  };
  // A lehenga without a dupatta cuts the hand to 0.319; one with a dupatta leaves it at 1.0 or
  // cuts it to 0.491, as 1 and 2 show.
  const Case cases[] = {{1, true, 1.0f},   {2, true, 0.491f},  {3, false, 0.319f}, {4, false, 0.319f},
                        {5, true, 1.0f},   {11, false, 0.319f}, {24, true, 1.0f},  {25, true, 0.491f},
                        {26, false, 0.319f}};
  // The scene is loaded once for all cases, so each lehenga also has to take off the one before
  // it.
  DressUp& d = load("Indian Princess");
  for (const Case& k : cases) {
    SCOPED_TRACE("lehenga " + std::to_string(k.lehenga));
    call("DressChange", k.lehenga);
    for (int n = 1; n <= 26; ++n) {
      EXPECT_EQ(shown("Dresses_Obj/" + std::to_string(n)), n == k.lehenga) << n;
      EXPECT_EQ(shown("Lehngy_Doptas/" + std::to_string(n)), k.dupatta && n == k.lehenga) << n;
    }
    // The Indian theme shows its lehengas from Dresses_Obj, and the single Dress slot stays
    // hidden.
    EXPECT_FALSE(shown("Character/Dress"));
    EXPECT_FALSE(shown("Character/DefaultBlouse"));
    EXPECT_NEAR(fill("Character/HandRightPart"), k.hand, 1e-4);
    EXPECT_EQ(d.worn.DressNo, k.lehenga);
  }
  call("DeleteDress");
  EXPECT_TRUE(shown("Character/DefaultBlouse"));
  EXPECT_FLOAT_EQ(fill("Character/HandRightPart"), 1.0f);
  EXPECT_FALSE(shown("Lehngy_Doptas/25"));
}

TEST_F(WardrobeTest, IndianSariReplacesTheLehengaAndItsRemovalBringsBackTheBlouse) {
  load("Indian Princess");
  call("DressChange", 2);
  // In this theme MexiChange picks from Sari_Collection, which is why the Mexi slot has to stay
  // hidden below.
  call("MexiChange", 14);
  EXPECT_TRUE(shown("Sari_Collection/14"));
  EXPECT_FALSE(shown("Dresses_Obj/2"));
  EXPECT_FALSE(shown("Lehngy_Doptas/2"));
  EXPECT_FALSE(shown("Character/Mexi"));
  EXPECT_NEAR(fill("Character/HandRightPart"), 0.38f, 1e-4);
  call("DeleteMexi");
  EXPECT_FALSE(shown("Sari_Collection/14"));
  EXPECT_TRUE(shown("Character/DefaultBlouse"));
  EXPECT_FLOAT_EQ(fill("Character/HandRightPart"), 1.0f);
}

// Nothing in the scenes calls it; an animation event may.
TEST_F(WardrobeTest, SariFourteensPieceFollowsTheLastMexi) {
  load("Indian Princess");
  call("MexiChange", 13);
  // The piece depends on the sari chosen last: after 13 the call shows nothing, after 14 it shows
  // the piece.
  call("SariPartAfterWearing");
  EXPECT_FALSE(shown("Character/Sari14part"));
  call("MexiChange", 14);
  call("SariPartAfterWearing");
  EXPECT_TRUE(shown("Character/Sari14part"));
}

// The frock hides the right hand until its animation's event shows it again.
TEST_F(WardrobeTest, VelmoranFrocksHideTheHandUntilTheirAnimationEnds) {
  struct Case {
    int frock;
    float hand;
  };
  const Case cases[] = {{7, 0.575f}, {8, 0.528f}, {12, 0.575f}, {18, 0.575f}, {23, 0.575f}, {24, 0.528f}, {1, 0.528f}};
  for (const Case& k : cases) {
    SCOPED_TRACE("frock " + std::to_string(k.frock));
    // Loading again for each frock gives every case a hand that is shown and uncut at the start.
    load("Velmoran Princess");
    call("MexiChange", k.frock);
    EXPECT_TRUE(shown("Character/Mexi"));
    EXPECT_EQ(sprite("Character/Mexi"), "Items/Velmoran/Mexi/" + std::to_string(k.frock));
    EXPECT_EQ(find("Character/Mexi")->getComponent<Animator>()->currentStateName(), "Velmoranfrok");
    EXPECT_FALSE(shown("Character/HandRightPart"));
    // The fill is already set while the hand is hidden, so it is right when the animation shows
    // it.
    EXPECT_NEAR(fill("Character/HandRightPart"), k.hand, 1e-4);
    // Ten frames are still before the event; the full second below is past it.
    h().stepFrames(10);
    EXPECT_FALSE(shown("Character/HandRightPart"));
    h().stepSeconds(1);
    EXPECT_TRUE(shown("Character/HandRightPart"));
    call("DeleteMexi");
    EXPECT_FLOAT_EQ(fill("Character/HandRightPart"), 1.0f);
    EXPECT_TRUE(shown("Character/DefaultBlouse"));
  }
}

// A frock replaced or taken off while it dresses stops its animation before the event that shows
// the hand, so the replacing operation gives the hand back.
TEST_F(WardrobeTest, AFrockReplacedOrRemovedWhileDressingLeavesTheHandShown) {
  struct Case {
    const char* op;
    OpArg arg;
  };
  const Case cases[] = {{"DressChange", 3}, {"ShortDressesChange", 4}, {"DeleteMexi", {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.op);
    load("Velmoran Princess");
    call("MexiChange", 7);
    // At 0.2 seconds the frock is still dressing and the hand hidden, which is the state the next
    // operation has to clear up.
    h().stepSeconds(0.2);
    EXPECT_FALSE(shown("Character/HandRightPart"));
    call(k.op, k.arg);
    // Waiting past the time of the event shows that the hand is not hidden again later.
    h().stepSeconds(1);
    EXPECT_FALSE(shown("Character/Mexi"));
    EXPECT_TRUE(shown("Character/HandRightPart"));
  }
}

TEST_F(WardrobeTest, ATopAloneCountsAsDressedOnlyInVelmoranAndSceneWithoutThemeWord) {
  struct Case {
    const char* scene;
    bool counts;
  };
  const Case cases[] = {{"Velmoran Princess", true}, {"HighSchool Princess", true}, {"Formal Princess", false},
                        {"Indian Princess", false},  {"Egyption Princess", false},  {"Arabic Princess", false},
                        {"Multi-Velmoran Princess-AB1", true}, {"Multi-Arabic Princess-AB1", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scene);
    DressUp& d = load(k.scene);
    call("TopChange", 3);
    EXPECT_TRUE(shown("Character/Top"));
    EXPECT_EQ(sprite("Character/Top"), "Items/Common/Top/3");
    // The top is shown in every scene; only the flag differs. As nothing else is worn, dressed()
    // follows that flag alone.
    EXPECT_EQ(d.worn.Toptrue, k.counts);
    EXPECT_EQ(d.worn.dressed(), k.counts);
  }
}

// One category's item hides another's slot per theme; the hidden category's flag and markers stay.
TEST_F(WardrobeTest, CrownTopAndBagExclusionsPerTheme) {
  struct Case {
    const char* scene;
    const char* first;   // worn first
    const char* second;  // then this
    const char* slot;    // the first one's slot
    bool hidden;
    const char* grid;    // the first one's grid
  };
  // The exclusions need not work both ways: in Velmoran a crown hides the top but a top leaves the
  // crown, in Formal it is the reverse, and in Egyption the top and the bag hide each other.
  const Case cases[] = {
      {"Velmoran Princess", "TopChange", "CrownChange", "Character/Top", true, "Top"},
      {"Formal Princess", "CrownChange", "TopChange", "Character/Crown", true, "Crown"},
      {"Egyption Princess", "TopChange", "BagsChange", "Character/Top", true, "Top"},
      {"Egyption Princess", "BagsChange", "TopChange", "Character/Bag", true, "Bags"},
      {"Arabic Princess", "CrownChange", "HairChange", "Character/Crown", true, "Crown"},
      {"Formal Princess", "TopChange", "CrownChange", "Character/Top", false, "Top"},
      {"Velmoran Princess", "CrownChange", "TopChange", "Character/Crown", false, "Crown"},
      {"Indian Princess", "CrownChange", "TopChange", "Character/Crown", false, "Crown"},
      {"Indian Princess", "TopChange", "BagsChange", "Character/Top", false, "Top"},
      {"HighSchool Princess", "TopChange", "CrownChange", "Character/Top", false, "Top"},
      {"Egyption Princess", "TopChange", "CrownChange", "Character/Top", false, "Top"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.scene) + ": " + k.first + " then " + k.second);
    DressUp& d = load(k.scene);
    call(k.first, 2);
    // This is a copy, so the second operation cannot change it.
    const DressUpWornState before = d.worn;
    call(k.second, 2);
    EXPECT_EQ(shown(k.slot), !k.hidden);
    // The hidden item stays lit in its grid, since only its picture on the figure was taken away.
    EXPECT_EQ(lit(k.grid), std::vector<int>{2});
    const bool DressUpWornState::*flag = std::string(k.first) == "CrownChange" ? &DressUpWornState::CrownCheck
                                         : std::string(k.first) == "BagsChange"  ? &DressUpWornState::BagCheck
                                                                                 : &DressUpWornState::Toptrue;
    // The flag is compared with its earlier value and not with true, because a top does not set
    // Toptrue in every theme; in Formal it is false both times.
    EXPECT_EQ(d.worn.*flag, before.*flag);
  }
}

// The pieces a dress's animation reveals, through the animation events of the built scenes.
TEST_F(WardrobeTest, DressAnimationsRevealTheirExtraPieces) {
  struct Case {
    const char* scene;
    int dress;
    std::vector<std::string> pieces;
  };
  // The names of the pieces do not follow the dress number: Arabic dress 15 reveals DressBack14
  // and DressBack20. An empty list means that nothing may appear.
  const std::vector<Case> cases = {
      {"Egyption Princess", 1, {"Dpta9Part", "D1front"}},
      {"Egyption Princess", 7, {"DressBack7", "D7frontEgypt"}},
      {"Egyption Princess", 10, {"LehngaDopata"}},
      {"Egyption Princess", 18, {}},
      {"Egyption Princess", 20, {"DressBack20"}},
      {"Arabic Princess", 6, {"Sari14part", "D4Front"}},
      {"Arabic Princess", 12, {"DressBack12", "D7frontEgypt"}},
      {"Arabic Princess", 15, {"DressBack14", "DressBack20"}},
      {"Arabic Princess", 16, {}},
      {"Velmoran Princess", 2, {"DressPart7"}},
      {"Velmoran Princess", 4, {"D4Front"}},
      {"Velmoran Princess", 5, {"DressPart5"}},
      {"Velmoran Princess", 3, {}},
      {"Velmoran Princess", 13, {"DressPart13"}},
      {"Indian Princess", 2, {}},
      {"Formal Princess", 1, {}},
  };
  // The list also holds pieces that no case expects, such as SariDopata, so one revealed by
  // mistake is noticed.
  const char* allPieces[] = {"LehngaDopata", "SariDopata", "Dpta8Part", "Dpta9Part", "DressPart3", "DressPart5",
                             "DressPart7", "DressPart10", "DressPart13", "Sari14part", "DressBack7", "DressBack12",
                             "DressBack14", "DressBack16", "DressBack19", "DressBack20", "D1front", "D3front",
                             "D4Front", "D7frontEgypt"};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.scene) + " dress " + std::to_string(k.dress));
    load(k.scene);
    call("DressChange", k.dress);
    // The pieces come from animation events, so they can be checked only once the dress's
    // animation has had time to run.
    h().stepSeconds(1);
    for (const char* piece : allPieces) {
      const bool expected = std::find(k.pieces.begin(), k.pieces.end(), piece) != k.pieces.end();
      EXPECT_EQ(shown(std::string("Character/") + piece), expected) << piece;
    }
    // The next dress takes every piece off again before its own animation ends.
    call("DressChange", 3);
    // No frame has run since the change, so this sees the clearing alone, before dress 3 could
    // reveal anything.
    for (const char* piece : allPieces) EXPECT_FALSE(shown(std::string("Character/") + piece)) << piece;
  }
}

TEST_F(WardrobeTest, ShortDressReplacesTheOtherGarmentsAndItsRemovalBringsBackTheBlouse) {
  DressUp& d = load("Velmoran Princess");
  call("DressChange", 1);
  call("ShortDressesChange", 4);
  EXPECT_TRUE(shown("Character/ShortFroks"));
  EXPECT_EQ(sprite("Character/ShortFroks"), "Items/Common/ShortDress/4");
  EXPECT_EQ(find("Character/ShortFroks")->getComponent<Animator>()->currentStateName(), "SuitAnim");
  EXPECT_FALSE(shown("Character/Dress"));
  EXPECT_FALSE(shown("Character/DefaultBlouse"));
  call("DeleteShortDresses");
  EXPECT_FALSE(shown("Character/ShortFroks"));
  EXPECT_TRUE(shown("Character/DefaultBlouse"));
  EXPECT_FALSE(d.worn.ShortFrokTrue);
  // The flag from DressChange 1 outlives both the replacement and the removal, because
  // DeleteShortDresses clears only its own flag.
  EXPECT_TRUE(d.worn.DressTrue);
}

// Without a theme word the dress branch adds nothing: the Dress slot shows the picture it has (the
// high-school scene's one uniform).
TEST_F(WardrobeTest, HighSchoolDressShowsTheSlotAsItIs) {
  DressUp& d = load("HighSchool Princess");
  // The picture is read before the select, so the comparison below shows that DressChange did not
  // replace it.
  const std::string before = sprite("Character/Dress");
  EXPECT_EQ(before, "Items/HighSchool/Dress/1");
  call("DressChange", 1);
  EXPECT_TRUE(shown("Character/Dress"));
  EXPECT_EQ(sprite("Character/Dress"), before);
  EXPECT_TRUE(d.worn.DressTrue);
  call("DeleteDress");
  EXPECT_FALSE(shown("Character/Dress"));
  EXPECT_TRUE(shown("Character/DefaultBlouse"));
}

}  // namespace
}  // namespace qv::test
