#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// What a ".fnt" file says. Lengths are in pixels.
struct BitmapFont {
  struct Glyph {
    Rect source;   ///< in the texture, from its top left corner
    Point offset;  ///< from the pen, and down from the top of the line
    float advance = 0;
  };

  /// Fonts are cached by file name. A missing or corrupt one is a fault, and gives null.
  static std::shared_ptr<const BitmapFont> load(const std::string& file);
  static void purgeCache();

  const Glyph* find(char32_t character) const;
  float kerning(char32_t previous, char32_t character) const;

  Handle<Texture> texture;
  float lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
