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

struct SystemFont::Face {
  Face(const char* file, int size) {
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

  bool has(char32_t character) const { return font && TTF_GlyphIsProvided32(font, character); }

  TTF_Font* font = nullptr;
};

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
  const int pixels = size > 1 ? static_cast<int>(std::lround(std::min(size, kLargestSize))) : 1;
  return fonts->try_emplace({bold, pixels}, bold, pixels).first->second;
}

SystemFont::SystemFont(bool bold, int size)
    : mSize(size), mLineHeight(size), mLatin(std::make_unique<Face>(bold ? kBoldFile : kRegularFile, size)) {
  if (mLatin->font) mLineHeight = TTF_FontHeight(mLatin->font);
}

SystemFont::~SystemFont() = default;

int SystemFont::advance(char32_t previous, char32_t character) {
  return kerning(previous, character) + glyph(character).advance;
}

int SystemFont::kerning(char32_t previous, char32_t character) {
  if (previous == 0 || !mLatin->font || glyph(previous).font != mLatin->font || glyph(character).font != mLatin->font) {
    return 0;
  }
  return TTF_GetFontKerningSizeGlyphs32(mLatin->font, glyph(previous).character, glyph(character).character);
}

SystemFont::Glyph& SystemFont::glyph(char32_t character) {
  std::unique_ptr<Glyph>& known = mGlyphs[character];
  if (known) return *known;
  known = std::make_unique<Glyph>();
  Glyph& glyph = *known;
  glyph.character = character < U' ' ? U' ' : character;
  glyph.font = mLatin->font;
  if (!mLatin->has(glyph.character)) {
    if (!mCjk) mCjk = std::make_unique<Face>(kCjkFile, mSize);
    if (mCjk->has(character)) {
      glyph.font = mCjk->font;
    } else {
      glyph.character = kReplacementCharacter;
    }
  }
  if (!glyph.font) return glyph;

  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(glyph.font, glyph.character, &left, nullptr, nullptr, &top, &glyph.advance);
  // The picture grows to the left and upwards where the glyph reaches out of its cell. All faces share one baseline.
  const int baseline = TTF_FontAscent(mLatin->font ? mLatin->font : glyph.font);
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
    if (shape.picture) SDL_BlitSurface(shape.picture.get(), nullptr, target.get(), &place);
    x += shape.advance;
  }
}

}  // namespace engine
