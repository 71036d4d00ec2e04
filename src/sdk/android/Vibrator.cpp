#include "sdk/android/Vibrator.h"

namespace qv::android {

Vibrator& Vibrator::device() {
  static Vibrator vibrator;
  return vibrator;
}

void Vibrator::vibrate(long milliseconds) {
  // A negative duration is refused by the real service; it records nothing here either.
  if (milliseconds < 0) return;
  calls_.push_back({false, milliseconds});
}

void Vibrator::cancel() { calls_.push_back({true, 0}); }

}  // namespace qv::android
