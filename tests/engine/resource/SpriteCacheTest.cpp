/*
 * Bakes a small SVG through a cache folder and checks what is served, stored and replaced. A key
 * made from the text and size names a file; load reads that file or gives an empty image, and bake
 * fills in what load cannot supply. The tests plant bad files at the key's path before baking, and
 * each uses its own temporary folder so that no entry carries over.
 */
#include "engine/resource/SpriteCache.h"

#include "engine/resource/PngCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using qv::SpriteCache;

// The green bar covers the upper half of a square canvas, so at 20 x 20 rows 0 to 9 are green and
// the rest stays transparent.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="5" fill="#00ff00"/></svg>)";

TEST(SpriteCache, SecondBakeIsServedFromDiskWithTheSamePixels) {
  qv::test::TempDir dir("sprite-cache");
  // This subfolder does not exist yet, so the first bake has to create it.
  SpriteCache cache(dir.path() / "cache");
  const auto key = SpriteCache::key(kSvg, 20, 20);
  EXPECT_TRUE(cache.load(key, 20, 20).empty());
  const auto first = cache.bake(kSvg, 20, 20, "Green");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(std::filesystem::exists(cache.entryPath(key)));
  // Read straight through load, so the pixels compared come from the file and not from another
  // bake.
  const auto hit = cache.load(key, 20, 20);
  ASSERT_EQ(hit.width(), 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(hit.at(x, y), first.at(x, y));
}

// One pixel in either side or one trailing space must change the key; otherwise a picture of
// another size or text would be served.
TEST(SpriteCache, KeyDependsOnTextAndSize) {
  const auto k = SpriteCache::key(kSvg, 20, 20);
  EXPECT_NE(k, SpriteCache::key(kSvg, 20, 21));
  EXPECT_NE(k, SpriteCache::key(kSvg, 21, 20));
  EXPECT_NE(k, SpriteCache::key(std::string(kSvg) + " ", 20, 20));
  EXPECT_EQ(k, SpriteCache::key(std::string(kSvg), 20, 20));
}

TEST(SpriteCache, CorruptEntryIsDroppedAndRebaked) {
  qv::test::TempDir dir("sprite-cache-corrupt");
  SpriteCache cache(dir.path());
  // The same text and size as the bake below, so the planted file is the one it looks up.
  const auto key = SpriteCache::key(kSvg, 8, 8);
  { std::ofstream(cache.entryPath(key), std::ios::binary) << "garbage"; }
  qv::Log::clearHistory();
  const auto img = cache.bake(kSvg, 8, 8, "Green");
  EXPECT_EQ(img.width(), 8);
  EXPECT_TRUE(qv::Log::contains("[SpriteCache] dropping unreadable entry"));
  EXPECT_FALSE(cache.load(key, 8, 8).empty());  // the rebaked picture replaced the bad file
}

// Anyone can write the cache folder: an entry of another size than its key's is refused from its
// header, before any decoding, and replaced.
TEST(SpriteCache, AnEntryOfAnotherSizeIsRefusedBeforeDecoding) {
  qv::test::TempDir dir("sprite-cache-size");
  SpriteCache cache(dir.path());
  const auto key = SpriteCache::key(kSvg, 8, 8);
  // A valid picture, so only its size is wrong. The first round's header matches its data; the
  // second claims 16384 a side over the same few bytes.
  std::vector<uint8_t> planted = qv::PngCodec::encode(qv::Pixmap(16, 16));
  for (const auto& [width, height] : {std::pair{16u, 16u}, std::pair{16384u, 16384u}}) {
    // Width is at bytes 16 to 19 and height at 20 to 23, highest byte first.
    for (int i = 0; i < 4; ++i) {
      planted[16 + i] = uint8_t(width >> (24 - 8 * i));
      planted[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    // In the second round this overwrites the good entry that the first round's bake left.
    std::ofstream(cache.entryPath(key), std::ios::binary)
        .write(reinterpret_cast<const char*>(planted.data()), std::streamsize(planted.size()));
    qv::Log::clearHistory();
    const auto img = cache.bake(kSvg, 8, 8, "Green");
    EXPECT_EQ(img.width(), 8);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Either refusal will do, since a side of 16384 breaks both the limit and the expected size.
    EXPECT_TRUE(qv::Log::contains("[Png] cannot decode " + cache.entryPath(key).string() + ": picture is " + size +
                                  ", expected 8x8") ||
                qv::Log::contains(": picture too large or empty (" + size + ")"))
        << testing::PrintToString(qv::Log::history());
    EXPECT_EQ(cache.load(key, 8, 8).width(), 8);
  }
}

TEST(SpriteCache, DisabledOrUnwritableCacheStillBakes) {
  qv::test::TempDir dir("sprite-cache-ro");
  { std::ofstream(dir.file("file")) << "x"; }
  // Two ways to have no usable cache: no folder given, and a folder below a plain file, where none
  // can be created.
  for (const SpriteCache& cache : {SpriteCache({}), SpriteCache(dir.path() / "file" / "sub")}) {
    const auto img = cache.bake(kSvg, 8, 8, "Green");
    // Pixel (1, 1) is inside the green upper half, so a real picture came back and not just one of
    // the right size.
    EXPECT_EQ(img.at(1, 1), (qv::Rgba{0, 255, 0, 255}));
  }
}

}  // namespace
