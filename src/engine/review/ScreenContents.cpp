#include "engine/review/ScreenContents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/Harness.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

// Projects all four corners and takes their extremes, so a rotated graphic gets the upright box
// around it: a 100 x 100 square turned by 45 degrees gives about 141 x 141 at scale 1. If one
// corner cannot be projected, the whole result is a default rectangle.
ui::Rect screenBounds(const ui::Graphic& g, Vec2 screen) {
  const ui::Rect r = g.localRect();
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Vec2& c : corners) {
    const auto p = ui::Canvas::localToScreen(g.transform(), c, screen);
    if (!p) return {};
    lo = {std::min(lo.x, p->x), std::min(lo.y, p->y)};
    hi = {std::max(hi.x, p->x), std::max(hi.y, p->y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool handlesPresses(const GameObject& o) {
  for (const auto& c : o.components()) {
    // A disabled behaviour does not count even if it implements a handler; the object's other
    // components still may.
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) continue;
    if (dynamic_cast<const ui::PointerDownHandler*>(c.get()) || dynamic_cast<const ui::PointerClickHandler*>(c.get())) {
      return true;
    }
  }
  return false;
}

// The nearest object at or above `g` that handles presses, or nullptr; `off` tells whether it is a
// control switched off (a Selectable that is not interactable).
const GameObject* controlAbove(const ui::Graphic& g, bool& off) {
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!handlesPresses(o)) continue;
    auto* s = o.getComponent<ui::Selectable>();
    off = s && !s->isInteractable();
    return &o;
  }
  return nullptr;
}

ui::Rect intersection(const ui::Rect& a, const ui::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float round1(float v) { return std::round(v * 10) / 10; }

}  // namespace

std::vector<ScreenItem> ScreenContents::read(const World& world, Vec2 screen) {
  std::vector<ScreenItem> out;
  for (ui::Graphic* g : ui::Canvas::graphicsInDrawOrder(world)) {
    ScreenItem item;
    item.graphic = g;
    item.path = Harness::pathOf(g->gameObject());
    item.rect = screenBounds(*g, screen);
    item.visible = intersection(item.rect, {0, 0, screen.x, screen.y});
    if (const auto mask = render::Renderer::maskArea(*g, screen)) item.visible = intersection(item.visible, *mask);
    if (ui::Canvas* c = g->canvas()) item.scale = c->rootCanvas()->scaleFactor(screen);
    item.color = g->color;
    if (auto* text = dynamic_cast<const ui::Text*>(g)) {
      item.isText = true;
      item.text = text->text;
      item.fontSize = text->fontSize;
      item.bold = text->bold;
    } else if (auto* image = dynamic_cast<const ui::Image*>(g); image && image->sprite) {
      item.sprite = image->sprite->name;
    }
    item.raycastTarget = g->raycastTarget;
    bool off = false;
    if (const GameObject* control = controlAbove(*g, off)) {
      item.partOf = Harness::pathOf(*control);
      item.partOfObject = control;
      item.switchedOff = off;
      if (g->raycastTarget && !off) {
        item.pressable = true;
        item.control = item.partOf;
      }
    }
    out.push_back(std::move(item));
  }
  return out;
}

std::string ScreenContents::hex(Color c) {
  // Clamping first keeps each channel to two hex digits; 0.5 becomes 127.5, rounds to 128 and
  // prints as 80.
  auto ch = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
  return buf;
}

std::string ScreenContents::toJson(const std::vector<ScreenItem>& items, Vec2 screen, std::string_view scene) {
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const ScreenItem& i : items) {
    nlohmann::ordered_json o;
    o["path"] = i.path;
    o["rect"] = {round1(i.rect.x), round1(i.rect.y), round1(i.rect.width), round1(i.rect.height)};
    o["color"] = hex(i.color);
    if (i.isText) {
      o["text"] = i.text;
      o["fontSize"] = i.fontSize;
      o["bold"] = i.bold;
    } else {
      o["sprite"] = i.sprite;
    }
    o["pressable"] = i.pressable;
    if (i.pressable) o["control"] = i.control;
    objects.push_back(std::move(o));
  }
  nlohmann::ordered_json doc;
  doc["scene"] = std::string(scene);
  doc["screen"] = {screen.x, screen.y};
  doc["objects"] = std::move(objects);
  // dump() throws if a string, such as a text's content, is not valid UTF-8.
  return doc.dump(1) + "\n";
}

}  // namespace qv
