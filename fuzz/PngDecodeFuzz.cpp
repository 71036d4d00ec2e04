// PNG bytes from disk or a cache folder anyone can write: decode or refuse, within the size limit;
// a text chunk read from them or not found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/resource/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qv::Log::setEcho(false);
  qv::Log::clearHistory();
  const qv::Pixmap image = qv::PngCodec::decode(std::span<const uint8_t>(data, size), "fuzz");
  if (image.width() > qv::PngCodec::kMaxSide || image.height() > qv::PngCodec::kMaxSide) std::abort();
  (void)qv::PngCodec::decode(std::span<const uint8_t>(data, size), "fuzz", 8, 8);
  (void)qv::PngCodec::textOf(std::span<const uint8_t>(data, size), "Creation Time");
  return 0;
}
