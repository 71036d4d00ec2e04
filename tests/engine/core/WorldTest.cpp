// The engine's first lesson: make a world, add behaviours, tick frames, watch the hooks run.
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hook calls of all recorders in the order they happen. It is global, so SetUp must empty it
// before each test.
std::vector<std::string> g_events;

// Writes its id and the hook's name for each hook it overrides, so a test can compare a whole
// sequence of calls with one vector. Distinct ids tell several recorders apart.
class Recorder : public qv::Script<Recorder> {
 public:
  std::string id;
  explicit Recorder(std::string name = "r") : id(std::move(name)) {}
  void awake() override { g_events.push_back(id + ".awake"); }
  void onEnable() override { g_events.push_back(id + ".enable"); }
  void start() override { g_events.push_back(id + ".start"); }
  void update() override { g_events.push_back(id + ".update"); }
  void lateUpdate() override { g_events.push_back(id + ".late"); }
  void onDisable() override { g_events.push_back(id + ".disable"); }
  void onDestroy() override { g_events.push_back(id + ".destroy"); }
};

// The world is a member and dies after the test body. Hooks it runs at that point still land in
// g_events, until the next SetUp clears them.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    world.makeCurrent();
  }
  qv::World world;
};

TEST_F(WorldTest, HelloWorld) {
  qv::GameObject& hero = world.create("Hero");
  hero.addComponent<Recorder>("hero");
  // On an active object addComponent wakes and enables at once. start waits for the next tick,
  // where it runs just before the first update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"hero.awake", "hero.enable"}));
  world.tick(1 / 60.f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"hero.awake", "hero.enable", "hero.start", "hero.update", "hero.late"}));
  g_events.clear();
  world.destroy(hero);
  EXPECT_TRUE(g_events.empty()) << "destruction waits for the end of the frame";
  world.tick(1 / 60.f);
  // The doomed object still gets its update and late passes in this frame; disable then comes
  // before destroy.
  EXPECT_EQ(g_events, (std::vector<std::string>{"hero.update", "hero.late", "hero.disable", "hero.destroy"}));
  EXPECT_EQ(world.find("Hero"), nullptr);
}

TEST_F(WorldTest, SceneBuildRunsEveryAwakeAndEnableBeforeAnyStart) {
  // Until endBuild, awake and enable are held back. They then run object by object: both of a's
  // hooks, then both of b's, not the two awakes first.
  world.beginBuild(2);
  qv::GameObject& a = world.create("A");
  a.addComponent<Recorder>("a");
  qv::GameObject& b = world.create("B", &a);
  b.addComponent<Recorder>("b");
  qv::GameObject& hidden = world.create("Hidden");
  hidden.setActive(false);
  hidden.addComponent<Recorder>("hidden");
  EXPECT_TRUE(g_events.empty()) << "hooks wait for the builder to finish";
  world.endBuild();
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
  world.tick(0.1f);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "hidden.awake"), 0)
      << "an object that starts inactive is not woken";
  g_events.clear();
  // The first activation makes up for the missed awake, and enable follows within the same call.
  hidden.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"hidden.awake", "hidden.enable"}));
}

// Makes one recorder from inside its own update; the flag keeps the second tick from making
// another.
class Spawner : public qv::Script<Spawner> {
 public:
  void update() override {
    if (spawned) return;
    spawned = true;
    world().create("Child").addComponent<Recorder>("child");
  }
  bool spawned = false;
};

TEST_F(WorldTest, BehaviourCreatedDuringUpdateStartsInTheNextPass) {
  world.create("S").addComponent<Spawner>();
  world.tick(0.1f);
  // The child wakes inside the spawner's update, but the running frame does not pick it up: its
  // start, update and late all wait for the second tick.
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.awake", "child.enable"}));
  world.tick(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.awake", "child.enable", "child.start", "child.update",
                                                "child.late"}));
}

TEST_F(WorldTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
  qv::GameObject& parent = world.create("P");
  qv::GameObject& child = world.create("C", &parent);
  child.addComponent<Recorder>("c");
  world.tick(0.1f);
  g_events.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  world.tick(0.1f);
  parent.setActive(true);
  // One disable and one enable reach the child. Coming back brings no second awake or start, and
  // the tick in between adds no update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.disable", "c.enable"}));
}

TEST_F(WorldTest, DisabledBehaviourGetsNoUpdate) {
  auto& r = world.create("X").addComponent<Recorder>("x");
  world.tick(0.1f);
  g_events.clear();
  r.setEnabled(false);
  world.tick(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"x.disable"}) );
}

TEST_F(WorldTest, DestroyAfterDelayUsesScaledTime) {
  qv::GameObject& o = world.create("Temp");
  qv::Ref<qv::GameObject> ref(o);
  world.destroy(o, 0.5f);
  // Four ticks use 0.4 of the 0.5 s and the ten at scale 0 use none. The last two bring the total
  // to 0.6, clearly past the delay, so rounding near 0.5 does not matter.
  for (int i = 0; i < 4; ++i) world.tick(0.1f);
  EXPECT_TRUE(ref);
  world.setTimeScale(0);
  for (int i = 0; i < 10; ++i) world.tick(0.1f);
  EXPECT_TRUE(ref) << "frozen time does not run the delay down";
  world.setTimeScale(1);
  world.tick(0.1f);
  world.tick(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, HandlesGoStaleWhenTheirTargetDies) {
  qv::GameObject& o = world.create("Temp");
  auto& r = o.addComponent<Recorder>();
  qv::Ref<Recorder> rr(r);
  qv::Ref<qv::GameObject> ro(o);
  world.destroy(o);
  world.tick(0.1f);
  EXPECT_EQ(rr.get(), nullptr);
  EXPECT_EQ(ro.get(), nullptr);
  // The freed slot is reused with a new generation; the old handle still resolves to nothing.
  qv::GameObject& again = world.create("Again");
  EXPECT_EQ(ro.get(), nullptr);
  EXPECT_EQ(qv::Ref<qv::GameObject>(again).get(), &again);
}

TEST_F(WorldTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
  qv::GameObject& canvas = world.create("Canvas");
  qv::GameObject& panel = world.create("Panel", &canvas);
  qv::GameObject& play = world.create("Play", &panel);
  play.setTag("Player");
  EXPECT_EQ(world.find("Play"), &play);
  EXPECT_EQ(world.find("Canvas/Panel/Play"), &play);
  EXPECT_EQ(world.findWithTag("Player"), &play);
  // Play's own flag stays on, but an inactive parent is enough to hide it from the lookups by
  // name, path and tag, which go by activity in the hierarchy.
  panel.setActive(false);
  EXPECT_EQ(world.find("Play"), nullptr);
  EXPECT_EQ(world.findWithTag("Player"), nullptr);
  EXPECT_EQ(canvas.transform().find("Panel/Play"), &play.transform()) << "transform find sees inactive children";
}

TEST_F(WorldTest, InstantiateCopiesTheHierarchyAndRemapsRefs) {
  struct Holder : qv::Script<Holder> {
    qv::Ref<qv::GameObject> target;
    // A copied Ref would still point at the prefab's label. The map leads from originals to their
    // clones, so the copy's target becomes the copied label.
    void remapRefs(const qv::CloneMap& map) override { target.remap(map); }
  };
  qv::GameObject& prefab = world.create("Card");
  prefab.transform().setLocalPosition({10, 20, 0});
  qv::GameObject& label = world.create("Label", &prefab);
  label.setActive(false);
  prefab.addComponent<Holder>().target = &label;
  qv::GameObject& copy = world.instantiate(prefab);
  ASSERT_EQ(copy.transform().childCount(), 1);
  qv::GameObject& copiedLabel = copy.transform().child(0)->gameObject();
  EXPECT_EQ(copy.transform().localPosition(), (qv::Vec3{10, 20, 0}));
  EXPECT_FALSE(copiedLabel.activeSelf());
  EXPECT_EQ(copy.getComponent<Holder>()->target.get(), &copiedLabel);
}

// A component ref resolves to the very object it names, typed as declared (a base of a class with
// several bases sits at its own address), before and after a copy remaps it, and to nothing once
// that component is gone.
TEST_F(WorldTest, ComponentRefsFollowTheCopyTypedAsDeclaredAndGoStale) {
  struct Mark {
    virtual ~Mark() = default;
    int value = 7;
  };
  struct Marked : qv::Script<Marked>, Mark {};
  struct Holder : qv::Script<Holder> {
    qv::Ref<Recorder> inside, outside;
    qv::Ref<qv::Behaviour> asBase;
    void remapRefs(const qv::CloneMap& map) override {
      inside.remap(map);
      outside.remap(map);
      asBase.remap(map);
    }
  };
  Recorder& lone = world.create("Lone").addComponent<Recorder>("lone");
  qv::GameObject& prefab = world.create("Card");
  Recorder& label = world.create("Label", &prefab).addComponent<Recorder>("label");
  Marked& marked = prefab.addComponent<Marked>();
  Holder& holder = prefab.addComponent<Holder>();
  holder.inside = &label;
  holder.outside = &lone;
  holder.asBase = &marked;
  EXPECT_EQ(holder.asBase.get(), static_cast<qv::Behaviour*>(&marked));

  qv::GameObject& copy = world.instantiate(prefab);
  const Holder* copied = copy.getComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  Recorder* copiedLabel = copy.transform().child(0)->gameObject().getComponent<Recorder>();
  Marked* copiedMarked = copy.getComponent<Marked>();
  EXPECT_EQ(copied->inside.get(), copiedLabel);
  EXPECT_EQ(copied->outside.get(), &lone) << "a target outside the copy stays the original";
  EXPECT_EQ(copied->asBase.get(), static_cast<qv::Behaviour*>(copiedMarked));
  EXPECT_EQ(holder.inside.get(), &label) << "the original keeps its own targets";

  world.destroy(copy.transform().child(0)->gameObject());
  world.destroy(*copiedMarked);
  world.tick(0.1f);
  EXPECT_EQ(copied->inside.get(), nullptr);
  EXPECT_EQ(copied->asBase.get(), nullptr);
  EXPECT_EQ(holder.inside.get(), &label);
  EXPECT_EQ(holder.asBase.get(), static_cast<qv::Behaviour*>(&marked));
}

TEST_F(WorldTest, DontDestroyOnLoadSurvivesSceneUnload) {
  // The number ties the objects built here to a scene, and unloadScene takes the same 3. Keep has
  // to be taken out of that scene before the unload.
  world.beginBuild(3);
  qv::GameObject& keep = world.create("Keep");
  world.create("Drop");
  world.endBuild();
  world.dontDestroyOnLoad(keep);
  world.unloadScene(3);
  EXPECT_NE(world.find("Keep"), nullptr);
  EXPECT_EQ(world.find("Drop"), nullptr);
}

TEST(Transform, WorldValuesGoThroughParentPositionRotationAndScale) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& parent = world.create("P");
  parent.transform().setLocalPosition({100, 0, 0});
  parent.transform().setLocalRotation(90);
  parent.transform().setLocalScale({2, 2, 1});
  qv::GameObject& child = world.create("C", &parent);
  child.transform().setLocalPosition({10, 0, 0});
  // The local point is scaled, then rotated, then moved: 10 times 2 is 20 along x, a turn of 90
  // degrees puts it along y, and the parent's 100 is added, which gives (100, 20).
  const qv::Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 20, 1e-4);
  // setPosition takes a world position and works back through the parent. The offset (-100, 0)
  // turned back by 90 degrees is (0, 100), and halved it becomes a local (0, 50).
  child.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-4);
  // Reparenting keeps the world position by default.
  child.transform().setParent(nullptr);
  EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-4);
  // World scale is kept as well: a local 1 under a parent scaled by 2 becomes a local 2.
  EXPECT_NEAR(child.transform().localScale().x, 2, 1e-4);
}

}  // namespace

namespace {

// Keeps a static pointer to the instance that woke last. onDestroy clears it only if it still
// points to the dying one, so an older instance cannot wipe a newer one's entry.
struct Singleton : qv::Script<Singleton> {
  static inline Singleton* instance = nullptr;
  static inline int disabled = 0;
  void awake() override { instance = this; }
  void onDisable() override { ++disabled; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

TEST(WorldTeardown, EndingTheWorldDisablesAndDestroysEveryLiveBehaviour) {
  Singleton::disabled = 0;
  {
    // The inner scope ends the world while the test goes on, so what its destructor did can be
    // checked below.
    qv::World world;
    world.makeCurrent();
    world.create("Keeper").addComponent<Singleton>();
    qv::GameObject& asleep = world.create("Asleep");
    asleep.setActive(false);
    asleep.addComponent<Singleton>();  // never awoken: no hooks at the end either
    world.tick(0.1f);
    ASSERT_NE(Singleton::instance, nullptr);
  }
  EXPECT_EQ(Singleton::instance, nullptr) << "no static pointer into a dead world";
  // The sleeping one was never enabled, so the count is 1 and not 2.
  EXPECT_EQ(Singleton::disabled, 1);
}

}  // namespace

// ---- per-frame hooks ------------------------------------------------------------------------------

namespace qv_hooks {

struct Plain : qv::Script<Plain> {};
struct Fixed : qv::Script<Fixed> {
  void fixedUpdate() override { ++steps; }
  int steps = 0;
};
// The hook is declared by a base below Behaviour, and privately by a class of its own.
struct Gui : qv::Behaviour {
  void onGUI() override { ++draws; }
  int draws = 0;
  // Deriving straight from Behaviour means writing clone by hand; the Script types here do
  // without.
  std::unique_ptr<qv::Component> clone() const override { return std::make_unique<Gui>(*this); }
};
struct FromGui : Gui {
  // The inherited clone would copy only the Gui part and hand back a Gui, so the derived type
  // needs its own.
  std::unique_ptr<qv::Component> clone() const override { return std::make_unique<FromGui>(*this); }
};
// Code outside the class cannot name Hidden::update because it is private, yet a virtual call
// through the base still reaches it.
class Hidden : public qv::Script<Hidden> {
 public:
  int frames = 0;
 private:
  void update() override { ++frames; }
};

}  // namespace qv_hooks

TEST_F(WorldTest, FrameHooksAreTheOnesAClassDeclares) {
  using namespace qv_hooks;
  EXPECT_EQ(qv::frameHooksOf<Plain>(), 0);
  EXPECT_EQ(qv::frameHooksOf<Fixed>(), qv::kFixedUpdateHook);
  // FromGui declares no hook itself; the bit comes from the override in Gui.
  EXPECT_EQ(qv::frameHooksOf<FromGui>(), qv::kGuiHook);
  // Only the update bit is compared, which leaves open what other bits a class with an unseen hook
  // gets.
  EXPECT_EQ(qv::frameHooksOf<Hidden>() & qv::kUpdateHook, qv::kUpdateHook) << "a hook it cannot see counts";
  // Recorder overrides seven hooks, but the mask holds only the two that run each frame.
  EXPECT_EQ(qv::frameHooksOf<Recorder>(), qv::kUpdateHook | qv::kLateUpdateHook);
}

TEST_F(WorldTest, BehavioursWithAHookGetItWhateverElseTheWorldHolds) {
  using namespace qv_hooks;
  world.setFixedDeltaTime(0.02f);
  for (int i = 0; i < 50; ++i) world.create("P" + std::to_string(i)).addComponent<Plain>();
  qv::GameObject& o = world.create("Hooked");
  Fixed& fixed = o.addComponent<Fixed>();
  FromGui& gui = o.addComponent<FromGui>();
  Hidden& hidden = o.addComponent<Hidden>();
  world.tick(0.1f);  // the first frame starts them: fixed steps come from the next one on
  world.tick(0.1f);
  // A frame of 0.1 holds five fixed steps of 0.02. Two ticks give 5 and not 10, because the first
  // one only starts the scripts, while update and GUI run in both.
  EXPECT_EQ(fixed.steps, 5);
  EXPECT_EQ(gui.draws, 2);
  EXPECT_EQ(hidden.frames, 2);
  // A copy keeps its class's hooks; once the last one with a hook is gone its pass is skipped
  // without harm, and a new one gets it again.
  qv::GameObject& copy = world.instantiate(o);
  world.tick(0.1f);
  world.tick(0.1f);
  // The clone begins with the original's values, 5 steps and 2 draws. Its two ticks then add five
  // steps, all in the second, and one draw each.
  EXPECT_EQ(copy.getComponent<Fixed>()->steps, 5 + 5);
  EXPECT_EQ(copy.getComponent<FromGui>()->draws, 2 + 2);
  world.destroy(o);
  world.destroy(copy);
  world.tick(0.1f);
  qv::GameObject& late = world.create("Late");
  Fixed& again = late.addComponent<Fixed>();
  world.tick(0.1f);
  world.tick(0.1f);
  EXPECT_EQ(again.steps, 5);
}
