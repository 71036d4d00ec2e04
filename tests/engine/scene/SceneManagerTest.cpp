// Scenes: the build table, the switch at the end of the frame, background loads with held
// activation, objects that survive loads, and scene-loaded listeners.
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace {

std::vector<std::string> g_sceneEvents;

class Hooks : public qv::Script<Hooks> {
 public:
  explicit Hooks(std::string name = "h") : id(std::move(name)) {}
  std::string id;
  void awake() override { g_sceneEvents.push_back(id + ".awake"); }
  void onEnable() override { g_sceneEvents.push_back(id + ".enable"); }
  void start() override { g_sceneEvents.push_back(id + ".start"); }
  void onDisable() override { g_sceneEvents.push_back(id + ".disable"); }
  void onDestroy() override { g_sceneEvents.push_back(id + ".destroy"); }
};

// A scene of two objects, the second a child of the first, each with hooks named "<scene>.<n>".
qv::SceneManager::Builder twoObjects(std::string scene) {
  return [scene](qv::World& w) {
    g_sceneEvents.push_back("build " + scene);
    qv::GameObject& root = w.create(scene + "Root");
    root.addComponent<Hooks>(scene + ".1");
    w.create(scene + "Child", &root).addComponent<Hooks>(scene + ".2");
  };
}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_sceneEvents.clear();
    qv::Log::clearHistory();
    world.makeCurrent();
    scenes.registerScene("Loading", twoObjects("loading"));
    scenes.registerScene("Main", twoObjects("main"));
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.tick(1 / 60.f);
  }
  qv::World world;
  qv::SceneManager scenes{world};
};

TEST_F(SceneManagerTest, BuildTableByNameAndIndex) {
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.sceneName(1), "Main");
  EXPECT_EQ(scenes.sceneName(2), "");
  EXPECT_EQ(scenes.sceneName(-1), "");
  EXPECT_EQ(scenes.indexOf("Loading"), 0);
  EXPECT_EQ(scenes.indexOf("loading"), -1) << "names are case-sensitive";
  EXPECT_FALSE(scenes.hasScene("Nope"));
  EXPECT_EQ(&qv::SceneManager::current(), &scenes);
  // Before the first load there is no active scene, which shows as index -1.
  EXPECT_EQ(scenes.activeScene().buildIndex, -1);
}

TEST_F(SceneManagerTest, LoadSwitchesAtEndOfFrameInLifecycleOrder) {
  scenes.loadSceneImmediate("Loading");
  step();
  g_sceneEvents.clear();

  class Loader : public qv::Script<Loader> {
   public:
    void update() override {
      if (asked) return;
      asked = true;
      g_sceneEvents.push_back("request");
      qv::SceneManager::current().loadScene("Main");
    }
    bool asked = false;
  };
  qv::GameObject* loadingRoot = world.find("loadingRoot");
  ASSERT_NE(loadingRoot, nullptr);
  loadingRoot->addComponent<Loader>();
  step();
  EXPECT_EQ(g_sceneEvents, (std::vector<std::string>{"request", "loading.1.disable", "loading.2.disable",
                                                "loading.2.destroy", "loading.1.destroy", "build main",
                                                "main.1.awake", "main.1.enable", "main.2.awake",
                                                "main.2.enable"}));
  EXPECT_EQ(world.find("loadingRoot"), nullptr);
  EXPECT_NE(world.find("mainRoot/mainChild"), nullptr);
  EXPECT_EQ(scenes.activeScene().name, "Main");
  EXPECT_EQ(scenes.activeScene().buildIndex, 1);
  g_sceneEvents.clear();
  step();
  EXPECT_EQ(g_sceneEvents, (std::vector<std::string>{"main.1.start", "main.2.start"}));
}

TEST_F(SceneManagerTest, DontDestroyOnLoadSurvivesAndNewObjectsJoinTheActiveScene) {
  scenes.loadSceneImmediate(0);
  qv::GameObject& keeper = world.create("Keeper");
  keeper.addComponent<Hooks>("keeper");
  qv::GameObject& keptChild = world.create("KeptChild", &keeper);
  world.dontDestroyOnLoad(keeper);
  qv::GameObject& transient = world.create("Transient");
  transient.addComponent<Hooks>("transient");
  step();
  g_sceneEvents.clear();

  scenes.loadScene(1);
  step();
  EXPECT_NE(world.find("Keeper/KeptChild"), nullptr);
  EXPECT_EQ(keptChild.scene(), 0);
  EXPECT_EQ(world.find("Transient"), nullptr) << "a runtime object belongs to the scene it was made in";
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "keeper.disable"), 0);
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "transient.destroy"), 1);
  EXPECT_EQ(world.create("Later").scene(), scenes.activeSceneId());
}

TEST_F(SceneManagerTest, UnknownScenesChangeNothing) {
  scenes.loadSceneImmediate("Loading");
  // The lambdas capture nothing, so they convert to plain function pointers and one loop can cover
  // every way of asking.
  struct Case { const char* what; bool (*load)(qv::SceneManager&); const char* line; };
  const Case cases[] = {
      {"name", [](qv::SceneManager& s) { return s.loadScene("Hub"); }, "[Scene] no scene \"Hub\" in the build table"},
      {"index", [](qv::SceneManager& s) { return s.loadScene(7); }, "[Scene] no scene at build index 7"},
      {"negative", [](qv::SceneManager& s) { return s.loadScene(-1); }, "[Scene] no scene at build index -1"},
      {"immediate", [](qv::SceneManager& s) { return s.loadSceneImmediate(""); }, "[Scene] no scene \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qv::Log::clearHistory();
    EXPECT_FALSE(c.load(scenes));
    EXPECT_TRUE(qv::Log::contains(c.line));
    // A frame runs after the refusal because a wrongly queued request would only take effect at
    // its end.
    step();
    EXPECT_EQ(scenes.activeScene().name, "Loading");
    EXPECT_NE(world.find("loadingRoot"), nullptr);
  }
  // A refused background load gives a handle that is invalid but already done, so both states need
  // checking.
  qv::AsyncSceneLoad none = scenes.loadSceneAsync("Hub");
  EXPECT_FALSE(none.valid());
  EXPECT_TRUE(none.isDone()) << "a routine waiting on a refused load must not hang";
  EXPECT_FALSE(scenes.loading());
}

TEST_F(SceneManagerTest, HeldBackgroundLoadReportsProgressThenActivatesWhenAllowed) {
  scenes.loadSceneImmediate("Loading");
  qv::AsyncSceneLoad load = scenes.loadSceneAsync("Main");
  // Activation is held before the first frame, otherwise the load would switch scenes as soon as
  // it was ready.
  load.setAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(load.progress(), 0.f);
  std::vector<float> seen;
  // Progress grows by 0.3 a frame, reaches 0.9 in the third and stays there for the other three,
  // because the last tenth stands for the activation.
  for (int i = 0; i < 6; ++i) {
    step();
    seen.push_back(load.progress());
  }
  const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "frame " << i + 1;
  // The tolerance above would accept a value slightly below 0.9f, which would leave a loading
  // screen that tests for it waiting forever. This line demands the bound itself.
  EXPECT_GE(load.progress(), 0.9f) << "a loading screen may compare against 0.9 exactly";
  EXPECT_FALSE(load.isDone());
  EXPECT_EQ(scenes.activeScene().name, "Loading");
  EXPECT_NE(world.find("loadingRoot"), nullptr) << "the old scene stays while activation is held";

  qv::AsyncSceneLoad copy = load;
  // Permission is given through a copy and observed through the first handle.
  copy.setAllowSceneActivation(true);
  step();
  EXPECT_TRUE(load.isDone()) << "copies share one state";
  EXPECT_FLOAT_EQ(load.progress(), 1.f);
  EXPECT_EQ(scenes.activeScene().name, "Main");
  EXPECT_EQ(world.find("loadingRoot"), nullptr);
}

TEST_F(SceneManagerTest, LaterRequestsWaitBehindAHeldLoad) {
  scenes.loadSceneImmediate("Loading");
  qv::AsyncSceneLoad held = scenes.loadSceneAsync("Main");
  held.setAllowSceneActivation(false);
  scenes.loadScene("Loading");
  // Five frames are more than the three a background load needs, so only the hold keeps Main from
  // activating and the second request from being served.
  step(5);
  EXPECT_EQ(scenes.activeScene().name, "Loading");
  EXPECT_NE(world.find("loadingRoot"), nullptr);
  EXPECT_TRUE(scenes.loading());
  held.setAllowSceneActivation(true);
  // The released load activates in this frame, and the request behind it gets the next one, even
  // though it has been waiting all along.
  step();
  EXPECT_EQ(scenes.activeScene().name, "Main") << "one activation per frame";
  step();
  EXPECT_EQ(scenes.activeScene().name, "Loading");
  EXPECT_FALSE(scenes.loading());
}

class AwaitLoad : public qv::Script<AwaitLoad> {
 public:
  void start() override { startRoutine(run()); }
  qv::Routine run() {
    qv::AsyncSceneLoad load = qv::SceneManager::current().loadSceneAsync("Main");
    co_await load;
    g_sceneEvents.push_back("resumed in " + qv::SceneManager::current().activeScene().name);
    co_await qv::SceneManager::current().unloadUnusedAssets();
    g_sceneEvents.push_back("assets unloaded");
  }
};

TEST_F(SceneManagerTest, RoutineAwaitsLoadAndAssetUnload) {
  qv::Resources::reset();
  scenes.loadSceneImmediate("Loading");
  qv::GameObject& persistent = world.create("Persistent");
  persistent.addComponent<AwaitLoad>();
  world.dontDestroyOnLoad(persistent);
  step(3);  // start + request in frame 1, ready and active at the end of frame 3
  EXPECT_EQ(scenes.activeScene().name, "Main");
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "resumed in Main"), 0)
      << "a waiting routine resumes in the frame after the switch";
  step();
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "resumed in Main"), 1);
  step();  // the unload completes at the end of this frame
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "assets unloaded"), 0);
  step();
  EXPECT_EQ(std::count(g_sceneEvents.begin(), g_sceneEvents.end(), "assets unloaded"), 1);
}

TEST_F(SceneManagerTest, SceneLoadedListenersSeeTheBuiltSceneAndCanUnsubscribe) {
  std::vector<std::string> heard;
  const int id = scenes.onSceneLoaded([&](const std::string& name, int index) {
    heard.push_back(name + "#" + std::to_string(index));
    EXPECT_NE(world.find(name == "Main" ? "mainRoot" : "loadingRoot"), nullptr);
    EXPECT_EQ(g_sceneEvents.back(), name == "Main" ? "main.2.enable" : "loading.2.enable")
        << "listeners run after awake and enable";
  });
  scenes.onSceneLoaded([&](const std::string& name, int) {
    if (name == "Loading") scenes.loadScene("Main");  // queued, served next frame
  });
  scenes.loadSceneImmediate("Loading");
  EXPECT_EQ(heard, (std::vector<std::string>{"Loading#0"}));
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"Loading#0", "Main#1"}));
  scenes.removeSceneLoaded(id);
  scenes.loadScene(0);
  step(2);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(scenes.activeScene().name, "Main") << "the listener loads Main again after Loading";
}

TEST(SceneManagerInstallTest, WorldOwnsAnInstalledManager) {
  // Held by pointer so that the world, and the manager it owns, can be destroyed in the middle of
  // the test.
  auto world = std::make_unique<qv::World>();
  qv::SceneManager& scenes = qv::SceneManager::install(*world);
  EXPECT_EQ(qv::SceneManager::of(*world), &scenes);
  scenes.registerScene("Only", twoObjects("only"));
  scenes.loadSceneImmediate("Only");
  scenes.loadScene("Only");  // still queued when the world goes
  world.reset();
  qv::World next;
  EXPECT_EQ(qv::SceneManager::of(next), nullptr) << "no stale manager, even at a reused address";
}

}  // namespace
