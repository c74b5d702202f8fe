#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

namespace engine {

struct Image;

/// An installed font at one size: a Latin face, and a CJK face for what that lacks. Lengths are in pixels.
class SystemFont {
 public:
  /// The bold font for a name with "Bold" in it, else the regular one. Fonts stay open for the whole run.
  static SystemFont& get(std::string_view name, float size);

  SystemFont(bool bold, int size);
  ~SystemFont();

  int getLineHeight() const { return mLineHeight; }
  int advance(char32_t previous, char32_t character);

  /// Draws one line in white; (`x`, `top`) is its upper left corner in the image.
  void draw(std::u32string_view line, Image& image, int x, int top);

 private:
  struct Face;
  struct Glyph;

  Glyph& glyph(char32_t character);
  int kerning(char32_t previous, char32_t character);

  int mSize;
  int mLineHeight;
  std::unique_ptr<Face> mLatin;
  std::unique_ptr<Face> mCjk;  // opened when first needed
  std::unordered_map<char32_t, std::unique_ptr<Glyph>> mGlyphs;
};

}  // namespace engine
