#pragma once
// Draws the store's rating prompt above every canvas while a review flow is launched: a white
// card near the bottom of the screen with the game's name and five stars. While it shows it owns
// every press and key (InputOverlay.h), as the store's sheet does over the game.
//
//   ReviewPromptOverlay::install();   // once (the review client does it on its first launch)
#include "engine/input/InputOverlay.h"
#include "engine/render/Renderer.h"

namespace qv::playreview {

class ReviewPromptOverlay : public render::OverlayLayer, public InputOverlay {
 public:
  void drawOverlay(render::Painter& painter, Vec2 screenSize) override;
  bool ownsInput() const override;

  static void install();
};

}  // namespace qv::playreview
