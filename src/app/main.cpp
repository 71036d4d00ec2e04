// The game executable: options, then a scenario run, the window, or the headless demo.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/AppLogTag.h"
#include "app/DemoBot.h"
#include "app/DemoFinale.h"
#include "app/Sandbox.h"
#include "app/SettingsFileStart.h"
#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Application.h"
#include "engine/device/DataFolderNames.h"
#include "engine/device/ProcessClock.h"
#include "engine/harness/Harness.h"
#include "engine/platform/AudioDeviceStart.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/SdlWindow.h"
#include "app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/resource/FileLocations.h"
#include "engine/harness/ScenarioRunner.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/SdkWorker.h"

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
    launchGame(scenes);
    app::registerSandboxScene(scenes);
    // A refused file is logged and leaves the shipped profile in use.
    if (!options.adProfile.empty()) sdk::AdProfiles::loadFile(options.adProfile);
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

// The bot plays; the game's demo then ends on a finished look (the sandbox's on whatever is shown).
// Exit code 1 when the finished look could not be reached.
int runDemo(Harness& harness, const LaunchOptions& options) {
  app::DemoBot(harness, options.seed).run(20.0);
  const bool finished = options.sandbox || app::DemoFinale::play(harness);
  if (!options.screenshot.empty()) {
    std::string problem;
    if (harness.saveScreenshot(options.screenshot, problem)) {
      Log::info(LogTag::App, "screenshot written to " + options.screenshot);
    } else {
      Log::info(LogTag::App, "screenshot " + options.screenshot + " skipped: " + problem);
    }
  }
  return finished ? 0 : 1;
}

// Logs how long the first picture took to reach the screen, counted from the process's start;
// `measureOnly` prints it and ends the game there.
void reportFirstFrame(bool measureOnly) {
  const double ms = ProcessClock::millisecondsSinceStart();
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1f", ms);
  Log::info(LogTag::App, std::string("first frame on screen ") + figure + " ms after the process started");
  if (!measureOnly) return;
  std::printf("startup: %s ms from the process's start to the first frame on screen\n", figure);
  std::fflush(stdout);
  Application::quit();
}

// Plays in the desktop window until it is closed.
void runWindow(Harness& harness, platform::SdlWindow& window, const LaunchOptions& options) {
  window.afterNextPresent([measureOnly = options.measureStartup] { reportFirstFrame(measureOnly); });
  platform::SdlAudioBackend audio;
  sdk::SdkWorker::setRealTime(true);  // the ad SDKs' threads keep real time beside the window
  window.attach(harness.world());
  {
    // The sound device opens beside the first frames; the game is silent until it is open.
    platform::AudioDeviceStart audioStart([&audio] { return audio.open(); });
    while (window.frame()) {
      if (audioStart.poll()) AudioListener::setBackend(&audio);
    }
  }
  window.detach();
  AudioListener::setBackend(nullptr);
}

// A new empty folder under the system's temporary folder; "" when none can be made.
std::string makeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "princess-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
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

  // Only the player's own game in a window uses the player's data folder; a headless run (a
  // scenario, the demo, a start without a display) that names no folder plays on a scratch one.
  const bool wantsWindow = options.scenario.empty() && !options.headless && !options.demo;
  // The first screen's pictures bake while the display is set up, and so does a first launch's
  // settings file, in the folder the window will use (the player's only where a display is named).
  if (wantsWindow && !options.sandbox) prefetchFirstScreenArt();
  const HarnessDef defaults;
  const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const std::string windowDataDir = !options.dataDir.empty() ? options.dataDir : displayNamed ? defaultDataDir() : "";
  app::SettingsFileStart storeFileMade(wantsWindow && !options.fresh && !windowDataDir.empty()
                                           ? (std::filesystem::path(windowDataDir) / defaults.storeFile).string()
                                           : std::string());
  std::unique_ptr<platform::SdlWindow> window = wantsWindow ? platform::SdlWindow::open({}) : nullptr;
  if (options.measureStartup && !window) {
    std::fprintf(stderr, "princess: --measure-startup: %s\n", wantsWindow ? "no display" : "the window only");
    return 2;
  }
  if (wantsWindow && !window) Log::info(LogTag::App, "no display: running the headless demo instead");
  std::string dataDir = options.dataDir, scratch;
  if (dataDir.empty() && window) dataDir = defaultDataDir();
  if (dataDir.empty()) {
    dataDir = scratch = makeScratchFolder();
    if (scratch.empty()) Log::warning(LogTag::App, "cannot make a temporary data folder; the settings stay in memory");
    else Log::info(LogTag::App, "data folder " + scratch + " (temporary, removed at exit)");
  }

  storeFileMade.wait();
  std::string problem;
  if (options.fresh && !Harness::emptyDataFolder(dataDir, defaults.storeFile, DataFolderNames::game(), problem)) {
    std::fprintf(stderr, "princess: --fresh: %s\n", problem.c_str());
    return 2;
  }
  Harness harness({.dataDir = dataDir,
                   .fps = options.fps,
                   .seed = options.seed,
                   .onLaunch = [&options](Harness& h) { launch(h, options); }});
  int code = 0;
  if (!options.scenario.empty()) {
    code = runScenario(harness, options);
  } else if (window) {
    runWindow(harness, *window, options);
  } else {
    code = runDemo(harness, options);
  }
  harness.quit();
  if (!scratch.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
  return code;
}
