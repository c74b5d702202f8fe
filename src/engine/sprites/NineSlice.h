#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// The widths of a picture's borders.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A picture that fills its content size by stretching its middle and edges, and keeps its corners. Anchored at its
/// centre. Where the size is too small for the corners, they shrink.
class NineSlice : public Node {
 public:
  /// A frame of a loaded sheet, or else an image file, as for a Sprite. Without a size it has that of the picture.
  explicit NineSlice(const std::string& image, Size size = {});
  explicit NineSlice(SpriteFrame* frame = nullptr, Size size = {});

  /// These keep the content size, unless it is still zero.
  void setImage(const std::string& image);
  void setFrame(SpriteFrame* frame);
  SpriteFrame* getFrame() const;
  /// The size of the picture.
  Size getOriginalSize() const;

  /// By default each border is a third of the picture.
  void setInsets(const Insets& insets) { mInsets = insets; }
  Insets getInsets() const;

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  Handle<SpriteFrame> mFrame;
  std::optional<Insets> mInsets;
};

}  // namespace engine
