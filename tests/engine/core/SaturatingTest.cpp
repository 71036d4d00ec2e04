#include <climits>
#include <cstdint>

#include "engine/core/Saturating.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(Saturating, SumsDifferencesAndProductsStopAtTheLimits) {
  struct Case {
    std::int32_t a, b, sum, difference, product;
  };
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {2147483600, 100, INT_MAX, 2147483500, INT_MAX},
      {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
      {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
      {-5, INT_MIN, INT_MIN, 2147483643, INT_MAX},
      {-2, INT_MAX, INT_MAX - 2, INT_MIN, INT_MIN},
      {0, INT_MIN, INT_MIN, INT_MAX, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(saturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(saturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
  static_assert(saturatingAdd<std::int64_t>(INT64_MAX, 1) == INT64_MAX);
}

}  // namespace
