/*
 * Draws a picture as three by three slices. The same insets cut both the picture and the content
 * area, and each slice of the one is drawn into the matching cell of the other, so corners keep
 * their size while the rest stretches. Without a frame the original size is zero and nothing is
 * drawn.
 */
#include "engine/sprites/NineSlice.h"

#include <array>

#include "engine/sprites/SpriteFrame.h"

namespace engine {
namespace {

constexpr int kSlices = 3;

/// The four edges of the three slices along one side.
std::array<float, kSlices + 1> edges(float length, float first, float last) {
  // Borders that do not fit shrink in proportion: 20 and 40 in a length of 30 are halved, which
  // gives the edges 0, 10, 10, 30 and an empty middle.
  const float shrink = first + last > length && first + last > 0 ? length / (first + last) : 1;
  return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

NineSlice::NineSlice(const std::string& image, Size size) : NineSlice(SpriteFrame::named(image), size) {}

NineSlice::NineSlice(SpriteFrame* frame, Size size) {
  setAnchorPoint(anchor::kCenter);
  // Set before the frame, because setFrame() takes the picture's size only while this one is zero.
  setContentSize(size);
  setFrame(frame);
}

void NineSlice::setImage(const std::string& image) { setFrame(SpriteFrame::named(image)); }

void NineSlice::setFrame(SpriteFrame* frame) {
  mFrame = frame;
  if (getContentSize() == Size()) setContentSize(getOriginalSize());
}

SpriteFrame* NineSlice::getFrame() const { return mFrame; }

Size NineSlice::getOriginalSize() const { return mFrame ? mFrame->getSize() : Size(); }

Insets NineSlice::getInsets() const {
  // Rounded down to whole units: a picture 32 wide gets side borders of 10 and a middle of 12.
  const float across = std::floor(getOriginalSize().width / kSlices);
  const float up = std::floor(getOriginalSize().height / kSlices);
  return mInsets.value_or(Insets{across, up, across, up});
}

void NineSlice::draw(Canvas& canvas, const Brush& brush) {
  if (!mFrame || getContentSize().isEmpty()) return;
  const Insets insets = getInsets();
  const auto partX = edges(mFrame->getSize().width, insets.left, insets.right);
  // The bottom inset comes first, so row 0 is the bottom row in both grids.
  const auto partY = edges(mFrame->getSize().height, insets.bottom, insets.top);
  const auto areaX = edges(getContentSize().width, insets.left, insets.right);
  const auto areaY = edges(getContentSize().height, insets.bottom, insets.top);

  for (int row = 0; row < kSlices; ++row) {
    for (int column = 0; column < kSlices; ++column) {
      const auto slice = [row, column](const auto& x, const auto& y) {
        return Rect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
      };
      mFrame->draw(canvas, brush, slice(partX, partY), slice(areaX, areaY), kBlendNormal);
    }
  }
}

}  // namespace engine
