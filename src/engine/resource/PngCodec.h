#pragma once
// PNG encoding and decoding of in-memory pictures: RGBA images and 24-bit RGB screen captures.
//
// Encoding never fails for a well-formed image (an empty image is a programmer error). Decoding is
// a parser of outside input: bytes that are not a whole, valid PNG give an empty image and one log
// line "[Png] cannot decode <what>: <reason>". Decoded pixels are straight (not premultiplied)
// RGBA; pictures without alpha decode opaque. The size in the header is checked before anything is
// decoded: pictures larger than kMaxSide on a side, or of another size than the caller expects,
// are refused without allocating for them.
//
// Thread-safe: no shared state.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Pixmap.h"

namespace qv {

class PngCodec {
 public:
  // Twice the reference canvas's long side (1920): room for captures of large screens, while a
  // decode costs at most 64 MB.
  static constexpr int kMaxSide = 4096;

  // RGBA image to PNG bytes (8 bits per channel, with alpha).
  static std::vector<uint8_t> encode(const Pixmap& image);
  // Packed 24-bit RGB rows, top row first, no padding (what screen capture reads), to PNG bytes.
  static std::vector<uint8_t> encodeRgb(std::span<const uint8_t> rgb, int width, int height);

  // PNG bytes to an RGBA image; empty on failure. `what` names the source in the log line
  // (a file path, a resource path). With a non-zero expected size the header must give exactly it.
  static Pixmap decode(std::span<const uint8_t> bytes, std::string_view what = "picture", int expectedWidth = 0,
                      int expectedHeight = 0);
  // The size in the header of PNG bytes (the first 24 are enough); false when there is none.
  static bool headerSize(std::span<const uint8_t> bytes, int& width, int& height);

  // True when the bytes start with the PNG signature (a cheap test, not a validation).
  static bool hasSignature(std::span<const uint8_t> bytes);

  // Text chunks ("tEXt": a keyword of 1 to 79 Latin-1 characters, then the text). `withText` gives
  // a copy of PNG bytes from an encoder with one chunk added right after the header (so a reader
  // finds it in the file's first bytes); bytes without a header, or a keyword out of range, come
  // back unchanged. `textOf` reads the text of the first chunk with that keyword that comes before
  // the picture data; nothing when the bytes are no PNG, are cut short, or hold no such chunk
  // (a chunk whose checksum is wrong does not count). It needs only the bytes up to that chunk.
  static std::vector<uint8_t> withText(std::span<const uint8_t> png, std::string_view keyword, std::string_view text);
  static std::optional<std::string> textOf(std::span<const uint8_t> png, std::string_view keyword);
};

}  // namespace qv
