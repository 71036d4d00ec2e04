/*
 * Covers the two ways event parameters come into being: a list of strings folded into a nested
 * map, and outside text parsed as a JSON object. Both refuse nesting beyond a limit, and both hand
 * back an optional that is empty on refusal. A reason goes to the log in the first case and to an
 * output string in the second.
 */
#include "monetization/services/MonetizationServices.h"

#include "engine/core/Log.h"
#include "monetization/analytics/EventParameters.h"
#include "monetization/services/MonetizationServicesAnalytics.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(AppMetricaParameterMap, StringsNestAsAPath) {
  const struct {
    std::vector<std::string> strings;
    const char* map;
  } cases[] = {
      {{"Rewarded"}, R"({"Rewarded":""})"},
      {{"Rewarded", "Shown"}, R"({"Rewarded":"Shown"})"},
      {{"Ads", "Rewarded", "Shown"}, R"({"Ads":{"Rewarded":"Shown"}})"},
      {{"a", "b", "c", "d"}, R"({"a":{"b":{"c":"d"}}})"},
      // Quotes, braces and backslashes stay inside their names.
      {{"say \"hi\"", "{x}", "c:\\d"}, R"({"say \"hi\"":{"{x}":"c:\\d"}})"},
  };
  for (const auto& c : cases) {
    const auto map = MonetizationServices::Analytics::AppMetricaParameterMap(c.strings);
    ASSERT_TRUE(map.has_value()) << c.map;
    EXPECT_EQ(map->dump(), c.map);
  }
  // With no strings there is no name to start a map from, so the result is empty and not "{}".
  EXPECT_FALSE(MonetizationServices::Analytics::AppMetricaParameterMap({}).has_value());
}

// A path nests one map per string but the last: as deep as configuration records may, no deeper.
TEST(AppMetricaParameterMap, PathsDeeperThanTheLimitAreRefused) {
  // With the limit of 128 named in the message, 129 strings nest 128 maps and pass, and 130 are
  // refused. The 80000 case is far past the edge.
  for (const auto& [strings, accepted] : {std::pair{kEventParametersMaxDepth + 1, true},
                                          std::pair{kEventParametersMaxDepth + 2, false}, std::pair{80000, false}}) {
    SCOPED_TRACE(strings);
    Log::clearHistory();
    const auto map = MonetizationServices::Analytics::AppMetricaParameterMap(std::vector<std::string>(strings, "a"));
    EXPECT_EQ(map.has_value(), accepted);
    EXPECT_EQ(Log::contains("[Appmetrica] AppMetrica event parameters refused: nested deeper than 128 levels"), !accepted);
    // Nothing is compared here: sending has to return normally at each depth, the refused ones
    // included.
    MonetizationServices::Analytics::SendAppMetricaEvent("Deep", std::vector<std::string>(strings, "a"));
  }
}

TEST(EventParameters, OutsideTextIsCheckedBeforeParsing) {
  // An empty failure text marks the accepted case. The NUL case passes its length, 11, because a
  // string built from the bare literal would end after "{}".
  const std::pair<std::string, const char*> cases[] = {
      {R"({"a": {"b": 1}, "c": "d"})", ""},
      {std::string(80000, '{'), "nested deeper than 128 levels"},
      {R"([1])", "not a JSON object"},
      {std::string("{}\0{\"a\": 1}", 11), "not JSON (a NUL byte at byte 2)"},
  };
  for (const auto& [text, failure] : cases) {
    std::string why;
    EXPECT_EQ(ParseEventParameters(text, why).has_value(), std::string(failure).empty()) << failure;
    EXPECT_EQ(why, failure);
  }
  std::string why;
  std::vector<std::string> repeated;
  // The last of the repeated values wins, and the key is listed once for the caller to report.
  const auto twice = ParseEventParameters(R"({"InGameAd": 30, "InGameAd": 45})", why, &repeated);
  ASSERT_TRUE(twice);
  EXPECT_EQ((*twice)["InGameAd"], 45);
  EXPECT_EQ(repeated, std::vector<std::string>{"InGameAd"});
}

}  // namespace
