#include "game/rewards/flying_star.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/rewards/star_gotopos.h"

namespace qv {

void flying_star::describe(OpTable<flying_star>& ops) { ops.add("flyingstar_press", &flying_star::flyingstar_press); }

void flying_star::start() { travel_ = startRoutine(Travel(0)); }

Routine flying_star::Travel(float delay) {
  if (delay > 0) co_await WaitSeconds{delay};
  for (;;) {
    if (auto* p = gameObject().getComponent<ParticleSystem>()) p->play();
    Tweens::movePath(gameObject(), paths, 7.f).setEase(Ease::Linear);
    // The tween runs on its own, so this wait covers the 7 s path and the 8 s rest together.
    co_await WaitSeconds{7.f + 8.f};
    if (auto* p = gameObject().getComponent<ParticleSystem>()) p->stop();
  }
}

void flying_star::flyingstar_press() {
  if (GameObject* sound = World::current().find("star_press"))
    if (auto* s = sound->getComponent<AudioSource>()) s->play();
  stopRoutine(travel_);
  // Stopping the routine does not end the path tween it launched. Cancelling must come before the
  // move below, or it would end that too.
  Tweens::cancel(gameObject());
  const Vec3 at = transform().localPosition();
  Tweens::moveLocal(gameObject(), {kOffScreenX, at.y, at.z}, 0.01f);
  if (GameObject* owner = starSource.get())
    if (auto* stars = owner->getComponent<star_gotopos>()) stars->FlyCopy();
  if (GameObject* panel = World::current().findWithTag("unlockall")) panel->transform().setLocalScale({1.1f, 1.1f, 1});
  // Set in time for the copy's own count, which comes 0.5 s after FlyCopy.
  star_gotopos::chk = true;
}

void flying_star::Restart() {
  GameObject* traveller = World::current().findWithTag("flying_star");
  GameObject& self = traveller ? *traveller : gameObject();
  const Vec3 at = self.transform().localPosition();
  self.transform().setLocalPosition({kOffScreenX, at.y, at.z});
  self.transform().setLocalScale({1.4f, 1.4f, 1.4f});
  // Ends a loop that may still be running, so two never drive the star at once.
  stopRoutine(travel_);
  travel_ = startRoutine(Travel(4.f));
}

}  // namespace qv
