/*
 * Fills a layer's content with one colour, or shades it through the colour and opacity given to
 * each corner of a quad.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, winSize()) {}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
  setColor(color);
  setOpacity(opacity);
  setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Brush& brush) { canvas.fill(brush, {{}, getContentSize()}); }

GradientLayer::GradientLayer(Color start, Color end) : mStart{start}, mEnd{end} {}

void GradientLayer::draw(Canvas& canvas, const Brush& brush) {
  // Dividing by this sum keeps every share within 0 to 1: (1, 1) becomes (0.5, 0.5) and gives the
  // corners 0, 0.5, 0.5 and 1. A zero direction gives an even mix.
  const float reach = std::abs(mDirection.x) + std::abs(mDirection.y);
  const Point direction = reach > 0 ? mDirection / reach : Point();
  constexpr Point kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

  Quad quad = quadOf({{}, getContentSize()}, {});
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const float share = (1 + kCorners[i].x * direction.x + kCorners[i].y * direction.y) / 2;
    const Brush corner = brush.tinted(mix(mStart.color, mEnd.color, share), mix(mStart.opacity, mEnd.opacity, share));
    quad[i].color = corner.vertexColor();
  }
  canvas.drawQuad(brush, quad, nullptr);
}

}  // namespace engine
