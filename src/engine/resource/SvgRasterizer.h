#pragma once
// Rasterises SVG text into an RGBA image through librsvg and a cairo image surface.
//
// The document's viewBox is fitted into the requested pixel size (aspect kept, centred), so one
// template drawn on a reference canvas bakes at any scale. Output is straight (not premultiplied)
// RGBA. SVG text is outside input: text librsvg cannot parse gives an empty image and one log line
// "[Svg] cannot rasterise <what>: <reason>". External files are never read (no base path is set).
//
// Thread-safe: each call uses its own librsvg handle and cairo surface.
#include <string_view>

#include "engine/resource/Pixmap.h"

namespace qv {

class SvgRasterizer {
 public:
  // Pixel sizes from 1 to kMaxSide; others are a programmer error.
  static constexpr int kMaxSide = 8192;

  static Pixmap rasterize(std::string_view svg, int width, int height, std::string_view what = "svg");
};

}  // namespace qv
