#pragma once
// A behaviour: a component with lifecycle hooks, named operations, delayed calls and routines.
//
// Lifecycle, as the world drives it:
//   awake      once, when the object is first active in the hierarchy (in a scene being built:
//              after the builder has finished, every awake and enable before any start);
//   onEnable   each time the behaviour becomes enabled on an active object (after awake);
//   start      once, before the first update, at the beginning of an update pass (a behaviour
//              created during an update starts at the beginning of the next pass);
//   update / lateUpdate every frame, fixedUpdate every fixed step (none at time scale 0);
//   onDisable  when disabled or its object deactivated (routines end on deactivation only);
//   onDestroy  at the end of the frame in which it or its object was destroyed, if it was awake.
//
// Game classes derive from Script<T> (below), which supplies the named-operation table and copy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/OpArg.h"
#include "engine/core/OpTable.h"
#include "engine/routine/Routine.h"

namespace qv {

class Collider2D;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onGUI() {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}

  // Named operations. `call` logs one line when the name or the argument does not fit.
  virtual OpCall tryCall(std::string_view, const OpArg&) { return OpCall::NoSuchOperation; }
  virtual bool hasOperation(std::string_view) const { return false; }
  bool call(std::string_view name, const OpArg& arg = {});

  // Delayed calls of a named operation, in scaled seconds. They fire also while the behaviour
  // is disabled or its object inactive, and end when the behaviour is destroyed.
  void invoke(std::string_view name, float delay);
  void invokeRepeating(std::string_view name, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking() const;
  bool isInvoking(std::string_view name) const;

  // Routines (Routine.h).
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

 private:
  friend class World;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool on_ = false;        // onEnable seen, onDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  int liveRoutines_ = 0;                 // routines started and not yet ended
  uint32_t firstRoutine_ = 0xffffffffu;  // head of the scheduler's list of them (none: all ones)
  size_t registryIndex_ = 0;  // place in the world's behaviour list, kept by the world
  uint32_t hookIndex_[4] = {};  // places in the world's lists by per-frame hook, kept by the world
};

// CRTP base of game behaviours: `class MainMenu : public qv::Script<MainMenu>` with an optional
// `static void describe(qv::OpTable<MainMenu>&)` naming its operations.
template <class T>
class Script : public Behaviour {
 public:
  template <class U>
  static void describe(OpTable<U>&) {}

  OpCall tryCall(std::string_view name, const OpArg& arg) override {
    return table().call(static_cast<T&>(*this), name, arg);
  }
  bool hasOperation(std::string_view name) const override { return table().has(name); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }

 private:
  static const OpTable<T>& table() {
    static const OpTable<T> t = [] {
      OpTable<T> built;
      T::describe(built);
      return built;
    }();
    return t;
  }
};

}  // namespace qv
