/*
 * Forwards each call to the tween system of the world named in the handle's id, looked up afresh
 * every time, so a handle stores an id and no pointer. Ease, loop, time-scale and callback
 * settings are written straight into the tween's live definition, which the system reads again at
 * each step, so a change made during play shows from the next step. Delay, pause and cancel go
 * through the system because they touch state kept beside the definition.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace qv {

TweenSystem* TweenHandle::system() const {
  World* world = World::withId(id_.world);
  return world ? world->findSystem<TweenSystem>() : nullptr;
}

// Use the pointer at once: sweep() resets the definition after the tween ends, and the slot may
// then serve another tween.
TweenDef* TweenHandle::def() const {
  TweenSystem* s = system();
  return s ? s->def(id_) : nullptr;
}

TweenHandle TweenHandle::setEase(Ease ease) {
  if (TweenDef* d = def()) d->ease = ease;
  return *this;
}

TweenHandle TweenHandle::setDelay(float seconds) {
  // The delay counts only before playing begins; the system reads it from the definition then.
  if (TweenSystem* s = system()) s->setDelay(id_, seconds);
  return *this;
}

TweenHandle TweenHandle::setLoopPingPong(int count) {
  if (TweenDef* d = def()) {
    d->loop = TweenLoop::PingPong;
    d->loopCount = count;
  }
  return *this;
}

TweenHandle TweenHandle::setLoopClamp(int count) {
  if (TweenDef* d = def()) {
    d->loop = TweenLoop::Clamp;
    d->loopCount = count;
  }
  return *this;
}

TweenHandle TweenHandle::setLoopOnce() {
  if (TweenDef* d = def()) {
    d->loop = TweenLoop::Once;
    d->loopCount = 1;
  }
  return *this;
}

TweenHandle TweenHandle::setIgnoreTimeScale(bool ignore) {
  if (TweenDef* d = def()) d->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (TweenDef* d = def()) d->onComplete = std::move(onComplete);
  return *this;
}

TweenHandle TweenHandle::setOnUpdate(std::function<void(float)> onUpdate) {
  if (TweenDef* d = def()) d->onUpdate = std::move(onUpdate);
  return *this;
}

void TweenHandle::pause() {
  if (TweenSystem* s = system()) s->setPaused(id_, true);
}

void TweenHandle::resume() {
  if (TweenSystem* s = system()) s->setPaused(id_, false);
}

void TweenHandle::cancel() {
  if (TweenSystem* s = system()) s->cancel(id_);
}

bool TweenHandle::isActive() const {
  const TweenSystem* s = system();
  return s && s->isActive(id_);
}

bool TweenHandle::isPaused() const {
  const TweenSystem* s = system();
  return s && s->isPaused(id_);
}

}  // namespace qv
