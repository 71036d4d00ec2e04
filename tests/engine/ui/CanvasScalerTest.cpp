/*
 * Checks the arithmetic that turns screen pixels into reference units and back. Screen pixels
 * start at the top left with y down, while reference units start at the centre with y up.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv::ui {
namespace {

TEST(CanvasScalerTest, MapsScreenPixelsToReferenceUnits) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;      // screen px per reference unit
    Vec2 canvas;      // canvas size in reference units
    Vec2 topLeft;     // reference point of screen pixel (0, 0)
  };
  // The width ratio is about 1.896 and the height ratio 0.8; the root of their product is about
  // 1.232, giving a canvas of roughly 1663 by 1247 units.
  const float tablet = std::sqrt(2048.f / 1080 * 1536.f / 1920);  // match 0.5: geometric mean
  const std::vector<Case> cases = {
      {{1080, 1920}, 0.5f, 1, {1080, 1920}, {-540, 960}},
      {{540, 960}, 0.5f, 0.5f, {1080, 1920}, {-540, 960}},
      {{1440, 2560}, 0, 4.f / 3, {1080, 1920}, {-540, 960}},
      {{1080, 2400}, 0, 1, {1080, 2400}, {-540, 1200}},        // taller phone matched by width
      {{1080, 2400}, 1, 1.25f, {864, 1920}, {-432, 960}},      // ... by height
      {{2048, 1536}, 0.5f, tablet, {2048 / tablet, 1536 / tablet}, {-1024 / tablet, 768 / tablet}},
      {{1080, 1920}, 7, 1, {1080, 1920}, {-540, 960}},         // match outside 0..1 is clamped
  };
  // The scaler's reference size stays at its default of 1080 by 1920. Matching 1080x2400 by height
  // gives 2400 / 1920 = 1.25 and a width of 1080 / 1.25 = 864.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    CanvasScaler s;
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.scaleFactor(c.screen), c.scale, 1e-4);
    const Vec2 size = s.canvasSize(c.screen);
    EXPECT_NEAR(size.x, c.canvas.x, 1e-2);
    EXPECT_NEAR(size.y, c.canvas.y, 1e-2);
    const Vec2 tl = s.screenToReference({0, 0}, c.screen);
    EXPECT_NEAR(tl.x, c.topLeft.x, 1e-2);
    EXPECT_NEAR(tl.y, c.topLeft.y, 1e-2);
    const Vec2 centre = s.screenToReference(c.screen * 0.5f, c.screen);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    // An off-centre point, so a flipped axis or swapped width and height in one direction would
    // show up in the round trip.
    const Vec2 p{c.screen.x * 0.3f, c.screen.y * 0.8f};
    const Vec2 back = s.referenceToScreen(s.screenToReference(p, c.screen), c.screen);
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
}

// A zero screen or reference side would give a scale of zero or a division by zero; both fall back
// to 1.
TEST(CanvasScalerTest, DegenerateScreenKeepsScaleOne) {
  CanvasScaler s;
  EXPECT_EQ(s.scaleFactor({0, 0}), 1);
  s.referenceResolution = {0, 1920};
  EXPECT_EQ(s.scaleFactor({1080, 1920}), 1);
}

}  // namespace
}  // namespace qv::ui
