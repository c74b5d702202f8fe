#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color = color::kBlack, int opacity = kOpaque);
  ColorLayer(Color color, int opacity, Size size);

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;
};

/// A layer that shades from one colour to another, by default from its top to its bottom.
class GradientLayer : public Layer {
 public:
  explicit GradientLayer(Color start = color::kBlack, Color end = color::kBlack);

  void setStart(Color color, int opacity = kOpaque) { mStart = {color, opacity}; }
  void setEnd(Color color, int opacity = kOpaque) { mEnd = {color, opacity}; }
  /// Points from the start colour to the end colour.
  void setDirection(Point direction) { mDirection = direction; }

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  struct Stop {
    Color color;
    int opacity = kOpaque;
  };

  Stop mStart;
  Stop mEnd;
  Point mDirection{0, -1};
};

}  // namespace engine
