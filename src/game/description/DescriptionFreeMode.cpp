/*
 * Closes the simple description three seconds after enabling, looking up DressUp only after the
 * wait.
 */
#include "game/description/DescriptionFreeMode.h"

#include "game/studio/DressUp.h"

namespace qv {

void DescriptionFreeMode::onEnable() { startRoutine(CloseAfterDelay()); }

Routine DescriptionFreeMode::CloseAfterDelay() {
  co_await WaitSeconds{3.f};
  if (DressUp* d = DressUp::instance) d->SimpleDescriptionCross();
}

}  // namespace qv
