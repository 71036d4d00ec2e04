#pragma once
// PNG encoding and decoding of in-memory pictures: RGBA images and 24-bit RGB screen captures.
//
// Encoding never fails for a well-formed image (an empty image is a programmer error). Decoding is
// a parser of outside input: bytes that are not a whole, valid PNG give an empty image and one log
// line "[Png] cannot decode <what>: <reason>". Decoded pixels are straight (not premultiplied)
// RGBA; pictures without alpha decode opaque. Pictures larger than kMaxSide on a side are refused.
//
// Thread-safe: no shared state.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resource/Pixmap.h"

namespace qv {

class PngCodec {
 public:
  static constexpr int kMaxSide = 16384;

  // RGBA image to PNG bytes (8 bits per channel, with alpha).
  static std::vector<uint8_t> encode(const Pixmap& image);
  // Packed 24-bit RGB rows, top row first, no padding (what screen capture reads), to PNG bytes.
  static std::vector<uint8_t> encodeRgb(std::span<const uint8_t> rgb, int width, int height);

  // PNG bytes to an RGBA image; empty on failure. `what` names the source in the log line
  // (a file path, a resource path).
  static Pixmap decode(std::span<const uint8_t> bytes, std::string_view what = "picture");

  // True when the bytes start with the PNG signature (a cheap test, not a validation).
  static bool hasSignature(std::span<const uint8_t> bytes);
};

}  // namespace qv
