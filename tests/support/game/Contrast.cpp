/*
 * Measures how readable a label is from screenshots of the stage rather than from its settings
 * alone. The label's own texture tells which window pixels lie inside its letters; the screenshots
 * give the colours there, which become lightnesses and then a contrast ratio. One measure compares
 * the letters with the ground seen when the label is hidden, the other with the pixels bordering
 * the strokes while it is shown. Both restore the label's visibility, and the search for faint
 * names applies the first to a whole screen.
 */
#include "support/game/Contrast.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"

namespace test {

double lightnessOf(double red, double green, double blue) {
  // Undoes the sRGB curve, since light adds up only in linear values: channel 128 is about 0.216
  // of full light, not half. The three weights below sum to 1, so white gives 1.
  const auto linear = [](double channel) {
    channel /= 255;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double contrastOf(double oneLightness, double otherLightness) {
  constexpr double kGlare = 0.05;
  // The order of the arguments does not matter. A grey of 0.216 against black gives 0.266 / 0.05,
  // about 5.3.
  return (std::max(oneLightness, otherLightness) + kGlare) / (std::min(oneLightness, otherLightness) + kGlare);
}

namespace {

/// A pixel of the label's own picture at least this opaque is inside a letter's stroke, away from its soft rim.
constexpr std::uint8_t kStroke = 250;

double lightnessOf(engine::Color colour) { return test::lightnessOf(colour.r, colour.g, colour.b); }

// Takes its own copy, because nth_element reorders it. Of an even count it gives the upper middle:
// 3 for 1, 2, 3, 4. The list must not be empty, which the callers check first.
double middleOf(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

/// Calls `visit` with each pixel of the window that `area` covers, by its lower left corner, y up.
template <typename Visit>
void eachPixel(const engine::Rect& area, const engine::Image& window, Visit visit) {
  // Pixels that the area covers only in part count too: from x 10.4 to 12.2 the columns are 10, 11
  // and 12. What lies outside the window is cut off.
  for (float y = std::max(0.0f, std::floor(area.minY())); y < std::min(area.maxY(), float(window.height)); ++y) {
    for (float x = std::max(0.0f, std::floor(area.minX())); x < std::min(area.maxX(), float(window.width)); ++x) {
      visit(engine::Point{x, y});
    }
  }
}

/// How opaque the label's own letters, `letters` its picture, are over the middle of the window's pixel at `corner`.
std::uint8_t letterAt(engine::Label& label, const engine::Image& letters, engine::Point corner) {
  // Goes from the window through the label's own space to its picture, whose rows run from the
  // top: a quarter of the way up a picture of 20 rows is row 15. The content size must not be
  // zero, as it divides here. Points beyond the picture count as clear.
  const engine::Size content = label.getContentSize();
  const engine::Point local = label.convertToLocal({corner.x + 0.5f, corner.y + 0.5f});
  const int x = static_cast<int>(local.x / content.width * static_cast<float>(letters.width));
  const int row = static_cast<int>((1 - local.y / content.height) * static_cast<float>(letters.height));
  if (x < 0 || x >= letters.width || row < 0 || row >= letters.height) return 0;
  return letters.rgba[static_cast<std::size_t>(row * letters.width + x) * engine::Image::kBytesPerPixel + 3];
}

/// Whether the middle of the window's pixel at `corner` lies within a stroke of the label's letters.
bool inAStroke(engine::Label& label, const engine::Image& letters, engine::Point corner) {
  return letterAt(label, letters, corner) >= kStroke;
}

}  // namespace

double contrastWithTheGround(Stage& stage, engine::Label& label) {
  const std::optional<engine::Rect> ink = inkInWindow(label);
  if (!ink) return 0;
  const bool shown = label.isVisible();
  // Shown for the first picture even if it was hidden, so a hidden label can be measured too. The
  // screenshots step no frame, so only the label differs between them.
  label.setVisible(true);
  const engine::Image seen = stage.screenshot();
  label.setVisible(false);
  const engine::Image ground = stage.screenshot();
  label.setVisible(shown);

  std::vector<double> under;
  eachPixel(*ink, ground, [&](engine::Point corner) { under.push_back(lightnessOf(colorAt(ground, corner))); });
  // Empty when the ink lies wholly outside the window.
  if (under.empty()) return 0;
  // The letters as the window shows them, under whatever shade or veil lies over them; their own colour where no
  // stroke is wide enough to hold a whole pixel.
  std::vector<double> strokes;
  const engine::Texture* texture = label.getTexture();
  const engine::Image letters = texture ? texture->makePixels() : engine::Image{};
  if (!letters.rgba.empty() && label.getContentSize().width > 0 && label.getContentSize().height > 0) {
    eachPixel(*ink, seen, [&](engine::Point corner) {
      if (inAStroke(label, letters, corner)) strokes.push_back(lightnessOf(colorAt(seen, corner)));
    });
  }
  const double back = middleOf(std::move(under));
  const double front = strokes.empty() ? lightnessOf(label.getColor()) : middleOf(std::move(strokes));
  return contrastOf(front, back);
}

double contrastAtTheRim(Stage& stage, engine::Label& label) {
  const std::optional<engine::Rect> ink = inkInWindow(label);
  const engine::Texture* texture = label.getTexture();
  const engine::Image letters = texture ? texture->makePixels() : engine::Image{};
  const engine::Size content = label.getContentSize();
  if (!ink || letters.rgba.empty() || content.width <= 0 || content.height <= 0) return 0;
  // One picture is enough here: the ring is judged with the label shown, so that its outline stays
  // in.
  const bool shown = label.isVisible();
  label.setVisible(true);
  const engine::Image seen = stage.screenshot();
  label.setVisible(shown);

  constexpr float kRing = 2;
  constexpr int kLeftClear = 16;  ///< of 255: a pixel that the letters' soft rim barely tints
  // Widened by the ring on each side, or the pixels just outside the ink would not be visited.
  const engine::Rect around(ink->minX() - kRing, ink->minY() - kRing, ink->size.width + 2 * kRing,
                            ink->size.height + 2 * kRing);
  std::vector<double> strokes;
  std::vector<double> ring;
  eachPixel(around, seen, [&](engine::Point corner) {
    const double lightness = lightnessOf(colorAt(seen, corner));
    const int own = letterAt(label, letters, corner);
    // Sorts the pixels by the letters' own opacity: 250 and up is stroke, 17 to 249 is the soft
    // rim and is left out as a mix of both colours, and 16 or less may belong to the ring.
    if (own >= kStroke) {
      strokes.push_back(lightness);
      return;
    }
    if (own > kLeftClear) return;
    bool nearAStroke = false;
    // Looks through the square of 5 by 5 pixels around this one, corners included, and stops at
    // the first stroke found.
    for (float dy = -kRing; dy <= kRing && !nearAStroke; ++dy) {
      for (float dx = -kRing; dx <= kRing && !nearAStroke; ++dx)
        nearAStroke = inAStroke(label, letters, corner + engine::Point(dx, dy));
    }
    if (nearAStroke) ring.push_back(lightness);
  });
  if (strokes.empty() || ring.empty()) return 0;
  const double front = middleOf(std::move(strokes));
  std::vector<double> contrasts;
  contrasts.reserve(ring.size());
  for (const double back : ring) contrasts.push_back(contrastOf(front, back));
  // Of 200 contrasts this is index 20, so 20 are as weak or weaker. With fewer than ten it is
  // index 0, the weakest of all.
  const auto weakestTenth = contrasts.begin() + std::ssize(contrasts) / 10;
  std::ranges::nth_element(contrasts, weakestTenth);
  return *weakestTenth;
}

std::vector<std::string> faintQualityNames(Stage& stage, engine::Node& screen) {
  constexpr int kQualities = 6;
  std::vector<engine::Color> qualities;
  for (int quality = 1; quality <= kQualities; ++quality) qualities.push_back(UIMgr::getColorfromInI(quality));
  std::vector<std::string> faint;
  int measured = 0;
  for (engine::Node* node : allNodes(screen)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    // The colour alone marks a label as a quality's name. All these tests come before the
    // measuring, which takes two screenshots for each label.
    if (!label || label->getString().empty() || !isOnScreen(*label) || !inkInWindow(*label) ||
        std::ranges::find(qualities, label->getColor()) == qualities.end()) {
      continue;
    }
    ++measured;
    if (const double contrast = contrastWithTheGround(stage, *label); contrast < kNamesReadFrom) {
      faint.push_back(fmt::format("{} at {:.1f}", label->getString(), contrast));
    }
  }
  // Without this, a screen that shows no such names would return an empty list and look like one
  // where all of them read well.
  if (measured == 0) faint.emplace_back("no text in a quality's colour is shown");
  return faint;
}

}  // namespace test
