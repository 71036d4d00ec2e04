#pragma once
// A picture the UI and renderers draw: pixels plus the size it has at its native scale, in
// reference pixels of the 1080 x 1920 canvas. Sprites are shared and immutable once made.
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"

namespace qv {

struct Sprite {
  std::string name;                    // resource path it was loaded by, e.g. "bag/On"
  std::shared_ptr<const Image> image;  // straight (not premultiplied) RGBA
  Vec2 size{};                         // native size in reference pixels
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qv
