// The one instance of a class, kept by the world: it reads nothing once its holder is destroyed
// or its world has ended, and each class's rule for two instances (the latest or the first) holds.
#include "engine/core/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

// Claims in awake, as most of the game's classes do: the latest one holds the place.
struct Latest : qv::Script<Latest> {
  static inline qv::Singleton<Latest> instance;
  void awake() override { instance.claim(*this); }
};

// Keeps the first one while it lives.
struct First : qv::Script<First> {
  static inline qv::Singleton<First> instance;
  void awake() override { instance.claimIfFree(*this); }
};

// Reads Latest::instance from its own onDestroy, as one instance's hooks read another's.
struct Watcher : qv::Script<Watcher> {
  static inline std::string seen;
  void onDestroy() override { seen = Latest::instance ? "an instance" : "none"; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { world->makeCurrent(); }
  Latest& latest(const std::string& name) { return world->create(name).addComponent<Latest>(); }
  std::unique_ptr<qv::World> world = std::make_unique<qv::World>();
};

TEST_F(SingletonTest, TheLatestClaimHoldsUntilItsOwnDestroyAndNoEarlierOneComesBack) {
  EXPECT_EQ(Latest::instance, nullptr) << "a world where none claimed";
  Latest& a = latest("A");
  EXPECT_EQ(Latest::instance, &a);
  Latest& b = latest("B");
  EXPECT_EQ(Latest::instance, &b);

  world->destroy(b.gameObject());
  EXPECT_EQ(Latest::instance, &b) << "until the end of the frame, as its onDestroy runs there";
  world->tick(0.02f);
  EXPECT_EQ(Latest::instance, nullptr) << "the earlier one does not take the place back";
  EXPECT_NE(world->find("A"), nullptr);

  // A new object in the freed slot is not the old instance.
  world->create("C");
  EXPECT_EQ(Latest::instance, nullptr);
}

TEST_F(SingletonTest, TheFirstClaimHoldsWhileItLivesThenTheNextClaimTakesIt) {
  First& a = world->create("A").addComponent<First>();
  First& b = world->create("B").addComponent<First>();
  EXPECT_EQ(First::instance, &a);
  EXPECT_FALSE(First::instance.claimIfFree(b));
  world->destroy(a.gameObject());
  world->tick(0.02f);
  EXPECT_EQ(First::instance, nullptr);
  EXPECT_TRUE(First::instance.claimIfFree(b));
  EXPECT_EQ(First::instance, &b);
}

TEST_F(SingletonTest, AStaleInstanceIsImpossibleHoweverItsHolderEnds) {
  struct Case {
    const char* how;
    void (*end)(qv::World&, Latest&);
  };
  const Case cases[] = {
      {"its object destroyed", [](qv::World& w, Latest& l) { w.destroy(l.gameObject()); }},
      {"the component alone destroyed", [](qv::World& w, Latest& l) { w.destroy(l); }},
      {"its object destroyed at once", [](qv::World& w, Latest& l) { w.destroyImmediate(l.gameObject()); }},
      {"its scene unloaded", [](qv::World& w, Latest&) { w.unloadScene(w.activeScene()); }},
  };
  for (const Case& c : cases) {
    Latest& l = latest(std::string("Holder, ") + c.how);
    ASSERT_EQ(Latest::instance, &l) << c.how;
    c.end(*world, l);
    world->tick(0.02f);
    EXPECT_EQ(Latest::instance, nullptr) << c.how;
  }
}

TEST_F(SingletonTest, AClaimOfAnObjectThatNeverWokeEndsWithItsSlot) {
  qv::GameObject& sleeping = world->create("Sleeping");
  sleeping.setActive(false);
  Latest& l = sleeping.addComponent<Latest>();  // no awake, so no onDestroy either
  Latest::instance.claim(l);
  ASSERT_EQ(Latest::instance, &l);
  world->destroy(sleeping);
  world->tick(0.02f);
  EXPECT_EQ(Latest::instance, nullptr);
}

TEST_F(SingletonTest, OtherHooksOfTheSameTeardownSeeNoInstance) {
  Watcher::seen.clear();
  qv::GameObject& o = world->create("Both");
  o.addComponent<Latest>();
  o.addComponent<Watcher>();
  world->destroy(o);
  world->tick(0.02f);
  EXPECT_EQ(Watcher::seen, "none") << "the place empties as the holder's onDestroy runs, before the others'";

  Watcher::seen.clear();
  qv::GameObject& p = world->create("Both again");
  p.addComponent<Latest>();
  p.addComponent<Watcher>();
  world.reset();
  EXPECT_EQ(Watcher::seen, "none") << "the same when the world ends";
}

TEST_F(SingletonTest, AnInstanceEndsWithItsWorldAndEachWorldHasItsOwn) {
  Latest& old = latest("Old");
  ASSERT_EQ(Latest::instance, &old);
  auto next = std::make_unique<qv::World>();
  next->makeCurrent();
  EXPECT_EQ(Latest::instance, nullptr) << "another world's instance is not this one's";
  Latest& fresh = next->create("Fresh").addComponent<Latest>();
  world->makeCurrent();
  EXPECT_EQ(Latest::instance, &old);
  world.reset();  // a restart: the old world ends
  next->makeCurrent();
  EXPECT_EQ(Latest::instance, &fresh);
  next.reset();
  EXPECT_EQ(Latest::instance, nullptr) << "no world at all";
}

TEST_F(SingletonTest, ATestsOwnStandInHoldsThePlaceUntilClearedOrTheWorldEnds) {
  Latest standIn;  // belongs to no object
  Latest::instance = &standIn;
  EXPECT_EQ(Latest::instance, &standIn);
  Latest::instance = nullptr;
  EXPECT_EQ(Latest::instance, nullptr);
  Latest::instance = &standIn;
  world.reset();
  EXPECT_EQ(Latest::instance, nullptr);
}

}  // namespace
