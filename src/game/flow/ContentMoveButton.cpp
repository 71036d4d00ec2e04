/*
 * Slides the content to a fixed local position; an unset Content does nothing.
 */
#include "game/flow/ContentMoveButton.h"

#include "engine/tween/Tweens.h"

namespace qv {

void ContentMoveButton::MoveContent() {
  if (GameObject* content = Content.get()) Tweens::moveLocal(*content, Pos, kSeconds).setEase(Ease::Linear);
}

}  // namespace qv
