/*
 * Paints the toast that PlatformOverlay reports for the current moment, and nothing when there is
 * none. Timing and queueing stay in PlatformOverlay, so this layer holds no state.
 */
#include "sdk/android/ToastOverlayLayer.h"

#include <algorithm>

#include "sdk/android/PlatformOverlay.h"

namespace qv::android {

void ToastOverlayLayer::drawOverlay(render::Painter& painter, Vec2 screenSize) {
  const auto toast = PlatformOverlay::current();
  if (!toast) return;
  // Sizes follow a phone's toast at 1080 px width, scaled with the screen.
  const float scale = screenSize.x / 1080.f;
  const float fontPx = 42.f * scale;
  const Vec2 box{std::min(screenSize.x * 0.85f, 900.f * scale), 120.f * scale};
  // On a 1080 by 1920 screen the box is 900 by 120 and starts at (90, 1620).
  const Vec2 topLeft{(screenSize.x - box.x) * 0.5f, screenSize.y - box.y - 180.f * scale};
  painter.fillRect(topLeft, box, {0.2f, 0.2f, 0.2f, 0.9f});
  painter.text(toast->text, fontPx, false, Color::white(), topLeft, box, render::HAlign::Center,
               render::VAlign::Middle, true);
}

void ToastOverlayLayer::install() {
  // Static, so the pointer given to the renderer stays valid after install returns.
  static ToastOverlayLayer layer;
  render::Renderer::addOverlay(&layer);
}

}  // namespace qv::android
