/*
 * Exercises the harness that runs a game world without a player: finding objects by path, stepping
 * a fixed-rate clock, restarting, describing stored values and seeding random draws. Most tests
 * build their own harness, whose launch callback fills the world. A restart throws that world away
 * and runs the callback again, while the key store carries over, so object pointers must be looked
 * up afresh afterwards.
 */
#include "engine/Harness.h"

#include <filesystem>

#include "engine/Behaviour.h"
#include "engine/Prefs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using qv::GameObject;
using qv::Harness;
using qv::HarnessDef;

struct QuitCounter : qv::Script<QuitCounter> {
  // Static, so the count outlives the worlds whose scripts raise it; a test that reads it must
  // zero it first.
  static inline int quits = 0;
  void onApplicationQuit() override { ++quits; }
};

// Canvas / Main Panel / Play, Canvas / Popup (inactive) / Play, Canvas / Popup / Close.
void buildMenu(Harness& h) {
  qv::World& w = h.world();
  GameObject& canvas = w.create("Canvas");
  GameObject& panel = w.create("Main Panel", &canvas);
  w.create("Play", &panel);
  GameObject& popup = w.create("Popup", &canvas);
  // A second object with the same name, so a bare "Play" is ambiguous once inactive objects are
  // included.
  w.create("Play", &popup);
  w.create("Close", &popup);
  popup.setActive(false);
  canvas.addComponent<QuitCounter>();
}

TEST(Harness, FindsObjectsByNameAndPath) {
  Harness h({.onLaunch = buildMenu});
  struct Case {
    const char* path;
    bool includeInactive;
    const char* found;  // full path, or nullptr
  };
  // Without a leading slash a path may start at any depth, but each further segment must be a
  // direct child of the one before. An empty segment matches nothing.
  const Case cases[] = {
      {"Play", false, "Canvas/Main Panel/Play"},
      {"Main Panel/Play", false, "Canvas/Main Panel/Play"},
      {"Canvas/Main Panel/Play", false, "Canvas/Main Panel/Play"},
      {"/Canvas/Main Panel/Play", false, "Canvas/Main Panel/Play"},
      {"/Main Panel/Play", false, nullptr},  // anchored: Main Panel is not a root
      {"Popup/Play", false, nullptr},        // inactive
      {"Popup/Play", true, "Canvas/Popup/Play"},
      {"Play", true, "Canvas/Main Panel/Play"},  // the active one wins
      {"Close", true, "Canvas/Popup/Close"},
      {"Canvas/Play", false, nullptr},  // a path names parents, not ancestors
      {"Nope", true, nullptr},
      {"", true, nullptr},
      {"Canvas//Play", true, nullptr},
      {"/", true, nullptr},
  };
  for (const auto& c : cases) {
    GameObject* o = h.find(c.path, c.includeInactive);
    if (!c.found) {
      EXPECT_EQ(o, nullptr) << c.path;
    } else {
      ASSERT_NE(o, nullptr) << c.path;
      EXPECT_EQ(Harness::pathOf(*o), c.found) << c.path;
    }
  }
}

TEST(Harness, FindSkipsObjectsBeingDestroyed) {
  Harness h({.onLaunch = buildMenu});
  GameObject* play = h.find("Main Panel/Play");
  ASSERT_NE(play, nullptr);
  h.world().destroy(*play);
  // Hidden from the search as soon as destruction is requested, before any frame has run.
  EXPECT_EQ(h.find("Main Panel/Play"), nullptr);
  h.stepFrames(1);
  EXPECT_EQ(h.find("Main Panel/Play", true), nullptr);
}

TEST(Harness, SteppedClockCountsWholeFrames) {
  struct Case {
    float fps;
    double seconds;
    int frames;
  };
  // Any time above zero runs at least one frame: 0.001 s at 60 fps is 0.06 of a frame and still
  // steps once, while 0 steps none. Exactly 1/60 s must not round up to two.
  const Case cases[] = {{60, 0.5, 30}, {60, 1.0 / 60, 1}, {60, 0.001, 1}, {60, 0, 0}, {30, 1, 30}, {50, 0.1, 5}};
  for (const auto& c : cases) {
    Harness h({.fps = c.fps});
    EXPECT_EQ(h.stepSeconds(c.seconds), c.frames) << c.fps << " fps, " << c.seconds << " s";
    EXPECT_EQ(h.world().time().frameCount, static_cast<uint64_t>(c.frames));
    EXPECT_NEAR(h.world().time().unscaledTime, c.frames / c.fps, 1e-5);
  }
}

TEST(Harness, StepUntilStopsWhenTheConditionHolds) {
  Harness h;
  const auto frame = [&] { return h.world().time().frameCount; };
  EXPECT_TRUE(h.stepUntil([&] { return frame() >= 10; }, 1.0));
  EXPECT_EQ(frame(), 10u);
  EXPECT_FALSE(h.stepUntil([] { return false; }, 0.5));
  // The failed wait uses its whole limit: 0.5 s at 60 fps is 30 frames on top of the 10 already
  // run.
  EXPECT_EQ(frame(), 40u);
}

TEST(Harness, RestartKeepsFlushedKeysAndRebuildsTheWorld) {
  // Declared outside the block so that the folder outlives the first harness and the later ones
  // can open the same data.
  qv::test::TempDir dir("harness-restart");
  QuitCounter::quits = 0;
  int launches = 0;
  {
    Harness h({.dataDir = dir.path().string(), .onLaunch = [&](Harness& x) {
                 ++launches;
                 buildMenu(x);
               }});
    h.store().setInt("coins", 40);
    qv::Prefs::setString("name", "Ann");  // Prefs goes to the harness's store
    GameObject* before = h.find("Play");
    h.stepFrames(3);
    h.restart();
    // The restart quits the old world once; the second quit, counted after the block, comes from
    // destroying the harness.
    EXPECT_EQ(QuitCounter::quits, 1);
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(h.launchCount(), 2);
    EXPECT_EQ(h.world().time().frameCount, 0u);
    EXPECT_EQ(h.store().getInt("coins"), 40);
    EXPECT_EQ(qv::Prefs::getString("name"), "Ann");
    ASSERT_NE(h.find("Play"), nullptr);
    (void)before;  // freed with the old world; only the new one is searched
  }
  EXPECT_EQ(QuitCounter::quits, 2);
  // The harness detaches its store on destruction, so Prefs is not left pointing at a dead one.
  EXPECT_EQ(qv::Prefs::store(), nullptr);

  // A new harness on the same folder can only know the coins from what was saved there.
  Harness again({.dataDir = dir.path().string()});
  EXPECT_EQ(again.store().getInt("coins"), 40);
  // With the fresh flag the same folder yields a store without the saved key.
  Harness fresh({.dataDir = dir.path().string(), .fresh = true});
  EXPECT_FALSE(fresh.store().hasKey("coins"));
}

TEST(Harness, DescribesStoredKeysWithTheirType) {
  Harness h;
  h.store().setInt("i", -3);
  h.store().setFloat("f", 0.5f);
  h.store().setString("s", "Ann");
  // A string that looks like a number must still be reported as a string.
  h.store().setString("zero", "0");
  EXPECT_EQ(h.describeKey("i"), "int -3");
  EXPECT_EQ(h.describeKey("f"), "float 0.5");
  EXPECT_EQ(h.describeKey("s"), "string \"Ann\"");
  EXPECT_EQ(h.describeKey("zero"), "string \"0\"");
  EXPECT_EQ(h.describeKey("none"), std::nullopt);
}

TEST(Harness, SeedMakesRandomDrawsRepeat) {
  auto draws = [](uint32_t seed) {
    Harness h({.seed = seed});
    // Braces evaluate their elements left to right, so the two draws are stored in the order they
    // were made.
    return std::vector<uint64_t>{h.world().random()(), h.world().random()()};
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

}  // namespace
