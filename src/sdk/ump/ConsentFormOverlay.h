#pragma once
// Draws UMP's consent form above every canvas while it is up, and takes the player's choice:
// "Consent", "Do not consent" and "Manage options" (ConsentInformation.h). While it is up it owns
// every press and key (InputOverlay.h): nothing reaches the game beneath.
//
//   ConsentFormOverlay::install();   // when a form is shown; harmless again
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputOverlay.h"
#include "engine/render/Renderer.h"

namespace qv::ump {

class ConsentFormOverlay : public render::OverlayLayer, public InputOverlay {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;
  bool ownsInput() const override;
  void onPointer(const PointerRecord& event, Vec2 screen) override;

  // The answer of the button under `screenPx` (pixels, origin top-left), if any.
  static std::optional<std::string> answerAt(Vec2 screenPx, Vec2 screenSize);
  // Adds the layer to the renderer and to the input, once.
  static void install();
};

}  // namespace qv::ump
