// Resources by path: refused paths, providers before files, PNG and WAV files from a data root,
// texts, caching and the unload of unused assets.
#include "engine/resource/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/ResourcePath.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and NUL bytes as given. The stream is a temporary, so the file is
// flushed and closed when the statement ends and can be read at once.
void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Appends an integer lowest byte first whatever the host's byte order: 22050 is 0x5622, so as 32
// bits it becomes 22 56 00 00.
template <class T>
void put(std::string& out, T v) {
  for (size_t i = 0; i < sizeof(T); ++i) out += char((uint64_t(v) >> (8 * i)) & 0xff);
}

// A little-endian RIFF/WAVE file of 16-bit PCM.
std::string wavBytes(int rate, int channels, const std::vector<int16_t>& samples) {
  // The samples are written first because two fields of the header need their size in bytes.
  std::string data;
  for (int16_t s : samples) put<uint16_t>(data, uint16_t(s));
  std::string out = "RIFF";
  // Counts what follows this field: 4 bytes of "WAVE", 24 for the format chunk, 8 for the data
  // chunk's head, then the samples. Six samples give 36 + 12 = 48.
  put<uint32_t>(out, uint32_t(36 + data.size()));
  out += "WAVEfmt ";
  // Length of the format chunk's body, the six fields that follow.
  put<uint32_t>(out, 16);
  put<uint16_t>(out, 1);  // PCM
  put<uint16_t>(out, uint16_t(channels));
  put<uint32_t>(out, uint32_t(rate));
  // Bytes per second, then bytes per frame, at two bytes per sample: 22050 Hz stereo gives 88200
  // and 4.
  put<uint32_t>(out, uint32_t(rate * channels * 2));
  put<uint16_t>(out, uint16_t(channels * 2));
  put<uint16_t>(out, 16);
  out += "data";
  put<uint32_t>(out, uint32_t(data.size()));
  return out + data;
}

// Paints a pattern that can be worked out from the coordinates: red is x * 10, green y * 10, blue
// 200, and column 0 is fully transparent. The assertions return from this helper only; the calling
// test goes on.
void writePng(const fs::path& file, int w, int h) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by pitch, as SDL may pad them beyond w * 4. RGBA32 means R, G, B, A in
      // memory order on any host.
      uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = uint8_t(x * 10), p[1] = uint8_t(y * 10), p[2] = 200, p[3] = uint8_t(x == 0 ? 0 : 255);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class ResourcesTest : public ::testing::Test {
 protected:
  // Resources and Log are static, so each test starts by dropping what an earlier one left. The
  // root folders are only named here; a test creates the ones it writes to.
  void SetUp() override {
    qv::Resources::reset();
    qv::Log::clearHistory();
    qv::Resources::setDataRoots({(dir.path() / "first").string(), (dir.path() / "second").string()});
  }
  // Cached assets, and providers that capture a test's local variables by reference, must not stay
  // registered after the test.
  void TearDown() override { qv::Resources::reset(); }
  fs::path root(int i) const { return dir.path() / (i == 0 ? "first" : "second"); }
  qv::test::TempDir dir{"resources"};
};

// A segment is refused only if it is exactly "..": "..hidden" and "x.." are plain names. "bag/.."
// is refused although it would stay inside the root. "." segments are dropped, so "." alone leaves
// no name.
TEST(ResourcePathTest, NormalizesAndRefuses) {
  struct Case { std::string raw; const char* expect; };  // expect: normalized path or "!reason"
  // The row with a NUL passes its length, 11, because a plain literal would end at the NUL and
  // arrive as the acceptable "bag/On".
  const Case cases[] = {
      {"bag/On", "bag/On"},
      {"./Configurations/./SDKConfiguration", "Configurations/SDKConfiguration"},
      {"Charcters/3", "Charcters/3"},
      {"..hidden/x..", "..hidden/x.."},
      {"", "!empty path"},
      {"/etc/passwd", "!absolute path"},
      {"../secret", "!\"..\" segment"},
      {"bag/../../secret", "!\"..\" segment"},
      {"bag/..", "!\"..\" segment"},
      {"bag\\On", "!backslash"},
      {std::string("bag/On\0.png", 11), "!NUL character"},
      {"bag\n/On", "!control character"},
      {"bag//On", "!empty segment"},
      {"bag/", "!empty segment"},
      {".", "!names no file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    std::string reason;
    auto p = qv::ResourcePath::parse(c.raw, &reason);
    if (c.expect[0] == '!') {
      EXPECT_FALSE(p);
      // Skips the "!" that marks a refusal in the table.
      EXPECT_EQ(reason, c.expect + 1);
    } else {
      ASSERT_TRUE(p) << reason;
      EXPECT_EQ(p->str(), c.expect);
    }
  }
}

// Whatever the text, an accepted path is normalized for good: parsing it again gives itself, and
// it holds nothing that could climb out of a folder.
TEST(ResourcePathTest, SeededFuzzAcceptsOnlySafePaths) {
  std::mt19937 rng(99);
  // The dot is listed twice, so ".." segments turn up more often.
  const char letters[] = "ab./\\.\0\n~:Z";
  // The explicit length keeps the NUL in the middle of the list and drops only the terminator.
  const std::string alphabet(letters, sizeof letters - 1);
  for (int round = 0; round < 5000; ++round) {
    std::string raw;
    const size_t len = rng() % 12;
    for (size_t i = 0; i < len; ++i) raw += alphabet[rng() % alphabet.size()];
    auto p = qv::ResourcePath::parse(raw);
    // Refused text has nothing more to check; the rules below bind accepted paths.
    if (!p) continue;
    const std::string& out = p->str();
    SCOPED_TRACE(out);
    EXPECT_FALSE(out.empty());
    EXPECT_NE(out.front(), '/');
    EXPECT_EQ(out.find('\\'), std::string::npos);
    EXPECT_EQ(out.find('\0'), std::string::npos);
    EXPECT_EQ(out.find("//"), std::string::npos);
    EXPECT_NE(out.back(), '/');
    // The added slashes let one search find a ".." segment at the start, in the middle or at the
    // end: ".." becomes "/../", while "..a" becomes "/..a/" and does not match.
    EXPECT_EQ(("/" + out + "/").find("/../"), std::string::npos);
    EXPECT_EQ(("/" + out + "/").find("/./"), std::string::npos);
    auto again = qv::ResourcePath::parse(out);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->str(), out);
  }
}

TEST_F(ResourcesTest, RefusedPathsNeverReachTheDisk) {
  // Real files lie beside the roots, just where "../secret" would lead, so a path that slipped
  // through would have something to find.
  writeFile(dir.path() / "secret.json", R"({"pin": 1234})");
  writeFile(dir.path() / "secret.png", "not read");
  for (const char* bad : {"../secret", "first/../../secret", "/secret"}) {
    SCOPED_TRACE(bad);
    qv::Log::clearHistory();
    EXPECT_FALSE(qv::Resources::config(bad).ok());
    EXPECT_EQ(qv::Resources::sprite(bad), nullptr);
    EXPECT_FALSE(qv::Resources::text(bad));
    // The path is logged as it was given, not in a normalized form.
    EXPECT_TRUE(qv::Log::contains("[Resources] refused path \"" + std::string(bad) + "\""));
  }
}

// "escape/pin" holds no ".." and is a well-formed path, so the refusal has to come from where the
// link really leads.
TEST_F(ResourcesTest, SymbolicLinkOutOfTheRootIsRefused) {
  writeFile(dir.path() / "outside" / "pin.json", R"({"pin": 1})");
  // The root must exist before a link can be created in it.
  fs::create_directories(root(0));
  fs::create_directory_symlink(dir.path() / "outside", root(0) / "escape");
  EXPECT_FALSE(qv::Resources::config("escape/pin").ok());
  EXPECT_TRUE(qv::Log::contains("leads outside the data folder"));
}

TEST_F(ResourcesTest, PngFromTheFirstRootThatHasIt) {
  // "On" is only in the second root, so finding it needs a search past the first. "Off" is in both
  // with different sizes, and its width tells which file was read.
  writePng(root(1) / "bag" / "On.png", 4, 3);
  writePng(root(1) / "bag" / "Off.png", 2, 2);
  writePng(root(0) / "bag" / "Off.png", 5, 5);
  qv::SpritePtr on = qv::Resources::sprite("bag/On");
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->name, "bag/On");
  EXPECT_EQ(on->size.x, 4);
  EXPECT_EQ(on->size.y, 3);
  ASSERT_EQ(on->pixmap->width(), 4);
  // By writePng's pattern, x = 2 gives red 20 and y = 1 gives green 10.
  EXPECT_EQ(on->pixmap->at(2, 1), (qv::Rgba{20, 10, 200, 255}));
  EXPECT_EQ(on->pixmap->at(0, 2).a, 0) << "alpha survives the load";
  EXPECT_EQ(qv::Resources::sprite("bag/Off")->size.x, 5) << "roots are searched in order";
  // Compares pointers: the other spelling must return the same sprite, not a second load of the
  // file.
  EXPECT_EQ(qv::Resources::sprite("./bag/On"), on) << "cached under the normalized path";

  // Asked for twice below, so the single log line shows that the failure is remembered too.
  writeFile(root(0) / "bag" / "Torn.png", "\x89PNG not really");
  EXPECT_EQ(qv::Resources::sprite("bag/Torn"), nullptr);
  EXPECT_EQ(qv::Resources::sprite("bag/Torn"), nullptr);
  const auto lines = qv::Log::history();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("cannot read picture") != l.npos; }),
            1)
      << "an unreadable picture is reported once";

  // A header claiming 16384 x 16384 in a small file is refused before decoding.
  std::string huge = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 21);
  // The header's sides are 00 00 40 00, which is 16384 each. At four bytes per pixel the decoded
  // picture would take 1 GiB, from a file of about 255 KB.
  writeFile(root(0) / "bag" / "Huge.png", huge + std::string(255000, '\0'));
  qv::Log::clearHistory();
  EXPECT_EQ(qv::Resources::sprite("bag/Huge"), nullptr);
  EXPECT_TRUE(qv::Log::contains("[Resources] picture " + (root(0) / "bag" / "Huge.png").string() +
                                " has an unusable size 16384x16384"))
      << testing::PrintToString(qv::Log::history());
}

// Sprites and sounds are found alike: a provider's answer comes before a file of the same path and
// is cached; a path nobody has gives nullptr, logs one line and is not looked for again. A provider
// of one kind only is skipped for the other.
TEST_F(ResourcesTest, ProvidersComeFirstAndMissingAssetsLogOnce) {
  // Files of the same path exist for both kinds; without them the test could not show that a
  // provider comes before a file.
  writePng(root(0) / "bag" / "On.png", 4, 3);
  writeFile(root(0) / "bag" / "On.wav", wavBytes(8000, 1, {1, 2}));
  auto baked = std::make_shared<qv::Sprite>(qv::Sprite{"bag/On", nullptr, {64, 64}});
  auto synthesised = std::make_shared<qv::SoundClip>();
  int spriteAsks = 0, soundAsks = 0;
  // Each provider fills in one function only. The lambdas hold references to this test's locals,
  // which is fine until TearDown resets Resources.
  qv::Resources::addProvider({.sprite = [&](std::string_view path) -> qv::SpritePtr {
    ++spriteAsks;
    return path == "bag/On" ? baked : nullptr;
  }});
  qv::Resources::addProvider({.sound = [&](std::string_view path) -> qv::SoundPtr {
    ++soundAsks;
    return path == "bag/On" ? synthesised : nullptr;
  }});

  struct Case {
    const char* kind;
    // Plain pointers let one table serve sprites and sounds; they are compared and never followed.
    // The shared pointers above keep the provided objects alive.
    const void* (*get)(std::string_view path);
    const void* provided;
    // A reference, so each row sees the counter as it grows; a copy would stay at 0.
    const int& asks;
  };
  const Case cases[] = {
      {"sprite", [](std::string_view p) -> const void* { return qv::Resources::sprite(p).get(); }, baked.get(),
       spriteAsks},
      {"sound", [](std::string_view p) -> const void* { return qv::Resources::sound(p).get(); }, synthesised.get(),
       soundAsks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.get("bag/On"), c.provided);
    EXPECT_EQ(c.get("bag/On"), c.provided);
    // Two requests, one question to the provider: the second is answered from the cache.
    EXPECT_EQ(c.asks, 1) << "provider results are cached";

    EXPECT_EQ(c.get("bag/Gone"), nullptr);
    EXPECT_EQ(c.get("bag/Gone"), nullptr);
    // One question for "bag/On" and one for "bag/Gone", whose second request is not passed on.
    EXPECT_EQ(c.asks, 2) << "a missing path is not looked for again";
    // The kind is part of the text, so the sprite's line is not counted for the sound although the
    // history is kept between the rows.
    const std::string missing = std::string("no ") + c.kind + " \"bag/Gone\"";
    const auto lines = qv::Log::history();
    const auto logged = [&](const std::string& l) { return l.find(missing) != l.npos; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), logged), 1);
  }
}

TEST_F(ResourcesTest, WavIsReadAsInt16Pcm) {
  // Includes both ends of the 16-bit range, so a conversion that scales or clamps would show.
  const std::vector<int16_t> samples{0, 1000, -1000, 32767, -32768, 5};
  writeFile(root(0) / "sounds" / "Click.wav", wavBytes(22050, 2, samples));
  qv::SoundPtr click = qv::Resources::sound("sounds/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name, "sounds/Click");
  EXPECT_EQ(click->sampleRate, 22050);
  EXPECT_EQ(click->channels, 2);
  EXPECT_EQ(click->samples, samples);
  // A frame holds one sample per channel: 6 samples / 2 channels = 3.
  EXPECT_EQ(click->frames(), 3u);

  writeFile(root(0) / "sounds" / "Broken.wav", "RIFF....WAVEjunk");
  EXPECT_EQ(qv::Resources::sound("sounds/Broken"), nullptr);
  EXPECT_TRUE(qv::Log::contains("[Resources] cannot read sound"));
  // An absent sound and an unreadable one both give nullptr; only the log text tells them apart.
  EXPECT_EQ(qv::Resources::sound("sounds/None"), nullptr);
  EXPECT_TRUE(qv::Log::contains("[Resources] no sound \"sounds/None\""));
}

TEST_F(ResourcesTest, TextPrefersJsonThenTxt) {
  writeFile(root(0) / "notes" / "a.txt", "plain");
  // Both files are in the same root, so the extension alone decides which is read.
  writeFile(root(1) / "notes" / "b.json", "{}");
  writeFile(root(1) / "notes" / "b.txt", "shadowed");
  EXPECT_EQ(qv::Resources::text("notes/a"), "plain");
  EXPECT_EQ(qv::Resources::text("notes/b"), "{}");
  EXPECT_FALSE(qv::Resources::text("notes/c"));
  EXPECT_TRUE(qv::Log::contains("[Resources] no text \"notes/c\""));
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyAssetsNobodyHolds) {
  writePng(root(0) / "a.png", 1, 1);
  writePng(root(0) / "b.png", 1, 1);
  writeFile(root(0) / "c.wav", wavBytes(8000, 1, {1, 2}));
  // This pointer is the only one kept outside the cache; the results for "b" and "c" are dropped
  // at once.
  qv::SpritePtr held = qv::Resources::sprite("a");
  const qv::Sprite* first = held.get();
  qv::Resources::sprite("b");
  qv::Resources::sound("c");
  EXPECT_EQ(qv::Resources::cachedCount(), 3);
  // "b" and "c" go, while "a" stays because held still points to it.
  EXPECT_EQ(qv::Resources::unloadUnused(), 2);
  // The same address as before shows that "a" was never unloaded and read again.
  EXPECT_EQ(qv::Resources::sprite("a").get(), first);
  // With this gone only the cache holds "a", so the next unload takes it.
  held.reset();
  EXPECT_EQ(qv::Resources::unloadUnused(), 1);
  EXPECT_EQ(qv::Resources::cachedCount(), 0);
}

}  // namespace
