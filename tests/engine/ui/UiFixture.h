#pragma once
// A world with one overlay canvas on a 1080 x 1920 screen, where one reference unit is one pixel:
// reference (0, 0) is screen (540, 960). Presses are fed as a back end would, then one frame runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace qv::ui::test {

inline Vec2 screenOf(Vec2 reference) { return {540 + reference.x, 960 - reference.y}; }

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    Log::clearHistory();
  }

  GameObject& canvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent);
    auto& c = o.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return o;
  }
  // An object with an Image over a rect of `size` centred at `pos` (reference units).
  GameObject& image(const std::string& name, GameObject& parent, Vec2 pos = {}, Vec2 size = {200, 100}) {
    GameObject& o = world.create(name, &parent);
    o.transform().setLocalPosition({pos.x, pos.y, 0});
    o.transform().setSize(size);
    o.addComponent<Image>();
    return o;
  }
  Button& button(const std::string& name, GameObject& parent, Vec2 pos = {}, Vec2 size = {200, 100}) {
    auto& b = image(name, parent, pos, size).addComponent<Button>();
    b.onClick.addListener([this, name] { clicks += name + ";"; });
    return b;
  }

  void frame() { world.tick(1.f / 60); }
  void down(Vec2 ref, int id = 0) { Input::feedPointerDown(screenOf(ref), id); }
  void moveTo(Vec2 ref, int id = 0) { Input::feedPointerMove(screenOf(ref), id); }
  void up(Vec2 ref, int id = 0) { Input::feedPointerUp(screenOf(ref), id); }
  void tap(Vec2 ref) {
    down(ref);
    up(ref);
    frame();
  }
  std::string selectedName() {
    GameObject* s = EventSystem::current().currentSelectedGameObject();
    return s ? s->name() : "";
  }

  World world;
  std::string clicks;
};

}  // namespace qv::ui::test
