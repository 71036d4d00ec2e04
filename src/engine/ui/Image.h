#pragma once
// A sprite drawn over its object's rect, tinted by its colour. A Filled image shows only part of
// the sprite, as a progress bar or a radial timer does:
//
//   fillMethod   fillOrigin (FillOrigin constants)         what grows as fillAmount goes 0 -> 1
//   Horizontal   Left, Right                               a bar from that edge
//   Vertical     Bottom, Top                               a bar from that edge
//   Radial90     BottomLeft, TopLeft, TopRight, BottomRight a quarter sweep about that corner
//   Radial180    Bottom, Left, Top, Right                  a half sweep about that edge's middle
//   Radial360    Bottom, Right, Top, Left                  a full sweep about the centre, from
//                                                          that side
// Radial sweeps go clockwise when fillClockwise is set.
#include "engine/resource/Sprite.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {

class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type : unsigned char { Simple, Filled };
  enum class FillMethod : unsigned char { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method (see the table above).
  struct FillOrigin {
    static constexpr int Left = 0, Right = 1;                                    // Horizontal
    static constexpr int Bottom = 0, Top = 1;                                    // Vertical
    static constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;  // Radial90
    static constexpr int Radial180Bottom = 0, Radial180Left = 1, Radial180Top = 2, Radial180Right = 3;
    static constexpr int Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3;
  };

  SpritePtr sprite;  // nullptr: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // draw the sprite letterboxed inside the rect

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1
  void setAnimatedFill(float amount) override { setFillAmount(amount); }

  // Sizes the rect to the sprite's native size (nothing without a sprite).
  void setNativeSize();
  // Where the sprite is drawn inside the local rect, letterboxed when preserveAspect is set.
  Rect drawRect() const;

 private:
  float fillAmount_ = 1;
};

}  // namespace qv::ui
