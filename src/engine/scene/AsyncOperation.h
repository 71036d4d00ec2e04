#pragma once
// A background engine operation that a routine can wait for: a scene load, an asset unload.
//
//   AsyncSceneLoad load = SceneManager::current().loadSceneAsync("Main");
//   load.setAllowSceneActivation(false);
//   while (load.progress() < 0.9f) { bar.setFill(load.progress()); co_await NextFrame{}; }
//   load.setAllowSceneActivation(true);
//   co_await load;                                     // resumes in the frame after it is done
//
// Copies share one state. A default-made (empty) operation is done at once with progress 0: it is
// what a refused request returns, so a routine waiting on it never hangs. The engine side completes
// the operation through the same shared state (complete(), setProgress()).
#include <memory>

#include "engine/routine/Routine.h"

namespace qv {

class AsyncOperation {
 public:
  AsyncOperation() = default;

  bool valid() const { return state_ != nullptr; }
  bool isDone() const { return !state_ || state_->done; }
  // 0..1; 1 once done.
  float progress() const { return state_ ? (state_->done ? 1.f : state_->progress) : 0.f; }

  WaitUntil operator co_await() const {
    return WaitUntil([s = state_] { return !s || s->done; });
  }

  // Engine side.
  static AsyncOperation make() { AsyncOperation op; op.state_ = std::make_shared<State>(); return op; }
  void setProgress(float p) { if (state_) state_->progress = p; }
  void complete() { if (state_) { state_->done = true; state_->progress = 1; } }

 protected:
  struct State {
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
  };
  std::shared_ptr<State> state_;
};

// A scene load in the background. Progress climbs to 0.9 while the scene is prepared; with
// activation held it stays there until setAllowSceneActivation(true), then the switch happens at
// the end of a frame and progress becomes 1.
class AsyncSceneLoad : public AsyncOperation {
 public:
  AsyncSceneLoad() = default;
  explicit AsyncSceneLoad(AsyncOperation op) : AsyncOperation(std::move(op)) {}

  bool allowSceneActivation() const { return state_ ? state_->allowActivation : true; }
  void setAllowSceneActivation(bool allow) { if (state_) state_->allowActivation = allow; }
};

}  // namespace qv
