/*
 * Builds tweens from a getter and a setter that read and write one property of a graphic. Both
 * capture a Ref instead of a pointer and resolve it at each call, because the graphic may be
 * destroyed while the tween is waiting or running.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace qv::ui {

TweenHandle UiTweens::fillAmount(Image& image, float to, float seconds) {
  Ref<Image> ref(image);
  return Tweens::value(
      image.gameObject(), [ref] { return ref ? ref->fillAmount() : 0.f; }, to, seconds,
      [ref](float v) { if (Image* i = ref.get()) i->setFillAmount(v); });
}

TweenHandle UiTweens::color(Graphic& graphic, Color to, float seconds) {
  Ref<Graphic> ref(graphic);
  return Tweens::color(
      graphic.gameObject(), [ref] { return ref ? ref->color : Color::white(); }, to, seconds,
      [ref](Color c) { if (Graphic* g = ref.get()) g->color = c; });
}

// Writes only the alpha, so colour changes made meanwhile survive.
TweenHandle UiTweens::alpha(Graphic& graphic, float to, float seconds) {
  Ref<Graphic> ref(graphic);
  return Tweens::value(
      graphic.gameObject(), [ref] { return ref ? ref->color.a : 0.f; }, to, seconds,
      [ref](float a) { if (Graphic* g = ref.get()) g->color.a = a; });
}

}  // namespace qv::ui
