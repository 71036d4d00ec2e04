#include "engine/harness/ScenarioRunner.h"

#include <random>
#include <thread>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/device/DataFolderNames.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/resource/PngCodec.h"
#include "engine/store/Prefs.h"
#include "engine/device/Reachability.h"
#include "engine/device/ScreenCapture.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using qv::GameObject;
using qv::Harness;
using qv::ScenarioLine;
using qv::ScenarioOutcome;
using qv::ScenarioParser;
using qv::ScenarioRunner;
using qv::ScenarioSteps;
using qv::StepResult;

// Shows "Popup" after `delay` seconds of frames.
struct ShowLater : qv::Script<ShowLater> {
  float delay = 0.5f;
  float elapsed = 0;
  void update() override {
    elapsed += qv::Time::deltaTime();
    if (elapsed >= delay) {
      // The lookup has to find an inactive child, since Popup is switched off until this line
      // runs.
      if (auto* t = transform().find("Popup")) t->gameObject().setActive(true);
    }
  }
};

// Canvas / Main Panel / Play (at 100,200, scale 2, rotated 90), Canvas / Popup (inactive).
void buildScene(Harness& h) {
  qv::World& w = h.world();
  GameObject& canvas = w.create("Canvas");
  GameObject& panel = w.create("Main Panel", &canvas);
  GameObject& play = w.create("Play", &panel);
  // Position, scale and rotation all differ from their defaults, so a property that was read from
  // the wrong place would not pass by chance.
  play.transform().setLocalPosition({100, 200, 0});
  play.transform().setLocalScale({2, 2, 1});
  play.transform().setLocalRotation(90);
  GameObject& popup = w.create("Popup", &canvas);
  popup.setActive(false);
  canvas.addComponent<ShowLater>();
}

// Member order matters. The harness takes its folder from dir and the runner works on the harness,
// so they are built in this order and destroyed in reverse, with the folder going last.
struct Fixture {
  qv::test::TempDir dir{"scenario"};
  Harness harness{{.dataDir = dir.path().string(), .onLaunch = buildScene}};
  ScenarioRunner runner{harness};

  // Each call runs on the same harness without a new launch, so keys, frames and objects from one
  // text are still there for the next. Line numbers start again at 1.
  ScenarioOutcome run(const std::string& text) { return runner.runText(text, "t.scn"); }
};

TEST(ScenarioParser, SplitsWordsAndQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> words;  // step first
    const char* error;               // a piece of the error, or nullptr
  };
  const Case cases[] = {
      {"tap Play", {"tap", "Play"}, nullptr},
      {"  tap\t \"Main Panel/Play\"  ", {"tap", "Main Panel/Play"}, nullptr},
      {"expect-text T \"say \\\"hi\\\" \\\\ ok\"", {"expect-text", "T", "say \"hi\" \\ ok"}, nullptr},
      {"expect-text T \"\"", {"expect-text", "T", ""}, nullptr},
      {"expect P colour #ff8800", {"expect", "P", "colour", "#ff8800"}, nullptr},
      {"frames 3\r", {"frames", "3"}, nullptr},
      {"tap \"Main Panel", {}, "unterminated quote"},
      {"tap ab\"c\"", {}, "quote inside a word"},
      {"tap \"a\"b", {}, "after a closing quote"},
      {"\"tap\" x", {}, "must not be quoted"},
      {"tap a\x01", {}, "control character"},
  };
  for (const auto& c : cases) {
    const ScenarioLine line = ScenarioParser::parseLine(c.line, 7);
    EXPECT_EQ(line.number, 7);
    if (c.error) {
      EXPECT_NE(line.error.find(c.error), std::string::npos) << c.line << " -> " << line.error;
      // A line with an error is checked for its message only, so its expected words stay empty.
      continue;
    }
    EXPECT_EQ(line.error, "") << c.line;
    std::vector<std::string> words{line.step};
    for (const auto& a : line.args) words.push_back(a.text);
    EXPECT_EQ(words, c.words) << c.line;
    // format() writes the words so that they parse back the same.
    const ScenarioLine again = ScenarioParser::parseLine(ScenarioParser::format(line), 1);
    // Going there and back shows that quotes are put back where they are needed: an empty word, or
    // one with a space, would otherwise vanish or split.
    std::vector<std::string> back{again.step};
    for (const auto& a : again.args) back.push_back(a.text);
    EXPECT_EQ(back, c.words) << ScenarioParser::format(line);
  }
}

TEST(ScenarioParser, SkipsCommentsAndBlankLinesKeepingLineNumbers) {
  const auto lines = ScenarioParser::parse("# title\n\n   \n  # indented comment\nframes 1\r\n\nwait 0.5");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 5);
  EXPECT_EQ(lines[0].step, "frames");
  EXPECT_EQ(lines[1].number, 7);
  EXPECT_TRUE(lines[1].args[0].quoted == false);
  // The parser has to keep whether a word was quoted, because set-key stores 12 as an int but "12"
  // as a string.
  EXPECT_TRUE(ScenarioParser::parseLine("set-key K \"12\"", 1).args[1].quoted);
}

TEST(ScenarioRunner, MalformedLinesStopBeforeAnythingRuns) {
  struct Case {
    const char* line;
    const char* message;
  };
  // These are faults that can be seen without a running game: step names, argument counts, number
  // ranges and known properties. 1e39 is refused because a float ends near 3.4e38, and
  // shots/../../x.png because its second .. climbs out of the data folder. A path to an object
  // that does not exist is not among them, since only the running world can tell.
  const Case cases[] = {
      {"tapp Play", "unknown step \"tapp\""},
      {"frames", "frames takes 1 argument (frames N), got 0"},
      {"frames 1 2", "frames takes 1 argument (frames N), got 2"},
      {"frames x", "N must be a whole number, got \"x\""},
      {"frames 1.5", "N must be a whole number"},
      {"frames -1", "N must be 0 to 10000000"},
      {"wait soon", "SECONDS must be a number, got \"soon\""},
      {"wait -1", "SECONDS must not be negative"},
      {"wait nan", "SECONDS must be a number"},
      {"wait 40000000", "SECONDS must be at most 3600, got 40000000"},
      {"wait 1e300", "SECONDS must be at most 3600"},
      {"wait-until Popup active 1e12", "TIMEOUT must be at most 3600"},
      {"frames +-5", "N must be a whole number"},
      {"set-key K 1e39", "VALUE must be a number within the range of a float, or quoted text, got \"1e39\""},
      {"set-key K -1e400", "VALUE must be a number within the range of a float"},
      {"set-key K +-5", "VALUE must be a number within the range of a float"},
      {"screenshot ../../x.png", "FILE must stay inside the data folder, got \"../../x.png\""},
      {"screenshot shots/../../x.png", "FILE must stay inside the data folder"},
      {"wait-until Popup visible 1", "STATE must be active or inactive"},
      {"expect Play colour", "expect takes 3 to 4 arguments (expect PATH PROPERTY VALUE [TOLERANCE]), got 2"},
      {"expect Play size 1", "unknown property \"size\" (known: active"},
      {"expect Play rotation 1 -0.5", "TOLERANCE must not be negative"},
      {"expect-text \"Play", "unterminated quote"},
      {"set-internet maybe", "on|off must be on or off, got \"maybe\""},
      {"set-memory 0", "MB must be 1 to 1048576, got 0"},
      {"set-memory lots", "MB must be a whole number"},
  };
  for (const auto& c : cases) {
    Fixture f;
    // The bad line comes third, after a valid set-key and a comment. A missing "ran" key therefore
    // shows that the check covers the whole text before the first step, and the number 3 shows
    // that the comment was counted.
    const ScenarioOutcome out = f.run(std::string("set-key ran 1\n# note\n") + c.line + "\nframes 1\n");
    EXPECT_EQ(out.exitCode, 2) << c.line;
    EXPECT_EQ(out.line, 3) << c.line;
    // rfind with start position 0 can only match at the beginning, so this is a test for the
    // prefix.
    EXPECT_EQ(out.message.rfind("t.scn:3: ", 0), 0u) << out.message;
    EXPECT_NE(out.message.find(c.message), std::string::npos) << c.line << " -> " << out.message;
    EXPECT_EQ(out.stepsRun, 0);
    EXPECT_FALSE(f.harness.store().hasKey("ran")) << "the first line ran for " << c.line;
  }
}

TEST(ScenarioRunner, FirstFailedExpectationStopsWithFileLineAndWhatWasFound) {
  Fixture f;
  const ScenarioOutcome out = f.run(
      "frames 2\n"
      "expect-active \"Main Panel/Play\"\n"
      "expect-active Popup\n"
      "set-key after 1\n");
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.line, 3);
  // Only steps that passed are counted: the failed one is not, and set-key after it never runs.
  // Two frames are about 0.03 s, well short of the 0.5 s after which Popup appears.
  EXPECT_EQ(out.stepsRun, 2);
  EXPECT_EQ(out.message, "t.scn:3: expected \"Popup\" active, found inactive");
  EXPECT_FALSE(f.harness.store().hasKey("after"));
}

TEST(ScenarioRunner, ObjectStepsAndTheirFailures) {
  struct Case {
    const char* line;
    const char* failure;  // nullptr: passes
  };
  // A missing object fails even expect-inactive, because absent is not the same as inactive. The
  // tolerance is the largest difference allowed: y 201 against 200 passes with 1.5, and rotation
  // 91 against 90 fails with 0.5. "enabled" needs a behaviour to read, which Canvas has in
  // ShowLater and Play lacks.
  const Case cases[] = {
      {"expect-active Play", nullptr},
      {"expect-inactive Popup", nullptr},
      {"expect-inactive Play", "expected \"Play\" inactive, found active"},
      {"expect-active Ghost", "no object at \"Ghost\""},
      {"expect-inactive Ghost", "no object at \"Ghost\""},
      {"expect Play active true", nullptr},
      {"expect Popup active false", nullptr},
      {"expect Popup active maybe", "\"maybe\" is not true or false"},
      {"expect Play position 100,200", nullptr},
      {"expect Play position 100,200,0", nullptr},
      {"expect Play position 100,201", "expected \"Play\" position 100,201, found 100,200,0"},
      {"expect Play position 100,201 1.5", nullptr},
      {"expect Play position 100", "\"100\" is not a vector x,y or x,y,z"},
      {"expect Play scale 2,2,1", nullptr},
      {"expect Play rotation 90", nullptr},
      {"expect Play rotation 91 0.5", "expected \"Play\" rotation 91 (within 0.5), found 90"},
      {"expect Play enabled true", "expected \"Play\" enabled true, found no behaviour on \"Play\""},
      {"expect Canvas enabled true", nullptr},
      {"expect Ghost rotation 0", "no object at \"Ghost\""},
  };
  for (const auto& c : cases) {
    Fixture f;
    const ScenarioOutcome out = f.run(c.line);
    if (!c.failure) {
      EXPECT_EQ(out.exitCode, 0) << c.line << " -> " << out.message;
    } else {
      // The value "maybe" also ends with code 1 and not 2: whether a value suits its property is
      // decided when the step runs.
      EXPECT_EQ(out.exitCode, 1) << c.line;
      EXPECT_EQ(out.message, std::string("t.scn:1: ") + c.failure) << c.line;
    }
  }
}

TEST(ScenarioRunner, FramesAndWaitsRunTheSteppedClock) {
  Fixture f;
  ASSERT_EQ(f.run("frames 3\nwait 0.5\nframes 0\nwait 0").exitCode, 0);
  // 3 frames plus 0.5 s at 60 fps, which is 30, plus nothing for the two zero steps.
  EXPECT_EQ(f.harness.world().time().frameCount, 33u);

  // Popup shows after 0.5 s: wait-until returns on the first frame it holds.
  Fixture g;
  const ScenarioOutcome out = g.run("wait-until Popup active 2\nexpect-active Popup");
  EXPECT_EQ(out.exitCode, 0) << out.message;
  // ShowLater switches the popup on during frame 30, so the wait ends there and leaves the rest of
  // its 2 s, 90 frames, unused.
  EXPECT_EQ(g.harness.world().time().frameCount, 30u);

  Fixture h;
  // 0.25 s is 15 frames, half of what the popup needs.
  EXPECT_EQ(h.run("wait-until Popup active 0.25").message,
            "t.scn:1: expected \"Popup\" active within 0.25 s, found inactive");
  // Goes on in the same world, now 15 frames old. A missing object does not count as inactive: the
  // wait runs out and the message says that there was no object.
  EXPECT_EQ(h.run("wait-until Ghost inactive 0.1").message,
            "t.scn:1: expected \"Ghost\" inactive within 0.1 s, found no object");
}

TEST(ScenarioRunner, SetKeyChoosesTheTypeAndExpectKeyComparesByIt) {
  struct Case {
    const char* value;
    const char* stored;
  };
  // An unquoted value becomes an int if it fits one, otherwise a float if it reads as a number,
  // otherwise a string. 3000000000 is above the int limit of 2147483647 and so becomes a float.
  // Quotes force a string whatever the text looks like.
  const Case cases[] = {
      {"12", "int 12"},       {"-4", "int -4"},           {"+3", "int 3"},
      {"0.5", "float 0.5"},   {"3000000000", "float 3e+09"},  // beyond int: a float
      {"abc", "string \"abc\""}, {"\"12\"", "string \"12\""}, {"\"\"", "string \"\""},
      {"\"two words\"", "string \"two words\""}, {"\"1e39\"", "string \"1e39\""}, {"\"+-5\"", "string \"+-5\""},
      {"1e38", "float 1e+38"},
  };
  for (const auto& c : cases) {
    Fixture f;
    ASSERT_EQ(f.run(std::string("set-key K ") + c.value).exitCode, 0) << c.value;
    EXPECT_EQ(f.harness.describeKey("K"), c.stored) << c.value;
    // The same spelling that stored a value must also match it again, quotes included.
    EXPECT_EQ(f.run(std::string("expect-key K ") + c.value).exitCode, 0) << c.value;
  }
  Fixture f;
  f.harness.store().setInt("coins", 5);
  f.harness.store().setString("name", "12");
  f.harness.store().setFloat("volume", 0.25f);
  // A stored int is matched by a whole number only, so 5.0 fails although the values are equal.
  EXPECT_EQ(f.run("expect-key coins 5.0").message, "t.scn:1: expected key \"coins\" = 5.0, found int 5");
  EXPECT_EQ(f.run("expect-key coins 6").message, "t.scn:1: expected key \"coins\" = 6, found int 5");
  // The quotes ask for text, so an int 5 does not match, even though the message shows the
  // expected value without them.
  EXPECT_EQ(f.run("expect-key coins \"5\"").message, "t.scn:1: expected key \"coins\" = 5, found int 5");
  EXPECT_EQ(f.run("expect-key name 12").exitCode, 0);  // text compares as text
  EXPECT_EQ(f.run("expect-key volume 0.25").exitCode, 0);
  EXPECT_EQ(f.run("expect-key missing 0").message, "t.scn:1: expected key \"missing\" = 0, found no such key");
  EXPECT_EQ(f.run("expect-no-key missing").exitCode, 0);
  EXPECT_EQ(f.run("expect-no-key coins").message, "t.scn:1: expected no key \"coins\", found int 5");
}

// wait 1 runs 60 frames, enough for Popup to appear. After the restart the key is still there,
// while Popup is inactive and the frame count is 0: the store outlives the launch and the world
// does not.
TEST(ScenarioRunner, RestartRelaunchesOnTheSameDataFolder) {
  Fixture f;
  const ScenarioOutcome out = f.run(
      "set-key coins 7\n"
      "wait 1\n"
      "expect-active Popup\n"
      "restart\n"
      "expect-key coins 7\n"
      "expect-inactive Popup\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
  EXPECT_EQ(f.harness.launchCount(), 2);
  EXPECT_EQ(f.harness.world().time().frameCount, 0u);
}

TEST(ScenarioRunner, SceneSteps) {
  // The scenes are registered inside onLaunch, so a restart registers them again and begins at
  // Menu, whichever scene was active before.
  Harness h({.onLaunch = [](Harness& x) {
    x.scenes().registerScene("Menu", [](qv::World& w) { w.create("Title"); });
    x.scenes().registerScene("Game", [](qv::World& w) { w.create("Board"); });
    x.scenes().loadSceneImmediate("Menu");
  }});
  ScenarioRunner runner(h);
  const auto run = [&](const char* text) { return runner.runText(text, "s.scn"); };
  EXPECT_EQ(run("expect-scene Menu\nexpect-active Title\nload-scene Game\nexpect-scene Game\n"
                "expect-active Board\nrestart\nexpect-scene Menu").exitCode, 0);
  EXPECT_EQ(run("expect-scene Game").message, "s.scn:1: expected scene \"Game\", found scene \"Menu\"");
  // The message lists the registered scenes, which helps to spot a misspelt name.
  EXPECT_EQ(run("load-scene Hub").message, "s.scn:1: no scene \"Hub\" in the build (scenes: \"Menu\", \"Game\")");
  EXPECT_EQ(run("expect-scene Hub").message, "s.scn:1: no scene \"Hub\" in the build (scenes: \"Menu\", \"Game\")");
  // The refused load of "Hub" must leave the active scene as it was.
  EXPECT_EQ(h.scenes().activeScene().name, "Menu");
}

// ---- pointer, keys and UI ------------------------------------------------------------------------

// Stores what the player did as keys, so a scenario can see it: "plays", "locked", "dragged"
// (x of the drag in reference units), "backs".
struct DragRecorder : qv::ComponentOf<DragRecorder, qv::Behaviour>, qv::ui::DragHandler {
  void onDrag(qv::ui::PointerEvent& e) override {
    // Each move brings only its own part of the drag, so the parts are added up in the store: a
    // drag of 150 across ends as one key holding 150. A key that is not there yet reads as 0.
    qv::Prefs::setFloat("dragged", qv::Prefs::getFloat("dragged") + e.referenceDelta.x);
  }
  void update() override {
    if (qv::Input::getKeyDown(qv::KeyCode::Escape)) qv::Prefs::setInt("backs", qv::Prefs::getInt("backs") + 1);
  }
};

// An immediate-mode debug panel with one button.
struct DebugPanel : qv::Script<DebugPanel> {
  void onGUI() override {
    // The button exists only while it is being drawn, so a scenario has to run a frame before
    // tap-gui can find it.
    if (qv::ui::Gui::button({20, 20, 300, 90}, "Skip level")) qv::Prefs::setInt("skipped", 1);
  }
};

// Gives an object a place and a size but nothing to draw or hit; the caller adds the components,
// so one helper serves buttons, texts and the door alike.
GameObject& uiObject(qv::World& w, GameObject& parent, const char* name, qv::Vec2 at) {
  GameObject& o = w.create(name, &parent);
  o.transform().setLocalPosition({at.x, at.y, 0});
  o.transform().setSize({200, 100});
  return o;
}

void buildStepUi(Harness& h) {
  qv::World& w = h.world();
  GameObject& canvas = w.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  GameObject& play = uiObject(w, canvas, "Play", {0, 300});
  play.addComponent<qv::ui::Image>().color = qv::Color::rgb(0xff8800);
  play.addComponent<qv::ui::Button>().onClick.addListener([] { qv::Prefs::setInt("plays", qv::Prefs::getInt("plays") + 1); });
  GameObject& locked = uiObject(w, canvas, "Locked", {0, 0});
  locked.addComponent<qv::ui::Image>();
  auto& lockedButton = locked.addComponent<qv::ui::Button>();
  lockedButton.onClick.addListener([] { qv::Prefs::setInt("locked", 1); });
  lockedButton.setInteractable(false);
  GameObject& title = uiObject(w, canvas, "Title Bar", {0, 800});
  title.addComponent<qv::ui::Text>().text = "Welcome, Ann";
  title.getComponent<qv::ui::Text>()->raycastTarget = false;
  GameObject& bar = uiObject(w, canvas, "Bar", {0, -800});
  auto& fill = bar.addComponent<qv::ui::Image>();
  fill.sprite = std::make_shared<qv::Sprite>(qv::Sprite{.name = "UI/Bar", .pixmap = nullptr, .size = {10, 10}});
  fill.setFillAmount(0.5f);
  GameObject& pad = uiObject(w, canvas, "Pad", {-300, -300});
  pad.transform().setSize({300, 300});
  pad.addComponent<qv::ui::Image>();
  pad.addComponent<DragRecorder>();
  GameObject& door = uiObject(w, canvas, "Door", {300, -300});
  auto clip = std::make_shared<qv::AnimationClip>("Open", 1.f);
  clip->addPosition("", {{0, {300, -300, 0}}, {1, {300, -200, 0}}});
  auto& animator = door.addComponent<qv::Animator>();
  animator.addState("Closed", std::make_shared<qv::AnimationClip>("Closed", 1.f));
  animator.addState("Open", clip);
  door.addComponent<qv::ParticleSystem>();
  canvas.addComponent<DebugPanel>();
}

TEST(ScenarioRunner, PointerKeyAndUiSteps) {
  struct Case {
    const char* lines;
    const char* failure;  // nullptr: passes
  };
  const Case cases[] = {
      {"tap Play\nexpect-key plays 1\ntap Canvas/Play\nexpect-key plays 2", nullptr},
      {"tap Locked\nexpect-no-key locked\nexpect Locked interactable false\nexpect Play interactable true", nullptr},
      {"tap Ghost", "cannot tap: no object at \"Ghost\""},
      {"tap-at 50 320\nexpect-key plays 1\ntap-at 500 -900\nexpect-key plays 1", nullptr},
      {"drag Pad 150 40\nexpect-key dragged 150", nullptr},
      {"drag Nowhere 1 1", "cannot drag: no object at \"Nowhere\""},
      {"back\nexpect-key backs 1\nback\nexpect-key backs 2", nullptr},
      {"frames 1\ntap-gui \"Skip level\"\nexpect-key skipped 1", nullptr},
      {"frames 1\ntap-gui Restart", "no GUI button \"Restart\" in the last frame (buttons: \"Skip level\")"},
      {"expect-text \"Title Bar\" \"Welcome, Ann\"\nexpect \"Title Bar\" text \"Welcome, Ann\"", nullptr},
      {"expect-text \"Title Bar\" Welcome", "expected \"Title Bar\" text \"Welcome\", found \"Welcome, Ann\""},
      {"expect-text Play Welcome", "expected \"Play\" text Welcome, found no text on \"Play\""},
      {"expect Bar sprite UI/Bar\nexpect Play sprite \"\"\nexpect Bar fill 0.5\nexpect Bar fill 0.45 0.1", nullptr},
      {"expect Bar fill 1", "expected \"Bar\" fill 1, found 0.5"},
      {"expect Play colour #ff8800\nexpect Play colour #ff8800ff\nexpect Play colour #fe8801 0.01", nullptr},
      {"expect Play colour #ff0000", "expected \"Play\" colour #ff0000, found #ff8800ff"},
      {"expect Play colour red", "\"red\" is not a colour #rrggbb or #rrggbbaa"},
      {"expect Door animator-state Closed\nexpect Door particles-playing true", nullptr},
      {"expect Play animator-state Closed", "expected \"Play\" animator-state Closed, found no animator on \"Play\""},
  };
  for (const auto& c : cases) {
    Harness h({.onLaunch = buildStepUi});
    ScenarioRunner runner(h);
    const ScenarioOutcome out = runner.runText(c.lines, "ui.scn");
    if (!c.failure) {
      EXPECT_EQ(out.exitCode, 0) << c.lines << " -> " << out.message;
    } else {
      EXPECT_EQ(out.exitCode, 1) << c.lines;
      EXPECT_NE(out.message.find(c.failure), std::string::npos) << c.lines << " -> " << out.message;
    }
  }
}

TEST(ScenarioRunner, ScreenshotWritesThePngOfTheFrame) {
  qv::test::TempDir dir("scenario-shot");
  Harness h({.onLaunch = buildStepUi});
  ScenarioRunner runner(h);
  const std::string file = dir.file("shots/menu.png");
  ASSERT_EQ(runner.runText("frames 1\nscreenshot \"" + file + "\"", "s.scn").exitCode, 0);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const qv::Pixmap png = qv::PngCodec::decode(bytes, file);
  ASSERT_EQ(png.width(), 1080);
  ASSERT_EQ(png.height(), 1920);
  // The orange Play button sits 300 reference pixels above the centre.
  EXPECT_EQ(png.at(540, 960 - 300), (qv::Rgba{0xff, 0x88, 0x00, 0xff}));
  // Game code reads the same frame through the screen capture.
  const qv::Pixmap captured = qv::ScreenCapture::capture();
  ASSERT_EQ(captured.width(), 1080);
  EXPECT_EQ(captured.at(540, 960 - 300), png.at(540, 960 - 300));

  std::ofstream(dir.file("shot.png")) << "a file where a folder should be";
  const ScenarioOutcome blocked = runner.runText("screenshot \"" + dir.file("shot.png") + "/x.png\"", "s.scn");
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_NE(blocked.message.find("cannot write"), std::string::npos) << blocked.message;
}

// A screenshot goes through a part file renamed over the picture: the picture before it stays
// whole until the new one replaces it, and what a process killed in the write leaves (the part
// file) is listed as the game's, so --fresh still empties the folder.
TEST(ScenarioRunner, AScreenshotReplacesItsPictureWholeAndItsPartFileIsTheGames) {
  namespace fs = std::filesystem;
  qv::test::TempDir dir("scenario-shot-part");
  const fs::path data = dir.path() / "data";
  {
    Harness h({.dataDir = data.string(), .onLaunch = buildStepUi});
    ScenarioRunner runner(h);
    fs::create_directories(data / "shots");
    std::ofstream(data / "shots" / "menu.png") << "the picture of an earlier run";
    ASSERT_EQ(runner.runText("frames 1\nscreenshot shots/menu.png", "s.scn").exitCode, 0);
  }
  std::ifstream in(data / "shots" / "menu.png", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(qv::PngCodec::decode(bytes, "menu.png").width(), 1080);
  EXPECT_FALSE(fs::exists(data / "shots" / "menu.png.part"));
  std::ofstream(data / "shots" / "menu.png.part") << "half a picture";
  std::string problem;
  EXPECT_TRUE(Harness::emptyDataFolder(data.string(), "settings.db", {}, problem)) << problem;
  EXPECT_FALSE(fs::exists(data));
}

TEST(ScenarioRunner, PixelStepsReadTheScreenTheCaptureAndPictures) {
  qv::test::TempDir dir("scenario-pixels");
  Harness h({.onLaunch = buildStepUi});
  ScenarioRunner runner(h);
  const std::string shot = "\"" + dir.file("menu.png") + "\"";
  struct Case {
    std::string lines;
    const char* failure;  // nullptr: passes
  };
  const Case cases[] = {
      // The orange Play button sits 300 reference pixels above the centre.
      {"frames 1\nexpect-pixel screen 0 300 #ff8800\nexpect-pixel capture 0 300 #ff8800\nexpect-no-pixel screen 0 300 #0000ff",
       nullptr},
      {"frames 1\nexpect-pixel screen 0 300 #fa8305 6", nullptr},
      {"frames 1\nscreenshot " + shot + "\nexpect-pixel " + shot + " 0 300 #ff8800", nullptr},
      {"frames 1\nexpect-pixel screen 0 300 #0000ff", "expected #0000ff at pixel 540,660 of screen, found #ff8800"},
      {"frames 1\nexpect-no-pixel capture 0 300 #ff8800", "expected no #ff8800 at pixel 540,660 of capture, found #ff8800"},
      {"expect-pixel missing.png 0 0 #000000", "no picture at"},
  };
  for (const auto& c : cases) {
    const ScenarioOutcome out = runner.runText(c.lines, "p.scn");
    if (!c.failure) {
      EXPECT_EQ(out.exitCode, 0) << c.lines << " -> " << out.message;
    } else {
      EXPECT_EQ(out.exitCode, 1) << c.lines;
      EXPECT_NE(out.message.find(c.failure), std::string::npos) << c.lines << " -> " << out.message;
    }
  }
  for (const char* bad : {"expect-pixel screen 0 0 orange", "expect-pixel screen 0 0 #ff8800 300",
                          "expect-no-pixel ../up.png 0 0 #ff8800"}) {
    EXPECT_EQ(runner.runText(bad, "p.scn").exitCode, 2) << bad;
  }
}

TEST(ScenarioRunner, DeviceStepsLastUntilTheHarnessGoes) {
  // The list of opened URLs is global to the process, so entries left by earlier tests are cleared
  // before it is read.
  qv::UrlOpener::clearRecord();
  {
    Fixture f;
    EXPECT_EQ(f.run("set-internet off\nset-memory 512\nrestart").exitCode, 0);
    // Both settings are read after the restart at the end of that text: they describe the device,
    // so a new launch must not reset them.
    EXPECT_FALSE(qv::Reachability::reachable());
    EXPECT_EQ(qv::SystemInfo::systemMemorySize(), 512);
    EXPECT_EQ(f.run("set-internet on").exitCode, 0);
    EXPECT_EQ(qv::Reachability::internetReachability(), qv::NetworkReachability::ViaLocalAreaNetwork);

    EXPECT_EQ(f.run("expect-url play.google").message, "t.scn:1: expected an opened URL containing \"play.google\", found no URL opened");
    qv::UrlOpener::open("https://play.google.com/store/apps/details?id=x");
    qv::UrlOpener::open("https://example.com/privacy");
    // The search covers every opened URL, not just the latest: the first text is found only in the
    // earlier one. A failure names just the last.
    EXPECT_EQ(f.run("expect-url \"play.google.com/store\"\nexpect-url privacy").exitCode, 0);
    EXPECT_EQ(f.run("expect-url terms").message,
              "t.scn:1: expected an opened URL containing \"terms\", found last URL \"https://example.com/privacy\"");
  }
  // The overrides are global too. They have to go with the harness, or the next test would run on
  // a device with settings it never asked for.
  EXPECT_EQ(qv::Reachability::currentOverride(), std::nullopt);
  EXPECT_TRUE(qv::UrlOpener::opened().empty());
}

TEST(ScenarioRunner, ExpectLog) {
  Fixture f;
  qv::Log::clearHistory();
  // Logged after the fixture has launched, so the line belongs to the current launch.
  qv::Log::info("Shop", "bought hat");
  EXPECT_EQ(f.run("expect-log \"[Shop] bought\"").exitCode, 0);
  EXPECT_EQ(f.run("expect-log \"sold hat\"").message,
            "t.scn:1: expected a log line of this launch containing \"sold hat\", found last line \"[Shop] bought "
            "hat\"");
}

TEST(ScenarioRunner, ExpectLogReadsTheCurrentLaunchWithoutTheStepEcho) {
  Fixture f;
  // With tracing on, each step is echoed as it runs. If that echo were searched, an expect-log
  // would find its own argument and could not fail.
  f.runner.setTrace(true);
  qv::Log::info("Shop", "bought hat");
  EXPECT_EQ(f.run("expect-log \"[Shop] bought\"").exitCode, 0);
  // The echo of a step is no log line: an expect-log never finds its own text.
  EXPECT_EQ(f.run("expect-log \"nobody logged this\"").exitCode, 1);
  // After a restart the lines of the run before are not read; they stay in the log's history.
  const ScenarioOutcome after = f.run("restart\nexpect-log \"bought hat\"");
  EXPECT_EQ(after.exitCode, 1);
  // The restart passed and the second line failed, although the text had been logged before it.
  EXPECT_EQ(after.line, 2);
  // The restart only moves the point from which expect-log reads; the history itself keeps the
  // older lines.
  EXPECT_TRUE(qv::Log::contains("[Shop] bought hat"));
  // Lines of this launch count from whichever thread wrote them.
  std::thread([] { qv::Log::info("Shop", "sold hat"); }).join();
  // The thread was joined first, so its line is already written when the step looks for it.
  EXPECT_EQ(f.run("expect-log \"[Shop] sold hat\"").exitCode, 0);
}

TEST(ScenarioRunner, GameLayersAddAndReplaceSteps) {
  Fixture f;
  int seen = 0;
  f.runner.steps().add({.name = "count", .params = {{"N", qv::ArgKind::Int}}, .run = [&](qv::ScenarioContext& ctx, const ScenarioLine& line) {
                          seen += std::stoi(line.arg(0));
                          // count stands on the second line of its text, and the context must say
                          // so while the step runs.
                          EXPECT_EQ(ctx.line, 2);
                          return StepResult::pass();
                        }});
  // Adding a step under a name that is taken replaces the built-in one together with its
  // parameters. A bare "frames" is therefore well formed here and gets as far as running, where
  // the built-in step would refuse it for its missing argument.
  f.runner.steps().add({.name = "frames", .params = {}, .run = [](qv::ScenarioContext&, const ScenarioLine&) {
                          return StepResult::fail("replaced");
                        }});
  f.runner.steps().properties().add("name", [](GameObject& o, std::string&) -> std::optional<qv::PropertyValue> {
    return o.name();
  });
  EXPECT_EQ(f.run("expect Play name Play\ncount 4").exitCode, 0);
  EXPECT_EQ(seen, 4);
  // An added property gets the same message format as the built-in ones, with text values in
  // quotes.
  EXPECT_EQ(f.run("expect Play name Pause").message, "t.scn:1: expected \"Play\" name \"Pause\", found \"Play\"");
  EXPECT_EQ(f.run("frames").message, "t.scn:1: replaced");
}

TEST(ScenarioRunner, AThrowingStepFailsWithoutEscaping) {
  Fixture f;
  f.runner.steps().add({.name = "boom", .params = {}, .run = [](qv::ScenarioContext&, const ScenarioLine&) -> StepResult {
                          throw std::runtime_error("bad state");
                        }});
  // The runner turns the exception into an ordinary failure with code 1, giving the step's name
  // and the text of what().
  const ScenarioOutcome out = f.run("boom");
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.message, "t.scn:1: boom stopped with an exception: bad state");
}

TEST(ScenarioRunner, UnreadableFiles) {
  Fixture f;
  const ScenarioOutcome missing = f.runner.runFile(f.dir.file("nope.scn"));
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.message.find("nope.scn: cannot read the scenario file"), std::string::npos);
  // The explicit length of 10 is needed because a string built from the plain literal would end at
  // the zero byte. It counts the 8 characters of "frames 1", the zero and the x.
  EXPECT_EQ(f.runner.runText(std::string("frames 1\0x", 10), "b.scn").exitCode, 2);
  EXPECT_EQ(f.run("").exitCode, 0);  // an empty file passes
}

TEST(ScenarioRunner, RandomInputNeverCrashes) {
  // Fuzz-style: lines made of step names, paths, quotes, numbers and noise.
  const char* pieces[] = {"tap", "frames", "wait", "expect", "set-key", "expect-key", "restart", "wait-until",
                          "Play", "\"Main Panel/Play\"", "\"", "\\", "#", "1", "-2", "0.5", "1e999", "on",
                          "colour", "#ff00ff", "active", "\r", "\t", "\x7f", "\xc3\xa9", "\"\"", "position"};
  // A fixed seed, so a failing round can be run again with the same input.
  std::mt19937 rng(2024);
  // One fixture serves all 300 rounds, so each text meets whatever world and keys the earlier ones
  // left behind.
  Fixture f;
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int lines = 1 + static_cast<int>(rng() % 4);
    for (int l = 0; l < lines; ++l) {
      const int words = static_cast<int>(rng() % 5);
      // About one time in three no space follows, so pieces run together into words such as
      // tapframes or a quote in the middle of a word.
      for (int w = 0; w < words; ++w) text += std::string(pieces[rng() % std::size(pieces)]) + (rng() % 3 ? " " : "");
      // Adds one raw byte from 1 to 255 to about every seventh line. Zero is left out, and a line
      // feed is possible, which splits the line in two.
      if (rng() % 7 == 0) text += static_cast<char>(1 + rng() % 255);
      text += '\n';
    }
    const ScenarioOutcome out = f.run(text);
    EXPECT_TRUE(out.exitCode >= 0 && out.exitCode <= 2) << text;
    if (out.exitCode != 0) {
      // Checks the file name only, without a colon and line number, so the test does not depend on
      // how the rest of the message is laid out.
      EXPECT_EQ(out.message.rfind("t.scn", 0), 0u) << text;
    }
    // Starts the harness again if a round left it stopped, so that the next text has a running
    // world to act on.
    if (!f.harness.running()) f.harness.launch();
  }
}

}  // namespace
