#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/game/Game.h"
#include "core/object/NumberEffects.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ControlButton.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/FightCues.h"

using test::Journey;

namespace {

constexpr int kWoods = 503001;

MainRole& hero() { return *Game::mMainRole; }

class CountDown : public Journey, public testing::WithParamInterface<engine::Size> {};

/// Where the figure of a cue on the battle HUD is drawn: its pictures, but for the clear layer that holds the touches.
engine::Rect figureOf(engine::Node& cue) {
  engine::Rect box;
  for (engine::Node* child : cue.getChildren()) {
    if (dynamic_cast<engine::ControlButton*>(child) || dynamic_cast<engine::Layer*>(child)) continue;
    const engine::Rect each = child->getWorldBoundingBox();
    box = box.size.isEmpty() ? each : box.united(each);
  }
  return box;
}

/// The rising numbers of a fight that show, in the window.
std::vector<engine::Rect> numbersInWindow() {
  std::vector<engine::Rect> numbers;
  for (engine::Node* object : hero().getParent()->getChildren()) {
    for (engine::Node* child : object->getChildren()) {
      if (!dynamic_cast<WordNumberEffect*>(child)) continue;
      if (const engine::Rect box = test::picturesBox(*child); !box.size.isEmpty()) numbers.push_back(box);
    }
  }
  return numbers;
}

/// Steps the game while the cue of `tag` stands on the battle HUD, at most `frames` frames, and expects no name over a
/// head and no rising number to show under its figure. Saves the first frame as `picture`.
void expectNoNameUnder(Journey& journey, int tag, int frames, const std::string& picture) {
  int seen = 0;
  for (; seen < frames; ++seen) {
    engine::Node* cue = FightingUI::current() ? FightingUI::current()->getChildByTag(tag) : nullptr;
    if (!cue) break;
    const engine::Rect figure = figureOf(*cue);
    ASSERT_FALSE(figure.size.isEmpty()) << "the cue shows its figure";
    for (const engine::Rect& name : namesInWindow()) {
      EXPECT_FALSE(name.intersects(figure)) << fmt::format(
          "a name at {},{} {}x{} under the cue at {},{} {}x{}, frame {}", name.minX(), name.minY(), name.size.width,
          name.size.height, figure.minX(), figure.minY(), figure.size.width, figure.size.height, seen);
    }
    for (const engine::Rect& number : numbersInWindow()) {
      EXPECT_FALSE(number.intersects(figure))
          << fmt::format("a number at {},{} {}x{} under the cue at {},{} {}x{}, frame {}", number.minX(), number.minY(),
                         number.size.width, number.size.height, figure.minX(), figure.minY(), figure.size.width,
                         figure.size.height, seen);
    }
    if (seen == 0) journey.stage().savePng(picture);
    journey.stage().step();
  }
  EXPECT_GT(seen, 30) << "the cue stood for a while";
}

// The count before a copy's fight and the "GO!" that sends the party on to the next area stand in the middle of the
// window, where the hero's head passes: no name over a head shows under their figures.
TEST_P(CountDown, AndGoLeaveNoNameShowingUnderTheirFigures) {
  const int width = static_cast<int>(GetParam().width);
  setWindowSize(GetParam());
  addCharacter({.name = "Fenick", .level = 10});
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && FightingUI::current()->getChildByTag(CNumShow::kTag); },
            "the count-down");
  expectNoNameUnder(*this, CNumShow::kTag, 1000, fmt::format("copies/count-down-{}.png", width));
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  hero().setIsUnhurtState(true);
  test::fightUntil(*this, [] { return FightingUI::current()->getChildByTag(CGoShow::kTag) != nullptr; });
  expectNoNameUnder(*this, CGoShow::kTag, 600, fmt::format("copies/go-on-{}.png", width));
  EXPECT_FALSE(namesInWindow().empty()) << "the names show again";
}

INSTANTIATE_TEST_SUITE_P(Journey, CountDown, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

}  // namespace
