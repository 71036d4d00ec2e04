#include "app/LaunchOptions.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using qv::LaunchOptions;

LaunchOptions parse(std::vector<std::string_view> args) { return LaunchOptions::parse(args); }

TEST(LaunchOptions, ReadsEveryOption) {
  const LaunchOptions o =
      parse({"--headless", "--scenario", "a b.scn", "--data-dir=/tmp/d", "--fresh", "--files-dir", "/opt/pd", "--seed",
             "7", "--fps", "30", "--demo", "--screenshot", "s.png", "--sandbox", "--verbose", "--ad-profile", "ads.json",
             "--measure-startup"});
  EXPECT_EQ(o.error, "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scenario, "a b.scn");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.fresh);
  EXPECT_EQ(o.filesDir, "/opt/pd");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.fps, 30.f);
  EXPECT_TRUE(o.demo);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.adProfile, "ads.json");
  EXPECT_TRUE(o.sandbox);
  EXPECT_TRUE(o.verbose);
  EXPECT_TRUE(o.measureStartup);
  EXPECT_FALSE(o.help);

  const LaunchOptions d = parse({});
  EXPECT_EQ(d.error, "");
  EXPECT_FALSE(d.headless);
  EXPECT_FALSE(d.seedGiven);
  // The usage text promises the defaults the parser gives.
  const std::string usage = LaunchOptions::usage();
  EXPECT_NE(usage.find("(default " + std::to_string(d.seed) + ")"), std::string::npos) << usage;
  EXPECT_NE(usage.find("(default " + std::to_string(static_cast<int>(d.fps)) + ")"), std::string::npos) << usage;
  EXPECT_EQ(parse({"--fps", "24", "--fps=50"}).fps, 50.f);
  EXPECT_TRUE(parse({"-h"}).help);
}

TEST(LaunchOptions, RejectsBadInput) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--window"}, "unknown option \"--window\""},
      {{"game.scn"}, "unexpected argument \"game.scn\""},
      {{"--scenario"}, "--scenario needs a value"},
      {{"--scenario="}, "--scenario needs a non-empty value"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--seed", "12x"}, "--seed needs a whole number"},
      {{"--fps", "0"}, "--fps needs a number from 1 to 1000, got \"0\""},
      {{"--fps", "nan"}, "--fps needs a number"},
      {{"--fps", "1e9"}, "--fps needs a number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--measure-startup=1"}, "--measure-startup takes no value"},
  };
  for (const auto& c : cases) {
    const LaunchOptions o = parse(c.args);
    EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << c.args.front() << " -> " << o.error;
  }
}

TEST(LaunchOptions, RandomWordsNeverCrash) {
  const char* pieces[] = {"--headless", "--scenario", "--fps", "--seed", "=", "--fps=", "--data-dir", "x", "",
                          "-", "--", "1", "-5", "0.5", "--demo=1", "\xff", "--screenshot"};
  // The fixed seed gives the same word sequences on each run, so a failure can be repeated.
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> words;
    // Draws 0 to 5 words, so the empty command line is covered as well.
    for (int n = static_cast<int>(rng() % 6); n > 0; --n) words.push_back(pieces[rng() % std::size(pieces)]);
    // The views point into `words`, which therefore has to stay alive and unchanged while they are
    // used.
    std::vector<std::string_view> views(words.begin(), words.end());
    const LaunchOptions o = LaunchOptions::parse(views);
    // The frame rate must stay within range even when the words were rejected; a NaN would fail
    // this check too.
    EXPECT_TRUE(o.fps >= 1 && o.fps <= 1000);
  }
}

}  // namespace
