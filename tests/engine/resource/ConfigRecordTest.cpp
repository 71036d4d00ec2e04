// Configuration records: load faults name the file, field faults name file and field, and the
// parser survives arbitrary text.
#include "engine/resource/ConfigRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory as its only data root. Resources and Log are reached
// through static calls, so their state is reset here to keep one test from seeing another's files
// or log lines.
class ConfigRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::Resources::reset();
    qv::Log::clearHistory();
    qv::Resources::setDataRoots({dir.path().string()});
  }
  // Runs before the fixture's members are destroyed, so the resources are reset while dir still
  // exists.
  void TearDown() override { qv::Resources::reset(); }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir.path() / rel).parent_path());
    // Binary mode writes the bytes as given, including newlines and a NUL. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before anything
    // loads it.
    std::ofstream(dir.path() / rel, std::ios::binary) << text;
  }
  qv::test::TempDir dir{"config"};
};

TEST_F(ConfigRecordTest, ReadsTypedFields) {
  write("Configurations/SDKConfiguration.json",
        R"({"appKey": "abc", "retries": 3, "whole": 4.0, "ratio": 0.25, "on": true, "ads": {"banner": "b1"}})");
  // The name is given without its extension; file() shows that ".json" is added.
  qv::ConfigRecord sdk = qv::Resources::config("Configurations/SDKConfiguration");
  ASSERT_TRUE(sdk.ok()) << sdk.error();
  EXPECT_EQ(sdk.file(), "Configurations/SDKConfiguration.json");
  EXPECT_EQ(*sdk.getString("appKey"), "abc");
  EXPECT_EQ(*sdk.getInt("retries"), 3);
  EXPECT_EQ(*sdk.getInt("whole"), 4) << "an integral float is an int";
  EXPECT_FLOAT_EQ(*sdk.getFloat("ratio"), 0.25f);
  EXPECT_FLOAT_EQ(*sdk.getFloat("retries"), 3.f) << "an int is a float";
  EXPECT_TRUE(*sdk.getBool("on"));
  auto ads = sdk.getRecord("ads");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->getString("banner", ""), "b1");
  // A nested record carries its key in its name, so a fault inside it can be traced to the object
  // it came from.
  EXPECT_EQ(ads->file(), "Configurations/SDKConfiguration.json:ads");
  EXPECT_EQ(qv::Log::history().size(), 0u);
}

// A key given twice keeps its last value and logs one line naming it; a quiet parse logs nothing.
TEST_F(ConfigRecordTest, ARepeatedKeyIsNamedOnce) {
  for (bool quiet : {false, true}) {
    qv::Log::clearHistory();
    // "retries" appears three times, yet one line is expected and not one for each repeat.
    qv::ConfigRecord r = qv::ConfigRecord::parse(R"({"retries": 1, "name": "a", "retries": 3, "retries": 4})", "twice.json", quiet);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.getInt("retries", 0), 4);
    EXPECT_EQ(qv::Log::history().size(), quiet ? 0u : 1u);
    EXPECT_EQ(qv::Log::contains("[Config] twice.json: key \"retries\" is given more than once; the last one is used"), !quiet);
  }
}

TEST_F(ConfigRecordTest, LoadFaultsNameTheFile) {
  write("bad/NotJson.json", "{\"a\": 1,");
  write("bad/Array.json", "[1, 2]");
  write("bad/Empty.json", "");
  write("bad/Deep.json", std::string(1000, '[') + std::string(1000, ']'));
  // The length is passed because the text holds a NUL, where a plain literal would end. The first
  // object is 8 bytes, the NUL 1 and the second object 14, which makes 23; the NUL therefore sits
  // at offset 8, as the message says.
  write("bad/Nul.json", std::string("{\"a\": 1}\0{\"retries\": 2}", 23));
  struct Case { const char* path; const char* message; };
  const Case cases[] = {
      {"bad/Missing", "bad/Missing.json: missing file"},
      {"bad/NotJson", "bad/NotJson.json: not JSON (parse error"},
      {"bad/Array", "bad/Array.json: not a JSON object but an array"},
      {"bad/Empty", "bad/Empty.json: not JSON"},
      {"bad/Deep", "bad/Deep.json: nested deeper than"},
      {"bad/Nul", "bad/Nul.json: not JSON (a NUL byte at byte 8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    qv::Log::clearHistory();
    qv::ConfigRecord r = qv::Resources::config(c.path);
    EXPECT_FALSE(r.ok());
    // rfind with position 0 matches only at the start, so this is a prefix test. The expected
    // messages can stop where the parser's own wording begins.
    EXPECT_EQ(r.error().rfind(c.message, 0), 0u) << r.error();
    EXPECT_TRUE(qv::Log::contains("[Config] " + std::string(c.message)));
    // A record that failed to load can still be asked for fields: the answer has no value, and its
    // error names both the field and the file.
    auto field = r.getInt("retries");
    EXPECT_FALSE(field);
    EXPECT_NE(field.error.find("field \"retries\""), std::string::npos) << field.error;
    EXPECT_NE(field.error.find(r.file()), std::string::npos) << field.error;
  }
}

// Nothing is converted between types: "7" is no integer and 1 is no boolean. Numbers are checked
// for range too, as 3000000000 is above the int limit of 2147483647 and 1e300 is far beyond what a
// float holds.
TEST_F(ConfigRecordTest, FieldFaultsNameFileAndField) {
  const qv::ConfigRecord r = qv::ConfigRecord::parse(
      R"({"name": 5, "count": "7", "half": 2.5, "big": 3000000000, "flag": 1, "huge": 1e300, "none": null})",
      "Theme.json");
  ASSERT_TRUE(r.ok());
  struct Case { std::string error; const char* expect; };
  const Case cases[] = {
      {r.getString("missing").error, "Theme.json: field \"missing\" is missing"},
      {r.getString("name").error, "Theme.json: field \"name\" is an integer, not a string"},
      {r.getInt("count").error, "Theme.json: field \"count\" is a string, not an integer"},
      {r.getInt("half").error, "Theme.json: field \"half\" is 2.5, not an integer"},
      {r.getInt("big").error, "Theme.json: field \"big\" is out of the int range"},
      {r.getBool("flag").error, "Theme.json: field \"flag\" is an integer, not a boolean"},
      {r.getFloat("huge").error, "Theme.json: field \"huge\" is out of the float range"},
      {r.getFloat("none").error, "Theme.json: field \"none\" is null, not a number"},
      {r.getRecord("name").error, "Theme.json: field \"name\" is an integer, not an object"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expect);

  qv::Log::clearHistory();
  // The form with a fallback has no error to return, so it gives back the 9 and the fault goes to
  // the log.
  EXPECT_EQ(r.getInt("count", 9), 9);
  EXPECT_TRUE(qv::Log::contains("[Config] Theme.json: field \"count\" is a string, not an integer"));
}

TEST_F(ConfigRecordTest, StringMapRoundTrip) {
  const qv::ConfigRecord r =
      qv::ConfigRecord::parse(R"({"s": "x", "i": 3, "f": 0.5, "b": false, "nested": {"a": 1}, "n": null})", "m.json");
  // Only plain values are carried over: the nested object and the null are left out, and the
  // others are written as text.
  const std::map<std::string, std::string> expect{{"s", "x"}, {"i", "3"}, {"f", "0.5"}, {"b", "false"}};
  EXPECT_EQ(r.toStringMap(), expect);
  // The way back does not restore types. The 3 returns as the string "3", and the dump shows every
  // value quoted, with its keys in order.
  const qv::ConfigRecord back = qv::ConfigRecord::fromStringMap(expect, "back.json");
  EXPECT_EQ(back.getString("i", ""), "3");
  EXPECT_EQ(back.dump(), R"({"b":"false","f":"0.5","i":"3","s":"x"})");
}

// Random JSON-ish text: every parse either yields an object or fails with a message naming the
// file; nothing throws or crashes, and field reads on either kind stay safe.
TEST_F(ConfigRecordTest, SeededFuzzOverJsonIshText) {
  // A fixed seed makes every run try the same texts. The numbers are cut down with % and not with
  // a standard distribution, whose results may differ between libraries.
  std::mt19937 rng(20240611);
  // JSON punctuation, digits and the letters of its keywords, plus bytes above 127. Picked one at
  // a time, these can form broken UTF-8, and 0xff is never valid in it.
  const std::string alphabet = "{}[]\":,.-+eE0123456789 \t\ntruefalsnul\\/ab\xc3\xa9\xff";
  const std::string seeds[] = {R"({"a": 1, "b": [true, null], "c": {"d": "e"}})", R"({"x": -1.5e3})", "[]", "{}"};
  int objects = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // Even rounds damage a valid text with one to four edits, to stay close to real JSON; odd
    // rounds build up to 39 characters from nothing.
    if (round % 2 == 0) {
      text = seeds[rng() % std::size(seeds)];
      const int edits = 1 + int(rng() % 4);
      // The check for empty text guards the modulo below: two erasures are enough to use up "{}".
      for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = rng() % text.size();
        switch (rng() % 3) {
          case 0: text.erase(at, 1); break;
          case 1: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
          default: text[at] = alphabet[rng() % alphabet.size()]; break;
        }
      }
    } else {
      const size_t len = rng() % 40;
      for (size_t i = 0; i < len; ++i) text += alphabet[rng() % alphabet.size()];
    }
    const qv::ConfigRecord r = qv::ConfigRecord::parse(text, "fuzz.json", /*quiet=*/true);
    if (r.ok()) {
      ++objects;
      EXPECT_TRUE(r.raw().is_object());
      // The results are dropped on purpose; reading each key as an integer and as a string only
      // has to get through without throwing.
      for (const auto& [k, v] : r.toStringMap()) (void)v, (void)r.getInt(k), (void)r.getString(k);
      (void)r.dump();
    } else {
      EXPECT_EQ(r.error().rfind("fuzz.json: ", 0), 0u) << r.error();
    }
    // Asked of every record, good or failed: a failed one must never hand out a value.
    EXPECT_FALSE(r.getBool("a").value.has_value() && !r.ok());
  }
  // Without a single valid object the branch with the field reads would never run and the test
  // would prove little.
  EXPECT_GT(objects, 0) << "the mutations should keep some texts valid";
}

}  // namespace
