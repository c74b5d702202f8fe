// The daily PvP copy, from the daily task screen's PvP page: the day's award previewed, the Brawl Pit entered in its
// hours, its monsters killed, the way back to town, and the award claimed; refusals that the server gives, the
// double tap, the page of a closed activity, and the cool-down's count.

#include <climits>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/shop/VipCfg.h"
#include "core/item/BackBag.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/dailypvp/DailyPvp.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "graph/MapLayer.h"
#include "practice_server/Session.h"
#include "protocol/messages/DailyPvp.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kPage = 3000;
constexpr int kOre = 101;
constexpr int kShard = 103;
constexpr int kOgre = 1004;  // the row's special monster, which a summon wakes
constexpr int kHudInfo = 1710;

DailyTaskUI* dailyTasks() { return uiMgr().find<DailyTaskUI>(); }
DailyPvpMgr& pvp() { return *DailyPvpMgr::mCurrent; }

Journey::Hero levelTwelve() { return {.name = "Robin", .level = 12}; }

std::string pageText(std::initializer_list<int> tags) { return test::textAt(*dailyTasks(), tags); }

bool shown(std::initializer_list<int> tags) {
  const engine::Node* node = test::findByTags(*dailyTasks(), tags);
  return node && node->isVisible();
}

bool enabled(std::initializer_list<int> tags) {
  const auto* item = test::findByTags<engine::MenuItem>(*dailyTasks(), tags);
  return item && item->isEnabled();
}

/// From the town's daily task button to the PvP page.
void openPvpPage(Journey& journey) {
  press(journey, "onMenuItemDailytaskClicked");
  journey.waitUntil([] { return dailyTasks() != nullptr; }, "the daily tasks");
  press(journey, "onMenuItemDailyPvpIndianaClicked");
}

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

/// The monsters of the pit that stand, and of them those of `monsterId`.
int monstersInThePit(int monsterId = 0) {
  int count = 0;
  for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
    if (monster && !monster->isDead() && (monsterId == 0 || monster->getTpltID() == monsterId)) ++count;
  }
  return count;
}

int rmbOnServer(Journey& journey) {
  int rmb = 0;
  journey.server().withSession([&](Session& session) { rmb = session.character().rmb; });
  return rmb;
}

int countOf(int itemId) { return Game::mMainRole->mBackBag->GetItemNum(itemId); }

/// The lines of the battle HUD's box of the pit's players and kills, in order.
std::vector<std::string> playersBox() {
  std::vector<std::string> lines;
  for (engine::Node* node : test::allNodes(*FightingUI::current())) {
    if (node->getTag() != kHudInfo) continue;
    for (engine::Node* line : test::allNodes(*node)) {
      if (const auto* label = dynamic_cast<const engine::Label*>(line)) lines.push_back(label->getString());
    }
  }
  return lines;
}

}  // namespace

TEST_F(Journey, DailyPvpPitIsEnteredItsMonstersKilledAndTheAwardClaimed) {
  addCharacter(levelTwelve());
  enterTown();
  EXPECT_THAT(server().received<req_dailyPvp_role_infor>(), SizeIs(1)) << "after the login";
  EXPECT_EQ(pvp().mEffectState, 1) << "the activity runs and the award waits: the HUD tells";
  press(*this, "onMenuItemDailytaskClicked");
  waitUntil([] { return dailyTasks() != nullptr; }, "the daily tasks");
  EXPECT_TRUE(shown({1100, 200, 2, 33099})) << "the news stands on the daily PvP tab";
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  EXPECT_FALSE(shown({1100, 200, 2, 33099})) << "seen";
  EXPECT_EQ(pvp().mEffectState, -1) << "seen";
  EXPECT_EQ(pageText({kPage, 3001, 3}), "(0/3)");
  EXPECT_EQ(pageText({kPage, 3001, 5}), "(0/2)");
  EXPECT_EQ(pageText({kPage, 3001, 1}), "0/8") << "the room's players against its places";
  EXPECT_TRUE(enabled({kPage, 3002, 100, 1})) << "no cool-down";
  EXPECT_FALSE(enabled({kPage, 3003, 100, 1})) << "nothing killed yet";
  EXPECT_EQ(pvp().dailyPvpCurrentRoleAwards(), (std::map<int, int>{{kOre, 1}, {kShard, 1}}))
      << "the whole award, one of each";
  EXPECT_EQ(pageText({kPage, 3007, 200}), "10") << "the first summon's price";
  stage().savePng("dailypvp/page.png");

  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  EXPECT_EQ(pvp().getDailyPvpBattleTime(), 300) << "the row's fighting time";
  stage().savePng("dailypvp/pit.png");
  // Walked to either end of the pit, the hero stands whole in the window; the left end is near where it began, so
  // that the monsters fall in their order.
  EXPECT_TRUE(test::walkToAreaEnd(*this, true)) << "at the right end, clear of the skill buttons";
  EXPECT_TRUE(test::walkToAreaEnd(*this, false)) << "at the left end";
  test::fightUntil(*this, [] { return pvp().special_kill_count >= 1; });
  EXPECT_EQ(pvp().common_kill_count, 1);
  EXPECT_TRUE(shows("struck down")) << "the kill is told";
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  EXPECT_EQ(pvp().mLeaveReason, DailyPvpMgr::kStays) << "given up, and spent";

  openPvpPage(*this);
  EXPECT_EQ(pageText({kPage, 3001, 1}), "0/8") << "the hero has left the room";
  EXPECT_EQ(pageText({kPage, 3001, 3}), "(1/3)");
  EXPECT_EQ(pageText({kPage, 3001, 5}), "(1/2)");
  EXPECT_TRUE(enabled({kPage, 3003, 100, 1}));
  press(*this, "onDailyPvpIndianaRewardClicked");
  EXPECT_TRUE(shows("Reward claimed!"));
  EXPECT_EQ(pvp().award_taken, 1);
  EXPECT_TRUE(shown({kPage, 3004})) << "the award is claimed";
  EXPECT_FALSE(shown({kPage, 3001}));
  EXPECT_TRUE(shown({kPage, 3007})) << "summons stay while the activity runs";
  stage().savePng("dailypvp/claimed.png");
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["dailypvp"]["taken"].asInt(), 1); });
}

TEST_F(Journey, DailyPvpSummonWakesMonstersThatAreFoughtAndCountedInThePit) {
  addCharacter(levelTwelve());
  enterTown();
  // A chief of an earlier visit today: one more is the most that counts.
  server().withSession([](Session& session) { session.character().saved["dailypvp"]["special"] = 1; });
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  waitUntil([] { return monstersInThePit() == 2; }, "the pit's own monsters");
  const DailyPvpCfgDef& row = *DailyPvpCfgMgr::getDailyPvpCfg(Game::mMainRole->getLvl());
  const int diamonds = rmbOnServer(*this);
  const int dust = countOf(row.summonAward.at(0).id);

  // A summon from the battle HUD asks first, is paid for, is told to the pit, and wakes the row's special monsters
  // ahead of the hero, as the rules on the daily tasks' page say. The word under the button asks as the button does.
  tapText("Summon");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  EXPECT_TRUE(shows("Robin woke 1 Ogre Chief.")) << "the pit's notice";
  EXPECT_EQ(pvp().summon_times, 1);
  EXPECT_EQ(rmbOnServer(*this), diamonds - DailyPvpCfgMgr::getSummonCost(row.index, 1)) << "its price";
  waitUntil([&] { return monstersInThePit(kOgre) == 1 + row.summonMonsterCount; }, "the woken monsters");
  stage().savePng("dailypvp/summoned.png");

  // The day's one summon is spent: another is refused, says why, and costs nothing.
  press(*this, "onMenuItemWakeUpMonstersClicked");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  EXPECT_TRUE(shows("You have no summons left today."));
  EXPECT_EQ(pvp().summon_times, 1);
  EXPECT_EQ(monstersInThePit(), 2 + row.summonMonsterCount);

  // The first chief to fall takes the pit's others down with him: two chiefs and a goblin, of which the day's kills
  // count the chiefs no further than the kill table's most; the woken one pays the summoner the row's award.
  test::fightUntil(*this, [] { return monstersInThePit() == 0; });
  waitUntil([&] { return countOf(row.summonAward.at(0).id) == dust + row.summonMonsterCount; }, "the summon's award");
  waitForAnswers();
  EXPECT_EQ(pvp().special_kill_count, DailyPvpAwardCfg::_common_killMaxSpecailMonster);
  EXPECT_EQ(pvp().common_kill_count, 1);
  EXPECT_TRUE(shows("Ogre Chief 2/2")) << PrintToString(texts());
  server().withSession(
      [](Session& session) { EXPECT_EQ(session.character().saved["dailypvp"]["special"].asInt(), 2); });
  // A count told past the most reads as the most.
  notify_role_dailyPvp_score told;
  told.commonKills = 5;
  told.specialKills = 4;
  server().push(told);
  waitForAnswers();
  EXPECT_TRUE(shows("Goblin Raider 3/3")) << PrintToString(texts());
  EXPECT_TRUE(shows("Ogre Chief 2/2"));
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  openPvpPage(*this);
  EXPECT_EQ(pageText({kPage, 3001, 5}), "(2/2)");
}

// Odd figures from a server: kills below none read as none; a count of summons below none or at the int's end gives
// the asking dialog the first or the last price and no more summons left than the day's; a summon that woke none is
// told to nobody; and the page in town reads the same, with nobody in the room for a count below none.
TEST_F(Journey, DailyPvpOddFiguresFromTheServerStayWithinTheDays) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  notify_role_dailyPvp_score score;
  score.commonKills = -3;
  score.specialKills = INT_MIN;
  server().push(score);
  waitForAnswers();
  EXPECT_THAT(playersBox(), ElementsAre("Players", "Robin", "Goblin Raider 0/3", "Ogre Chief 0/2"));

  const int limit = VipPrivilegeCfg::getCfg(0)->dailyPvpSummonTimes;
  const struct {
    int summons;
    const char* price;
    int left;
  } told[] = {{INT_MIN, "10", limit}, {-5, "10", limit}, {INT_MAX, "40", 0}};
  for (const auto& given : told) {
    SCOPED_TRACE(fmt::format("{} summons", given.summons));
    ack_summon_dailyPvp_monster answer;
    answer.summonsToday = given.summons;
    server().push(answer);
    waitForAnswers();
    tapHandler("onMenuItemWakeUpMonstersClicked");
    auto* dialog = uiMgr().find<DailyPvpSummonDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(test::textAt(*dialog, {30002, 1}), given.price);
    EXPECT_EQ(test::textAt(*dialog, {30002, 2}), std::to_string(given.left));
    tapHandler("onMenuItemWakeUpMonstersCancelClicked");
  }
  for (const int count : {0, -2}) {
    notify_role_summon_monster woke;
    woke.name = "Rival";
    woke.monsterId = kOgre;
    woke.count = count;
    server().push(woke);
  }
  waitForAnswers();
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("woke")))) << "a summon of none";

  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  server().intercept<req_dailyPvp_role_infor>([](Session& session, const req_dailyPvp_role_infor&) {
    ack_dailyPvp_role_infor answer;
    answer.commonKills = -3;
    answer.specialKills = -1;
    answer.running = 1;
    answer.summonsToday = -5;
    session.send(answer);
  });
  openPvpPage(*this);
  EXPECT_EQ(pageText({kPage, 3001, 3}), "(0/3)");
  EXPECT_EQ(pageText({kPage, 3001, 5}), "(0/2)");
  EXPECT_EQ(pageText({kPage, 3007, 200}), "10");
  EXPECT_EQ(pageText({kPage, 3007, 300}), std::to_string(limit));
  ack_dailyPvp_room_roleCount room;
  room.roleCount = -3;
  server().push(room);
  waitForAnswers();
  EXPECT_EQ(pageText({kPage, 3001, 1}), "0/8");
}

TEST_F(Journey, DailyPvpSummonIsRefusedWhileThePitHoldsItsMostAndTheHeroIsAmongItsPlayers) {
  addCharacter(levelTwelve(), [](practice::Character& character) {
    character.saved["vip"]["level"] = 2;  // two summons a day
  });
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  waitUntil([] { return monstersInThePit() == 2; }, "the pit's own monsters");
  // Alone in the pit, the hero is the one player that the HUD's box lists.
  EXPECT_THAT(playersBox(), ElementsAre("Players", "Robin", StartsWith("Goblin Raider"), StartsWith("Ogre Chief")));

  // The pit's own chief and a woken one are as many special monsters as it holds at a time: a second summon is
  // refused, says why, and costs nothing.
  const DailyPvpCfgDef& row = *DailyPvpCfgMgr::getDailyPvpCfg(Game::mMainRole->getLvl());
  ASSERT_EQ(row.maxSpecialCount, 1 + row.summonMonsterCount);
  tapText("Summon");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  waitUntil([&] { return monstersInThePit(kOgre) == 1 + row.summonMonsterCount; }, "the woken monsters");
  const int diamonds = rmbOnServer(*this);
  press(*this, "onMenuItemWakeUpMonstersClicked");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  EXPECT_TRUE(shows("The pit holds too many monsters already."));
  EXPECT_EQ(pvp().summon_times, 1);
  EXPECT_EQ(rmbOnServer(*this), diamonds);
  EXPECT_EQ(monstersInThePit(kOgre), 1 + row.summonMonsterCount);
  stage().savePng("dailypvp/summon_refused.png");
}

TEST_F(Journey, DailyPvpSummonFromTheTownWaitsForTheHeroInThePit) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  // The page's wake-up button in town: paid for, and the monsters wait; they are no less there after a new login.
  press(*this, "onMenuItemWakeUpMonstersClicked");
  EXPECT_TRUE(shows("More monsters are awake in the pit."));
  EXPECT_EQ(pvp().summon_times, 1);
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  const int woken = DailyPvpCfgMgr::getDailyPvpCfg(Game::mMainRole->getLvl())->summonMonsterCount;
  waitUntil([&] { return monstersInThePit(kOgre) == 1 + woken; }, "the monsters that waited");
  EXPECT_FALSE(shows("Robin woke")) << "nothing woke now";
  stage().savePng("dailypvp/waited.png");
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();

  // Once woken, they wait no more: the next visit finds the pit's own only.
  server().withSession([](Session& session) { session.character().saved["dailypvp"]["coolUntil"] = 0; });
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit again");
  waitUntil([] { return monstersInThePit() == 2; }, "the pit's own monsters");
  EXPECT_EQ(monstersInThePit(kOgre), 1);
}

TEST_F(Journey, DailyPvpRefusalsTellWhyAndADoubleTapSendsOnce) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  server().intercept<req_enter_dailyPvp_copy>(
      [](Session& session, const req_enter_dailyPvp_copy&) { session.answer<ack_enter_dailyPvp_copy>(620); });
  tapHandler("onEnterDailyPvpIndianaClicked");
  stage().run(1.5f);
  tapHandler("onEnterDailyPvpIndianaClicked");
  waitForAnswers();
  EXPECT_THAT(server().received<req_enter_dailyPvp_copy>(), SizeIs(1)) << "the second tap came too soon";
  EXPECT_TRUE(shows("The Brawl Pit is not open now."));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  stage().run(0.6f);
  press(*this, "onEnterDailyPvpIndianaClicked");
  EXPECT_THAT(server().received<req_enter_dailyPvp_copy>(), SizeIs(2)) << "past two seconds";

  // The award without a kill, and a summon without diamonds: each refusal says why, and nothing changes.
  server().intercept<req_get_dailyPvp_award>(
      [](Session& session, const req_get_dailyPvp_award&) { session.answer<ack_get_dailyPvp_award>(628); });
  pvp().reqGetDailyPvpAward();
  waitForAnswers();
  EXPECT_TRUE(shows("There is no award to claim yet."));
  EXPECT_EQ(pvp().award_taken, 0);
  server().withSession([](Session& session) { session.character().rmb = 0; });
  press(*this, "onMenuItemWakeUpMonstersClicked");
  EXPECT_TRUE(shows("You have too few diamonds to wake more monsters."));
  EXPECT_EQ(pvp().summon_times, 0);
}

TEST_F(Journey, DailyPvpPageShowsAClosedActivityACoolDownAndOddTables) {
  addCharacter(levelTwelve());
  enterTown();
  // Closed, and nothing killed: only the closed note; the buttons are off.
  server().intercept<req_dailyPvp_role_infor>(
      [](Session& session, const req_dailyPvp_role_infor&) { session.send(ack_dailyPvp_role_infor{}); });
  openPvpPage(*this);
  EXPECT_TRUE(shown({kPage, 3006}));
  EXPECT_EQ(pageText({kPage, 3006}),
            "The Brawl Pit is closed now. Its hours: 12:00-14:00, 19:00-23:00. Come back then for the day's kills.")
      << "both rows that open the pit, the late one joined to the evening's";
  for (const int group : {3001, 3002, 3003, 3007}) EXPECT_FALSE(shown({kPage, group})) << group;
  EXPECT_FALSE(enabled({kPage, 3002, 100, 1}));
  stage().savePng("dailypvp/closed.png");

  // Open, five kills of which three count, and a cool-down of five seconds that counts down on the page.
  server().intercept<req_dailyPvp_role_infor>([](Session& session, const req_dailyPvp_role_infor&) {
    ack_dailyPvp_role_infor answer;
    answer.commonKills = 5;
    answer.running = 1;
    answer.fifthValue = 5;
    answer.summonsToday = 4;
    session.send(answer);
  });
  press(*this, "onMenuItemDailyTaskClicked");
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  EXPECT_EQ(pageText({kPage, 3001, 3}), "(3/3)");
  EXPECT_EQ(pageText({kPage, 3002, 400}), "5");
  EXPECT_FALSE(enabled({kPage, 3002, 100, 1}));
  for (const char* left : {"4", "3", "2", "1"}) {
    stage().run(1.0f);
    EXPECT_EQ(pageText({kPage, 3002, 400}), left);
  }
  stage().run(1.0f);
  EXPECT_TRUE(enabled({kPage, 3002, 100, 1})) << "the cool-down is over";
  EXPECT_FALSE(shown({kPage, 3002, 400}));
  EXPECT_EQ(pageText({kPage, 3007, 200}), "40") << "past its list, the last price holds";
  EXPECT_EQ(pvp().dailyPvpCurrentRoleAwards(), (std::map<int, int>{{kOre, 6}}))
      << "steps 1 to 3 of the kills, the last that earns";
  stage().savePng("dailypvp/cooling.png");

  // A wait of one second: the entry stays shut while that second shows, and opens with the next tick.
  server().intercept<req_dailyPvp_role_infor>([](Session& session, const req_dailyPvp_role_infor&) {
    ack_dailyPvp_role_infor answer;
    answer.commonKills = 3;
    answer.running = 1;
    answer.fifthValue = 1;
    session.send(answer);
  });
  press(*this, "onMenuItemDailyTaskClicked");
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  EXPECT_EQ(pageText({kPage, 3002, 400}), "1");
  EXPECT_TRUE(shown({kPage, 3002, 400}));
  EXPECT_FALSE(enabled({kPage, 3002, 100, 1})) << "the last second of the wait";
  stage().run(1.0f);
  EXPECT_TRUE(enabled({kPage, 3002, 100, 1}));
  EXPECT_FALSE(shown({kPage, 3002, 400}));

  // The rules show while their button is held.
  const engine::Node* rules = test::findByTags(*dailyTasks(), {kPage, 3005, 100});
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(rules->isVisible());
  const engine::Node* button = test::findByTags(*dailyTasks(), {kPage, 70000});
  ASSERT_NE(button, nullptr);
  stage().touchDown(button->getWorldPosition());
  EXPECT_TRUE(rules->isVisible());
  EXPECT_EQ(pageText({kPage, 3005, 100, 12}), "12:00-14:00");
  EXPECT_EQ(pageText({kPage, 3005, 100, 1}), "12:00 - 23:00") << "from the first start to the late row's end";
  stage().savePng("dailypvp/rules.png");
  stage().touchUp(button->getWorldPosition());
  EXPECT_FALSE(rules->isVisible());

  // The day starts afresh while the page shows, the pit closed: its award strip stays away once the rules are let go.
  server().push(ack_dailyPvp_role_infor{});
  waitForAnswers();
  ASSERT_TRUE(shown({kPage, 3006}));
  stage().touchDown(button->getWorldPosition());
  stage().touchUp(button->getWorldPosition());
  for (const engine::Node* child : dailyTasks()->getChildren()) {
    if (dynamic_cast<const DailyTaskView*>(child)) {
      EXPECT_GE(child->getPositionX(), 3000) << "no award strip over the closed pit's note";
    }
  }
}

// The hero waits at the pit's left end: its monsters come to him, as the server moves them, his blows land on them
// there, and theirs on him. Those that fall come back, and he makes the day's kills. When the fighting time is up the
// pit ends, says so, and the hero is back in town.
TEST_F(Journey, DailyPvpMonstersComeToTheHeroWhoFellsThemWhereHeStandsUntilThePitEnds) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  stage().keyDown(engine::kKeyLeft);
  waitUntil([] { return Game::mMainRole->getPositionX() <= Game::mMapLayer->getCurArea().minX() + 15; },
            "the hero at the pit's left end", 30);
  stage().keyUp(engine::kKeyLeft);
  const float end = Game::mMainRole->getPositionX();
  const int life = Game::mMainRole->getHp();
  waitUntil(
      [&] {
        for (const auto& [syncId, monster] : Game::mSyncFightingMgr->getMonsters()) {
          if (!monster || monster->getPositionX() - end > 200) return false;
        }
        return monstersInThePit() == 2;
      },
      "both monsters before the hero", 40);
  waitUntil([&] { return Game::mMainRole->getHp() < life; }, "a monster's blow on the hero", 10);

  test::fightUntil(*this, [] { return pvp().special_kill_count >= 1; });
  EXPECT_EQ(pvp().common_kill_count, 1);
  EXPECT_TRUE(shows("Robin struck down Ogre Chief")) << PrintToString(texts());
  EXPECT_LT(Game::mMainRole->getPositionX() - end, 200) << "fought where he waited";
  EXPECT_TRUE(inThePit());

  // The pit's own come back where it first placed them, a goblin within its refresh time, so that a hero who fights
  // on makes the day's kills in one visit.
  const int goblin = DailyPvpCfgMgr::getDailyPvpCfg(12)->commonMonsterID;
  ASSERT_EQ(monstersInThePit(), 0) << "the chief took the goblin down with him";
  waitUntil([&] { return monstersInThePit(goblin) == 1; }, "a goblin back in the pit", 16);
  test::fightUntil(*this, [] { return pvp().common_kill_count >= 3; });
  EXPECT_TRUE(inThePit());

  // He fights on; the timer counts down to its last second; the fight's end is told as the hero is sent back.
  const auto timer = [] { return FightingUI::current() ? FightingUI::current()->modeTimerText() : std::string(); };
  for (int move = 0; move < 20'000 && inThePit() && timer() > "00:00:05"; ++move) test::playOneMove(*this);
  waitUntil([&] { return timer() == "00:00:01"; }, "the pit's last second", 10);
  waitForTown(3);
  // The end's tip stands its two seconds over the town, none of them behind the loading screen.
  EXPECT_TRUE(shows("This activity is over.")) << PrintToString(texts());
  stage().run(1.9f);
  EXPECT_TRUE(shows("This activity is over.")) << "1.9 s after the town showed";
  EXPECT_EQ(pvp().mLeaveReason, DailyPvpMgr::kStays);
  EXPECT_EQ(pvp().common_kill_count, 3) << "the result's counts";
  EXPECT_GE(pvp().special_kill_count, 1);
}

// A hero who stands still in the pit falls to its monsters: the player sees him fall there, and a second later he is
// back in town, as the pit has no defeat panel, where he is told that he fell rather than that he left.
TEST_F(Journey, DailyPvpHeroWhoFallsInThePitIsToldSoInTown) {
  addCharacter({.name = "Robin", .level = 10});
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  waitUntil([] { return Game::mMainRole->isDead(); }, "the hero's fall", 240);
  stage().run(0.5f);
  EXPECT_TRUE(inThePit()) << "half a second after his fall";
  waitForTown(3);
  EXPECT_TRUE(shows("You fell in the Brawl Pit.")) << PrintToString(texts());
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("You left")))) << "he did not leave it";
  EXPECT_EQ(pvp().mLeaveReason, DailyPvpMgr::kStays);
  EXPECT_THAT(server().received<req_leave_world_scene>(), SizeIs(1));
}

// A leave that the client was given no reason for (the pit neither ended, nor was given up, nor told a death) tells
// a leave, not a fall: the hero still stands.
TEST_F(Journey, DailyPvpLeaveWithNoReasonIsToldAsALeave) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  server().push(ack_leave_world_scene{});
  waitForTown(3);
  EXPECT_FALSE(Game::mMainRole->isDead());
  EXPECT_TRUE(shows("You left the Brawl Pit.")) << PrintToString(texts());
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("You fell")))) << "he did not fall";
  EXPECT_EQ(pvp().mLeaveReason, DailyPvpMgr::kStays);
}

// The pit's ping reads its milliseconds with the word of its band: a loopback answer is smooth, and one held back
// reads as a wait that grows, fair from 100 ms and slow from 300 ms.
TEST_F(Journey, DailyPvpPingReadsInMillisecondsWithTheWordOfItsBand) {
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  const auto ping = [] { return test::textAt(*FightingUI::current(), {2000}); };
  const auto word = [] { return test::textAt(*FightingUI::current(), {2001}); };
  waitUntil([this] { return !server().received<req_ping>().empty(); }, "a ping");
  waitForAnswers();
  stage().run(0.25f);
  EXPECT_THAT(ping(), MatchesRegex("ping : [0-9]+\\.[0-9][0-9]"));
  EXPECT_EQ(word(), "Smooth") << ping();
  server().holdBack<ack_ping>();
  const std::size_t asked = server().received<req_ping>().size();
  waitUntil([&] { return server().received<req_ping>().size() > asked; }, "the next ping");
  const auto shownMs = [&] { return std::stof(ping().substr(std::string("ping : ").size())); };
  waitUntil([&] { return shownMs() >= 100; }, "a wait of 100 ms", 5);
  EXPECT_LT(shownMs(), 300);
  EXPECT_EQ(word(), "Fair") << ping();
  waitUntil([&] { return shownMs() >= 300; }, "a wait of 300 ms", 5);
  EXPECT_EQ(word(), "Slow") << ping();
  server().sendHeldBack();
}

// Back in the pit the same day, after its cool-down, the HUD's box reads the day's kills that the page reads, not a
// fresh day's none.
TEST_F(Journey, DailyPvpPitEnteredAgainTheSameDayReadsTheDaysKills) {
  setWindowSize({960, 640});
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  test::fightUntil(*this, [] { return pvp().common_kill_count >= 1 && pvp().special_kill_count >= 1; });
  EXPECT_THAT(playersBox(), ElementsAre("Players", "Robin", "Goblin Raider 1/3", "Ogre Chief 1/2"));
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();

  openPvpPage(*this);
  EXPECT_EQ(pageText({kPage, 3001, 3}), "(1/3)");
  EXPECT_EQ(pageText({kPage, 3001, 5}), "(1/2)");
  waitUntil([] { return enabled({kPage, 3002, 100, 1}); }, "the end of the cool-down", 40);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the Brawl Pit again");
  EXPECT_THAT(playersBox(), ElementsAre("Players", "Robin", "Goblin Raider 1/3", "Ogre Chief 1/2"));
  stage().savePng("dailypvp/again.png");
}

namespace {

class DailyPvpAtSize : public Journey, public WithParamInterface<engine::Size> {};

}  // namespace

// The award's button is grey until a monster falls: a tap on it says so, and asks the server nothing.
TEST_P(DailyPvpAtSize, GreyClaimSaysWhyAndSendsNothing) {
  setWindowSize(GetParam());
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  ASSERT_FALSE(enabled({kPage, 3003, 100, 1})) << "nothing killed yet";
  stage().run(2.5f);  // the tips of the way there go
  tapHandler("onDailyPvpIndianaRewardClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("There is no award to claim yet.")) << PrintToString(texts());
  EXPECT_THAT(server().received<req_get_dailyPvp_award>(), IsEmpty());
  stage().savePng("dailypvp/grey-claim-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

// At the pit's left end, where the view stops at the wall, the hero stands right of the "Players" box that the HUD
// keeps at the window's left, at the back of the floor as at its front: the box is drawn over the fighters.
TEST_P(DailyPvpAtSize, HeroAtThePitsLeftEndStandsClearOfThePlayersBox) {
  setWindowSize(GetParam());
  addCharacter(levelTwelve());
  enterTown();
  openPvpPage(*this);
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil(inThePit, "the Brawl Pit");
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  const engine::Rect area = Game::mMapLayer->getCurArea();
  const auto* plate = test::findByTags<engine::Node>(*FightingUI::current(), {1700, 1710, 1799});
  ASSERT_NE(plate, nullptr) << "the Players box";
  for (const engine::Key depth : {engine::kKeyUp, engine::kKeyDown}) {
    SCOPED_TRACE(depth == engine::kKeyUp ? "at the back" : "at the front");
    stage().keyDown(engine::kKeyLeft);
    stage().keyDown(depth);
    waitUntil(
        [&] {
          const engine::Point at = Game::mMainRole->getPosition();
          return at.x <= area.minX() + 15 &&
                 (depth == engine::kKeyUp ? at.y >= area.maxY() - 2 : at.y <= area.minY() + 2);
        },
        "the hero in the pit's corner", 30);
    stage().run(2);  // the view glides after him
    stage().keyUp(depth);
    stage().keyUp(engine::kKeyLeft);
    const engine::Rect box = plate->getWorldBoundingBox();
    const engine::Rect figure = Game::mMainRole->getFigureArea();
    EXPECT_FALSE(box.intersects(figure)) << fmt::format(
        "the hero's figure at {:.0f} {:.0f} to {:.0f} {:.0f} under the box at {:.0f} {:.0f} to {:.0f} {:.0f}",
        figure.minX(), figure.minY(), figure.maxX(), figure.maxY(), box.minX(), box.minY(), box.maxX(), box.maxY());
  }
  stage().savePng(fmt::format("dailypvp/left-end-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyPvpAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);
