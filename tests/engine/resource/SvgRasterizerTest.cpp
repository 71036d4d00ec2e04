#include "engine/resource/SvgRasterizer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using qv::Rgba;
using qv::SvgRasterizer;

// A 100 x 200 reference canvas: a red square top left, a half-transparent blue band at the bottom.
constexpr const char* kTallSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <rect x="0" y="150" width="100" height="50" fill="#0000ff" fill-opacity="0.5"/>
</svg>)";

TEST(SvgRasterizer, PutsColourWhereTheDocumentSaysAtAnyScale) {
  for (int scale : {1, 3}) {
    const auto img = SvgRasterizer::rasterize(kTallSvg, 100 * scale, 200 * scale);
    ASSERT_EQ(img.width(), 100 * scale);
    ASSERT_EQ(img.height(), 200 * scale);
    EXPECT_EQ(img.at(10 * scale, 10 * scale), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(img.at(75 * scale, 25 * scale), (Rgba{0, 0, 0, 0}));
    // Straight alpha: the band keeps full blue at half coverage.
    const Rgba band = img.at(50 * scale, 175 * scale);
    EXPECT_EQ(band.b, 255);
    EXPECT_NEAR(band.a, 128, 1);
  }
}

TEST(SvgRasterizer, KeepsTheAspectAndCentresInAWiderImage) {
  const auto img = SvgRasterizer::rasterize(kTallSvg, 200, 200);  // the document fits as 100 x 200 in the middle
  EXPECT_EQ(img.at(10, 10), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(img.at(60, 10), (Rgba{255, 0, 0, 255}));
}

TEST(SvgRasterizer, BadTextGivesAnEmptyImageAndOneLogLine) {
  for (const char* bad : {"", "not svg at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "<<<>>>"}) {
    qv::Log::clearHistory();
    EXPECT_TRUE(SvgRasterizer::rasterize(bad, 10, 10, "Bad/1").empty()) << bad;
    EXPECT_EQ(qv::Log::history().size(), 1u) << bad;
    EXPECT_TRUE(qv::Log::contains("[Svg] cannot rasterise Bad/1")) << bad;
  }
}

}  // namespace
