/*
 * Assembles menu controls from coloured boxes: components and children are added to the box's
 * object, and the caller gets a reference for further setup, such as passing a new button to
 * bindOp.
 */
#include "content/scenes/FlowSceneBits.h"

#include "engine/resource/Resources.h"

namespace qv::scenes {

ui::Button& button(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color face,
                   const std::string& caption, int fontSize) {
  ui::Image& image = box(world, parent, name, position, size, face);
  auto& b = image.gameObject().addComponent<ui::Button>();
  b.targetGraphic = &image;
  // The label is sized to the whole face, so the caption centres on it; an empty caption creates
  // no child at all.
  if (!caption.empty()) label(world, image.gameObject(), "Label", {0, 0}, size, caption, fontSize).bold = true;
  return b;
}

void bindOp(ui::Button& button, GameObject& target, const char* component, const char* operation, OpArg argument) {
  button.onClick.addBinding(target, component, operation, std::move(argument));
}

ui::Slider& slider(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color track,
                   Color fill) {
  ui::Image& back = box(world, parent, name, position, size, track);
  // Neither the track nor the fill takes presses, and the slider is not interactable, so its value
  // is moved by code.
  back.raycastTarget = false;
  ui::Image& bar = box(world, back.gameObject(), "Fill", {0, 0}, size, fill);
  bar.raycastTarget = false;
  auto& s = back.gameObject().addComponent<ui::Slider>();
  s.fillRect = &bar.gameObject();
  s.setInteractable(false);
  s.setValueWithoutNotify(0);
  // The fill is built at full width, so it is refreshed once the fill object and the value 0 are
  // set.
  s.updateVisuals();
  return s;
}

GameObject& popup(World& world, GameObject& parent, const char* name, Vec2 size, Color window) {
  ui::Image& dim = box(world, parent, name, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.6f});
  box(world, dim.gameObject(), "Window", {0, 0}, size, window);
  dim.gameObject().setActive(false);
  return dim.gameObject();
}

void picture(ui::Image& image, const char* spritePath) { image.sprite = Resources::sprite(spritePath); }

}  // namespace qv::scenes
