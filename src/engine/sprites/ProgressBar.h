#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

enum class ProgressType { Bar, Radial };

/// Shows a share of a sprite's picture, in the sprite's tint. It starts at 0 per cent, as a bar that grows from the
/// left, anchored at its centre.
class ProgressBar : public Node {
 public:
  explicit ProgressBar(const std::string& image, ProgressType type = ProgressType::Bar);
  explicit ProgressBar(Sprite* sprite, ProgressType type = ProgressType::Bar);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const;

  /// Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return mPercentage; }

  /// A radial one sweeps clockwise from twelve o'clock, or the other way when reversed.
  void setType(ProgressType type) { mType = type; }
  ProgressType getType() const { return mType; }
  void setReversed(bool reversed) { mReversed = reversed; }

  /// The point from which a bar grows, as a fraction of the picture: (1, 0) grows from the right. A radial one always
  /// turns about its centre.
  void setMidpoint(Point midpoint) { mMidpoint = midpoint; }
  /// Which sides of a bar grow: (1, 0) is the width alone, (0, 1) the height alone.
  void setBarChangeRate(Point rate) { mChangeRate = rate; }

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  void drawBar(Canvas& canvas, const Brush& brush) const;
  void drawRadial(Canvas& canvas, const Brush& brush) const;

  Handle<Sprite> mSprite;
  ProgressType mType;
  float mPercentage = 0;
  Point mMidpoint;
  Point mChangeRate{1, 0};
  bool mReversed = false;
};

}  // namespace engine
