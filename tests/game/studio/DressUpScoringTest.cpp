// Judging a look: the verdict rules, the free round's reward and style draws, the versus win
// decision and reveal, the style tag ladder, the best scores, and the round's end.
#include <string>

#include "content/dressup/DressUpSceneBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/studio/ScoringScene.h"
#include "game/studio/StyleRules.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// A look as a list of worn flags.
DressUpWornState look(std::initializer_list<bool DressUpWornState::*> flags) {
  // The tests rely on a default state with nothing worn, and look({}) stands for exactly that.
  DressUpWornState w;
  // The flags come as pointers to members, so a test row names just the items that are worn.
  for (auto f : flags) w.*f = true;
  return w;
}

using W = DressUpWornState;

TEST(StyleRulesTest, TheVersusWinNeedsAFullGarmentShoesAndMakeUpOrHair) {
  struct Case {
    const char* what;
    DressUpWornState worn;
    bool wins;
  };
  // Fourteen flags are set here, covering garments, hair, jewels, make-up and the bag. That leaves
  // the missing shoes as the only possible reason for the loss.
  const DressUpWornState allButShoes =
      look({&W::DressTrue, &W::Toptrue, &W::MexiTrue, &W::ShortFrokTrue, &W::Wigcheck, &W::NeclaceCheck,
            &W::BracletCheck, &W::EaringCheck, &W::SkinCheck, &W::BlushCheck, &W::EyeShadecheck, &W::LipsCheck,
            &W::CrownCheck, &W::BagCheck});
  // A dress, a mexi or a short frock counts as a full garment and a top does not. Jewels cannot
  // stand in for make-up or hair.
  const Case cases[] = {
      {"dress, shoes, blush", look({&W::DressTrue, &W::ShoesCheck, &W::BlushCheck}), true},
      {"top, shoes, blush", look({&W::Toptrue, &W::ShoesCheck, &W::BlushCheck}), false},
      {"every category but shoes", allButShoes, false},
      {"mexi, shoes, hair", look({&W::MexiTrue, &W::ShoesCheck, &W::Wigcheck}), true},
      {"short frock, shoes, skin", look({&W::ShortFrokTrue, &W::ShoesCheck, &W::SkinCheck}), true},
      {"dress, shoes, jewels only", look({&W::DressTrue, &W::ShoesCheck, &W::NeclaceCheck, &W::CrownCheck}), false},
      {"nothing", look({}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleRules::VersusWin(c.worn), c.wins) << c.what;
}

TEST(StyleRulesTest, TheFreeVerdictNeedsAGarmentAndGradesJewelsWithMakeUp) {
  using V = StyleRules::Verdict;
  struct Case {
    const char* what;
    DressUpWornState worn;
    V verdict;
  };
  // The free rule differs from the versus one: a top is garment enough and shoes are not required.
  // Complete takes a garment, a jewel and make-up or hair together; a garment short of that is
  // Plain, and without a garment the look fails whatever else is worn.
  const Case cases[] = {
      {"top, earrings, lipstick", look({&W::Toptrue, &W::EaringCheck, &W::LipsCheck}), V::Complete},
      {"top alone", look({&W::Toptrue}), V::Plain},
      {"dress and bracelet", look({&W::DressTrue, &W::BracletCheck}), V::Plain},
      {"short frock, necklace, hair", look({&W::ShortFrokTrue, &W::NeclaceCheck, &W::Wigcheck}), V::Complete},
      {"jewels and make-up, no garment", look({&W::NeclaceCheck, &W::LipsCheck, &W::ShoesCheck}), V::Failed},
      {"nothing", look({}), V::Failed},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleRules::FreeVerdict(c.worn), c.verdict) << c.what;
}

TEST(StyleRulesTest, AStyleScoreOfNineNeedsNineInEverySection) {
  struct Case {
    int a, b, c, style;
  };
  // The rows agree with the sum divided by three and rounded down: 9+9+8 is 26 and gives 8, and
  // 6+6+5 is 17 and gives 5.
  const Case cases[] = {{9, 9, 9, 9}, {9, 9, 8, 8}, {9, 8, 8, 8}, {8, 8, 8, 8}, {6, 6, 6, 6},
                        {6, 6, 5, 5}, {5, 5, 5, 5}, {0, 0, 0, 0}, {10, 10, 10, 10}};
  for (const Case& c : cases) EXPECT_EQ(StyleRules::StyleScore(c.a, c.b, c.c), c.style) << c.a << c.b << c.c;
  // Every draw the reveal can make: the winner has 8 or 9, the loser 5 or 6.
  for (int a = 5; a <= 9; ++a) {
    // The loops visit all 125 triples but assert only on those drawn wholly from 8 and 9 or wholly
    // from 5 and 6. Mixed triples such as 5, 9, 7 pass through without a check.
    for (int b = 5; b <= 9; ++b) {
      for (int c = 5; c <= 9; ++c) {
        const int s = StyleRules::StyleScore(a, b, c);
        if (a >= 8 && b >= 8 && c >= 8) {
          // A sum of 27 with values up to 9 is possible only as three nines, so a single 8 brings
          // the style down to 8.
          EXPECT_EQ(s, a + b + c == 27 ? 9 : 8) << a << b << c;
        }
        if (a <= 6 && b <= 6 && c <= 6) {
          // In the same way 18 can only be three sixes here, and a single 5 brings the style down
          // to 5.
          EXPECT_EQ(s, a + b + c == 18 ? 6 : 5) << a << b << c;
        }
      }
    }
  }
}

TEST(StyleRulesTest, TheTagLadder) {
  // An empty tag enters the ladder at its first step and Master stays where it is. A text that is
  // not on the ladder starts over, and the comparison is case-sensitive, as the lower-case
  // "master" shows.
  const char* const ladder[][2] = {{"", "Immature"},      {"Immature", "Young"}, {"Young", "Mature"},
                                   {"Mature", "Adult"},   {"Adult", "Skilled"},  {"Skilled", "Expert"},
                                   {"Expert", "Master"},  {"Master", "Master"},  {"Queen", "Immature"},
                                   {"master", "Immature"}};
  for (auto [from, to] : ladder) EXPECT_EQ(StyleRules::NextTag(from), to) << from;
}

class ScoringTest : public WardrobeTest {
 protected:
  // An absent key reads as 0 here, so tests that must tell absent from zero ask Prefs::hasKey
  // instead.
  int key(const char* name) { return Prefs::getInt(name, 0); }
  // The path must lead to an existing object with a text component, because neither look-up is
  // checked.
  std::string text(const std::string& path) { return find(path)->getComponent<ui::Text>()->text; }
  // Text that does not begin with a number makes std::stoi throw, which ends the test as a
  // failure.
  int number(const std::string& path) { return std::stoi(text(path)); }
};

// ---- the free round ------------------------------------------------------------------------------

TEST_F(ScoringTest, TheFreeVerdictDrawsTheRewardAndTheStyleAndOpensItsPanel) {
  struct Case {
    const char* what;
    DressUpWornState worn;
    bool success;
    // Both ends of the range are included. A failed row leaves them at 0 and never reads them,
    // because its branch continues before the style checks.
    int styleLow, styleHigh;
  };
  const Case cases[] = {
      {"top, earrings, lipstick", look({&W::Toptrue, &W::EaringCheck, &W::LipsCheck}), true, 8, 9},
      {"top alone", look({&W::Toptrue}), true, 4, 6},
      {"no garment", look({&W::NeclaceCheck, &W::LipsCheck}), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row must begin without experience, played levels or a best score, since the expected
    // sums below count from there.
    Prefs::deleteAll();
    Prefs::setInt("TotalCoins", 30);
    DressUp& d = loadToWardrobe("Indian Princess");
    // The worn flags are written directly, so the verdict is tested without going through the
    // garment operations.
    d.worn = c.worn;
    d.ScoringBoardOn();
    EXPECT_TRUE(d.round.SubmitTrue);
    EXPECT_TRUE(GameManager::Instance().SubmitIsTrue);
    for (const char* o : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn", "SemiFinalGrid", "DressGrid"}) EXPECT_FALSE(shown(o)) << o;
    h().stepSeconds(0.05);
    // The reward is drawn twenty times, and the whole run fits into this short step.
    EXPECT_EQ(d.scoring.countscoring, 20);
    if (!c.success) {
      EXPECT_TRUE(shown("FailedPanel"));
      EXPECT_GE(d.Score1, 50);
      EXPECT_LE(d.Score1, 99);
      // A failure still records its draw as earned coins, but the balance stays at the 30 set
      // above and neither experience nor the level count moves.
      EXPECT_EQ(key("EarnedCoins"), d.Score1);
      EXPECT_EQ(key("TotalCoins"), 30);
      EXPECT_EQ(key("XpAmount"), 0);
      EXPECT_EQ(key("LevelPlayed"), 0);
      // Absence is checked here rather than zero, because a failed look must not store a style
      // score at all.
      EXPECT_FALSE(Prefs::hasKey("HighSchoolDressScore"));
      continue;
    }
    EXPECT_GE(d.scoring.StyleScore, c.styleLow);
    EXPECT_LE(d.scoring.StyleScore, c.styleHigh);
    // The preferences were cleared, so whatever style was drawn becomes the best score.
    EXPECT_EQ(key("HighSchoolDressScore"), d.scoring.StyleScore);
    // The reward 100..149 doubled, at level 1 after the first award.
    EXPECT_GE(d.Score1, 200);
    EXPECT_LE(d.Score1, 298);
    EXPECT_EQ(d.Score1 % 2, 0);
    // The first award gives 110 points, more than the 100 that a level takes, which is why LevelUp
    // must be set.
    EXPECT_EQ(d.XPValue, 110);
    EXPECT_TRUE(d.LevelUp);
    EXPECT_EQ(key("TotalCoins"), 30 + d.Score1);
    EXPECT_EQ(key("EarnedCoins"), d.Score1);
    EXPECT_EQ(key("LevelPlayed"), 1);
    // The gift box of a free round opens with a delay: it is still closed at 0.05 s and open by
    // 1.05 s.
    EXPECT_FALSE(shown("Congo"));
    h().stepSeconds(1.0);
    EXPECT_TRUE(shown("Congo"));
    EXPECT_FALSE(shown("FailedPanel"));
  }
}

TEST_F(ScoringTest, OnlyTheFirstScoringOfASceneDrawsTheReward) {
  DressUp& d = loadToWardrobe("Indian Princess");
  d.ScoringBoardOn();  // nothing worn: failed
  h().stepSeconds(0.05);
  const int first = d.Score1;
  EXPECT_EQ(key("EarnedCoins"), first);
  // Back to the wardrobe from the failed panel, then judged again.
  h().press("FailedPanel/Window/TryAgain");
  EXPECT_FALSE(shown("FailedPanel"));
  EXPECT_TRUE(shown("MainGrid"));
  // The counter already stands at 20 from the first judging, so no new reward is drawn and Score1
  // keeps its value.
  d.ScoringBoardOn();
  h().stepSeconds(0.05);
  EXPECT_EQ(d.scoring.countscoring, 20);
  EXPECT_EQ(d.Score1, first);
  // The kept reward is added again rather than written over: a first draw of 64 would leave 128.
  EXPECT_EQ(key("EarnedCoins"), 2 * first);
}

TEST_F(ScoringTest, TheFirstScoringKeepsTheTwentiethRewardDraw) {
  DressUp& d = loadToWardrobe("Indian Princess");  // nothing worn: a failure, 50..99
  constexpr uint32_t kSeed = 77;
  // The test draws the sequence itself and then seeds again with the same value, so the controller
  // sees the same numbers. Seeding comes after the load, so draws made while loading do not
  // matter. Any other draw made between the second seeding and the reward would shift the sequence
  // and break the test.
  Random::seed(kSeed);
  int twentieth = 0;
  // The upper bound is exclusive, which gives 50 to 99. Overwriting the variable keeps just the
  // last of the twenty draws.
  for (int i = 0; i < 20; ++i) twentieth = Random::range(50, 100);
  Random::seed(kSeed);
  d.ScoringBoardOn();
  h().stepSeconds(0.05);
  EXPECT_EQ(d.Score1, twentieth);
  EXPECT_EQ(key("EarnedCoins"), twentieth);
}

TEST_F(ScoringTest, TheBestFreeStyleScoreIsKept) {
  Prefs::setInt("HighSchoolDressScore", 9);
  DressUp& d = loadToWardrobe("Formal Princess");
  // A dress alone is a Plain look, whose style is drawn from 4 to 6, so it can never reach the
  // stored 9.
  d.worn = look({&W::DressTrue});
  d.ScoringBoardOn();
  h().stepSeconds(0.05);
  EXPECT_LE(d.scoring.StyleScore, 6);
  EXPECT_EQ(key("HighSchoolDressScore"), 9);
}

TEST_F(ScoringTest, AFreeSceneWithoutPrincessInItsNameAlwaysFails) {
  // The scene is built from the ordinary Indian table, so its name is what sets it apart from a
  // normal free scene.
  h().scenes().registerScene("Runway", [](World& world) { dressup::buildDressUpScene(world, dressup::indianTable(), false); });
  DressUp& d = loadToWardrobe("Runway");
  // This look has a garment, a jewel and make-up and would be Complete elsewhere, so the failure
  // below must come from the scene's name.
  d.worn = look({&W::DressTrue, &W::NeclaceCheck, &W::LipsCheck});
  d.ScoringBoardOn();
  h().stepSeconds(0.05);
  EXPECT_TRUE(shown("FailedPanel"));
  EXPECT_GE(d.Score1, 50);
  EXPECT_LE(d.Score1, 99);
}

TEST_F(ScoringTest, TheFailedPanelShowsTheBestStyleScore) {
  Prefs::setInt("HighSchoolDressScore", 8);
  Prefs::setInt("LevelPlayed", 3);
  DressUp& d = loadToWardrobe("Arabic Princess");
  d.FailedPanelOn();
  // The panel's texts are read only after a frame has passed.
  h().stepFrames(1);
  EXPECT_EQ(text("FailedPanel/Window/BestScore"), "8");
  EXPECT_EQ(ScoringScene::instance->Levelcount, 3);
  // The press has to land on the button itself, so an object lying over it would fail this check.
  EXPECT_TRUE(h().press("FailedPanel/Window/Home").reachedTarget());
}

// ---- the versus round ----------------------------------------------------------------------------

TEST_F(ScoringTest, TheVersusWinIsDecidedOncePerSceneAndOnlyInVersusScenes) {
  DressUp& d = load("Multi-Velmoran Princess-AB1");
  d.worn = look({&W::DressTrue, &W::ShoesCheck, &W::BlushCheck});
  // The first call decides the round and counts it. The call after the look is emptied must change
  // neither the result nor the count.
  d.ScoringChecking();
  EXPECT_TRUE(d.round.Winner);
  EXPECT_FALSE(d.round.Undressed);
  EXPECT_FALSE(d.round.GamePlay);
  EXPECT_EQ(key("MultiLevelPlayed"), 1);
  d.worn = look({});
  d.ScoringChecking();
  EXPECT_TRUE(d.round.Winner);
  EXPECT_EQ(key("MultiLevelPlayed"), 1);

  DressUp& lost = load("Multi-Formal Princess-AB1");
  // The same look with a top in place of the dress loses, because a top is no full garment in a
  // versus round.
  lost.worn = look({&W::Toptrue, &W::ShoesCheck, &W::BlushCheck});
  lost.ScoringChecking();
  EXPECT_FALSE(lost.round.Winner);
  EXPECT_TRUE(lost.round.Undressed);
  // The count is kept in the preferences and runs on across scenes, so the second versus round
  // makes it 2.
  EXPECT_EQ(key("MultiLevelPlayed"), 2);

  DressUp& free = load("Velmoran Princess");
  // In a free scene neither the win decision nor the versus totals may leave a trace in the stored
  // counts.
  free.ScoringChecking();
  EXPECT_EQ(key("MultiLevelPlayed"), 2);
  free.StyleScoreAddSaveOfMultiPlayer();
  EXPECT_FALSE(Prefs::hasKey("Multi-HighSchoolPlayed"));
}

// Runs the reveal from its first MovingTags to the totals.
class RevealTest : public ScoringTest {
 protected:
  DressUp& startReveal(const std::string& scene, bool win) {
    DressUp& d = load(scene);
    // The panel is switched on by hand because the path checks look for objects beneath it, and
    // the contest that leads up to it is skipped.
    d.SubmittingPanel->setActive(true);
    // The losing look keeps the dress but has neither shoes nor make-up.
    d.worn = win ? look({&W::DressTrue, &W::ShoesCheck, &W::LipsCheck}) : look({&W::DressTrue});
    // The win has to be decided before the tags start moving, because the scores drawn in each
    // section depend on who won.
    d.ScoringChecking();
    d.MovingTags();
    return d;
  }
  static constexpr const char* kResults = "SubmittingPanel/Results/";
  bool star(const char* side, const char* section) {
    // For "You" and "Dress" the path ends in YouPanel/YouPanelStars/Dress/Star.
    return shown(std::string(kResults) + side + "Panel/" + side + "PanelStars/" + section + "/Star");
  }
};

TEST_F(RevealTest, EachSectionSlidesInFlipsTheBoardAndDrawsBothScores) {
  DressUp& d = startReveal("Multi-Arabic Princess-AB1", true);
  const std::string r = kResults;
  // moveno tells which section is on show: 1 for dress, 2 for make-up, and 4 once the totals are
  // in.
  EXPECT_EQ(d.scoring.moveno, 1);
  EXPECT_TRUE(shown(r + "ResultsTag/DressTag"));
  EXPECT_FALSE(shown(r + "ResultsTag/MakeUpTag"));
  // The tag has finished its slide by 0.75 s, and the board must not appear before that.
  h().stepSeconds(0.75);
  const Vec3 at = find(r + "ResultsTag/DressTag")->transform().localPosition();
  EXPECT_NEAR(at.x, 0, 0.5);
  EXPECT_NEAR(at.y, 160, 0.5);
  EXPECT_FALSE(shown(r + "Board"));
  h().stepSeconds(0.5);  // 1.25 s: the board is flipping
  EXPECT_TRUE(shown(r + "Board"));
  EXPECT_FALSE(shown(r + "Board/ScoreTypes/DressScoreYou"));
  h().stepSeconds(0.5);  // the flip has ended: the dress section is drawn
  EXPECT_FALSE(find(r + "Board")->getComponent<Animator>()->enabled());
  EXPECT_TRUE(shown(r + "Board/ScoreTypes/DressScoreYou"));
  EXPECT_TRUE(shown(r + "Board/ScoreTypes/DressScoreOther"));
  const int mine = number(r + "Board/ScoreTypes/DressScoreYou");
  EXPECT_TRUE(mine == 8 || mine == 9) << mine;
  // When the player wins, the rival's section score is exactly 6, while the player's own varies
  // between 8 and 9.
  EXPECT_EQ(number(r + "Board/ScoreTypes/DressScoreOther"), 6);
  EXPECT_EQ(number(r + "YouPanel/YouPanelScore"), mine);
  EXPECT_EQ(number(r + "RivalPanel/RivalPanelScore"), 6);
  EXPECT_TRUE(star("You", "Dress"));
  EXPECT_FALSE(star("Rival", "Dress"));
  h().stepSeconds(1.0);  // the bars have filled
  // While sections are being added the bar is measured against 30, the most that three sections of
  // 10 can give. A dress score of 9 fills 0.3 of it.
  EXPECT_NEAR(fill(r + "YouPanel/YouPanelBar"), mine / 30.f, 1e-4);
  EXPECT_NEAR(fill(r + "RivalPanel/RivalPanelBar"), 6 / 30.f, 1e-4);
  h().stepSeconds(0.6);  // 1.5 s after the draw the board clears
  EXPECT_FALSE(shown(r + "Board"));
  EXPECT_FALSE(shown(r + "Board/ScoreTypes/DressScoreYou"));
  EXPECT_FALSE(shown(r + "ResultsTag/DressTag"));
  h().stepSeconds(1.0);
  // The next section begins by itself, roughly 4 s after the first one started.
  EXPECT_EQ(d.scoring.moveno, 2);
  EXPECT_TRUE(shown(r + "ResultsTag/MakeUpTag"));

  h().stepSeconds(9.0);  // the make-up and jewellery sections, then the totals
  EXPECT_EQ(d.scoring.moveno, 4);
  const DressUpScoring& s = d.scoring;
  for (int v : {s.MyDressScore, s.MyMakeUpScore, s.MyJewlryScore}) EXPECT_TRUE(v == 8 || v == 9) << v;
  for (int v : {s.OtherDressScore, s.OtherMakeUpScore, s.OtherJewlryScore}) EXPECT_EQ(v, 6);
  // The style is computed again from the three drawn scores, so the check holds for any outcome of
  // the draws.
  EXPECT_EQ(s.MyStyleScoreValue, StyleRules::StyleScore(s.MyDressScore, s.MyMakeUpScore, s.MyJewlryScore));
  EXPECT_EQ(s.OtherStyleScoreValue, 6);
  // The panel text changes meaning at the end: it held the section score before and now shows the
  // style score.
  EXPECT_EQ(number(r + "YouPanel/YouPanelScore"), s.MyStyleScoreValue);
  EXPECT_EQ(number(r + "RivalPanel/RivalPanelScore"), 6);
  for (const char* section : {"Dress", "MakeUp", "Jewellery"}) EXPECT_TRUE(star("You", section)) << section;
  EXPECT_FALSE(shown(r + "Board/ScoreTypes"));
  for (const char* tag : {"DressTag", "MakeUpTag", "JewelleryTag"}) EXPECT_FALSE(shown(r + "ResultsTag/" + tag));
  EXPECT_EQ(find(r + "Vrs")->getComponent<Animator>()->currentStateName(), "VrsBack");
  EXPECT_TRUE(d.round.winingtrue);
  // With no tag stored beforehand, the first round judged gives the lowest step of the ladder.
  EXPECT_EQ(Prefs::getString("Tagname"), "Immature");
  EXPECT_EQ(d.scoring.Tag, "Immature");
  EXPECT_EQ(key("Multi-HighSchoolPlayed"), 1);
  EXPECT_EQ(key("TotalNoLevels"), 1);
  // The best score belongs to one Indian scene, so a round in the Arabic scene must not create the
  // key.
  EXPECT_FALSE(Prefs::hasKey("Multi-Indian PrincessScore"));
  h().stepSeconds(1.0);  // the style bars have filled
  // The totals are measured against 10 instead of 30, so a style of 8 fills 0.8 of the bar.
  EXPECT_NEAR(fill(r + "YouPanel/YouPanelBar"), s.MyStyleScoreValue / 10.f, 1e-4);
  EXPECT_NEAR(fill(r + "RivalPanel/RivalPanelBar"), 0.6f, 1e-4);
  h().stepSeconds(0.3);
  EXPECT_TRUE(shown("SubmittingPanel/YouWinningImg")) << "the winner display follows the totals";

  // A further MovingTags counts nothing twice.
  d.MovingTags();
  EXPECT_EQ(key("Multi-HighSchoolPlayed"), 1);
}

TEST_F(RevealTest, ALosingRevealStarsTheRivalAndSparklesOnTheMakeUpBoard) {
  DressUp& d = startReveal("Multi-Egyption Princess-AB1", false);
  const std::string r = kResults;
  EXPECT_FALSE(d.round.Winner);
  // At 1.8 s the flip has ended and the dress scores are on the board, which clears about 1.5 s
  // after the draw. Reading the numbers much later would find the board hidden.
  h().stepSeconds(1.8);
  const int mine = number(r + "Board/ScoreTypes/DressScoreYou");
  const int theirs = number(r + "Board/ScoreTypes/DressScoreOther");
  EXPECT_TRUE(mine == 5 || mine == 6) << mine;
  EXPECT_TRUE(theirs == 8 || theirs == 9) << theirs;
  EXPECT_TRUE(star("Rival", "Dress"));
  EXPECT_FALSE(star("You", "Dress"));
  // The sparkles must stay off during the dress section, so finding them later ties them to the
  // make-up section.
  EXPECT_FALSE(shown(r + "Board/Sparkles"));
  h().stepSeconds(4.2);  // the make-up section has been drawn
  EXPECT_EQ(d.scoring.moveno, 2);
  EXPECT_TRUE(shown(r + "Board/Sparkles"));
  EXPECT_TRUE(find(r + "Board/Sparkles")->getComponent<ParticleSystem>()->isPlaying());
  // This adds up to 13 s from the start, enough for the three sections and the totals.
  h().stepSeconds(7.0);
  EXPECT_EQ(d.scoring.moveno, 4);
  // The loser's sections are at most 6 and the winner's at least 8, so the style scores cannot
  // meet or cross whatever is drawn.
  EXPECT_LE(d.scoring.MyStyleScoreValue, 6);
  EXPECT_GE(d.scoring.OtherStyleScoreValue, 8);
  EXPECT_FALSE(d.round.winingtrue);
}

TEST_F(ScoringTest, TheTagLadderClimbsForSevenRoundsAndThenStays) {
  // Eight rounds are played on seven steps: the last one starts from Master and has nowhere to
  // climb.
  const char* const expected[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master", "Master"};
  for (int round = 0; round < 8; ++round) {
    // A fresh load for each round gives a controller whose own totals have not been counted yet,
    // while the stored tag carries over.
    DressUp& d = load("Multi-Formal Princess-AB1");
    d.StyleScoreAddSaveOfMultiPlayer();
    EXPECT_EQ(Prefs::getString("Tagname"), expected[round]) << "round " << round + 1;
    // The controller's Tag holds a newly earned tag only. In the eighth round the stored tag is
    // already Master, so this field stays empty.
    EXPECT_EQ(d.scoring.Tag, round < 7 ? expected[round] : "") << "round " << round + 1;
  }
  EXPECT_EQ(key("Multi-HighSchoolPlayed"), 8);
  EXPECT_EQ(key("TotalNoLevels"), 8);

  Prefs::deleteAll();
  Prefs::setString("Tagname", "Queen");
  // A stored tag that is not on the ladder is replaced by the first step rather than kept.
  load("Multi-Formal Princess-AB1").StyleScoreAddSaveOfMultiPlayer();
  EXPECT_EQ(Prefs::getString("Tagname"), "Immature");
}

TEST_F(ScoringTest, TheIndianBestScoreChangesOnlyInTheSceneOfExactlyThatName) {
  struct Case {
    const char* scene;
    int stored, style;
    int judged;    // "Multi-HighSchoolPlayed" before the totals
    int expected;  // -1: no key
  };
  // The number of rounds judged so far matters as well as the score. With 2 judged, a 6 leaves the
  // stored 9 alone; with 1 judged, the same 6 replaces it. The "-AB1" scene shares the beginning
  // of the name but never writes the key.
  const Case cases[] = {
      {"Multi-Indian Princess", 0, 8, 0, 8},
      {"Multi-Indian Princess", 9, 6, 2, 9},  // the best is kept
      {"Multi-Indian Princess", 5, 9, 2, 9},
      {"Multi-Indian Princess", 9, 6, 1, 6},  // the second round's totals store their own score
      {"Multi-Indian Princess-AB1", -1, 9, 0, -1},
      {"Multi-Velmoran Princess-AB1", -1, 9, 0, -1},
  };
  for (const Case& c : cases) {
    Prefs::deleteAll();
    // A negative value means that the key is left absent, not that a negative score is stored.
    if (c.stored >= 0) Prefs::setInt("Multi-Indian PrincessScore", c.stored);
    Prefs::setInt("Multi-HighSchoolPlayed", c.judged);
    DressUp& d = load(c.scene);
    // Three equal sections give that same number as the style, so a row can set its outcome
    // without a draw: 8, 8 and 8 give 8.
    d.scoring.MyDressScore = d.scoring.MyMakeUpScore = d.scoring.MyJewlryScore = c.style;
    d.ScoringAddingAfterSubmission();
    EXPECT_EQ(d.scoring.MyStyleScoreValue, c.style);
    // A zero would not be enough here, because reading an absent key also gives 0.
    if (c.expected < 0) {
      EXPECT_FALSE(Prefs::hasKey("Multi-Indian PrincessScore")) << c.scene;
    } else {
      EXPECT_EQ(key("Multi-Indian PrincessScore"), c.expected) << c.scene << " " << c.stored << " " << c.style;
    }
  }
}

// ---- the round's end -----------------------------------------------------------------------------

TEST_F(ScoringTest, AVersusAwardCreditsTheLevelsMultipleAndOpensTheGiftBoxAtOnce) {
  Prefs::setInt("XplevelNo", 2);
  Prefs::setInt("XpAmount", 50);
  Prefs::setInt("TotalCoins", 40);
  DressUp& d = load("Multi-Indian Princess-AB1");
  d.Score1 = 120;
  EXPECT_TRUE(d.call("AddXpAmount"));
  // The 50 points stored plus 75 make 125. That is one level of 100, from 2 to 3, with 25 points
  // left over.
  EXPECT_EQ(d.XPValue, 75);
  EXPECT_TRUE(d.LevelUp);
  // The reward is multiplied by the level just reached, not by the one stored before: 120 times 3
  // is 360, and the balance goes from 40 to 400.
  EXPECT_EQ(d.Score1, 360);
  EXPECT_EQ(key("XplevelNo"), 3);
  EXPECT_EQ(key("XpAmount"), 25);
  EXPECT_EQ(key("TotalCoins"), 400);
  // Versus rewards are summed under a key of their own, so the free rounds' sum stays at 0.
  EXPECT_EQ(key("EarnedCoinsMulti"), 360);
  EXPECT_EQ(key("EarnedCoins"), 0);
  // No time has been stepped since the award, unlike a free round, where the box opens only after
  // a delay.
  EXPECT_TRUE(shown("Congo"));
  // The gift box shows the balance less the reward until its coins arrive; the store stays whole.
  h().stepFrames(2);
  // The display subtracts the reward from the stored balance: 400 less 360 is 40.
  EXPECT_EQ(text("Congo/Window/CoinBar/Balance"), "40");
  EXPECT_EQ(key("TotalCoins"), 400);
}

TEST_F(ScoringTest, AHighLevelAwardKeepsThePointsPastTheLevel) {
  Prefs::setInt("XplevelNo", 5);
  // At 99 points even the smallest draw of 50 crosses the level, so the test does not depend on
  // chance.
  Prefs::setInt("XpAmount", 99);
  DressUp& d = load("Multi-Indian Princess-AB1");
  d.Score1 = 100;
  d.AddXpAmount();
  EXPECT_GE(d.XPValue, 50);
  EXPECT_LE(d.XPValue, 99);
  EXPECT_EQ(key("XplevelNo"), 6);
  // Points beyond the level are kept: a draw of 60 makes 159 and leaves 59.
  EXPECT_EQ(key("XpAmount"), 99 + d.XPValue - 100);
  // The level goes from 5 to 6, so a reward of 100 becomes 600.
  EXPECT_EQ(d.Score1, 600);
}

TEST_F(ScoringTest, AFailedFreeRoundChangesOnlyTheEarnedCoins) {
  Prefs::setInt("TotalCoins", 70);
  Prefs::setInt("XpAmount", 30);
  Prefs::setInt("XplevelNo", 2);
  DressUp& d = load("Velmoran Princess");
  // The reward is set directly and the panel opened without judging, so no draw can affect the
  // sums below.
  d.Score1 = 80;
  d.FailedPanelOn();
  EXPECT_TRUE(shown("FailedPanel"));
  EXPECT_EQ(key("EarnedCoins"), 80);
  EXPECT_EQ(key("TotalCoins"), 70);
  EXPECT_EQ(key("XpAmount"), 30);
  EXPECT_EQ(key("XplevelNo"), 2);
  EXPECT_EQ(key("LevelPlayed"), 0);
  // A successful free round opens the gift box within about a second, so waiting 1.5 s shows that
  // a failure never schedules it.
  h().stepSeconds(1.5);
  EXPECT_FALSE(shown("Congo"));
}

TEST_F(ScoringTest, EveryDressUpSceneHasTheGiftBoxAndFreeScenesTheFailedPanel) {
  for (const char* scene : {"Indian Princess", "HighSchool Princess", "Multi-Arabic Princess-AB1", "Multi-Indian Princess"}) {
    DressUp& d = load(scene);
    ASSERT_TRUE(d.panels.Congo) << scene;
    EXPECT_FALSE(shown("Congo")) << scene;
    const bool versus = std::string(scene).find("Multi") != std::string::npos;
    // The failed panel exists exactly in the free scenes, so code shared by both kinds of round
    // must allow for its absence in a versus scene.
    EXPECT_EQ(bool(d.scoring.FailedPanel), !versus) << scene;
    // A versus scene needs one tag for each section of the reveal, three in all, and a free scene
    // has none.
    EXPECT_EQ(d.scoring.ResultsTag.size(), versus ? 3u : 0u) << scene;
    if (!versus) continue;
    for (auto* stars : {&d.panels.YourStars, &d.panels.OtherStars}) {
      // The holder must exist before its children are counted, so this check stops the test
      // instead of following an empty reference.
      ASSERT_TRUE(*stars) << scene;
      ASSERT_EQ((*stars)->transform().childCount(), 3) << scene;
      // Each section needs at least one star below it for the reveal to switch on.
      for (Transform* section : (*stars)->transform().children()) EXPECT_GE(section->childCount(), 1);
    }
    ASSERT_TRUE(d.scoring.Board);
    // This fixes the order of the board's children: the sixth must carry the particle system, so
    // inserting or moving a child ahead of it fails here.
    EXPECT_NE(d.scoring.Board->transform().child(5)->gameObject().getComponent<ParticleSystem>(), nullptr);
  }
}

}  // namespace
}  // namespace qv::test
