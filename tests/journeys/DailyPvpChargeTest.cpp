// A skill's dash in the Brawl Pit, where the server moves the monsters: the warrior's Charge, tapped on its button as
// the pack comes, stops before the first of it and leaves him facing it, rather than carrying him past them all.

#include <algorithm>
#include <string>

#include "app/game/Game.h"
#include "common/Numbers.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/dailypvp/DailyPvp.h"
#include "practice_server/Store.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

using test::Journey;

namespace {

constexpr int kCharge = 102;
constexpr float kLength = 320;  // the dash's

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

/// How far ahead of the hero, who faces right, the nearest standing monster of the pit is; negative once he is past it.
float nearestAhead() {
  float nearest = 1e9f;
  for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
    if (monster && !monster->isDead())
      nearest = std::min(nearest, monster->getPositionX() - Game::mMainRole->getPositionX());
  }
  return nearest;
}

}  // namespace

TEST_F(Journey, DailyPvpChargeStopsBeforeThePackAndFacesIt) {
  addCharacter({.name = "Robin", .level = 30}, [](practice::Character& character) {
    character.saved["skills"][std::to_string(kCharge)] = kCharge * SKILLID_MOD_FACTOR + 1;
    character.saved["skillButtons"] = Json::Value(Json::arrayValue);
    for (const int onButton : {kCharge, 0, 0, 0}) character.saved["skillButtons"].append(onButton);
  });
  enterTown();
  press(*this, "onMenuItemDailytaskClicked");
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  MainRole& hero = *Game::mMainRole;
  const CDButton* charge = SpecialSkill::current()->getCDBtton(0);
  ASSERT_NE(charge, nullptr);
  ASSERT_EQ(charge->getSkillid() / SKILLID_MOD_FACTOR, kCharge);

  // The pack comes to the hero; he charges once its first is well within the dash's length.
  const test::DashTaken dash = test::tapTheDashWithin(*this, *charge, kLength, nearestAhead, "dailypvp/charge.png");
  EXPECT_GE(dash.nearest, 0) << "the hero went " << hero.getPositionX() - dash.from << " px and ended "
                             << -nearestAhead() << " px past the nearest monster";
  EXPECT_FALSE(hero.isFaceLeft()) << "facing the pack";

  // From there his blows reach them.
  const DailyPvpMgr& pit = *DailyPvpMgr::mCurrent;
  test::fightUntil(*this, [&] { return pit.common_kill_count + pit.special_kill_count >= 1; });
}
