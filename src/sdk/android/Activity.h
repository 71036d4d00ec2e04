#pragma once
// Stand-in for the current Android activity (the engine player's static "currentActivity"): the
// object the toast and the system services are asked through.
#include <string>
#include <string_view>
#include <vector>

namespace qv::android {

class Vibrator;

class Activity {
 public:
  // The running activity; there is always one.
  static Activity& current();

  // The system service of that name; only "vibrator" exists here, anything else gives nullptr.
  Vibrator* getSystemService(std::string_view name);

  // Starts the activity an intent names by its action; only the Wi-Fi picker
  // ("android.net.wifi.PICK_WIFI_NETWORK") exists here: false for anything else.
  bool startActivity(const std::string& intentAction);
  // Actions started since the last forget(), oldest first.
  static const std::vector<std::string>& startedActions();
  static void forget();

 private:
  Activity() = default;
};

}  // namespace qv::android
