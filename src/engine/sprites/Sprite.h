#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

/// Shows one picture at its own size, anchored at its centre. Neighbouring sprites of one sheet take one draw call.
class Sprite : public Node {
 public:
  /// Shows nothing yet.
  Sprite();
  /// A frame of a loaded sheet, or else an image file. A missing one is a fault, and shows a placeholder.
  explicit Sprite(const std::string& image);
  explicit Sprite(SpriteFrame* frame);
  explicit Sprite(Texture* texture);

  /// These take over the size of the new picture. Null shows nothing.
  void setImage(const std::string& image);
  void setFrame(SpriteFrame* frame);
  void setTexture(Texture* texture);
  /// Shows this part of the texture, in pixels from its top left corner.
  void setTextureRect(const Rect& rect);

  SpriteFrame* getFrame() const;
  Texture* getTexture() const;
  Rect getTextureRect() const;
  /// The name of the frame or file that it shows; empty when it has none.
  std::string getImageName() const;

  /// Mirrors the picture in place; unlike a negative scale, this leaves the children alone.
  void setFlipX(bool flip) { mFlipX = flip; }
  void setFlipY(bool flip) { mFlipY = flip; }
  bool isFlipX() const { return mFlipX; }
  bool isFlipY() const { return mFlipY; }

  void setBlend(Blend blend) { mBlend = blend; }
  Blend getBlend() const { return mBlend; }

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  Handle<SpriteFrame> mFrame;
  Blend mBlend;
  bool mFlipX = false;
  bool mFlipY = false;
};

}  // namespace engine
