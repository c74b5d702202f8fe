#include "support/game/TipRoom.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "support/Finders.h"
#include "support/game/TextFit.h"
#include "support/game/TextFitParts.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/LineBreaks.h"
#include "uilogic/widgets/WritingTips.h"

namespace test {

namespace {

/// A picture of this size or less each way, and not less than kSmallestIcon, is an icon or a slot; a larger one is a
/// card or a panel, a smaller one a mark.
constexpr float kLargestIcon = 140;
constexpr float kSmallestIcon = 24;
/// How far inside the window's edges a tip keeps.
constexpr float kEdge = 8;
/// How finely the room is looked for.
constexpr float kStep = 4;

/// A plate larger than this each way is a panel, whose border a tip keeps off.
constexpr float kSmallestPanel = 141;

struct Thing {
  engine::Rect box;
  std::string what;
};

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

/// A name drawn in the art's letters, which reads as words: a picture a line high (kLowestWords to kHighestWords) and
/// half as wide again or more (an icon is square), not a button's own.
constexpr float kLowestWords = 12;
constexpr float kHighestWords = 40;

bool isWordsPicture(const engine::Sprite& sprite, const engine::Rect& box) {
  return box.size.height >= kLowestWords && box.size.height <= kHighestWords &&
         box.size.width >= 1.5f * box.size.height && !dynamic_cast<const engine::MenuItem*>(sprite.getParent());
}

bool isUnder(const engine::Node& node, const std::vector<const engine::Node*>& roots) {
  for (const engine::Node* up = &node; up; up = up->getParent()) {
    if (std::ranges::find(roots, up) != roots.end()) return true;
  }
  return false;
}

bool meets(const engine::Rect& one, const engine::Rect& other) {
  const engine::Rect both = one.intersection(other);
  return both.size.width > 1 && both.size.height > 1;
}

/// Whether a panel that the screen draws after `at`, the place of `node` in `nodes`, hides its middle: the screen
/// beneath a dialog that it opens.
bool hiddenByALaterPanel(const std::vector<engine::Node*>& nodes, std::size_t at, const engine::Rect& box) {
  for (std::size_t later = at + 1; later < nodes.size(); ++later) {
    const auto* panel = dynamic_cast<const engine::NineSlice*>(nodes[later]);
    // A mask's clear picture hides nothing.
    if (!panel || !panel->getFrame() || panel->getFrame()->getName() == "Transparent.png" ||
        panel->getOpacity() < 255 || !isOnScreen(*panel) || isUnder(*nodes[at], {panel}))
      continue;
    const engine::Rect cover = panel->getWorldBoundingBox();
    if (cover.size.width >= kSmallestPanel && cover.size.height >= kSmallestPanel && cover.contains(box.center()))
      return true;
  }
  return false;
}

/// A node's picture as the window shows it, for the measures of what is drawn.
fit::Drawn drawnOf(engine::Node& node) {
  return {&node, fit::Kind::Box, node.getWorldBoundingBox(), 0, node.getOpacity()};
}

/// Whether the button's picture shows at its middle, or at that of a picture of its own that shows there.
bool drawsItsPicture(const engine::MenuItem& item) {
  const engine::Point middle = item.getWorldBoundingBox().center();
  for (engine::Node* part : allNodes(const_cast<engine::MenuItem&>(item))) {
    if ((dynamic_cast<const engine::Sprite*>(part) || dynamic_cast<const engine::NineSlice*>(part)) &&
        isOnScreen(*part) && fit::paints(drawnOf(*part), middle, fit::kSeen))
      return true;
  }
  return false;
}

std::vector<Thing> thingsOf(engine::Node& screen, Kept kept, const std::vector<const engine::Node*>& except) {
  std::vector<Thing> things;
  const std::vector<engine::Node*> nodes = allNodes(screen);
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    engine::Node* node = nodes[at];
    if (!isOnScreen(*node) || isUnder(*node, except) || hiddenByALaterPanel(nodes, at, node->getWorldBoundingBox()))
      continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
      if (label->getString().find_first_not_of(' ') == std::string::npos) continue;
      if (const std::optional<engine::Rect> ink = inkInWindow(*label))
        things.push_back({*ink, fmt::format("the words \"{}\"", label->getString())});
    } else if (const auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
      // A button that draws its own picture; a clear one laid over a card only takes its taps, and the card's words
      // and pictures count for it.
      if (box.size.width > 0 && drawsItsPicture(*item))
        things.push_back({box, fmt::format("a button at {}", testing::PrintToString(box))});
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && isWordsPicture(*sprite, box)) {
      things.push_back({box, fmt::format("a picture of words at {}", testing::PrintToString(box))});
    } else if (kept == Kept::Everything &&
               (dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::NineSlice*>(node))) {
      if (box.size.width >= kSmallestIcon && box.size.height >= kSmallestIcon && box.size.width <= kLargestIcon &&
          box.size.height <= kLargestIcon)
        things.push_back({box, fmt::format("an icon at {}", testing::PrintToString(box))});
    }
  }
  return things;
}

/// Each panel of `screen`, and the part of it inside its gilt, as its picture draws it.
std::vector<std::pair<engine::Rect, engine::Rect>> panelsOf(engine::Node& screen,
                                                            const std::vector<const engine::Node*>& except) {
  std::vector<std::pair<engine::Rect, engine::Rect>> panels;
  for (engine::Node* node : allNodes(screen)) {
    if (!dynamic_cast<const engine::NineSlice*>(node) || !isOnScreen(*node) || isUnder(*node, except)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.size.width < kSmallestPanel || box.size.height < kSmallestPanel) continue;
    panels.emplace_back(box, fit::insideItsBorder(drawnOf(*node), fit::Gilt::Whole).value_or(box));
  }
  return panels;
}

}  // namespace

std::vector<std::string> whatThePlateCovers(engine::Node& screen, const engine::Rect& plate, Kept kept,
                                            const std::vector<const engine::Node*>& except) {
  std::vector<std::string> covered;
  for (const Thing& thing : thingsOf(screen, kept, except)) {
    if (meets(plate, thing.box)) covered.push_back(thing.what);
  }
  return covered;
}

std::optional<engine::Rect> roomOffTheScreen(engine::Node& screen, engine::Size size, Kept kept,
                                             const std::vector<engine::Rect>& keepOff,
                                             const std::vector<const engine::Node*>& except) {
  std::vector<engine::Rect> boxes = keepOff;
  for (const Thing& thing : thingsOf(screen, kept, except)) boxes.push_back(thing.box);
  const std::vector<std::pair<engine::Rect, engine::Rect>> panels = panelsOf(screen, except);
  const auto offTheBorders = [&panels, kept](const engine::Rect& place) {
    return kept == Kept::WordsAndButtons || std::ranges::all_of(panels, [&place](const auto& panel) {
             return !meets(place, panel.first) || holds(panel.second, place);
           });
  };
  const engine::Size window = engine::winSize();
  for (float y = kEdge; y + size.height <= window.height - kEdge; y += kStep) {
    for (float x = kEdge; x + size.width <= window.width - kEdge; x += kStep) {
      const engine::Rect place(x, y, size.width, size.height);
      if (std::ranges::none_of(boxes, [&place](const engine::Rect& box) { return meets(place, box); }) &&
          offTheBorders(place))
        return place;
    }
  }
  return std::nullopt;
}

void expectTheStandingTipLeavesTheScreen(engine::Node& screen, const std::string& text, Kept kept,
                                         const std::vector<engine::Rect>& keepOff,
                                         const std::vector<const engine::Node*>& except) {
  const std::optional<engine::Rect> plate = uiMgr().getWritingTips()->failPlate();
  ASSERT_TRUE(plate) << "\"" << text << "\" stands";
  const std::vector<std::string> covered = whatThePlateCovers(screen, *plate, kept, except);
  if (covered.empty()) return;
  const std::optional<engine::Rect> room = roomOffTheScreen(screen, plate->size, kept, keepOff, except);
  if (!room) return;
  for (const std::string& what : covered) {
    ADD_FAILURE() << "\"" << text << "\" at " << testing::PrintToString(*plate) << " over " << what
                  << ", where the screen has room at " << testing::PrintToString(*room);
  }
}

void expectTheStandingTipInsideOnePanel(engine::Node& screen, const std::string& text,
                                        const std::vector<const engine::Node*>& except) {
  WritingTips& tips = *uiMgr().getWritingTips();
  const std::optional<engine::Rect> plate = tips.failPlate();
  ASSERT_TRUE(plate) << "\"" << text << "\" stands";
  const std::string where = fmt::format("\"{}\" at {}", text, testing::PrintToString(*plate));
  const std::vector<std::pair<engine::Rect, engine::Rect>> panels = panelsOf(screen, except);
  // The gilt's inside is read from the faint pixels of its inner line: a pixel of doubt.
  const auto within = [&plate](const engine::Rect& inside) {
    constexpr float kDoubt = 1;
    return holds(engine::Rect(inside.minX() - kDoubt, inside.minY() - kDoubt, inside.size.width + 2 * kDoubt,
                              inside.size.height + 2 * kDoubt),
                 *plate);
  };
  EXPECT_TRUE(std::ranges::any_of(panels, [&](const auto& panel) { return within(panel.second); }))
      << where << " stands inside the gilt of no panel";
  for (const auto& [box, inside] : panels) {
    if (meets(*plate, box) && !within(inside))
      ADD_FAILURE() << where << " lies across the border of the panel at " << testing::PrintToString(box)
                    << ", whose gilt's inside is " << testing::PrintToString(inside);
  }
  for (engine::Node* node : allNodes(tips)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || !isOnScreen(*label) || label->getString() != text) continue;
    EXPECT_FALSE(leavesAWordAlone(*label)) << where << " ends on a word alone in " << label->getLineCount() << " lines";
  }
}

}  // namespace test
