// The text-fit check's rule about the type that a fit width makes smaller: a text so shrunk still reads, and reads as
// one of the texts in line with it.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/text/Label.h"
#include "support/game/TextFitParts.h"

using namespace engine;

namespace test::fit {
namespace {

/// The smallest type that the screens set: a text that its fit width sets smaller is hard to read.
constexpr float kSmallestType = 13;
/// A text that its fit width sets at less than this share of the size of a caption (a text with a letter) of its kind
/// and colour in line with it, as a tab's caption in a row of tabs, reads as a word of another rank.
constexpr float kShareOfItsLine = 0.8f;

/// The size that the label's text is set in: its font's size, or the smaller one that its fit width chose, found as
/// the largest size from its font's down that lays the text out as the label shows it.
float setSizeOf(const Label& label) {
  if (label.getMaxWidth() <= 0) return label.getFontSize();
  for (float size = label.getFontSize(); size >= 1; size = std::ceil(size) - 1) {
    const Handle<Label> twin = make<Label>(label.getString(), label.getFontName(), size, label.getDimensions(),
                                           label.getAlign(), label.getVerticalAlign());
    if (twin->getContentSize() == label.getContentSize() && twin->getLineCount() == label.getLineCount()) return size;
  }
  return label.getFontSize();
}

/// The height of its type in the window: the size that it is set in, scaled as the nodes above it scale it.
float shownSizeOf(const Label& label) {
  const Transform world = label.getTransformToWorld();
  return setSizeOf(label) * std::hypot(world.c, world.d);
}

}  // namespace

void findTextsShrunkByTheirFit(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                               const std::string& screenName, const std::vector<std::string>& names,
                               std::vector<std::string>& findings) {
  // A name from outside, a player's or a server's, may be longer than any the game lets a player type: its column
  // keeps it by setting it smaller, and the screens' own texts are what keep a size that reads.
  const auto holdsAName = [&names](const std::string& text) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return !name.empty() && text.find(name) != std::string::npos; });
  };
  const auto isShown = [&](const Drawn& text) {
    return text.kind == Kind::Text && text.area.intersects(window) &&
           !isHidden(text.area, text.order, std::numeric_limits<int>::max(), drawn);
  };
  for (const Drawn& text : drawn) {
    const auto* label = dynamic_cast<const Label*>(text.node);
    if (!label || label->getMaxWidth() <= 0 || !isShown(text) || holdsAName(text.text) ||
        setSizeOf(*label) >= label->getFontSize()) {
      continue;
    }
    const float size = shownSizeOf(*label);
    const std::string what =
        fmt::format("{}: {} \"{}\" is set in smaller type by its fit width, {:.0f} for {:.0f}", screenName,
                    describe(*text.node, screen, screenName), text.text, size, label->getFontSize());
    if (size < kSmallestType) {
      findings.push_back(fmt::format("{}, below the smallest type that the screens set, {:.0f}, at {}", what,
                                     kSmallestType, describe(text.area)));
      continue;
    }
    // The largest caption of its kind and colour in line with it, which the layout gave the same size: a caption's
    // row or column, not the figure that a caption names.
    const Drawn* largest = nullptr;
    float largestSize = 0;
    for (const Drawn& other : drawn) {
      if (&other == &text || other.text == text.text || !hasALetter(other.text) || !isOfOneKind(text, other) ||
          other.node->getColor() != text.node->getColor() || !standInLine(text, other) || !isShown(other)) {
        continue;
      }
      if (const float its = shownSizeOf(static_cast<const Label&>(*other.node)); its > largestSize) {
        largest = &other;
        largestSize = its;
      }
    }
    if (largest && size < kShareOfItsLine * largestSize) {
      findings.push_back(fmt::format("{}, less than four fifths of {} \"{}\" in line with it, {:.0f}, at {}", what,
                                     describe(*largest->node, screen, screenName), largest->text, largestSize,
                                     describe(text.area)));
    }
  }
}

}  // namespace test::fit

namespace test {

float setSizeOf(const Label& label) { return fit::setSizeOf(label); }

}  // namespace test
