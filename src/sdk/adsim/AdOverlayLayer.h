#pragma once
// Draws what the ad SDK stand-ins put on the screen, above every canvas: banners and MRecs at
// their anchors, and the full-screen ad card with its countdown and, after its delay, a close
// button that a press closes. As the SDKs' own views on a phone, it takes its input before the
// game (InputOverlay.h): the full-screen card every event while it shows, a banner or an MRec
// the presses on its rect.
//
//   AdOverlayLayer::install();   // once; harmless again
//   for (const auto& v : AdOverlayLayer::viewsOnScreen(screen)) ...   // where banners and MRecs lie
#include <string>
#include <vector>

#include "engine/input/InputOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Rect.h"

namespace qv::sdk {

class AdOverlayLayer : public render::OverlayLayer, public InputOverlay {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;
  bool ownsInput() const override;
  bool takesPressAt(Vec2 px, Vec2 screen) const override;
  void onPointer(const PointerRecord& event, Vec2 screen) override;

  static void install();

  // A banner or MRec view on screen, where the overlay draws it on a screen of that size
  // (pixels, origin top-left, y down).
  struct ViewOnScreen {
    ui::Rect rect;
    bool mrec = false;
    std::string network;
  };
  static std::vector<ViewOnScreen> viewsOnScreen(Vec2 screenSize);
};

}  // namespace qv::sdk
