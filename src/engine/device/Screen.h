#pragma once
// The screen: size in pixels, the resolutions the display offers, and the sleep timeout.
//
// Headless the screen is a portrait phone, 1080 x 1920. The window back end reports its real size
// with setSize() and carries out resolution changes through the handler it installs.
// Process-wide, main thread only; reset() restores the defaults (for tests).
#include <functional>
#include <vector>

namespace qv {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;  // Hz
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
 public:
  Screen() = delete;

  // Sleep timeouts: never dim the screen, or follow the device setting. Other values are seconds.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int width();
  static int height();
  static bool fullScreen();
  // The current size as the back end sees it (a window resize); does not call the handler.
  static void setSize(int width, int height);

  // Defaults: 1080x1920, 720x1280, 1440x2560.
  static std::vector<Resolution> resolutions();
  static void setResolutions(std::vector<Resolution> list);
  // Asks for a new size; sizes below 1 pixel are refused with a log line. The handler (the window)
  // applies it; without one the size simply changes.
  static void setResolution(int width, int height, bool fullScreen);
  using ResolutionHandler = std::function<void(int width, int height, bool fullScreen)>;
  static void setResolutionHandler(ResolutionHandler handler);

  static int sleepTimeout();
  static void setSleepTimeout(int value);

  static void reset();
};

}  // namespace qv
