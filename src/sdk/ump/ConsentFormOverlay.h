#pragma once
// Draws UMP's consent form above every canvas while it is up, and takes the player's choice in
// the window: "Consent", "Do not consent" and "Manage options" (ConsentInformation.h).
//
//   ConsentFormOverlay::install(world);   // when a form is shown
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace qv {
class World;
}

namespace qv::ump {

class ConsentFormOverlay : public render::OverlayLayer {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;

  // The answer of the button under `screenPx` (pixels, origin top-left), if any.
  static std::optional<std::string> answerAt(Vec2 screenPx, Vec2 screenSize);
  // Adds the drawing layer (once) and the click watch to `world` (once per world).
  static void install(World& world);
};

}  // namespace qv::ump
