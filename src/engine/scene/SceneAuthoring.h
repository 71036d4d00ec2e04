#pragma once
// Helpers for building scene objects in code: a camera, canvases and the UI pieces every scene
// builder and prefab uses, each described by a definition struct with designated initialisers.
// Positions and sizes are reference units of the parent's rect (1080 x 1920 on a canvas, origin at
// the centre, y up); sprites are resource paths (Resources::sprite). Fields left out keep the
// component's own defaults.
//
//   GameObject& c = canvas(world, "MenuCanvas");
//   box(world, c, {.name = "Background", .size = {1080, 1920}, .color = kRose, .raycastTarget = false});
//   ui::Button& play = button(world, c, {.name = "Play", .position = {0, -120}, .size = {560, 170},
//                                        .color = kPink, .caption = "PLAY", .fontSize = 64});
//   play.onClick.addBinding(menu, "MainMenu", "Play");
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace qv::scenes {

// A picture, or without a sprite a plain rectangle of its colour.
struct BoxDef {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  Color color = Color::white();  // the tint of the sprite
  const char* sprite = nullptr;
  bool raycastTarget = true;  // false: presses pass through to what lies below
};

// A text; it never takes presses.
struct LabelDef {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  std::string text{};
  int fontSize = 40;
  Color color = Color::black();
  bool bold = false;
  ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter;
};

// A button: its face is a box that takes presses, its caption (if any) a text over the whole face.
struct ButtonDef {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  Color color = Color::white();  // the face's tint
  const char* sprite = nullptr;  // the face's picture
  std::string caption{};         // "": no caption object
  int fontSize = 40;
  Color captionColor = Color::white();
  bool bold = true;
  std::string captionName = "Label";
  Vec2 captionOffset{};  // from the face's centre
};

// A horizontal bar filled from the left, empty at first; it never takes presses.
struct FillBarDef {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  Color color = Color::white();
  const char* sprite = nullptr;
};

// A left-to-right slider from 0 to 1 that only code moves: a track with a fill child "Fill".
struct SliderDef {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  Color track = Color::white();
  Color fill = Color::white();
};

// A full-screen dimmer holding a centred window "Window"; inactive at first. It draws in the
// popup layer (popupLayer below).
struct PopupDef {
  std::string name{};
  Vec2 size{};  // of the window
  Color window = Color::white();
  Color dim{0, 0, 0, 0.6f};
};

// "Main Camera", tagged "MainCamera".
GameObject& mainCamera(World& world);
// A root object with a canvas of this sorting order.
GameObject& canvas(World& world, std::string name, int sortingOrder = 0);
ui::Image& box(World& world, GameObject& parent, const BoxDef& def);
ui::Text& label(World& world, GameObject& parent, const LabelDef& def);
ui::Button& button(World& world, GameObject& parent, const ButtonDef& def);
ui::Image& fillBar(World& world, GameObject& parent, const FillBarDef& def);
ui::Slider& slider(World& world, GameObject& parent, const SliderDef& def);
// Returns the dimmer; its window is the child "Window".
GameObject& popup(World& world, GameObject& parent, const PopupDef& def);

// Makes `object` a popup's layer (ui/PopupLayer.h): open, it draws above everything else of its
// scene, and above popups opened before it. For a popup's dimmer (popup() does it) or a page of
// its own that covers the screen and takes its presses, such as a gallery.
void popupLayer(GameObject& object);

}  // namespace qv::scenes
