/*
 * Holds a frame, or null for no picture, and leaves the drawing to it. Each way of choosing a
 * picture ends in setFrame(), which keeps the content size equal to the frame's untrimmed size.
 */
#include "engine/sprites/Sprite.h"

#include "engine/sprites/SpriteFrame.h"

namespace engine {

// What a frame touches of a sprite, which is most of a crowd's nodes, stays within three cache lines.
static_assert(sizeof(Sprite) <= 192);

Sprite::Sprite() { setAnchorPoint(anchor::kCenter); }

Sprite::Sprite(const std::string& image) : Sprite() { setImage(image); }

Sprite::Sprite(SpriteFrame* frame) : Sprite() { setFrame(frame); }

Sprite::Sprite(Texture* texture) : Sprite() { setTexture(texture); }

void Sprite::setImage(const std::string& image) { setFrame(SpriteFrame::named(image)); }

void Sprite::setFrame(SpriteFrame* frame) {
  mFrame = frame;
  setContentSize(frame ? frame->getSize() : Size());
}

void Sprite::setTexture(Texture* texture) { setFrame(texture ? make<SpriteFrame>(*texture) : nullptr); }

void Sprite::setTextureRect(const Rect& rect) {
  if (!mFrame) return;
  // A new frame is made because others may hold the present one. It has no trimmed margin, so the
  // sprite shrinks to the rectangle, and it keeps the old name for getImageName().
  auto* part = make<SpriteFrame>(*mFrame->getTexture(), rect, mFrame->isRotated(), Point(), rect.size);
  part->setName(mFrame->getName());
  setFrame(part);
}

SpriteFrame* Sprite::getFrame() const { return mFrame; }

Texture* Sprite::getTexture() const { return mFrame ? mFrame->getTexture() : nullptr; }

Rect Sprite::getTextureRect() const { return mFrame ? mFrame->getRect() : Rect(); }

std::string Sprite::getImageName() const { return mFrame ? mFrame->getName() : std::string(); }

void Sprite::draw(Canvas& canvas, const Brush& brush) {
  if (!mFrame) return;
  const Size size = mFrame->getSize();
  // A flip starts at the far side with a negative length: in a width of 100, x = 30 lands at 70,
  // within the same bounds.
  const Rect area(mFlipX ? size.width : 0, mFlipY ? size.height : 0, mFlipX ? -size.width : size.width,
                  mFlipY ? -size.height : size.height);
  mFrame->draw(canvas, brush, {{}, size}, area, mBlend);
}

}  // namespace engine
