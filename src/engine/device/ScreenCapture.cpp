/*
 * Fetches a frame from whichever source is installed and can pack it into 24-bit RGB. Without a
 * source the result is an empty image and a single warning.
 */
#include "engine/device/ScreenCapture.h"


#include "engine/core/Log.h"

namespace qv {
namespace {

struct State {
  ScreenCapture::Source source;
  bool reported = false;
};
State& state() {
  static State s;
  return s;
}

}  // namespace

void ScreenCapture::setSource(Source source) {
  state().source = std::move(source);
  // Each new source, even an empty one, allows the warning to be logged once more.
  state().reported = false;
}

bool ScreenCapture::hasSource() { return static_cast<bool>(state().source); }

Pixmap ScreenCapture::capture() {
  if (!state().source) {
    if (!state().reported) Log::warning(LogTag::Capture, "no renderer to read the screen from; the capture is empty");
    state().reported = true;
    return {};
  }
  return state().source();
}

std::vector<uint8_t> ScreenCapture::toRgb24(const Pixmap& image) {
  // The cast comes first so that the product is computed in size_t and not in int.
  std::vector<uint8_t> out(static_cast<size_t>(image.width()) * image.height() * 3);
  const Rgba* px = image.data();
  for (size_t i = 0, n = static_cast<size_t>(image.width()) * image.height(); i < n; ++i) {
    // Alpha is dropped: pixel 2 fills bytes 6, 7 and 8.
    out[i * 3] = px[i].r;
    out[i * 3 + 1] = px[i].g;
    out[i * 3 + 2] = px[i].b;
  }
  return out;
}

std::vector<uint8_t> ScreenCapture::readRgb24(int& width, int& height) {
  // Captured once, so the size and the bytes belong to the same frame.
  const Pixmap frame = capture();
  width = frame.width();
  height = frame.height();
  return toRgb24(frame);
}

}  // namespace qv
