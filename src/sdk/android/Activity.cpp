/*
 * Answers for one process-wide activity, and records the intent actions it accepts in a shared
 * list instead of launching anything.
 */
#include "sdk/android/Activity.h"

#include "sdk/android/Vibrator.h"

namespace qv::android {

Activity& Activity::current() {
  static Activity activity;
  return activity;
}

namespace {
std::vector<std::string>& started() {
  static std::vector<std::string> s;
  return s;
}
}  // namespace

bool Activity::startActivity(const std::string& intentAction) {
  if (intentAction != "android.net.wifi.PICK_WIFI_NETWORK") return false;
  started().push_back(intentAction);
  return true;
}

// Refers to the live list, so later starts and forget() change what the caller sees.
const std::vector<std::string>& Activity::startedActions() { return started(); }
void Activity::forget() { started().clear(); }

Vibrator* Activity::getSystemService(std::string_view name) {
  if (name == "vibrator") return &Vibrator::device();
  return nullptr;
}

}  // namespace qv::android
