/*
 * Advances a run-wide counter and shows the picture at that index.
 */
#include "game/flow/CrossPromotionImages.h"

namespace qv {

void CrossPromotionImages::start() { startRoutine(ShowNext()); }

Routine CrossPromotionImages::ShowNext() {
  co_await WaitSeconds{0.01f};
  // From 2, 2 + 1 >= 3 wraps to 0.
  num = num + 1 >= kPictures ? 0 : num + 1;
  if (num < static_cast<int>(CPImages.size())) {
    if (GameObject* picture = CPImages[num].get()) picture->setActive(true);
  }
}

}  // namespace qv
