#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace qv {
namespace {

std::vector<std::pair<const World*, SceneManager*>>& sceneManagers() {
  static std::vector<std::pair<const World*, SceneManager*>> r;
  return r;
}

const std::string kNoSceneName;

}  // namespace

SceneManager::SceneManager(World& world) : world_(&world) {
  QV_ASSERT(!of(world), "a world has one SceneManager");
  sceneManagers().emplace_back(&world, this);
  world.addSystem(this);
}

SceneManager::~SceneManager() {
  world_->removeSystem(this);
  std::erase_if(sceneManagers(), [this](const auto& e) { return e.second == this; });
}

SceneManager& SceneManager::current() {
  SceneManager* m = of(World::current());
  QV_ASSERT(m, "the current world has no SceneManager");
  return *m;
}

SceneManager& SceneManager::install(World& world) {
  return static_cast<SceneManager&>(world.adoptSystem(std::make_unique<SceneManager>(world)));
}

SceneManager* SceneManager::of(const World& world) {
  for (const auto& [w, m] : sceneManagers()) if (w == &world) return m;
  return nullptr;
}

// ---- build table ---------------------------------------------------------------------------------

void SceneManager::registerScene(std::string name, Builder builder) {
  QV_ASSERT(!name.empty(), "a scene needs a name");
  QV_ASSERT(indexOf(name) < 0, "scene names in the build table are unique");
  QV_ASSERT(builder, "a scene needs a builder");
  // Scenes are only appended, so a build index keeps its meaning and queued requests can store it.
  scenes_.push_back({std::move(name), std::move(builder)});
}

const std::string& SceneManager::sceneName(int index) const {
  return index >= 0 && index < sceneCount() ? scenes_[size_t(index)].name : kNoSceneName;
}

int SceneManager::indexOf(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) if (scenes_[i].name == name) return int(i);
  return -1;
}

int SceneManager::resolve(std::string_view name) const {
  const int index = indexOf(name);
  if (index < 0) {
    Log::error(LogTag::Scene, "no scene \"" + std::string(name) + "\" in the build table (" +
                            std::to_string(sceneCount()) + " scenes); load ignored");
  }
  return index;
}

bool SceneManager::checkIndex(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < sceneCount()) return true;
  Log::error(LogTag::Scene, "no scene at build index " + std::to_string(buildIndex) + " (" +
                          std::to_string(sceneCount()) + " scenes); load ignored");
  return false;
}

// ---- loading -------------------------------------------------------------------------------------

AsyncSceneLoad SceneManager::enqueue(int buildIndex, int steps) {
  AsyncSceneLoad op(AsyncOperation::make());
  requests_.push_back({buildIndex, steps, 0, op});
  return op;
}

bool SceneManager::loadScene(std::string_view name) {
  const int index = resolve(name);
  return index >= 0 && loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
  if (!checkIndex(buildIndex)) return false;
  // With zero steps the request is ready at the first end of frame that finds it at the front.
  enqueue(buildIndex, 0);
  return true;
}

AsyncSceneLoad SceneManager::loadSceneAsync(std::string_view name) {
  const int index = resolve(name);
  return index >= 0 ? loadSceneAsync(index) : AsyncSceneLoad{};
}

AsyncSceneLoad SceneManager::loadSceneAsync(int buildIndex) {
  if (!checkIndex(buildIndex)) return {};
  // The frame count is fixed here; a later setLoadingFrames does not change requests already
  // queued.
  return enqueue(buildIndex, loadingFrames_);
}

bool SceneManager::loadSceneImmediate(std::string_view name) {
  const int index = resolve(name);
  return index >= 0 && loadSceneImmediate(index);
}

bool SceneManager::loadSceneImmediate(int buildIndex) {
  // A nested activation would destroy the scene being built and clear activating_ while the outer
  // one still runs.
  QV_ASSERT(!activating_, "loadSceneImmediate while a scene activates; use loadScene");
  if (!checkIndex(buildIndex)) return false;
  activate(buildIndex);
  return true;
}

void SceneManager::activate(int buildIndex) {
  activating_ = true;
  World& w = *world_;
  // Hooks, builder and listeners may ask for the current world, so this one is made current for
  // the switch and the earlier one restored at the end. If there was none, this world stays
  // current.
  World* previous = World::currentOrNull();
  w.makeCurrent();

  // Hooks of dying objects may create or destroy others: work on handles, and sweep again for
  // roots such hooks made in the old scenes.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<Handle> doomed;
    for (GameObject* root : w.allRoots()) if (root->scene() != 0) doomed.push_back(root->handle());
    // Usually the second pass finds nothing and stops. The limit of four keeps hooks that create
    // new roots each time from looping forever.
    if (doomed.empty()) break;
    for (Handle h : doomed) {
      // An earlier root's hook may have destroyed this object or put it under a parent; either way
      // it is no longer a root to destroy here.
      if (GameObject* o = w.resolveObject(h); o && !o->transform().parent()) w.destroyImmediate(*o);
    }
  }

  const Scene scene = scenes_[size_t(buildIndex)];  // a copy: the builder may register scenes
  // Each activation takes a fresh id, so loading the same build index twice gives two different
  // scene ids.
  w.beginBuild(nextSceneId_++);
  scene.builder(w);
  w.endBuild();
  // Set after endBuild, so the builder and the awake and enable hooks still read the previous
  // scene from activeScene().
  active_ = {scene.name, buildIndex};
  Log::info(LogTag::Scene, "loaded \"" + scene.name + "\" (build index " + std::to_string(buildIndex) + ")");

  // Listeners may add or remove listeners while being called, so the loop walks a copy. One
  // removed by an earlier listener is skipped, and one added now waits for the next load.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [id = id](const auto& e) { return e.first == id; });
    if (stillThere) listener(scene.name, buildIndex);
  }
  if (previous) previous->makeCurrent();
  activating_ = false;
}

void SceneManager::serveRequests() {
  if (requests_.empty() || activating_) return;
  Request& r = requests_.front();
  // With 3 steps progress reads 0.3, 0.6 and 0.9 on successive frames, and the third call can go
  // on to activate at once.
  if (r.stepsDone < r.steps) {
    ++r.stepsDone;
    // Exactly 0.9 when ready: loading screens compare against it.
    r.op.setProgress(r.stepsDone == r.steps ? 0.9f : 0.9f * float(r.stepsDone) / float(r.steps));
  }
  if (r.stepsDone < r.steps || !r.op.allowSceneActivation()) return;
  // Taken out of the queue before activation, because a builder, hook or listener may enqueue a
  // load and move the vector's storage under r. The operation completes only after the listeners
  // have run.
  Request ready = std::move(r);
  requests_.erase(requests_.begin());
  activate(ready.buildIndex);
  ready.op.complete();
}

int SceneManager::onSceneLoaded(LoadedListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Returns the id just stored, then advances, so ids are not reused after a removal.
  return nextListenerId_++;
}

void SceneManager::removeSceneLoaded(int id) {
  std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
}

AsyncOperation SceneManager::unloadUnusedAssets() {
  AsyncOperation op = AsyncOperation::make();
  unloads_.push_back({world_->time().frameCount, op});
  return op;
}

void SceneManager::onPhase(FramePhase phase) {
  if (phase != FramePhase::EndOfFrame) return;
  // Runs ahead of the unloads, so a sweep due in this frame can also drop what the replaced scene
  // held.
  serveRequests();
  if (unloads_.empty()) return;
  const uint64_t frame = world_->time().frameCount;
  std::vector<Unload> due;
  for (auto it = unloads_.begin(); it != unloads_.end();) {
    // A request made in frame 10 is not due at the end of frame 10, only at the end of frame 11.
    if (it->requestFrame < frame) {
      due.push_back(std::move(*it));
      it = unloads_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // One sweep serves all requests that are due.
  const int dropped = Resources::unloadUnused();
  Log::info(LogTag::Scene, "unloaded " + std::to_string(dropped) + " unused assets");
  for (auto& u : due) u.op.complete();
}

}  // namespace qv
