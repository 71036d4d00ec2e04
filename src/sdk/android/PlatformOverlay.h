#pragma once
// What the device and the SDKs draw above every canvas of the game. For now: toasts.
//
// The overlay keeps the toasts it was given on the real-time clock of the current world (unscaled
// seconds since start; 0 without a world). Toasts queue: each one starts when the one before has
// ended, as Android shows them. The renderer draws current(); tests and scenarios ask shown().
//
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::android {

class PlatformOverlay {
 public:
  struct ToastRecord {
    std::string text;
    double startsAt = 0;  // unscaled world seconds
    float seconds = 0;    // time on screen
    bool visibleAt(double now) const { return now >= startsAt && now < startsAt + seconds; }
  };

  PlatformOverlay() = delete;

  static void showToast(std::string text, float seconds);
  // The toast on screen at `now` (unscaled world seconds), if any.
  static std::optional<ToastRecord> current(double now);
  // The toast on screen now, on the current world's clock.
  static std::optional<ToastRecord> current();
  // Every toast given since the last clear, oldest first.
  static const std::vector<ToastRecord>& shown();
  static bool wasShown(std::string_view text);
  // Forgets every toast (a new launch, a test).
  static void clear();
};

}  // namespace qv::android
