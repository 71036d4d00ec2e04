// Handles know their world: one made in a world never reaches an object of another, even when a
// restart builds the same objects, routines and tweens into the same slots.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/harness/Harness.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qv::GameObject;
using qv::Ref;

struct Spinner : qv::Script<Spinner> {
  qv::Routine spin() {
    while (true) co_await qv::NextFrame{};
  }
};

// What one launch made, by handle.
struct Made {
  Ref<GameObject> object;
  Ref<Spinner> component;
  qv::RoutineHandle routine;
  qv::TweenHandle tween;
};

Made buildPanel(qv::World& world) {
  GameObject& panel = world.create("Panel");
  Spinner& spinner = panel.addComponent<Spinner>();
  return {panel, spinner, spinner.startRoutine(spinner.spin()), qv::Tweens::move(panel, {100, 0, 0}, 10)};
}

TEST(Handle, HandlesOfTheGameBeforeARestartReachNothingInTheNewWorld) {
  std::vector<Made> launches;
  qv::Harness h({.onLaunch = [&](qv::Harness& x) { launches.push_back(buildPanel(x.world())); }});
  h.stepFrames(2);
  h.restart();
  ASSERT_EQ(launches.size(), 2u);
  const Made& old = launches[0];
  const Made& now = launches[1];
  // The new world used the same slots: only the world tells the handles apart.
  ASSERT_EQ(old.object.handle().index, now.object.handle().index);
  ASSERT_EQ(old.object.handle().generation, now.object.handle().generation);
  ASSERT_EQ(old.component.handle().index, now.component.handle().index);
  ASSERT_EQ(old.routine.id.index, now.routine.id.index);
  ASSERT_EQ(old.tween.id().index, now.tween.id().index);

  EXPECT_EQ(old.object.get(), nullptr);
  EXPECT_EQ(old.component.get(), nullptr);
  EXPECT_NE(old.object.handle(), now.object.handle());
  EXPECT_FALSE(old.tween.isActive());

  // Stopping or cancelling through the old handles leaves the new world's routine and tween alone.
  Spinner& spinner = *now.component.get();
  spinner.stopRoutine(old.routine);
  qv::TweenHandle(old.tween).cancel();
  qv::TweenHandle(old.tween).pause();
  h.stepFrames(1);
  EXPECT_TRUE(h.world().routines().isRunning(now.routine));
  EXPECT_FALSE(h.world().routines().isRunning(old.routine));
  EXPECT_TRUE(now.tween.isActive());
  EXPECT_FALSE(now.tween.isPaused());
  EXPECT_GT(now.object->transform().position().x, 0);
}

TEST(Handle, AHandleResolvesInItsOwnWorldWhicheverIsCurrent) {
  qv::World first;
  first.makeCurrent();
  const Made a = buildPanel(first);
  qv::World second;
  second.makeCurrent();
  const Made b = buildPanel(second);
  ASSERT_EQ(a.object.handle().index, b.object.handle().index);

  EXPECT_EQ(a.object.get(), first.find("Panel"));
  EXPECT_EQ(b.object.get(), second.find("Panel"));
  EXPECT_EQ(a.component.get(), first.find("Panel")->getComponent<Spinner>());
  EXPECT_EQ(second.resolveObject(a.object.handle()), nullptr);
  EXPECT_FALSE(second.routines().isRunning(a.routine));
  EXPECT_TRUE(first.routines().isRunning(a.routine));

  qv::TweenHandle(a.tween).cancel();  // while the second world is current
  EXPECT_FALSE(a.tween.isActive());
  EXPECT_TRUE(b.tween.isActive());
}

}  // namespace
