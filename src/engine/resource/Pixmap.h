#pragma once
// Pixels in memory: 8-bit RGBA, row by row from the top, no padding (what sprites, PNG files and
// screen captures hold; the UI component that draws a sprite is ui::Image).
#include <cstdint>
#include <vector>

namespace qv {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int width, int height, Rgba fill = {}) : w_(width), h_(height), px_(size_t(width) * height, fill) {}

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return px_.empty(); }
  Rgba at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
  Rgba& at(int x, int y) { return px_[size_t(y) * w_ + x]; }
  const Rgba* data() const { return px_.data(); }
  Rgba* data() { return px_.data(); }

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

}  // namespace qv
