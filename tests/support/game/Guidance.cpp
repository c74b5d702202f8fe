#include "support/game/Guidance.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

namespace test {

namespace {

/// What a player takes for a thing to tap: a button, a control or a list's cell.
bool isControl(const engine::Node& node) {
  return dynamic_cast<const engine::MenuItem*>(&node) || dynamic_cast<const engine::Control*>(&node) ||
         dynamic_cast<const engine::TableViewCell*>(&node);
}

bool isInside(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* up = &node; up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

/// A picture smaller than this is a mark on a card, not the card.
constexpr float kSmallestPicture = 48;

bool isPicture(const engine::Node& node) {
  return dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::NineSlice*>(&node);
}

float area(const engine::Rect& box) { return box.size.width * box.size.height; }

/// The frames of one swing of a bubble, out and back, and one more.
constexpr int kSwingFrames = 26;

}  // namespace

engine::Node* guidedControl(ForceGuidanceTips& tip, engine::Node& scene) {
  auto* button = findByType<engine::MenuItem>(tip);
  if (!button) return nullptr;
  const engine::Point middle = button->getWorldBoundingBox().center();
  // A mask spans most of the window; a control is smaller than half of it.
  const float mostOfAControl = area(engine::Rect({}, engine::winSize())) / 2;
  const auto smallestUnder = [&](auto&& counts) {
    engine::Node* found = nullptr;
    float smallest = mostOfAControl;
    for (engine::Node* node : allNodes(scene)) {
      if (!counts(*node) || isInside(*node, tip) || !isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (area(box) <= 0 || area(box) >= smallest || !box.contains(middle)) continue;
      found = node;
      smallest = area(box);
    }
    return found;
  };
  if (engine::Node* control = smallestUnder(isControl)) return control;
  // A card or a place that its screen's own touches take: the picture that shows it.
  return smallestUnder([](const engine::Node& node) {
    const engine::Rect box = node.getWorldBoundingBox();
    return isPicture(node) && box.size.width >= kSmallestPicture && box.size.height >= kSmallestPicture;
  });
}

void tapWhatTheGuidanceNames(Journey& journey, engine::Node& root, const std::string& what) {
  SCOPED_TRACE(what);
  const engine::Weak<ForceGuidanceTips> tip = findByType<ForceGuidanceTips>(root);
  ASSERT_TRUE(tip) << "a guidance tip up";
  engine::Node* control = guidedControl(*tip, journey.scene());
  ASSERT_NE(control, nullptr) << "the tip lies over no control that a player would tap";
  const engine::Rect box = control->getWorldBoundingBox();
  journey.stage().tap(box.center());
  journey.stage().step();
  journey.waitForAnswers();
  journey.stage().step();
  EXPECT_FALSE(tip && tip->isRunning()) << "a tap on the middle of what the tip points at, at "
                                        << testing::PrintToString(box) << ", leaves the tip up";
}

engine::Rect bubbleOf(ForceGuidanceTips& tip) {
  auto* prompt = findByType<NewPromptUI>(tip);
  const auto* frame = prompt ? findByType<engine::NineSlice>(*prompt) : nullptr;
  return frame ? frame->getWorldBoundingBox() : engine::Rect{};
}

void expectBubbleLeavesTheWordsOf(Journey& journey, ForceGuidanceTips& tip, engine::Node& target,
                                  const std::string& text) {
  const engine::Weak<ForceGuidanceTips> shown = &tip;
  for (int frame = 0; frame < kSwingFrames && shown; ++frame) {
    const engine::Rect bubble = bubbleOf(*shown);
    for (engine::Node* node : allNodes(target)) {
      auto* caption = dynamic_cast<engine::Label*>(node);
      if (!caption || !isOnScreen(*caption) || isInside(*caption, *shown)) continue;
      const std::optional<engine::Rect> ink = inkInWindow(*caption);
      if (!ink) continue;
      const engine::Rect hidden = ink->intersection(bubble);
      if (hidden.size.width > 1 && hidden.size.height > 1) {
        ADD_FAILURE() << "the bubble \"" << text << "\" lies over \"" << caption->getString()
                      << "\" of what it points at";
        return;
      }
    }
    journey.stage().step(1);
  }
}

void followTips(Journey& journey, const std::vector<std::string>& tips, const std::string& picture,
                const TipCheck& check) {
  for (std::size_t step = 0; step < tips.size(); ++step) {
    const std::string& text = tips[step];
    SCOPED_TRACE(testing::Message() << "tip " << step + 1 << " \"" << text << "\"");
    journey.waitUntil(
        [&] {
          return findByType<ForceGuidanceTips>(journey.scene()) != nullptr && (text.empty() || journey.shows(text));
        },
        text.empty() ? "the next tip" : text);
    journey.stage().run(1);  // the screen has come in
    journey.stage().savePng(picture + "-" + std::to_string(step + 1) + ".png");
    if (check) check(*findByType<ForceGuidanceTips>(journey.scene()), text);
    tapWhatTheGuidanceNames(journey, journey.scene(), text);
    if (testing::Test::HasFatalFailure()) return;
    journey.stage().run(0.5f);
  }
}

}  // namespace test
