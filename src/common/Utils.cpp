/*
 * Small number helpers without shared state, written so that extreme arguments wrap or are cut off
 * instead of overflowing a signed integer.
 */
#include "common/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace Utils {

int safe_atoi(std::string_view text, int def) {
  if (text.empty()) return def;
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);

  // Unsigned, so that a long number wraps with a defined result: "4294967297" gives 1.
  std::uint32_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return def;
    value = value * 10 + static_cast<std::uint32_t>(digit - '0');
  }
  // Negating before the cast lets "-2147483648" through without signed overflow.
  return static_cast<int>(negative ? 0 - value : value);
}

int safe_atoi(const char* text, int def) { return text ? safe_atoi(std::string_view(text), def) : def; }

std::string itoa(int value, int base, char* buf) {
  std::string text;
  if (base >= 2 && base <= 16) {
    // Room for a sign and 32 binary digits; std::to_chars writes no terminator.
    char digits[33];
    text.assign(digits, std::to_chars(std::begin(digits), std::end(digits), value, base).ptr);
    for (char& digit : text) digit = static_cast<char>(std::toupper(digit));
  }
  if (buf) std::memcpy(buf, text.c_str(), text.size() + 1);
  return text;
}

// With `align` 8, 13 becomes 20 and then 16, while 16 stays 16.
int alignNum(int n, unsigned align) { return static_cast<int>((static_cast<unsigned>(n) + align - 1) & ~(align - 1)); }

int numOfOne(int value, int start, int count) {
  int ones = 0;
  // The 64-bit sum cannot overflow for a huge `count`. Positions below 0 use up the count: start
  // -2 with count 5 looks at bits 0 to 2.
  for (int bit = std::max(start, 0); bit < 32 && bit < std::int64_t{start} + count; ++bit) ones += (value >> bit) & 1;
  return ones;
}

bool sameIntVector(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

}  // namespace Utils
