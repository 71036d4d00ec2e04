#pragma once
// Stand-in for the Android vibrator service: "vibrate" and "cancel", recorded so tests and the
// window can see them. Main thread only.
#include <vector>

namespace qv::android {

class Vibrator {
 public:
  // One call as recorded: a vibration of `milliseconds`, or a cancel (milliseconds 0).
  struct Call {
    bool cancel = false;
    long milliseconds = 0;
  };

  // The device's one vibrator.
  static Vibrator& device();

  void vibrate(long milliseconds);
  void cancel();

  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  Vibrator() = default;
  std::vector<Call> calls_;
};

}  // namespace qv::android
