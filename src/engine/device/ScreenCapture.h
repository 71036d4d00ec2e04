#pragma once
// Reading the screen: the game's own frame, after rendering and the GUI. As on a phone, where the
// ad SDKs and the system draw their views above the game's picture, it never holds the platform
// overlay layers (banners, MRecs, full-screen ads, toasts, the consent form, the review prompt;
// render/Renderer.h). Call it from a routine after `co_await EndOfFrame{}`. The window or the
// headless harness installs the source (its renderer); without one the capture is empty and says
// so once in the log.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/resource/Pixmap.h"

namespace qv {

struct ScreenCapture {
  using Source = std::function<Pixmap()>;
  static void setSource(Source source);
  static bool hasSource();
  // The frame as RGBA of the screen's size.
  static Pixmap capture();
  // The frame as 24-bit RGB, rows from the top; width and height are set.
  static std::vector<uint8_t> readRgb24(int& width, int& height);
  static std::vector<uint8_t> toRgb24(const Pixmap& image);
};

}  // namespace qv
