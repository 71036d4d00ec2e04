/*
 * Puts the first child back at its starting point on every enable and slides it in; the carousel
 * is turned on only from the completion callback, which first checks that this object still
 * exists.
 */
#include "game/flow/SelectionContent.h"

#include "engine/tween/Tweens.h"
#include "game/flow/ScrollSnapRect.h"

namespace qv {

void SelectionContent::onEnable() {
  if (transform().childCount() == 0) return;
  GameObject& first = transform().child(0)->gameObject();
  first.transform().setLocalPosition(EndPos);
  Ref<GameObject> self = &gameObject();
  Tweens::moveLocal(first, Pos, kSeconds).setDelay(kDelay).setEase(Ease::Linear).setOnComplete([self] {
    if (GameObject* o = self.get()) {
      if (auto* carousel = o->getComponent<ScrollSnapRect>()) carousel->setEnabled(true);
    }
  });
}

}  // namespace qv
