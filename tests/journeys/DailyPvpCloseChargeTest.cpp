// A level-20 warrior in the Brawl Pit who meets the pack by the pit's left end: his Charge, tapped once both monsters
// are close, strikes the chief; the key held towards them then walks him, and his blows fell them while he stands.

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
constexpr int kOgre = 1004;

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

const Monster* chief() {
  for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
    if (monster && !monster->isDead() && monster->getTpltID() == kOgre) return monster;
  }
  return nullptr;
}

}  // namespace

TEST_F(Journey, DailyPvpWarriorWhoChargesThePackCloseWalksAndFellsIt) {
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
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

  // He waits where he came in, by the left end, until the goblin is on him and the chief within the dash's reach.
  waitUntil(
      [&] {
        return chief() && chief()->getPositionX() - hero.getPositionX() < 300 && hero.getState() == ObjState::Idle;
      },
      "the pack close before him", 40);
  const std::int64_t chiefsLife = chief()->getHp();
  stage().tap(charge->getWorldPosition());
  stage().run(1);
  ASSERT_NE(chief(), nullptr);
  EXPECT_LT(chief()->getHp(), chiefsLife) << "the Charge struck the chief";

  // The key held towards them walks him, however often they strike him.
  const float from = hero.getPositionX();
  stage().keyDown(engine::kKeyRight);
  stage().run(2);
  stage().keyUp(engine::kKeyRight);
  EXPECT_GT(hero.getPositionX() - from, 100) << "2 s with the key held";

  // Turned to them, his blows land, and he fells the chief, who takes the goblin with him, before they fell him.
  const DailyPvpMgr& pit = *DailyPvpMgr::mCurrent;
  test::fightUntil(*this, [&] { return pit.special_kill_count >= 1 || hero.isDead(); });
  EXPECT_EQ(pit.special_kill_count, 1);
  EXPECT_EQ(pit.common_kill_count, 1);
  EXPECT_FALSE(hero.isDead());
  EXPECT_TRUE(inThePit());
}
