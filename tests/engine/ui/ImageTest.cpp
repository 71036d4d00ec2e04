/*
 * Checks how an image clamps its fill amount, takes its sprite's size, fits the sprite into its
 * rect and is copied. No test runs a frame, so what they read back is what the calls themselves
 * have computed.
 */
#include "UiFixture.h"

#include <cmath>
#include <memory>
#include <vector>

namespace qv::ui::test {
namespace {

using ImageTest = UiFixture;

TEST_F(ImageTest, FillAmountIsClamped) {
  const std::vector<std::pair<float, float>> cases = {
      {0.4f, 0.4f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1}, {NAN, 0}, {INFINITY, 1}};
  // NaN compares false with everything, so a clamp built from plain comparisons can let it
  // through; here it has to come out as 0.
  for (auto [set, expected] : cases) {
    SCOPED_TRACE(set);
    Image img;
    img.setFillAmount(set);
    EXPECT_FLOAT_EQ(img.fillAmount(), expected);
  }
}

TEST_F(ImageTest, NativeSizeComesFromTheSprite) {
  GameObject& root = canvas("Canvas");
  Image& img = *image("Icon", root, {}, {10, 10}).getComponent<Image>();
  img.setNativeSize();
  EXPECT_EQ(img.transform().size(), (Vec2{10, 10})) << "no sprite: unchanged";
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "bag/On";
  sprite->size = {240, 120};
  img.sprite = sprite;
  img.setNativeSize();
  EXPECT_EQ(img.transform().size(), (Vec2{240, 120}));
}

TEST_F(ImageTest, PreserveAspectLetterboxesTheSprite) {
  GameObject& root = canvas("Canvas");
  Image& img = *image("Icon", root, {}, {400, 100}).getComponent<Image>();
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {200, 200};
  img.sprite = sprite;
  // The rect is relative to the object's centre, so a 400 x 100 box starts at -200, -50.
  EXPECT_EQ(img.drawRect(), (Rect{-200, -50, 400, 100}));
  img.preserveAspect = true;
  EXPECT_EQ(img.drawRect(), (Rect{-50, -50, 100, 100})) << "square sprite centred in a wide rect";
  // Now the width is the limit: a square in 100 x 300 is again 100 x 100, the same rect as before.
  img.transform().setSize({100, 300});
  EXPECT_EQ(img.drawRect(), (Rect{-50, -50, 100, 100}));
}

TEST_F(ImageTest, EnabledFollowsBehaviourAndCopiesKeepFields) {
  GameObject& root = canvas("Canvas");
  GameObject& o = image("Icon", root);
  Image& img = *o.getComponent<Image>();
  img.type = Image::Type::Filled;
  img.fillMethod = Image::FillMethod::Horizontal;
  img.fillOrigin = Image::FillOrigin::Right;
  img.setFillAmount(0.3f);
  img.color = Color::rgb(0xff8800);
  img.setEnabled(false);
  Image& copy = *world.instantiate(o, &root).getComponent<Image>();
  EXPECT_FALSE(copy.enabled());
  EXPECT_FLOAT_EQ(copy.fillAmount(), 0.3f);
  EXPECT_EQ(copy.fillOrigin, Image::FillOrigin::Right);
  EXPECT_EQ(copy.color, Color::rgb(0xff8800));
}

}  // namespace
}  // namespace qv::ui::test
