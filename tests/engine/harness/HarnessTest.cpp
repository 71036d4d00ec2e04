#include "engine/harness/Harness.h"
#include "engine/review/ScreenContents.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenCapture.h"
#include "engine/harness/ScenarioOutputs.h"
#include "engine/input/Input.h"
#include "engine/input/InputOverlay.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using qv::GameObject;
using qv::Harness;
using qv::HarnessDef;

// The count is static because the component dies with its world, while the tests read it after a
// restart and after the harness itself is gone. It also carries over between tests in one process,
// so a test that reads it sets it to 0 first.
struct QuitCounter : qv::Script<QuitCounter> {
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
  w.create("Play", &popup);
  w.create("Close", &popup);
  // Switching off the parent is enough to hide Popup/Play from a search that leaves out inactive
  // objects, although that Play is not switched off itself.
  popup.setActive(false);
  // One counter per world, so each launch that ends adds exactly 1 to quits.
  canvas.addComponent<QuitCounter>();
}

TEST(Harness, FindsObjectsByNameAndPath) {
  Harness h({.onLaunch = buildMenu});
  struct Case {
    const char* path;
    bool includeInactive;
    const char* found;  // full path, or nullptr
  };
  // Two objects share the name Play, so the cases show which one wins. A path may begin at any
  // depth, as "Main Panel/Play" does, while a leading slash ties its first name to a root. An
  // empty name anywhere, as in "Canvas//Play", matches nothing.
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
      // pathOf writes no leading slash, so the anchored and the plain spelling of a path give the
      // same text here.
      EXPECT_EQ(Harness::pathOf(*o), c.found) << c.path;
    }
  }
}

TEST(Harness, FindSkipsObjectsBeingDestroyed) {
  Harness h({.onLaunch = buildMenu});
  GameObject* play = h.find("Main Panel/Play");
  ASSERT_NE(play, nullptr);
  h.world().destroy(*play);
  // No frame has run since destroy(), so the object must drop out of searches at once and not only
  // when it is freed. The search after the next frame includes inactive objects, to show that it
  // is not merely hidden.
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
  // A wait is turned into whole frames and rounded up: 0.5 s at 60 fps is 30 frames, and 0.001 s
  // is 0.06 of a frame but still runs 1. Zero seconds runs none. At 50 fps, 0.1 s must give 5, so
  // rounding up must not turn a tiny floating-point excess into a sixth frame.
  const Case cases[] = {{60, 0.5, 30}, {60, 1.0 / 60, 1}, {60, 0.001, 1}, {60, 0, 0}, {30, 1, 30}, {50, 0.1, 5}};
  for (const auto& c : cases) {
    Harness h({.fps = c.fps});
    EXPECT_EQ(h.stepSeconds(c.seconds), c.frames) << c.fps << " fps, " << c.seconds << " s";
    EXPECT_EQ(h.world().time().frameCount, static_cast<uint64_t>(c.frames));
    // Time is compared with a tolerance because it is held in floating point; the frame count
    // above is exact.
    EXPECT_NEAR(h.world().time().unscaledTime, c.frames / c.fps, 1e-5);
  }
}

TEST(Harness, StepUntilStopsWhenTheConditionHolds) {
  Harness h;
  const auto frame = [&] { return h.world().time().frameCount; };
  EXPECT_TRUE(h.stepUntil([&] { return frame() >= 10; }, 1.0));
  EXPECT_EQ(frame(), 10u);
  // A condition that never holds uses up the whole timeout: 0.5 s at the default 60 fps is 30
  // frames, which takes the count from 10 to 40.
  EXPECT_FALSE(h.stepUntil([] { return false; }, 0.5));
  EXPECT_EQ(frame(), 40u);
}

TEST(Harness, RestartKeepsFlushedKeysAndRebuildsTheWorld) {
  qv::test::TempDir dir("harness-restart");
  QuitCounter::quits = 0;
  int launches = 0;
  {
    // The callback builds on the harness passed to it and not on h, because the first launch
    // happens while h is still being constructed.
    Harness h({.dataDir = dir.path().string(), .onLaunch = [&](Harness& x) {
                 ++launches;
                 buildMenu(x);
               }});
    h.store().setInt("coins", 40);
    qv::Prefs::setString("name", "Ann");  // Prefs goes to the harness's store
    GameObject* before = h.find("Play");
    h.stepFrames(3);
    h.restart();
    // The first world has quit and the second is still running, so there is one quit against two
    // launches. The second quit comes when the harness goes out of scope.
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
  // Prefs is a global front for the store of the live harness. It must be detached when that
  // harness ends, or later calls would reach a store that no longer exists.
  EXPECT_EQ(qv::Prefs::store(), nullptr);

  Harness again({.dataDir = dir.path().string()});
  EXPECT_EQ(again.store().getInt("coins"), 40);
  // The same folder is opened twice: first without fresh, to show that the coins outlived the
  // first harness on disk, then with fresh, which starts without them.
  Harness fresh({.dataDir = dir.path().string(), .fresh = true});
  EXPECT_FALSE(fresh.store().hasKey("coins"));
}

TEST(Harness, FreshNeverEmptiesTheRootOrAHomeFolder) {
  qv::test::TempDir dir("harness-precious");
  const std::string home = dir.file("home");
  std::filesystem::create_directories(home + "/keep");
  const char* old = std::getenv("HOME");
  const std::string saved = old ? old : "";
  ::setenv("HOME", home.c_str(), 1);
  // Two targets are tried: the home folder itself and the folder that contains it. Emptying either
  // would delete home/keep. HOME points into the temporary folder meanwhile, so the real home
  // folder is not at stake.
  for (const std::string& target : {home, dir.path().string()}) {
    Harness h({.dataDir = target, .fresh = true});
    EXPECT_TRUE(std::filesystem::exists(home + "/keep")) << target;
  }
  // An unset HOME and an empty one are different states, so the variable is removed again if it
  // was not there before.
  if (old) ::setenv("HOME", saved.c_str(), 1); else ::unsetenv("HOME");
}

// --fresh empties only a folder that holds nothing but what the game writes there, by name: the
// store's files, the names the writers give, the files the scenario steps listed. Anything else,
// at any depth, keeps the whole folder as it is.
TEST(Harness, FreshEmptiesOnlyAFolderOfTheGamesOwnFiles) {
  namespace fs = std::filesystem;
  qv::DataFolderNames writers;
  writers.add("logs/system.log");
  writers.add("outbox/*.jsonl");
  writers.add("device/advertising_id");
  writers.add("firebase/");
  const std::string list = qv::ScenarioOutputs::kListFile;
  const struct {
    const char* name;
    std::vector<std::string> files;  // a name ending in '/' is an empty folder
    std::string listed;              // the scenario steps' list
    const char* foreign;             // "" when the folder is emptied
  } cases[] = {
      {"the game's files",
       {"settings.db", "settings.db-wal", "settings.db-shm", "settings.db-journal", "settings.db.corrupt-20260101T000000Z",
        "settings.db.corrupt-20260101T000000Z-wal", "settings.db.corrupt-20260101T000000Z-2", "logs/system.log",
        "outbox/max.jsonl", "device/advertising_id", "firebase/", "shots/hub.png", "menu.json", list},
       "shots/hub.png\nmenu.json\n",
       ""},
      {"a photo folder of PNG files at depth", {"Photos/2024/IMG_0001.png", "Photos/2024/IMG_0002.png"}, "", "Photos"},
      {"PNG files at the top", {"IMG_0001.png", "settings.db"}, "", "IMG_0001.png"},
      {"a stray file under logs", {"logs/system.log", "logs/notes.txt"}, "", "logs/notes.txt"},
      {"a stray file under outbox", {"outbox/max.jsonl", "outbox/readme.md"}, "", "outbox/readme.md"},
      {"a folder under outbox", {"outbox/old/max.jsonl"}, "", "outbox/old"},
      {"a stray file under device", {"device/advertising_id", "device/wallpaper.png"}, "", "device/wallpaper.png"},
      {"an unknown file at the top", {"settings.db", "notes.txt"}, "", "notes.txt"},
      {"an unknown empty folder", {"settings.db", "empty/"}, "", "empty"},
      {"a source checkout", {"settings.db", "CMakeLists.txt", "src/main.cpp"}, "", "CMakeLists.txt"},
      {"a store file in a sub-folder", {"old/settings.db"}, "", "old"},
      {"a set-aside copy of another name", {"settings.db.corrupt-yesterday"}, "", "settings.db.corrupt-yesterday"},
      {"the served remote values", {"firebase/remote_config.json"}, "", "firebase/remote_config.json"},
      {"a file the list does not name", {"shots/hub.png", "shots/other.png", list}, "shots/hub.png\n", "shots/other.png"},
      {"a list that names more than plain paths", {"a.png", "b.png", list}, "*.png\n../b.png\n/b.png\n", "a.png"},
  };
  qv::test::TempDir dir("harness-fresh");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = dir.path() / c.name;
    for (const std::string& file : c.files) {
      fs::create_directories((data / file).parent_path());
      if (file.back() != '/') std::ofstream(data / file) << (file == list ? c.listed : "x");
    }
    std::string problem;
    EXPECT_EQ(Harness::emptyDataFolder(data.string(), "settings.db", writers, problem), std::string(c.foreign).empty());
    if (*c.foreign) {
      EXPECT_EQ(problem, "refusing to empty " + data.string() + ": it holds \"" + c.foreign +
                             "\", which the game does not write");
      for (const std::string& file : c.files) EXPECT_TRUE(fs::exists(data / file)) << file;
    } else {
      EXPECT_FALSE(fs::exists(data)) << problem;
    }
  }
  // A link is never followed, and counts as foreign.
  const fs::path linked = dir.path() / "linked";
  fs::create_directories(linked);
  fs::create_directory_symlink(dir.path() / "a source checkout", linked / "logs");
  std::string problem;
  EXPECT_FALSE(Harness::emptyDataFolder(linked.string(), "settings.db", writers, problem));
  EXPECT_TRUE(fs::exists(dir.path() / "a source checkout" / "CMakeLists.txt"));
  // Through the harness: one line, and the launch goes on with the folder as it is.
  qv::Log::clearHistory();
  Harness h({.dataDir = (dir.path() / "a source checkout").string(), .fresh = true});
  EXPECT_TRUE(qv::Log::contains("[Harness] refusing to empty "));
  EXPECT_TRUE(fs::exists(dir.path() / "a source checkout" / "src" / "main.cpp"));
}

// The files a scenario writes under names of its own are listed as it writes them, so a later
// --fresh knows them; the list keeps each name once.
TEST(Harness, TheScenarioStepsListTheFilesTheyWrite) {
  namespace fs = std::filesystem;
  qv::test::TempDir dir("harness-listed");
  const fs::path data = dir.path() / "data";
  qv::ScenarioOutputs::note(data, "menu/frame.png");
  EXPECT_FALSE(fs::exists(data / qv::ScenarioOutputs::kListFile)) << "nothing is listed in a folder not made yet";
  fs::create_directories(data);
  for (const char* name : {"menu/frame.png", "menu/frame.png", "../out.png", "/tmp/x.png", "a//b.png", "*.png", ""}) {
    qv::ScenarioOutputs::note(data, name);
  }
  std::ifstream in(data / qv::ScenarioOutputs::kListFile);
  const std::string listed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(listed, "menu/frame.png\n");
}

TEST(Harness, DescribesStoredKeysWithTheirType) {
  Harness h;
  h.store().setInt("i", -3);
  h.store().setFloat("f", 0.5f);
  h.store().setString("s", "Ann");
  // A string that looks like a number must still be described as a string, so the type comes from
  // the store and not from the text.
  h.store().setString("zero", "0");
  EXPECT_EQ(h.describeKey("i"), "int -3");
  EXPECT_EQ(h.describeKey("f"), "float 0.5");
  EXPECT_EQ(h.describeKey("s"), "string \"Ann\"");
  EXPECT_EQ(h.describeKey("zero"), "string \"0\"");
  EXPECT_EQ(h.describeKey("none"), std::nullopt);
}

// Each call builds its own harness, so equal draws show that the seed alone fixes the sequence and
// that nothing carries over from the harness before.
TEST(Harness, SeedMakesRandomDrawsRepeat) {
  auto draws = [](uint32_t seed) {
    Harness h({.seed = seed});
    return std::vector<uint64_t>{h.world().random()(), h.world().random()()};
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

// ---- pointer and keys ----------------------------------------------------------------------------

// Sums the drag it receives, in reference units.
struct DragProbe : qv::ComponentOf<DragProbe, qv::Behaviour>, qv::ui::BeginDragHandler, qv::ui::DragHandler,
                   qv::ui::EndDragHandler {
  qv::Vec2 total{};
  int begins = 0, ends = 0;
  void onBeginDrag(qv::ui::PointerEvent&) override { ++begins; }
  void onDrag(qv::ui::PointerEvent& e) override { total = total + e.referenceDelta; }
  void onEndDrag(qv::ui::PointerEvent&) override { ++ends; }
};

struct BackProbe : qv::Script<BackProbe> {
  int backs = 0;
  // getKeyDown adds 1 only on the frame the key goes down, so a key that was held or stuck would
  // show up as a wrong count.
  void update() override { backs += qv::Input::getKeyDown(qv::KeyCode::Escape); }
};

// Lives outside the world and is written through references held by the button listeners. A test
// declares it before its Harness so that it is destroyed after it.
struct Ui {
  int clicks[4] = {};  // Play, Locked, Covered, Hidden
};

GameObject& button(qv::World& w, GameObject& parent, const char* name, qv::Vec2 at, int& clicks) {
  GameObject& o = w.create(name, &parent);
  o.transform().setLocalPosition({at.x, at.y, 0});
  o.transform().setSize({200, 100});
  o.addComponent<qv::ui::Image>();
  // Captures the counter itself by reference, so clicks must refer to something that outlives the
  // world.
  o.addComponent<qv::ui::Button>().onClick.addListener([&clicks] { ++clicks; });
  return o;
}

// A canvas with Play (0,300), Locked (0,0; not interactable), Covered (0,-300) under an overlay,
// Hidden (300,0; inactive), a label, a fill bar and a drag area.
void buildUi(Harness& h, Ui& ui) {
  qv::World& w = h.world();
  GameObject& canvas = w.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  canvas.addComponent<BackProbe>();
  button(w, canvas, "Play", {0, 300}, ui.clicks[0]);
  button(w, canvas, "Locked", {0, 0}, ui.clicks[1]).getComponent<qv::ui::Button>()->setInteractable(false);
  button(w, canvas, "Covered", {0, -300}, ui.clicks[2]);
  // Created after Covered, so it lies on top of it. Its 400 by 400 area around (0,-300) reaches up
  // to y -100, which leaves Locked, whose lower edge is at y -50, uncovered. It has an image to
  // stop the press but no button to count it.
  GameObject& overlay = w.create("Overlay", &canvas);
  overlay.transform().setLocalPosition({0, -300, 0});
  overlay.transform().setSize({400, 400});
  overlay.addComponent<qv::ui::Image>();
  button(w, canvas, "Hidden", {300, 0}, ui.clicks[3]).setActive(false);
  GameObject& label = w.create("Label", &canvas);
  label.transform().setLocalPosition({0, 800, 0});
  label.addComponent<qv::ui::Text>().text = "Hello";
  GameObject& bar = w.create("Bar", &canvas);
  auto& fill = bar.addComponent<qv::ui::Image>();
  fill.setFillAmount(0.25f);
  // The sprite has a name but no pixels: the test reads only its path.
  fill.sprite = std::make_shared<qv::Sprite>(qv::Sprite{.name = "UI/Bar", .pixmap = nullptr, .size = {10, 10}});
  fill.raycastTarget = false;
  GameObject& area = w.create("Drag Area", &canvas);
  area.transform().setLocalPosition({-300, 600, 0});
  area.transform().setSize({300, 300});
  area.addComponent<qv::ui::Image>();
  area.addComponent<DragProbe>();
}

TEST(Harness, PressesLikeAFinger) {
  Ui ui;
  Harness h({.onLaunch = [&ui](Harness& x) { buildUi(x, ui); }});
  h.stepFrames(1);
  struct Case {
    const char* path;
    int button;          // index into clicks that must count the press, or -1
    const char* hit;     // the raycast target under the point
    const char* problem; // a piece of the refusal, or nullptr
  };
  const Case cases[] = {
      {"Play", 0, "Canvas/Play", nullptr},
      {"Locked", -1, "Canvas/Locked", nullptr},
      {"Covered", -1, "Canvas/Overlay", nullptr},
      {"Hidden", -1, nullptr, "is inactive"},
      {"Ghost", -1, nullptr, "no object at \"Ghost\""},
  };
  for (const auto& c : cases) {
    const Ui before = ui;
    const uint64_t frame = h.world().time().frameCount;
    const qv::PressResult r = h.press(c.path);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui.clicks[i], before.clicks[i] + (i == c.button)) << c.path << " button " << i;
    if (c.problem) {
      EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.path << ": " << r.problem;
      EXPECT_EQ(h.world().time().frameCount, frame) << "a refused press takes no frame";
      continue;
    }
    EXPECT_TRUE(r.ok()) << c.path;
    EXPECT_EQ(h.world().time().frameCount, frame + 2) << "down, a frame, up, a frame";
    ASSERT_NE(r.hit, nullptr) << c.path;
    EXPECT_EQ(Harness::pathOf(*r.hit), c.hit);
    EXPECT_EQ(r.reachedTarget(), std::string(c.hit) == "Canvas/" + std::string(c.path));
  }
  // The press made Play the selected control; a press on nothing clears the selection.
  h.press("Play");
  ASSERT_NE(h.events().currentSelectedGameObject(), nullptr);
  EXPECT_EQ(h.events().currentSelectedGameObject()->name(), "Play");
  EXPECT_EQ(h.tapAt({500, -900}), nullptr);
  EXPECT_EQ(h.events().currentSelectedGameObject(), nullptr);
  // Reference coordinates: y up from the centre.
  GameObject* hit = h.tapAt({50, 320});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Play");
  EXPECT_EQ(ui.clicks[0], 3);
}

// A layer the platform shows above the game (a full-screen ad) takes the harness's presses as it
// takes the mouse's: the button beneath counts nothing, and the press says where it went.
TEST(Harness, APlatformLayerAboveTheGameTakesThePress) {
  struct Covering : qv::InputOverlay {
    int presses = 0;
    bool ownsInput() const override { return true; }
    void onPointer(const qv::PointerRecord& e, qv::Vec2) override { presses += e.phase == qv::PointerPhase::Down; }
  } layer;
  Ui ui;
  Harness h({.onLaunch = [&ui](Harness& x) { buildUi(x, ui); }});
  h.stepFrames(1);
  qv::InputOverlay::add(&layer);
  const qv::PressResult r = h.press("Play");
  EXPECT_EQ(h.tapAt({50, 320}), nullptr);
  qv::InputOverlay::remove(&layer);
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.overlay);
  EXPECT_FALSE(r.reachedTarget());
  EXPECT_EQ(ui.clicks[0], 0);
  EXPECT_EQ(layer.presses, 2);
  EXPECT_TRUE(h.logContains("lands on a platform layer above the game"));
}

TEST(Harness, DragsOverSeveralFramesAndPressesBack) {
  Ui ui;
  Harness h({.onLaunch = [&ui](Harness& x) { buildUi(x, ui); }});
  const uint64_t frame = h.world().time().frameCount;
  ASSERT_TRUE(h.drag("Drag Area", {120, -60}, 4).ok());
  EXPECT_EQ(h.world().time().frameCount, frame + 6);  // down, four moves, up
  auto* probe = h.find("Drag Area")->getComponent<DragProbe>();
  EXPECT_EQ(probe->begins, 1);
  EXPECT_EQ(probe->ends, 1);
  // The total of (120,-60) arrives in pieces, about (30,-15) for each of four moves. The probe
  // adds them up, and the tolerance allows for rounding on the way.
  EXPECT_NEAR(probe->total.x, 120, 0.01);
  EXPECT_NEAR(probe->total.y, -60, 0.01);
  EXPECT_FALSE(h.drag("Hidden", {10, 0}).ok());

  auto* back = h.find("Canvas")->getComponent<BackProbe>();
  h.back();
  EXPECT_EQ(back->backs, 1);
  // Two more frames show that back() also lets go of the key and that the press is not seen again.
  h.stepFrames(2);
  EXPECT_EQ(back->backs, 1);
}

TEST(Harness, ReadsTextsAndImages) {
  Ui ui;
  Harness h({.onLaunch = [&ui](Harness& x) { buildUi(x, ui); }});
  EXPECT_EQ(h.text("Label"), "Hello");
  EXPECT_EQ(h.text("Play"), std::nullopt);
  EXPECT_EQ(h.spritePath("Bar"), "UI/Bar");
  // An image without a sprite gives an empty path, while an object without an image gives nullopt,
  // as Label does in the next check.
  EXPECT_EQ(h.spritePath("Play"), "");
  EXPECT_EQ(h.spritePath("Label"), std::nullopt);
  EXPECT_EQ(h.fill("Bar"), 0.25f);
  EXPECT_EQ(h.fill("Ghost"), std::nullopt);
}

}  // namespace

// A GUI button over the lower-right fifth of the screen, laid out from the screen's size when
// drawn, counting presses.
struct CornerButton : qv::Script<CornerButton> {
  static inline int presses = 0;
  void onGUI() override {
    const float w = static_cast<float>(qv::Screen::width()), h = static_cast<float>(qv::Screen::height());
    // At 1080 by 1920 the button starts at x 864 and y 1440, counted from the top left. The size
    // is read on each draw, so the button moves with the resolution.
    if (qv::ui::Gui::button({0.8f * w, 0.75f * h, 0.2f * w, 0.25f * h}, "Corner")) ++presses;
  }
};

TEST(Harness, ALowerResolutionIsTheFrameForDrawingCaptureAndInput) {
  Harness h({.onLaunch = [](Harness& harness) { harness.world().create("Corner").addComponent<CornerButton>(); }});
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1080, 1920}, Case{720, 1280}, Case{540, 960}}) {
    qv::Screen::setResolution(c.width, c.height, true);
    // A frame has to be drawn at the new resolution before it can be captured.
    h.stepFrames(1);
    std::string problem;
    const qv::Pixmap frame = h.captureFrame(problem);
    EXPECT_EQ(frame.width(), c.width) << problem;
    EXPECT_EQ(frame.height(), c.height);
    // The lower-right corner in reference units is the same place at every resolution.
    EXPECT_EQ(h.referenceToScreen({540, -960}).x, static_cast<float>(c.width));
    CornerButton::presses = 0;
    // Reference (480,-880) is pixel (1020,1840) at full size, inside the button, and (0,0) is the
    // centre of the screen, outside it. One press from two taps shows that the position is scaled
    // along with the drawing.
    h.tapAt({480, -880});
    h.tapAt({0, 0});
    EXPECT_EQ(CornerButton::presses, 1) << c.width << "x" << c.height;
  }
  // A new launch starts at the device's own size, as a new process does.
  h.restart();
  // The last case left the screen at 540 by 960, so full size here can only come from the restart.
  EXPECT_EQ(qv::Screen::width(), 1080);
  EXPECT_EQ(h.events().screenSize().y, 1920.f);
}

TEST(Harness, ScreenCapturesReadTheGamesFrameAndScreenshotsWhatThePlayerSees) {
  // A banner of an ad SDK, drawn above the game's picture across the bottom of the screen.
  struct Banner : qv::render::OverlayLayer {
    void drawOverlay(qv::render::Painter& painter, qv::Vec2 screen) override {
      painter.fillRect({0, screen.y - 150}, {screen.x, 150}, qv::Color::rgb(0x00897b));
    }
  } banner;
  Harness h({.onLaunch = [](Harness& harness) {
    GameObject& canvas = harness.world().create("Canvas");
    canvas.addComponent<qv::ui::Canvas>();
    GameObject& page = harness.world().create("Page", &canvas);
    page.transform().setSize({1080, 1920});
    page.addComponent<qv::ui::Image>().color = qv::Color::rgb(0xff0000);
  }});
  h.stepFrames(1);
  qv::render::Renderer::addOverlay(&banner);
  std::string problem;
  const qv::Pixmap shown = h.captureFrame(problem);
  const qv::Pixmap captured = qv::ScreenCapture::capture();
  const qv::Pixmap game = h.captureGameFrame(problem);
  qv::render::Renderer::removeOverlay(&banner);
  ASSERT_EQ(captured.width(), 1080);
  EXPECT_EQ(shown.at(540, 1900), (qv::Rgba{0x00, 0x89, 0x7b, 255})) << "the screenshot shows the banner";
  EXPECT_EQ(captured.at(540, 1900), (qv::Rgba{255, 0, 0, 255})) << "the capture reads the game's own picture";
  EXPECT_EQ(game.at(540, 1900), captured.at(540, 1900));
  EXPECT_EQ(captured.at(540, 960), shown.at(540, 960));
}
