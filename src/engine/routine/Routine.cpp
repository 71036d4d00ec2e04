/*
 * Links coroutines to their scheduler: an awaitable finds the scheduler and slot in the awaiting
 * coroutine's promise and parks there, and an exception leaving a routine is logged through the
 * same slot.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace qv {

void Routine::promise_type::unhandled_exception() {
  const char* what = "unknown exception";
  std::string text;
  try {
    // Rethrows the exception in flight to learn its type; the message is copied because the
    // exception may be gone after the handler.
    throw;
  } catch (const std::exception& e) {
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (scheduler) scheduler->reportException(slot, what);
}

void WaitBase::park(Routine::Coroutine h, WaitKind kind, double value) {
  RoutineScheduler::of(h)->park(h.promise().slot, kind, value);
}

void WaitBase::parkUntil(Routine::Coroutine h, std::function<bool()> condition) {
  RoutineScheduler::of(h)->parkUntil(h.promise().slot, std::move(condition));
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  // An empty handle (the routine could not start) does not block the waiter.
  return !target;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Coroutine h) const {
  RoutineScheduler::of(h)->parkOnRoutine(h.promise().slot, target);
}

bool Routine::ChildAwaiter::await_suspend(Routine::Coroutine parent) {
  RoutineScheduler* s = RoutineScheduler::of(parent);
  started = s->startChild(parent.promise().slot, std::move(child)).id;
  // A child that ended inside startChild() has already woken its waiters, so a parent parked now
  // would never be resumed.
  if (!started || s->isFinished(started)) return false;  // finished synchronously: go on at once
  s->parkOnRoutine(parent.promise().slot, started);
  return true;
}

}  // namespace qv
