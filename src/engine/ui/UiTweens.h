#pragma once
// Tweens of UI graphics, on top of Tweens::value / Tweens::color (Tweens.h): each starts from the
// graphic's current value when playing begins (after any delay) and ends silently when the
// graphic or its object is destroyed.
//
//   qv::ui::UiTweens::fillAmount(timerImage, 0, 10).setEase(qv::Ease::Linear);
//   qv::ui::UiTweens::alpha(toast, 0, 0.3f).setDelay(2);
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace qv::ui {

class UiTweens {
 public:
  static TweenHandle fillAmount(Image& image, float to, float seconds);
  static TweenHandle color(Graphic& graphic, Color to, float seconds);
  // The colour's alpha only; the other channels are left as they are while it runs.
  static TweenHandle alpha(Graphic& graphic, float to, float seconds);
};

}  // namespace qv::ui
