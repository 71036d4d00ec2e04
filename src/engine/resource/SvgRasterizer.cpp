#include "engine/resource/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

Pixmap failSvg(std::string_view what, std::string_view reason) {
  Log::warning(LogTag::Svg, "cannot rasterise " + std::string(what) + ": " + std::string(reason));
  return {};
}

// Cairo's ARGB32 is premultiplied, one native-endian 32-bit word per pixel.
void unpremultiply(const uint8_t* src, int stride, Pixmap& out) {
  for (int y = 0; y < out.height(); ++y) {
    // The stride is in bytes and may include padding, while the target's rows are packed pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(src + size_t(y) * stride);
    Rgba* dst = out.data() + size_t(y) * out.width();
    for (int x = 0; x < out.width(); ++x) {
      const uint32_t p = row[x];
      // Alpha is the top byte of the word, then red, green and blue. Shifting the whole word makes
      // this independent of byte order.
      const uint32_t a = p >> 24;
      // Fully transparent pixels carry no colour, and dividing by their alpha would be a division
      // by zero.
      if (a == 0) {
        dst[x] = {};
        continue;
      }
      // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      auto channel = [a](uint32_t c) { return uint8_t(a == 255 ? c : (c * 255 + a / 2) / a); };
      dst[x] = {channel((p >> 16) & 0xff), channel((p >> 8) & 0xff), channel(p & 0xff), uint8_t(a)};
    }
  }
}

}  // namespace

Pixmap SvgRasterizer::rasterize(std::string_view svg, int width, int height, std::string_view what) {
  QV_ASSERT(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide, "SVG pixel size out of range");
  if (svg.empty()) return failSvg(what, "no data");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string reason = error ? error->message : "unknown parse error";
    while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
    if (error) g_error_free(error);
    return failSvg(what, reason);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  Pixmap out;
  if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    out = Pixmap(width, height);
    unpremultiply(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), out);
  }
  cairo_surface_destroy(surface);
  if (!drawn) {
    std::string reason = error ? error->message : "render failed";
    if (error) g_error_free(error);
    return failSvg(what, reason);
  }
  return out;
}

}  // namespace qv
