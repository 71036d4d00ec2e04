#include "engine/harness/Harness.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/DataFolderNames.h"
#include "engine/harness/ScenarioOutputs.h"
#include "engine/input/InputOverlay.h"
#include "engine/store/StoreAutoFlush.h"
#include "engine/core/Log.h"
#include "engine/core/SlashPath.h"
#include "engine/resource/PngCodec.h"
#include "engine/store/Prefs.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenCapture.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

// True when `object`'s name and its ancestors' names end with `names`; with `anchored` the
// first name must be a root.
bool matches(const GameObject& object, const std::vector<std::string_view>& names, bool anchored) {
  // Compares from the last name upwards. For "Main Panel/Play" on Canvas/Main Panel/Play, `t` ends
  // at Canvas, so the path fits unanchored but not anchored; only a null `t` means that the first
  // name was a root.
  const Transform* t = &object.transform();
  for (size_t i = names.size(); i-- > 0;) {
    if (!t || t->gameObject().name() != names[i]) return false;
    t = t->parent();
  }
  return !anchored || t == nullptr;
}

// Walks depth first, parent before children, and fills each slot once, so each holds the first
// match in hierarchy order. An inactive match does not end the walk, because an active one found
// later outranks it.
void collect(GameObject& object, const std::vector<std::string_view>& names, bool anchored,
             bool includeInactive, GameObject*& firstActive, GameObject*& firstInactive) {
  if (object.destroyPending()) return;
  const bool active = object.activeInHierarchy();
  if (!active && !includeInactive) return;  // nothing under an inactive object is active either
  if (matches(object, names, anchored)) {
    if (active && !firstActive) firstActive = &object;
    if (!active && !firstInactive) firstInactive = &object;
  }
  if (firstActive) return;
  for (Transform* child : object.transform().children()) {
    collect(child->gameObject(), names, anchored, includeInactive, firstActive, firstInactive);
    if (firstActive) return;
  }
}

// Stream formatting keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", where
// std::to_string would give "0.500000".
std::string formatFloat(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A mistyped --data-dir with --fresh must never wipe a home folder or the disk.
bool isPrecious(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  // The path is compared after links and ".." are resolved, so another spelling of the same folder
  // is still recognised. A path that cannot be resolved counts as precious.
  if (ec || target == target.root_path()) return true;
  if (const char* home = std::getenv("HOME"); home && *home) {
    const fs::path h = fs::weakly_canonical(home, ec);
    // The home folder itself or any folder above it.
    for (fs::path p = h; !p.empty(); p = p.parent_path()) {
      if (p == target) return true;
      // The parent of a root path is the root itself, so without this break the loop would never
      // end. With HOME=/home/ann the folders tested are /home/ann, /home and /.
      if (p == p.root_path()) break;
    }
  }
  return false;
}

// The first entry under `dir` (in name order) that the game does not write there, as a path
// relative to `top` ("" when there is none): every file must be one of `own`'s files and every
// folder one of its folders. Links are never followed and count as foreign.
std::string foreignEntry(const std::filesystem::path& dir, const std::filesystem::path& top, const DataFolderNames& own) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  if (ec) return dir.lexically_relative(top).generic_string();
  std::sort(entries.begin(), entries.end());
  for (const fs::path& path : entries) {
    const std::string relative = path.lexically_relative(top).generic_string();
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!ec && fs::is_directory(status) && own.ownsFolder(relative)) {
      if (std::string inner = foreignEntry(path, top, own); !inner.empty()) return inner;
      continue;
    }
    if (ec || !fs::is_regular_file(status) || !own.ownsFile(relative)) return relative;
  }
  return "";
}

}  // namespace

bool Harness::emptyDataFolder(const std::string& dir, const std::string& storeFile, const DataFolderNames& names,
                              std::string& problem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (dir.empty() || !fs::exists(dir, ec)) return true;
  if (isPrecious(dir)) {
    problem = "refusing to empty " + dir + ": it is the root or a home folder";
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    problem = "refusing to empty " + dir + ": it is not a folder";
    return false;
  }
  DataFolderNames own = names;
  for (const std::string& name : SettingsStore::filesNamed(storeFile)) own.add(name);
  ScenarioOutputs::addListed(dir, own);
  if (std::string other = foreignEntry(dir, dir, own); !other.empty()) {
    problem = "refusing to empty " + dir + ": it holds \"" + other + "\", which the game does not write";
    return false;
  }
  fs::remove_all(dir, ec);
  if (ec) {
    problem = "cannot empty data folder " + dir + ": " + ec.message();
    return false;
  }
  return true;
}

// The current launch's log lines; the log's listeners may be called on any thread.
struct Harness::LaunchLog {
  static constexpr size_t kLimit = 20000;
  mutable std::mutex mutex;
  std::deque<std::string> lines;
};

Harness::Harness(HarnessDef def)
    : def_(std::move(def)),
      launchLog_(std::make_shared<LaunchLog>()),
      nativeWidth_(Screen::width()),
      nativeHeight_(Screen::height()) {
  dt_ = def_.fps > 0 ? 1.f / def_.fps : 1.f / 60;
  logListener_ = Log::addListener([log = launchLog_](LogLevel, std::string_view line) {
    std::lock_guard lock(log->mutex);
    log->lines.emplace_back(line);
    if (log->lines.size() > LaunchLog::kLimit) log->lines.pop_front();
  });
  std::string problem;
  if (def_.fresh && !emptyDataFolder(def_.dataDir, def_.storeFile, DataFolderNames::game(), problem)) {
    Log::warning(LogTag::Harness, problem);
  }
  launch();
}

// quit() comes first, while the listener can still record what the game logs on its way out. It
// also clears the resolution handler, so restoring the screen size cannot reach a destroyed world.
Harness::~Harness() {
  quit();
  Log::removeListener(logListener_);
  Screen::setSize(nativeWidth_, nativeHeight_);
  ScreenCapture::setSource(nullptr);
  Reachability::clearOverride();
  SystemInfo::clearOverrides();
  UrlOpener::clearRecord();
}

World& Harness::world() const {
  QV_ASSERT(world_, "the harness is not running");
  return *world_;
}

SceneManager& Harness::scenes() const {
  QV_ASSERT(scenes_, "the harness is not running");
  return *scenes_;
}

void Harness::launch() {
  if (world_) quit();
  {
    std::lock_guard lock(launchLog_->mutex);
    launchLog_->lines.clear();
  }
  Application::setHeadless(true);
  Application::clearQuitRequest();
  if (!def_.dataDir.empty()) Application::setPersistentDataPath(def_.dataDir);
  world_ = std::make_unique<World>();
  world_->makeCurrent();
  world_->random().seed(def_.seed);
  scenes_ = std::make_unique<SceneManager>(*world_);
  ui::EventSystem::of(*world_);  // input works from the first frame, as in the app
  // One frame size for drawing, capture and input: the screen's. A launch starts at the device's
  // own size, as a new process does; a resolution change (the game lowering it) resizes the frame.
  Screen::setSize(nativeWidth_, nativeHeight_);
  ui::EventSystem::of(*world_).input().setScreenSize(
      {static_cast<float>(nativeWidth_), static_cast<float>(nativeHeight_)});
  Screen::setResolutionHandler([world = world_.get()](int width, int height, bool) {
    ui::EventSystem::of(*world).input().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  });
  ScreenCapture::setSource([this] {
    std::string problem;
    return captureGameFrame(problem);
  });
  if (!def_.dataDir.empty()) {
    store_.open((std::filesystem::path(def_.dataDir) / def_.storeFile).string());
  }
  Prefs::use(&store_);
  world_->adoptSystem(std::make_unique<StoreAutoFlush>(store_));
  ++launches_;
  if (def_.onLaunch) def_.onLaunch(*this);
}

// Does nothing when no world runs, so restart() and the destructor may call it at any time. The
// world stays reachable through world() until onQuit returns.
void Harness::quit() {
  if (!world_) return;
  Screen::setResolutionHandler(nullptr);  // it reaches this world's input
  world_->makeCurrent();
  // Behaviours get their quit call before the flush, so values they save in it are written too.
  world_->sendQuit();
  store_.flush();
  if (def_.onQuit) def_.onQuit(*this);
  // The scene manager was built on the world and the world's auto-flush system refers to the
  // store, so they go in this order: scenes, world, store.
  scenes_.reset();
  world_.reset();
  // Prefs is released only if it still uses this store; another store set meanwhile stays in
  // place.
  if (Prefs::store() == &store_) Prefs::use(nullptr);
  store_.close();
}

// ---- objects -------------------------------------------------------------------------------------

GameObject* Harness::find(std::string_view path, bool includeInactive) const {
  if (!world_) return nullptr;
  const bool anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  const auto names = slashParts(path);
  for (auto name : names) if (name.empty()) return nullptr;
  GameObject* firstActive = nullptr;
  GameObject* firstInactive = nullptr;
  for (GameObject* root : world_->allRoots()) {
    collect(*root, names, anchored, includeInactive, firstActive, firstInactive);
    if (firstActive) return firstActive;
  }
  return includeInactive ? firstInactive : nullptr;
}

// The result has no leading '/', so find() treats it as unanchored and, where names repeat, may
// return a different object.
std::string Harness::pathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

// ---- time ----------------------------------------------------------------------------------------

void Harness::stepFrames(int frames) {
  // The world is checked before each frame, so stepping stops once it is gone; a count of zero or
  // less does nothing.
  for (int i = 0; i < frames && world_; ++i) {
    world_->makeCurrent();
    world_->tick(dt_);
  }
}

int Harness::stepSeconds(double seconds) {
  if (seconds <= 0) return 0;
  // A small slack keeps 0.5 s at 60 fps at 30 frames despite rounding in the division.
  const double count = std::ceil(seconds / dt_ - 1e-4);
  // Checked before the cast, because converting a double that does not fit an int is undefined.
  QV_ASSERT(count <= INT_MAX, "stepSeconds: more frames than an int holds");
  const int frames = static_cast<int>(count);
  stepFrames(frames);
  return frames;
}

bool Harness::stepUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const double count = std::ceil(timeoutSeconds / dt_ - 1e-4);
  QV_ASSERT(count <= INT_MAX, "stepUntil: more frames than an int holds");
  const int limit = static_cast<int>(count);
  // A timeout of 1 s at 60 fps allows 60 frames and 61 checks, the last one after the final frame.
  // With a timeout of zero or less, `done` is asked once and no frame runs.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    stepFrames(1);
  }
  return done();
}

// ---- keys and log --------------------------------------------------------------------------------

std::optional<std::string> Harness::describeKey(const std::string& key) const {
  if (!store_.hasKey(key)) return std::nullopt;
  // The store answers a reader of another type with the fallback, so two different fallbacks
  // tell the stored type apart.
  if (store_.getInt(key, 0) == store_.getInt(key, 1)) return "int " + std::to_string(store_.getInt(key));
  const float f0 = store_.getFloat(key, 0.f), f1 = store_.getFloat(key, 1.f);
  // NaN is not equal to itself, so a stored NaN needs its own test or it would be described as a
  // string.
  if (f0 == f1 || (std::isnan(f0) && std::isnan(f1))) return "float " + formatFloat(store_.getFloat(key));
  return "string \"" + store_.getString(key) + "\"";
}

bool Harness::logContains(std::string_view text) const {
  std::lock_guard lock(launchLog_->mutex);
  return std::any_of(launchLog_->lines.begin(), launchLog_->lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> Harness::logLines() const {
  // Returns a copy made under the lock, so the caller can read it while other threads keep
  // logging.
  std::lock_guard lock(launchLog_->mutex);
  return {launchLog_->lines.begin(), launchLog_->lines.end()};
}

}  // namespace qv

namespace qv {

Pixmap Harness::drawFrame(bool overlays, std::string& problem) {
  if (!world_) return problem = "the game is not running", Pixmap();
  Pixmap frame;
  if (def_.capture) {
    frame = def_.capture(*world_);
  } else {
    const Vec2 size = events().screenSize();
    if (!renderer_ || renderer_->screenSize() != size) {
      renderer_ = render::Renderer::offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    if (!renderer_) return problem = "no offscreen renderer could be made", Pixmap();
    renderer_->draw(*world_, size);
    frame = overlays ? renderer_->capture() : renderer_->captureGame();
  }
  if (frame.empty()) problem = "the renderer gave an empty frame";
  return frame;
}

Pixmap Harness::captureFrame(std::string& problem) { return drawFrame(true, problem); }

Pixmap Harness::captureGameFrame(std::string& problem) { return drawFrame(false, problem); }

bool Harness::saveScreenshot(const std::string& file, std::string& problem) {
  const Pixmap frame = captureFrame(problem);
  if (frame.empty()) return false;
  const auto bytes = PngCodec::encode(frame);
  std::error_code ec;
  const auto parent = std::filesystem::path(file).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Written beside the target and renamed over it, so that a process killed mid-write leaves the
  // old picture or the new one under the name, never half of one.
  const std::string part = file + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(part, ec);
      return problem = "cannot write " + file, false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return problem = "cannot write " + file, false;
  }
  return true;
}

}  // namespace qv

namespace qv {

// ---- pointer and keys ----------------------------------------------------------------------------

bool PressResult::reachedTarget() const {
  return !overlay && hit && target && (hit == target || hit->transform().isChildOf(target->transform()));
}

ui::EventSystem& Harness::events() const { return ui::EventSystem::of(world()); }

Vec2 Harness::referenceToScreen(Vec2 reference) const {
  return ui::CanvasScaler{}.referenceToScreen(reference, events().screenSize());
}

std::optional<Vec2> Harness::screenPointOf(const GameObject& object) const { return events().screenPointOf(object); }

namespace {

PressResult locate(const Harness& h, GameObject* target, std::string_view path, std::optional<Vec2>& at) {
  PressResult r;
  r.target = target;
  if (!r.target) {
    r.problem = "no object at \"" + std::string(path) + "\"";
  } else if (!r.target->activeInHierarchy()) {
    r.problem = "the object at \"" + std::string(path) + "\" is inactive";
  } else if (!(at = h.screenPointOf(*r.target))) {
    r.problem = "the object at \"" + std::string(path) + "\" has no place on screen";
  }
  if (!r.problem.empty()) return r;
  if (InputOverlay::takerAt(*at, h.events().screenSize())) {
    r.overlay = true;
    Log::info(LogTag::Harness, "the press on \"" + Harness::pathOf(*r.target) +
                                   "\" lands on a platform layer above the game (an ad, a form or a prompt)");
    return r;
  }
  r.hit = h.events().raycast(*at);
  if (r.hit && !r.reachedTarget()) {
    Log::info(LogTag::Harness, "the press on \"" + Harness::pathOf(*r.target) + "\" lands on \"" + Harness::pathOf(*r.hit) +
                             "\", which covers it");
  }
  return r;
}

}  // namespace

PressResult Harness::press(std::string_view path) {
  // Inactive objects are searched too, so the caller reads "is inactive" instead of "no object".
  GameObject* target = find(path, true);
  if (target) return press(*target);
  std::optional<Vec2> unused;
  return locate(*this, nullptr, path, unused);
}

PressResult Harness::press(GameObject& object) {
  std::optional<Vec2> at;
  PressResult r = locate(*this, &object, pathOf(object), at);
  if (!r.ok()) return r;
  tapScreen(*at);
  return r;
}

void Harness::tapScreen(Vec2 screenPx) {
  events().input().pointerDown(0, screenPx);
  stepFrames(1);
  if (!running()) return;
  events().input().pointerUp(0, screenPx);
  stepFrames(1);
}

PressResult Harness::drag(std::string_view path, Vec2 delta, int frames) {
  std::optional<Vec2> at;
  PressResult r = locate(*this, find(path, true), path, at);
  if (!r.ok()) return r;
  // At least one move is made, so the pointer reaches the end point before it is released.
  if (frames < 1) frames = 1;
  const float scale = ui::CanvasScaler{}.scaleFactor(events().screenSize());
  // At a scale of 0.5, a delta of (100, 200) becomes (50, -100) screen pixels.
  const Vec2 screenDelta{delta.x * scale, -delta.y * scale};  // screen y grows downwards
  events().input().pointerDown(0, *at);
  stepFrames(1);
  // Six frames move to 1/6, 2/6 and so on up to the full delta, so the default drag takes eight
  // frames with the press and the release. running() is tested before each input because events()
  // asserts without a world.
  for (int i = 1; i <= frames && running(); ++i) {
    events().input().pointerMove(0, *at + screenDelta * (static_cast<float>(i) / frames));
    stepFrames(1);
  }
  if (!running()) return r;
  events().input().pointerUp(0, *at + screenDelta);
  stepFrames(1);
  return r;
}

GameObject* Harness::tapAt(Vec2 reference) {
  const Vec2 at = referenceToScreen(reference);
  GameObject* hit = InputOverlay::takerAt(at, events().screenSize()) ? nullptr : events().raycast(at);
  tapScreen(at);
  return hit;
}

bool Harness::pressGui(std::string_view label, std::string& problem) {
  std::string drawn;
  for (const ui::GuiCommand& c : events().guiCommands()) {
    if (c.kind != ui::GuiCommand::Kind::Button) continue;
    if (c.text == label) {
      tapScreen(c.rect.center());
      return true;
    }
    drawn += (drawn.empty() ? "\"" : ", \"") + c.text + "\"";
  }
  problem = "no GUI button \"" + std::string(label) + "\" in the last frame (buttons: " +
            (drawn.empty() ? "none" : drawn) + ")";
  return false;
}

void Harness::back() {
  events().input().keyDown(KeyCode::Escape);
  stepFrames(1);
  if (!running()) return;
  events().input().keyUp(KeyCode::Escape);
  stepFrames(1);
}

// ---- UI readers ----------------------------------------------------------------------------------

std::optional<std::string> Harness::text(std::string_view path) const {
  GameObject* o = find(path, true);
  auto* t = o ? o->getComponent<ui::Text>() : nullptr;
  if (!t) return std::nullopt;
  return t->text;
}

std::optional<std::string> Harness::spritePath(std::string_view path) const {
  GameObject* o = find(path, true);
  auto* image = o ? o->getComponent<ui::Image>() : nullptr;
  if (!image) return std::nullopt;
  // An image without a sprite gives "", which callers can tell from nullopt for no image at all.
  return image->sprite ? image->sprite->name : std::string();
}

std::optional<float> Harness::fill(std::string_view path) const {
  GameObject* o = find(path, true);
  auto* image = o ? o->getComponent<ui::Image>() : nullptr;
  if (!image) return std::nullopt;
  return image->fillAmount();
}

}  // namespace qv
