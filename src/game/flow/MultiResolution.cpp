/*
 * Adjusts object scales once at start, according to how tall the screen is relative to its width.
 */
#include "game/flow/MultiResolution.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

namespace qv {

void MultiResolution::start() {
  // Keeps the ratio below from dividing by zero.
  if (Screen::width() <= 0) return;
  const float r = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  if (r >= 1.4f && r <= 1.8f) {
    if (!Objects_To_ReScale_Array.empty()) {
      if (GameObject* first = Objects_To_ReScale_Array.front().get()) first->transform().setLocalScale(Vec3::one());
    }
  } else if (r < 1.4f) {
    for (const auto& ref : Objects_To_ReScale_Array) {
      GameObject* o = ref.get();
      if (!o) continue;
      const Vec3 s = o->transform().localScale();
      // The amount is subtracted, not multiplied: with 0.2, a scale of 1 becomes 0.8 and a scale
      // of 2 becomes 1.8. The z scale becomes 1 whatever it was.
      o->transform().setLocalScale({s.x - Scale_Minus_Amount, s.y - Scale_Minus_Amount, 1});
    }
  }
}

}  // namespace qv
