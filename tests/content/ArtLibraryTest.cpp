#include "content/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/art/ArtCatalogue.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

namespace {

using qv::ArtDef;
using qv::ArtLibrary;
using qv::Rgba;
using qv::Vec2;

constexpr Vec2 kLayer{qv::art::kLayerWidth, qv::art::kLayerHeight};
constexpr Vec2 kBackground{qv::art::kBackgroundWidth, qv::art::kBackgroundHeight};

// Splits 0xRRGGBB into an opaque colour. The narrowing casts keep the low eight bits: for 0x3B2652
// the shift by 8 leaves 0x3B26, and the cast keeps 0x26.
Rgba rgb(uint32_t c) { return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255}; }

TEST(ArtLibrary, ServesTheGamePicturesThroughResources) {
  qv::Resources::reset();
  ArtLibrary art;
  qv::Resources::addProvider(art.provider());
  const auto panel = qv::Resources::sprite("UI/Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name, "UI/Panel");
  EXPECT_EQ(panel->size, (Vec2{800, 600}));
  ASSERT_EQ(panel->pixmap->width(), 400);  // reference size times the default pixel scale 0.5
  // A point in the middle of the top edge area, (400, 16) in reference pixels, has to be opaque.
  EXPECT_EQ(panel->pixmap->at(200, 8).a, 255);
  EXPECT_TRUE(qv::Resources::sprite("Charcters/9"));
  EXPECT_FALSE(art.sprite("Charcters/10"));
  // The provider came from the local library, so it is unregistered before that library goes out
  // of scope.
  qv::Resources::reset();
}

// The path families the game's rules and the wardrobe use, with their sizes.
struct Family {
  // A path is the prefix followed by a number from first to last, both included.
  std::string prefix;
  int first, last;
  Vec2 size;
};

std::vector<Family> families() {
  std::vector<Family> f = {
      {"Charcters/", 1, 9, kLayer},          {"handleft/ch", 1, 9, kLayer},        {"frontRight/", 1, 9, kLayer},
      {"frontLeft/", 1, 9, kLayer},          {"handsRightVelmoran/", 1, 9, kLayer}, {"handFroks/", 1, 9, kLayer},
      {"Arms/LeftPart/", 1, 9, kLayer},      {"Arms/RightPart/", 1, 9, kLayer},     {"Arms/LeftPart3/", 1, 9, kLayer},
      {"Arms/RightPart3/", 1, 9, kLayer},    {"Icons/Charcters/", 1, 9, {160, 160}},
      {"Velmoranbgs/", 0, 7, kBackground},   {"FormalBg/", 0, 7, kBackground},      {"bag/", 0, 7, kBackground},
      {"egyptionBg/", 0, 7, kBackground},    {"ArabicBg/", 0, 7, kBackground},      {"HighSchoolBg/", 0, 7, kBackground},
      {"Icons/bag/", 0, 7, {160, 160}},      {"Backdrops/", 1, 14, kBackground},    {"Avatars/", 1, 12, {256, 256}},
      {"Opponents/Round/", 1, 14, {256, 256}}, {"Opponents/Portrait/", 1, 14, {300, 400}}, {"Flags/", 1, 14, {192, 128}},
      {"UI/Confetti/", 1, 6, {32, 32}},
  };
  // Wardrobe rows bring their own counts. Each gives two families, the garment layer and its icon,
  // such as "Items/Formal/Dress/1" and "Icons/Items/Formal/Dress/1".
  for (const auto& c : ArtLibrary::wardrobe()) {
    const std::string items = "Items/" + c.set + "/" + c.category + "/";
    f.push_back({items, 1, c.count, kLayer});
    f.push_back({"Icons/" + items, 1, c.count, {160, 160}});
  }
  return f;
}

TEST(ArtLibrary, EveryFamilyIsServedCompleteAtItsSize) {
  ArtLibrary art;
  for (const Family& f : families()) {
    for (int n = f.first; n <= f.last; ++n) {
      const std::string path = f.prefix + std::to_string(n);
      ASSERT_TRUE(art.serves(path)) << path;
      EXPECT_EQ(art.referenceSize(path), f.size) << path;
    }
    // The number after the last must be refused, so a family that grows fails here until its row
    // is updated: "Charcters/10" and "Velmoranbgs/8" are not served.
    EXPECT_FALSE(art.serves(f.prefix + std::to_string(f.last + 1))) << f.prefix;
  }
  for (const char* single : {"bag/On", "bag/Off", "UI/Wheel", "UI/Coin", "UI/Star", "Princess/DefaultBlouse",
                             "Princess/OldHair", "Princess/Hijab", "Princess/DefaultEye", "Princess/DefaultLips",
                             "Parts/DressPart7", "Parts/D7frontEgypt", "UI/Icon/Home", "UI/Button/Pink"})
    EXPECT_TRUE(art.serves(single)) << single;
}

// Bakes everything once at a small scale: each picture draws something and fills every placeholder.
TEST(ArtLibrary, EveryServedPathBakesToAVisiblePicture) {
  ArtLibrary art(ArtDef{.pixelScale = 0.1f});
  // The history is searched at the end for messages from this bake, so older lines have to go
  // first.
  qv::Log::clearHistory();
  const auto paths = art.paths();
  for (const auto& path : paths) {
    const auto text = art.svg(path);
    ASSERT_TRUE(text) << path;
    // "{{" opens a template placeholder; one left in the text was never given a value.
    EXPECT_EQ(text->find("{{"), std::string::npos) << path;
    const auto sprite = art.sprite(path);
    ASSERT_TRUE(sprite) << path;
    const Vec2 size = art.referenceSize(path);
    EXPECT_EQ(sprite->size, size) << path;
    const auto& img = *sprite->pixmap;
    // Mostly transparent layers are trimmed to what they draw; the rest keep their full size.
    const int fullW = std::max(1, int(std::lround(size.x * 0.1f))), fullH = std::max(1, int(std::lround(size.y * 0.1f)));
    // A trimmed picture keeps the full reference size and records where its smaller pixmap sits.
    // Offset plus content must stay inside that size, with half a unit allowed for rounding.
    if (sprite->trimmed()) {
      EXPECT_LE(img.width(), fullW) << path;
      EXPECT_LE(img.height(), fullH) << path;
      EXPECT_LE(sprite->contentOffset.x + sprite->contentSize.x, size.x + 0.5f) << path;
      EXPECT_LE(sprite->contentOffset.y + sprite->contentSize.y, size.y + 0.5f) << path;
    } else if (size.x * size.y < 1000.f * 1800.f) {
      // Untrimmed pictures below the area limit must match exactly: 800 x 600 at scale 0.1 is 80 x
      // 60. Larger ones are left out of this size check.
      ASSERT_EQ(img.width(), fullW) << path;
      ASSERT_EQ(img.height(), fullH) << path;
    }
    bool drawn = false;
    // Stops at the first pixel that is not fully transparent.
    for (int i = 0; i < img.width() * img.height() && !drawn; ++i) drawn = img.data()[i].a > 0;
    EXPECT_TRUE(drawn) << path;
  }
  for (const auto& line : qv::Log::history()) EXPECT_EQ(line.find("[Art]"), std::string::npos) << line;
  for (const auto& line : qv::Log::history()) EXPECT_EQ(line.find("[Svg]"), std::string::npos) << line;
}

TEST(ArtLibrary, TemplatesPutTheSwatchColoursWhereTheyBelong) {
  // At scale 1 a baked pixel stands for one reference pixel, so the probes below can ask for exact
  // colours.
  ArtLibrary art(ArtDef{.pixelScale = 1.f});
  const auto& tables = qv::art::wardrobeTables();
  // The explicit return type hands back a reference into the tables rather than a copy. A missing
  // table throws, as there is nothing to refer to.
  auto table = [&](std::string_view set, std::string_view category) -> const qv::art::ItemTable& {
    for (const auto& t : tables)
      if (t.set == set && t.category == category) return t;
    throw std::runtime_error("no table");
  };
  const auto& tones = qv::art::skinTones();
  // Picture numbers start at 1 and the colour tables at 0, so "Charcters/9" is checked against
  // tones[8] and the second Indian dress against swatches[1].
  struct Case {
    std::string path;
    int x, y;  // reference pixels
    Rgba colour;
  } cases[] = {
      {"Charcters/1", 300, 160, rgb(tones[0].main)},  // forehead
      {"Charcters/9", 300, 160, rgb(tones[8].main)},
      {"handleft/ch4", 200, 640, rgb(tones[3].main)},  // left forearm
      {"frontRight/4", 400, 640, rgb(tones[3].main)},  // the mirrored right forearm
      {"Items/Formal/Dress/1", 200, 1000, rgb(table("Formal", "Dress").swatches[0].main)},
      {"Items/Indian/Dress/2", 200, 1000, rgb(table("Indian", "Dress").swatches[1].main)},
      {"Items/Common/Crown/1", 300, 112, rgb(table("Common", "Crown").swatches[0].accent)},  // centre gem
      {"UI/Wheel", 400, 200, rgb(qv::art::wheelSectors()[0].colour)},                       // top sector
      {"UI/Wheel", 560, 400, rgb(qv::art::wheelSectors()[2].colour)},                       // right sector
  };
  for (const auto& c : cases) {
    const auto sprite = art.sprite(c.path);
    ASSERT_TRUE(sprite) << c.path;
    EXPECT_EQ(sprite->colourAt({float(c.x), float(c.y)}), c.colour) << c.path << " at " << c.x << "," << c.y;
  }
  // Layers stack: a garment leaves the face clear, so the body shows through.
  EXPECT_EQ(art.sprite("Items/Formal/Dress/1")->colourAt({300, 160}).a, 0);
}

// The player tells the items of a category apart: no two of them bake to the same picture.
TEST(ArtLibrary, NoTwoItemsOfACategoryLookAlike) {
  ArtLibrary art(ArtDef{.pixelScale = 0.1f});
  auto same = [](const qv::Sprite& a, const qv::Sprite& b) {
    const auto &x = *a.pixmap, &y = *b.pixmap;
    // Sizes must agree before the pixels are compared, since std::equal reads as many from the
    // second picture as the first one has. The offset counts too: the same shape placed elsewhere
    // on the layer is a different look.
    if (x.width() != y.width() || x.height() != y.height() || a.contentOffset != b.contentOffset) return false;
    return std::equal(x.data(), x.data() + x.width() * x.height(), y.data());
  };
  for (const auto& c : ArtLibrary::wardrobe()) {
    std::vector<qv::SpritePtr> items;
    for (int n = 1; n <= c.count; ++n) {
      items.push_back(art.sprite(ArtLibrary::itemPath(c.set, c.category, n)));
      ASSERT_TRUE(items.back()) << c.set << "/" << c.category << " " << n;
    }
    // Starting j after i compares each pair once and no item with itself; four items make six
    // comparisons. The message adds 1 to turn an index back into an item number.
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(same(*items[i], *items[j])) << c.set << "/" << c.category << ": items " << i + 1 << " and " << j + 1;
  }
}

TEST(ArtLibrary, MissingTemplatesLogOncePerPathAndGiveNoSprite) {
  qv::test::TempDir empty("art-missing");
  ArtLibrary art(ArtDef{.svgFolder = empty.path()});
  // Cleared after the library is built, so that the count below covers the two requests alone.
  qv::Log::clearHistory();
  EXPECT_FALSE(art.sprite("bag/On"));
  EXPECT_FALSE(art.sprite("bag/On"));
  // Two failed requests leave one line: the second fails without logging again.
  EXPECT_EQ(qv::Log::history().size(), 1u);
  EXPECT_TRUE(qv::Log::contains("[Art] missing template"));
  EXPECT_TRUE(qv::Log::contains("for bag/On"));
}

TEST(ArtLibrary, DiskCacheServesTheSecondLibrary) {
  qv::test::TempDir dir("art-cache");
  const ArtDef def{.cacheFolder = dir.path(), .pixelScale = 0.2f};
  // This library is destroyed at the end of the statement while the returned sprite lives on. The
  // second library starts with nothing in memory, so the folder is all that the two have in
  // common.
  const auto first = ArtLibrary(def).sprite("Avatars/3");
  ASSERT_TRUE(first);
  EXPECT_FALSE(std::filesystem::is_empty(dir.path()));
  const auto second = ArtLibrary(def).sprite("Avatars/3");
  ASSERT_TRUE(second);
  // The widths must agree before the loop reads both pictures at the same coordinates.
  ASSERT_EQ(second->pixmap->width(), first->pixmap->width());
  for (int y = 0; y < first->pixmap->height(); ++y)
    for (int x = 0; x < first->pixmap->width(); ++x) ASSERT_EQ(second->pixmap->at(x, y), first->pixmap->at(x, y));
}

// A prefetched picture is the one sprite() would bake: same size, same pixels, same trimmed
// content; a path the library does not serve is left out; a library may go while its bakes run.
TEST(ArtLibrary, PrefetchedPicturesAreTheOnesBakedOnDemand) {
  const ArtDef def{.pixelScale = 0.2f};
  const std::vector<std::string> paths = {"UI/Backdrop", "Avatars/3", "Charcters/2", "UI/Backdrop", "Nobody/Serves"};
  ArtLibrary early(def);
  early.prefetch(paths);
  const ArtLibrary onDemand(def);
  for (const char* path : {"UI/Backdrop", "Avatars/3", "Charcters/2"}) {
    SCOPED_TRACE(path);
    const auto got = early.sprite(path), want = onDemand.sprite(path);
    ASSERT_TRUE(got && want);
    EXPECT_EQ(got->name, want->name);
    EXPECT_EQ(got->size, want->size);
    EXPECT_EQ(got->contentOffset, want->contentOffset);
    EXPECT_EQ(got->contentSize, want->contentSize);
    ASSERT_EQ(got->pixmap->width(), want->pixmap->width());
    ASSERT_EQ(got->pixmap->height(), want->pixmap->height());
    EXPECT_TRUE(std::equal(got->pixmap->data(), got->pixmap->data() + got->pixmap->width() * got->pixmap->height(),
                           want->pixmap->data()));
    const auto again = early.sprite(path);  // taken once; later asks bake as before
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixmap->width(), want->pixmap->width());
  }
  EXPECT_FALSE(early.sprite("Nobody/Serves"));

  ArtLibrary(def).prefetch({"UI/Backdrop", "UI/Logo"});  // gone at once, its bakes still running
}

}  // namespace
