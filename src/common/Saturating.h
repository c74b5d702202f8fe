#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// Arithmetic on numbers that come from files or from the server: it stops at the ends of the range.

/// Truncates toward zero. Not-a-number gives 0, and a value beyond the range of int the nearest end of that range.
inline int saturatedInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// The same for 64 bits. The bounds are compared as doubles, in which the upper one is 2^63, one beyond the range.
inline int64_t saturatedInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 0x1p63) return INT64_MAX;
  if (value <= -0x1p63) return INT64_MIN;
  return static_cast<int64_t>(value);
}

inline int saturatedSum(int a, int b) { return saturatedInt(static_cast<double>(a) + b); }

inline int saturatedDifference(int a, int b) { return saturatedInt(static_cast<double>(a) - b); }

inline int saturatedProduct(int a, int b) { return saturatedInt(static_cast<double>(a) * b); }
