/*
 * Handles a star from press to count. star_press locks the star buttons and calls FlyCopy, whose
 * routine waits for the flight, counts through stop_p and then unlocks the buttons. The travelling
 * star enters at FlyCopy and so skips the lock. The static counter and chk link all stars with
 * that traveller, and stop_p resets the counter when the bar is full.
 */
#include "game/rewards/star_gotopos.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/rewards/flying_star.h"

namespace qv {

namespace {

void playSoundOf(const char* name) {
  if (GameObject* o = World::current().find(name))
    if (auto* s = o->getComponent<AudioSource>()) s->play();
}

}  // namespace

void star_gotopos::describe(OpTable<star_gotopos>& ops) {
  ops.add("star_press", &star_gotopos::star_press);
  ops.add("stop_p", &star_gotopos::stop_p);
  ops.add("counterzero", &star_gotopos::counterzero);
}

void star_gotopos::remapRefs(const CloneMap& map) {
  pos.remap(map);
  posx.remap(map);
  flyStar.remap(map);
  for (auto& s : stars) s.remap(map);
}

void star_gotopos::start() {
  // Puts the start marker on this button, so copies leave from where the star stands.
  if (GameObject* p = pos.get()) p->transform().setPosition(transform().position());
}

void star_gotopos::update() {
  star = World::current().findAllWithTag("stars");
  unlockall_panel = World::current().findWithTag("unlockall");
}

void star_gotopos::SetStarsUsable(bool usable) {
  for (GameObject* s : World::current().findAllWithTag("stars"))
    if (auto* b = s->getComponent<ui::Button>()) b->setInteractable(usable);
}

void star_gotopos::star_press() {
  SetStarsUsable(false);
  playSoundOf("star_press");
  // Disabled rather than made non-interactable: SetStarsUsable(true) later switches interactable
  // back on for the tagged stars, but leaves this one disabled.
  if (auto* b = gameObject().getComponent<ui::Button>()) b->setEnabled(false);  // this star is spent
  transform().setLocalScale({0, 0, 0});
  FlyCopy();
}

void star_gotopos::FlyCopy() {
  GameObject* original = flyStar.get();
  GameObject* from = pos.get();
  GameObject* to = posx.get();
  GameObject* copy = nullptr;
  // If the template or either end is absent, no copy flies, yet the star is still counted below.
  if (original && from && to) {
    copy = &World::current().instantiate(*original, from->transform().parent() ? &from->transform().parent()->gameObject() : nullptr);
    copy->setActive(true);
    copy->transform().setPosition(from->transform().position());
    copy->transform().setLocalScale({1.4f, 1.4f, 1.4f});
    Tweens::move(*copy, to->transform().position(), 0.5f);
    if (auto* p = copy->getComponent<ParticleSystem>()) p->play();
  }
  startRoutine(FlyAndCount(copy));
}

Routine star_gotopos::FlyAndCount(GameObject* copy) {
  // Held as a Ref and read again after the waits, since the copy may be gone by then; a null copy
  // passes through too.
  Ref<GameObject> flying = copy;
  co_await WaitSeconds{0.5f};
  // Counted as the 0.5 s flight ends. The buttons come back after 0.5 + 0.1 + 0.4 = 1 s.
  stop_p();
  co_await WaitSeconds{0.1f};
  if (GameObject* c = flying.get())
    if (auto* p = c->getComponent<ParticleSystem>()) p->stop();
  co_await WaitSeconds{0.4f};
  // A counter of -1 here means the bar has just filled or been reset, so the stars stay locked.
  if (counter != -1) SetStarsUsable(true);
}

void star_gotopos::stop_p() {
  // Counting from -1 makes the first star fill slot 0 and the sixth slot 5, which is kLastSlot.
  ++counter;
  if (counter >= 0 && counter < static_cast<int>(stars.size()))
    if (GameObject* slot = stars[counter].get()) {
      slot->setActive(true);
      slot->transform().setLocalScale({1, 1, 1});
    }
  if (chk) {
    // Cleared before the restart, so one press of the traveller brings it back once.
    chk = false;
    if (flying_star* traveller = flying_star::instance) traveller->Restart();
  }
  // Up to the fifth star the count ends here; the rest closes the full bar.
  if (counter < kLastSlot) return;
  SetStarsUsable(false);
  counter = -1;
  if (GameObject* bar = World::current().find("star_bar"))
    if (auto* b = bar->getComponent<ui::Button>()) b->setInteractable(false);
  playSoundOf("star_submit");
  if (kLastSlot < static_cast<int>(stars.size()))
    if (GameObject* slot = stars[kLastSlot].get()) slot->setActive(true);
}

}  // namespace qv
