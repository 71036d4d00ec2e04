#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qv::Ease;
using qv::Tweens;
using qv::Transform;
using qv::Vec3;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    // The log history outlives a single test, so it is emptied here; otherwise a message from an
    // earlier test could satisfy Log::contains.
    qv::Log::clearHistory();
  }
  void run(int frames, float dt = 0.1f) { for (int i = 0; i < frames; ++i) world.tick(dt); }
  float x() const { return obj.transform().position().x; }

  // Must stay declared before obj, whose initializer already calls create on it.
  qv::World world;
  qv::GameObject& obj = world.create("Star");
};

TEST_F(TweenTest, MoveReachesItsEndAlongTheDefaultOutQuad) {
  int completions = 0;
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 7.5 after five frames; a linear tween
  // would be at 5.
  auto h = Tweens::move(obj, {10, 20, 0}, 1).setOnComplete([&] { ++completions; });
  EXPECT_EQ(x(), 0) << "nothing moves before the first frame";
  run(5);
  EXPECT_NEAR(x(), 10 * qv::evaluate(Ease::OutQuad, 0.5f), 1e-4);
  run(5);
  EXPECT_EQ(obj.transform().position(), (Vec3{10, 20, 0})) << "the last frame lands exactly";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.isActive());
  // Extra frames past the end show that completion fires once and is not repeated.
  run(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EachKindDrivesItsProperty) {
  qv::GameObject& parent = world.create("Parent");
  // With the parent at x = 100, a world-space move that wrote local coordinates by mistake would
  // read about 100 too high.
  parent.transform().setLocalPosition({100, 0, 0});
  obj.transform().setParent(&parent.transform(), false);
  float value = -1;
  qv::Color color{};
  struct Case {
    const char* name;
    std::function<qv::TweenHandle()> start;
    std::function<float()> read;  // at the half of a linear tween from 2 to 4
  };
  // Each start function first puts its property at 2, so halfway to 4 reads 3. In the reader case
  // the setter writes the same variable the reader returns, so the start has to be sampled once:
  // sampling it again on each step would compound the progress and overshoot 3.
  const Case cases[] = {
      {"move (world space, under a moved parent)", [&] { obj.transform().setPosition({2, 0, 0}); return Tweens::move(obj, {4, 0, 0}, 1); },
       [&] { return obj.transform().position().x; }},
      {"moveLocal", [&] { obj.transform().setLocalPosition({0, 2, 0}); return Tweens::moveLocal(obj, {0, 4, 0}, 1); },
       [&] { return obj.transform().localPosition().y; }},
      {"scale", [&] { obj.transform().setLocalScale({2, 2, 2}); return Tweens::scale(obj, {4, 4, 4}, 1); },
       [&] { return obj.transform().localScale().z; }},
      {"rotateZ", [&] { obj.transform().setLocalRotation(2); return Tweens::rotateZ(obj, 4, 1); },
       [&] { return obj.transform().localRotation(); }},
      {"value", [&] { return Tweens::value(obj, 2, 4, 1, [&](float v) { value = v; }); }, [&] { return value; }},
      {"value from a reader", [&] { value = 2; return Tweens::value(obj, [&] { return value; }, 4, 1, [&](float v) { value = v; }); },
       [&] { return value; }},
      {"color", [&] { return Tweens::color(obj, {2, 0, 0, 1}, {4, 0, 0, 1}, 1, [&](qv::Color c) { color = c; }); },
       [&] { return color.r; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.start().setEase(Ease::Linear);
    run(5);
    EXPECT_NEAR(c.read(), 3, 1e-4);
    // Five frames would complete the second; the sixth gives slack for rounding in the summed
    // time. The tween must be over before the next case, because the cases share obj and
    // isTweening asks about the whole object.
    run(6);
    EXPECT_EQ(c.read(), 4);
    EXPECT_FALSE(Tweens::isTweening(obj));
  }
}

TEST_F(TweenTest, DelayRunsOnceAndTheStartIsReadWhenPlayingBegins) {
  // Timeline: 0.25 s of delay, then two loops of 1 s, so the end falls at 2.25 s. Frame 3 (0.3 s)
  // is 0.05 s into loop one, frame 13 (1.3 s) is 0.05 s into loop two, frame 22 (2.2 s) is still
  // playing and frame 23 finishes.
  Tweens::move(obj, {10, 0, 0}, 1).setEase(Ease::Linear).setDelay(0.25f).setLoopClamp(2);
  run(2);
  EXPECT_EQ(x(), 0);
  obj.transform().setPosition({5, 0, 0});  // moved during the delay: the tween starts from here
  run(1);
  EXPECT_NEAR(x(), 5 + 5 * 0.05f, 1e-4) << "the time left after the delay plays in the same frame";
  run(10);
  EXPECT_NEAR(x(), 5 + 5 * 0.05f, 1e-4) << "the second loop restarts at once, with no delay";
  run(9);
  EXPECT_TRUE(Tweens::isTweening(obj));
  run(1);
  EXPECT_EQ(x(), 10);
  EXPECT_FALSE(Tweens::isTweening(obj));
}

TEST_F(TweenTest, PingPongReturnsAlongTheSameCurve) {
  int completions = 0;
  // One ping-pong is a round trip of two 1 s legs. At 1.3 s the way back has 0.7 of the curve
  // left, and InQuad gives 0.7 * 0.7 = 0.49. Easing the return leg afresh would give 10 * (1 -
  // 0.09) = 9.1 instead.
  Tweens::move(obj, {10, 0, 0}, 1).setEase(Ease::InQuad).setLoopPingPong(1).setOnComplete([&] { ++completions; });
  run(3);
  EXPECT_NEAR(x(), 10 * 0.09f, 1e-4);
  run(10);
  EXPECT_NEAR(x(), 10 * 0.49f, 1e-4) << "0.3 s into the way back mirrors 0.7 s out";
  EXPECT_EQ(completions, 0);
  run(7);
  EXPECT_EQ(x(), 0) << "a round trip ends where it began";
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LongFramesCarryLeftOverTimeThroughSeveralLoops) {
  // A count of 0 means endless. For ping-pong the count is in round trips, so 2 is four legs, or
  // 0.4 s. After 0.25 s each case is midway through its third pass, which runs outward in both
  // modes, hence firstX 5 throughout.
  struct Case {
    const char* name;
    qv::TweenLoop loop;
    int count;
    float firstX;     // after one frame of 0.25 s, with loops of 0.1 s
    bool doneAfterSecond;  // after a second frame of 0.25 s
    float secondX;
  };
  const Case cases[] = {
      {"clamp", qv::TweenLoop::Clamp, 4, 5, true, 10},
      {"clamp for ever", qv::TweenLoop::Clamp, 0, 5, false, 0},  // 0.5 s: exactly the start of a loop
      {"ping-pong", qv::TweenLoop::PingPong, 2, 5, true, 0},     // leg 3 of 4 at its middle, then done
      {"ping-pong for ever", qv::TweenLoop::PingPong, 0, 5, false, 10},  // five legs: back at the far end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj.transform().setPosition({0, 0, 0});
    int completions = 0;
    auto h = Tweens::move(obj, {10, 0, 0}, 0.1f).setEase(Ease::Linear).setOnComplete([&] { ++completions; });
    if (c.loop == qv::TweenLoop::Clamp) h.setLoopClamp(c.count);
    else h.setLoopPingPong(c.count);
    world.tick(0.25f);
    EXPECT_NEAR(x(), c.firstX, 1e-3);
    world.tick(0.25f);
    EXPECT_EQ(h.isActive(), !c.doneAfterSecond);
    EXPECT_EQ(completions, c.doneAfterSecond ? 1 : 0);
    EXPECT_NEAR(x(), c.secondX, 1e-3);
    // A finished tween writes its end value itself, so it can be compared exactly; a running one
    // is interpolated and needs the tolerance.
    if (c.doneAfterSecond) {
      EXPECT_EQ(x(), c.secondX) << "exact end value";
    }
    // Ends the endless cases, which would otherwise keep moving obj during the next case.
    h.cancel();
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  // Without a count the ping-pong is endless; 200 frames are 20 s, more than sixty legs of 0.3 s.
  auto h = Tweens::scale(obj, {2, 2, 2}, 0.3f).setLoopPingPong().setOnComplete([&] { completed = true; });
  run(200);
  EXPECT_TRUE(h.isActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileRealTimeOnesGoOn) {
  int scaledCalls = 0, updates = 0;
  float real = 0;
  Tweens::value(obj, 0, 1, 1, [&](float) { ++scaledCalls; }).setOnUpdate([&](float) { ++updates; });
  Tweens::value(obj, 0, 1, 1, [&](float v) { real = v; }).setEase(Ease::Linear).setIgnoreTimeScale();
  run(2);
  world.setTimeScale(0);
  // Taken from the setter count but also compared with updates below, so the test checks in
  // passing that setter and update callback run equally often.
  const int before = scaledCalls;
  run(3);
  EXPECT_EQ(scaledCalls, before) << "no setter call at time scale 0";
  EXPECT_EQ(updates, before);
  // The tween that ignores time scale has played two normal and three frozen frames, 0.5 s in all.
  EXPECT_NEAR(real, 0.5f, 1e-4);
  world.setTimeScale(1);
  run(1);
  EXPECT_EQ(scaledCalls, before + 1);
}

TEST_F(TweenTest, PauseHoldsTheTweenWhereItIs) {
  auto h = Tweens::move(obj, {10, 0, 0}, 1).setEase(Ease::Linear);
  qv::GameObject& other = world.create("Other");
  Tweens::move(other, {10, 0, 0}, 1).setEase(Ease::Linear);
  run(3);
  h.pause();
  EXPECT_TRUE(h.isPaused());
  // The paused tween stays at 3 while the other reaches 7, so pausing one handle leaves the rest
  // running. After resuming, play goes on from 3 without catching up the missed 0.4 s.
  run(4);
  EXPECT_NEAR(x(), 3, 1e-4);
  EXPECT_NEAR(other.transform().position().x, 7, 1e-4);
  h.resume();
  run(2);
  EXPECT_NEAR(x(), 5, 1e-4);
  Tweens::pauseAll();
  run(2);
  EXPECT_NEAR(x(), 5, 1e-4);
  EXPECT_NEAR(other.transform().position().x, 9, 1e-4);
  Tweens::resumeAll();
  run(1);
  EXPECT_NEAR(x(), 6, 1e-4);
}

TEST_F(TweenTest, CancelEndsWithoutCompletion) {
  qv::GameObject& other = world.create("Other");
  bool completed = false;
  auto h = Tweens::move(obj, {10, 0, 0}, 1).setEase(Ease::Linear).setOnComplete([&] { completed = true; });
  Tweens::scale(obj, {3, 3, 3}, 1);
  auto kept = Tweens::move(other, {10, 0, 0}, 1);
  run(2);
  // Cancelling leaves the object where the last step put it, at x = 2, rather than jumping to the
  // start or the end.
  h.cancel();
  EXPECT_FALSE(h.isActive());
  EXPECT_TRUE(Tweens::isTweening(obj)) << "the scale tween still runs";
  Tweens::cancel(obj);
  EXPECT_FALSE(Tweens::isTweening(obj));
  run(20);
  EXPECT_NEAR(x(), 2, 1e-4);
  EXPECT_FALSE(completed);
  EXPECT_EQ(other.transform().position().x, 10) << "other objects' tweens are untouched";
  EXPECT_FALSE(kept.isActive());
}

// A handle must tell its own ended tween from a newer one, even if the newer one took over its
// storage. Calls through the old handle then do nothing to the second tween.
TEST_F(TweenTest, StaleHandlesDoNotReachATweenInTheirOldSlot) {
  auto first = Tweens::move(obj, {1, 0, 0}, 0.1f);
  run(2);
  ASSERT_FALSE(first.isActive());
  auto second = Tweens::move(obj, {5, 0, 0}, 1);
  first.cancel();
  first.setEase(Ease::InBack);
  first.pause();
  EXPECT_TRUE(second.isActive());
  EXPECT_FALSE(second.isPaused());
  EXPECT_FALSE(qv::TweenHandle().isActive());
  qv::TweenHandle().cancel();  // an empty handle is harmless
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  int sets = 0;
  bool completed = false;
  auto h = Tweens::value(obj, 0, 1, 1, [&](float) { ++sets; }).setOnComplete([&] { completed = true; });
  run(2);
  world.destroy(obj);
  run(1);  // destroyed at the end of this frame, whose tween phase still ran
  // Counted after the frame that carries out the destruction, since that frame may still call the
  // setter.
  const int before = sets;
  run(20);
  EXPECT_EQ(sets, before);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.isActive());
}

TEST_F(TweenTest, InactiveTargetKeepsPlaying) {
  Tweens::moveLocal(obj, {10, 0, 0}, 1).setEase(Ease::Linear);
  obj.setActive(false);
  run(5);
  EXPECT_NEAR(obj.transform().localPosition().x, 5, 1e-4);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject) {
  std::vector<std::string> log;
  Tweens::move(obj, {10, 0, 0}, 0.5f).setEase(Ease::Linear).setOnComplete([&] {
    log.push_back("first done at " + std::to_string(static_cast<int>(x())));
    // Has to come before the next move: cancel(obj) ends the object's running tweens and would
    // take the new one with it.
    Tweens::cancel(obj);  // harmless: the finished tween has already ended
    // The inner callback refers to the test's own log, not to anything inside the outer callback,
    // so it stays valid after the outer one is released.
    Tweens::move(obj, {10, 10, 0}, 0.5f).setEase(Ease::Linear).setOnComplete([&] { log.push_back("second done"); });
  });
  run(5);
  ASSERT_EQ(log, (std::vector<std::string>{"first done at 10"}));
  EXPECT_TRUE(Tweens::isTweening(obj));
  EXPECT_EQ(obj.transform().position().y, 0) << "the new tween takes its first step next frame";
  // The new tween covers 10 units in 0.5 s, so its first frame takes y to 2.
  run(1);
  EXPECT_NEAR(obj.transform().position().y, 2, 1e-4);
  run(4);
  EXPECT_EQ(log.back(), "second done");
  EXPECT_EQ(obj.transform().position(), (Vec3{10, 10, 0}));
}

TEST_F(TweenTest, SetterMayCancelItsOwnTween) {
  int sets = 0;
  bool completed = false;
  // Declared ahead of the tween because the setter captures it by reference. The setter first runs
  // inside a frame, when the assignment below has already filled it.
  qv::TweenHandle h;
  h = Tweens::value(obj, 0, 1, 0.2f, [&](float) {
        if (++sets == 1) h.cancel();
      }).setOnComplete([&] { completed = true; });
  run(5);
  EXPECT_EQ(sets, 1);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
  int completed = 0;
  Tweens::move(obj, {3, 0, 0}, 0).setOnComplete([&] { ++completed; });
  qv::GameObject& other = world.create("Other");
  // No argument means endless. With zero length, carrying time over from loop to loop would never
  // use it up, so such a tween has to end on its first step.
  Tweens::move(other, {3, 0, 0}, 0).setLoopClamp().setOnComplete([&] { ++completed; });
  run(1);
  EXPECT_EQ(completed, 2) << "even an endless loop of no length ends";
  EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, PathRunsFromTheCurrentPositionThroughThePointsAtEvenSpeed) {
  obj.transform().setPosition({-10, 0, 0});
  // The path is 10 units to the corner plus 20 upward, so 30 units in 3 s is 10 units per second.
  // The corner is reached at 1 s, y = 5 at 1.5 s and the end at 3 s, whatever the segment lengths.
  auto h = Tweens::movePath(obj, std::vector<Vec3>{{0, 0, 0}, {0, 20, 0}}, 3).setEase(Ease::Linear);
  run(10);
  EXPECT_NEAR(x(), 0, 1e-4);
  EXPECT_NEAR(obj.transform().position().y, 0, 1e-4);
  run(5);
  EXPECT_NEAR(obj.transform().position().y, 5, 1e-4) << "a third of the length in a third of the time";
  run(15);
  EXPECT_EQ(obj.transform().position(), (Vec3{0, 20, 0}));
  EXPECT_FALSE(h.isActive());
}

TEST_F(TweenTest, NamedPaths) {
  Tweens::registerPath("Swoop", {{4, 0, 0}, {4, 4, 0}});
  Tweens::registerPath("Swoop", {{2, 0, 0}});  // registering again replaces
  // Ending at {2, 0, 0} also proves the replacement, as the first registration would have led to
  // {4, 4, 0}.
  Tweens::movePath(obj, "Swoop", 1).setEase(Ease::OutBack);  // overshoot is clamped to the path
  run(10);
  EXPECT_EQ(obj.transform().position(), (Vec3{2, 0, 0}));

  // An unknown name and an empty point list both give back an inactive handle, so callers can
  // chain on the result without checking it first.
  auto missing = Tweens::movePath(obj, "Nowhere", 1);
  EXPECT_FALSE(missing.isActive());
  EXPECT_TRUE(qv::Log::contains("[Tween] no path named \"Nowhere\" for object \"Star\""));
  EXPECT_FALSE(Tweens::movePath(obj, std::vector<Vec3>{}, 1).isActive());
}

TEST_F(TweenTest, CallbacksAreReleasedWhenTweensEndAndWithTheWorld) {
  // The use count shows who still holds the callback: 1 is the test alone, 2 means a tween keeps
  // its copy.
  auto token = std::make_shared<int>(0);
  auto h = Tweens::value(obj, 0, 1, 0.2f, [token](float) {});
  run(3);
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(token.use_count(), 1) << "a finished tween lets go of its captures";
  {
    qv::World other;
    qv::GameObject& o = other.create("O");
    // Endless, so the tween cannot release its capture by finishing; the count drops back to 1
    // because its world goes away at the end of the block.
    Tweens::value(o, 0, 1, 5, [token](float) {}).setLoopPingPong();
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_EQ(Tweens::findSystemOf(world), Tweens::findSystemOf(world));
    EXPECT_NE(Tweens::findSystemOf(other), Tweens::findSystemOf(world));
  }
  world.makeCurrent();
  EXPECT_EQ(token.use_count(), 1) << "the world's tween system died with it";
}

TEST_F(TweenTest, TweensKeepTheirHandlesAndValuesWhenOthersEndBeforeThem) {
  // Ended tweens leave the middle of the running list; the ones after them move up and must keep
  // answering to their own handles with their own state.
  std::vector<qv::GameObject*> objs;
  std::vector<qv::TweenHandle> handles;
  for (int i = 0; i < 6; ++i) {
    objs.push_back(&world.create("T" + std::to_string(i)));
    const float seconds = i % 2 == 0 ? 0.2f : 1.0f;  // the even ones end after two frames
    handles.push_back(Tweens::moveLocal(*objs.back(), {10, 0, 0}, seconds).setEase(Ease::Linear));
  }
  run(2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(handles[i].isActive(), i % 2 == 1) << i;
  handles[3].pause();
  handles[5].setEase(Ease::InQuad);
  auto fresh = Tweens::moveLocal(*objs[0], {0, 10, 0}, 1).setEase(Ease::Linear);  // a freed slot again
  run(3);
  EXPECT_NEAR(objs[1]->transform().localPosition().x, 5, 1e-4);
  EXPECT_NEAR(objs[3]->transform().localPosition().x, 2, 1e-4) << "paused after two frames";
  EXPECT_NEAR(objs[5]->transform().localPosition().x, 10 * 0.25f, 1e-4) << "0.5 s of InQuad";
  EXPECT_NEAR(objs[0]->transform().localPosition().y, 3, 1e-4);
  EXPECT_FALSE(handles[0].isActive()) << "the old handle of the reused slot stays dead";
  handles[0].cancel();
  EXPECT_TRUE(fresh.isActive());
  handles[1].cancel();
  EXPECT_FALSE(handles[1].isActive());
  EXPECT_TRUE(handles[3].isPaused());
  EXPECT_TRUE(handles[5].isActive());
}

TEST_F(TweenTest, CallbacksChangeLaterTweensWithinTheSameFrame) {
  qv::GameObject& later = world.create("Later");
  qv::GameObject& third = world.create("Third");
  qv::TweenHandle pausedLater, cancelledThird;
  Tweens::value(obj, 0, 1, 1, [](float) {}).setOnUpdate([&](float) {
    pausedLater.pause();
    cancelledThird.cancel();
  });
  pausedLater = Tweens::moveLocal(later, {10, 0, 0}, 1).setEase(Ease::Linear);
  cancelledThird = Tweens::moveLocal(third, {10, 0, 0}, 1).setEase(Ease::Linear);
  run(1);
  EXPECT_EQ(later.transform().localPosition().x, 0) << "paused before its step in the frame";
  EXPECT_EQ(third.transform().localPosition().x, 0) << "cancelled before its step in the frame";
  EXPECT_FALSE(cancelledThird.isActive());
}

TEST_F(TweenTest, FreedTargetsEndSilentlyWhenPausedOrFreedByAnEarlierCallback) {
  qv::GameObject& victim = world.create("Victim");
  qv::GameObject& child = world.create("Child", &victim);
  qv::GameObject& paused = world.create("Paused");
  int victimSets = 0;
  // First in the list: its completion frees the victim and its child before their steps.
  Tweens::value(obj, 0, 1, 0.3f, [](float) {}).setOnComplete([&] { world.destroyImmediate(victim); });
  auto victimTween = Tweens::value(victim, 0, 1, 1, [&](float) { ++victimSets; });
  auto childTween = Tweens::moveLocal(child, {10, 0, 0}, 1);
  auto pausedTween = Tweens::moveLocal(paused, {10, 0, 0}, 1);
  run(2);
  EXPECT_EQ(victimSets, 2);
  pausedTween.pause();
  world.destroy(paused);
  run(1);  // the victim goes mid-phase; the paused tween's target at the end of the frame
  EXPECT_EQ(victimSets, 2) << "no step after its target was freed";
  EXPECT_FALSE(victimTween.isActive());
  EXPECT_FALSE(childTween.isActive());
  pausedTween.resume();
  EXPECT_TRUE(pausedTween.isActive()) << "it ends on its next step";
  run(1);
  EXPECT_FALSE(pausedTween.isActive());
  EXPECT_EQ(Tweens::findSystemOf(world)->activeCount(), 0);
}

TEST_F(TweenTest, TransformTweensFollowTheTimeScaleTheyAreGiven) {
  struct Case {
    const char* name;
    float timeScale;
    bool realTime;
    float x;  // linear over 1 s to 10: one frame of 0.1 s at time scale 1, then three at the scale
  };
  const Case cases[] = {
      {"scaled at half speed", 0.5f, false, 2.5f},
      {"scaled at time scale 0", 0, false, 1},
      {"real time at half speed", 0.5f, true, 4},
      {"real time at time scale 0", 0, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.setTimeScale(1);
    obj.transform().setLocalPosition({0, 0, 0});
    auto h = Tweens::moveLocal(obj, {10, 0, 0}, 1).setEase(Ease::Linear).setIgnoreTimeScale(c.realTime);
    run(1);
    world.setTimeScale(c.timeScale);
    run(3);
    EXPECT_NEAR(obj.transform().localPosition().x, c.x, 1e-4);
    h.cancel();
  }
}

TEST_F(TweenTest, PlainTransformTweensLandOnTheSameValuesAsOnesWithAnUpdateCallback) {
  // A tween with an onUpdate takes the general step every frame; one without takes the inline
  // step within its legs. Frame by frame they must agree to the bit.
  struct Case {
    const char* name;
    std::function<qv::TweenHandle(qv::GameObject&)> start;
  };
  const Case cases[] = {
      {"move, out-back, ping-pong",
       [](qv::GameObject& o) { return Tweens::move(o, {100, 200, 3}, 0.7f).setEase(Ease::OutBack).setLoopPingPong(); }},
      {"local move, in-out-elastic, clamp loops",
       [](qv::GameObject& o) { return Tweens::moveLocal(o, {-5, 7, 0}, 0.45f).setEase(Ease::InOutElastic).setLoopClamp(3); }},
      {"scale, out-bounce, real time, delayed",
       [](qv::GameObject& o) { return Tweens::scale(o, {2, 3, 1}, 0.3f).setEase(Ease::OutBounce).setIgnoreTimeScale().setDelay(0.05f); }},
      {"rotation, in-out-sine, ping-pong twice",
       [](qv::GameObject& o) { return Tweens::rotateZ(o, 270, 0.9f).setEase(Ease::InOutSine).setLoopPingPong(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qv::GameObject& plain = world.create("Plain");
    qv::GameObject& watched = world.create("Watched");
    for (qv::GameObject* o : {&plain, &watched}) {
      o->transform().setLocalPosition({1, 2, 0});
      o->transform().setLocalScale({1, 1, 1});
    }
    c.start(plain);
    c.start(watched).setOnUpdate([](float) {});
    for (int frame = 0; frame < 150; ++frame) {
      world.setTimeScale(frame % 50 < 40 ? 1.f : 0.25f);
      world.tick(frame % 3 == 0 ? 1 / 60.f : 1 / 30.f);
      const Transform& a = plain.transform();
      const Transform& b = watched.transform();
      ASSERT_EQ(a.localPosition(), b.localPosition()) << "frame " << frame;
      ASSERT_EQ(a.localScale(), b.localScale()) << "frame " << frame;
      ASSERT_EQ(a.localRotation(), b.localRotation()) << "frame " << frame;
    }
    world.destroyImmediate(plain);
    world.destroyImmediate(watched);
  }
  world.setTimeScale(1);
}

struct TweenStarter : qv::Script<TweenStarter> {
  void update() override {
    if (!started) Tweens::value(gameObject(), 0, 1, 1, [this](float v) { value = v; }).setEase(Ease::Linear);
    started = true;
  }
  bool started = false;
  float value = -1;
};

TEST_F(TweenTest, TweenStartedInAnUpdateTakesItsFirstStepNextFrame) {
  TweenStarter& s = obj.addComponent<TweenStarter>();
  run(1);
  EXPECT_EQ(s.value, -1);
  run(1);
  EXPECT_NEAR(s.value, 0.1f, 1e-4);
}

}  // namespace
