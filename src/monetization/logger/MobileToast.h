#pragma once
// A short Android toast, used by the runtime and by the game: "Video Ad not Available!".
// Main thread only.
#include <string>

namespace qv {

class MobileToast {
 public:
  MobileToast() = delete;
  // Shows `message` for the toast's long duration when `isLong`, else the short one.
  static void Show(const std::string& message, bool isLong = false);
};

}  // namespace qv
