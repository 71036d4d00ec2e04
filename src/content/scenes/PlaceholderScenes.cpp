/*
 * One shared helper lays out a camera, a canvas, a rose backdrop and a bold heading, and a builder
 * supplies only the canvas name and the text.
 */
#include "content/scenes/PlaceholderScenes.h"

#include <memory>

#include "engine/scene/SceneAuthoring.h"

namespace qv {

using namespace scenes;

namespace {

const Color kRose = Color::rgb(0xF7C6D9);
const Color kPlum = Color::rgb(0x7A2E5C);

GameObject& titleScene(World& world, const char* canvasName, const char* title) {
  mainCamera(world);
  GameObject& c = canvas(world, canvasName);
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = kRose, .raycastTarget = false});
  label(world, c,
        {.name = "Title",
         .position = {0, 600},
         .size = {1000, 200},
         .text = title,
         .fontSize = 84,
         .color = kPlum,
         .bold = true});
  // Returned so that a builder can hang more under the canvas; the one below ignores it.
  return c;
}

}  // namespace

void buildLuckyWheelScene(World& world) { titleScene(world, "LuckyWheelCanvas", "Lucky Wheel"); }

}  // namespace qv
