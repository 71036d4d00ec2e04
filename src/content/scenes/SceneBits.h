#pragma once
// Small authoring helpers shared by the scene builders: a camera, a canvas, boxes and labels in
// reference units (1080 x 1920, origin at the centre, y up).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv::scenes {

GameObject& mainCamera(World& world);
GameObject& canvas(World& world, const char* name, int sortingOrder = 0);
ui::Image& box(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color);
ui::Text& label(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string text,
                int fontSize, Color color = Color::white());
// A horizontal bar filled from the left, empty at first.
ui::Image& fillBar(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color);

}  // namespace qv::scenes
