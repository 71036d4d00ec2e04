// Trigger overlaps: enter and exit between a moving and a fixed collider, and the exits sent when
// a collider is deactivated or destroyed.
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace {

std::vector<std::string> g_contactEvents;

class Sensor : public qv::Script<Sensor> {
 public:
  void onTriggerEnter2D(qv::Collider2D& other) override {
    g_contactEvents.push_back(gameObject().name() + " enter " + other.gameObject().name());
  }
  void onTriggerExit2D(qv::Collider2D& other) override {
    g_contactEvents.push_back(gameObject().name() + " exit " + other.gameObject().name());
  }
};

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_contactEvents.clear();
    world.makeCurrent();
    world.setFixedDeltaTime(0.02f);
  }
  qv::GameObject& body(const char* name, qv::Vec3 at, qv::Vec2 size, bool trigger) {
    qv::GameObject& o = world.create(name);
    o.transform().setPosition(at);
    o.addComponent<qv::Collider2D>(size, trigger);
    o.addComponent<Sensor>();
    return o;
  }
  void step() { world.tick(0.02f); }
  qv::World world;
  qv::Physics2D physics{world};
};

TEST_F(Physics2DTest, MovingBodyEntersAndLeavesFixedTrigger) {
  qv::GameObject& gate = body("Gate", {0, 0, 0}, {2, 2}, true);
  qv::GameObject& hero = body("Hero", {-5, 0, 0}, {1, 1}, false);
  std::vector<std::string> timeline;
  for (float x : {-3.f, -1.5f, -1.f, 0.f, 1.f, 1.4f, 1.5f, 4.f}) {  // edges touch at +-1.5
    hero.transform().setPosition({x, 0, 0});
    g_contactEvents.clear();
    step();
    for (const auto& e : g_contactEvents) timeline.push_back(std::to_string(int(x * 10)) + ": " + e);
  }
  EXPECT_EQ(timeline, (std::vector<std::string>{"-10: Gate enter Hero", "-10: Hero enter Gate",
                                                "15: Gate exit Hero", "15: Hero exit Gate"}));
  (void)gate;
}

TEST_F(Physics2DTest, BoxesFollowScaleAndOffsetAndSolidPairsAreIgnored) {
  qv::GameObject& parent = world.create("Parent");
  parent.transform().setLocalScale({4, 4, 1});
  qv::GameObject& child = world.create("Child", &parent);
  auto& col = child.addComponent<qv::Collider2D>(qv::Vec2{1, 1}, true);
  col.offset = {2, 0};  // centre at x = 8, half size 2
  child.addComponent<Sensor>();
  qv::GameObject& probe = body("Probe", {6.5f, 0, 0}, {1, 1}, false);
  step();
  EXPECT_EQ(g_contactEvents, (std::vector<std::string>{"Child enter Probe", "Probe enter Child"}));

  g_contactEvents.clear();
  body("WallA", {100, 0, 0}, {1, 1}, false);
  body("WallB", {100.5f, 0, 0}, {1, 1}, false);
  step();
  EXPECT_TRUE(g_contactEvents.empty()) << "two solid colliders raise no trigger events";
  EXPECT_EQ(physics.contactCount(), 1);
  (void)probe;
}

TEST_F(Physics2DTest, DeactivatedDisabledOrDestroyedColliderSendsExit) {
  struct Case {
    const char* how;
    void (*end)(qv::World&, qv::GameObject&);
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"deactivate", [](qv::World&, qv::GameObject& o) { o.setActive(false); }, {"Fixed exit Mover"}},
      {"disable collider", [](qv::World&, qv::GameObject& o) { o.getComponent<qv::Collider2D>()->enabled = false; },
       {"Fixed exit Mover", "Mover exit Fixed"}},
      {"destroy", [](qv::World& w, qv::GameObject& o) { w.destroy(o); }, {"Fixed exit Mover"}},
      {"unload", [](qv::World& w, qv::GameObject& o) { w.destroyImmediate(o); }, {"Fixed exit Mover"}},
      // The mover's own behaviour stays and hears the exit too, like a disabled collider.
      {"destroy collider alone", [](qv::World& w, qv::GameObject& o) { w.destroy(*o.getComponent<qv::Collider2D>()); },
       {"Fixed exit Mover", "Mover exit Fixed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    qv::GameObject& fixed = body("Fixed", {0, 0, 0}, {2, 2}, true);
    qv::GameObject& mover = body("Mover", {0.5f, 0, 0}, {1, 1}, false);
    step();
    ASSERT_EQ(physics.contactCount(), 1);
    const qv::Handle moverHandle = mover.handle();
    g_contactEvents.clear();
    c.end(world, mover);
    step();
    step();
    std::sort(g_contactEvents.begin(), g_contactEvents.end());  // pair order follows slot reuse
    EXPECT_EQ(g_contactEvents, c.expect);
    EXPECT_EQ(physics.contactCount(), 0);
    world.destroyImmediate(fixed);
    if (qv::GameObject* left = world.resolveObject(moverHandle)) world.destroyImmediate(*left);
  }
}

class SelfDestruct : public qv::Script<SelfDestruct> {
 public:
  void onTriggerEnter2D(qv::Collider2D& other) override {
    g_contactEvents.push_back(gameObject().name() + " enter " + other.gameObject().name());
    world().destroy(other.gameObject());
    gameObject().setActive(false);
  }
};

TEST_F(Physics2DTest, HooksMayDestroyAndDeactivateDuringDispatch) {
  qv::GameObject& trap = world.create("Trap");
  trap.addComponent<qv::Collider2D>(qv::Vec2{2, 2}, true);
  trap.addComponent<SelfDestruct>();
  trap.addComponent<Sensor>();
  body("Victim", {0, 0, 0}, {1, 1}, false);
  step();
  step();
  EXPECT_EQ(g_contactEvents, (std::vector<std::string>{"Trap enter Victim", "Victim enter Trap"}))
      << "the trap's second behaviour sees nothing once its object is inactive";
  EXPECT_EQ(world.find("Victim"), nullptr);
  EXPECT_EQ(physics.contactCount(), 0);
}

}  // namespace
