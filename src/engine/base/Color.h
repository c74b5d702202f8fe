#pragma once

#include <cstdint>

namespace engine {

/// Red, green and blue. Opacity is always a value of its own, from 0 to 255.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr Color() = default;
  /// Each component keeps its low 8 bits.
  constexpr Color(int red, int green, int blue)
      : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)) {}

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr int kOpaque = 255;

/// The colour component or opacity that lies `share` of the way from one to the other, and never beyond 0..255.
constexpr int mix(int from, int to, float share) {
  const float value = static_cast<float>(from) + static_cast<float>(to - from) * share;
  // Positive here, so adding a half rounds to nearest; std::lround is not constexpr.
  return value > 0 ? (value < 255 ? static_cast<int>(value + 0.5f) : 255) : 0;  // NOLINT(bugprone-incorrect-roundings)
}

constexpr Color mix(Color from, Color to, float share) {
  return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share)};
}

namespace color {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0}, kMagenta{255, 0, 255}, kOrange{255, 127, 0};
}  // namespace color

}  // namespace engine
