/*
 * Translates between the untrimmed picture, with y up, and its place in a texture, with y down.
 * The constructor works out the mapping once; draw() then clips to the trimmed area, looks up
 * texture coordinates and stretches the corners over the target.
 */
#include "engine/sprites/SpriteFrame.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture& texture) : SpriteFrame(texture, {{}, texture.getSize()}) {}

SpriteFrame::SpriteFrame(Texture& texture, const Rect& rect) : SpriteFrame(texture, rect, false, {}, rect.size) {}

// The trimmed area follows from the two centres: a 60 by 40 rect in a 100 by 100 original with
// offset (5, -10) starts at (25, 20).
SpriteFrame::SpriteFrame(Texture& texture, const Rect& rect, bool rotated, Point offset, Size originalSize)
    : mRect(rect),
      mOffset(offset),
      mRotated(rotated),
      mTexture(&texture),
      mTrimmed(originalSize.center() + offset - rect.size.center(), rect.size),
      mSize(originalSize) {
  // Applied before toPixels. An upright 30 by 40 rect at (10, 20) then maps its lower left corner
  // to pixel (10, 60); a rotated one swaps the axes, so the picture's up runs right in the
  // texture.
  const Transform toTrimmed{.tx = -mTrimmed.minX(), .ty = -mTrimmed.minY()};
  const Transform toPixels =
      rotated ? Transform{0, 1, 1, 0, rect.minX(), rect.minY()} : Transform{1, 0, 0, -1, rect.minX(), rect.maxY()};
  const Size whole = texture.getSize();
  mToUv = Transform{.a = 1 / std::max(whole.width, 1.f), .d = 1 / std::max(whole.height, 1.f)} * toPixels * toTrimmed;
}

SpriteFrame* SpriteFrame::named(const std::string& image) {
  // A sheet's frame wins over a file of the same name. Otherwise each call makes a new frame,
  // though the texture is shared through its cache.
  if (SpriteFrame* frame = FrameCache::get().find(image)) return frame;
  Texture* texture = TextureCache::get().load(image);
  auto* frame = make<SpriteFrame>(texture ? *texture : *TextureCache::get().getPlaceholder());
  frame->setName(image);
  return frame;
}

bool SpriteFrame::exists(const std::string& image) {
  return FrameCache::get().find(image) || TextureCache::get().find(image) || FileUtils::exists(image);
}

void SpriteFrame::draw(Canvas& canvas, const Brush& brush, const Rect& part, const Rect& area, Blend blend) const {
  const Rect shown = part.intersection(mTrimmed);
  // Also returns before an empty part could make the division below one by zero.
  if (shown.size.isEmpty()) return;
  const Point stretch(area.size.width / part.size.width, area.size.height / part.size.height);

  Quad quad = quadOf(shown, brush.vertexColor());
  for (Vertex& vertex : quad) {
    // Must precede the change of position, since uvAt() expects a point of the untrimmed picture.
    vertex.uv = uvAt(vertex.position);
    const Point inPart = vertex.position - part.origin;
    vertex.position = area.origin + Point(inPart.x * stretch.x, inPart.y * stretch.y);
  }
  canvas.drawQuad(brush, quad, mTexture, blend);
}

}  // namespace engine
