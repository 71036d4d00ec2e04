#include "engine/ui/PopupLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace {

using qv::GameObject;

// Where `object`'s own graphic comes in the draw order (-1: not drawn).
int drawIndex(const qv::World& world, const GameObject& object) {
  const auto order = qv::ui::Canvas::graphicsInDrawOrder(world);
  const auto at = std::find_if(order.begin(), order.end(), [&](const qv::ui::Graphic* g) { return &g->gameObject() == &object; });
  return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

TEST(PopupLayer, AnOpenPopupDrawsAboveItsSceneAndAboveThePopupsOpenedBeforeIt) {
  qv::World world;
  world.makeCurrent();
  GameObject& c = qv::scenes::canvas(world, "Canvas");
  GameObject& first = qv::scenes::popup(world, c, {.name = "First", .size = {600, 600}});
  GameObject& second = qv::scenes::popup(world, c, {.name = "Second", .size = {600, 600}});
  GameObject& inner = qv::scenes::popup(world, second.transform().find("Window")->gameObject(), {.name = "Inner", .size = {300, 300}});
  // Built after the popups, on the same canvas, where presses would reach it.
  GameObject& chest = qv::scenes::box(world, c, {.name = "Chest", .size = {200, 200}}).gameObject();
  world.tick(1 / 60.f);
  EXPECT_EQ(second.getComponent<qv::ui::Canvas>()->sortingOrder, qv::ui::PopupLayer::kOffset);
  EXPECT_EQ(inner.getComponent<qv::ui::Canvas>()->sortingOrder, 2 * qv::ui::PopupLayer::kOffset);

  second.setActive(true);
  EXPECT_GT(drawIndex(world, second), drawIndex(world, chest)) << "the popup's dim above what is built after it";
  EXPECT_EQ(qv::ui::EventSystem::of(world).raycast({540, 960}), &second.transform().find("Window")->gameObject())
      << "and a press there reaches the popup";
  first.setActive(true);
  EXPECT_GT(drawIndex(world, first), drawIndex(world, second.transform().find("Window")->gameObject()))
      << "a popup opened later draws above one opened before, whatever their build order";
  first.setActive(false);
  inner.setActive(true);
  EXPECT_GT(drawIndex(world, inner), drawIndex(world, second.transform().find("Window")->gameObject()))
      << "a popup opened inside another one lies above it";
  second.setActive(false);
  second.setActive(true);
  first.setActive(true);
  EXPECT_GT(drawIndex(world, first), drawIndex(world, second));
}

}  // namespace
