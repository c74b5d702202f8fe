#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;
struct Brush;

/// A picture inside a texture. A sheet may have trimmed its clear margins away and turned it to make it fit.
class SpriteFrame : public Ref {
 public:
  /// The whole texture.
  explicit SpriteFrame(Texture& texture);
  /// `rect` is in pixels from the texture's top left corner.
  SpriteFrame(Texture& texture, const Rect& rect);
  /// `rect` has the size of the upright, trimmed picture, whose centre lies `offset` from that of the original.
  /// A rotated picture is stored a quarter turn clockwise.
  SpriteFrame(Texture& texture, const Rect& rect, bool rotated, Point offset, Size originalSize);

  /// The frame of that name in the frame cache, or else the image file of that name. With neither, a fault is reported
  /// and the result is a visible placeholder, so it is never null.
  static SpriteFrame* named(const std::string& image);
  /// Whether named() would find the picture.
  static bool exists(const std::string& image);

  Texture* getTexture() const { return mTexture; }
  const Rect& getRect() const { return mRect; }
  bool isRotated() const { return mRotated; }
  Point getOffset() const { return mOffset; }
  /// The size before trimming.
  Size getSize() const { return mSize; }

  /// The frame's name in its sheet, or its file's; empty for a frame made by hand.
  const std::string& getName() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }

  /// Where the trimmed picture lies in the untrimmed one, y up.
  const Rect& getTrimmedArea() const { return mTrimmed; }
  /// The texture coordinates of a point of the untrimmed picture.
  Point uvAt(Point point) const { return mToUv.apply(point); }
  /// Stretches `part` of the untrimmed picture over `area`. A negative side of `area` mirrors it.
  void draw(Canvas& canvas, const Brush& brush, const Rect& part, const Rect& area, Blend blend) const;

 private:
  Rect mRect;
  Point mOffset;
  bool mRotated;
  // What a draw reads of the frame lies in one cache line of its own, since a crowd's figures draw many frames each
  // and the lines of the others have long left the cache by the time a frame is drawn again.
  alignas(64) Handle<Texture> mTexture;
  Rect mTrimmed;
  Transform mToUv;
  Size mSize;
  std::string mName;
};

}  // namespace engine
