/*
 * Feeds a long seeded stream of presses, moves, releases and frames to a slider and a scroll view
 * on one canvas. Every 50 steps it runs a frame and checks the slider's value and the content's
 * position, and at the end it makes sure that both controls really moved.
 */
#include "UiFixture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace qv::ui::test {
namespace {

using PointerFuzzTest = UiFixture;

// Random pointer streams from a misbehaving back end (ups without downs, several fingers, points
// off screen, objects destroyed mid-press) keep every control inside its bounds.
TEST_F(PointerFuzzTest, SeededRandomPointerStreamsKeepControlsInBounds) {
  GameObject& root = canvas("Canvas");
  Slider& slider = image("Slider", root, {0, 600}, {800, 80}).addComponent<Slider>();
  slider.setRange(0, 10);
  slider.setWholeNumbers(true);
  GameObject& view = image("View", root, {0, -200}, {600, 600});
  view.addComponent<RectMask>();
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  GameObject& content = world.create("Content", &view);
  content.transform().setSize({1200, 1800});
  scroll.content = content;
  // Entries sit at y 600, 360 and so on down to -600, all within the content's 900 up and down.
  for (int i = 0; i < 6; ++i) button("Entry" + std::to_string(i), content, {0, 600.f - 240 * i});
  int changes = 0;
  slider.onValueChanged.addListener([&](float) { ++changes; });
  float minTop = 1e9f, maxTop = -1e9f;

  std::mt19937 rng(20261223);
  std::uniform_real_distribution<float> x(-700, 700), y(-1100, 1100);
  for (int step = 0; step < 3000; ++step) {
    const int id = static_cast<int>(rng() % 3);
    // Braces evaluate x before y, an order that function arguments would not promise, so the seed
    // keeps giving the same points.
    const Vec2 at{x(rng), y(rng)};
    switch (rng() % 4) {
      case 0: down(at, id); break;
      case 1: moveTo(at, id); break;
      case 2: up(at, id); break;
      default: frame(); break;
    }
    // True at steps 250, 750 and so on up to 2750, where step / 500 runs from 0 to 5 and so names
    // each entry once.
    if (step % 500 == 250) {  // a list entry goes away, maybe while pressed
      if (GameObject* e = world.find("Canvas/View/Content/Entry" + std::to_string(step / 500))) world.destroy(*e);
    }
    if (step % 50 == 0) {
      frame();
      ASSERT_GE(slider.value(), 0);
      ASSERT_LE(slider.value(), 10);
      ASSERT_EQ(slider.value(), static_cast<float>(static_cast<int>(slider.value())));
      const Vec3 p = content.transform().localPosition();
      // Half the difference in size is the room to move: (1200 - 600) / 2 = 300 across and (1800 -
      // 600) / 2 = 600 up and down.
      ASSERT_LE(std::abs(p.x), 300.f + 1e-3f) << "content edges stay outside the viewport";
      ASSERT_LE(std::abs(p.y), 600.f + 1e-3f);
      minTop = std::min(minTop, p.y);
      maxTop = std::max(maxTop, p.y);
    }
  }
  EXPECT_GT(changes, 0) << "the stream did reach the slider";
  EXPECT_LT(minTop, maxTop) << "and scrolled the list";
}

}  // namespace
}  // namespace qv::ui::test
