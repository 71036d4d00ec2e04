/*
 * Passes vibration requests to a system service that both calls share, and does nothing when there
 * is none.
 */
#include "game/flow/Vibration.h"

#include "sdk/android/Activity.h"
#include "sdk/android/Vibrator.h"

namespace qv {
namespace {

android::Vibrator* vibrator() {
  // Initialised on the first call only; a null result is kept as well.
  static android::Vibrator* service = android::Activity::current().getSystemService("vibrator");
  return service;
}

}  // namespace

void Vibration::Vibrate(long milliseconds) {
  if (auto* v = vibrator()) v->vibrate(milliseconds);
}

void Vibration::Cancel() {
  if (auto* v = vibrator()) v->cancel();
}

}  // namespace qv
