#pragma once
// Stand-in for the current Android activity (the engine player's static "currentActivity"): the
// object the toast and the system services are asked through.
#include <string_view>

namespace qv::android {

class Vibrator;

class Activity {
 public:
  // The running activity; there is always one.
  static Activity& current();

  // The system service of that name; only "vibrator" exists here, anything else gives nullptr.
  Vibrator* getSystemService(std::string_view name);

 private:
  Activity() = default;
};

}  // namespace qv::android
