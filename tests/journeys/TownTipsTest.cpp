// Every tip that the town's HUD raises, at both sizes of the window: its bubble stands inside the window, clear of
// every text of the HUD, over its whole swing. The lessons' journeys meet most of them by play;
// this one raises each in turn on one HUD, as the game's lessons do, so that none is left out.

#include <functional>
#include <string>

#include "engine/scene/Director.h"
#include "support/Finders.h"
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

class TownTips : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(TownTips, EveryTipStandsClearOfTheWordsOfTheHud) {
  setWindowSize(GetParam());
  addCharacter({.level = 30});
  enterTown();
  for (const TownTip& row : kTips) {
    SCOPED_TRACE(row.name);
    MainUI* hud = MainUI::current();
    ASSERT_NE(hud, nullptr);
    row.raise(*hud);
    stage().run(kSlideSeconds);
    const engine::Weak<ForceGuidanceTips> tip = test::findByType<ForceGuidanceTips>(*hud);
    EXPECT_TRUE(tip) << "a tip";
    if (!tip) continue;
    stage().savePng(std::string("towntips/") + row.name + "-" +
                    std::to_string(static_cast<int>(engine::winSize().width)) + ".png");
    engine::Node* target = test::guidedControl(*tip, scene());
    EXPECT_NE(target, nullptr) << "the button that the tip copies";
    if (target) test::expectBubbleLeavesTheWordsOf(*this, *tip, *target, tip->text());
    if (tip) tip->removeFromParent();
    stage().step();
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, TownTips, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& size) {
                           return std::to_string(static_cast<int>(size.param.width));
                         });

}  // namespace
