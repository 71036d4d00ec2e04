#pragma once
// Timed routines: C++20 coroutines owned by a behaviour and resumed by the world's scheduler.
//
//   qv::Routine Blink(Image& img) {
//     while (true) {
//       img.setEnabled(!img.enabled());
//       co_await qv::WaitSeconds{0.5f};       // scaled time: stands still at time scale 0
//     }
//   }
//   startRoutine(Blink(*image));
//
// Life cycle of one routine:
//   started   runs synchronously up to its first co_await;
//   waiting   parked on one awaitable (below); the scheduler resumes it in the frame phase that
//             belongs to the awaitable, never in the frame in which the wait began;
//   finished  ran to its end (or threw: the exception is logged and the routine ends);
//   stopped   its behaviour stopped it, or its object was deactivated or destroyed. Disabling the
//             behaviour alone does not stop it. A stopped routine never runs again; its frame is
//             freed by the scheduler, which first takes it off every wait queue.
//
// Awaitables: WaitSeconds (scaled), WaitRealtime (unscaled), NextFrame, EndOfFrame (after render
// and GUI), FixedStep, WaitUntil (a condition checked once per frame after the updates), and
// another routine: `co_await startRoutine(Child())` or `co_await Child()` waits until it ends.
#include <coroutine>
#include <functional>

#include "engine/core/Handle.h"

namespace qv {

class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    uint32_t slot = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() { if (h_) h_.destroy(); }

  // Hands the coroutine over to the scheduler.
  Coroutine release() { auto h = h_; h_ = {}; return h; }

  // `co_await Child()` inside a routine: runs Child as a routine of the same behaviour and waits.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Coroutine h) : h_(h) {}
  Coroutine h_;
};

// A checked handle (Handle.h) to a started routine, for stopping it or waiting for it.
struct RoutineHandle {
  Handle id{};
  explicit operator bool() const { return static_cast<bool>(id); }
  struct Awaiter;
  Awaiter operator co_await() const;
};

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Routine, Stopped };

// Base of the awaitables: parks the awaiting routine in its scheduler slot.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
 protected:
  static void park(Routine::Coroutine h, WaitKind kind, double value);
  static void parkUntil(Routine::Coroutine h, std::function<bool()> condition);
};

struct WaitSeconds : WaitBase {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Coroutine h) const { park(h, WaitKind::Seconds, seconds); }
};
struct WaitRealtime : WaitBase {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Coroutine h) const { park(h, WaitKind::Realtime, seconds); }
};
struct NextFrame : WaitBase {
  void await_suspend(Routine::Coroutine h) const { park(h, WaitKind::NextFrame, 0); }
};
struct EndOfFrame : WaitBase {
  void await_suspend(Routine::Coroutine h) const { park(h, WaitKind::EndOfFrame, 0); }
};
struct FixedStep : WaitBase {
  void await_suspend(Routine::Coroutine h) const { park(h, WaitKind::FixedStep, 0); }
};
struct WaitUntil : WaitBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Coroutine h) { parkUntil(h, std::move(condition)); }
};

struct RoutineHandle::Awaiter {
  Handle target;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Coroutine h) const;
  void await_resume() const noexcept {}
};
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return {id}; }

struct Routine::ChildAwaiter {
  Routine child;
  Handle started{};
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Coroutine parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return {std::move(*this)}; }

}  // namespace qv
