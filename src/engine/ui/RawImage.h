#pragma once
// A picture drawn straight from pixels (a screenshot, a generated preview) rather than a sprite.
// uvRect picks the part of the picture shown, in 0..1 picture coordinates (y down).
#include <memory>

#include "engine/resource/Pixmap.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {

class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  std::shared_ptr<const qv::Pixmap> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace qv::ui
