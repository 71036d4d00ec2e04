#pragma once
// A picture the UI and renderers draw: pixels plus the size it has at its native scale, in
// reference pixels of the 1080 x 1920 canvas. Sprites are shared and immutable once made.
#include <memory>
#include <string>

#include "engine/resource/Pixmap.h"
#include "engine/core/Math.h"

namespace qv {

struct Sprite {
  std::string name;                      // resource path it was loaded by, e.g. "bag/On"
  std::shared_ptr<const Pixmap> pixmap;  // straight (not premultiplied) RGBA
  Vec2 size{};                           // native size in reference pixels
  // Where the pixmap lies inside the sprite's rect, in reference pixels from the rect's top-left
  // (x right, y down). A trimmed sprite leaves out its transparent margins to save memory; an
  // untrimmed one has contentSize {0, 0}, meaning the whole rect.
  Vec2 contentOffset{};
  Vec2 contentSize{};
  bool trimmed() const { return contentSize.x > 0 && contentSize.y > 0; }

  // The pixel shown at a point of the rect, in reference pixels from its top-left (nearest
  // sample); clear outside the pixmap.
  Rgba colourAt(Vec2 reference) const {
    if (!pixmap || pixmap->empty() || size.x <= 0 || size.y <= 0) return {};
    const Vec2 off = trimmed() ? contentOffset : Vec2{};
    const Vec2 span = trimmed() ? contentSize : size;
    const float u = (reference.x - off.x) / span.x, v = (reference.y - off.y) / span.y;
    if (u < 0 || v < 0 || u >= 1 || v >= 1) return {};
    return pixmap->at(static_cast<int>(u * pixmap->width()), static_cast<int>(v * pixmap->height()));
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qv
