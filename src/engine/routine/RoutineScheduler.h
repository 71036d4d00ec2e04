#pragma once
// Owns every running routine of a world and resumes them in their frame phases.
//
// Routines live in a slot table: a slot holds the coroutine, its owner and what it waits for. A
// stale reference (a stopped routine's handle, a waiter whose target ended, a handle of an ended
// world) resolves to nothing because each freed slot bumps its generation and handles carry the
// id of their world. Stopping never destroys a coroutine that is running: the slot is marked and
// the frame is freed at the next sweep, after it has left every wait. A steady frame (routines
// waiting and resuming, none created) allocates nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"

namespace qv {

class Behaviour;

class RoutineScheduler {
 public:
  static constexpr uint32_t kNoSlot = 0xffffffffu;
  // `world`: the id of the owning world, stamped into the handles it hands out.
  explicit RoutineScheduler(uint32_t world) : world_(world) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starts a routine for `owner` and runs it up to its first wait.
  RoutineHandle start(Behaviour& owner, Routine routine);
  bool isRunning(RoutineHandle handle) const;
  void stop(RoutineHandle handle);
  void stopAll(const Behaviour& owner);
  int countFor(const Behaviour& owner) const;
  int runningCount() const { return live_; }

  // Clock values the waits are measured against, set by the world each frame.
  void setClock(double scaledTime, double realTime, uint64_t frame) {
    scaledTime_ = scaledTime; realTime_ = realTime; frame_ = frame;
  }

  // Frame phases.
  void resumeAfterUpdate();   // NextFrame, Seconds, Realtime, Until
  void resumeFixedStep();
  void resumeEndOfFrame();
  // Frees the frames of stopped routines (each resume phase does it too).
  void collect();

  // Used by the awaitables (Routine.h).
  void park(uint32_t slot, WaitKind kind, double value);
  void parkUntil(uint32_t slot, std::function<bool()> condition);
  void parkOnRoutine(uint32_t slot, Handle target);
  bool isFinished(Handle target) const;
  RoutineHandle startChild(uint32_t parentSlot, Routine child);
  void reportException(uint32_t slot, const char* what);

  static RoutineScheduler* of(Routine::Coroutine h) { return h.promise().scheduler; }

 private:
  struct Slot {
    Routine::Coroutine coro{};
    Behaviour* owner = nullptr;
    uint32_t generation = 1;
    WaitKind wait = WaitKind::None;
    bool inUse = false;
    bool running = false;
    double due = 0;
    uint64_t parkedFrame = 0;
    Handle target{};            // WaitKind::Routine: the routine waited for
    uint32_t nextOfOwner = kNoSlot;  // the owner's next live routine (an intrusive list)
    std::function<bool()> until;
  };

  void resume(uint32_t index);
  void finish(uint32_t index);
  void wakeWaitersOf(Handle finished);
  uint32_t allocate();
  Slot* resolve(Handle h);
  const Slot* resolve(Handle h) const;

  uint32_t world_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> toFree_;
  int live_ = 0;
  int routineWaiters_ = 0;  // slots waiting for another routine: finishing scans only when some do
  double scaledTime_ = 0, realTime_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace qv
