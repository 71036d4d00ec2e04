#include "engine/device/ScreenCapture.h"


#include "engine/core/Log.h"

namespace qv {
namespace {

struct CaptureState {
  ScreenCapture::Source source;
  bool reported = false;
};
CaptureState& captureState() {
  static CaptureState s;
  return s;
}

}  // namespace

void ScreenCapture::setSource(Source source) {
  captureState().source = std::move(source);
  captureState().reported = false;
}

bool ScreenCapture::hasSource() { return static_cast<bool>(captureState().source); }

Pixmap ScreenCapture::capture() {
  if (!captureState().source) {
    if (!captureState().reported) Log::warning(LogTag::Capture, "no renderer to read the screen from; the capture is empty");
    captureState().reported = true;
    return {};
  }
  return captureState().source();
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
