/*
 * Replays a fill and scale tween on each enable, cancelling the object's earlier tweens first so
 * that two runs don't drive the same values.
 */
#include "game/studio/DressEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace qv {

void DressEffect::onEnable() {
  GameObject& o = gameObject();
  // The tween callbacks run later, so they hold a Ref and check it on each call.
  Ref<ui::Image> picture(o.getComponent<ui::Image>());
  auto setFill = [picture](float v) {
    if (ui::Image* i = picture.get()) i->setFillAmount(v);
  };
  auto fill = [picture] { return picture ? picture->fillAmount() : 1.f; };
  Tweens::cancel(o);
  setFill(0);  // empty at once, as the 0.01 s tween to 0 leaves it
  Tweens::value(o, fill, 0, 0.01f, setFill);
  o.transform().setLocalScale({Dress_Scale.x + 0.2f, Dress_Scale.y + 0.2f, 0.4f});
  Tweens::scale(o, Dress_Scale, 0.4f).setEase(Ease::Linear);
  Tweens::value(o, fill, 1, 0.5f, setFill);
}

}  // namespace qv
