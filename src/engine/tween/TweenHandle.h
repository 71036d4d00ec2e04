#pragma once
// The checked handle that adjusts a running tween (its settings and life cycle: TweenDef.h).
//
//   qv::Tweens::scale(button, {1.2f, 1.2f, 1}, 0.3f)
//       .setEase(qv::Ease::OutBack)
//       .setLoopPingPong(1)
//       .setOnComplete([] { ... });
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/TweenDef.h"

namespace qv {

class TweenSystem;

// A checked handle (setters return a copy for chaining): calls on a tween that has ended, on an
// empty handle or on one whose world has ended do nothing, and isActive() turns false. It reaches
// the tween system of the world that made it, whichever world is current.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Handle id) : id_(id) {}

  TweenHandle setEase(Ease ease);
  TweenHandle setDelay(float seconds);
  // count round trips (back where it started); count <= 0: for ever.
  TweenHandle setLoopPingPong(int count = 0);
  // count plays, each from the start value; count <= 0: for ever.
  TweenHandle setLoopClamp(int count = 0);
  TweenHandle setLoopOnce();
  TweenHandle setIgnoreTimeScale(bool ignore = true);
  TweenHandle setOnComplete(std::function<void()> onComplete);
  TweenHandle setOnUpdate(std::function<void(float)> onUpdate);

  void pause();
  void resume();
  // Ends the tween where it is, without its completion.
  void cancel();
  // True from creation until it completes, is cancelled or its target dies.
  bool isActive() const;
  bool isPaused() const;

  Handle id() const { return id_; }
  explicit operator bool() const { return isActive(); }

 private:
  TweenSystem* system() const;  // of the handle's world, while it lives
  Handle id_{};
};

}  // namespace qv
