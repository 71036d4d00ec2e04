#include "engine/resource/PngCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"

// Two back ends behind one contract: libpng's simplified API when the build links libpng
// (QV_HAVE_LIBPNG), otherwise SDL2_image, which the engine links anyway and which uses libpng itself.
#if defined(QV_HAVE_LIBPNG)
#include <png.h>
#else
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace qv {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

Pixmap fail(std::string_view what, std::string_view reason) {
  Log::warning(LogTag::Png, "cannot decode " + std::string(what) + ": " + std::string(reason));
  return {};
}

uint32_t crc32Of(std::span<const uint8_t> bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t readBigEndian(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Signature, then the header chunk: its length (13), "IHDR", 13 bytes and its checksum.
constexpr size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;

// The wide parameters take both int and libpng's unsigned sizes without wrapping. 1x4096 is
// allowed; 4097x1 and 0x5 are not.
bool sizeAllowed(long long w, long long h) {
  return w > 0 && h > 0 && w <= PngCodec::kMaxSide && h <= PngCodec::kMaxSide;
}

#if defined(QV_HAVE_LIBPNG)

std::vector<uint8_t> writePng(const void* pixels, int width, int height, png_uint_32 format) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(width);
  img.height = png_uint_32(height);
  img.format = format;
  // This is an upper bound on the encoded size, so one write is enough. The write replaces `size`
  // with the bytes really used, and the resize below trims the rest.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(img);
  std::vector<uint8_t> out(size);
  // The row stride of 0 stands for rows without padding, which is how both encoders' buffers are
  // laid out.
  const bool ok = png_image_write_to_memory(&img, out.data(), &size, 0, pixels, 0, nullptr) != 0;
  QV_ASSERT(ok, "libpng refused a well-formed image");
  out.resize(size);
  return out;
}

#else

// An SDL stream that appends to a byte vector, so that SDL2_image can write PNG into memory.
struct VectorSink {
  std::vector<uint8_t> bytes;
  // Kept apart from the vector's size because the writer may seek back, or past the end.
  size_t pos = 0;
};

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
  const size_t n = size * count;
  // Grows only when the write runs past the end; otherwise existing bytes are overwritten. With 10
  // bytes and pos 8, writing 4 grows the vector to 12. A gap left by seeking past the end is
  // filled with zeros.
  if (sink->pos + n > sink->bytes.size()) sink->bytes.resize(sink->pos + n);
  if (n > 0) std::memcpy(sink->bytes.data() + sink->pos, data, n);
  sink->pos += n;
  return count;
}

// A position past the end is accepted without growing the vector; one before the start is refused
// and the old position kept.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(sink->pos) : Sint64(sink->bytes.size());
  if (base + offset < 0) return -1;
  sink->pos = size_t(base + offset);
  return Sint64(sink->pos);
}

Sint64 sinkSize(SDL_RWops* rw) { return Sint64(static_cast<VectorSink*>(rw->hidden.unknown.data1)->bytes.size()); }
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees only the stream object; the sink is a local of writePng(), which still needs its bytes.
int sinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

std::vector<uint8_t> writePng(const void* pixels, int width, int height, Uint32 format, int bytesPerPixel) {
  // The surface borrows the pixels instead of copying them, so they must outlive it. SDL takes a
  // non-const pointer, hence the cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height,
                                                            bytesPerPixel * 8, width * bytesPerPixel, format);
  QV_ASSERT(surface, "SDL could not wrap the pixels");
  VectorSink sink;
  SDL_RWops* rw = SDL_AllocRW();
  QV_ASSERT(rw, "SDL could not make a stream");
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = sinkSize;
  rw->seek = sinkSeek;
  rw->read = sinkRead;
  rw->write = sinkWrite;
  rw->close = sinkClose;
  // The final 1 makes this call close the stream, which frees `rw` through sinkClose(), so `rw`
  // must not be used or closed afterwards.
  const int rc = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  QV_ASSERT(rc == 0, "SDL2_image refused a well-formed image");
  // A member of a local isn't moved implicitly on return; without std::move the bytes would be
  // copied.
  return std::move(sink.bytes);
}

#endif

}  // namespace

bool PngCodec::hasSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

std::vector<uint8_t> PngCodec::encode(const Pixmap& image) {
  QV_ASSERT(!image.empty(), "encoding an empty image");
#if defined(QV_HAVE_LIBPNG)
  return writePng(image.data(), image.width(), image.height(), PNG_FORMAT_RGBA);
#else
  return writePng(image.data(), image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, 4);
#endif
}

std::vector<uint8_t> PngCodec::encodeRgb(std::span<const uint8_t> rgb, int width, int height) {
  QV_ASSERT(width > 0 && height > 0, "encoding an empty picture");
  // Converting width first makes the whole product size_t, so it can't overflow int. A 2x2 picture
  // needs 12 bytes.
  QV_ASSERT(rgb.size() == size_t(width) * height * 3, "RGB buffer size does not match width x height x 3");
#if defined(QV_HAVE_LIBPNG)
  return writePng(rgb.data(), width, height, PNG_FORMAT_RGB);
#else
  return writePng(rgb.data(), width, height, SDL_PIXELFORMAT_RGB24, 3);
#endif
}

std::vector<uint8_t> PngCodec::withText(std::span<const uint8_t> png, std::string_view keyword, std::string_view text) {
  std::vector<uint8_t> out(png.begin(), png.end());
  if (keyword.empty() || keyword.size() > 79 || keyword.find('\0') != std::string_view::npos) return out;
  if (!hasSignature(png) || png.size() < kHeaderEnd || std::memcmp(png.data() + 12, "IHDR", 4) != 0) return out;
  std::vector<uint8_t> chunk;  // type and data: what the checksum covers
  chunk.insert(chunk.end(), {'t', 'E', 'X', 't'});
  chunk.insert(chunk.end(), keyword.begin(), keyword.end());
  chunk.push_back(0);
  chunk.insert(chunk.end(), text.begin(), text.end());
  std::vector<uint8_t> framed;
  appendBigEndian(framed, uint32_t(chunk.size() - 4));
  framed.insert(framed.end(), chunk.begin(), chunk.end());
  appendBigEndian(framed, crc32Of(chunk));
  out.insert(out.begin() + kHeaderEnd, framed.begin(), framed.end());
  return out;
}

std::optional<std::string> PngCodec::textOf(std::span<const uint8_t> png, std::string_view keyword) {
  if (!hasSignature(png)) return std::nullopt;
  for (size_t at = 8; at + 12 <= png.size();) {
    const size_t length = readBigEndian(png, at);
    if (length > png.size() - at - 12) return std::nullopt;  // cut short
    const std::span<const uint8_t> typed = png.subspan(at + 4, 4 + length);
    const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
    if (type == "IDAT" || type == "IEND") return std::nullopt;
    if (type == "tEXt" && readBigEndian(png, at + 8 + length) == crc32Of(typed)) {
      const std::string_view data(reinterpret_cast<const char*>(typed.data()) + 4, length);
      const size_t zero = data.find('\0');
      if (zero != std::string_view::npos && data.substr(0, zero) == keyword) return std::string(data.substr(zero + 1));
    }
    at += 12 + length;
  }
  return std::nullopt;
}

bool PngCodec::headerSize(std::span<const uint8_t> bytes, int& width, int& height) {
  // The signature takes 8 bytes and the chunk length 4, so the type sits at 12, the width at 16
  // and the height at 20, ending at byte 24. The length test must come before the comparison that
  // reads at 12.
  if (!hasSignature(bytes) || bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  auto side = [&](size_t at) {
    // PNG stores numbers with the high byte first: 00 00 07 80 is 1920. The casts keep a high byte
    // of 0x80 or more from being shifted into an int's sign bit.
    const uint32_t v = (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
                       bytes[at + 3];
    // Clamping keeps huge values from turning negative as int; they still exceed kMaxSide, so
    // decode() refuses them.
    return int(std::min<uint32_t>(v, std::numeric_limits<int>::max()));
  };
  width = side(16);
  height = side(20);
  return true;
}

Pixmap PngCodec::decode(std::span<const uint8_t> bytes, std::string_view what, int expectedWidth, int expectedHeight) {
  if (!hasSignature(bytes)) return fail(what, bytes.empty() ? "no data" : "not a PNG file");
  // The header's size is checked before any decoder allocates for it.
  int width = 0, height = 0;
  if (!headerSize(bytes, width, height)) return fail(what, "no header");
  if (!sizeAllowed(width, height)) {
    return fail(what, "picture too large or empty (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  }
  // expectedWidth alone turns this check on; when it is 0, expectedHeight is not looked at.
  if (expectedWidth > 0 && (width != expectedWidth || height != expectedHeight)) {
    return fail(what, "picture is " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
                          std::to_string(expectedWidth) + "x" + std::to_string(expectedHeight));
  }
#if defined(QV_HAVE_LIBPNG)
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    std::string reason = img.message;
    png_image_free(&img);
    return fail(what, reason);
  }
  // Tested again on the size libpng itself read, since that is what the Pixmap is allocated from.
  if (!sizeAllowed(img.width, img.height)) {
    png_image_free(&img);
    return fail(what, "picture too large");
  }
  // Set between the two read calls so that libpng converts whatever the file stores into the
  // four-byte layout of Rgba.
  img.format = PNG_FORMAT_RGBA;
  Pixmap out(int(img.width), int(img.height));
  if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) {
    std::string reason = img.message;
    png_image_free(&img);
    return fail(what, reason);
  }
  return out;
#else
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(what, SDL_GetError());
  SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
  // The loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  if (!loaded) return fail(what, SDL_GetError());
  if (!sizeAllowed(loaded->w, loaded->h)) {
    SDL_FreeSurface(loaded);
    return fail(what, "picture too large");
  }
  // The loaded surface may have a palette or lack alpha; converting it gives four bytes per pixel
  // in the order of Rgba.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(what, SDL_GetError());
  Pixmap out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one at a time because the surface's pitch may include padding, which Pixmap
  // doesn't have. The target offset counts pixels and the source offset bytes; a row 3 pixels wide
  // copies 12 bytes.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.data() + size_t(y) * rgba->w, static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
#endif
}

}  // namespace qv
