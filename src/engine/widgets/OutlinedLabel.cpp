#include "engine/widgets/OutlinedLabel.h"

#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr Point kOffsets[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -2}};  // the last one is a shadow

}  // namespace

void OutlinedLabel::draw(Canvas& canvas, const Brush& brush) {
  Brush outline = brush;
  outline.color = mOutlineColor;
  // The copies overlap, so they must fade sooner than the letters do.
  outline.opacity = brush.opacity * brush.opacity / kOpaque;
  for (const Point offset : kOffsets) {
    outline.transform = brush.transform * Transform{1, 0, 0, 1, offset.x, offset.y};
    Label::draw(canvas, outline);
  }
  Label::draw(canvas, brush);
}

}  // namespace engine
