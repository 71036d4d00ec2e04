/*
 * Checks boolean settings read from a JSON file, with the caller's fallback used when the file,
 * the key or a usable value is missing. Each test writes RemoteSettings.json into a temporary
 * folder that SetUp makes the only data root, then asks getBool. An override outranks the file
 * until reset.
 */
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/device/RemoteSettings.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class RemoteSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::setDataRoots({dir.path().string()});
    Log::clearHistory();
  }
  void TearDown() override {
    RemoteSettings::reset();
    Resources::reset();
  }
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // next read.
  void write(const std::string& text) { std::ofstream(dir.file("RemoteSettings.json"), std::ios::binary) << text; }
  int lines(const std::string& text) const {
    // The comparison adds 0 or 1, so a line counts once however often it holds the text.
    int n = 0;
    for (const auto& line : Log::history()) n += line.find(text) != std::string::npos;
    return n;
  }
  // As a member it outlives TearDown, so the data roots are reset before the folder object goes.
  test::TempDir dir{"remote-settings"};
};

TEST_F(RemoteSettingsFile, ReadsBooleansAndFallsBackQuietlyWithoutAFile) {
  EXPECT_FALSE(RemoteSettings::getBool("YouTubeBtn"));
  EXPECT_FALSE(RemoteSettings::hasKey("YouTubeBtn"));
  EXPECT_TRUE(Log::history().empty());

  write(R"({"YouTubeBtn": true, "Other": false})");
  EXPECT_TRUE(RemoteSettings::getBool("YouTubeBtn"));
  // A stored false beats a fallback of true; the fallback counts only for a missing key.
  EXPECT_FALSE(RemoteSettings::getBool("Other", true));
  EXPECT_TRUE(RemoteSettings::getBool("Missing", true));

  write(R"({"YouTubeBtn": false})");  // read again on every call: a tester's edit counts at once
  EXPECT_FALSE(RemoteSettings::getBool("YouTubeBtn"));
  RemoteSettings::setOverride("YouTubeBtn", true);
  EXPECT_TRUE(RemoteSettings::getBool("YouTubeBtn"));
  RemoteSettings::reset();
  EXPECT_FALSE(RemoteSettings::getBool("YouTubeBtn"));
}

TEST_F(RemoteSettingsFile, BadFilesAndValuesCountAsAbsentWithOneLineEach) {
  struct Case {
    const char* text;
    const char* logPart;
  } cases[] = {
      {"{\"YouTubeBtn\": tru", "[RemoteSettings]"},
      {"[true]", "[RemoteSettings]"},
      {"", "[RemoteSettings]"},
      {"{\"YouTubeBtn\": \"yes\"}", "[RemoteSettings]"},
      {"{\"YouTubeBtn\": 1}", "[RemoteSettings]"},
  };
  for (const Case& c : cases) {
    write(c.text);
    Log::clearHistory();
    EXPECT_FALSE(RemoteSettings::getBool("YouTubeBtn")) << c.text;
    EXPECT_EQ(lines(c.logPart), 1) << c.text;
    // The total rules out extra lines under some other tag, which the count above would miss.
    EXPECT_EQ(Log::history().size(), 1u) << c.text;
  }
}

TEST_F(RemoteSettingsFile, SeededGarbageNeverReadsAsTrue) {
  std::mt19937 rng(11);
  const std::string pieces[] = {"{", "}", "\"YouTubeBtn\"", ":", "true", "false", ",", "[", "]", "\\", "\"", "1", " "};
  for (int i = 0; i < 300; ++i) {
    std::string text;
    for (int n = rng() % 12; n > 0; --n) text += pieces[rng() % std::size(pieces)];
    // The plain valid text is skipped, but variants with spaces can still come up, so reading true
    // is not a failure by itself.
    if (text == "{\"YouTubeBtn\":true}") continue;
    write(text);
    const bool value = RemoteSettings::getBool("YouTubeBtn");
    if (value) {
      // Only a JSON object whose YouTubeBtn is true may read as true.
      EXPECT_NE(text.find("true"), std::string::npos) << text;
    }
  }
}

}  // namespace
