#pragma once
// What a world shows on a screen: one entry per drawn graphic (image or text), bottom first in the
// canvases' draw order (ui::Canvas::graphicsInDrawOrder), with where it lies on the screen and
// whether a press on it reaches a control. Objects that draw nothing are left out: nothing can
// be seen or pressed there.
//
//   const auto items = ScreenContents::read(world, {1080, 1920});
//   std::string json = ScreenContents::toJson(items, {1080, 1920}, "MainMenu");
//
// A graphic is pressable when it catches presses (raycastTarget) and the nearest object at or
// above it that handles presses (a pointer-down or click handler) is not a control switched
// off (a Selectable that is not interactable); `control` names that object. `partOf` names that
// object whether or not the graphic itself catches presses (a button's caption and icon are part
// of the button) and whether or not it is switched off, "" when no such object lies at or above it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace qv {

class GameObject;
class World;
namespace ui {
class Graphic;
}

struct ScreenItem {
  const ui::Graphic* graphic = nullptr;
  std::string path;       // "Canvas/Panel/Play" (names from the root)
  ui::Rect rect;          // bounds on the screen, pixels, origin top-left, y down
  ui::Rect visible;       // the part of `rect` left by the masks above it and the screen's edges
  float scale = 1;        // screen pixels per reference pixel of its canvas
  Color color;            // the graphic's own colour (tint of a picture, colour of a text)
  bool isText = false;
  std::string text;       // texts: the text, its font size (reference pixels) and weight
  int fontSize = 0;
  bool bold = false;
  std::string sprite;     // images: the picture's resource path, "" for a plain rectangle
  bool raycastTarget = false;  // it catches presses (whether or not a control takes them)
  bool pressable = false;
  std::string control;    // pressable: the path of the object that takes the press
  std::string partOf;     // the path of the control it belongs to, or ""
  const GameObject* partOfObject = nullptr;
  bool switchedOff = false;  // that control is switched off (greyed out, takes no presses)
};

class ScreenContents {
 public:
  ScreenContents() = delete;
  static std::vector<ScreenItem> read(const World& world, Vec2 screen);
  // {"scene": S, "screen": [W, H], "objects": [{"path", "rect": [x, y, w, h], "color": "#RRGGBBAA",
  //  "text", "fontSize", "bold" (texts), "sprite" (images), "pressable", "control" (pressable)}]}
  static std::string toJson(const std::vector<ScreenItem>& items, Vec2 screen, std::string_view scene);
  // "#RRGGBBAA".
  static std::string hex(Color c);
};

}  // namespace qv
