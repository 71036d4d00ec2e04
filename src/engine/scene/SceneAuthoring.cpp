#include "engine/scene/SceneAuthoring.h"

#include "engine/resource/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupLayer.h"

namespace qv::scenes {
namespace {

GameObject& placed(World& world, GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  return o;
}

}  // namespace

GameObject& mainCamera(World& world) {
  GameObject& cam = world.create("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  return cam;
}

GameObject& canvas(World& world, std::string name, int sortingOrder) {
  GameObject& o = world.create(std::move(name));
  o.addComponent<ui::Canvas>().sortingOrder = sortingOrder;
  return o;
}

ui::Image& box(World& world, GameObject& parent, const BoxDef& def) {
  auto& image = placed(world, parent, def.name, def.position, def.size).addComponent<ui::Image>();
  // Without a path the component's own sprite is left alone.
  if (def.sprite) image.sprite = Resources::sprite(def.sprite);
  image.color = def.color;
  image.raycastTarget = def.raycastTarget;
  return image;
}

ui::Text& label(World& world, GameObject& parent, const LabelDef& def) {
  auto& t = placed(world, parent, def.name, def.position, def.size).addComponent<ui::Text>();
  t.text = def.text;
  t.fontSize = def.fontSize;
  t.color = def.color;
  t.bold = def.bold;
  t.alignment = def.alignment;
  t.raycastTarget = false;
  return t;
}

ui::Button& button(World& world, GameObject& parent, const ButtonDef& def) {
  // The definition leaves raycastTarget at its default of true, which the button needs to receive
  // presses.
  ui::Image& face =
      box(world, parent,
          {.name = def.name, .position = def.position, .size = def.size, .color = def.color, .sprite = def.sprite});
  auto& b = face.gameObject().addComponent<ui::Button>();
  b.targetGraphic = &face;
  if (!def.caption.empty()) {
    // The caption is a child of the face, so its offset counts from the face and it moves and
    // hides with it. label turns its raycastTarget off, so presses on the words reach the face.
    label(world, face.gameObject(),
          {.name = def.captionName,
           .position = def.captionOffset,
           .size = def.size,
           .text = def.caption,
           .fontSize = def.fontSize,
           .color = def.captionColor,
           .bold = def.bold});
  }
  return b;
}

ui::Image& fillBar(World& world, GameObject& parent, const FillBarDef& def) {
  ui::Image& bar = box(world, parent,
                       {.name = def.name,
                        .position = def.position,
                        .size = def.size,
                        .color = def.color,
                        .sprite = def.sprite,
                        .raycastTarget = false});
  bar.type = ui::Image::Type::Filled;
  bar.fillMethod = ui::Image::FillMethod::Horizontal;
  bar.fillOrigin = ui::Image::FillOrigin::Left;
  bar.setFillAmount(0);
  return bar;
}

ui::Slider& slider(World& world, GameObject& parent, const SliderDef& def) {
  ui::Image& back =
      box(world, parent,
          {.name = def.name, .position = def.position, .size = def.size, .color = def.track, .raycastTarget = false});
  // With no position given the fill sits at the track's centre, and with the same size it covers
  // the track exactly when full.
  ui::Image& bar =
      box(world, back.gameObject(), {.name = "Fill", .size = def.size, .color = def.fill, .raycastTarget = false});
  auto& s = back.gameObject().addComponent<ui::Slider>();
  // Set before updateVisuals, which needs to know the fill object to show the starting value of 0.
  s.fillRect = &bar.gameObject();
  s.setInteractable(false);
  s.setValueWithoutNotify(0);
  s.updateVisuals();
  return s;
}

GameObject& popup(World& world, GameObject& parent, const PopupDef& def) {
  GameObject& dim = box(world, parent, {.name = def.name, .size = {1080, 1920}, .color = def.dim}).gameObject();
  box(world, dim, {.name = "Window", .size = def.size, .color = def.window});
  popupLayer(dim);
  dim.setActive(false);
  return dim;
}

void popupLayer(GameObject& object) { ui::PopupLayer::addTo(object); }

}  // namespace qv::scenes
