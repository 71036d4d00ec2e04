/*
 * Keeps rasterised SVG pictures on disk as PNG files and reuses them when the same text is wanted
 * at the same size. bake() drives the rest: it derives a key, tries load(), and on a miss
 * rasterises and passes the result to store(). File errors in load() and store() end in a miss or
 * an unsaved entry, so the caller still gets the rasteriser's picture.
 */
#include "engine/resource/SpriteCache.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/resource/PngCodec.h"
#include "engine/resource/SvgRasterizer.h"

namespace qv {
namespace {

// Bumped when the rasteriser's output changes, so that old entries are no longer hit.
constexpr uint64_t kFormat = 1;

// Takes the running hash as input, so that calls can be chained over several pieces of data.
uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

std::string hex(uint64_t v) {
  // Sixteen digits and the terminating NUL. Zero padding gives names of equal length: 255 becomes
  // "00000000000000ff".
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SpriteCache::defaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "qv-sprites";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "qv-sprites";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "qv-sprites";
}

uint64_t SpriteCache::key(std::string_view svg, int width, int height) {
  uint64_t h = 0xcbf29ce484222325ull;
  // Fixed-width fields keep the sizes apart: 12 x 3 and 1 x 23 hash different bytes. An int64_t
  // array also has no padding bytes, whose values would be undefined.
  const int64_t head[3] = {int64_t(kFormat), width, height};
  h = fnv1a(h, head, sizeof head);
  return fnv1a(h, svg.data(), svg.size());
}

std::filesystem::path SpriteCache::entryPath(uint64_t k) const { return folder_ / (hex(k) + ".png"); }

Pixmap SpriteCache::load(uint64_t k, int width, int height) const {
  if (!enabled()) return {};
  const auto path = entryPath(k);
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened is an ordinary miss and is not logged.
  if (!in) return {};
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Pixmap image = PngCodec::decode(bytes, path.string(), width, height);
  if (image.empty()) {
    Log::warning(LogTag::SpriteCache, "dropping unreadable entry " + path.string());
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return image;
}

void SpriteCache::store(uint64_t k, const Pixmap& image) const {
  if (!enabled() || image.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Separates the temporary names of successive writes by one thread, even for the same key.
  static std::atomic<unsigned> counter{0};
  const auto final = entryPath(k);
  const auto temp = folder_ / (hex(k) + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) +
                               "." + std::to_string(counter++) + ".tmp");
  const auto bytes = PngCodec::encode(image);
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      Log::warning(LogTag::SpriteCache, "cannot write " + temp.string());
      out.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, final, ec);
  if (ec) {
    Log::warning(LogTag::SpriteCache, "cannot store " + final.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
  }
}

// A failed rasterisation gives an empty picture, which store() ignores, so the next call tries
// again.
Pixmap SpriteCache::bake(std::string_view svg, int width, int height, std::string_view what) const {
  const uint64_t k = key(svg, width, height);
  if (Pixmap hit = load(k, width, height); !hit.empty()) return hit;
  Pixmap image = SvgRasterizer::rasterize(svg, width, height, what);
  store(k, image);
  return image;
}

}  // namespace qv
