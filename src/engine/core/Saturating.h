#pragma once
// Integer sums and products that stop at the type's limits instead of overflowing:
//
//   saturatingAdd(2147483600, 100)  == 2147483647
//   saturatingAdd(-5, INT32_MIN)    == INT32_MIN
//   saturatingMul(149, 2147483647)  == 2147483647
//   saturatingMul(-2, 2147483647)   == INT32_MIN
//
// So adding a non-negative amount never lowers a value and taking one never raises it, whatever a
// stored value holds.
#include <concepts>
#include <limits>

namespace qv {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingMul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace qv
