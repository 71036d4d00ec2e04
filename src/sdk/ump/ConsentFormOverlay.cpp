#include "sdk/ump/ConsentFormOverlay.h"

#include <array>
#include <mutex>

#include "sdk/ump/ConsentInformation.h"

namespace qv::ump {
namespace {

struct FormButton {
  const char* caption;
  const char* answer;
};

// The index sets both the place from top to bottom and the look: entry 0 gets the filled blue
// style. The answers must be non-empty strings of '0' and '1', or Answer refuses them and the form
// stays up.
constexpr std::array<FormButton, 3> kButtons{{{"Consent", ConsentInformation::kAcceptAll},
                                              {"Do not consent", ConsentInformation::kRejectAll},
                                              {"Manage options", ConsentInformation::kManaged}}};

struct Layout {
  Vec2 cardTopLeft, cardSize, buttonSize;
  float scale;
  // Buttons are centred in the card and stacked downwards. On a 1080 x 1920 screen the card starts
  // at (54, 410) and each button is 140 px high, so the tops are at 930, 1100 and 1270.
  Vec2 buttonTopLeft(size_t i) const {
    return {cardTopLeft.x + (cardSize.x - buttonSize.x) * 0.5f,
            cardTopLeft.y + 520.f * scale + static_cast<float>(i) * (buttonSize.y + 30.f * scale)};
  }
};

// Sized as the form on a 1080 px wide phone, scaled with the screen.
Layout layoutFor(Vec2 screen) {
  Layout l;
  l.scale = screen.x / 1080.f;
  l.cardSize = {screen.x * 0.9f, 1100.f * l.scale};
  l.cardTopLeft = {(screen.x - l.cardSize.x) * 0.5f, (screen.y - l.cardSize.y) * 0.5f};
  l.buttonSize = {l.cardSize.x * 0.8f, 140.f * l.scale};
  return l;
}

// The right and bottom edges are excluded, so rectangles that share an edge would not both claim a
// point on it.
bool inside(Vec2 p, Vec2 topLeft, Vec2 size) {
  return p.x >= topLeft.x && p.y >= topLeft.y && p.x < topLeft.x + size.x && p.y < topLeft.y + size.y;
}

}  // namespace

void ConsentFormOverlay::drawOverlay(render::Painter& painter, Vec2 screenSize) {
  if (!ConsentInformation::FormShowing()) return;
  const Layout l = layoutFor(screenSize);
  painter.fillRect({0, 0}, screenSize, {0, 0, 0, 0.5f});
  painter.fillRect(l.cardTopLeft, l.cardSize, Color::white());
  painter.text("Princess Dress Up asks for your consent to use your personal data", 46.f * l.scale, true,
               Color::rgb(0x202124), l.cardTopLeft + Vec2{40 * l.scale, 60 * l.scale},
               {l.cardSize.x - 80 * l.scale, 180 * l.scale}, render::HAlign::Center, render::VAlign::Middle, true);
  painter.text("Personalised advertising and content, advertising and content measurement, audience research and "
               "services development. You can change your choice later in the settings.",
               34.f * l.scale, false, Color::rgb(0x5f6368), l.cardTopLeft + Vec2{40 * l.scale, 260 * l.scale},
               {l.cardSize.x - 80 * l.scale, 220 * l.scale}, render::HAlign::Center, render::VAlign::Middle, true);
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const Vec2 topLeft = l.buttonTopLeft(i);
    painter.fillRect(topLeft, l.buttonSize, i == 0 ? Color::rgb(0x1a73e8) : Color::rgb(0xe8f0fe));
    painter.text(kButtons[i].caption, 44.f * l.scale, true, i == 0 ? Color::white() : Color::rgb(0x1a73e8), topLeft,
                 l.buttonSize, render::HAlign::Center, render::VAlign::Middle, false);
  }
}

std::optional<std::string> ConsentFormOverlay::answerAt(Vec2 screenPx, Vec2 screenSize) {
  const Layout l = layoutFor(screenSize);
  for (size_t i = 0; i < kButtons.size(); ++i) {
    if (inside(screenPx, l.buttonTopLeft(i), l.buttonSize)) return std::string(kButtons[i].answer);
  }
  return std::nullopt;
}

bool ConsentFormOverlay::ownsInput() const { return ConsentInformation::FormShowing(); }

void ConsentFormOverlay::onPointer(const PointerRecord& event, Vec2 screen) {
  if (event.phase != PointerPhase::Down) return;
  if (auto answer = answerAt(event.position, screen)) ConsentInformation::Answer(*answer);
}

void ConsentFormOverlay::install() {
  static ConsentFormOverlay layer;
  static std::once_flag added;
  std::call_once(added, [] {
    render::Renderer::addOverlay(&layer);
    InputOverlay::add(&layer);
  });
}

}  // namespace qv::ump
