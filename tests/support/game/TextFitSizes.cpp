// The text-fit check's rules about the type of a text: one that a fit width makes smaller still reads, and the texts
// of one set (a row of captions, the tabs of one bar, the names of one grid) read in one type.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

#include "engine/text/Label.h"
#include "support/game/TextFitParts.h"

using namespace engine;

namespace test::fit {
namespace {

/// The smallest type that the screens set: a text that its fit width sets smaller is hard to read.
constexpr float kSmallestType = Label::kSmallestReadableFont;
/// A text set smaller than another of its set by so many points, a tenth of a caption's 20, reads as a word of another
/// rank, as the readers of the screens saw; one point less is the step that a fit width takes off a text a hair too
/// wide, which they did not see beside its neighbours.
constexpr float kSmallerBy = 2;

/// The texts of a set that are meant to read in a smaller type than the others, each by the node that shows it, as a
/// finding names it, and its text: names and notices that players typed, which a list's column keeps by setting the
/// longest smaller; an activity's description beside the names of the list; the present's line of another panel than
/// the eggs' timers. The same text elsewhere on its screen is still found.
const std::set<std::pair<std::string_view, std::string_view>> kSmallerInTheirSet = {
    {"engine::Label at GuildList/-1/-1/-1/-1/1002", "LanternBearers"},
    {"engine::Label at GuildList/-1/-1/-1/-1/1005", "All are welcome"},
    {"engine::Label at HelperUI/20101/-1/-1/-1/2001", "Answer questions for gold and items; days add up."},
    {"engine::Label at CapsuleToyUI/100/1000/1400/1401", "Every 5 eggs: 1 present"},
};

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

/// The place of a label in the cell that holds it: its tag, or else its rank among the labels of its class there.
std::pair<int, int> placeInItsCell(const Label& label) {
  if (label.getTag() != kNoTag) return {label.getTag(), 0};
  int rank = 0;
  for (const Handle<Node>& child : label.getParent()->children()) {
    if (child.get() == &label) break;
    if (typeid(*child) == typeid(label)) ++rank;
  }
  return {kNoTag, rank};
}

/// Whether two labels hold one place in cells that repeat, which the player reads as one set: the captions of the tabs
/// of one bar, the names of the cards of one grid. Their cells are of one class, under one node, and the labels of one
/// class at one place in them, each as far across its cell and with the same room; the code may have set their fonts
/// apart, as it shrank one to fit.
bool holdOnePlaceInTwinCells(const Label& label, const Label& other) {
  const Node* cell = label.getParent();
  const Node* otherCell = other.getParent();
  return cell && otherCell && cell != otherCell && cell->getParent() && cell->getParent() == otherCell->getParent() &&
         typeid(*cell) == typeid(*otherCell) && typeid(label) == typeid(other) &&
         placeInItsCell(label) == placeInItsCell(other) && label.getMaxWidth() == other.getMaxWidth() &&
         label.getDimensions().width == other.getDimensions().width &&
         std::abs(label.getPositionX() - other.getPositionX()) < 1 &&
         std::abs(label.getAnchorPoint().x - other.getAnchorPoint().x) < 0.01f;
}

/// Whether a text holds a word, two letters in a row, as a caption or a name does, and a count ("x12") does not.
bool holdsAWord(const std::string& text) {
  const auto isLetter = [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  };
  return std::adjacent_find(text.begin(), text.end(),
                            [&](char one, char next) { return isLetter(one) && isLetter(next); }) != text.end();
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
  struct Shown {
    const Drawn* text;
    const Label* label;
    float set;    ///< the size that it is set in
    float shown;  ///< and that the window shows
    bool fitted;  ///< its fit width set it smaller than its font
  };
  std::vector<Shown> shown;
  for (const Drawn& text : drawn) {
    const auto* label = dynamic_cast<const Label*>(text.node);
    if (!label || text.kind != Kind::Text || !text.area.intersects(window) || holdsAName(text.text) ||
        isHidden(text.area, text.order, std::numeric_limits<int>::max(), drawn)) {
      continue;
    }
    // The height of its type in the window: the size that it is set in, scaled as the nodes above it scale it.
    const float set = setSizeOf(*label);
    const Transform world = label->getTransformToWorld();
    shown.push_back({&text, label, set, set * std::hypot(world.c, world.d), set < label->getFontSize()});
  }
  for (const Shown& text : shown) {
    const std::string node = describe(*text.text->node, screen, screenName);
    const std::string what = fmt::format("{}: {} \"{}\"", screenName, node, text.text->text);
    if (text.fitted && text.shown < kSmallestType) {
      findings.push_back(
          fmt::format("{} is set in smaller type by its fit width, {:.0f} for {:.0f}, below the smallest "
                      "type that the screens set, {:.0f}, at {}",
                      what, text.shown, text.label->getFontSize(), kSmallestType, describe(text.text->area)));
      continue;
    }
    if (!holdsAWord(text.text->text)) continue;
    // The largest text of its set: a caption of its row or column that the layout gave its size and colour, not the
    // figure or the value beside a caption; or a text at its place in a cell beside its own, as the next tab's caption.
    const Shown* largest = nullptr;
    bool ofItsRow = false;
    for (const Shown& other : shown) {
      if (other.text->text == text.text->text || !holdsAWord(other.text->text) ||
          (largest && other.shown <= largest->shown)) {
        continue;
      }
      const bool row = text.fitted && isOfOneKind(*text.text, *other.text) &&
                       other.label->getColor() == text.label->getColor() && standInLine(*text.text, *other.text);
      if (row || (text.set < other.set && holdOnePlaceInTwinCells(*text.label, *other.label))) {
        largest = &other;
        ofItsRow = row;
      }
    }
    if (!largest || text.shown > largest->shown - kSmallerBy || kSmallerInTheirSet.contains({node, text.text->text})) {
      continue;
    }
    findings.push_back(
        fmt::format("{} is set in smaller type than {} \"{}\" {}, {:.0f} for {:.0f}{}, at {}", what,
                    describe(*largest->text->node, screen, screenName), largest->text->text,
                    ofItsRow ? "in line with it" : "at its place in a cell beside it", text.shown, largest->shown,
                    text.fitted ? fmt::format(" (by its fit width, from {:.0f})", text.label->getFontSize()) : "",
                    describe(text.text->area)));
  }
}

}  // namespace test::fit

namespace test {

float setSizeOf(const Label& label) { return fit::setSizeOf(label); }

}  // namespace test
