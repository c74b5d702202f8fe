#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace engine {

struct BitmapFont;

/// A text in a font of pictures, anchored at its centre. Characters that the font lacks are left out. A missing or
/// corrupt font is a fault, and the text is then shown in the installed font.
class BitmapLabel : public Node, public Text {
 public:
  /// `fontFile` is a ".fnt" file in the text form, with one page.
  BitmapLabel(std::string text, const std::string& fontFile);

  void setString(const std::string& text) override;
  const std::string& getString() const override { return mText; }

  void setFontFile(const std::string& file);
  const std::string& getFontFile() const { return mFontFile; }
  /// Wraps at this width; 0 never wraps.
  void setWrapWidth(float width);
  void setAlign(Align align);

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  struct PlacedGlyph {
    Rect area;
    Rect source;
  };

  void layOut();
  void layOutFallback();

  std::string mText;
  std::string mFontFile;
  std::shared_ptr<const BitmapFont> mFont;
  Handle<Node> mFallback;
  std::vector<PlacedGlyph> mGlyphs;
  float mWrapWidth = 0;
  Align mAlign = Align::Left;
};

}  // namespace engine
