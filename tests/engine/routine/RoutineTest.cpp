/*
 * Steps a world by hand, one tick at a time, and checks when coroutine routines resume, when they
 * end and how many the world still counts. The routines live on one script component and append to
 * its log after their waits, so the size and order of that log show which resumptions happened.
 * Each test starts routines, ticks a known number of frames and compares. Time moves only through
 * those ticks, which ties every expectation to a frame count and not to the clock.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Runner : qv::Script<Runner> {
  std::vector<std::string> log;
  qv::Routine waits(float scaled, float real) {
    log.push_back("begin");
    co_await qv::WaitSeconds{scaled};
    log.push_back("scaled");
    co_await qv::WaitRealtime{real};
    log.push_back("real");
  }
  qv::Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await qv::NextFrame{};
      log.push_back("frame");
    }
  }
  qv::Routine child() {
    co_await qv::WaitSeconds{0.2f};
    log.push_back("child");
  }
  // The child is itself a suspended routine, so the parent depends on two coroutine frames. Its
  // line can only follow "child", since it resumes when the child has run to its end.
  qv::Routine parent() {
    co_await child();
    log.push_back("parent");
  }
  qv::Routine thrower() {
    co_await qv::NextFrame{};
    throw std::runtime_error("boom");
  }
  qv::Routine selfStop() {
    co_await qv::NextFrame{};
    // Stopping does not unwind the running body. Control comes back here, the next line still
    // logs, and the following wait is where the routine is dropped.
    stopAllRoutines();
    log.push_back("still runs to its next wait");
    co_await qv::NextFrame{};
    log.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { world.makeCurrent(); }
  // With the default step, three frames make 0.3 seconds, the length the wait tests are built on.
  void run(int frames, float dt = 0.1f) { for (int i = 0; i < frames; ++i) world.tick(dt); }
  qv::World world;
  // The world must be declared before this reference, because the initializer creates the
  // component in it.
  Runner& runner = world.create("R").addComponent<Runner>();
};

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWait) {
  runner.startRoutine(runner.waits(1, 1));
  EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
  runner.startRoutine(runner.waits(0.3f, 0.3f));
  world.setTimeScale(0);
  // Ten frames are a full second of real time, well over the 0.3 second wait, yet no scaled time
  // passes.
  run(10);
  EXPECT_EQ(runner.log.size(), 1u) << "the scaled wait is frozen";
  world.setTimeScale(1);
  run(3);
  ASSERT_EQ(runner.log.size(), 2u);
  world.setTimeScale(0);
  // The real-time wait began when the scaled one ended, so three frames of 0.1 seconds cover its
  // 0.3 even at scale zero.
  run(3);
  EXPECT_EQ(runner.log.back(), "real") << "real-time waits ignore the time scale";
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameNeverInTheStartingFrame) {
  runner.startRoutine(runner.frames(3));
  EXPECT_TRUE(runner.log.empty());
  run(1);
  EXPECT_EQ(runner.log.size(), 1u);
  // More frames than the two still due, to show that the finished loop logs nothing further.
  run(5);
  EXPECT_EQ(runner.log.size(), 3u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineContinuesWhenItEnds) {
  runner.startRoutine(runner.parent());
  run(1);
  EXPECT_TRUE(runner.log.empty());
  // The child's 0.2 seconds end within these three frames in total, and the parent has to follow
  // without needing extra frames.
  run(2);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
  runner.startRoutine(runner.frames(100));
  runner.setEnabled(false);
  run(2);
  EXPECT_EQ(runner.log.size(), 2u);
  runner.gameObject().setActive(false);
  run(2);
  EXPECT_EQ(runner.log.size(), 2u);
  runner.gameObject().setActive(true);
  run(2);
  EXPECT_EQ(runner.log.size(), 2u) << "reactivation does not bring a routine back";
  EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheObjectMidWaitFreesTheRoutine) {
  // Half of these routines are parents suspended inside a child, so destruction has to release
  // nested frames as well as plain ones.
  for (int i = 0; i < 50; ++i) {
    runner.startRoutine(runner.waits(5, 5));
    runner.startRoutine(runner.parent());
  }
  world.destroy(runner.gameObject());
  run(1);
  EXPECT_EQ(world.routines().runningCount(), 0);
  run(100);  // the old slots are never resumed (ASan guards the frames)
}

TEST_F(RoutineTest, StopOneOrAll) {
  auto a = runner.startRoutine(runner.frames(10));
  runner.startRoutine(runner.frames(10));
  runner.startRoutine(runner.frames(1));
  EXPECT_EQ(world.routines().countFor(runner), 3);
  runner.stopRoutine(a);
  run(1);
  // The stopped routine logs nothing; the other two log once each. The one-frame routine also
  // leaves its loop in that same resumption, which is why one remains.
  EXPECT_EQ(runner.log.size(), 2u);
  EXPECT_EQ(world.routines().countFor(runner), 1) << "one stopped, one ran to its end";
  runner.stopAllRoutines();
  run(1);
  EXPECT_EQ(runner.log.size(), 2u);
  EXPECT_EQ(world.routines().countFor(runner), 0);
  runner.startRoutine(runner.frames(5));
  runner.gameObject().setActive(false);
  EXPECT_EQ(world.routines().countFor(runner), 0) << "deactivation ends them";
}

TEST_F(RoutineTest, StopAllStopsOnlyTheOwnersRoutines) {
  Runner& other = world.create("Other").addComponent<Runner>();
  std::vector<qv::RoutineHandle> mine;
  for (int i = 0; i < 4; ++i) {
    mine.push_back(runner.startRoutine(runner.frames(100)));
    other.startRoutine(other.frames(100));
  }
  // Three of the owner's four are left, so a frame adds three lines. The other runner keeps four
  // and reaches eight after two frames.
  runner.stopRoutine(mine[1]);  // one from the middle of the owner's list first
  run(1);
  EXPECT_EQ(runner.log.size(), 3u);
  runner.stopAllRoutines();
  run(1);
  EXPECT_EQ(runner.log.size(), 3u);
  EXPECT_EQ(other.log.size(), 8u) << "the other behaviour's routines go on";
  EXPECT_EQ(world.routines().countFor(other), 4);
  world.destroy(other.gameObject());
  run(1);
  EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, StoppingFromInsideRunsOnlyToTheNextWait) {
  runner.startRoutine(runner.selfStop());
  run(3);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"still runs to its next wait"}));
  EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutine) {
  qv::Log::clearHistory();
  runner.startRoutine(runner.thrower());
  run(2);
  EXPECT_TRUE(qv::Log::contains("threw: boom"));
  EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterRenderInTheSameFrame) {
  struct Probe : qv::System {
    std::vector<std::string>* log;
    void onPhase(qv::FramePhase p) override { if (p == qv::FramePhase::Render) log->push_back("render"); }
  } probe;
  probe.log = &runner.log;
  // The world is given the address of a local, so the probe must be removed before this body
  // returns; the fixture's world outlives it.
  world.addSystem(&probe);
  struct Eof {
    static qv::Routine run(Runner& r) {
      co_await qv::EndOfFrame{};
      r.log.push_back("eof");
    }
  };
  // The coroutine is a static function outside the component. Starting it through the runner is
  // what gives it an owner.
  runner.startRoutine(Eof::run(runner));
  run(1);
  world.removeSystem(&probe);
  EXPECT_EQ(runner.log, (std::vector<std::string>{"render", "eof"}));
}

}  // namespace
