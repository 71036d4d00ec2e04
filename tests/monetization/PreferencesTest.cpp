/*
 * Checks how typed preferences are encoded in the settings store and what they read back when the
 * stored value doesn't fit. The fixture installs its own store behind Prefs, so a test can write
 * through Preferences and inspect the raw entry, or plant a raw entry and read it through
 * Preferences.
 */
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "monetization/core/Preferences.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::use(&store); }
  // Runs before the store member is destroyed, so Prefs is not left pointing at it.
  void TearDown() override { Prefs::use(nullptr); }
  SettingsStore store;
};

// A type without an encoding. Setting 3 and reading 7 shows that a default-built value comes back,
// not the one given.
struct Unsupported {
  int value = 7;
};

TEST_F(PreferencesTest, EachValueKindHasItsStoredEncoding) {
  Preferences<bool>("b").Set(true);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.getInt("b", -1), 1);
  Preferences<bool>("b").Set(false);
  EXPECT_EQ(store.getInt("b", -1), 0);
  Preferences<int>("i").Set(-42);
  EXPECT_EQ(store.getInt("i"), -42);
  Preferences<float>("f").Set(0.25f);
  EXPECT_EQ(store.getFloat("f"), 0.25f);
  Preferences<std::string>("s").Set("Belle");
  EXPECT_EQ(store.getString("s"), "Belle");
  Preferences<std::int64_t>("l").Set(638650000000000000LL);
  EXPECT_EQ(store.getString("l"), "638650000000000000");
  EXPECT_EQ(Preferences<std::int64_t>("l").Get(), 638650000000000000LL);
  Preferences<Unsupported>("u").Set(Unsupported{3});
  EXPECT_FALSE(store.hasKey("u"));
  EXPECT_EQ(Preferences<Unsupported>("u").Get().value, 7);
}

TEST_F(PreferencesTest, BoolIsTrueForAnyPositiveInt) {
  // The test is greater than zero, not different from zero: -1 reads as false.
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {-1, false}};
  for (auto [stored, expected] : cases) {
    store.setInt("flag", stored);
    EXPECT_EQ(Preferences<bool>("flag").Get(), expected) << stored;
  }
}

TEST_F(PreferencesTest, BadOrForeignStoredValuesReadAsTheDefault) {
  // The whole text must be a number that fits: trailing letters, a leading space, a fraction and a
  // value above the 64-bit range all give 0.
  const char* notNumbers[] = {"", "abc", "12abc", " 12", "1.5", "99999999999999999999", "--1"};
  for (const char* text : notNumbers) {
    store.setString("l", text);
    EXPECT_EQ(Preferences<std::int64_t>("l").Get(), 0) << '"' << text << '"';
  }
  store.setString("l", "-9223372036854775808");
  EXPECT_EQ(Preferences<std::int64_t>("l").Get(), INT64_MIN);

  // Each key is stored under a kind other than the one read below; there is no conversion, so "5"
  // doesn't become 5.
  store.setString("i", "5");
  store.setInt("s", 5);
  store.setFloat("b", 1.0f);
  EXPECT_EQ(Preferences<int>("i").Get(), 0);
  EXPECT_EQ(Preferences<std::string>("s").Get(), "");
  EXPECT_FALSE(Preferences<bool>("b").Get());
  store.setInt("l", 12);
  EXPECT_EQ(Preferences<std::int64_t>("l").Get(), 0);
}

}  // namespace
