#pragma once
// A Play Core call in flight, as a routine waits for it:
//
//   auto request = manager.RequestReviewFlow();
//   co_await request;                                  // resumes in a frame after it is done
//   if (request.Error() != ReviewErrorCode::NoError) co_return;
//   PlayReviewInfo info = request.GetResult();
//
// The stand-in completes an operation on the main thread once its time has come, measured in
// real (unscaled) seconds of the current world; without a world it is done at once. Copies share
// one state.
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/core/World.h"
#include "sdk/playreview/ReviewErrorCode.h"

namespace qv::playreview {

template <class T>
class PlayAsyncOperation {
 public:
  PlayAsyncOperation() : state_(std::make_shared<State>()) {}

  bool IsDone() const { return state_->isDone(); }
  bool IsSuccessful() const { return IsDone() && state_->error == ReviewErrorCode::NoError; }
  ReviewErrorCode Error() const { return IsDone() ? state_->error : ReviewErrorCode::NoError; }
  // The result of a successful operation; T{} before it is done or after an error.
  T GetResult() const { return IsSuccessful() ? state_->result : T{}; }

  WaitUntil operator co_await() const {
    return WaitUntil([s = state_] { return s->isDone(); });
  }

  // Stand-in side: what the operation will report, and when (real seconds of the world).
  void settle(ReviewErrorCode error, T result, double dueAt, std::function<void()> onDone = {}) {
    state_->error = error;
    state_->result = std::move(result);
    state_->dueAt = dueAt;
    state_->onDone = std::move(onDone);
    state_->settled = true;
  }

 private:
  struct State {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    T result{};
    double dueAt = 0;
    bool settled = false;
    bool done = false;
    std::function<void()> onDone;
    bool isDone() {
      if (done) return true;
      if (!settled) return false;
      World* world = World::currentOrNull();
      if (world && world->time().unscaledTime + 1e-9 < dueAt) return false;
      done = true;
      if (onDone) std::exchange(onDone, {})();
      return true;
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace qv::playreview
