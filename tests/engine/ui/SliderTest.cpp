/*
 * Checks a slider's value rules, its notifications and its handling by pointer. Values set in code
 * are clamped and rounded first, and listeners and named bindings then hear the result only if it
 * differs from the value before. A press or drag turns a position along the bar into a value,
 * which in turn sizes the fill.
 */
#include "UiFixture.h"

#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"

namespace qv::ui::test {
namespace {

struct Settings : Script<Settings> {
  std::vector<float> volumes;
  // Registers the method under a text name, which is how addBinding refers to it.
  static void describe(OpTable<Settings>& ops) { ops.add("SetVolume", &Settings::SetVolume); }
  void SetVolume(float v) { volumes.push_back(v); }
};

using SliderTest = UiFixture;

TEST_F(SliderTest, ValueIsClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Not a number falls back to the minimum, and a range of no width, 5 to 5, leaves 5 as the only
  // value.
  const std::vector<Case> cases = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},  {0, 1, false, 7, 1},
      {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {0, 10, true, 12.7f, 10},
      {2, 5, false, NAN, 2},       {5, 5, false, 9, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
    Slider s;
    s.setRange(c.min, c.max);
    s.setWholeNumbers(c.whole);
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected);
  }
}

TEST_F(SliderTest, NotifiesOnlyRealChangesAndPassesTheValueToBindings) {
  GameObject& root = canvas("Canvas");
  GameObject& settingsObject = world.create("Settings");
  Settings& settings = settingsObject.addComponent<Settings>();
  Slider& s = image("Volume", root).addComponent<Slider>();
  s.setRange(0, 10);
  s.onValueChanged.addBinding(settingsObject, "Settings", "SetVolume");
  std::vector<float> heard;
  s.onValueChanged.addListener([&](float v) { heard.push_back(v); });

  // The first 4 is heard and the repeat is not; 40 arrives as 10. The silent 2 is not heard, but
  // shrinking the range to 0..1 moves it to 1, and that is.
  s.setValue(4);
  s.setValue(4);
  s.setValue(40);
  s.setValueWithoutNotify(2);
  s.setRange(0, 1);  // pulls the value in
  EXPECT_EQ(heard, (std::vector<float>{4, 10, 1}));
  EXPECT_EQ(settings.volumes, heard);
}

TEST_F(SliderTest, PressAndDragSetTheValueAndSizeTheFill) {
  GameObject& root = canvas("Canvas");
  GameObject& bar = image("Bar", root, {0, 0}, {1000, 50});
  Slider& s = bar.addComponent<Slider>();
  s.setRange(0, 100);
  s.setWholeNumbers(true);
  GameObject& area = world.create("Fill Area", &bar);
  area.transform().setSize({1000, 50});
  GameObject& fill = image("Fill", area, {}, {0, 50});
  // Keeps the fill from being hit as it grows, so that presses land on the bar.
  fill.getComponent<Image>()->raycastTarget = false;
  s.fillRect = fill;

  // The bar runs from -500 to 500, so the value is (-250 + 500) / 1000 * 100 = 25.
  down({-250, 0});  // a quarter of the way along
  frame();
  EXPECT_FLOAT_EQ(s.value(), 25);
  EXPECT_FLOAT_EQ(fill.transform().size().x, 250);
  EXPECT_FLOAT_EQ(fill.transform().localPosition().x, -500 + 125) << "the fill starts at the left edge";
  // The bar reaches only 25 up and down, so at y 80 the pointer has left it and the drag still has
  // to go on.
  moveTo({300, 80});
  frame();
  moveTo({900, 80});
  up({900, 80});
  frame();
  EXPECT_FLOAT_EQ(s.value(), 100) << "dragging past the end stops at the maximum";
  EXPECT_EQ(selectedName(), "Bar");

  s.setInteractable(false);
  // On a slider that takes input this tap would set 10.
  tap({-400, 0});
  EXPECT_FLOAT_EQ(s.value(), 100);
}

}  // namespace
}  // namespace qv::ui::test
