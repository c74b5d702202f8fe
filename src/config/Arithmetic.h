#pragma once

#include <type_traits>

// For the formulas whose 32-bit sums wrap on the server too. See common/Saturating.h for those that stop at the ends.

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
