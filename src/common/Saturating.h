#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// Arithmetic on numbers that come from files or from the server: it stops at the ends of the range.

inline int saturatedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

inline int saturatedSum(int a, int b) { return saturatedInt(std::int64_t{a} + b); }

inline int saturatedProduct(int a, int b) { return saturatedInt(std::int64_t{a} * b); }

/// Rounds toward zero; not a number gives 0.
inline int truncatedInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
