/*
 * Keeps an image's fill amount in range and fits its sprite to the object's rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace qv::ui {

void Image::setFillAmount(float amount) {
  // NaN is caught first because std::clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::setNativeSize() {
  if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
  transform().setSize(sprite->size);
}

Rect Image::drawRect() const {
  const Rect r = localRect();
  if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 || r.height <= 0) {
    return r;
  }
  // With pivot 0.5, a square sprite in a 200 by 100 rect becomes 100 wide, shifted right by 50.
  const float spriteAspect = sprite->size.x / sprite->size.y;
  if (r.width / r.height > spriteAspect) {
    const float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * transform().pivot().x, r.y, w, r.height};
  }
  const float h = r.width / spriteAspect;
  return {r.x, r.y + (r.height - h) * transform().pivot().y, r.width, h};
}

}  // namespace qv::ui
