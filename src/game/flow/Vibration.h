#pragma once
// Device vibration through the Android vibrator service (obtained on first use from the current
// activity). The game uses 50 ms.
namespace qv {

class Vibration {
 public:
  Vibration() = delete;
  static void Vibrate(long milliseconds);
  static void Cancel();
};

}  // namespace qv
