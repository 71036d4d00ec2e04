#pragma once
// A headless game for tests and the scenario runner: a world on the stepped clock with its
// settings store, driven the way a player would drive it and read back by object path.
//
// Contents:
//   1. set-up: HarnessDef, launch / quit / restart on the same data folder, scenes
//   2. objects by name or path
//   3. time: whole frames of a fixed step
//   4. stored keys and log lines
//   5. pointer and keys, as a player's finger: press, drag, tap at a point, the back key
//   6. UI readers: texts, images
//
// Paths: "Play" names any object called Play; "Main Panel/Play" an object Play whose parent is
// called "Main Panel" (at any depth); a leading '/' anchors the path at a root object. When
// several objects fit, an active one wins, then the first in hierarchy order.
//
// The harness makes its world current and its store the one Prefs uses while it runs. It plays
// a device too: the application is headless with the data folder as its persistent data path,
// and the device settings scenarios change (internet, memory size, opened URLs) are restored
// when the harness is destroyed; they survive a restart, as a device's would. Screen captures
// (ScreenCapture.h) read the harness's frame without the overlay layers (captureGameFrame);
// screenshots show it with them (captureFrame).
//
// The frame is the screen's size (Screen.h): drawing, captures and the pointer's screen pixels all
// follow a resolution the game sets (a low-memory device's halved one). Each launch starts at the
// screen's size from when the harness was made, as a new process would; it is restored at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Pixmap.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/core/World.h"

namespace qv {

class DataFolderNames;
class Harness;
namespace ui {
class EventSystem;
}
namespace render {
class Renderer;
}

// What a press or drag reached.
struct PressResult {
  GameObject* target = nullptr;  // the object the path names
  GameObject* hit = nullptr;     // the raycast target under the point (a cover, the target or a
                                 // child of it); nullptr when nothing catches presses there
  bool overlay = false;          // a platform layer above the game (an ad, a form, a prompt, a
                                 // banner) took the press: nothing of the game was pressed
  std::string problem{};         // why nothing was pressed ("no object at ..."), else ""
  bool ok() const { return problem.empty(); }
  // True when the press landed on the target or something inside it.
  bool reachedTarget() const;
};

// 1. Set-up ---------------------------------------------------------------------------------------
struct HarnessDef {
  std::string dataDir{};                // folder of the settings store; "" keeps it in memory
  bool fresh = false;                   // empty the data folder before the first launch (see
                                        // emptyDataFolder; a refusal logs one line)
  float fps = 60;                       // frames per second of the stepped clock
  uint32_t seed = 12345;                // seed of the world's random generator
  std::string storeFile = "settings.db";
  // Runs after each launch, with the world current: registers scenes and loads the first one.
  std::function<void(Harness&)> onLaunch{};
  // Runs at quit before the world is destroyed (after the store is flushed).
  std::function<void(Harness&)> onQuit{};
  // The frame as drawn (for captureFrame and captureGameFrame alike); unset: the harness draws
  // the world on an offscreen surface of the screen's size.
  std::function<Pixmap(World&)> capture{};
};

class Harness {
 public:
  // Launches at once.
  explicit Harness(HarnessDef def = {});
  // Removes the data folder `dir` when it holds only what the game writes there, by name: the
  // settings file `storeFile` with its companions and set-aside copies, the files the scenario
  // steps listed (ScenarioOutputs.h) and whatever `names` names (the harness: the writers' list,
  // DataFolderNames::game()). A missing folder is already empty. False with `problem` set, and
  // nothing removed, for anything else: the root, a home folder or one above it, a folder holding
  // any file or folder not so named ("refusing to empty DIR: it holds \"notes.txt\", which the
  // game does not write").
  static bool emptyDataFolder(const std::string& dir, const std::string& storeFile, const DataFolderNames& names,
                              std::string& problem);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Sends quit to every behaviour, flushes and closes the store, destroys the world.
  void quit();
  // A new world and store on the same data folder, then onLaunch. Launching twice quits first.
  void launch();
  void restart() { quit(); launch(); }
  bool running() const { return world_ != nullptr; }
  int launchCount() const { return launches_; }

  World& world() const;
  SceneManager& scenes() const;
  SettingsStore& store() { return store_; }
  const HarnessDef& def() const { return def_; }
  // Loads a scene of the build table now (between frames); false and a log line when unknown.
  bool loadScene(std::string_view name) { return scenes().loadSceneImmediate(name); }

  // 2. Objects ------------------------------------------------------------------------------------
  GameObject* find(std::string_view path, bool includeInactive = false) const;
  // "Canvas/Main Panel/Play": the object's names from its root.
  static std::string pathOf(const GameObject& object);

  // 3. Time ---------------------------------------------------------------------------------------
  float dt() const { return dt_; }
  void stepFrames(int frames);
  // Whole frames until at least `seconds` of real time passed: 0.5 s at 60 fps is 30 frames.
  int stepSeconds(double seconds);
  // Steps until `done` holds (checked before each frame) or `timeoutSeconds` pass; true if it held.
  bool stepUntil(const std::function<bool()>& done, double timeoutSeconds);

  // 4. Stored keys and log lines ------------------------------------------------------------------
  // "int 3", "float 0.5", "string \"Ann\"", or nullopt for a missing key.
  std::optional<std::string> describeKey(const std::string& key) const;
  // The log lines of the current launch: written since launch() began, from any thread. Earlier
  // launches' lines stay in Log::history() but are not read here.
  bool logContains(std::string_view text) const;
  std::vector<std::string> logLines() const;

  // 5. Pointer and keys --------------------------------------------------------------------------
  // Reference coordinates are the canvas's: origin at the centre of the 1080 x 1920 reference
  // canvas, x right, y up, in reference pixels (see ui/CanvasScaler.h).
  //
  // Every press goes through the same input as the window's mouse: the pointer goes down, one
  // frame, it goes up, one more frame; the platform's layers above the game (InputOverlay.h) take
  // their presses first, as they take the mouse's.
  //
  // Presses the object at `path` as a finger would, at the centre of its rect on screen. Whatever
  // lies on top there takes the press (a platform layer, or a raycast target covering a button),
  // so a hidden or non-interactable control does nothing. An inactive object or one with no
  // place on screen is not pressed (`problem` says why).
  PressResult press(std::string_view path);
  PressResult press(GameObject& object);
  // Presses at the object's centre, moves by `delta` reference pixels over `frames` frames
  // (one move each), releases, then one more frame.
  PressResult drag(std::string_view path, Vec2 delta, int frames = 6);
  // A press at a point in reference coordinates; returns the game object it hit (nullptr when
  // nothing there catches presses, or a platform layer took it).
  GameObject* tapAt(Vec2 reference);
  // Presses the immediate-mode GUI button (ui/Gui.h) labelled `label` in the last frame's GUI;
  // false with `problem` set when the last frame drew no such button.
  bool pressGui(std::string_view label, std::string& problem);
  // The phone's back key (Escape): down, one frame, up, one more frame.
  void back();
  ui::EventSystem& events() const;
  Vec2 referenceToScreen(Vec2 reference) const;
  std::optional<Vec2> screenPointOf(const GameObject& object) const;

  // 6. UI readers ---------------------------------------------------------------------------------
  // The text of the ui::Text at `path` (inactive objects too); nullopt without one.
  std::optional<std::string> text(std::string_view path) const;
  // The resource path of the ui::Image's sprite ("" for none); nullopt without an image.
  std::optional<std::string> spritePath(std::string_view path) const;
  std::optional<float> fill(std::string_view path) const;

  // Draws the current frame as the player sees it, the overlay layers (banners, ads, toasts,
  // forms) included; empty with `problem` set when no frame can be drawn.
  Pixmap captureFrame(std::string& problem);
  // Draws the current frame and returns the game's own frame, without the overlay layers: the
  // ScreenCapture source while the harness runs (a phone's SDKs draw above the game's picture,
  // so reading the screen never gives their views).
  Pixmap captureGameFrame(std::string& problem);
  // Draws the current frame as captureFrame does (overlays included) and writes it as a PNG file
  // (folders are made), through "<file>.part" renamed over the file: a process killed in the
  // write leaves the old picture or the new one under the name (and maybe the part file), never
  // half of one. False with `problem` set when no frame can be drawn or the file cannot be written.
  bool saveScreenshot(const std::string& file, std::string& problem);

 private:
  Pixmap drawFrame(bool overlays, std::string& problem);

  HarnessDef def_;
  float dt_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<render::Renderer> renderer_;  // made by the first screenshot
  SettingsStore store_;
  int launches_ = 0;
  struct LaunchLog;
  std::shared_ptr<LaunchLog> launchLog_;  // filled by a log listener, emptied at each launch
  int logListener_ = 0;
  // Pointer down at `screenPx`, one frame, up, one more frame.
  void tapScreen(Vec2 screenPx);
  int nativeWidth_, nativeHeight_;  // the screen's size when the harness was made: each launch starts at it
};

}  // namespace qv
