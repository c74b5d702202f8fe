#include "support/game/Contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "support/Stage.h"
#include "support/game/TextFit.h"

namespace test {

double lightnessOf(double red, double green, double blue) {
  const auto linear = [](double channel) {
    channel /= 255;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double contrastOf(double oneLightness, double otherLightness) {
  constexpr double kGlare = 0.05;
  return (std::max(oneLightness, otherLightness) + kGlare) / (std::min(oneLightness, otherLightness) + kGlare);
}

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
        const engine::Color colour = colorAt(ground, {x, y});
        under.push_back(lightnessOf(colour.r, colour.g, colour.b));
      }
    }
  }
  if (under.empty()) return 0;
  std::ranges::nth_element(under, under.begin() + std::ssize(under) / 2);
  const double back = under[under.size() / 2];
  const engine::Color colour = label.getColor();
  return contrastOf(lightnessOf(colour.r, colour.g, colour.b), back);
}

}  // namespace test
