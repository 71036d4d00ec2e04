/*
 * Runs routines from a slot table. start() fills a slot and resumes the coroutine at once; its
 * awaitables call back into the park functions, which record the wait, and the phase functions
 * later scan for waits that are due. finish() marks a routine as stopped, unlinks it from its
 * owner and wakes its waiters, while collect() frees the frame afterwards. The frame number from
 * setClock() must advance between frames, or parked routines are held back. Resuming a routine can
 * grow the table, so a slot reference must not be used across resume().
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace qv {
namespace {
// Frame times are sums of float steps; a wait of 0.3 s at 0.1 s steps ends on the third step.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Destroys the remaining frames directly instead of through finish(), so no waiter is resumed and
// no owner is touched during teardown.
RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_) {
    if (s.inUse && s.coro) s.coro.destroy();
  }
}

uint32_t RoutineScheduler::allocate() {
  if (!free_.empty()) {
    uint32_t i = free_.back();
    free_.pop_back();
    return i;
  }
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

RoutineScheduler::Slot* RoutineScheduler::resolve(Handle h) {
  // The index alone is not enough, since slots are reused: a handle to slot 3 at generation 1
  // resolves to nothing once that slot has been freed and moved to generation 2.
  if (!h || h.world != world_ || h.index >= slots_.size()) return nullptr;
  Slot& s = slots_[h.index];
  return s.inUse && s.generation == h.generation ? &s : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::resolve(Handle h) const {
  return const_cast<RoutineScheduler*>(this)->resolve(h);
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  // Takes ownership away from the parameter, whose destructor would otherwise destroy the
  // coroutine on return.
  Routine::Coroutine coro = routine.release();
  if (!coro) return {};
  const uint32_t index = allocate();
  Slot& s = slots_[index];
  s.coro = coro;
  s.owner = &owner;
  s.inUse = true;
  s.wait = WaitKind::None;
  s.target = {};
  s.until = nullptr;
  coro.promise().scheduler = this;
  coro.promise().slot = index;
  ++live_;
  ++owner.liveRoutines_;
  s.nextOfOwner = owner.firstRoutine_;
  owner.firstRoutine_ = index;
  // Built before resume(), which may move the table and leave s dangling. The routine may even end
  // during that call; the returned handle then reports it as not running.
  const Handle id{index, s.generation, world_};
  resume(index);
  return {id};
}

RoutineHandle RoutineScheduler::startChild(uint32_t parentSlot, Routine child) {
  return start(*slots_[parentSlot].owner, std::move(child));
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  const Slot* s = resolve(handle.id);
  // A stopped routine keeps its slot until the sweep, so a matching generation alone does not mean
  // that it still runs.
  return s && s->wait != WaitKind::Stopped;
}

bool RoutineScheduler::isFinished(Handle target) const { return !isRunning({target}); }

void RoutineScheduler::stop(RoutineHandle handle) {
  Slot* s = resolve(handle.id);
  if (!s || s->wait == WaitKind::Stopped) return;
  finish(handle.id.index);
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
  // finish() takes each routine off its owner's list, so this walks the owner's routines only.
  while (owner.firstRoutine_ != kNoSlot) finish(owner.firstRoutine_);
}

int RoutineScheduler::countFor(const Behaviour& owner) const { return owner.liveRoutines_; }

void RoutineScheduler::park(uint32_t slot, WaitKind kind, double value) {
  Slot& s = slots_[slot];
  // A routine that stops itself runs on to its next co_await. Overwriting the mark here would
  // bring it back to life after finish() has already unlinked it.
  if (s.wait == WaitKind::Stopped) return;
  s.wait = kind;
  s.parkedFrame = frame_;
  // A wait of 0.5 s begun at scaled time 2.0 is due at 2.5. A zero or negative wait is due at once
  // but still held until a later frame by parkedFrame.
  if (kind == WaitKind::Seconds) s.due = scaledTime_ + value;
  if (kind == WaitKind::Realtime) s.due = realTime_ + value;
}

void RoutineScheduler::parkUntil(uint32_t slot, std::function<bool()> condition) {
  Slot& s = slots_[slot];
  if (s.wait == WaitKind::Stopped) return;
  s.wait = WaitKind::Until;
  s.parkedFrame = frame_;
  s.until = std::move(condition);
}

void RoutineScheduler::parkOnRoutine(uint32_t slot, Handle target) {
  Slot& s = slots_[slot];
  if (s.wait == WaitKind::Stopped) return;
  s.wait = WaitKind::Routine;
  s.target = target;
  // Counted down again in resume() and finish(), whichever ends the wait; a missed step would make
  // wakeWaitersOf() skip its scan wrongly or scan for nothing.
  ++routineWaiters_;
}

void RoutineScheduler::reportException(uint32_t slot, const char* what) {
  const Slot& s = slots_[slot];
  std::string who = s.owner ? s.owner->typeName() + " of object \"" + s.owner->gameObject().name() + "\"" : "?";
  Log::error(LogTag::Routine, "a routine of " + who + " threw: " + what);
}

void RoutineScheduler::resume(uint32_t index) {
  {
    Slot& s = slots_[index];
    if (s.wait == WaitKind::Routine) --routineWaiters_;
    s.wait = WaitKind::None;
    s.running = true;
    Routine::Coroutine coro = s.coro;
    coro.resume();
  }
  Slot& s = slots_[index];  // the table may have grown while the routine ran
  s.running = false;
  if (s.wait == WaitKind::Stopped) {
    // finish() did not queue this slot because the routine was still running; now that it is
    // suspended, its frame can be freed.
    toFree_.push_back(index);
  } else if (s.coro.done()) {
    // The coroutine suspends at its final point, so its frame still exists and has to be freed by
    // the sweep.
    finish(index);
  }
}

void RoutineScheduler::finish(uint32_t index) {
  Slot& s = slots_[index];
  const Handle id{index, s.generation, world_};
  if (s.wait == WaitKind::Routine) --routineWaiters_;
  s.wait = WaitKind::Stopped;
  s.until = nullptr;
  --live_;
  if (Behaviour* owner = s.owner) {
    --owner->liveRoutines_;
    // Walks the links themselves, so the head needs no special case: in the list 5, 3, 1, removing
    // 3 makes slot 5 point to 1.
    uint32_t* link = &owner->firstRoutine_;
    while (*link != kNoSlot && *link != index) link = &slots_[*link].nextOfOwner;
    if (*link == index) *link = s.nextOfOwner;
    s.nextOfOwner = kNoSlot;
  }
  if (!s.running) toFree_.push_back(index);
  // Waiters run inside this call, whether the routine ended by itself or was stopped. The handle
  // was made before the sweep changes the generation, so it still equals their target.
  wakeWaitersOf(id);
}

void RoutineScheduler::wakeWaitersOf(Handle finished) {
  if (routineWaiters_ == 0) return;
  // The size is read again on each pass because a woken routine may start others and grow the
  // table.
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& w = slots_[i];
    if (w.inUse && w.wait == WaitKind::Routine && w.target == finished && !w.running) resume(i);
  }
}

void RoutineScheduler::collect() {
  while (!toFree_.empty()) {
    const uint32_t i = toFree_.back();
    toFree_.pop_back();
    Slot& s = slots_[i];
    if (!s.inUse || s.running) continue;
    Routine::Coroutine coro = s.coro;
    s.coro = {};
    s.inUse = false;
    s.owner = nullptr;
    s.wait = WaitKind::None;
    s.until = nullptr;
    // Makes old handles to this slot stale. After the counter wraps it restarts at 1, as in a new
    // slot, so 0 is never handed out.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    free_.push_back(i);
    if (coro) coro.destroy();  // may free nested awaiters; the slot is already off every queue
  }
}

void RoutineScheduler::resumeAfterUpdate() {
  const size_t n = slots_.size();
  for (uint32_t i = 0; i < n; ++i) {
    Slot& s = slots_[i];
    // A routine that parks during this pass carries the current frame number, so a loop over
    // NextFrame advances once per frame and not again in the same scan.
    if (!s.inUse || s.running || s.parkedFrame >= frame_) continue;
    bool ready = false;
    switch (s.wait) {
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Seconds: ready = scaledTime_ + kTimeEpsilon >= s.due; break;
      case WaitKind::Realtime: ready = realTime_ + kTimeEpsilon >= s.due; break;
      case WaitKind::Until: ready = s.until && s.until(); break;
      // Waits on another routine are ended by wakeWaitersOf(), and fixed-step and end-of-frame
      // waits by their own phases.
      default: break;
    }
    if (ready) {
      slots_[i].until = nullptr;
      resume(i);
    }
  }
  collect();
}

void RoutineScheduler::resumeFixedStep() {
  const size_t n = slots_.size();
  for (uint32_t i = 0; i < n; ++i) {
    Slot& s = slots_[i];
    // If several fixed steps run under one frame number, a routine that waits again after the
    // first is not resumed by the others.
    if (s.inUse && !s.running && s.wait == WaitKind::FixedStep && s.parkedFrame < frame_) resume(i);
  }
  collect();
}

void RoutineScheduler::resumeEndOfFrame() {
  const size_t n = slots_.size();
  for (uint32_t i = 0; i < n; ++i) {
    Slot& s = slots_[i];
    // A routine that began waiting for the end of this very frame resumes now: that is the point.
    if (s.inUse && !s.running && s.wait == WaitKind::EndOfFrame) resume(i);
  }
  collect();
}

}  // namespace qv
