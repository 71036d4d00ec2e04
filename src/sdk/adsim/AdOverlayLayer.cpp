#include "sdk/adsim/AdOverlayLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"

namespace qv::sdk {
namespace {

Vec2 viewTopLeft(const AdViewState& v, Vec2 size, Vec2 screen, float px) {
  switch (v.anchor) {
    case ViewAnchor::TopLeft: return {0, 0};
    case ViewAnchor::TopCenter: return {(screen.x - size.x) / 2, 0};
    case ViewAnchor::TopRight: return {screen.x - size.x, 0};
    case ViewAnchor::Centered: return {(screen.x - size.x) / 2, (screen.y - size.y) / 2};
    case ViewAnchor::BottomLeft: return {0, screen.y - size.y};
    case ViewAnchor::BottomCenter: return {(screen.x - size.x) / 2, screen.y - size.y};
    case ViewAnchor::BottomRight: return {screen.x - size.x, screen.y - size.y};
    // Custom offsets are in dp from the top left corner, while size and screen are already in
    // pixels.
    case ViewAnchor::Custom: return {v.customX * px, v.customY * px};
  }
  return {0, 0};
}

ui::Rect viewRect(const AdViewState& v, Vec2 screen) {
  const float px = 3.f * screen.x / 1080.f;  // pixels per dp
  const Vec2 size{v.widthDp < 0 ? screen.x : v.widthDp * px, v.heightDp * px};
  const Vec2 at = viewTopLeft(v, size, screen, px);
  return {at.x, at.y, size.x, size.y};
}

void drawView(render::Painter& painter, const AdViewState& v, Vec2 screen) {
  const float px = 3.f * screen.x / 1080.f;  // pixels per dp
  const ui::Rect r = viewRect(v, screen);
  const Vec2 at{r.x, r.y}, size{r.width, r.height};
  painter.fillRect(at, size, v.mrec ? Color::rgb(0x3949ab) : Color::rgb(0x00897b));
  painter.text(v.mrec ? "Test Ad 300x250" : "Test Ad", 16.f * px, true, Color::white(), at, size,
               render::HAlign::Center, render::VAlign::Middle, false);
}

void drawFullScreen(render::Painter& painter, const FullScreenAdScreen::View& ad, Vec2 screen) {
  const float scale = screen.x / 1080.f;
  painter.fillRect({0, 0}, screen, Color::rgb(0x202124));
  const std::string title = std::string(ad.network == "max" ? "AppLovin" : "Google") + " test ad - " +
                            std::string(adKindName(ad.kind));
  painter.text(title, 56.f * scale, true, Color::white(), {0, screen.y * 0.35f}, {screen.x, 100 * scale},
               render::HAlign::Center, render::VAlign::Middle, false);
  // A profile may give any countdown; the number shown stays within an int.
  const int left = static_cast<int>(std::clamp(std::ceil(ad.secondsLeft), 0.0, double(INT_MAX)));
  std::string count;
  if (ad.kind == AdKind::Rewarded) count = left > 0 ? "Reward in " + std::to_string(left) : "Reward earned";
  else if (left > 0) count = std::to_string(left);
  painter.text(count, 80.f * scale, true, Color::rgb(0xfbbc04), {0, screen.y * 0.45f}, {screen.x, 140 * scale},
               render::HAlign::Center, render::VAlign::Middle, false);
  if (!ad.closeButton) return;
  float x, y, s;
  FullScreenAdScreen::closeButtonRect(screen.x, screen.y, x, y, s);
  painter.fillRect({x, y}, {s, s}, Color::rgb(0x5f6368));
  painter.text("X", 60.f * scale, true, Color::white(), {x, y}, {s, s}, render::HAlign::Center,
               render::VAlign::Middle, false);
}

}  // namespace

void AdOverlayLayer::drawOverlay(render::Painter& painter, Vec2 screenSize) {
  AdViews::forEachOnScreen([&](const AdViewState& v) { drawView(painter, v, screenSize); });
  if (!FullScreenAdScreen::showing()) return;
  if (auto ad = FullScreenAdScreen::view()) drawFullScreen(painter, *ad, screenSize);
}

bool AdOverlayLayer::ownsInput() const { return FullScreenAdScreen::showing(); }

bool AdOverlayLayer::takesPressAt(Vec2 px, Vec2 screen) const {
  bool onView = false;
  AdViews::forEachOnScreen([&](const AdViewState& v) { onView = onView || viewRect(v, screen).contains(px); });
  return onView;
}

void AdOverlayLayer::onPointer(const PointerRecord& event, Vec2 screen) {
  if (event.phase != PointerPhase::Down) return;
  const auto ad = FullScreenAdScreen::view();
  if (!ad || !ad->closeButton) return;
  float x, y, s;
  FullScreenAdScreen::closeButtonRect(screen.x, screen.y, x, y, s);
  const Vec2 p = event.position;
  if (p.x >= x && p.x <= x + s && p.y >= y && p.y <= y + s) FullScreenAdScreen::close();
}

std::vector<AdOverlayLayer::ViewOnScreen> AdOverlayLayer::viewsOnScreen(Vec2 screenSize) {
  std::vector<ViewOnScreen> out;
  AdViews::forEachOnScreen([&](const AdViewState& v) { out.push_back({viewRect(v, screenSize), v.mrec, v.network}); });
  return out;
}

void AdOverlayLayer::install() {
  static AdOverlayLayer layer;
  render::Renderer::addOverlay(&layer);
  InputOverlay::add(&layer);
}

}  // namespace qv::sdk
