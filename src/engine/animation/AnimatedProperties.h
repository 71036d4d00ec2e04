#pragma once
// The hook through which animation clips reach properties that live outside the core object
// model: the colour and fill amount of UI graphics. A graphic component inherits it next to its
// component base and forwards to its own setters:
//
//   class UiImage : public ComponentOf<UiImage>, public AnimatedProperties {
//     void setAnimatedColor(Color c) override { setColor(c); }
//     void setAnimatedFill(float f) override { setFillAmount(f); }
//   };
//
// The animator finds the first component of the target object that implements this interface, so
// the engine's animation code needs no UI header. A graphic that has no fill leaves it as is.
#include "engine/core/Math.h"

namespace qv {

class AnimatedProperties {
 public:
  virtual ~AnimatedProperties() = default;
  virtual void setAnimatedColor(Color) {}
  // 0..1, as a filled image's fill amount.
  virtual void setAnimatedFill(float) {}
};

}  // namespace qv
