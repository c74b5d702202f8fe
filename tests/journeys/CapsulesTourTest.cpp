// The tour that the level of the pink egg starts, round the capsules: the town points at the festivals, the festivals
// at the capsules, the capsules at the pink egg and then at its draw. While a step is up, a tap elsewhere says why it
// does nothing, in words that leave what the tour points at in view.

#include <optional>
#include <string>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kTextTapWhatItNames = 71795;

/// The plate of the refusal that stands now; none while it does not.
std::optional<engine::Rect> refusalPlate() {
  const std::string why = localText(kTextTapWhatItNames);
  std::optional<engine::Rect> plate;
  bool told = false;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part->getWorldBoundingBox();
    if (auto* words = dynamic_cast<engine::Label*>(part); words && words->isVisible() && words->getString() == why)
      told = true;
  }
  return told ? plate : std::nullopt;
}

bool meet(const engine::Rect& one, const engine::Rect& other) {
  const engine::Rect both = one.intersection(other);
  return both.size.width > 1 && both.size.height > 1;
}

/// Taps `at`, which the tip up now holds, and expects the refusal to stand clear of the tip's button, of its bubble
/// over a whole swing and of each of `next`, the controls that the tour asks for after it; the step stays up.
void expectRefusedClearOfTheTour(Journey& journey, engine::Point at, const std::vector<engine::Rect>& next,
                                 const std::string& picture) {
  ForceGuidanceTips* tip = test::shownTip(journey.scene());
  ASSERT_NE(tip, nullptr) << "a step of the tour";
  journey.waitUntil([] { return !refusalPlate(); }, "the last refusal gone", 5);
  journey.stage().tap(at);
  journey.stage().run(0.2f);
  const std::optional<engine::Rect> plate = refusalPlate();
  ASSERT_TRUE(plate) << "a tap that the tour holds says why it does nothing";
  journey.stage().savePng(picture);
  ASSERT_EQ(test::shownTip(journey.scene()), tip) << "the step is still up";
  const std::optional<engine::Rect> button = tip->buttonBox();
  ASSERT_TRUE(button);
  EXPECT_FALSE(meet(*plate, *button)) << "the refusal at " << PrintToString(*plate)
                                      << " over what the tip points at, at " << PrintToString(*button);
  for (const engine::Rect& control : next) {
    EXPECT_FALSE(meet(*plate, control)) << "the refusal at " << PrintToString(*plate)
                                        << " over the control that the tour asks for next, at "
                                        << PrintToString(control);
  }
  // Nor on the words and buttons of the screen or the town's HUD where they have room off them, while the level's
  // lines rise past it: a name of an egg or its hours, or the chat's last line, are read.
  for (int frame = 0; frame < 40 && !::testing::Test::HasFailure(); ++frame) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    const std::optional<engine::Rect> now = refusalPlate();
    if (!now) break;
    const engine::Rect bubble = test::bubbleOf(*tip);
    EXPECT_FALSE(meet(*now, bubble)) << "the refusal at " << PrintToString(*now) << " over the tip's bubble at "
                                     << PrintToString(bubble);
    test::expectTheRefusalLeavesTheScreen(*tip);
    journey.stage().step();
  }
}

class CapsulesTour : public Journey, public WithParamInterface<engine::Size> {};

// A tap on a control that the tour holds, in the town, in the festivals and in the capsules, says why nothing
// happens, clear of the tip and of what it points at. In the capsules at 960 the refusal once stood in the window's
// middle over the top of the bubble on the pink egg and over Draw one, the button of the tour's next step.
TEST_P(CapsulesTour, HeldTapsSayWhyClearOfWhatTheTourPointsAt) {
  const std::string size = test::sizeName(GetParam());
  setWindowSize(GetParam());
  addCharacter({.level = 19}, [](practice::Character& hero) { test::pastTheQuestsBefore(hero, 19, 3514); });
  enterTown();
  test::riseALevel(*this);
  waitUntil([this] { return test::shownTip(scene()) != nullptr && shows("Try the capsules here!"); },
            "the town's tip on the festivals");
  stage().run(1);
  engine::Node* today = test::findByHandler(*MainUI::current(), "onMenuItemDailyScheduleClicked");
  ASSERT_NE(today, nullptr);
  expectRefusedClearOfTheTour(*this, today->getWorldBoundingBox().center(), {},
                              "capsules-tour/town-refusal-" + size + ".png");
  EXPECT_FALSE(uiMgr().isOpen("DailyScheduleUI")) << "the town held while the tour stands";
  test::tapWhatTheGuidanceNames(*this, scene(), "Try the capsules here!");

  waitUntil([this] { return uiMgr().isOpen("FunnyActUI") && shows("Try the capsules!"); }, "the festivals' tip");
  stage().run(1);
  engine::Node* hub = uiMgr().find("FunnyActUI");
  expectRefusedClearOfTheTour(*this,
                              test::findByHandler(*hub, "onMenuItemCloseClicked")->getWorldBoundingBox().center(), {},
                              "capsules-tour/festivals-refusal-" + size + ".png");
  test::tapWhatTheGuidanceNames(*this, scene(), "Try the capsules!");

  waitUntil([this] { return uiMgr().isOpen("TwistEggUI") && shows("Try this egg"); }, "the tip on the pink egg");
  stage().run(1);
  engine::Node* eggs = uiMgr().find("TwistEggUI");
  const engine::Node* draw = test::findByHandler(*eggs, "onMenuItemOnceTwistEggClicked");
  ASSERT_NE(draw, nullptr);
  expectRefusedClearOfTheTour(*this,
                              test::findByHandler(*eggs, "onMenuItemCloseClicked")->getWorldBoundingBox().center(),
                              {draw->getWorldBoundingBox()}, "capsules-tour/capsules-refusal-" + size + ".png");
  test::tapWhatTheGuidanceNames(*this, scene(), "Try this egg");
  waitUntil([this] { return shows("Draw it here."); }, "the tip on the draw");
}

INSTANTIATE_TEST_SUITE_P(Journey, CapsulesTour, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

}  // namespace
