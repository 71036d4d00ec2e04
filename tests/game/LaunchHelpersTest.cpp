/*
 * Checks the small components that adjust the game at launch: screen resolution by memory, object
 * scale by aspect ratio, the default country cards and the camera's depth texture. Each test sets
 * up the screen, memory or objects first, then adds the component and ticks the world or activates
 * its object to make it act. Screen, memory and the performance handler's fields are static, so
 * the fixture resets them between tests.
 */
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/ActivateDepthRendering.h"
#include "game/flow/CountryCheckDefault.h"
#include "game/flow/MultiResolution.h"
#include "game/flow/PerformanceHandler.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class LaunchHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    Screen::reset();
    // These two are static and survive the world. A leftover instant would make a new handler
    // count as the second one, and a set resFlag would stop the halving on low memory.
    PerformanceHandler::instant = nullptr;
    PerformanceHandler::resFlag = false;
  }
  void TearDown() override {
    // The scene goes before the statics are reset, so anything its components do on removal cannot
    // change them afterwards.
    world.unloadScene(world.activeScene());
    world.tick(0.02f);
    Screen::reset();
    SystemInfo::clearOverrides();
    PerformanceHandler::instant = nullptr;
  }
  World world;
};

TEST_F(LaunchHelpers, MemoryBelow3100MbHalvesTheLargestResolution) {
  // The limit itself is not low: 3100 keeps the full height and 3099 is the first value to be
  // halved.
  const std::pair<int, bool> cases[] = {{3100, false}, {3099, true}, {8000, false}, {1024, true}};
  for (auto [mb, halved] : cases) {
    Screen::reset();
    PerformanceHandler::instant = nullptr;
    // Set before the handler is added, so it is in force however early the handler reads it.
    SystemInfo::overrideSystemMemorySize(mb);
    GameObject& o = world.create("Perf");
    o.addComponent<PerformanceHandler>();
    world.tick(0.02f);
    const int largestHeight = Screen::resolutions().back().height;
    EXPECT_EQ(Screen::height(), halved ? largestHeight / 2 : 1920) << mb << " MB";
    // Removed at once, so that no handler from this pass is alive when the next one clears
    // instant.
    world.destroyImmediate(o);
  }
}

TEST_F(LaunchHelpers, LowMemoryHalvesAtMostOnceAndASecondHandlerGoes) {
  // Plenty of memory, so the start does not halve anything and the change below comes from the
  // notification alone.
  SystemInfo::overrideSystemMemorySize(8000);
  GameObject& first = world.create("Perf");
  first.addComponent<PerformanceHandler>();
  GameObject& second = world.create("Perf2");
  second.addComponent<PerformanceHandler>();
  world.tick(0.02f);
  world.tick(0.02f);
  EXPECT_EQ(world.find("Perf2"), nullptr);
  Application::notifyLowMemory();
  EXPECT_TRUE(PerformanceHandler::resFlag);
  const int once = Screen::height();
  EXPECT_EQ(once, Screen::resolutions().back().height / 2);
  // Sets the size anew to give the second notification something to change; with resFlag already
  // set, it changes nothing.
  Screen::setResolution(1080, 1920, true);
  Application::notifyLowMemory();
  EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(LaunchHelpers, AspectRatioDecidesWhatIsRescaled) {
  const struct {
    int w, h;
    Vec3 first, other;
  } cases[] = {
      {1000, 1400, {1, 1, 1}, {2, 2, 1}},          // exactly 1.4: only the first is reset
      {1000, 1800, {1, 1, 1}, {2, 2, 1}},          // exactly 1.8
      {1000, 1300, {1.9f, 1.9f, 1}, {1.9f, 1.9f, 1}},  // wider: every object shrinks
      {1000, 2000, {2, 2, 1}, {2, 2, 1}},          // taller: nothing
  };
  // The ratio is height over width, and an unchanged scale is 2. 1300 / 1000 = 1.3 is below 1.4,
  // so both objects go to 2 - 0.1 = 1.9. At 1.4 and 1.8 only the first in the array goes to 1, and
  // at 2.0 neither changes.
  for (const auto& c : cases) {
    Screen::setSize(c.w, c.h);
    GameObject& a = world.create("A");
    GameObject& b = world.create("B");
    a.transform().setLocalScale({2, 2, 1});
    b.transform().setLocalScale({2, 2, 1});
    auto& scaler = world.create("Scaler").addComponent<MultiResolution>();
    scaler.Scale_Minus_Amount = 0.1f;
    scaler.Objects_To_ReScale_Array = {&a, &b};
    world.tick(0.02f);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, c.first.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.transform().localScale().y, c.other.y) << c.w << "x" << c.h;
    world.destroyImmediate(a);
    world.destroyImmediate(b);
    // The scaler's array still lists A and B, so it has to go as well before the next tick.
    world.destroyImmediate(scaler.gameObject());
  }
}

TEST_F(LaunchHelpers, DefaultCountryShowsTheOldCardsReadyToPress) {
  struct Card {
    GameObject* root;
    ui::Button* button;
    ui::Image* picture;
    ui::Image* secondChild;
  };
  // Builds a card in the state opposite to the expected one: button off, picture dimmed and both
  // child images off. The order of creation matters, as Label becomes child 0 and Lock child 1.
  auto oldCard = [&](const char* name) {
    GameObject& card = world.create(name);
    auto& button = card.addComponent<ui::Button>();
    button.setEnabled(false);
    auto& picture = card.addComponent<ui::Image>();
    picture.color = {0.4f, 0.4f, 0.4f, 0.5f};
    world.create("Label", &card).addComponent<ui::Image>().setEnabled(false);
    auto& lock = world.create("Lock", &card).addComponent<ui::Image>();
    lock.setEnabled(false);
    return Card{&card, &button, &picture, &lock};
  };
  const Card indian = oldCard("IndianOld");
  const Card velmoran = oldCard("VelmoranOld");
  GameObject& indianNew = world.create("IndianNew");
  GameObject& velmoranNew = world.create("VelmoranNew");

  GameObject& holder = world.create("Cards");
  // Kept inactive while the component is added, so that its card fields are filled before it runs.
  // Activating the holder then makes it act at once, without a tick.
  holder.setActive(false);
  auto& check = holder.addComponent<CountryCheckDefault>();
  check.IndianCardOld = indian.root;
  check.VelmoranCardOld = velmoran.root;
  check.IndianCardNew = &indianNew;
  check.VelmoranCardNew = &velmoranNew;
  holder.setActive(true);

  EXPECT_FALSE(indianNew.activeSelf());
  EXPECT_FALSE(velmoranNew.activeSelf());
  for (const Card& c : {indian, velmoran}) {
    EXPECT_TRUE(c.button->enabled()) << c.root->name();
    EXPECT_EQ(c.picture->color, (Color{1, 1, 1, 1})) << c.root->name();
    EXPECT_TRUE(c.secondChild->enabled()) << c.root->name();
    // Only the second child's image is switched on; the first stays as it was.
    EXPECT_FALSE(c.root->transform().child(0)->gameObject().getComponent<ui::Image>()->enabled());
  }
}

TEST_F(LaunchHelpers, DepthRenderingIsTurnedOnForTheMainCameraOnly) {
  // Created before the main camera, so a helper that took the first camera it found would fail
  // here.
  GameObject& other = world.create("Other");
  auto& otherCamera = other.addComponent<Camera>();
  GameObject& main = world.create("Main Camera");
  main.setTag("MainCamera");
  auto& mainCamera = main.addComponent<Camera>();
  world.create("Depth").addComponent<ActivateDepthRendering>();
  // Adding the component changes nothing yet; the mode is set during the next tick.
  EXPECT_EQ(mainCamera.depthTextureMode, DepthTextureMode::None);
  world.tick(0.02f);
  EXPECT_EQ(mainCamera.depthTextureMode, DepthTextureMode::Depth);
  EXPECT_EQ(otherCamera.depthTextureMode, DepthTextureMode::None);
}

}  // namespace
