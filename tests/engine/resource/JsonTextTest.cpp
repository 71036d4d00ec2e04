/*
 * Drives the JSON reader with handwritten, deeply nested and randomly damaged text. Each call
 * hands in the text and gets back a verdict, the parsed value, a failure text and a list of
 * repeated keys. The failure text stays empty on success and is filled on refusal, and the tests
 * hold both sides to that.
 */
#include "engine/resource/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace {

using qv::JsonText;

// Balanced brackets, so nested(2) is "[[]]": valid JSON at any depth, which leaves the depth limit
// as the one reason to refuse it.
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(JsonText, RefusesWhatTheParserWouldMisreadOrThrowOn) {
  using namespace std::string_literals;
  // NUL positions count from zero: {"a": 1} fills bytes 0 to 7, so the next is byte 8. The
  // parser's own position counts from one, so the eight bytes of the cut object fail at byte 9.
  // The s suffix keeps what follows a NUL in the text. Brackets inside strings add no depth.
  const struct {
    std::string text;
    const char* failure;  // empty: accepted
  } cases[] = {
      {R"({"a": 1})", ""},
      {"{\"a\": 1}\0{\"b\": 2}"s, "not JSON (a NUL byte at byte 8)"},
      {"{\"a\": \"x\0y\"}"s, "not JSON (a NUL byte at byte 8)"},
      {"\0"s, "not JSON (a NUL byte at byte 0)"},
      {R"({"SessionTimeout": 1e400})", "not JSON (a number out of range)"},
      {R"([-1e400])", "not JSON (a number out of range)"},
      {R"({"a": 1,)", "not JSON (parse error at byte 9)"},
      {nested(JsonText::kMaxDepth), ""},
      {nested(JsonText::kMaxDepth + 1), "nested deeper than 128 levels"},
      {"[" + nested(80000) + "]", "nested deeper than 128 levels"},
      {R"(["[[[[[[", "{{{{"])", ""},
  };
  for (const auto& c : cases) {
    // Cut to 40 characters, since the deepest case is 160002 bytes long.
    SCOPED_TRACE(testing::PrintToString(c.text.substr(0, 40)));
    nlohmann::json value;
    std::string failure;
    std::vector<std::string> duplicates;
    EXPECT_EQ(JsonText::parse(c.text, value, failure, duplicates), std::string(c.failure).empty());
    EXPECT_EQ(failure, c.failure);
  }
}

// The last value of a repeated key wins; each repeated key is named once, at any depth.
TEST(JsonText, NamesKeysGivenTwice) {
  nlohmann::ordered_json value;
  std::string failure;
  std::vector<std::string> duplicates;
  ASSERT_TRUE(JsonText::parse(R"({"a": 1, "b": {"c": 1, "c": 2, "a": 0}, "a": 2, "a": 3, "d": [{"e": 1}, {"e": 2}]})",
                              value, failure, duplicates));
  EXPECT_EQ(value["a"], 3);
  EXPECT_EQ(value["b"]["c"], 2);
  // Keys are compared within one object: "a" inside "b" and the two "e" do not count as repeats.
  // "c" comes first because its repeat is met first, and the third "a" adds nothing.
  EXPECT_EQ(duplicates, (std::vector<std::string>{"c", "a"}));
}

// Random bytes and mutations of valid text never throw or crash; accepted text is within depth.
TEST(JsonText, ArbitraryTextNeverThrows) {
  const std::string base = R"({"a": [1, 2.5e3, {"b": "c\u0041"}], "d": true, "e": null, "f": -0.0})";
  const char alphabet[] = "{}[]\":,0123456789.eE+-truefalsn \\u\x01\xff";
  std::mt19937 rng(4711);
  for (int round = 0; round < 3000; ++round) {
    std::string text = base;
    // Stops once the text is empty, because the modulo by its size would then divide by zero.
    for (int edits = 1 + static_cast<int>(rng() % 8); edits > 0 && !text.empty(); --edits) {
      const size_t at = rng() % text.size();
      // The array's terminator is left out of the draw; NUL is inserted on purpose, about once in
      // 50 edits.
      const char c = rng() % 50 == 0 ? '\0' : alphabet[rng() % (sizeof(alphabet) - 1)];
      switch (rng() % 3) {
        case 0: text.erase(at, 1 + rng() % 4); break;
        // One insertion in ten is a run of 200, so a run of '[' can pass the limit of 128 levels.
        case 1: text.insert(at, rng() % 10 == 0 ? 200 : 1, c); break;
        default: text[at] = c; break;
      }
    }
    nlohmann::json value;
    std::string failure;
    std::vector<std::string> duplicates;
    if (JsonText::parse(text, value, failure, duplicates)) {
      EXPECT_LE(JsonText::nestingDepth(text), JsonText::kMaxDepth);
      EXPECT_EQ(text.find('\0'), std::string::npos);
    } else {
      EXPECT_FALSE(failure.empty());
    }
  }
}

}  // namespace
