#pragma once
// Stand-in for "android.widget.Toast": a short text shown by the platform overlay above the game
// for a short or a long time, one toast after the other as on a device.
//
//   Toast::makeText(Activity::current(), "Logs Enabled", Toast::LENGTH_SHORT).show();
//
// Main thread only.
#include <string>

namespace qv::android {

class Activity;

class Toast {
 public:
  // The duration constants (static fields of the Android class).
  static constexpr int LENGTH_SHORT = 0;
  static constexpr int LENGTH_LONG = 1;
  // Seconds on screen for each: Android shows short toasts 2 s and long ones 3.5 s.
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kLongSeconds = 3.5f;

  static Toast makeText(Activity& context, std::string text, int duration);
  // Queues the toast on the platform overlay.
  void show() const;

  const std::string& text() const { return text_; }
  int duration() const { return duration_; }

 private:
  Toast(std::string text, int duration) : text_(std::move(text)), duration_(duration) {}
  std::string text_;
  int duration_;
};

}  // namespace qv::android
