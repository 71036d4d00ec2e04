#include "monetization/services/MonetizationServices.h"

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
  EXPECT_FALSE(MonetizationServices::Analytics::AppMetricaParameterMap({}).has_value());
}

}  // namespace
