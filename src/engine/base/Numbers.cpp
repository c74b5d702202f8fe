/*
 * Scans a text for up to four numbers, stepping over whatever does not parse.
 */
#include "engine/base/Numbers.h"

#include <charconv>
#include <cmath>

namespace engine {

std::array<float, 4> numbersIn(std::string_view text) {
  std::array<float, 4> numbers{};
  const char* next = text.data();
  const char* const end = next + text.size();
  for (std::size_t count = 0; next < end && count < numbers.size();) {
    float number = 0;
    const auto [rest, error] = std::from_chars(next, end, number);
    // from_chars also reads "inf" and "nan" as numbers; they are passed over like other text.
    if (error == std::errc() && std::isfinite(number)) {
      numbers[count++] = number;
      next = rest;
    } else {
      ++next;
    }
  }
  return numbers;
}

}  // namespace engine
