/*
 * Draws a rectangle as a nearly transparent white fill with four opaque strips over it as the
 * outline.
 */
#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

/// A faint box with an outline, for tuning the reach of attacks.
class DebugBox : public engine::Node {
 public:
  DebugBox(const engine::Rect& box, engine::Color outline) : mBox(box), mOutline(outline) {}

 protected:
  void draw(engine::Canvas& canvas, const engine::Brush& brush) override {
    constexpr int kFillOpacity = 25;
    canvas.fill(brush.tinted(engine::color::kWhite, kFillOpacity), mBox);
    const engine::Brush pen = brush.tinted(mOutline, engine::kOpaque);
    // Each strip is one point thick and grows from its edge coordinate, so those at the right and
    // the upper edge lie just outside the box.
    for (const float x : {mBox.minX(), mBox.maxX()}) canvas.fill(pen, {x, mBox.minY(), 1, mBox.size.height});
    for (const float y : {mBox.minY(), mBox.maxY()}) canvas.fill(pen, {mBox.minX(), y, mBox.size.width, 1});
  }

 private:
  engine::Rect mBox;
  engine::Color mOutline;
};
