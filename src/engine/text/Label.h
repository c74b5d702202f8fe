#pragma once

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/text/Text.h"

namespace engine {

/// A text in an installed font: white until it is given a colour, anchored at its centre.
///
/// A font name with "Bold" in it gives the bold face and any other the regular one. Invalid UTF-8 and characters that
/// no installed font has are drawn as a replacement sign.
class Label : public Sprite, public Text {
 public:
  static constexpr const char* kDefaultFont = "Helvetica-Bold";
  static constexpr float kDefaultFontSize = 20;
  /// The smallest type in which a text wider than the label's max width is set.
  static constexpr float kSmallestFittedFont = 10;
  /// The smallest type that the screens set, and so the smallest that `fitInOneType` sets a row in: a text that reads
  /// smaller is hard to read.
  static constexpr float kSmallestReadableFont = 13;

  explicit Label(std::string text = {}, float fontSize = kDefaultFontSize);
  Label(std::string text, std::string fontName, float fontSize, Size dimensions = {}, Align align = Align::Left,
        VerticalAlign verticalAlign = VerticalAlign::Top);

  void setString(const std::string& text) override;
  const std::string& getString() const override { return mText; }

  void setFontName(const std::string& name);
  const std::string& getFontName() const { return mFontName; }
  void setFontSize(float size);
  float getFontSize() const { return mFontSize; }

  /// The box of the text. It wraps at the width and is cut at the height; a side of 0 takes what the text needs.
  void setDimensions(Size dimensions);
  Size getDimensions() const { return mDimensions; }

  /// A text that would be wider than this is set in smaller type; 0 is no limit.
  void setMaxWidth(float width);
  float getMaxWidth() const { return mMaxWidth; }

  void setAlign(Align align);
  Align getAlign() const { return mAlign; }
  void setVerticalAlign(VerticalAlign align);
  VerticalAlign getVerticalAlign() const { return mVerticalAlign; }

  int getLineCount() const { return mLineCount; }
  /// Whether the box is too low for all the lines, or too narrow for a word, which it then breaks.
  bool isCut() const { return mCut; }

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  template <typename T>
  void change(T& member, const T& value);
  void layOut();
  void layOutAt(float fontSize);

  std::string mText;
  std::string mFontName;
  float mFontSize;
  Size mDimensions;
  Align mAlign;
  VerticalAlign mVerticalAlign;
  float mMaxWidth = 0;
  int mLineCount = 0;
  bool mCut = false;
};

/// Sets names that stand side by side, a row or a grid of cells, in one type, so that none reads smaller than its
/// neighbours: the largest size, from the smallest of their fonts' down, in which each fits the fit width that it has
/// (none where it has none), but not below the smallest readable type: a name too long even there is set smaller
/// by its own fit width alone.
/// The type only shrinks: to fit names again after they grew shorter, set their fonts' size to start from first.
void fitInOneType(const std::vector<Label*>& labels);

}  // namespace engine
