/*
 * Creates basic scene objects with plain positional arguments. Each helper makes an object, sets
 * its transform or component, and returns a reference for further set-up; fillBar builds on box.
 */
#include "content/scenes/SceneBits.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace qv::scenes {

GameObject& mainCamera(World& world) {
  GameObject& cam = world.create("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  return cam;
}

GameObject& canvas(World& world, const char* name, int sortingOrder) {
  GameObject& o = world.create(name);
  o.addComponent<ui::Canvas>().sortingOrder = sortingOrder;
  return o;
}

// Position is local to the parent, with z fixed at 0. The image keeps its default raycast setting,
// so a purely decorative box has to turn it off itself.
ui::Image& box(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  auto& image = o.addComponent<ui::Image>();
  image.color = color;
  return image;
}

ui::Text& label(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string text,
                int fontSize, Color color) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  auto& t = o.addComponent<ui::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  // Text laid over a button must not take the press meant for it.
  t.raycastTarget = false;
  return t;
}

// The rect keeps its full size and only the drawn part changes: a fill of 0.25 on a 400-wide bar
// shows the left 100 units.
ui::Image& fillBar(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
  ui::Image& bar = box(world, parent, name, position, size, color);
  bar.type = ui::Image::Type::Filled;
  bar.fillMethod = ui::Image::FillMethod::Horizontal;
  bar.fillOrigin = ui::Image::FillOrigin::Left;
  bar.setFillAmount(0);
  bar.raycastTarget = false;
  return bar;
}

}  // namespace qv::scenes
