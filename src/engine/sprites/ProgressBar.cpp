/*
 * Draws part of a sprite's frame, cut to a rectangle for a bar or to a fan of triangles for a
 * radial one. The sprite is held but not added as a child: its frame, tint, opacity and blend are
 * read at each draw, while its size is taken only in setSprite().
 */
#include "engine/sprites/ProgressBar.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {
namespace {

constexpr float kFull = 100;

/// Where a clock hand at `degrees` leaves the square from (-1, -1) to (1, 1).
Point onSquare(float degrees) {
  const Point hand(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
  // Dividing by the longer side puts the point on the edge: 45 degrees gives (1, 1), and 30 gives
  // about (0.58, 1). Sine and cosine are never both 0.
  return hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

ProgressBar::ProgressBar(const std::string& image, ProgressType type) : ProgressBar(make<Sprite>(image), type) {}

ProgressBar::ProgressBar(Sprite* sprite, ProgressType type) : mType(type) {
  setAnchorPoint(anchor::kCenter);
  setSprite(sprite);
}

void ProgressBar::setSprite(Sprite* sprite) {
  mSprite = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

Sprite* ProgressBar::getSprite() const { return mSprite; }

void ProgressBar::setPercentage(float percentage) {
  mPercentage = percentage > 0 ? std::min(percentage, kFull) : 0;  // the NaN of 0 / 0 counts as 0
}

void ProgressBar::draw(Canvas& canvas, const Brush& brush) {
  if (!mSprite || !mSprite->getFrame() || mPercentage == 0) return;
  const Brush tinted = brush.tinted(mSprite->getColor(), mSprite->getOpacity());
  if (mType == ProgressType::Bar) {
    drawBar(canvas, tinted);
  } else {
    drawRadial(canvas, tinted);
  }
}

void ProgressBar::drawBar(Canvas& canvas, const Brush& brush) const {
  const SpriteFrame& frame = *mSprite->getFrame();
  const Size whole = frame.getSize();
  const float missing = 1 - mPercentage / kFull;
  // At 25 per cent, a width of 200 with rate 1 shows 50; a rate of 0 keeps the whole side.
  const Size shown(whole.width * (1 - missing * mChangeRate.x), whole.height * (1 - missing * mChangeRate.y));
  // Centres the shown length on the midpoint, then pushes it inside: 50 of 200 starts at 0 for
  // midpoint 0, at 75 for 0.5 and at 150 for 1.
  const auto startOf = [](float length, float total, float midpoint) {
    return std::max(0.f, std::min(midpoint * total - length / 2, total - length));
  };
  const Rect part({startOf(shown.width, whole.width, mMidpoint.x), startOf(shown.height, whole.height, mMidpoint.y)},
                  shown);
  // The same rectangle is source and target, so the picture is uncovered in place, not stretched.
  frame.draw(canvas, brush, part, part, mSprite->getBlend());
}

void ProgressBar::drawRadial(Canvas& canvas, const Brush& brush) const {
  const SpriteFrame& frame = *mSprite->getFrame();
  const Rect area = frame.getTrimmedArea();
  // A negative reach mirrors the hand and so turns the sweep round. The picture stays unmirrored,
  // because its texture coordinates come from the mirrored position.
  const Point reach(area.size.width / (mReversed ? -2 : 2), area.size.height / 2);
  const auto vertexAt = [&](Point unit) {
    const Point position = area.center() + Point(unit.x * reach.x, unit.y * reach.y);
    return Vertex{position, frame.uvAt(position), brush.vertexColor()};
  };

  // One triangle for each eighth of a turn, so that none goes round a corner.
  constexpr float kEighth = 45;
  const float sweep = 360 * mPercentage / kFull;
  // 30 per cent is 108 degrees: triangles for 0 to 45, 45 to 90 and 90 to 108. Repeating the last
  // vertex folds the quad into a triangle.
  for (int eighth = 0; static_cast<float>(eighth) * kEighth < sweep; ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    const Vertex last = vertexAt(onSquare(std::min(from + kEighth, sweep)));
    canvas.drawQuad(brush, {vertexAt({}), vertexAt(onSquare(from)), last, last}, frame.getTexture(),
                    mSprite->getBlend());
  }
}

}  // namespace engine
