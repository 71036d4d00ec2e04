#pragma once
// Authoring helpers of the menu and loading scenes, on top of SceneBits.h: buttons bound to a
// named operation, a slider, a full-screen popup with a window.
#include <string>

#include "content/scenes/SceneBits.h"
#include "engine/core/OpArg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace qv::scenes {

// A button with a plain coloured face and a centred label ("" for none).
ui::Button& button(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color face,
                   const std::string& caption = "", int fontSize = 48);
// Binds `button` to call `operation` of `component` on `target` with `argument`.
void bindOp(ui::Button& button, GameObject& target, const char* component, const char* operation, OpArg argument = {});
// A left-to-right slider from 0 to 1 with a fill child "Fill"; value 0.
ui::Slider& slider(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color track,
                   Color fill);
// A full-screen dimmer named `name` holding a centred window "Window" of `size`, inactive at first.
GameObject& popup(World& world, GameObject& parent, const char* name, Vec2 size, Color window);
// A button's picture, where the game's art has one (nullptr otherwise; the face colour stays).
void picture(ui::Image& image, const char* spritePath);

}  // namespace qv::scenes
