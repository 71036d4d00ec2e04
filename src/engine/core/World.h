#pragma once
// The world: every object of the running game, the clock, and the frame loop.
//
// Contents:
//   1. objects: create, copy, destroy (end of frame, or after a delay), find, scenes
//   2. handles: resolve checked handles to objects and components
//   3. time: scaled and unscaled frame time, time scale, fixed step
//   4. frame: tick(dt) runs one frame in this order:
//        input systems, fixed steps (fixedUpdate, physics systems, FixedStep routines),
//        start of new behaviours, update, routines (frame and timed waits), delayed calls,
//        tween systems, lateUpdate, render systems, GUI (onGUI, GUI systems),
//        end-of-frame routines, destruction of destroyed objects.
//   5. systems: engine services (input, tweens, physics, renderer) hook into the frame phases.
//   The world also keeps the one instance of each class that keeps one (singletons(), Singleton.h).
//
// Static facades (Time, Random, Prefs, the scene manager) act on the current world: the one most
// recently made current (the app's or a test's). Handles resolve in the world that made them
// (`id()`, `withId`), whichever is current. Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <atomic>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/OpArg.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/routine/RoutineScheduler.h"

namespace qv {

class Behaviour;

enum class FramePhase { Input, Physics, Tweens, Render, Gui, EndOfFrame };

// An engine service that runs in one or more frame phases (the tween system, the renderer...).
class System {
 public:
  virtual ~System() = default;
  virtual void onPhase(FramePhase phase) = 0;
  // Called when an object is about to be freed (its handle still resolves).
  virtual void onObjectDestroyed(GameObject&) {}
  // Called when a component destroyed on its own is about to be freed (its handle still resolves).
  virtual void onComponentDestroyed(Component&) {}
};

struct TimeState {
  double time = 0;             // scaled seconds since start
  double unscaledTime = 0;     // real seconds since start (as the world was ticked)
  float deltaTime = 0;         // scaled seconds of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  double fixedTime = 0;
  uint64_t frameCount = 0;
};

// Maps originals to copies while a hierarchy is copied; components use it in remapRefs.
class CloneMap {
 public:
  void add(Handle original, Handle copy) { pairs_.push_back({original, copy}); }
  // The copy of `original`, or `original` itself when it lies outside the copied hierarchy.
  Handle map(Handle original) const;
 private:
  std::vector<std::pair<Handle, Handle>> pairs_;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current();
  static World* currentOrNull();
  void makeCurrent();
  // This world's id, stamped into its handles; never 0, never used by another world of the process.
  uint32_t id() const { return id_; }
  // The live world with this id, or nullptr (a world that ended, or 0).
  static World* withId(uint32_t id);

  // 1. Objects ---------------------------------------------------------------------------------
  // A new active object at the root (or under `parent`), in the active scene.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Copies `original` with its children and components; the copy keeps the original's active flag.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Destroys at the end of this frame, or after `delay` scaled seconds.
  void destroy(GameObject& object, float delay = 0);
  void destroy(Component& component);
  // Destroys at once (scene unloads, world teardown); never call it from the object's own hooks.
  void destroyImmediate(GameObject& object);
  // Moves a root object into the scene that survives loads.
  void dontDestroyOnLoad(GameObject& object);

  GameObject* find(std::string_view name) const;   // active objects only; "a/b" paths from a root
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> roots(int scene) const;
  std::vector<GameObject*> allRoots() const;
  // Visits every root object without allocating; `f` must not create or free objects.
  template <class F>
  void forEachRoot(F&& f) const {
    for (const auto& o : objects_) if (o && !o->transform_.parent()) f(*o);
  }
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (auto* r : allRoots()) if (auto* t = r->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  size_t objectCount() const { return liveObjects_; }

  // Scenes: new objects go into the active scene. A scene builder runs between beginBuild and
  // endBuild; hooks are held back until endBuild, which runs every awake and enable.
  int activeScene() const { return activeScene_; }
  void setActiveScene(int scene) { activeScene_ = scene; }
  void beginBuild(int scene);
  void endBuild();
  bool building() const { return buildDepth_ > 0; }
  // Destroys every root of a scene at once.
  void unloadScene(int scene);

  // 2. Handles ---------------------------------------------------------------------------------
  // nullptr for a handle of another world, of a freed slot, or of the other kind.
  GameObject* resolveObject(Handle h) const;
  Component* resolveComponent(Handle h) const;

  // 3. Time ------------------------------------------------------------------------------------
  const TimeState& time() const { return time_; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void setFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
  std::mt19937& random() { return random_; }

  // 4. Frame -----------------------------------------------------------------------------------
  // Runs one frame of `realSeconds` of real time.
  void tick(float realSeconds);
  // Runs one frame of the time the clock reports (a SteppedClock of 1/60 s unless set).
  void tick() { tick(static_cast<float>(clock_->elapsed())); }
  void setClock(Clock* clock) { clock_ = clock ? clock : &steppedClock_; }
  Clock& clock() { return *clock_; }
  // Time values for other threads (SDK callbacks): published at the start of every frame.
  struct TimeSnapshot {
    double time, unscaledTime;
    uint64_t frameCount;
  };
  TimeSnapshot timeSnapshot() const {
    return {publishedTime_.load(std::memory_order_relaxed), publishedUnscaled_.load(std::memory_order_relaxed),
            publishedFrame_.load(std::memory_order_relaxed)};
  }
  // Application events, sent to every active behaviour.
  void sendFocus(bool focused);
  void sendPause(bool paused);
  void sendQuit();

  RoutineScheduler& routines() { return routines_; }
  // The one instance of each class that keeps one (Singleton.h); it ends with the world.
  SingletonRegistry& singletons() { return singletons_; }
  const SingletonRegistry& singletons() const { return singletons_; }

  // 5. Systems ---------------------------------------------------------------------------------
  void addSystem(System* system);
  void removeSystem(System* system);
  // Adds a system that the world owns and destroys with itself, after its objects.
  System& adoptSystem(std::unique_ptr<System> system);
  // The first added system of type T (the tween system...), or nullptr.
  template <class T>
  T* findSystem() const {
    for (System* s : systems_) if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }
  // Behaviours whose lifecycle hooks run this frame (for physics and GUI systems).
  template <class F>
  void forEachActiveBehaviour(F&& f) {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && isLive(*b)) f(*b);
    }
  }
  // The same for the behaviours whose class has the per-frame hook `hook` (each hook keeps its own
  // list, in the registry's order), so a pass costs only what has that hook.
  template <class F>
  void forEachActiveBehaviourWith(FrameHook hook, F&& f) {
    const std::vector<Behaviour*>& list = hooked_[hookSlot(hook)];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = list[i];
      if (b && isLive(*b)) f(*b);
    }
  }

  // Used by GameObject and Behaviour.
  void onAttached(Component& component);
  void onActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void onEnabledChanged(Behaviour& behaviour);
  void addInvoke(Behaviour& behaviour, std::string_view name, float delay, float rate);
  void cancelInvokes(const Behaviour& behaviour, std::string_view name, bool all);
  bool hasInvoke(const Behaviour& behaviour, std::string_view name, bool any) const;

 private:
  struct Slot {
    void* ptr = nullptr;
    uint32_t generation = 1;
    bool isObject = false;
  };
  struct Invoke {
    Behaviour* target;
    Handle handle;
    std::string name;
    double due;
    float rate;  // < 0: once
  };
  struct DelayedDestroy {
    Handle object;
    double due;
  };

  Handle allocateSlot(void* ptr, bool isObject);
  void freeSlot(Handle h);
  bool isLive(const Behaviour& b) const;
  void activate(GameObject& object);
  void deactivate(GameObject& object);
  void wakeAndEnable(Behaviour& b);
  void runStarts();
  void runInvokes();
  void runPhase(FramePhase phase);
  void flushDestroyed();
  void collectSubtree(GameObject& object, std::vector<GameObject*>& out);
  void freeObject(GameObject& object);
  void compact();
  void unregister(Behaviour& b);
  GameObject& copyTree(const GameObject& original, GameObject* parent, CloneMap& map,
                       std::vector<GameObject*>& made);

  const uint32_t id_;  // first: the routine scheduler is made with it
  std::vector<std::unique_ptr<GameObject>> objects_;   // owner; nulls compacted at frame end
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Behaviour*> behaviours_;                 // registry; nulls compacted at frame end
  std::vector<Behaviour*> startQueue_;
  std::vector<Invoke> invokes_;
  std::string invokeName_;  // the name being invoked (see runInvokes)
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<GameObject*> building_;
  std::vector<System*> systems_;
  std::vector<std::unique_ptr<System>> ownedSystems_;
  RoutineScheduler routines_;
  SingletonRegistry singletons_{*this};
  TimeState time_;
  SteppedClock steppedClock_;
  Clock* clock_ = &steppedClock_;
  std::atomic<double> publishedTime_{0}, publishedUnscaled_{0};
  std::atomic<uint64_t> publishedFrame_{0};
  std::mt19937 random_{12345};
  double fixedAccumulator_ = 0;
  size_t liveObjects_ = 0;
  int activeScene_ = 1;
  int buildDepth_ = 0;
  bool needsCompact_ = false;
  // Registered behaviours with each per-frame hook (FrameHook bits, lowest first); nulls
  // compacted with the registry.
  static constexpr int hookSlot(FrameHook hook) { return hook == kFixedUpdateHook ? 0 : hook == kUpdateHook ? 1 : hook == kLateUpdateHook ? 2 : 3; }
  static constexpr FrameHook kFrameHooks[4] = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kGuiHook};
  std::vector<Behaviour*> hooked_[4];
};

}  // namespace qv
