#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace qv {

TweenSystem* TweenHandle::system() const {
  World* world = World::withId(id_.world);
  return world ? world->findSystem<TweenSystem>() : nullptr;
}

TweenHandle TweenHandle::setEase(Ease ease) {
  if (TweenSystem* s = system()) s->setEase(id_, ease);
  return *this;
}

TweenHandle TweenHandle::setDelay(float seconds) {
  // The delay counts only before playing begins; the system reads it from the definition then.
  if (TweenSystem* s = system()) s->setDelay(id_, seconds);
  return *this;
}

TweenHandle TweenHandle::setLoopPingPong(int count) {
  if (TweenSystem* s = system()) s->setLoop(id_, TweenLoop::PingPong, count);
  return *this;
}

TweenHandle TweenHandle::setLoopClamp(int count) {
  if (TweenSystem* s = system()) s->setLoop(id_, TweenLoop::Clamp, count);
  return *this;
}

TweenHandle TweenHandle::setLoopOnce() {
  if (TweenSystem* s = system()) s->setLoop(id_, TweenLoop::Once, 1);
  return *this;
}

TweenHandle TweenHandle::setIgnoreTimeScale(bool ignore) {
  if (TweenSystem* s = system()) s->setIgnoreTimeScale(id_, ignore);
  return *this;
}

TweenHandle TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (TweenSystem* s = system()) s->setOnComplete(id_, std::move(onComplete));
  return *this;
}

TweenHandle TweenHandle::setOnUpdate(std::function<void(float)> onUpdate) {
  if (TweenSystem* s = system()) s->setOnUpdate(id_, std::move(onUpdate));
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
