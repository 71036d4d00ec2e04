// The game executable: options, then a scenario run, the window, or the headless demo.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AppLogTag.h"
#include "app/DemoBot.h"
#include "app/Sandbox.h"
#include "content/GameScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/harness/Harness.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/SdlWindow.h"
#include "app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/resource/FileLocations.h"
#include "engine/harness/ScenarioRunner.h"

namespace {

using namespace qv;

// $XDG_DATA_HOME/princess-dressup, else ~/.local/share/princess-dressup, else ./princess-data.
std::string defaultDataDir() {
  namespace fs = std::filesystem;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "princess-dressup").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "princess-dressup").string();
  }
  return "princess-data";
}

void launch(Harness& harness, const LaunchOptions& options) {
  SceneManager& scenes = harness.scenes();
  if (options.sandbox) {
    app::registerSandboxScene(scenes);
  } else {
    // The sandbox follows the game's scenes, so that scenarios can load it by name.
    registerGameScenes(scenes);
    app::registerSandboxScene(scenes);
  }
  if (scenes.sceneCount() == 0) {
    Log::info(LogTag::App, "engine started with an empty scene list");
    return;
  }
  scenes.loadSceneImmediate(0);
}

int runScenario(Harness& harness, const LaunchOptions& options) {
  ScenarioSteps steps = ScenarioSteps::builtins();
  registerGameScenarioSteps(steps);
  ScenarioRunner runner(harness, std::move(steps));
  runner.setTrace(options.verbose);
  const ScenarioOutcome outcome = runner.runFile(options.scenario);
  if (outcome.exitCode != 0) {
    std::fprintf(stderr, "%s\n", outcome.message.c_str());
  } else {
    std::printf("%s: passed (%d steps)\n", options.scenario.c_str(), outcome.stepsRun);
  }
  return outcome.exitCode;
}

int runDemo(Harness& harness, const LaunchOptions& options) {
  app::DemoBot(harness, options.seed).run(20.0);
  if (!options.screenshot.empty()) {
    std::string problem;
    if (harness.saveScreenshot(options.screenshot, problem)) {
      Log::info(LogTag::App, "screenshot written to " + options.screenshot);
    } else {
      Log::info(LogTag::App, "screenshot " + options.screenshot + " skipped: " + problem);
    }
  }
  return 0;
}

// Plays in a desktop window until it is closed; false when no window can be opened.
bool runWindow(Harness& harness) {
  auto window = platform::SdlWindow::open({});
  if (!window) {
    Log::info(LogTag::App, "no display: running the headless demo instead");
    return false;
  }
  platform::SdlAudioBackend audio;
  if (audio.open()) AudioListener::setBackend(&audio);
  window->attach(harness.world());
  while (window->frame()) {
  }
  window->detach();
  AudioListener::setBackend(nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchOptions options = LaunchOptions::parse(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "princess: %s\n\n%s", options.error.c_str(), LaunchOptions::usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", LaunchOptions::usage().c_str());
    return 0;
  }
  // A scenario prints only its result unless asked; the demo shows what happens.
  Log::setEcho(options.verbose || options.scenario.empty());
  const char* filesEnv = std::getenv(kFilesDirVariable);
  const std::string filesDir = !options.filesDir.empty() ? options.filesDir : filesEnv ? filesEnv : "";
  if (!filesDir.empty()) FileLocations::setOverride(filesDir);
  const FileLocations& files = FileLocations::current();
  constexpr const char* kSources[] = {"the override", "the install", "the build tree"};
  Log::info(LogTag::App, "game files from " + files.root.string() + " (" + kSources[int(files.source)] + ")");

  Harness harness({.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir,
                   .fresh = options.fresh,
                   .fps = options.fps,
                   .seed = options.seed,
                   .onLaunch = [&options](Harness& h) { launch(h, options); }});
  int code = 0;
  if (!options.scenario.empty()) {
    code = runScenario(harness, options);
  } else if (options.headless || options.demo || !runWindow(harness)) {
    code = runDemo(harness, options);
  }
  harness.quit();
  return code;
}
