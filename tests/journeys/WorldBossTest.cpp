// The world boss: from the town's activity hub into the boss's hall, the wait, the ranking, the kill and the result,
// and back to town; the hall stays shut for the rest of the day.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/world/MonsterCfg.h"
#include "core/item/BackBag.h"
#include "core/object/LivingObject.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossMgr.h"
#include "features/worldboss/WorldBossRestoreUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "graph/ObjLayer.h"
#include "practice_server/Session.h"
#include "practice_server/features/BossFight.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/FamesHall.h"
#include "protocol/messages/WorldBoss.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Chat.h"
#include "support/game/Fights.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWorldBoss = 2;
constexpr int kHall = 506951;
constexpr int kBossMonster = 1005;  // the hall's Ogre Chief

/// The boss's life, as its monster row gives it.
int bossHp() { return static_cast<int>(MonsterCfg::getCfg(kBossMonster)->getHp()); }

/// The boss's bar with `life` left.
std::string barOf(int life) { return fmt::format("{}/{}", life, bossHp()); }
constexpr int kLimitTimeCopy = 506601;
constexpr int kMoonDust = 104;
constexpr int kEmberShard = 103;
constexpr int kIronOre = 101;

int bagCount(int item) { return Game::mMainRole->mBackBag->GetItemNum(item); }

WorldBossResultUI* result() { return uiMgr().find<WorldBossResultUI>(); }

/// The place of `name` in the fight's ranking, from 1 at the top, among the three fighters; 0 when it is not there.
/// The ranking stands on the battle HUD, and on the result's panel once the fight is over.
int placeInRanking(const std::string& name) {
  const engine::Node* ranking = nullptr;
  for (engine::Node* root : {static_cast<engine::Node*>(FightingUI::current()), static_cast<engine::Node*>(result())}) {
    for (engine::Node* node : root ? test::allNodes(*root) : std::vector<engine::Node*>{}) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label && label->getString().starts_with("Your damage:") && test::isOnScreen(*label))
        ranking = label->getParent();
    }
  }
  if (!ranking) return 0;
  std::vector<std::pair<float, std::string>> rows;
  for (const engine::Node* node : ranking->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && (label->getString() == "Robin" || label->getString() == "Garrick" || label->getString() == "Lyra")) {
      rows.emplace_back(-label->getWorldBoundingBox().center().y, label->getString());
    }
  }
  std::ranges::sort(rows);
  const auto found = std::ranges::find(rows, name, &std::pair<float, std::string>::second);
  return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

WorldBossMgr& boss() { return *WorldBossMgr::mCurrent; }
ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
bool inHall() { return Game::getMainRoleSceneType() == SceneType::WorldBoss && FightingUI::current(); }

bool goIsEnabled() { return test::findByTags<engine::MenuItem>(*hub(), {1400, 1410, 1411})->isEnabled(); }

void openHubAndGo(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
  ASSERT_EQ(hub()->selectedActivity(), kWorldBoss);
  press(journey, "onMenuItemGoToActivityClicked");
}

void enterHall(Journey& journey) {
  openHubAndGo(journey);
  journey.waitUntil(inHall, "the boss's hall");
}

/// A hero of `level` named `name`, in the hall at that hour of the first day, once its ready count is over.
void fightInTheHallAt(Journey& journey, int hour, int minute, int level, const std::string& name = "Robin") {
  journey.addCharacter({.name = name, .level = level});
  Clock::set(test::onTheFirstDayAt(hour, minute));
  journey.enterTown();
  enterHall(journey);
  journey.waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
}

std::string targetHp() { return test::findByTags<engine::Label>(*FightingUI::current(), {1200, 1202})->getString(); }

/// The boss's life as its bar reads it.
int bossLife() {
  const std::string shown = targetHp();
  return std::stoi(shown.substr(0, shown.find('/')));
}

Journey::Hero levelTwelve() { return {.name = "Robin", .level = 12}; }

ack_enter_boss_scene openHall(int secondsUntilBoss) {
  ack_enter_boss_scene answer;
  answer.sceneId = kHall;
  answer.monsterId = kBossMonster;
  answer.bossHp = bossHp();
  answer.reviveSeconds = 3;
  answer.secondsUntilBoss = secondsUntilBoss;
  return answer;
}

obj_hurts rowOf(const std::string& name, int damage) {
  obj_hurts row;
  row.name = name;
  row.damage = damage;
  return row;
}

}  // namespace

TEST_F(Journey, ActivityHubWorldBossIsFoughtFromTheTownToTheResultAndBack) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  const std::int64_t goldBefore = Game::mMainRole->getGold();
  // The hub's card names the boss's awards before the hall is entered.
  press(*this, "onMenuItemActivityClicked");
  waitUntil([] { return hub() != nullptr; }, "the activity hub");
  const std::string awards = test::findByTags<engine::Label>(*hub(), {1400, 1405})->getString();
  press(*this, "onMenuItemCloseClicked");
  const int pointsBefore = Game::mMainRole->getBattlePoint();
  enterHall(*this);
  EXPECT_THAT(server().received<req_enter_boss_scene>(), ElementsAre(Field(&req_enter_boss_scene::bossKind, 0)));
  EXPECT_EQ(hub(), nullptr) << "the hub closes on entry";
  EXPECT_EQ(boss().mSceneId, kHall);
  EXPECT_EQ(boss().getWaitTime(), 5);

  // The boss comes out three seconds after the hero; until then the count runs, and the right half is masked.
  waitUntil([] { return boss().mIsWaiting; }, "the wait for the boss");
  EXPECT_TRUE(shows("The boss comes out in 00:0"));
  EXPECT_LE(boss().mSecondsToBoss, 5);
  EXPECT_NE(FightingUI::current()->getChildByTag(278182), nullptr);
  // The two practice heroes are asked for, and fight beside the hero.
  waitUntil([] { return boss().mBattleInfos.size() == 2; }, "the other players' copies");
  EXPECT_THAT(server().received<req_role_battle_info>(), SizeIs(2));
  EXPECT_TRUE(shows("Garrick"));
  stage().savePng("worldboss/waiting.png");

  waitUntil([] { return !boss().mIsWaiting; }, "the boss to come out");
  EXPECT_EQ(FightingUI::current()->getChildByTag(278182), nullptr);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");

  // The ranking follows the server's damage, and the bar the boss's hit points.
  waitUntil([] { return boss().mBossHp < bossHp(); }, "the first blows");
  EXPECT_THAT(texts(), IsSupersetOf({"Rank", "Damage", "Garrick", "Lyra", "Robin"}));
  EXPECT_TRUE(shows("Your damage:"));
  EXPECT_TRUE(shows("Ranking bonus:"));
  stage().savePng("worldboss/ranking.png");

  // The hero joins in at the keys until the boss falls: the server counts its blows. The boss is left at 1 but its
  // bar reads none, the fight ends, and the result names the last blow.
  const int rankItemsBefore[] = {bagCount(kMoonDust), bagCount(kEmberShard), bagCount(kIronOre)};
  test::fightUntil(*this, [] { return result() != nullptr; });
  EXPECT_THAT(server().received<req_attack>().size() + server().received<req_skill_hurt>().size(), Gt(0u));
  // The kill pays the boss table's item for the hero's place in the ranking that he reads: Moon Dust for the first,
  // an Ember Shard for the second, Iron Ore for the third.
  waitForAnswers();
  const int place = placeInRanking("Robin");
  ASSERT_GE(place, 1);
  ASSERT_LE(place, 3);
  for (int i = 0; i < 3; ++i) {
    const int item = std::array{kMoonDust, kEmberShard, kIronOre}[static_cast<std::size_t>(i)];
    EXPECT_EQ(bagCount(item) - rankItemsBefore[i], i + 1 == place ? 1 : 0) << "item " << item << " at place " << place;
  }
  server().withSession([](practice::Session& session) {
    EXPECT_GT(session.character().saved["worldBoss"]["bestDamage"].asInt64(), 0) << "the hero's own damage";
  });
  EXPECT_FALSE(shows("Your damage: 0"));
  EXPECT_EQ(Game::getState(), GameState::Won);
  EXPECT_EQ(targetHp(), barOf(0)) << "the fallen boss's bar";
  EXPECT_THAT(result()->resultText(), AnyOf("The world boss has fallen! Garrick struck the last blow.",
                                            "The world boss has fallen! Robin struck the last blow."));
  stage().savePng("worldboss/result.png");

  tapText("To town");  // the words under the castle, as the castle
  waitForAnswers();
  waitForTown();
  EXPECT_EQ(result(), nullptr);
  EXPECT_TRUE(server().received<req_leave_boss_scene>().empty()) << "the panel's button sends no leave";
  EXPECT_EQ(Game::mMainRole->getGold(), goldBefore + 1000);
  // The card named what the kill paid: the gold and the battle points that every fighter takes, and the prize of a
  // place in the first three, which the hero took above.
  EXPECT_GT(Game::mMainRole->getBattlePoint(), pointsBefore);
  EXPECT_THAT(awards, AllOf(HasSubstr("Gold"), HasSubstr("battle points"), HasSubstr("top three")));

  // Today's boss has fallen: the hall refuses, the hero stays in town, and the hub's button works again.
  openHubAndGo(*this);
  EXPECT_TRUE(shows("The boss has already fallen today."));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_TRUE(goIsEnabled());
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_THAT(server().received<req_enter_boss_scene>(), SizeIs(3)) << "the lock was let go";

  // What the server kept outlasts a new login.
  enterTown();
  openHubAndGo(*this);
  EXPECT_TRUE(shows("The boss has already fallen today."));

  // The fight counts once on the daily schedule's card, the refused entries not at all.
  press(*this, "onMenuItemCloseClicked");
  test::openScheduleAtCard(*this, "World Boss");
  stage().savePng("worldboss/schedule.png");
  EXPECT_THAT(texts(), IsSupersetOf({"World Boss", "1/1"})) << "the world boss's card";
}

class WorldBossEnd : public Journey, public WithParamInterface<engine::Size> {};

// At each window size: the ranking's button keeps off the table's titles; once the boss has fallen, keys pressed
// under the victory walk and strike no more, and the bar stays at none; the ranking's damage adds up to the boss's
// life.
TEST_P(WorldBossEnd, FallenBossTakesNoMoreStepsOrBlowsUnderTheVictory) {
  setWindowSize(GetParam());
  addCharacter({.name = "Elwmund", .level = 30});
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  enterHall(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  waitUntil([this] { return shows("Garrick"); }, "the first ranking");
  FightingUI& hud = *FightingUI::current();
  const engine::Node* trophy = test::findByHandler(hud, "onMenuItemShowRankClicked");
  ASSERT_NE(trophy, nullptr);
  for (const char* title : {"Rank", "Name", "Damage"}) {
    const engine::Node* label = test::findByText(hud, title);
    ASSERT_NE(label, nullptr) << title;
    EXPECT_FALSE(trophy->getWorldBoundingBox().intersects(label->getWorldBoundingBox()))
        << "the ranking's button lies on " << title;
  }
  stage().savePng(fmt::format("worldboss/hall-{}.png", GetParam().width));

  test::fightUntil(*this, [] { return result() != nullptr; });
  server().withSession([](practice::Session& session) {
    const practice::BossFight& fight = session.state<practice::BossFight>();
    std::int64_t dealt = fight.own;
    for (const practice::BossHelper& helper : fight.helpers) dealt += helper.dealt;
    EXPECT_EQ(dealt, bossHp()) << "the ranking's damage against the boss's life";
  });
  stage().run(1);  // the last blow's swing ends
  const engine::Point place = Game::mMainRole->getPosition();
  server().forgetReceived();
  test::goOnAtTheKeys(*this);
  EXPECT_EQ(Game::mMainRole->getPosition(), place) << "the hero walked on under the victory";
  EXPECT_THAT(server().received<req_attack>().size() + server().received<req_skill_hurt>().size(), Eq(0u))
      << "blows after the fall";
  EXPECT_EQ(targetHp(), barOf(0));
  stage().savePng(fmt::format("worldboss/fallen-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossEnd, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The notice that an award went by mail, told during the fight, keeps off the ranking board beside the window's middle
// as a notice: in four lines at most, a little over the board's edge where the room beside it would set it in a
// column. It once stood in five lines, "Your bag / is full. The / award / was sent / by mail.", over the hero's head.
TEST_P(WorldBossEnd, MailNoticeBesideTheRankingStaysInFourLines) {
  setWindowSize(GetParam());
  fightInTheHallAt(*this, 20, 5, 30);
  waitUntil([this] { return shows("Garrick"); }, "the first ranking");
  const engine::Node* title = test::findByText(*FightingUI::current(), "Damage");
  ASSERT_NE(title, nullptr) << "the ranking's title";
  const auto* board = test::findByType<engine::NineSlice>(*title->getParent());
  ASSERT_NE(board, nullptr) << "the ranking's board";
  server().withSession([](practice::Session& session) { session.send(notify_bagfull_and_send_mail{}); });
  const std::string text = "Your bag is full. The award was sent by mail.";
  waitForText(text);
  stage().savePng(fmt::format("worldboss/mail-notice-{}.png", GetParam().width));
  const engine::Label* notice = nullptr;
  const engine::Node* plate = nullptr;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (auto* words = dynamic_cast<engine::Label*>(part); words && words->isVisible() && words->getString() == text)
      notice = words;
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part;
  }
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(plate, nullptr) << "the notice's plate";
  EXPECT_LE(notice->getLineCount(), 4) << "a column of words";
  const engine::Rect tip = plate->getWorldBoundingBox();
  const engine::Rect ranking = board->getWorldBoundingBox();
  EXPECT_TRUE(tip.minX() >= 0 && tip.maxX() <= engine::winSize().width) << "the notice leaves the window";
  EXPECT_THAT(test::whatTheNoticeCoversInTheFight(), IsEmpty())
      << "the hero, the boss and those beside him stay in view";
  EXPECT_FALSE(tip.intersects(ranking)) << fmt::format(
      "the notice in {} lines at {:.0f} {:.0f} to {:.0f} {:.0f} over the ranking at {:.0f} {:.0f} to {:.0f} {:.0f}",
      notice->getLineCount(), tip.minX(), tip.minY(), tip.maxX(), tip.maxY(), ranking.minX(), ranking.minY(),
      ranking.maxX(), ranking.maxY());
}

TEST_F(Journey, ActivityHubWorldBossIsLeftThroughTheHudAndRevivesTheHero) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  enterHall(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");

  // A fall in the hall: the panel counts the wait down, and the hero rises in place.
  MainRole& hero = *Game::mMainRole;
  hero.damage(static_cast<int>(hero.getHp()), nullptr, true);
  waitUntil([] { return uiMgr().find<WorldBossRestoreUI>() != nullptr; }, "the revive panel");
  EXPECT_TRUE(shows("You rise again in"));
  stage().savePng("worldboss/revive.png");
  waitUntil([] { return uiMgr().find<WorldBossRestoreUI>() == nullptr; }, "the wait to end", 10);
  waitUntil([&hero] { return !hero.isDead(); }, "the hero to rise");
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::WorldBoss);
  EXPECT_NE(Game::getState(), GameState::Lost);

  // Leaving by the HUD's door asks the server, whose answer takes the hero home.
  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  EXPECT_THAT(server().received<req_leave_boss_scene>(), ElementsAre(Field(&req_leave_boss_scene::sceneId, kHall)));
}

TEST_F(Journey, ActivityHubWorldBossTakesOddData) {
  setWindowSize({960, 640});
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  // The boss is out at once; the list names the hero itself, a player twice, and one whose template has no row.
  const int self = Game::mMainRole->getServerInstID();
  server().intercept<req_enter_boss_scene>([self](practice::Session& session, const req_enter_boss_scene&) {
    notify_enter_act players;
    for (const int id : {self, 501, 501, 502}) {
      obj_roleinfo record;
      record.roleId = id;
      record.roleName = "x";
      players.roles.push_back(record);
    }
    session.send(players);
    session.send(openHall(0));
  });
  server().intercept<req_role_battle_info>([](practice::Session& session, const req_role_battle_info& request) {
    notify_role_battle_info info;
    info.roleId = request.roleId;
    info.name = "勇者 100%s";
    info.templateId = request.roleId == 501 ? 999 : 2;
    info.level = 9;
    info.hp = 500;
    session.send(info);
  });
  enterHall(*this);
  waitForAnswers();
  EXPECT_THAT(boss().mPlayers, SizeIs(2)) << "once each, and never the hero";
  EXPECT_FALSE(boss().mIsWaiting);
  // The copy without a template is not made, and its place stays free.
  EXPECT_THAT(boss().mBattleInfos, ElementsAre(Field(&notify_role_battle_info::roleId, 502)));
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  // Under the count in the window's middle a name is left out; it shows once the count has gone.
  waitUntil([&] { return shows("勇者 100%s"); }, "the copy's name");

  // An empty ranking shows the titles and the hero's own line.
  syn_hurtboss_rank empty;
  empty.ownDamage = 0;
  server().push(empty);
  waitForAnswers();
  EXPECT_TRUE(shows("Your damage: 0"));
  EXPECT_EQ(targetHp(), barOf(bossHp()));

  // A long one, with wide and odd names, and more damage than the boss has: the bar stops at 1.
  syn_hurtboss_rank ranking;
  for (int i = 0; i < 30; ++i)
    ranking.ranking.push_back(rowOf(i % 2 ? "世界ボス%d%%" : "Knight of the Very Long Name", i));
  ranking.damageTaken = bossHp() + 500;
  ranking.ownDamage = 12345;
  ranking.secondFigure = 7;
  server().push(ranking);
  waitForAnswers();
  EXPECT_TRUE(shows("世界ボス%d%%"));
  EXPECT_TRUE(shows("Your damage: 12k")) << "the hero's own line stays on screen";
  EXPECT_TRUE(shows("Ranking bonus: Battle points 7"));
  EXPECT_EQ(targetHp(), barOf(1));
  stage().savePng("worldboss/long-ranking.png");

  // The board's button folds the ranking away, also across a new ranking, and brings it back.
  press(*this, "onMenuItemShowRankClicked");
  EXPECT_FALSE(shows("Your damage: 12k"));
  server().push(ranking);
  waitForAnswers();
  EXPECT_FALSE(shows("Your damage: 12k")) << "a new ranking stays folded";
  press(*this, "onMenuItemShowRankClicked");
  EXPECT_TRUE(shows("Your damage: 12k"));

  // Exactly the boss's hit points leaves 0; a notice of another scene is ignored.
  notify_hp_boss hp;
  hp.damageTaken = bossHp();
  server().push(hp);
  waitForAnswers();
  EXPECT_EQ(targetHp(), barOf(0));

  // The boss gets away: the result shows the lose picture and why, and the fight is lost.
  server().push(notify_boss_fail{});
  waitUntil([] { return result() != nullptr; }, "the result panel");
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_EQ(result()->resultText(), "Time ran out, and the world boss got away.");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
}

TEST_F(Journey, ActivityHubWorldBossShowsFiveOfSixPlayersThroughALongWait) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  // Six others, and a boss two minutes and five seconds away.
  server().intercept<req_enter_boss_scene>([](practice::Session& session, const req_enter_boss_scene&) {
    notify_enter_act players;
    for (int id = 601; id <= 606; ++id) {
      obj_roleinfo record;
      record.roleId = id;
      record.roleName = "p" + std::to_string(id);
      players.roles.push_back(record);
    }
    session.send(players);
    session.send(openHall(125));
  });
  server().intercept<req_role_battle_info>([](practice::Session& session, const req_role_battle_info& request) {
    notify_role_battle_info info;
    info.roleId = request.roleId;
    info.name = "p" + std::to_string(request.roleId);
    info.templateId = 2;
    info.level = 9;
    info.hp = 500;
    session.send(info);
  });
  enterHall(*this);
  waitForAnswers();
  // Each of the six is asked for, but only five copies are made.
  EXPECT_THAT(server().received<req_role_battle_info>(), SizeIs(6));
  EXPECT_THAT(boss().mBattleInfos, SizeIs(5));
  EXPECT_FALSE(shows("p606"));
  // One more player comes: with five shown, nobody more is asked for.
  obj_roleinfo late;
  late.roleId = 607;
  late.roleName = "p607";
  notify_act_add_player added;
  added.role = late;
  server().push(added);
  waitForAnswers();
  EXPECT_THAT(boss().mPlayers, SizeIs(7));
  EXPECT_THAT(server().received<req_role_battle_info>(), SizeIs(6));

  // The wait reads minutes and seconds, and counts down.
  ASSERT_TRUE(boss().mIsWaiting);
  EXPECT_TRUE(shows("The boss comes out in 02:05") || shows("The boss comes out in 02:04"));
  waitUntil([this] { return shows("The boss comes out in 02:03"); }, "the count", 10);
  EXPECT_EQ(Game::getState(), GameState::Won) << "nothing to fight while the boss is away";

  // A late "enter" for another hall while the hero is out of town changes nothing.
  ack_enter_boss_scene lateAnswer = openHall(0);
  lateAnswer.sceneId = kHall + 1;
  server().push(lateAnswer);
  waitForAnswers();
  EXPECT_EQ(boss().mSceneId, kHall);
  EXPECT_EQ(Game::mMainRole->getSceneID(), kHall);
  EXPECT_TRUE(boss().mIsWaiting);

  // The boss comes out before its time: the wait ends, and the ready count starts the fight.
  server().push(notify_boss_created{});
  waitForAnswers();
  EXPECT_FALSE(boss().mIsWaiting);
  EXPECT_EQ(FightingUI::current()->getChildByTag(278182), nullptr);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
}

TEST_F(Journey, ActivityHubWorldBossIsAwaitedPastTheEndOfItsCount) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  // The boss is two seconds away, and the server is late to announce it.
  server().intercept<req_enter_boss_scene>(
      [](practice::Session& session, const req_enter_boss_scene&) { session.send(openHall(2)); });
  enterHall(*this);
  waitUntil([] { return boss().mIsWaiting; }, "the wait for the boss");
  waitForText("The boss is coming!");
  stage().run(3);
  EXPECT_TRUE(shows("The boss is coming!")) << "the count stops at 0, and the label waits for the server";
  EXPECT_EQ(boss().mSecondsToBoss, 0);
  EXPECT_TRUE(boss().mIsWaiting);
  EXPECT_NE(FightingUI::current()->getChildByTag(278182), nullptr);

  server().push(notify_boss_created{});
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  EXPECT_FALSE(shows("The boss is coming!"));
}

TEST_F(Journey, ActivityHubWorldBossHallRunsTheHudsTimerAndPanels) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  server().intercept<req_enter_boss_scene>(
      [](practice::Session& session, const req_enter_boss_scene&) { session.send(openHall(0)); });
  enterHall(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  FightingUI& hud = *FightingUI::current();

  // A mode without a time makes no timer; one of three seconds counts 3, 2, 1 and then stops where it is.
  hud.startModeTimer(0, 0);
  stage().step(2);
  EXPECT_FALSE(hud.hasModeTimer());
  hud.startModeTimer(3, 0);
  waitUntil([&hud] { return hud.hasModeTimer(); }, "the timer");
  EXPECT_EQ(hud.modeTimerText(), "00:00:03");
  EXPECT_TRUE(shows("Time left"));
  waitUntil([&hud] { return hud.modeTimerText() == "00:00:01"; }, "two ticks");
  stage().step(3 * 60);
  EXPECT_EQ(hud.modeTimerText(), "00:00:01") << "the third tick ends the time, and nothing counts below it";
  hud.closeShowLimitTimer();
  EXPECT_FALSE(hud.hasModeTimer());
  EXPECT_EQ(Game::getState(), GameState::Won);
  hud.closeShowPvpTimer();  // without a timer: nothing

  // The limit-time kill's lines, with the sample copy's awards at 50, 150 and 300 points; the kills are the second
  // figure.
  hud.createStartLimitActivity();
  hud.readScoreAward(kLimitTimeCopy);
  ASSERT_TRUE(hud.hasScoreAwards());
  hud.showDeadCountAndIntegral(99, 4);
  EXPECT_TRUE(shows("Kills: 4"));
  hud.showLimitActAward(40);
  EXPECT_FALSE(shows("Award earned")) << "below the first award";
  hud.showLimitActAward(160);
  EXPECT_TRUE(shows("Award earned: Silver chest"));
  EXPECT_TRUE(shows("Next award at 300 points: Golden chest"));
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("150 points")))) << "the award's score stands once, in its line's words";
  hud.showLimitActAward(300);
  EXPECT_TRUE(shows("Award earned: Golden chest"));
  EXPECT_FALSE(shows("Next award")) << "nothing beyond the top award";
  hud.readScoreAward(kHall);
  EXPECT_FALSE(hud.hasScoreAwards()) << "a copy without a row has none";

  // The hall of fame's awards, three to a page.
  showFamousTips(true, "item 101*2;item 103*1;gold 500*1;exp 200*1;batpoint 30*1;item 104*3;rmb 5*1");
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(result()->awards().size(), 7u);
  EXPECT_EQ(result()->awardPages(), 3);
  EXPECT_TRUE(test::findByTags<engine::Node>(*result(), {1200, 1300, 1330})->isVisible());
  const auto arrow = [](const char* handler) { return test::findByHandler(*result(), handler) != nullptr; };
  EXPECT_FALSE(arrow("onMenuItemLeftClicked")) << "no arrow before the first page";
  EXPECT_TRUE(arrow("onMenuItemRightClicked"));
  press(*this, "onMenuItemRightClicked");
  EXPECT_TRUE(arrow("onMenuItemLeftClicked"));
  press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(result()->awardPage(), 3);
  EXPECT_FALSE(arrow("onMenuItemRightClicked")) << "no arrow after the last page";
  EXPECT_EQ(test::findByTags<engine::Node>(*result(), {1200, 1300, 1501})->getChildCount(), 1);
  EXPECT_EQ(test::findByTags<engine::Node>(*result(), {1200, 1300, 1502})->getChildCount(), 0);
  press(*this, "onMenuItemLeftClicked");
  EXPECT_EQ(result()->awardPage(), 2);
  EXPECT_TRUE(arrow("onMenuItemRightClicked"));
  // The hall's button, or the words under it, closes the panel and asks for the hall, whose answer takes the player
  // home.
  tapText("To the hall");
  waitForAnswers();
  EXPECT_EQ(result(), nullptr);
  EXPECT_THAT(server().received<req_fameshall_fameslist>(), SizeIs(1));
  waitForTown();

  showFamousTips(true, "item 101*1;gold 5*1;exp 9*1");
  EXPECT_EQ(result()->awardPages(), 1);
  EXPECT_FALSE(test::findByTags<engine::Node>(*result(), {1200, 1300, 1330})->isVisible()) << "three need no arrows";
  uiMgr().closeScreen(result());

  // The defend statue's time reads as minutes and seconds; its buttons become "Again" and "To town".
  showDefendStatue(false, 4, 125);
  EXPECT_EQ(result()->resultText(), "Waves held: 4, in 2 min 5 s. Each wave held has paid its kills.");
  EXPECT_FALSE(test::findByTags<engine::Node>(*result(), {1200, 1210, 1211})->isVisible());
  EXPECT_TRUE(test::findByTags<engine::Node>(*result(), {1200, 1210, 1212})->isVisible());
  uiMgr().closeScreen(result());

  // A wait of 0 closes the revive panel as it opens.
  showWorldBossRestore(0, 0);
  stage().step(2);
  EXPECT_EQ(uiMgr().find<WorldBossRestoreUI>(), nullptr);
}

// In the hall, with the pet at the hero's side: the others who wait there stand apart, so that no two names lie over
// each other, and the chat's button stands beside the pet's portrait, not over it; in either window.
TEST_F(Journey, ActivityHubWorldBossHallKeepsTheNamesAndTheChatApart) {
  addCharacter(levelTwelve(), [](practice::Character& character) {
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter pet
  });
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    ASSERT_NE(Game::mMainRole->getActivedPet(), nullptr);
    enterHall(*this);
    waitUntil([] { return boss().mBattleInfos.size() == 2; }, "the other players' copies");
    stage().run(0.5f);
    stage().savePng(fmt::format("worldboss/hall_{}x{}.png", window.width, window.height));

    std::vector<const engine::Label*> names;
    for (engine::Node* node : test::allNodes(*Game::mMainRole->mHeadStuffNode)) {
      if (const auto* label = dynamic_cast<const engine::Label*>(node); label && test::isOnScreen(*label))
        names.push_back(label);
    }
    for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Role)) {
      const auto* other = dynamic_cast<LivingObject*>(object);
      auto* name = other ? dynamic_cast<engine::Label*>(other->mNameLabel.get()) : nullptr;
      if (!name) continue;
      names.push_back(name);
      // Just over the head, as the hero's stands, whatever the calling's figure.
      const float gap = test::inkInWindow(*name).value_or(engine::Rect()).minY() - other->getFigureArea().maxY();
      EXPECT_GE(gap, 0) << name->getString() << "'s name on the head";
      EXPECT_LE(gap, 16) << name->getString() << "'s name high over the head";
    }
    ASSERT_THAT(names, SizeIs(Ge(3u))) << "the hero's name and the two others'";
    // Read with the HUD over them, as the HUD keeps them: none over another, nor under a text or a button of it.
    FightingUI& hud = *FightingUI::current();
    for (const std::string& finding : test::textFitFindings(hud, "FightingUI", {}, {.scene = true})) {
      EXPECT_THAT(finding, Not(HasSubstr("the name"))) << "a name over another, or under the HUD";
    }

    const engine::Node* pet = test::findByTags(hud, {1500});
    const engine::Node* chat = test::findByTags(hud, {11000, 1200, 1201});
    ASSERT_TRUE(test::isOnScreen(*pet) && test::isOnScreen(*chat)) << "the pet's panel and the chat's button";
    engine::Rect panel;
    for (engine::Node* part : test::allNodes(*test::findByTags(hud, {1500}))) {
      if (!test::isOnScreen(*part) || part->getContentSize().width <= 0) continue;
      panel = panel.size.width > 0 ? panel.united(part->getWorldBoundingBox()) : part->getWorldBoundingBox();
    }
    EXPECT_FALSE(chat->getWorldBoundingBox().intersects(panel)) << "the chat over the pet's portrait";
    for (const std::string& finding : test::textFitFindings(hud, "FightingUI", {"Robin", "Garrick", "Lyra"})) {
      EXPECT_THAT(finding, Not(HasSubstr("FightingUI/11000"))) << "the chat covers a text";
    }
  }
}

// The hall's HUD as a player reads it, in either window: the count to the boss inside its band, and, once the fight
// runs, the damage ranking's columns clear of the names over the hero and its pet.
TEST_F(Journey, ActivityHubWorldBossHudTextsFitWhileAwaitedAndFought) {
  addCharacter(levelTwelve(), [](practice::Character& character) {
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter pet
  });
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    enterHall(*this);
    waitUntil([] { return boss().mIsWaiting; }, "the wait for the boss");
    waitUntil([] { return boss().mBattleInfos.size() == 2; }, "the other players' copies");
    stage().run(0.5f);
    stage().savePng(fmt::format("worldboss/awaited_{}x{}.png", window.width, window.height));
    EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true}), IsEmpty())
        << "awaited";

    waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
    waitUntil([] { return boss().mBossHp < bossHp(); }, "the first blows");
    stage().run(0.5f);
    stage().savePng(fmt::format("worldboss/fought_{}x{}.png", window.width, window.height));
    // The names stand in the hall, under the HUD, and are read with it. A name that would lie under a caption of the
    // HUD is left out, so both must be shown.
    EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true}), IsEmpty())
        << "fought";
    std::vector<const engine::Label*> names;
    const std::vector<LivingObject*> standing{Game::mMainRole, Game::mMainRole->getActivedPet()};
    for (const LivingObject* object : standing) {
      ASSERT_NE(object, nullptr);
      for (engine::Node* holder : {object->mHeadStuffNode.get(), object->mNameLabel.get()}) {
        for (engine::Node* node : holder ? test::allNodes(*holder) : std::vector<engine::Node*>{}) {
          if (const auto* name = dynamic_cast<const engine::Label*>(node); name && test::isOnScreen(*name))
            names.push_back(name);
        }
      }
    }
    // The pet's name waits while the pet stands at the hero's side, across his figure, where its name would rise onto
    // his.
    const bool atTheHerosSide = Game::mMainRole->getFigureArea().intersects(standing[1]->getFigureArea());
    ASSERT_THAT(names, SizeIs(atTheHerosSide ? 1u : 2u)) << "the hero's name and its pet's, in view";
  }
}

// The ranking's button stands between the count to the boss and the ranking, in either window: the count's band
// starts right of it, and the ranking's plate ends left of it, so that the player reads both and taps the button.
class WorldBossBoard : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WorldBossBoard, KeepsTheCountAndTheRankingOffTheRankButton) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 30});
  Clock::set(test::onTheFirstDayAt(20, 2));  // before the boss comes out
  enterTown();
  enterHall(*this);
  waitUntil([] { return boss().mIsWaiting; }, "the wait for the boss");
  stage().run(0.5f);
  const int width = static_cast<int>(GetParam().width);
  stage().savePng(fmt::format("worldboss/board_awaited_{}.png", width));
  FightingUI& hud = *FightingUI::current();
  const engine::Node* button = test::findByHandler(hud, "onMenuItemShowRankClicked");
  ASSERT_TRUE(button && test::isOnScreen(*button)) << "the ranking's button";
  const engine::Node* arrow = button->getParent()->getParent()->getChildByTag(1703);
  ASSERT_NE(arrow, nullptr);
  const auto buttonBox = [&] { return button->getWorldBoundingBox().united(arrow->getWorldBoundingBox()); };
  const engine::Node* state = test::findByTags(hud, {1800});
  ASSERT_TRUE(test::isOnScreen(*state)) << "the count's band";
  const engine::Rect band = state->getChildren().front()->getWorldBoundingBox();
  EXPECT_FALSE(band.intersects(buttonBox())) << "the count's band at " << PrintToString(band)
                                             << " over the ranking's button at " << PrintToString(buttonBox());
  EXPECT_THAT(test::textFitFindings(hud, "FightingUI", {}, {.scene = true}), IsEmpty()) << "awaited";

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  waitUntil([] { return placeInRanking("Robin") > 0; }, "the ranking");
  stage().run(0.5f);
  stage().savePng(fmt::format("worldboss/board_fought_{}.png", width));
  const engine::Node* plate = test::findByTags(hud, {1700, 1710, 1799});
  ASSERT_TRUE(test::isOnScreen(*plate)) << "the ranking's plate";
  EXPECT_FALSE(plate->getWorldBoundingBox().intersects(buttonBox()))
      << "the ranking at " << PrintToString(plate->getWorldBoundingBox()) << " under the ranking's button at "
      << PrintToString(buttonBox());
  EXPECT_THAT(test::textFitFindings(hud, "FightingUI", {}, {.scene = true}), IsEmpty()) << "fought";

  // A hero who falls beside the ranking rises through the revive panel: the watch over a fallen hero, which would take
  // the count's band, does not come here, and nothing meets the button that the ranking moved.
  MainRole& hero = *Game::mMainRole;
  hero.damage(static_cast<int>(hero.getHp()), nullptr, true);
  waitUntil([] { return uiMgr().find<WorldBossRestoreUI>() != nullptr; }, "the revive panel");
  stage().run(0.5f);
  stage().savePng(fmt::format("worldboss/board_fallen_{}.png", width));
  EXPECT_FALSE(test::isOnScreen(*state)) << "the count's band, beside the ranking";
  const engine::Rect revive =
      test::findByType<engine::NineSlice>(*uiMgr().find<WorldBossRestoreUI>())->getWorldBoundingBox();
  const engine::Node* ranking = test::findByTags(hud, {1700, 1710, 1799});  // the ranking's lines come anew each time
  ASSERT_TRUE(ranking && test::isOnScreen(*ranking)) << "the ranking's plate";
  for (const engine::Rect& under : {buttonBox(), ranking->getWorldBoundingBox()}) {
    EXPECT_FALSE(revive.intersects(under)) << "the revive panel at " << PrintToString(revive) << " over the ranking or "
                                           << "its button at " << PrintToString(under);
  }
  EXPECT_THAT(test::textFitFindings(hud, "FightingUI", {}, {.scene = true}), IsEmpty()) << "fallen";
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossBoard, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The victory's panel stands beside the fight's ranking, in either window: the player reads his place, his damage and
// the bonus that it earned beside the panel, and the bonus comes with the gold.
class WorldBossVictory : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WorldBossVictory, LeavesTheRankingToBeReadBesideItAndPaysItsBonus) {
  setWindowSize(GetParam());
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  const int pointsBefore = Game::mMainRole->getBattlePoint();
  enterHall(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  const engine::Node* button = test::findByHandler(*FightingUI::current(), "onMenuItemShowRankClicked");
  ASSERT_NE(button, nullptr) << "the ranking's button, through the fight";
  const engine::Node* arrow = button->getParent()->getParent()->getChildByTag(1703);
  ASSERT_NE(arrow, nullptr);
  test::fightUntil(*this, [] { return result() != nullptr; });
  waitForAnswers();
  stage().savePng(fmt::format("worldboss/victory_{}.png", static_cast<int>(GetParam().width)));

  // The ranking's lines, the hero's row and his own two lines below it among them.
  const engine::Node* ranking = nullptr;
  for (engine::Node* node : test::allNodes(scene())) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && label->getString().starts_with("Your damage:") && test::isOnScreen(*label))
      ranking = label->getParent();
  }
  ASSERT_NE(ranking, nullptr) << "the ranking";
  std::vector<engine::Label*> lines;
  const engine::Label* bonus = nullptr;
  for (engine::Node* node : ranking->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*label)) continue;
    lines.push_back(label);
    if (label->getString().starts_with("Ranking bonus: Battle points ")) bonus = label;
  }
  const auto said = [&] {
    std::vector<std::string> texts;
    for (const engine::Label* line : lines) texts.push_back(line->getString());
    return texts;
  };
  EXPECT_THAT(said(), IsSupersetOf({"Rank", "Robin", "Garrick", "Lyra"}));
  ASSERT_NE(bonus, nullptr);
  const engine::Node* frame = nullptr;
  for (const engine::Node* part : test::findByTags<engine::Node>(*result(), {1200})->getChildren()) {
    if (dynamic_cast<const engine::NineSlice*>(part)) frame = part;
  }
  ASSERT_NE(frame, nullptr);
  const engine::Rect panel = frame->getWorldBoundingBox();
  const engine::Rect window({}, GetParam());
  EXPECT_TRUE(window.contains(panel.origin) && window.contains({panel.maxX(), panel.maxY()}))
      << "the panel inside the window, at " << testing::PrintToString(panel);
  for (const engine::Label* line : lines) {
    EXPECT_FALSE(line->getWorldBoundingBox().intersects(panel))
        << '"' << line->getString() << "\" under the panel at " << testing::PrintToString(panel);
  }
  // The shade that dims the fight under the panel leaves the ranking bright.
  engine::Node* shade = test::findByType<engine::ColorLayer>(*result());
  ASSERT_NE(shade, nullptr) << "the panel's shade";
  for (engine::Label* line : lines) {
    const test::Covering shaded = test::covering(stage(), *shade, *line);
    EXPECT_GT(shaded.painted, 0u) << '"' << line->getString() << '"';
    EXPECT_EQ(shaded.covered, 0u) << '"' << line->getString() << "\" dimmed by the shade";
  }
  EXPECT_THAT(test::textFitFindings(*result(), "WorldBossResultUI", {}), IsEmpty());
  // The ranking's button, and the arrow beside it, are cut by no border of the panel: clear of it, wholly under it, or
  // put away with the ranking final.
  for (const engine::Node* part : {button, arrow}) {
    if (!test::isOnScreen(*part)) continue;
    const engine::Rect box = part->getWorldBoundingBox();
    EXPECT_TRUE(!box.intersects(panel) || (panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()})))
        << "the ranking's " << (part == button ? "button" : "arrow") << " at " << testing::PrintToString(box)
        << " is cut by the panel at " << testing::PrintToString(panel);
  }
  // Nor does the panel's frame or its crest run through the hall's name at the HUD's top right.
  const engine::Node* hall = test::findByText(*FightingUI::current(), "Ogre King's Hall");
  ASSERT_TRUE(hall && test::isOnScreen(*hall)) << "the hall's name";
  const engine::Node* crest = test::findByTags<engine::Node>(*result(), {1200, 1201});
  for (const engine::Node* part : {frame, crest}) {
    EXPECT_FALSE(part->getWorldBoundingBox().intersects(hall->getWorldBoundingBox()))
        << "the panel's " << (part == frame ? "frame" : "crest") << " at "
        << testing::PrintToString(part->getWorldBoundingBox()) << " across the hall's name at "
        << testing::PrintToString(hall->getWorldBoundingBox());
  }

  // The bonus that the ranking named is paid in battle points.
  const int earned = std::stoi(bonus->getString().substr(std::string("Ranking bonus: Battle points ").size()));
  EXPECT_GT(earned, 0) << "the hero struck the boss";
  EXPECT_EQ(Game::mMainRole->getBattlePoint(), pointsBefore + earned);

  // A last ranking that comes after the panel opens, one row longer, is drawn where the player reads it, on its ground,
  // and nowhere else.
  syn_hurtboss_rank late;
  late.ranking = {rowOf("Robin", 4321), rowOf("Garrick", 3000), rowOf("Lyra", 2000), rowOf("Wren", 1000)};
  late.damageTaken = bossHp();
  late.ownDamage = 4321;
  late.secondFigure = earned;
  server().push(late);
  waitForAnswers();
  stage().savePng(fmt::format("worldboss/victory_late_{}.png", static_cast<int>(GetParam().width)));
  std::vector<const engine::Label*> own;
  for (engine::Node* node : test::allNodes(scene())) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && label->getString().starts_with("Your damage:") && test::isOnScreen(*label)) own.push_back(label);
  }
  ASSERT_THAT(own, SizeIs(1)) << "one ranking, the one beside the panel";
  EXPECT_EQ(own[0]->getString(), "Your damage: 4321");
  const engine::Node* ground = test::findByTags<engine::Node>(*result(), {4000, 4001});
  ASSERT_NE(ground, nullptr) << "the ranking's ground";
  for (const engine::Node* node : own[0]->getParent()->getChildren()) {
    const auto* line = dynamic_cast<const engine::Label*>(node);
    if (!line || !test::isOnScreen(*line)) continue;
    const engine::Rect box = line->getWorldBoundingBox();
    EXPECT_TRUE(ground->getWorldBoundingBox().contains(box.origin) &&
                ground->getWorldBoundingBox().contains({box.maxX(), box.maxY()}))
        << '"' << line->getString() << "\" off its ground";
    EXPECT_FALSE(box.intersects(panel)) << '"' << line->getString() << "\" under the panel";
  }
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossVictory, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A second result shown on the open panel centres its short row of awards where the first did, not a step further.
TEST_F(Journey, WorldBossResultCentresAShortRowOfAwardsAgainInTheSamePlace) {
  addCharacter({.level = 20});
  enterTown();
  showFamousTips(true, "item 101*2;gold 500*1");
  stage().step(2);
  ASSERT_NE(result(), nullptr);
  const auto holders = [] {
    std::vector<engine::Point> places;
    for (int i = 0; i < WorldBossResultUI::kAwardsPerPage; ++i)
      places.push_back(test::findByTags(*result(), {1200, 1300, 1501 + i})->getPosition());
    return places;
  };
  const std::vector<engine::Point> first = holders();
  result()->setShowFamousResult(true, "item 101*2;gold 500*1");
  stage().step(2);
  EXPECT_EQ(holders(), first);
}

// Outside a town the open chat's mask takes every tap behind it, the battle HUD's chat button's too: the button gives
// way while the chat is open, and as the chat's own close closes it, it is back and opens the chat at its first tap.
TEST_F(Journey, WorldBossChatButtonGivesWayToTheOpenChat) {
  fightInTheHallAt(*this, 20, 0, 10);
  const auto chatInView = [] {
    engine::EditBox* line = test::chatInput();
    return line && test::isOnScreen(*line);
  };
  const auto button = [] {
    return test::findByTags(*FightingUI::current(),
                            {fighting_ui::kChat, fighting_ui::kChatMenu, fighting_ui::kChatButton});
  };
  ASSERT_NE(button(), nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    press(*this, "onMenuItemChartClicked");
    waitUntil(chatInView, "the chat, at the first tap");
    EXPECT_FALSE(test::isOnScreen(*button())) << "the battle HUD's chat button under the chat's mask";
    stage().savePng("worldboss/chat-open.png");
    press(*this, "onMenuItemCloseClicked");
    waitUntil([&] { return !chatInView(); }, "the chat closed by its own button");
    EXPECT_TRUE(test::isOnScreen(*button())) << "the battle HUD's chat button, once the chat is closed";
  }
}

// The practice world's two heroes, whose blows the ranking counts, stand and fight in the hall for as long as their
// damage climbs: none lies fallen, or is gone, while the boss still loses life by his hand.
TEST_F(Journey, WorldBossHelpersStandWhileTheirDamageClimbs) {
  fightInTheHallAt(*this, 20, 0, 30);
  const auto standing = [](const std::string& name) {
    for (engine::Node* node : Game::mObjLayer->getChildren()) {
      const auto* fighter = dynamic_cast<const LivingObject*>(node);
      if (fighter && fighter->getName() == name && !fighter->isDead()) return true;
    }
    return false;
  };
  constexpr float kLooked = 90;  // seconds; the boss felled them in about 15 before
  std::string fault;
  for (float at = 0; at < kLooked && result() == nullptr && fault.empty(); at += 1) {
    stage().run(1);
    for (const char* helper : {"Garrick", "Lyra"}) {
      if (!standing(helper)) fault = fmt::format("{} not standing {} s into the fight", helper, at + 1);
    }
  }
  if (!fault.empty()) stage().savePng("worldboss/helper-fallen.png");
  EXPECT_EQ(fault, "");
  EXPECT_GT(placeInRanking("Garrick"), 0);
}

// The boss's bar follows the server's count alone: while the practice world's two heroes strike it and the hero
// stands apart, the life it reads only falls, in either window; the heroes' blows in this hall are shown, and the
// server counts them.
class WorldBossBar : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WorldBossBar, OnlyFallsWhileTheOthersStrike) {
  setWindowSize(GetParam());
  fightInTheHallAt(*this, 20, 0, 30);
  constexpr float kLooked = 40;  // seconds; the bar sprang back within a few
  constexpr float kStep = 0.35f;
  int last = bossLife();
  const int first = last;
  std::string fault;
  for (float at = 0; at < kLooked && result() == nullptr && fault.empty(); at += kStep) {
    stage().run(kStep);
    const int now = bossLife();
    if (now > last) fault = fmt::format("the bar rose from {} to {} {:.1f} s into the fight", last, now, at + kStep);
    last = now;
  }
  if (!fault.empty()) stage().savePng(fmt::format("worldboss/bar-rose-{}.png", GetParam().width));
  EXPECT_EQ(fault, "");
  EXPECT_LT(last, first) << "the boss lost no life to the others' blows";
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossBar, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A hero who comes two minutes before the hall's hours end fights until they end, not the fight's whole five minutes:
// at 20:30 the boss gets away and the fight is lost.
TEST_F(Journey, WorldBossGetsAwayAsItsHoursEnd) {
  fightInTheHallAt(*this, 20, 28, 10);
  const std::time_t hoursEnd = test::onTheFirstDayAt(20, 30);
  constexpr std::time_t kTold = 2;  // the server's tick and the notice's way to the client
  waitUntil([&] { return result() != nullptr || Clock::now() > hoursEnd + kTold; }, "the hall's hours to end", 180);
  ASSERT_NE(result(), nullptr) << "the fight went on past 20:30, to " << Clock::now() - hoursEnd << " s after";
  EXPECT_EQ(Game::getState(), GameState::Lost);
  stage().savePng("worldboss/got-away.png");
  EXPECT_EQ(result()->resultText(), "Time ran out, and the world boss got away.");
  EXPECT_THAT(test::textFitFindings(*result(), "WorldBossResultUI", {}), IsEmpty());
  EXPECT_GE(Clock::now(), hoursEnd) << "the boss got away before the hours ended";
  EXPECT_GT(boss().mBossHp, 0);
}

// A hero of the boss's own level who comes as the hall opens walks to the boss by the stick, finds it with most of its
// life, and strikes it with the attack button for half a minute before the others fell it; he reads his own damage in
// the ranking, in either window.
class WorldBossComer : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WorldBossComer, WalksToTheBossByTheStickAndFightsItForHalfAMinute) {
  constexpr float kFought = 30;  // seconds of blows that a player who came in time may expect
  setWindowSize(GetParam());
  fightInTheHallAt(*this, 20, 0, 10);
  FightingUI& hud = *FightingUI::current();
  ASSERT_NE(boss().mBoss.get(), nullptr) << "the boss in the hall";
  const engine::Point stick = hud.GetJoyStickPointer()->ring()->getWorldBoundingBox().center();
  const auto gap = [] {
    const WorldBoss* foe = boss().mBoss.get();
    return foe ? foe->getPosition() - Game::mMainRole->getPosition() : engine::Point();
  };
  const auto standing = [] { return result() == nullptr; };
  const auto thumb = [&](engine::Point tilt, float seconds) {
    stage().touchDown(stick);
    stage().touchMove(stick + tilt);
    stage().run(seconds);
    stage().touchUp(stick + tilt);
  };

  // Up to him by the stick, the thumb held toward him.
  const auto near = [&] { return std::abs(gap().x) < 120 && std::abs(gap().y) < 25; };
  float walked = 0;
  for (; walked < 60 && standing() && !near(); walked += 0.25f) {
    const engine::Point to = gap();
    thumb({std::abs(to.x) < 120 ? 0.0f : (to.x > 0 ? 60.0f : -60.0f),
           std::abs(to.y) < 25 ? 0.0f : (to.y > 0 ? 60.0f : -60.0f)},
          0.25f);
  }
  ASSERT_TRUE(standing()) << "the boss fell before the hero reached it, " << walked << " s on";
  ASSERT_TRUE(near()) << "the hero never reached the boss: " << PrintToString(gap()) << " away";
  EXPECT_GT(boss().mBossHp, bossHp() / 2) << "the boss's life as the hero reached it, " << walked << " s on";
  if ((gap().x > 0) == Game::mMainRole->isFaceLeft()) thumb({gap().x > 0 ? 60.0f : -60.0f, 0}, 0.1f);

  // Then the attack button, a tap at a time.
  const engine::Node* attack = nullptr;
  for (engine::Node* node : test::allNodes(hud)) {
    if (dynamic_cast<AttackButton*>(node) && !node->getChildren().empty()) attack = node->getChildren().front();
  }
  ASSERT_NE(attack, nullptr) << "the attack button";
  float fought = 0;
  int life = bossLife();
  std::string rose;
  for (; fought < kFought && standing(); fought += 0.4f) {
    stage().tap(*attack);
    stage().run(0.4f);
    if (bossLife() > life && rose.empty()) rose = fmt::format("from {} to {}, {:.1f} s in", life, bossLife(), fought);
    life = bossLife();
  }
  EXPECT_EQ(rose, "") << "the boss's bar rose as the hero struck it";
  waitForAnswers();
  stage().savePng(fmt::format("worldboss/comer-{}.png", GetParam().width));
  EXPECT_TRUE(standing()) << "the boss fell " << fought << " s after the hero reached it";
  std::string own;
  for (engine::Node* node : test::allNodes(hud)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && label->getString().starts_with("Your damage:") && test::isOnScreen(*label)) own = label->getString();
  }
  EXPECT_THAT(own, AllOf(StartsWith("Your damage: "), Not(Eq("Your damage: 0"))));
  EXPECT_GT(placeInRanking("Robin"), 0) << "his row in the ranking";
  server().withSession([](practice::Session& session) {
    EXPECT_GT(session.state<practice::BossFight>().own, 0) << "the server counted his blows";
  });
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossComer, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The hero who stands still at the hall's entry, his head in the open beside the ranking, reads his own name over it
// through the fight, in either window; and the others' names, moved in whole where the window's side would cut them,
// keep a space off it.
class WorldBossNames : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WorldBossNames, ShowTheHerosOwnBesideTheRankingAndKeepInsideTheWindow) {
  setWindowSize(GetParam());
  fightInTheHallAt(*this, 20, 26, 30, "Isenric");  // a name as wide as most players'
  const engine::Rect window({}, engine::winSize());
  int looks = 0;
  int named = 0;
  std::vector<std::string> atTheEdge;
  for (int look = 0; look < 20 && result() == nullptr; ++look) {
    stage().run(0.5f);
    ++looks;
    for (engine::Node* node : test::allNodes(*Game::mMainRole->mHeadStuffNode)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label && label->getString() == "Isenric" && test::isOnScreen(*label)) ++named;
    }
    for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Role)) {
      const auto* other = dynamic_cast<LivingObject*>(object);
      auto* name = other ? dynamic_cast<engine::Label*>(other->mNameLabel.get()) : nullptr;
      if (!name || !test::isOnScreen(*name)) continue;
      const std::optional<engine::Rect> ink = test::inkInWindow(*name);
      if (ink && (ink->minX() < window.minX() + 2 || ink->maxX() > window.maxX() - 2))
        atTheEdge.push_back(fmt::format("{} at {:.0f}-{:.0f}", name->getString(), ink->minX(), ink->maxX()));
    }
  }
  stage().savePng(fmt::format("worldboss/names-{}.png", GetParam().width));
  EXPECT_EQ(named, looks) << "the hero's own name over his head, of " << looks << " looks";
  EXPECT_THAT(atTheEdge, IsEmpty()) << "a name against the window's side";
}

INSTANTIATE_TEST_SUITE_P(Journey, WorldBossNames, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
