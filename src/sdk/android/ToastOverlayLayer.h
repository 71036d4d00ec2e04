#pragma once
// Draws the platform overlay's current toast above every canvas, as Android does: a dark grey
// pill near the bottom of the screen with white text.
//
//   ToastOverlayLayer::install();   // once; the renderer then draws toasts in every frame
#include "engine/render/Renderer.h"

namespace qv::android {

class ToastOverlayLayer : public render::OverlayLayer {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;

  // Adds the one layer to the renderer's overlays (again is harmless).
  static void install();
};

}  // namespace qv::android
