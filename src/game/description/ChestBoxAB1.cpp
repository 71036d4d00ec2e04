#include "game/description/ChestBoxAB1.h"

#include "engine/animation/Animator.h"

namespace qv {


void ChestBoxAB1::ChestBoxopenPaly() {
  if (GameObject* box = ChestBox.get()) {
    if (auto* animator = box->getComponent<Animator>()) animator->setEnabled(true);
  }
}

}  // namespace qv
