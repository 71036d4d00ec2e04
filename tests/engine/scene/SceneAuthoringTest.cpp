/*
 * Builds small canvases with the scene helpers and drives them with simulated presses, to check
 * which widgets take a press from a button under them and how bars and sliders start. Widgets
 * added later to a canvas lie over earlier ones, so the button is made first. Each click appends
 * to a shared string, which makes both missing and doubled clicks visible.
 */
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/UiFixture.h"

namespace qv::ui::test {
namespace {

class SceneAuthoring : public UiFixture {
 protected:
  // A 400 x 200 button at the centre whose clicks count in `clicks`.
  Button& target(GameObject& parent) {
    Button& b = scenes::button(world, parent, {.name = "Play", .size = {400, 200}, .caption = "PLAY", .fontSize = 64});
    b.onClick.addListener([this] { clicks += "Play;"; });
    return b;
  }
};

// Captions, labels, fill bars and boxes marked so let presses through to the button they cover;
// a plain box and a shown popup take them.
TEST_F(SceneAuthoring, OnlyBoxesAndPopupsTakePressesFromWhatTheyCover) {
  GameObject& c = scenes::canvas(world, "Canvas");
  target(c);
  scenes::label(world, c, {.name = "Hint", .size = {400, 200}, .text = "tap"});
  scenes::fillBar(world, c, {.name = "Bar", .size = {400, 200}});
  scenes::slider(world, c, {.name = "Progress", .size = {400, 200}});
  scenes::box(world, c, {.name = "Shine", .size = {400, 200}, .raycastTarget = false});
  // A single tap has to pass through four full-size widgets to reach the button.
  tap({0, 0});
  EXPECT_EQ(clicks, "Play;");

  GameObject& dimmer = scenes::popup(world, c, {.name = "Popup", .size = {200, 200}});
  EXPECT_FALSE(dimmer.activeSelf());
  tap({0, 0});
  EXPECT_EQ(clicks, "Play;Play;") << "an inactive popup covers nothing";
  dimmer.setActive(true);
  // The button reaches 200 by 100 from the centre, the popup window only 100 by 100, so this point
  // is over the button but beside the window.
  tap({150, 80});
  EXPECT_EQ(clicks, "Play;Play;") << "the dimmer takes presses beside its window";

  dimmer.setActive(false);
  scenes::box(world, c, {.name = "Cover", .size = {100, 100}});
  tap({0, 0});
  // The cover ends 50 from the centre, so 150 hits the button again.
  tap({150, 0});
  EXPECT_EQ(clicks, "Play;Play;Play;") << "a box takes presses only inside its rect";
}

TEST_F(SceneAuthoring, BarsAndSlidersStartEmptyAndOnlyCodeMovesASlider) {
  GameObject& c = scenes::canvas(world, "Canvas");
  Image& bar = scenes::fillBar(world, c, {.name = "Bar", .position = {0, 300}, .size = {400, 40}});
  EXPECT_EQ(bar.fillAmount(), 0);
  Slider& s = scenes::slider(world, c, {.name = "Progress", .size = {400, 40}, .fill = Color::black()});
  EXPECT_EQ(s.value(), 0);
  down({150, 0});
  moveTo({190, 0});
  up({190, 0});
  frame();
  EXPECT_EQ(s.value(), 0) << "a press on the slider does not move it";
  s.setValue(0.5f);
  // Half of the 400 wide slider is 200.
  EXPECT_FLOAT_EQ(s.fillRect.get()->transform().size().x, 200);
}

}  // namespace
}  // namespace qv::ui::test
