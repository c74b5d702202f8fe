/*
 * Turns text into placed glyphs whenever a setting changes, so that drawing only replays them. The
 * setters go through layOut(), which rebuilds everything from the stored text, font, width and
 * alignment. When the font could not be loaded, an ordinary Label is laid out and drawn instead.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile) : mText(std::move(text)) {
  setAnchorPoint(anchor::kCenter);
  setFontFile(fontFile);
}

void BitmapLabel::setString(const std::string& text) {
  // Setting the same text again costs only a comparison, not a layout.
  if (text == mText) return;
  mText = text;
  layOut();
}

void BitmapLabel::setFontFile(const std::string& file) {
  mFontFile = file;
  mFont = BitmapFont::load(file);
  layOut();
}

void BitmapLabel::setWrapWidth(float width) {
  mWrapWidth = width;
  layOut();
}

void BitmapLabel::setAlign(Align align) {
  mAlign = align;
  layOut();
}

void BitmapLabel::layOut() {
  mGlyphs.clear();
  mFallback = nullptr;
  if (!mFont) return layOutFallback();

  // Must advance just as the placing loop below does, or lines would break at widths other than
  // those drawn. A character without a glyph takes no room.
  const std::vector<TextLine> lines = breakLines(mText, mWrapWidth, [this](char32_t previous, char32_t character) {
    const BitmapFont::Glyph* glyph = mFont->find(character);
    return glyph ? mFont->kerning(previous, character) + glyph->advance : 0;
  });
  // The wrap width is a minimum: 200 with a longest line of 150 stays 200, which leaves 50 for
  // alignment.
  Size size(mWrapWidth, mFont->lineHeight * static_cast<float>(lines.size()));
  for (const TextLine& line : lines) size.width = std::max(size.width, line.width);
  setContentSize(size);

  float top = size.height;
  for (const TextLine& line : lines) {
    float x = indentFor(mAlign, size.width - line.width);
    char32_t previous = 0;
    for (const char32_t character : line.characters) {
      if (const BitmapFont::Glyph* glyph = mFont->find(character)) {
        x += mFont->kerning(previous, character);
        // y runs up but the glyph's offset runs down: with a top of 40, an offset of 3 and a
        // height of 12, the lower corner is at 25.
        const Point corner(x + glyph->offset.x, top - glyph->offset.y - glyph->source.size.height);
        mGlyphs.push_back({{corner, glyph->source.size}, glyph->source});
        x += glyph->advance;
      }
      previous = character;
    }
    top -= mFont->lineHeight;
  }
}

void BitmapLabel::layOutFallback() {
  mFallback = make<Label>(mText, Label::kDefaultFont, Label::kDefaultFontSize, Size(mWrapWidth, 0), mAlign);
  // The label is no child but is visited by hand in draw(), so its lower left corner has to meet
  // this node's origin.
  mFallback->setAnchorPoint(anchor::kBottomLeft);
  setContentSize(mFallback->getContentSize());
}

void BitmapLabel::draw(Canvas& canvas, const Brush& brush) {
  if (mFallback) mFallback->visit(canvas, brush);
  const Brush sharp = brush.snapped();
  // Glyphs exist only when layOut() had a font, so mFont is not null inside this loop.
  for (const PlacedGlyph& glyph : mGlyphs) canvas.drawImage(sharp, glyph.area, *mFont->texture, glyph.source);
}

}  // namespace engine
