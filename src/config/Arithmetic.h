#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// Formulas take their numbers from tables and from the server, so none of them may overflow into undefined behaviour.

/// Truncates toward zero. Not-a-number gives 0, and a value beyond the range of int the nearest end of that range.
inline int saturatedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// The sum in two's complement.
template <typename Int>
constexpr Int wrappedSum(Int a, Int b) {
  using Unsigned = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
}

/// The product in two's complement.
constexpr int wrappedProduct(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
