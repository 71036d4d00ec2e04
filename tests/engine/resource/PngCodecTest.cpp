#include "engine/resource/PngCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/Log.h"

namespace {

using qv::Pixmap;
using qv::PngCodec;

// The same seed gives the same picture. One draw fills all four channels, so alpha is random too
// and the round trip covers partly transparent pixels.
Pixmap noise(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Pixmap img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t v = rng();
      img.at(x, y) = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    }
  // Fully transparent pixels keep their colour in a straight-alpha format.
  img.at(0, 0) = {200, 100, 50, 0};
  return img;
}

struct Size {
  int w, h;
};

// Every TEST_P below runs once for each size listed in the instantiation.
class PngRoundTrip : public testing::TestWithParam<Size> {};

TEST_P(PngRoundTrip, RgbaKeepsEveryPixel) {
  const auto [w, h] = GetParam();
  const Pixmap src = noise(w, h, uint32_t(w * 131 + h));
  const auto bytes = PngCodec::encode(src);
  ASSERT_TRUE(PngCodec::hasSignature(bytes));
  const Pixmap back = PngCodec::decode(bytes);
  // The sizes are asserted first, so the loops never ask for a pixel outside the decoded picture.
  ASSERT_EQ(back.width(), w);
  ASSERT_EQ(back.height(), h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(back.at(x, y), src.at(x, y)) << x << "," << y;
}

// The input has no alpha channel, so the decoder has to supply 255 for each pixel.
TEST_P(PngRoundTrip, RgbDecodesOpaqueWithTheSameColours) {
  const auto [w, h] = GetParam();
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  std::mt19937 rng(uint32_t(w + h * 7));
  for (auto& c : rgb) c = uint8_t(rng());
  const Pixmap back = PngCodec::decode(PngCodec::encodeRgb(rgb, w, h));
  ASSERT_EQ(back.width(), w);
  ASSERT_EQ(back.height(), h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Three bytes per pixel and no padding between rows: at width 3, pixel (1, 2) starts at (2 *
      // 3 + 1) * 3 = 21.
      const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
      ASSERT_EQ(back.at(x, y), (qv::Rgba{p[0], p[1], p[2], 255})) << x << "," << y;
    }
}

// Odd widths catch row-padding and stride mistakes.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip, testing::Values(Size{1, 1}, Size{3, 7}, Size{17, 5}, Size{64, 33}));

// Noise hardly compresses, so the pixel data makes up most of the file and its middle byte falls
// inside that data.
std::vector<uint8_t> sample() { return PngCodec::encode(noise(9, 6, 3)); }

TEST(PngCodec, BadBytesGiveAnEmptyImageAndOneLogLine) {
  const auto good = sample();
  auto bigHeader = good;
  // The width follows 8 signature bytes, 4 of chunk length and 4 of chunk type, highest byte
  // first, so 9 becomes 0x7f000009.
  bigHeader[16] = 0x7f;  // width 2^30 and more: refused before any allocation
  // Writes both sides highest byte first: 4097 becomes 00 00 10 01. The header's checksum is left
  // as it was, so the size message expected below can only come from a check made before the
  // checksum's.
  auto sized = [&](uint32_t width, uint32_t height) {
    auto bytes = good;
    for (int i = 0; i < 4; ++i) {
      bytes[16 + i] = uint8_t(width >> (24 - 8 * i));
      bytes[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    return bytes;
  };
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x5a;  // inside the compressed data: the chunk's checksum fails
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason = "";  // refused from the header, before decoding
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"signature only", {good.begin(), good.begin() + 8}},
      {"header cut", {good.begin(), good.begin() + 20}},
      {"half", {good.begin(), good.begin() + long(good.size() / 2)}},
      {"last chunk cut", {good.begin(), good.end() - 16}},
      {"huge header", bigHeader},
      {"one past the side limit", sized(PngCodec::kMaxSide + 1, 1), "picture too large or empty (4097x1)"},
      {"16384 square", sized(16384, 16384), "picture too large or empty (16384x16384)"},
      {"flipped byte", flipped},
  };
  for (const auto& c : cases) {
    // Without this, lines from the previous case would break the count of exactly one.
    qv::Log::clearHistory();
    const Pixmap img = PngCodec::decode(c.bytes, std::string("case/") + c.name);
    EXPECT_TRUE(img.empty()) << c.name;
    EXPECT_EQ(qv::Log::history().size(), 1u) << c.name;
    EXPECT_TRUE(qv::Log::contains(std::string("[Png] cannot decode case/") + c.name)) << c.name;
    EXPECT_TRUE(qv::Log::contains(c.reason)) << c.name;
  }
}

TEST(PngText, AChunkAddedAfterTheHeaderIsReadBackAndTheImageStillDecodes) {
  const auto png = PngCodec::withText(sample(), "Creation Time", "2026-01-02 12:34:05");
  EXPECT_EQ(PngCodec::textOf(png, "Creation Time"), "2026-01-02 12:34:05");
  EXPECT_EQ(PngCodec::textOf(png, "Comment"), std::nullopt);
  EXPECT_EQ(PngCodec::textOf(sample(), "Creation Time"), std::nullopt) << "an encoder's own bytes hold none";
  // A reader needs only the bytes up to the chunk.
  const std::vector<uint8_t> head(png.begin(), png.begin() + 80);
  EXPECT_EQ(PngCodec::textOf(head, "Creation Time"), "2026-01-02 12:34:05");
  const Pixmap decoded = PngCodec::decode(png, "with text");
  const Pixmap plain = PngCodec::decode(sample(), "without");
  ASSERT_FALSE(decoded.empty());
  EXPECT_EQ(decoded.width(), plain.width());
  EXPECT_EQ(decoded.height(), plain.height());
  EXPECT_EQ(decoded.at(1, 1).r, plain.at(1, 1).r);
}

TEST(PngText, BytesThatHoldNoReadableChunkGiveNothing) {
  const auto png = PngCodec::withText(sample(), "Creation Time", "2026-01-02 12:34:05");
  auto badChecksum = png;
  badChecksum[33 + 8 + 33] ^= 0x01;  // after the header: length, type, 13 + 1 + 19 bytes, checksum
  auto hugeLength = png;
  hugeLength[33] = 0x7F;
  const std::vector<uint8_t> noSignature(png.begin() + 1, png.end());
  const std::vector<uint8_t> cut(png.begin(), png.begin() + 50);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"checksum", badChecksum}, {"length", hugeLength}, {"signature", noSignature},
                        {"cut short", cut},        {"empty", {}}};
  for (const Case& c : cases) EXPECT_EQ(PngCodec::textOf(c.bytes, "Creation Time"), std::nullopt) << c.name;
  // Nothing to add a chunk to, or a keyword PNG does not allow: the bytes come back as they were.
  EXPECT_EQ(PngCodec::withText(noSignature, "Creation Time", "x"), noSignature);
  EXPECT_EQ(PngCodec::withText(sample(), "", "x"), sample());
  EXPECT_EQ(PngCodec::withText(sample(), std::string(80, 'k'), "x"), sample());
}

// The seed is fixed, so a failing round can be replayed by its number.
TEST(PngCodec, SeededFuzzNeverCrashesAndEveryFailureIsLogged) {
  const auto good = sample();
  std::mt19937 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    auto bytes = good;
    const int edits = 1 + int(rng() % 6);
    for (int e = 0; e < edits; ++e) {
      switch (rng() % 3) {
        case 0: bytes[rng() % bytes.size()] = uint8_t(rng()); break;
        // The new length is below the old one, so this always shortens and can leave nothing.
        case 1: bytes.resize(rng() % bytes.size()); break;
        // The extra one allows insertion after the last byte as well.
        default: bytes.insert(bytes.begin() + long(rng() % (bytes.size() + 1)), uint8_t(rng())); break;
      }
      // A further edit would take a remainder by a size of zero.
      if (bytes.empty()) break;
    }
    qv::Log::clearHistory();
    const Pixmap img = PngCodec::decode(bytes, "fuzz");
    // Damage may still leave a readable picture, so both outcomes are allowed: a logged failure,
    // or an image within the side limit.
    if (img.empty()) {
      EXPECT_TRUE(qv::Log::contains("[Png] cannot decode fuzz")) << "round " << round;
    } else {
      EXPECT_LE(img.width(), PngCodec::kMaxSide);
      EXPECT_LE(img.height(), PngCodec::kMaxSide);
    }
  }
}

}  // namespace
