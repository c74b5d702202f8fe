// The normal dungeons: from the trials to their list, energy bought where it is short, a refused start that
// loses nothing, and a run through the first dungeon's floor to its award and home.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/copy/CityAwardUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "features/dungeon/DungeonsUI.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Purchase.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

enum Trial { kUnderground = 3 };
constexpr int kOldMine = 1;
constexpr int kOldMineFloor = 506101;

DungeonsUI* dungeons() { return uiMgr().find<DungeonsUI>(); }

void press(Journey& journey, const std::string& handler, int tag = engine::kNoTag) {
  journey.tapHandler(handler, tag);
  journey.waitForAnswers();
}

/// From the town's trials button to the list of normal dungeons.
void openDungeons(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil(
      [] {
        const OrdinaryActivityUI* trials = uiMgr().find<OrdinaryActivityUI>();
        return trials && trials->container() && trials->container()->getParent();
      },
      "the trials' grid");
  journey.stage().step(2);
  press(journey, "onDescAwardTouchUpInsideClicked", kUnderground);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return dungeons() != nullptr; }, "the dungeons");
  EXPECT_EQ(dungeons()->sceneType(), SceneType::Dungeon);
}

int energyOnServer(Journey& journey) {
  int energy = 0;
  journey.server().withSession([&](practice::Session& session) { energy = session.character().energy; });
  return energy;
}

void setLevelOnServer(Journey& journey, int level) {
  journey.server().withSession([&](practice::Session& session) { session.character().level = level; });
}

}  // namespace

TEST_F(Journey, DungeonsBuyTheEnergyThatIsShortAndRunTheFirstFloorHome) {
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
    character.energy = 5;
    character.rmb = 100;
  });
  enterTown();
  openDungeons(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "Level 5 and above", "Cost", "10", "5/120", "1/1", "100"}));
  stage().savePng("dungeons/normal-list.png");

  // Too little energy: the start offers energy for diamonds, and the list shows what was bought.
  press(*this, "onMenuItemStartClicked", kOldMine);
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(server().received<req_buy_fat>(), SizeIs(1));
  EXPECT_EQ(energyOnServer(*this), 55);
  EXPECT_TRUE(shows("55/120"));
  EXPECT_TRUE(shows("80"));

  // The server's refusal keeps the list and the energy, and lets go of the request's lock.
  setLevelOnServer(*this, 1);
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitForText("Your level is too low.");
  EXPECT_NE(dungeons(), nullptr);
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(energyOnServer(*this), 55);
  setLevelOnServer(*this, 20);

  // A dungeon not started begins at its first map; its one floor cleared pays and leads home.
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(),
              ElementsAre(Field(&req_begin_normal_dunge::sceneId, kOldMineFloor),
                          Field(&req_begin_normal_dunge::sceneId, kOldMineFloor)));
  EXPECT_EQ(dungeons(), nullptr);
  EXPECT_EQ(energyOnServer(*this), 45);
  const std::int64_t goldBefore = Game::mMainRole->getGold();
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForAnswers();
  EXPECT_THAT(server().received<req_finish_dungecopy>(),
              ElementsAre(AllOf(Field(&req_finish_dungecopy::result, 2),
                                Field(&req_finish_dungecopy::sceneId, kOldMineFloor))));
  EXPECT_EQ(Game::mMainRole->getGold(), goldBefore + 250);
  waitForText("OK");  // once the figures have counted up
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "120", "250", "Floor", "1"}));
  stage().savePng("dungeons/normal-award.png");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
}

TEST_F(Journey, DungeonsOfAnEmptyListCostNothing) {
  overrideTable("dungeon.ini", "[Normal_Dungeons]\ndungeon_list=\n");
  setWindowSize({960, 640});
  addCharacter({.name = "Robin", .level = 20});
  enterTown();
  openDungeons(*this);
  EXPECT_EQ(dungeons()->pageCount(), 1);
  EXPECT_THAT(texts(), IsSupersetOf({"Cost", "0", "1/1"}));
  EXPECT_THAT(texts(), Not(Contains("-1")));
  stage().savePng("dungeons/normal-empty.png");
}
