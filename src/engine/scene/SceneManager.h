#pragma once
// Scenes of one world: a build table of named builders, loads by name or build index, background
// loads with progress and held activation, the active scene, and scene-loaded listeners.
//
//   SceneManager& scenes = SceneManager::install(world);   // one per world; SceneManager::current()
//   scenes.registerScene("Loading", buildLoading);    // build index 0
//   scenes.registerScene("Main", buildMain);          // build index 1
//   scenes.loadSceneImmediate("Loading");             // the app, before the first frame
//   SceneManager::current().loadScene("Main");        // game code: switches at the end of the frame
//
// A builder creates the scene's objects; the manager runs it between world.beginBuild and
// world.endBuild, so every awake and enable of the new scene runs after the builder and before
// any start (starts run in the next frame's update pass).
//
// Life cycle of one load request (requests are served first come, first served; a later request
// waits while an earlier one is held):
//   queued      waiting behind an earlier request; progress 0;
//   loading     at each end of frame progress climbs by 0.9 / loadingFrames (3 frames by default;
//               0 for loadScene), counting the frame of the request;
//   ready       progress 0.9; waits here while allowSceneActivation is false;
//   activating  at the end of the frame it became ready and allowed: every object of the old
//               scenes is destroyed at once (onDisable, onDestroy), except those marked
//               dontDestroyOnLoad; then the builder runs, awake/enable run, the active scene
//               changes and the scene-loaded listeners are called (name, build index);
//   done        progress 1, isDone(); a routine awaiting it resumes in the next frame.
// At most one scene activates per frame; loads requested while one activates (from a builder, a
// hook or a listener) are queued.
// An unknown name or index logs one "[Scene]" line and changes nothing (async: an empty operation,
// done at once).
//
// Main thread only. A manager made with `install` belongs to its world; one made directly must be
// destroyed before its world.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/core/World.h"

namespace qv {

class SceneManager final : public System {
 public:
  using Builder = std::function<void(World&)>;
  using LoadedListener = std::function<void(const std::string& name, int buildIndex)>;
  struct SceneInfo {
    std::string name;     // "" before the first load
    int buildIndex = -1;
  };

  explicit SceneManager(World& world);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager() override;

  // The manager of the current world (asserts that it has one), or of `world` (nullptr if none).
  static SceneManager& current();
  static SceneManager* of(const World& world);
  // Makes one that the world owns (World::adoptSystem) and returns it.
  static SceneManager& install(World& world);
  World& world() const { return *world_; }

  // Build table ------------------------------------------------------------------------------
  // Appends a scene; names are unique (a second registration of a name is a programmer error).
  void registerScene(std::string name, Builder builder);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  // The name at a build index; "" when out of range.
  const std::string& sceneName(int index) const;
  int indexOf(std::string_view name) const;  // -1 when absent
  bool hasScene(std::string_view name) const { return indexOf(name) >= 0; }

  // Loading ----------------------------------------------------------------------------------
  // Switches at the end of the current frame; false (and a log line) for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  AsyncSceneLoad loadSceneAsync(std::string_view name);
  AsyncSceneLoad loadSceneAsync(int buildIndex);
  // Switches now, ahead of any queued request. For the app before its first frame and for test
  // harnesses; never from a hook of an object of the scene being replaced.
  bool loadSceneImmediate(std::string_view name);
  bool loadSceneImmediate(int buildIndex);
  // True while a request is queued, loading or held.
  bool loading() const { return !requests_.empty(); }
  // End-of-frame steps a background load takes to reach 0.9.
  void setLoadingFrames(int frames) { loadingFrames_ = frames < 1 ? 1 : frames; }

  SceneInfo activeScene() const { return active_; }
  // The active scene's name, valid until the next activation (for checks made every frame).
  const std::string& activeSceneName() const { return active_.name; }
  // The world scene id (GameObject::scene()) of the active scene's objects.
  int activeSceneId() const { return world_->activeScene(); }

  // Called after each activation, once every awake and enable of the new scene has run.
  int onSceneLoaded(LoadedListener listener);
  void removeSceneLoaded(int id);

  // Drops cached resources nobody holds (Resources::unloadUnused) at the end of the next frame.
  AsyncOperation unloadUnusedAssets();

  void onPhase(FramePhase phase) override;

 private:
  struct Scene {
    std::string name;
    Builder builder;
  };
  struct Request {
    int buildIndex;
    int steps;        // end-of-frame steps until ready
    int stepsDone = 0;
    AsyncSceneLoad op;
  };
  struct Unload {
    uint64_t requestFrame;
    AsyncOperation op;
  };

  int resolve(std::string_view name) const;  // logs when unknown
  bool checkIndex(int buildIndex) const;     // logs when out of range
  AsyncSceneLoad enqueue(int buildIndex, int steps);
  void activate(int buildIndex);
  void serveRequests();

  World* world_;
  std::vector<Scene> scenes_;
  std::vector<Request> requests_;
  std::vector<Unload> unloads_;
  std::vector<std::pair<int, LoadedListener>> listeners_;
  SceneInfo active_;
  int nextListenerId_ = 1;
  int nextSceneId_ = 2;  // the world starts in scene 1; 0 holds the objects that survive loads
  int loadingFrames_ = 3;
  bool activating_ = false;
};

}  // namespace qv
