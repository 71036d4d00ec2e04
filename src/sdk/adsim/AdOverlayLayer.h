#pragma once
// Draws what the ad SDK stand-ins put on the screen, above every canvas: banners and MRecs at
// their anchors, and the full-screen ad card with its countdown and, after its delay, a close
// button that a click closes.
//
//   AdOverlayLayer::install();   // once; harmless again
#include "engine/render/Renderer.h"

namespace qv::sdk {

class AdOverlayLayer : public render::OverlayLayer {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;

  static void install();
};

}  // namespace qv::sdk
