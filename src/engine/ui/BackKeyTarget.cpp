#include "engine/ui/BackKeyTarget.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace qv::ui {
namespace {

uint64_t& shownCount() {
  static uint64_t count = 0;  // main thread only, like the worlds
  return count;
}

}  // namespace

void BackKeyTarget::onEnable() { shownAt_ = ++shownCount(); }

BackKeyTarget* BackKeyTarget::top(const World& world) {
  BackKeyTarget* best = nullptr;
  world.forEachRoot([&](GameObject& root) {
    for (BackKeyTarget* t : root.getComponentsInChildren<BackKeyTarget>()) {
      if (t->isActiveAndEnabled() && !t->gameObject().destroyPending() && (!best || t->shownAt_ > best->shownAt_)) {
        best = t;
      }
    }
  });
  return best;
}

bool BackKeyTarget::dispatch(World& world, InputState& input) {
  if (!input.keyReleased(KeyCode::Escape)) return false;
  BackKeyTarget* target = top(world);
  if (!target) return false;
  input.useKey(KeyCode::Escape);
  target->onBack.invokeAs("back key target \"" + target->gameObject().name() + "\"");
  return true;
}

}  // namespace qv::ui
