/*
 * Mirrors the gift box's opened avatars into this panel once, at start. The box's rand picks the
 * layout, and sprites are then copied child by child from the box's matching layout. Without a
 * gift box nothing is shown or changed.
 */
#include "game/profile/CongoAvtar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/rewards/GiftBoxScript.h"

namespace qv {

namespace {

ui::Image* pictureOf(GameObject* layout, int child) {
  // The bounds check makes a layout with too few children yield null, which copy then skips.
  if (!layout || child >= layout->transform().childCount()) return nullptr;
  return layout->transform().child(child)->gameObject().getComponent<ui::Image>();
}

void copy(GameObject* from, GameObject* to, int child) {
  ui::Image* source = pictureOf(from, child);
  ui::Image* target = pictureOf(to, child);
  if (source && target) target->sprite = source->sprite;
}

}  // namespace

void CongoAvtar::start() {
  const GiftBoxScript* box = GiftBoxScript::instance;
  if (!box) return;
  const bool one = box->rand == 1;
  // Only rand == 1 means one avatar; any other value takes the two-picture layout.
  GameObject* layout = (one ? AvatarImg1 : AvatarImg2).get();
  if (!layout) return;
  layout->setActive(true);
  if (one) {
    copy(box->AvatarImg1.get(), layout, 0);
  } else {
    copy(box->AvatarImg2.get(), layout, 0);
    copy(box->AvatarImg2.get(), layout, 1);
  }
}

}  // namespace qv
