#include "support/game/Contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "support/Stage.h"
#include "support/game/TextFit.h"

namespace test {

namespace {

/// The lightness that the eye sees of a colour, from 0 (black) to 1 (white).
double lightnessOf(engine::Color colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

}  // namespace

double contrastWithTheGround(Stage& stage, engine::Label& label) {
  const std::optional<engine::Rect> ink = inkInWindow(label);
  if (!ink) return 0;
  const bool shown = label.isVisible();
  label.setVisible(false);
  const engine::Image ground = stage.screenshot();
  label.setVisible(shown);
  std::vector<double> under;
  for (float y = std::floor(ink->minY()); y < ink->maxY(); ++y) {
    for (float x = std::floor(ink->minX()); x < ink->maxX(); ++x) {
      if (x >= 0 && y >= 0 && x < static_cast<float>(ground.width) && y < static_cast<float>(ground.height)) {
        under.push_back(lightnessOf(colorAt(ground, {x, y})));
      }
    }
  }
  if (under.empty()) return 0;
  std::ranges::nth_element(under, under.begin() + std::ssize(under) / 2);
  const double back = under[under.size() / 2];
  const double letters = lightnessOf(label.getColor());
  constexpr double kGlare = 0.05;
  return (std::max(letters, back) + kGlare) / (std::min(letters, back) + kGlare);
}

}  // namespace test
