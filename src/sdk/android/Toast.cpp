/*
 * Turns a duration constant into seconds for the overlay queue; a duration other than LENGTH_LONG
 * counts as LENGTH_SHORT.
 */
#include "sdk/android/Toast.h"

#include "sdk/android/PlatformOverlay.h"

namespace qv::android {

Toast Toast::makeText(Activity&, std::string text, int duration) {
  return Toast(std::move(text), duration == LENGTH_LONG ? LENGTH_LONG : LENGTH_SHORT);
}

void Toast::show() const {
  PlatformOverlay::showToast(text_, duration_ == LENGTH_LONG ? kLongSeconds : kShortSeconds);
}

}  // namespace qv::android
