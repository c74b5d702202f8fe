/*
 * Measures and paints characters with SDL_ttf. There is one font object for each weight and pixel
 * size, and it fills its caches as characters are met: first the metrics, then the kerning of
 * pairs, and the picture only when a character is drawn. Measuring and drawing add up the same
 * advances and kerning, so a line takes the width that layout gave it. The caches are filled
 * without a lock, so calls must not overlap.
 */
#include "engine/text/SystemFont.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_ttf.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// The condensed cut is about as wide as the fonts of phones, for which screens are laid out.
constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr const char* kCjkFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kLargestSize = 512;

}  // namespace

// Owns one open font. When opening fails, `font` stays null and the fault is reported once, here;
// users of the face check for null.
struct SystemFont::Face {
  Face(const char* file, int size) {
    // The first face starts the library; later ones find it running.
    if (TTF_WasInit() || TTF_Init() == 0) font = TTF_OpenFont(file, size);
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
      reportFault("the font \"{}\" cannot be opened: {}", file, TTF_GetError());
    }
  }
  ~Face() {
    if (font) TTF_CloseFont(font);
  }

  // False for a face that did not open, which sends `load` on to the next choice.
  bool has(char32_t character) const { return font && TTF_GlyphIsProvided32(font, character); }

  TTF_Font* font = nullptr;
};

// `font` and `character` are what is really drawn, which may be a substitute for the character
// that was asked for.
struct SystemFont::Glyph {
  TTF_Font* font = nullptr;  // null when there is nothing to draw with
  char32_t character = 0;
  int advance = 0;
  SDL_Point offset{};  // of the picture, from the pen and the top of the line
  Surface picture;     // made when first drawn
};

SystemFont& SystemFont::get(std::string_view name, float size) {
  static auto* fonts = new std::map<std::pair<bool, int>, SystemFont>;  // never destroyed: textures refer to them
  const bool bold = name.find("Bold") != std::string_view::npos;
  // Sizes are shared after rounding: 19.6 and 20.3 both give 20. Anything up to 1, and NaN, gives
  // 1.
  const int pixels = size > 1 ? static_cast<int>(std::lround(std::min(size, kLargestSize))) : 1;
  // The entries of a map do not move, so the reference stays valid as more fonts are added.
  return fonts->try_emplace({bold, pixels}, bold, pixels).first->second;
}

// If the Latin face fails to open, the line height stays at the size, so lines still have a
// height.
SystemFont::SystemFont(bool bold, int size)
    : mSize(size), mLineHeight(size), mLatin(std::make_unique<Face>(bold ? kBoldFile : kRegularFile, size)) {
  if (mLatin->font) mLineHeight = TTF_FontHeight(mLatin->font);
}

// Defined here because the owning pointers need the full types of `Face` and `Glyph`, which only
// this file has.
SystemFont::~SystemFont() = default;

void SystemFont::measureAscii() {
  for (char32_t character = U' '; character < U'\x7f'; ++character) glyph(character);
}

// The kerning is counted with the second character of a pair, so the sum over a line is its width:
// an advance of 12 after a kerning of -1 moves the pen by 11.
int SystemFont::advance(char32_t previous, char32_t character) {
  const Glyph& next = glyph(character);
  return previous == 0 ? next.advance : kerning(glyph(previous), next) + next.advance;
}

int SystemFont::kerning(char32_t previous, char32_t character) {
  return previous == 0 ? 0 : kerning(glyph(previous), glyph(character));
}

int SystemFont::kerning(const Glyph& previous, const Glyph& next) {
  // Both glyphs must come from the Latin face; a pair with a CJK glyph has no kerning.
  if (!mLatin->font || previous.font != mLatin->font || next.font != mLatin->font) return 0;
  const auto measure = [&] { return TTF_GetFontKerningSizeGlyphs32(mLatin->font, previous.character, next.character); };
  if (previous.character < kAscii && next.character < kAscii) {
    if (!mAsciiKerning) {
      mAsciiKerning = std::make_unique<std::array<std::int16_t, kAscii * kAscii>>();
      mAsciiKerning->fill(kUnknownKerning);
    }
    // The order of the pair counts: 65 followed by 86 is entry 65 * 128 + 86 = 8406.
    std::int16_t& known = (*mAsciiKerning)[previous.character * kAscii + next.character];
    if (known == kUnknownKerning) known = static_cast<std::int16_t>(measure());
    return known;
  }
  const auto [known, isNew] =
      mOtherKerning.try_emplace(std::uint64_t{previous.character} << 32 | std::uint64_t{next.character}, 0);
  // A pair whose kerning is 0 is stored too, so it is not measured again.
  if (isNew) known->second = measure();
  return known->second;
}

SystemFont::Glyph& SystemFont::glyph(char32_t character) {
  // Values past the last code point would index beyond `mPages`, so they share the replacement
  // sign. U+4E2D is found in page 0x4E, slot 0x2D.
  const std::size_t code = character < 0x110000 ? character : kReplacementCharacter;
  std::unique_ptr<Page>& page = mPages[code / kPageSize];
  if (!page) page = std::make_unique<Page>();
  Glyph*& known = (*page)[code % kPageSize];
  if (!known) known = &load(static_cast<char32_t>(code));
  return *known;
}

SystemFont::Glyph& SystemFont::load(char32_t character) {
  // Each glyph has its own allocation, so the pointers in the pages survive the growth of this
  // vector.
  Glyph& glyph = *mGlyphs.emplace_back(std::make_unique<Glyph>());
  // Control characters, such as a tab, are set as a space.
  glyph.character = character < U' ' ? U' ' : character;
  glyph.font = mLatin->font;
  if (!mLatin->has(glyph.character)) {
    // A CJK face that failed to open is kept as well, so it is neither tried nor reported again
    // for each character.
    if (!mCjk) mCjk = std::make_unique<Face>(kCjkFile, mSize);
    if (mCjk->has(character)) {
      glyph.font = mCjk->font;
    } else {
      glyph.character = kReplacementCharacter;
    }
  }
  // With no font at all the advance stays 0, and the character takes no room.
  if (!glyph.font) return glyph;

  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(glyph.font, glyph.character, &left, nullptr, nullptr, &top, &glyph.advance);
  // The picture grows to the left and upwards where the glyph reaches out of its cell. All faces share one baseline.
  const int baseline = TTF_FontAscent(mLatin->font ? mLatin->font : glyph.font);
  // With a baseline of 20 and a face whose ascent is 18, an ordinary glyph is put 2 pixels down,
  // so that both faces stand on one line.
  glyph.offset = {std::min(left, 0), baseline - std::max(TTF_FontAscent(glyph.font), top)};
  return glyph;
}

void SystemFont::draw(std::u32string_view line, Image& image, int x, int top) {
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  const Surface target = surfaceOver(image);
  char32_t previous = 0;
  for (const char32_t character : line) {
    x += kerning(std::exchange(previous, character), character);
    Glyph& shape = glyph(character);
    if (shape.font && !shape.picture)
      shape.picture.reset(TTF_RenderGlyph32_Blended(shape.font, shape.character, kWhite));
    // Blending onto clear black multiplies the colour by the alpha, as an Image wants it.
    SDL_Rect place{x + shape.offset.x, top + shape.offset.y, 0, 0};
    // SDL writes the clipped area back into `place`, which is why it is made anew for each
    // character and the pen is kept in `x`.
    if (shape.picture) SDL_BlitSurface(shape.picture.get(), nullptr, target.get(), &place);
    x += shape.advance;
  }
}

}  // namespace engine
