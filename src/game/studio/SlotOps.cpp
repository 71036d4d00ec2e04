/*
 * Wraps scene object access so that wardrobe code can switch slots without testing for null.
 * imageOf and animatorOf resolve a slot to its component, or null, and the picture, fill and
 * animation helpers act only on a result. The marker functions share setFrame, which keeps a
 * highlight and its plain frame opposite.
 */
#include "game/studio/SlotOps.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace qv::studio {
namespace {

ui::Image* imageOf(const Ref<GameObject>& slot) {
  GameObject* o = slot.get();
  return o ? o->getComponent<ui::Image>() : nullptr;
}

Animator* animatorOf(const Ref<GameObject>& slot) {
  GameObject* o = slot.get();
  return o ? o->getComponent<Animator>() : nullptr;
}

void setFrame(ui::Image& highlightImage, bool on) {
  highlightImage.setEnabled(on);
  Transform& t = highlightImage.transform();
  // A marker with no child has no plain frame to switch.
  if (t.childCount() > 0) t.child(0)->gameObject().setActive(!on);
}

}  // namespace

void show(const Ref<GameObject>& slot) {
  if (GameObject* o = slot.get()) o->setActive(true);
}

void hide(const Ref<GameObject>& slot) {
  if (GameObject* o = slot.get()) o->setActive(false);
}

void hideAll(const std::vector<Ref<GameObject>>& objects) {
  for (const auto& o : objects) hide(o);
}

bool showing(const Ref<GameObject>& slot) {
  GameObject* o = slot.get();
  return o && o->activeSelf();
}

void setPicture(const Ref<GameObject>& slot, SpritePtr sprite) {
  if (ui::Image* image = imageOf(slot)) image->sprite = std::move(sprite);
}

void setFill(const Ref<GameObject>& slot, float amount) {
  if (ui::Image* image = imageOf(slot)) image->setFillAmount(amount);
}

void enableAnimation(const Ref<GameObject>& slot) {
  if (Animator* a = animatorOf(slot)) a->setEnabled(true);
}

void restartAnimation(const Ref<GameObject>& slot) {
  if (Animator* a = animatorOf(slot)) {
    a->setEnabled(true);
    a->rebind();
  }
}

void playState(const Ref<GameObject>& slot, std::string_view state) {
  if (Animator* a = animatorOf(slot)) a->play(state);
}

void resetMarkers(const MarkerArray& markers) {
  for (const auto& m : markers) {
    if (ui::Image* image = m.get()) setFrame(*image, false);
  }
}

// Leaves other markers as they are, so a single selection needs resetMarkers first.
void highlight(const MarkerArray& markers, int item) {
  // Items count from 1, so item 3 uses markers[2]; 0 or a number past the end highlights nothing.
  if (item < 1 || item > int(markers.size())) return;
  if (ui::Image* image = markers[size_t(item - 1)].get()) setFrame(*image, true);
}

}  // namespace qv::studio
