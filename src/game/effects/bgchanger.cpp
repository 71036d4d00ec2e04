/*
 * Takes over the parent's sprite on each enabling; without a parent or either image, the own
 * sprite stays as it was.
 */
#include "game/effects/bgchanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace qv {

void bgchanger::onEnable() {
  Transform* parent = transform().parent();
  auto* mine = gameObject().getComponent<ui::Image>();
  auto* theirs = parent ? parent->gameObject().getComponent<ui::Image>() : nullptr;
  if (mine && theirs) mine->sprite = theirs->sprite;
}

}  // namespace qv
