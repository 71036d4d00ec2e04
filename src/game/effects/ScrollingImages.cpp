/*
 * Deactivates its own object when the operation OtherImageOn is called.
 */
#include "game/effects/ScrollingImages.h"

#include "engine/core/GameObject.h"

namespace qv {

void ScrollingImages::OtherImageOn() { gameObject().setActive(false); }

}  // namespace qv
