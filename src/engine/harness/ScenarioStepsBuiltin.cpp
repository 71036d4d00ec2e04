// The engine's own scenario steps (ScenarioSteps::builtins).
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/harness/ScenarioOutputs.h"
#include "engine/harness/Harness.h"
#include "engine/core/Log.h"
#include "engine/harness/ScenarioProperties.h"
#include "engine/harness/ScenarioSteps.h"
#include "engine/resource/PngCodec.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace qv {
namespace {

StepParam text(std::string name) { return {std::move(name), ArgKind::Text}; }
StepParam integer(std::string name) { return {std::move(name), ArgKind::Int}; }
StepParam number(std::string name, bool optional = false) { return {std::move(name), ArgKind::Number, optional}; }

// check has already parsed the word, so the result of the parse is not tested here. Whole-number
// parameters are read this way too; the ranges their validate functions allow are small enough for
// a double to hold exactly. arg throws when the word is absent, so callers test args.size() before
// reading an optional one.
double numberArg(const ScenarioLine& line, size_t i) {
  double d = 0;
  parseScenarioNumber(line.arg(i), d);
  return d;
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string nonNegative(const ScenarioLine& line, size_t i, const char* what) {
  return numberArg(line, i) < 0 ? std::string(what) + " must not be negative, got " + line.arg(i) : "";
}

// Waits are bounded: an hour of game time is far beyond any scenario and keeps the frame count
// well inside an int at any step.
constexpr double kMaxWaitSeconds = 3600;

// Both ends are allowed: 0 and 3600 pass, 3600.5 does not. The limit is spelled out in the message
// as well, so the text must change together with kMaxWaitSeconds.
std::string waitSeconds(const ScenarioLine& line, size_t i, const char* what) {
  if (std::string negative = nonNegative(line, i, what); !negative.empty()) return negative;
  if (numberArg(line, i) > kMaxWaitSeconds) return std::string(what) + " must be at most 3600, got " + line.arg(i);
  return "";
}

// How set-key stores an unquoted word: a whole number in int range as an int, another number as a
// float, anything else as text. A word that reads as a number but fits no float, or that starts
// with a sign but is no number, is refused rather than stored as infinity or as text.
enum class KeyValue { Int, Float, Text, Refused };

// Both validate and run of set-key call this, so a word is classed the same way each time. n is
// meaningful only for Int and d only for Float. For example, 12 is Int, 3000000000 is Float
// because it exceeds an int, 1e39 is Refused because it exceeds FLT_MAX, and hello is Text.
KeyValue keyValueKind(const ScenarioWord& value, long long& n, double& d) {
  if (value.quoted) return KeyValue::Text;
  if (parseScenarioInt(value.text, n) && n >= INT32_MIN && n <= INT32_MAX) return KeyValue::Int;
  if (parseScenarioNumber(value.text, d)) return std::fabs(d) <= FLT_MAX ? KeyValue::Float : KeyValue::Refused;
  std::string_view digits = value.text;
  // Must come after the number tests, or -5 would be refused; it catches words such as -abc or a
  // lone minus.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return KeyValue::Refused;
  double ignored;
  // parseScenarioNumber returns false both for plain words and for numbers too large for a double.
  // This second conversion tells them apart: 1e400 is consumed whole with an out-of-range code and
  // is refused, while abc does not match at all and becomes text.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ignored);
  if (ec == std::errc::result_out_of_range && end == digits.data() + digits.size()) return KeyValue::Refused;
  return KeyValue::Text;
}

// ---- time ----------------------------------------------------------------------------------------

void addTimeSteps(ScenarioSteps& s) {
  // The upper limit in validate keeps the cast to int in run within range.
  s.add({.name = "frames",
         .params = {integer("N")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           ctx.harness.stepFrames(static_cast<int>(numberArg(line, 0)));
           return StepResult::pass();
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
           const double n = numberArg(line, 0);
           if (n < 0 || n > 10'000'000) return "N must be 0 to 10000000, got " + line.arg(0);
           return "";
         }});
  s.add({.name = "wait",
         .params = {number("SECONDS")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           ctx.harness.stepSeconds(numberArg(line, 0));
           return StepResult::pass();
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps&) { return waitSeconds(line, 0, "SECONDS"); }});
  s.add({.name = "wait-until",
         .params = {text("PATH"), text("STATE"), number("TIMEOUT")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::string& path = line.arg(0);
           const bool wantActive = line.arg(1) == "active";
           auto holds = [&] {
             // The search includes inactive objects, since otherwise the inactive state could not
             // be seen. It is repeated at each test instead of keeping a pointer, so an object
             // created or destroyed during the wait is noticed. A missing object satisfies neither
             // state, so waiting for inactive on a path that does not exist fails too.
             GameObject* o = ctx.harness.find(path, true);
             return o && o->activeInHierarchy() == wantActive;
           };
           if (ctx.harness.stepUntil(holds, numberArg(line, 2))) return StepResult::pass();
           // Looked up once more to word the failure. An object that exists did not reach the
           // wanted state, so the opposite state is reported without asking it.
           GameObject* o = ctx.harness.find(path, true);
           return StepResult::expected(quote(path) + " " + line.arg(1) + " within " + line.arg(2) + " s",
                                       o ? (wantActive ? "inactive" : "active") : "no object");
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
           if (line.arg(1) != "active" && line.arg(1) != "inactive") {
             return "STATE must be active or inactive, got \"" + line.arg(1) + "\"";
           }
           return waitSeconds(line, 2, "TIMEOUT");
         }});
}

// ---- objects -------------------------------------------------------------------------------------

StepResult expectActive(ScenarioContext& ctx, const ScenarioLine& line, bool want) {
  // object also finds inactive objects by default, so both checks can judge them. A path with no
  // object fails either way: expect-inactive does not accept absence.
  StepResult r;
  GameObject* o = ctx.object(line.arg(0), r);
  if (!o) return r;
  if (o->activeInHierarchy() == want) return StepResult::pass();
  return StepResult::expected(quote(line.arg(0)) + (want ? " active" : " inactive"), want ? "inactive" : "active");
}

StepResult expectProperty(ScenarioContext& ctx, const std::string& path, const std::string& property,
                          const std::string& value, std::optional<double> tolerance) {
  // expect-text gets here without its property having been validated, so the reader can be
  // missing.
  const PropertyReader* reader = ctx.steps.properties().find(property);
  if (!reader) return StepResult::fail("no reader for property \"" + property + "\" in this build");
  StepResult r;
  GameObject* o = ctx.object(path, r);
  if (!o) return r;
  std::string missing;
  const auto found = (*reader)(*o, missing);
  if (!found) return StepResult::expected(quote(path) + " " + property + " " + value, missing);
  std::string error;
  if (ScenarioProperties::equal(*found, value, tolerance, error)) return StepResult::pass();
  // The kind of a value is known only once it has been read. A VALUE that does not fit that kind
  // is therefore found here, while the scenario runs, and not in validate.
  if (!error.empty()) return StepResult::fail(error);
  // describe puts quotes around strings, so the wanted text gets them too and the two sides of the
  // message can be compared. With a fill of 0.52, the line expect Bar fill 0.5 0.01 reports:
  // expected "Bar" fill 0.5 (within 0.01), found 0.52.
  std::string want = std::holds_alternative<std::string>(*found) ? quote(value) : value;
  if (tolerance) want += " (within " + ScenarioProperties::describe(*tolerance) + ")";
  return StepResult::expected(quote(path) + " " + property + " " + want, ScenarioProperties::describe(*found));
}

void addObjectSteps(ScenarioSteps& s) {
  s.add({.name = "expect-active",
         .params = {text("PATH")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) { return expectActive(ctx, line, true); }});
  s.add({.name = "expect-inactive",
         .params = {text("PATH")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) { return expectActive(ctx, line, false); }});
  s.add({.name = "expect-text",
         .params = {text("PATH"), text("TEXT")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           return expectProperty(ctx, line.arg(0), "text", line.arg(1), std::nullopt);
         }});
  s.add({.name = "expect",
         .params = {text("PATH"), text("PROPERTY"), text("VALUE"), number("TOLERANCE", true)},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           std::optional<double> tolerance;
           // Left empty when the word is absent, so that equal applies the default for the value's
           // kind; for colours that is a comparison in bytes, which no number given here would
           // select.
           if (line.args.size() > 3) tolerance = numberArg(line, 3);
           return expectProperty(ctx, line.arg(0), line.arg(1), line.arg(2), tolerance);
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps& steps) -> std::string {
           // The lookup uses the table the line will run with, so properties added by a game layer
           // are accepted and listed too.
           if (!steps.properties().find(line.arg(1))) {
             std::string known;
             for (const auto& n : steps.properties().names()) known += (known.empty() ? "" : ", ") + n;
             return "unknown property \"" + line.arg(1) + "\" (known: " + known + ")";
           }
           // A negative tolerance would make even identical numbers compare as different.
           if (line.args.size() > 3 && numberArg(line, 3) < 0) return "TOLERANCE must not be negative";
           return "";
         }});
}

// ---- pointer and keys ----------------------------------------------------------------------------

void addInputSteps(ScenarioSteps& s) {
  s.add({.name = "tap",
         .params = {text("PATH")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const PressResult r = ctx.harness.press(line.arg(0));
           return r.ok() ? StepResult::pass() : StepResult::fail("cannot tap: " + r.problem);
         }});
  s.add({.name = "tap-at",
         .params = {number("X"), number("Y")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           // Nothing is read back from tapAt, so the step passes wherever the point lies; a
           // following expect step has to check the effect.
           ctx.harness.tapAt({static_cast<float>(numberArg(line, 0)), static_cast<float>(numberArg(line, 1))});
           return StepResult::pass();
         }});
  s.add({.name = "drag",
         .params = {text("PATH"), number("DX"), number("DY")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const Vec2 delta{static_cast<float>(numberArg(line, 1)), static_cast<float>(numberArg(line, 2))};
           const PressResult r = ctx.harness.drag(line.arg(0), delta);
           return r.ok() ? StepResult::pass() : StepResult::fail("cannot drag: " + r.problem);
         }});
  s.add({.name = "tap-gui",
         .params = {text("LABEL")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           std::string problem;
           return ctx.harness.pressGui(line.arg(0), problem) ? StepResult::pass() : StepResult::fail(problem);
         }});
  s.add({.name = "back",
         .params = {},
         .run = [](ScenarioContext& ctx, const ScenarioLine&) {
           ctx.harness.back();
           return StepResult::pass();
         }});
}

// ---- stored keys and log -------------------------------------------------------------------------

bool keyEquals(const SettingsStore& store, const std::string& key, const ScenarioWord& value) {
  // The stored type decides how VALUE is read; a quoted VALUE is always text.
  if (!value.quoted && store.getInt(key, 0) == store.getInt(key, 1)) {
    // Reached for a key held as an int. Only a whole number can match, so 3.0 does not equal a
    // stored 3.
    long long n;
    return parseScenarioInt(value.text, n) && n == store.getInt(key);
  }
  // The stored type is found by reading twice with different defaults, as in the int test above.
  // Equal answers mean that the default was not used, so the key holds a value of that type; a key
  // for which the getter falls back on its default gives 0 and 1, and the test fails.
  const float f0 = store.getFloat(key, 0.f), f1 = store.getFloat(key, 1.f);
  if (!value.quoted && f0 == f1) {
    double d;
    // The margin grows with the wanted number, as the spacing of floats does: it is 0.0001 for 0.5
    // and 2 for 20000.
    return parseScenarioNumber(value.text, d) && std::fabs(d - f0) <= 1e-4 * std::max(1.0, std::fabs(d));
  }
  // A quoted VALUE skips both number tests and can match only here. An unquoted word gets here too
  // when the key holds neither number type, and is compared as text.
  if (store.getString(key, "a") == store.getString(key, "b")) return store.getString(key) == value.text;
  return false;
}

void addStoreSteps(ScenarioSteps& s) {
  s.add({.name = "expect-key",
         .params = {text("KEY"), text("VALUE")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::string& key = line.arg(0);
           const auto found = ctx.harness.describeKey(key);
           if (found && keyEquals(ctx.harness.store(), key, line.args[1])) return StepResult::pass();
           return StepResult::expected("key " + quote(key) + " = " + line.arg(1), found ? *found : "no such key");
         }});
  s.add({.name = "expect-no-key",
         .params = {text("KEY")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const auto found = ctx.harness.describeKey(line.arg(0));
           if (!found) return StepResult::pass();
           return StepResult::expected("no key " + quote(line.arg(0)), *found);
         }});
  s.add({.name = "set-key",
         .params = {text("KEY"), text("VALUE")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::string& key = line.arg(0);
           const ScenarioWord& value = line.args[1];
           long long n = 0;
           double d = 0;
           switch (keyValueKind(value, n, d)) {
             case KeyValue::Int: ctx.harness.store().setInt(key, static_cast<int32_t>(n)); break;
             case KeyValue::Float: ctx.harness.store().setFloat(key, static_cast<float>(d)); break;
             case KeyValue::Text: ctx.harness.store().setString(key, value.text); break;
             case KeyValue::Refused: break;  // refused before any line runs
           }
           return StepResult::pass();
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
           long long n;
           double d;
           if (keyValueKind(line.args[1], n, d) != KeyValue::Refused) return "";
           return "VALUE must be a number within the range of a float, or quoted text, got " + quote(line.arg(1));
         }});
  s.add({.name = "expect-log",
         .params = {text("TEXT")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           if (ctx.harness.logContains(line.arg(0))) return StepResult::pass();
           const auto lines = ctx.harness.logLines();
           return StepResult::expected(
               "a log line of this launch containing " + quote(line.arg(0)),
               lines.empty() ? "no log lines since the launch" : "last line " + quote(lines.back()));
         }});
  s.add({.name = "expect-no-log",
         .params = {text("TEXT")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           for (const std::string& l : ctx.harness.logLines()) {
             if (l.find(line.arg(0)) != std::string::npos) {
               return StepResult::expected("no log line of this launch containing " + quote(line.arg(0)),
                                           "the line " + quote(l));
             }
           }
           return StepResult::pass();
         }});
}

// ---- application ---------------------------------------------------------------------------------

std::string sceneList(const SceneManager& scenes) {
  std::string out;
  for (int i = 0; i < scenes.sceneCount(); ++i) out += (i ? ", " : "") + quote(scenes.sceneName(i));
  return out.empty() ? "none" : out;
}

// Shared by load-scene and expect-scene, so a misspelt name is answered with the list of valid
// ones.
StepResult unknownScene(const SceneManager& scenes, const std::string& name) {
  return StepResult::fail("no scene " + quote(name) + " in the build (scenes: " + sceneList(scenes) + ")");
}

// A relative file lands in the run's data folder, never in whatever folder the runner happened to
// start in.
std::filesystem::path inDataFolder(const ScenarioContext& ctx, const std::string& name) {
  std::filesystem::path file = name;
  // With a dataDir of out, shots/a.png becomes out/shots/a.png. An absolute name is left as it is,
  // and without a dataDir a relative one stays relative to the current folder of the process.
  if (file.is_relative() && !ctx.harness.def().dataDir.empty()) file = ctx.harness.def().dataDir / file;
  return file;
}

// Lists a file a step wrote under a name of the scenario's as the game's own (ScenarioOutputs.h).
void noteOutput(const ScenarioContext& ctx, const std::filesystem::path& name) {
  if (name.is_relative()) ScenarioOutputs::note(ctx.harness.def().dataDir, name.lexically_normal().generic_string());
}

// Lists a screenshot the step is about to write, with the part file its write goes through
// (Harness::saveScreenshot).
void notePicture(const ScenarioContext& ctx, const std::filesystem::path& name) {
  noteOutput(ctx, name);
  noteOutput(ctx, name.string() + ".part");
}

// Serves as the validate of steps that write to a path, so it runs before any step does. Whole
// path components are compared: a/../b is refused, while a..b is an ordinary name. An absolute
// path is accepted as written, matching inDataFolder.
std::string insideDataFolder(const ScenarioLine& line, const ScenarioSteps&) {
  const std::filesystem::path file = line.arg(0);
  if (file.is_absolute()) return "";
  for (const auto& part : file) {
    if (part == "..") return "FILE must stay inside the data folder, got " + quote(line.arg(0));
  }
  return "";
}

// ---- pixels --------------------------------------------------------------------------------------

// The picture a pixel step reads: "screen" (as the player sees it, overlays included, as a
// screenshot draws it), "capture" (the game's own frame, as a screen capture reads it) or a PNG
// file placed as for screenshot. Empty with `problem` set when there is none.
Pixmap pictureFor(ScenarioContext& ctx, const std::string& from, std::string& problem) {
  if (from == "screen") return ctx.harness.captureFrame(problem);
  if (from == "capture") return ctx.harness.captureGameFrame(problem);
  const std::filesystem::path file = inDataFolder(ctx, from);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return problem = "no picture at " + file.string(), Pixmap();
  Pixmap image = PngCodec::decode(bytes, file.string());
  if (image.empty()) problem = file.string() + " does not decode as a PNG";
  return image;
}

std::string hexOf(Rgba px) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", px.r, px.g, px.b);
  return buf;
}

std::string checkPixelLine(const ScenarioLine& line, const ScenarioSteps& steps) {
  Color ignored;
  if (!ScenarioProperties::parseColour(line.arg(3), ignored)) return "COLOUR must be #rrggbb, got " + line.arg(3);
  if (line.args.size() > 4 && (numberArg(line, 4) < 0 || numberArg(line, 4) > 255)) {
    return "TOLERANCE must be 0 to 255, got " + line.arg(4);
  }
  const std::string& from = line.arg(0);
  return from == "screen" || from == "capture" ? "" : insideDataFolder(line, steps);
}

// expect-pixel (want true) and expect-no-pixel (want false).
StepResult pixelStep(ScenarioContext& ctx, const ScenarioLine& line, bool want) {
  std::string problem;
  const Pixmap picture = pictureFor(ctx, line.arg(0), problem);
  if (picture.empty()) return StepResult::fail(line.arg(0) + ": " + (problem.empty() ? "an empty picture" : problem));
  // Reference pixels of the 1080 x 1920 canvas, mapped onto the picture's own size.
  const Vec2 size{static_cast<float>(picture.width()), static_cast<float>(picture.height())};
  const Vec2 at = ui::CanvasScaler{}.referenceToScreen(
      {static_cast<float>(numberArg(line, 1)), static_cast<float>(numberArg(line, 2))}, size);
  const int x = std::clamp(static_cast<int>(at.x), 0, picture.width() - 1);
  const int y = std::clamp(static_cast<int>(at.y), 0, picture.height() - 1);
  Color colour;
  ScenarioProperties::parseColour(line.arg(3), colour);
  const double tolerance = line.args.size() > 4 ? numberArg(line, 4) : 8;
  const Rgba px = picture.at(x, y);
  const auto near = [tolerance](uint8_t got, float wanted) { return std::abs(got - wanted * 255.0) <= tolerance; };
  const bool same = near(px.r, colour.r) && near(px.g, colour.g) && near(px.b, colour.b);
  if (same == want) return StepResult::pass();
  const std::string where = " at pixel " + std::to_string(x) + "," + std::to_string(y) + " of " + line.arg(0);
  return StepResult::expected((want ? "" : "no ") + line.arg(3) + where, hexOf(px));
}

void addPixelSteps(ScenarioSteps& s) {
  const std::vector<StepParam> params{text("FROM"), number("X"), number("Y"), text("COLOUR"), number("TOLERANCE", true)};
  s.add({.name = "expect-pixel",
         .params = params,
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) { return pixelStep(ctx, line, true); },
         .validate = checkPixelLine});
  s.add({.name = "expect-no-pixel",
         .params = params,
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) { return pixelStep(ctx, line, false); },
         .validate = checkPixelLine});
}

void addAppSteps(ScenarioSteps& s) {
  s.add({.name = "screenshot",
         .params = {text("FILE")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::filesystem::path file = inDataFolder(ctx, line.arg(0));
           std::string problem;
           // Listed before the write: a run killed in it leaves the picture or its part file.
           notePicture(ctx, line.arg(0));
           if (ctx.harness.saveScreenshot(file.string(), problem)) {
             Log::info(LogTag::Scenario, "screenshot written to " + file.string());
             return StepResult::pass();
           }
           return StepResult::fail("screenshot " + quote(line.arg(0)) + ": " + problem);
         },
         .validate = insideDataFolder});
  s.add({.name = "dump-screen",
         .params = {text("FILE")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::filesystem::path file = inDataFolder(ctx, line.arg(0));
           const Vec2 screen = ctx.harness.events().screenSize();
           const std::string json = ScreenContents::toJson(ScreenContents::read(ctx.harness.world(), screen), screen,
                                                           ctx.harness.scenes().activeScene().name);
           std::error_code ec;
           if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
           std::ofstream out(file, std::ios::binary | std::ios::trunc);
           out << json;
           if (!out.flush()) return StepResult::fail("dump-screen " + quote(line.arg(0)) + ": cannot write " + file.string());
           noteOutput(ctx, line.arg(0));
           Log::info(LogTag::Scenario, "screen contents written to " + file.string());
           return StepResult::pass();
         },
         .validate = insideDataFolder});
  s.add({.name = "gallery",
         .params = {text("FOLDER"), number("SECONDS", true)},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           const std::filesystem::path folder = inDataFolder(ctx, line.arg(0));
           const double seconds = line.args.size() > 1 ? numberArg(line, 1) : 1.0;
           SceneManager& scenes = ctx.harness.scenes();
           for (int i = 0; i < scenes.sceneCount(); ++i) {
             const std::string name = scenes.sceneName(i);
             char number[16];
             std::snprintf(number, sizeof number, "%02d-", i);
             std::string stem = number + name;
             std::replace(stem.begin(), stem.end(), '/', '-');
             ctx.harness.loadScene(name);
             ctx.harness.stepSeconds(seconds);
             std::string problem;
             notePicture(ctx, std::filesystem::path(line.arg(0)) / (stem + ".png"));
             if (!ctx.harness.saveScreenshot((folder / (stem + ".png")).string(), problem)) {
               return StepResult::fail("gallery " + quote(line.arg(0)) + ": scene " + quote(name) + ": " + problem);
             }
             const Vec2 screen = ctx.harness.events().screenSize();
             std::ofstream json(folder / (stem + ".json"), std::ios::binary | std::ios::trunc);
             json << ScreenContents::toJson(ScreenContents::read(ctx.harness.world(), screen), screen,
                                            scenes.activeScene().name);
             if (json.flush()) noteOutput(ctx, std::filesystem::path(line.arg(0)) / (stem + ".json"));
           }
           Log::info(LogTag::Scenario, "gallery of " + std::to_string(scenes.sceneCount()) + " scenes written to " +
                                           folder.string());
           return StepResult::pass();
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps& steps) -> std::string {
           if (line.args.size() > 1) {
             if (std::string bad = waitSeconds(line, 1, "SECONDS"); !bad.empty()) return bad;
           }
           return insideDataFolder(line, steps);
         }});
  s.add({.name = "set-internet",
         .params = {{"on|off", ArgKind::Switch}},
         .run = [](ScenarioContext&, const ScenarioLine& line) {
           Reachability::setOverride(line.arg(0) == "on" ? NetworkReachability::ViaLocalAreaNetwork
                                                         : NetworkReachability::NotReachable);
           return StepResult::pass();
         }});
  s.add({.name = "set-memory",
         .params = {integer("MB")},
         .run = [](ScenarioContext&, const ScenarioLine& line) {
           SystemInfo::overrideSystemMemorySize(static_cast<int>(numberArg(line, 0)));
           return StepResult::pass();
         },
         .validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
           const double mb = numberArg(line, 0);
           if (mb < 1 || mb > 1'048'576) return "MB must be 1 to 1048576, got " + line.arg(0);
           return "";
         }});
  s.add({.name = "expect-url",
         .params = {text("TEXT")},
         .run = [](ScenarioContext&, const ScenarioLine& line) {
           if (UrlOpener::wasOpened(line.arg(0))) return StepResult::pass();
           const auto& opened = UrlOpener::opened();
           return StepResult::expected("an opened URL containing " + quote(line.arg(0)),
                                       opened.empty() ? "no URL opened" : "last URL " + quote(opened.back()));
         }});
  s.add({.name = "load-scene",
         .params = {text("NAME")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           SceneManager& scenes = ctx.harness.scenes();
           if (!scenes.hasScene(line.arg(0))) return unknownScene(scenes, line.arg(0));
           ctx.harness.loadScene(line.arg(0));
           return StepResult::pass();
         }});
  s.add({.name = "expect-scene",
         .params = {text("NAME")},
         .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
           SceneManager& scenes = ctx.harness.scenes();
           if (!scenes.hasScene(line.arg(0))) return unknownScene(scenes, line.arg(0));
           const std::string active = scenes.activeScene().name;
           if (active == line.arg(0)) return StepResult::pass();
           return StepResult::expected("scene " + quote(line.arg(0)), active.empty() ? "no scene loaded" : "scene " + quote(active));
         }});
  s.add({.name = "restart",
         .params = {},
         .run = [](ScenarioContext& ctx, const ScenarioLine&) {
           ctx.harness.restart();
           return StepResult::pass();
         }});
}

}  // namespace

ScenarioSteps ScenarioSteps::builtins() {
  ScenarioSteps s;
  s.properties_ = ScenarioProperties::builtins();
  addTimeSteps(s);
  addObjectSteps(s);
  addInputSteps(s);
  addStoreSteps(s);
  addAppSteps(s);
  addPixelSteps(s);
  return s;
}

}  // namespace qv
