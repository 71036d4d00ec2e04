#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "monetization/delayed/ConcurrentActions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qv;

class DelayedActions : public ::testing::Test {
 protected:
  void SetUp() override { world.makeCurrent(); }
  // One frame of `dt` real seconds, then the service's tick (as the runner does in update).
  void frame(float dt = 0.1f) {
    world.tick(dt);
    actions.Tick();
  }
  World world;
  ConcurrentActions actions;
  std::vector<std::string> ran;
};

TEST_F(DelayedActions, RealTimeActionsRunWhileTheGameIsPaused) {
  world.setTimeScale(0);
  actions.AddAction([&] { ran.push_back("real"); }, 0.25f, true);
  actions.AddAction([&] { ran.push_back("scaled"); }, 0.25f, false);
  frame();
  frame();
  EXPECT_TRUE(ran.empty());
  frame();  // 0.3 s of real time
  EXPECT_EQ(ran, std::vector<std::string>{"real"});
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(ran, std::vector<std::string>{"real"});
  world.setTimeScale(1);
  frame();
  frame();
  frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"real", "scaled"}));
  EXPECT_EQ(actions.Count(), 0u);
}

TEST_F(DelayedActions, DueEntriesLeaveWithoutSkippingTheirNeighbours) {
  // Three due in the same frame in a row, with a later one between: removal steps back.
  actions.AddAction([&] { ran.push_back("a"); }, 0.1f, true);
  actions.AddAction([&] { ran.push_back("b"); }, 0.05f, true);
  actions.AddAction([&] { ran.push_back("late"); }, 5.f, true);
  actions.AddAction([&] { ran.push_back("c"); }, 0.f, true);
  actions.AddAction(nullptr, 0.f, true);
  frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(actions.Count(), 1u);
}

TEST_F(DelayedActions, ActionsAddedDuringTheWalkAreVisitedInTheSameWalk) {
  actions.AddAction([&] {
    ran.push_back("first");
    // Enough entries to move the list's storage while it is walked.
    for (int i = 0; i < 16; ++i) actions.AddAction([&, i] { ran.push_back("added" + std::to_string(i)); }, 0.f, true);
  }, 0.f, true);
  frame();
  ASSERT_EQ(ran.size(), 17u);
  EXPECT_EQ(ran.back(), "added15");
}

TEST_F(DelayedActions, AThrowingActionIsLoggedAndTheOthersStillRun) {
  Log::clearHistory();
  actions.AddAction([] { throw std::runtime_error("bad action"); }, 0.f, true);
  actions.AddAction([&] { ran.push_back("after"); }, 0.f, true);
  frame();
  EXPECT_EQ(ran, std::vector<std::string>{"after"});
  EXPECT_TRUE(Log::contains("[SDK] Exception > Message : bad action"));
}

}  // namespace
