/*
 * Polls input while the static flag is set; the flag outlives the scene, so a later instance
 * switches its object off in start().
 */
#include "monetization/ads/AvoidAppOpen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "monetization/ads/AdsManager.h"

namespace qv {

void AvoidAppOpen::start() { gameObject().setActive(flag); }

void AvoidAppOpen::update() {
  if (!flag) return;
  if (Input::touchCount() < 1 && !Input::getMouseButton(0)) return;
  flag = false;
  gameObject().setActive(false);
  AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace qv
