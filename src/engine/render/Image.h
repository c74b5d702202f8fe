#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory: rows from the top, four bytes a pixel, the colours multiplied by the alpha. Any thread.
struct Image {
  static constexpr int kBytesPerPixel = 4;
  /// No side of an image or texture is longer.
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// A clear image.
  static Image blank(int width, int height);
  /// From the bytes of a PNG or JPEG file; nothing when they are corrupt.
  static std::optional<Image> decode(std::string_view bytes);
  /// The size of such a file's image, for a PNG without decoding it.
  static std::optional<Size> measure(std::string_view bytes);

  /// Black outside the image.
  Color colorAt(int x, int row) const;
  bool savePng(const std::string& path) const;
};

}  // namespace engine
