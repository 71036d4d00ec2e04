// A versus round replays figure for figure from the same seed: the rival, the bars, the opponent
// clock, the rival's figure, the section scores and the reward.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/dressup/DressUpScenes.h"
#include "content/dressup/VersusRoundPlay.h"
#include "engine/harness/Harness.h"

namespace qv::test {
namespace {

dressup::VersusRoundDraws playRound(uint32_t seed, const dressup::VersusRoundPlan& plan, float fps = 60) {
  HarnessDef def;
  def.seed = seed;
  def.fps = fps;
  def.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    dressup::registerDressUpScenes(h.scenes());
  };
  Harness harness(def);
  dressup::VersusRoundPlay play(harness);
  dressup::VersusRoundDraws draws;
  EXPECT_TRUE(play.play(plan, draws)) << play.problem();
  return draws;
}

TEST(VersusRoundReplayTest, SameSeedReplaysTheSameRound) {
  struct Case {
    const char* scene;
    double submitAt;  // early: asked and waiting; late: the rival is ready
  };
  for (const Case& c : {Case{"Multi-Velmoran Princess-AB1", 30}, Case{"Multi-Indian Princess-AB1", 119}}) {
    SCOPED_TRACE(c.scene);
    const dressup::VersusRoundPlan plan{.scene = c.scene, .submitAt = c.submitAt};
    const dressup::VersusRoundDraws first = playRound(777, plan);
    const dressup::VersusRoundDraws second = playRound(777, plan);
    EXPECT_EQ(first.opponent, second.opponent);
    EXPECT_EQ(first.otherBar, second.otherBar);
    EXPECT_EQ(first.opponentSeconds, second.opponentSeconds);
    EXPECT_EQ(first.opponentSecondsAtSubmit, second.opponentSecondsAtSubmit);
    EXPECT_EQ(first.figure, second.figure);
    EXPECT_EQ(first.sections, second.sections);
    EXPECT_EQ(first.reward, second.reward);
    EXPECT_TRUE(first == second);

    // The round really drew: a winning look, the rival dressed, the draws in their ranges.
    EXPECT_TRUE(first.won);
    EXPECT_GE(first.opponent, 0);
    EXPECT_GE(first.otherBar, 0.1f);
    EXPECT_LE(first.otherBar, 0.2f) << "a first round: the rival just ahead of 0.05";
    EXPECT_GE(first.opponentSeconds, 50);
    EXPECT_LE(first.opponentSeconds, 119);
    EXPECT_GT(first.figure.size(), 5u);
    EXPECT_GE(first.reward, 200);
    EXPECT_LE(first.reward, 298);
    EXPECT_EQ(first.reward % 2, 0);

    // A coarser step of whole fixed steps (as the benchmark takes) plays the same round.
    EXPECT_TRUE(playRound(777, plan, 10) == first);

    // Another seed plays another round.
    EXPECT_FALSE(playRound(778, plan) == first);
  }
}

}  // namespace
}  // namespace qv::test
