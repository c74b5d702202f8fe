/*
 * Turns a text into a texture. The setters share one step that compares, stores and lays out
 * again, so the size, line count and cut flag are current when a setter returns. Layout measures
 * with the system font, breaks the lines, settles the box, and gives the texture a function that
 * paints from its own copies of these. Fitting a row of labels works from outside, through the
 * public setters and the widths that they lead to.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// The wanted length if one is set, else the needed one, in whole pixels.
float sideOf(float wanted, float needed) {
  // Rounding up keeps the last part of a pixel: a needed width of 40.2 gives 41.
  return std::min<float>(std::ceil(wanted > 0 ? wanted : needed), Image::kMaxSide);
}

// `room` is negative when the text is taller than its box; it then starts at the top, so the first
// lines are the ones that stay visible.
int topFor(VerticalAlign align, int room) {
  if (align == VerticalAlign::Top || room < 0) return 0;
  return align == VerticalAlign::Center ? room / 2 : room;
}

}  // namespace

Label::Label(std::string text, float fontSize) : Label(std::move(text), kDefaultFont, fontSize) {}

Label::Label(std::string text, std::string fontName, float fontSize, Size dimensions, Align align,
             VerticalAlign verticalAlign)
    : mText(std::move(text)),
      mFontName(std::move(fontName)),
      mFontSize(fontSize),
      mDimensions(dimensions),
      mAlign(align),
      mVerticalAlign(verticalAlign) {
  layOut();
}

template <typename T>
void Label::change(T& member, const T& value) {
  // An unchanged value costs no layout, which matters to callers that set the same value
  // repeatedly, as `fitInOneType` does.
  if (member == value) return;
  member = value;
  layOut();
}

void Label::setString(const std::string& text) { change(mText, text); }

void Label::setFontName(const std::string& name) { change(mFontName, name); }

void Label::setFontSize(float size) { change(mFontSize, size); }

void Label::setDimensions(Size dimensions) { change(mDimensions, dimensions); }

void Label::setAlign(Align align) { change(mAlign, align); }

void Label::setVerticalAlign(VerticalAlign align) { change(mVerticalAlign, align); }

void Label::setMaxWidth(float width) { change(mMaxWidth, width); }

void Label::layOut() {
  // Only this copy shrinks. `mFontSize` keeps the size that was asked for, so a shorter text set
  // later gets its full size back.
  float fontSize = mFontSize;
  layOutAt(fontSize);
  while (mMaxWidth > 0 && getContentSize().width > mMaxWidth && fontSize > kSmallestFittedFont) {
    // At size 20, a width of 300 against a limit of 200 gives 13. Whole-pixel advances do not
    // scale exactly, so the result is measured again, and the loop ends at `kSmallestFittedFont`
    // even if the text is still too wide.
    fontSize = std::max(kSmallestFittedFont, std::floor(fontSize * mMaxWidth / getContentSize().width));
    layOutAt(fontSize);
  }
}

void Label::layOutAt(float fontSize) {
  SystemFont& font = SystemFont::get(mFontName, fontSize);
  std::vector<TextLine> lines = breakLines(mText, mDimensions.width, [&font](char32_t previous, char32_t character) {
    return static_cast<float>(font.advance(previous, character));
  });
  mLineCount = static_cast<int>(lines.size());

  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  const int textHeight = mLineCount * font.getLineHeight();
  const Size size(sideOf(mDimensions.width, widest), sideOf(mDimensions.height, static_cast<float>(textHeight)));
  const int firstTop = topFor(mVerticalAlign, static_cast<int>(size.height) - textHeight);
  // A line's letters fill about the upper three quarters of its height; below that there are only descenders.
  const float lastLineLetters = static_cast<float>(firstTop + (mLineCount - 1) * font.getLineHeight()) +
                                static_cast<float>(font.getLineHeight()) * 0.75f;
  mCut = (mLineCount > 0 && lastLineLetters > size.height) ||
         std::any_of(lines.begin(), lines.end(), [](const TextLine& line) { return line.breaksWord; });

  // `lines` is moved away here, so whatever reads it must come before. The function holds nothing
  // of the label itself, and the font that it refers to is never destroyed.
  setTexture(make<Texture>(size, [&font, lines = std::move(lines), size, firstTop, align = mAlign] {
    Image image = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    int top = firstTop;
    for (const TextLine& line : lines) {
      font.draw(line.characters, image, static_cast<int>(indentFor(align, size.width - line.width)), top);
      top += font.getLineHeight();
    }
    return image;
  }));
}

void Label::draw(Canvas& canvas, const Brush& brush) { Sprite::draw(canvas, brush.snapped()); }

void fitInOneType(const std::vector<Label*>& labels) {
  // A row is not set below the type that reads; a text too long for its room even there is left to its own max width,
  // which sets it smaller alone.
  constexpr float kSmallestType = Label::kSmallestReadableFont;
  if (labels.empty()) return;
  std::vector<float> rooms;
  float size = labels.front()->getFontSize();
  // The limits are kept aside because measuring switches them off; the smallest font size of the
  // row is where the search starts.
  for (const Label* label : labels) {
    rooms.push_back(label->getMaxWidth());
    size = std::min(size, label->getFontSize());
  }
  for (;;) {
    float share = 1;  // of its width that the tightest name has room for
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Without a limit the label does not shrink itself, so the width read below is the true one
      // at `size`.
      labels[i]->setMaxWidth(0);
      labels[i]->setFontSize(size);
      const float width = labels[i]->getContentSize().width;
      if (rooms[i] > 0 && width > rooms[i]) share = std::min(share, rooms[i] / width);
    }
    if (share >= 1 || size <= kSmallestType) break;
    // A share of 0.9 takes 20 to 18. The step is at least one whole point, so a fractional size
    // such as 20.5 cannot creep down. A row that starts below the smallest type has already left
    // the loop and is not enlarged.
    size = std::max(kSmallestType, std::min(size - 1, std::floor(size * share)));
  }
  // Putting a limit back lays the label out again, and one that is still too wide now shrinks
  // alone.
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setMaxWidth(rooms[i]);
}

}  // namespace engine
