#include "sdk/playreview/ReviewPromptOverlay.h"

#include "sdk/playreview/ReviewManager.h"

namespace qv::playreview {

void ReviewPromptOverlay::drawOverlay(render::Painter& painter, Vec2 screenSize) {
  if (!ReviewManager::promptShowing()) return;
  // Sized as the store's bottom sheet on a 1080 px wide phone, scaled with the screen.
  const float scale = screenSize.x / 1080.f;
  const Vec2 card{screenSize.x * 0.9f, 420.f * scale};
  // On a 1080 x 1920 screen the scale is 1 and the card 972 x 420 with its corner at (54, 1440),
  // which leaves 60 px below it.
  const Vec2 topLeft{(screenSize.x - card.x) * 0.5f, screenSize.y - card.y - 60.f * scale};
  painter.fillRect({0, 0}, screenSize, {0, 0, 0, 0.35f});
  painter.fillRect(topLeft, card, Color::white());
  painter.text("Enjoying Princess Dress Up?", 50.f * scale, true, Color::rgb(0x202124), topLeft + Vec2{0, 40 * scale},
               {card.x, 80 * scale}, render::HAlign::Center, render::VAlign::Middle, false);
  painter.text("Tap a star to rate it on the store.", 38.f * scale, false, Color::rgb(0x5f6368),
               topLeft + Vec2{0, 130 * scale}, {card.x, 60 * scale}, render::HAlign::Center, render::VAlign::Middle,
               false);
  painter.text("\u2605 \u2605 \u2605 \u2605 \u2605", 90.f * scale, false, Color::rgb(0xdadce0),
               topLeft + Vec2{0, 220 * scale}, {card.x, 140 * scale}, render::HAlign::Center, render::VAlign::Middle,
               false);
}

bool ReviewPromptOverlay::ownsInput() const { return ReviewManager::promptShowing(); }

void ReviewPromptOverlay::install() {
  static ReviewPromptOverlay layer;
  static bool added = false;
  if (added) return;
  added = true;
  render::Renderer::addOverlay(&layer);
  InputOverlay::add(&layer);
}

}  // namespace qv::playreview
