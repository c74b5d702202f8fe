// Every tip that the town's HUD raises, at both sizes of the window, with and without a pet fighting: its bubble stands
// inside the window, clear of every text of the HUD, over its whole swing. The lessons' journeys meet most of them by
// play; this one raises each in turn on one HUD, as the game's lessons do, so that none is left out.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "practice_server/Session.h"
#include "practice_server/features/Days.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

/// The quests whose taking or handing in raises a tip of the town, by the guidance step that their rows name.
enum Quest {
  kAKeenerEdge = 3502,  // taken: the gear's step; handed in: the gear's next
  kStarUp = 3503,
  kSkills = 3504,
  kTreasure = 3505,
  kOldMine = 3506,
  kTrialsOfTheMainLine = 110,  // handed in
};

struct TownTip {
  const char* name;
  std::function<void(MainUI&)> raise;
};

const TownTip kTips[] = {
    {"PetAdventure", [](MainUI& hud) { hud.openPetAdventureCopyGuidance(); }},
    {"PetElite", [](MainUI& hud) { hud.openPetEliteCopyGuidance(); }},
    {"PetArena", [](MainUI& hud) { hud.openPetArenaGuidance(); }},
    {"PetCentre", [](MainUI& hud) { hud.guildPetCenter(); }},
    {"FriendCopy", [](MainUI& hud) { hud.guildanceFriendCopy(); }},
    {"EquipPet", [](MainUI& hud) { hud.guidanceEquipPet(); }},
    {"DailyTask", [](MainUI& hud) { hud.guildDailyTask(); }},
    {"Sweep", [](MainUI& hud) { hud.guidanceSweep(); }},
    {"PinkEgg", [](MainUI& hud) { hud.guidanceTwistPinkEgg(); }},
    {"TwistEgg", [](MainUI& hud) { hud.guidanceTwistEgg(); }},
    {"Baptize", [](MainUI& hud) { hud.guidanceTransformBaptize(); }},
    {"Mosaic", [](MainUI& hud) { hud.guidanceTransformMosaic(); }},
    {"OpenGift", [](MainUI& hud) { hud.startOpenGiftGuidance(); }},
    {"Guild", [](MainUI& hud) { hud.openGuild(); }},
    {"PetTotem", [](MainUI& hud) { hud.openPetTotemGuidance(); }},
    {"PetEvolution", [](MainUI& hud) { hud.openPetEvolutionGuidance(); }},
    {"FashionCollect", [](MainUI& hud) { hud.guildFashionCollect(); }},
    {"FashionUnfinished", [](MainUI& hud) { hud.fashionCollectNoFinish(); }},
    {"PetAssist", [](MainUI& hud) { hud.guildPetAssist(); }},
    {"GearUpgrade", [](MainUI& hud) { hud.showNewGuidByTask(kAKeenerEdge, true); }},
    {"GearNext", [](MainUI& hud) { hud.showNewGuidByTask(kAKeenerEdge, false); }},
    {"SkillUpgrade", [](MainUI& hud) { hud.showNewGuidByTask(kSkills, true); }},
    {"Treasure", [](MainUI& hud) { hud.showNewGuidByTask(kTreasure, true); }},
    {"Trials", [](MainUI& hud) { hud.showNewGuidByTask(kTrialsOfTheMainLine, false); }},
    {"Underground", [](MainUI& hud) { hud.showNewGuidByTask(kOldMine, true); }},
    {"StarUp", [](MainUI& hud) { hud.showNewGuidByTask(kStarUp, true); }},
    {"AngerSkill", [](MainUI& hud) { hud.showFunctionOpen(4); }},
    {"MoneyTree", [](MainUI& hud) { hud.showFunctionOpen(10); }},
};

/// Long enough for an icon of a sliding list to reach its place, and the tip's copy to follow it.
constexpr float kSlideSeconds = 3;

/// Raises the tip of `row` on the town's HUD and gives it once a sliding icon and the tip's copy have reached their
/// places; null, with a failure, where none shows.
ForceGuidanceTips* raiseTip(Journey& journey, const TownTip& row) {
  MainUI* hud = MainUI::current();
  if (!hud) {
    ADD_FAILURE() << "the town's HUD";
    return nullptr;
  }
  row.raise(*hud);
  journey.stage().run(kSlideSeconds);
  ForceGuidanceTips* tip = test::findByType<ForceGuidanceTips>(*hud);
  EXPECT_NE(tip, nullptr) << "a tip";
  return tip;
}

/// The window, and whether a pet fights at the hero's side: the HUD then shows the pet's box beside the block under the
/// frame, among the places where the tips' bubbles stand.
class TownTips : public Journey, public WithParamInterface<std::tuple<engine::Size, bool>> {};

TEST_P(TownTips, EveryTipStandsClearOfTheWordsOfTheHud) {
  const auto [window, petFighting] = GetParam();
  setWindowSize(window);
  addCharacter({.level = 30}, [petFighting](practice::Character& character) {
    if (petFighting) character.saved["pets"]["list"][0]["battle"] = true;  // the starter pet
  });
  enterTown();
  engine::Node* petBox = petFighting ? test::findByTags(*MainUI::current(), {1100, 8000}) : nullptr;
  if (petFighting) {
    ASSERT_TRUE(petBox && petBox->isVisibleInTree()) << "the pet's box";
  }
  for (const TownTip& row : kTips) {
    SCOPED_TRACE(row.name);
    const engine::Weak<ForceGuidanceTips> tip = raiseTip(*this, row);
    if (!tip) continue;
    stage().savePng(
        fmt::format("towntips/{}-{}{}.png", row.name, static_cast<int>(window.width), petFighting ? "-pet" : ""));
    engine::Node* target = test::guidedControl(*tip, scene());
    EXPECT_NE(target, nullptr) << "the button that the tip copies";
    if (target) test::expectBubbleLeavesTheWordsOf(*this, *tip, *target, tip->text());
    if (petBox) {
      // Its pictures stay in view beside the bubble, and it leaves what the tip points at to be tapped.
      const engine::Rect pictures = test::picturesBox(*petBox);
      const engine::Rect under = pictures.intersection(test::bubbleOf(*tip));
      EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
          << "the bubble lies over the pet's box at " << PrintToString(pictures);
      if (target) {
        EXPECT_FALSE(pictures.intersects(target->getWorldBoundingBox())) << "the pet's box lies over the target";
      }
    }
    if (tip) tip->removeFromParent();
    stage().step();
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, TownTips, Combine(Values(engine::Size{1136, 640}, engine::Size{960, 640}), Bool()),
                         [](const TestParamInfo<std::tuple<engine::Size, bool>>& param) {
                           return fmt::format("{}{}", test::sizeName(std::get<0>(param.param)),
                                              std::get<1>(param.param) ? "_WithAPetFighting" : "_WithNoPetFighting");
                         });

class TownTipsWithTheDaysBoxWaiting : public Journey, public WithParamInterface<engine::Size> {};

// With the day's box waiting, every red dot of the HUD shows, Today's among them, which lies in the one place beside
// Trials that keeps every caption clear. Each town tip keeps to what a bubble leaves in view: its arrow on its own
// button rather than on one along the row (the trials tips' on Trials), over a red dot only where every other place
// covers a caption or names another button.
TEST_P(TownTipsWithTheDaysBoxWaiting, LeaveTheirNeighboursInView) {
  setWindowSize(GetParam());
  addCharacter({.level = 30}, [](practice::Character& character) {
    Json::Value& day = character.saved["welfare"]["schedule"];
    day["day"] = practice::today();
    day["points"] = 40;
    day["taken"] = Json::arrayValue;
  });
  enterTown();
  for (const TownTip& row : kTips) {
    SCOPED_TRACE(row.name);
    const engine::Weak<ForceGuidanceTips> tip = raiseTip(*this, row);
    if (!tip) continue;
    stage().savePng(fmt::format("towntips/{}-{}-daysbox.png", row.name, static_cast<int>(GetParam().width)));
    test::expectBubbleLeavesItsNeighboursInView(*this, *tip, tip->text());
    if (tip) tip->removeFromParent();
    stage().step();
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, TownTipsWithTheDaysBoxWaiting,
                         Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

}  // namespace
