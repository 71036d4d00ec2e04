/*
 * Hides the banner at once on enabling, while the scale tween waits out its delay.
 */
#include "game/contest/Congo.h"

#include "engine/tween/Tweens.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

void Congo::onEnable() {
  constexpr float kSettled = 0.85172f;
  Tweens::scale(gameObject(), {kSettled, kSettled, 1}, 0.2f).setDelay(4);
  MonetizationServices::Ads::HideBanner();
}

}  // namespace qv
