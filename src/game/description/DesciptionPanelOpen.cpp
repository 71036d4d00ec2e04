#include "game/description/DesciptionPanelOpen.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace qv {

void DesciptionPanelOpen::onEnable() {
  if (GameObject* leave = Levebtn.get()) leave->setActive(false);
  Transform& t = gameObject().transform();
  if (t.childCount() == 0) return;
  GameObject& card = t.child(0)->gameObject();
  Ref<DesciptionPanelOpen> self(*this);
  Tweens::scale(card, {0.95f, 0.95f, 0.95f}, 0.6f).setEase(Ease::OutBack).setOnComplete([self] {
    // A helper switched off while the card was still coming in has already given the speed back.
    if (DesciptionPanelOpen* helper = self.get(); helper && helper->isActiveAndEnabled()) {
      helper->world().setTimeScale(0.01f);
    }
  });
}

void DesciptionPanelOpen::onDisable() { DisablePop(); }

void DesciptionPanelOpen::DisablePop() { world().setTimeScale(1); }

}  // namespace qv
