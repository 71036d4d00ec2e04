#include "sdk/android/Activity.h"

#include "sdk/android/Vibrator.h"

namespace qv::android {

Activity& Activity::current() {
  static Activity activity;
  return activity;
}

Vibrator* Activity::getSystemService(std::string_view name) {
  if (name == "vibrator") return &Vibrator::device();
  return nullptr;
}

}  // namespace qv::android
