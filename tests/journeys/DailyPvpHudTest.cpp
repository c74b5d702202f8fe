// The battle HUD of the daily PvP copy: the players and the monsters that the band summons, and the summon button,
// whose dialog asks first until the player confirms with "do not ask again" ticked.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Sync.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kPit = 507001;  // the sample band's room, from level 10

DailyPvpSummonDialog* summonDialog() { return uiMgr().find<DailyPvpSummonDialog>(); }

std::string dialogText(int tag) { return test::findByTags<engine::Label>(*summonDialog(), {30002, tag})->getString(); }

bool tickShown() { return test::findByTags<engine::Node>(*summonDialog(), {30002, 201})->isVisible(); }

void enterPit(Journey& journey, int level) {
  journey.addCharacter({.name = "Robin", .level = level});
  journey.enterTown();
  {
    const auto held = journey.server().server().lock();
    ASSERT_NE(practice::startSyncScene(journey.server().server(), journey.server().server().players(), kPit), 0);
  }
  journey.waitUntil(
      [] {
        return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current() &&
               Game::getState() == GameState::Playing;
      },
      "the pit, after the count");
}

}  // namespace

TEST_F(Journey, BattleHudDailyPvpAsksBeforeASummonUntilToldNotTo) {
  enterPit(*this, 12);
  FightingUI& hud = *FightingUI::current();
  const auto* button = test::findByTags<engine::MenuItem>(hud, {30001, 100, 1});
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(test::isOnScreen(*button));

  // The panel: the players, then the band's two monsters with the day's kills of each kind.
  EXPECT_TRUE(shows("Robin"));
  EXPECT_TRUE(shows("Goblin Raider 0/3"));
  EXPECT_TRUE(shows("Ogre Chief 0/2"));
  hud.setDailyPvpFigures({.commonKills = 2, .specialKills = 1});
  hud.showDailyPvpSort();
  EXPECT_TRUE(shows("Goblin Raider 2/3"));
  EXPECT_TRUE(shows("Ogre Chief 1/2"));

  // The first summon costs the first price; VIP 0 allows one a day. Cancel changes nothing.
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "10");
  EXPECT_EQ(dialogText(2), "1");
  EXPECT_FALSE(tickShown());
  tapHandler("onMenuItemWakeUpMonstersCancelClicked");
  EXPECT_EQ(summonDialog(), nullptr);
  EXPECT_TRUE(hud.asksBeforeSummon());

  // After one summon the second price, and none left (the server decides). A confirm without the tick asks again.
  hud.setDailyPvpFigures({.summons = 1});
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "20");
  EXPECT_EQ(dialogText(2), "0");
  tapHandler("onMenuItemWakeUpMonstersSureClicked");
  EXPECT_EQ(summonDialog(), nullptr);
  EXPECT_TRUE(hud.asksBeforeSummon());

  // The tick stays from one showing to the next; the price list's last price repeats.
  hud.setDailyPvpFigures({.summons = 5});
  tapHandler("onMenuItemWakeUpMonstersClicked");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  EXPECT_TRUE(tickShown());
  tapHandler("onMenuItemWakeUpMonstersCancelClicked");
  EXPECT_TRUE(hud.asksBeforeSummon()) << "only a confirm stops the asking";
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_TRUE(tickShown());
  EXPECT_EQ(dialogText(1), "40");
  tapHandler("onMenuItemWakeUpMonstersSureClicked");
  EXPECT_FALSE(hud.asksBeforeSummon());

  // From now on a tap summons at once.
  tapHandler("onMenuItemWakeUpMonstersClicked");
  stage().step();
  EXPECT_EQ(summonDialog(), nullptr);
}

TEST_F(Journey, BattleHudDailyPvpWithoutABandShowsNoPriceAndNoMonsters) {
  enterPit(*this, 5);  // below the sample band
  EXPECT_TRUE(shows("Players"));
  EXPECT_FALSE(shows("Goblin Raider 0/3"));
  tapHandler("onMenuItemWakeUpMonstersClicked");
  ASSERT_NE(summonDialog(), nullptr);
  EXPECT_EQ(dialogText(1), "-");
  EXPECT_EQ(dialogText(2), "1");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  tapHandler("onDailyPvpWakeMonsterTipClicked");
  EXPECT_FALSE(tickShown()) << "a second tap takes the tick away";
  tapHandler("onMenuItemWakeUpMonstersSureClicked");
  EXPECT_TRUE(FightingUI::current()->asksBeforeSummon());
}
