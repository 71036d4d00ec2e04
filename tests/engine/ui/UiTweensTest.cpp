/*
 * Checks tweens on an image's fill, a text's colour and an image's alpha by stepping frames of
 * 1/60 s and reading the graphics, including one whose image is destroyed on the way.
 */
#include "UiFixture.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace qv::ui::test {
namespace {

using UiTweensTest = UiFixture;

TEST_F(UiTweensTest, FillColourAndAlphaRunFromTheirCurrentValues) {
  GameObject& root = canvas("Canvas");
  Image& timer = *image("Timer", root).getComponent<Image>();
  timer.setFillAmount(0.8f);
  Text& label = world.create("Label", &root).addComponent<Text>();
  label.color = {1, 0, 0, 1};
  Image& toast = *image("Toast", root).getComponent<Image>();

  UiTweens::fillAmount(timer, 0, 1).setEase(Ease::Linear);
  UiTweens::color(label, {0, 0, 1, 1}, 1).setEase(Ease::Linear);
  UiTweens::alpha(toast, 0, 1).setEase(Ease::Linear).setDelay(0.5f);
  toast.color = {0.2f, 0.4f, 0.6f, 1};  // read when playing begins, after the delay
  for (int i = 0; i < 30; ++i) frame();  // half a second
  // Halfway through one second, 0.8 has fallen to 0.4. The tolerance leaves room for one frame,
  // which moves a colour channel by 1/60, about 0.017.
  EXPECT_NEAR(timer.fillAmount(), 0.4f, 0.02f);
  EXPECT_NEAR(label.color.r, 0.5f, 0.02f);
  EXPECT_NEAR(label.color.b, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(toast.color.a, 1);
  // The delayed tween ends at 0.5 + 1 = 1.5 s; these frames carry the run to 2.5 s.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_FLOAT_EQ(timer.fillAmount(), 0);
  EXPECT_EQ(label.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(toast.color, (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(UiTweensTest, DestroyedGraphicEndsItsTweenQuietly) {
  GameObject& root = canvas("Canvas");
  GameObject& bar = image("Bar", root);
  UiTweens::fillAmount(*bar.getComponent<Image>(), 0, 1);
  // Lets the tween begin, so that its image disappears in the middle of the run.
  frame();
  world.destroy(*bar.getComponent<Image>());
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_TRUE(Log::history().empty());
}

}  // namespace
}  // namespace qv::ui::test
