/*
 * Shows a toast on the current activity, choosing between Android's two fixed durations; show()
 * does not wait for it to disappear.
 */
#include "monetization/logger/MobileToast.h"

#include "sdk/android/Activity.h"
#include "sdk/android/Toast.h"

namespace qv {

void MobileToast::Show(const std::string& message, bool isLong) {
  android::Activity& activity = android::Activity::current();
  android::Toast::makeText(activity, message, isLong ? android::Toast::LENGTH_LONG : android::Toast::LENGTH_SHORT)
      .show();
}

}  // namespace qv
