#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct Image;

/// An installed font at one size: a Latin face, and a CJK face for what that lacks. Lengths are in pixels.
class SystemFont {
 public:
  /// The bold font for a name with "Bold" in it, else the regular one. Fonts stay open for the whole run.
  static SystemFont& get(std::string_view name, float size);

  SystemFont(bool bold, int size);
  ~SystemFont();

  /// Measures the printable ASCII characters now, so that the first texts set in this font do not wait for that.
  void measureAscii();

  int getLineHeight() const { return mLineHeight; }
  int advance(char32_t previous, char32_t character);

  /// Draws one line in white; (`x`, `top`) is its upper left corner in the image.
  void draw(std::u32string_view line, Image& image, int x, int top);

 private:
  struct Face;
  struct Glyph;

  Glyph& glyph(char32_t character);
  Glyph& load(char32_t character);
  int kerning(char32_t previous, char32_t character);
  int kerning(const Glyph& previous, const Glyph& next);

  int mSize;
  int mLineHeight;
  std::unique_ptr<Face> mLatin;
  std::unique_ptr<Face> mCjk;  // opened when first needed
  // What is measured once is read from here after: the glyphs, each made as it is first met and found by pages of 256
  // code points, and the kerning of pairs of the Latin face, in a table for ASCII and by pair for the rest.
  std::vector<std::unique_ptr<Glyph>> mGlyphs;
  static constexpr std::size_t kPageSize = 256;
  using Page = std::array<Glyph*, kPageSize>;
  std::array<std::unique_ptr<Page>, 0x110000 / kPageSize> mPages;
  static constexpr std::size_t kAscii = 128;
  static constexpr std::int16_t kUnknownKerning = INT16_MIN;
  std::unique_ptr<std::array<std::int16_t, kAscii * kAscii>> mAsciiKerning;
  std::unordered_map<std::uint64_t, int> mOtherKerning;
};

}  // namespace engine
