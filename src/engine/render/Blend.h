#pragma once

namespace engine {

enum class BlendFactor : unsigned char {
  Zero,
  One,
  SourceColor,
  OneMinusSourceColor,
  SourceAlpha,
  OneMinusSourceAlpha,
  DestinationColor,
  OneMinusDestinationColor,
  DestinationAlpha,
  OneMinusDestinationAlpha,
};

/// How what is drawn mixes with what is there. Colours are multiplied by their alpha before they are blended, so One
/// and SourceAlpha mean the same as a source factor.
struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};

}  // namespace engine
