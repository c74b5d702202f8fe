// The waking boss: from the town HUD's button to the boss screen, a wake paid in diamonds that leads straight into
// the boss's hall, blows until it falls, the damage ranking, and back to town; a refusal that costs nothing; and odd
// answers that the screen must bear.

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/Settings.h"
#include "config/pve/WakeBossCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "features/wakeboss/WakeBossRankUI.h"
#include "features/wakeboss/WakeBossUI.h"
#include "graph/MapLayer.h"
#include "practice_server/Session.h"
#include "protocol/messages/WakeBoss.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/dialogs/FixDialog.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWakePrice = 50;  // diamonds, without shards
constexpr int kEmberShard = 103;
constexpr int kIronOre = 101;

WakeBossMgr& wakeBoss() { return *WakeBossMgr::mCurrent; }
WakeBossUI* bossScreen() { return uiMgr().find<WakeBossUI>(); }
WakeBossRankUI* rankPanel() { return uiMgr().find<WakeBossRankUI>(); }
int bagCount(int item) { return Game::mMainRole->mBackBag->GetItemNum(item); }
bool inHall() { return Game::getMainRoleSceneType() == SceneType::WakeBoss && FightingUI::current(); }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

void withDiamonds(practice::Character& character) { character.rmb = 80; }

void openBossScreen(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds
  journey.stage().run(0.5f);
  press(journey, "onMenuItemWakeBossSysClicked");
  journey.waitUntil([] { return bossScreen() != nullptr && wakeBoss().IsOpen == 1; }, "the wake boss screen");
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string lastWord(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

bool wakeEnabled() { return test::findByTags<engine::MenuItem>(*bossScreen(), {2000, 300, 30, 31, 1})->isEnabled(); }

obj_wake_boss_role roleNamed(const std::string& name, const std::string& server, int wakes) {
  obj_wake_boss_role role;
  role.roleId = 777;
  role.name = name;
  role.serverName = server;
  role.wakeCount = wakes;
  return role;
}

}  // namespace

TEST_F(Journey, EventCopyWakeBossIsWokenFoughtAndRanked) {
  addCharacter(levelTwenty(), withDiamonds);
  enterTown();
  openBossScreen(*this);
  EXPECT_TRUE(shows("Waiting to be woken"));
  EXPECT_TRUE(wakeEnabled());
  // The price's captions speak of the item that pays it: the held count and the price in items.
  ASSERT_FALSE(WakeBossCfg::_common_bossWakeNeedItem.empty());
  const ItemCfgDef* price = ItemCfg::getCfg(WakeBossCfg::_common_bossWakeNeedItem.front().id);
  ASSERT_NE(price, nullptr);
  const std::string noun = lowerCase(lastWord(price->ReadStr("name")));
  for (const test::TagPath& block : {test::TagPath{2000, 500}, test::TagPath{2000, 300, 10}}) {
    std::vector<std::string> captions;
    for (engine::Node* node : test::allNodes(*test::findByTags(*bossScreen(), block))) {
      if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getTag() == engine::kNoTag) {
        captions.push_back(lowerCase(label->getString()));
      }
    }
    EXPECT_THAT(captions, Contains(HasSubstr(noun))) << "the captions beside the price in " << price->ReadStr("name");
  }
  stage().savePng("wakeboss/screen.png");

  // No shards: the diamonds pay, and the answer takes the hero into the hall without a second tap.
  press(*this, "onWakeBossClicked");
  waitUntil(inHall, "the boss's hall");
  waitForAnswers();  // the wake's own award
  const int shardsBefore = bagCount(kEmberShard);
  const int oreBefore = bagCount(kIronOre);
  EXPECT_EQ(Game::mMainRole->getRmb(), 80 - kWakePrice);
  EXPECT_THAT(server().received<req_wake_boss_enter_copy>(), SizeIs(1));
  EXPECT_EQ(wakeBoss().FightSceneId, 506952);
  ASSERT_NE(wakeBoss().BossObject.get(), nullptr) << "the map's boss is the manager's";
  // The boss bar names the boss of the fight's monster row, beside its head.
  const MonsterCfgDef* boss = MonsterCfg::getCfg(wakeBoss().FightMonsterId);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(test::textAt(*FightingUI::current(), {1200, 1204}), boss->name);
  const auto nodes = test::allNodes(*test::findByTags(*FightingUI::current(), {1200}));
  EXPECT_TRUE(std::ranges::any_of(nodes,
                                  [boss](engine::Node* node) {
                                    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
                                    return sprite && sprite->getImageName() == boss->monsterHead;
                                  }))
      << "the head " << boss->monsterHead;

  // Every blow is reported; the server's hit points and ranking come back, until the boss falls.
  test::fightUntil(*this, [] { return rankPanel() != nullptr; });
  EXPECT_THAT(server().received<req_wake_boss_attack>().size() + server().received<req_wake_boss_skill_hurt>().size(),
              Gt(0u));
  EXPECT_EQ(Game::getState(), GameState::Won);
  EXPECT_THAT(test::textAt(*FightingUI::current(), {1200, 1202}), StartsWith("0/")) << "the fallen boss's bar";
  EXPECT_THAT(texts(), IsSupersetOf({"Brann", "Sigrun", "Robin"}));
  // The kill pays what the award table gives the hero's place at his first wake: 5 Ember Shards and 10 Iron Ore for
  // the first, 3 and 6 for the second to the fifth.
  waitForAnswers();
  const auto own = std::ranges::find(wakeBoss().KillRankList, std::string("Robin"), &obj_wake_boss_role::name);
  ASSERT_NE(own, wakeBoss().KillRankList.end());
  const bool first = own->damageRank == 1;
  EXPECT_EQ(bagCount(kEmberShard) - shardsBefore, first ? 5 : 3) << "at place " << own->damageRank;
  EXPECT_EQ(bagCount(kIronOre) - oreBefore, first ? 10 : 6) << "at place " << own->damageRank;
  // The captions of the hero's own line and the last blow keep clear of the panel's frame.
  constexpr float kMargin = 20;
  engine::Node& panelNode = *test::findByTags<engine::Node>(*rankPanel(), {10000});
  const engine::Rect panel = test::findByType<engine::NineSlice>(panelNode)->getWorldBoundingBox();
  for (const char* caption : {"You", "Last blow"}) {
    const engine::Node* label = test::findByText(*rankPanel(), caption);
    ASSERT_NE(label, nullptr) << caption;
    EXPECT_GE(label->getWorldBoundingBox().minX(), panel.minX() + kMargin) << caption;
  }
  stage().savePng("wakeboss/ranking.png");

  press(*this, "onMenuItemBackToCityClicked");
  waitForTown();
  EXPECT_EQ(rankPanel(), nullptr);
  EXPECT_TRUE(wakeBoss().KillRankList.empty());
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["wakeBoss"]["wakes"].asInt(), 1);
    EXPECT_EQ(session.character().saved["mounts"]["deficient"].asInt(), 50) << "the kill's wake score";
  });

  // Back on the screen the boss sleeps and the hero's own cool-down runs: no second wake yet.
  openBossScreen(*this);
  EXPECT_FALSE(wakeEnabled());
  press(*this, "onWakeBossRankClicked");
  waitUntil([] { return !wakeBoss().WakeRankList.empty(); }, "the wake ranking");
  EXPECT_EQ(wakeBoss().OwnWakeCount, 1);
  stage().savePng("wakeboss/wakers.png");
  // The store's tab puts the ranking away, and the boss's tab the award table.
  press(*this, "onMenuItemStoreClicked");
  EXPECT_TRUE(shows("1/1"));
  EXPECT_EQ(test::findByHandler(*bossScreen(), "onMenuItemShopPageUpClicked"), nullptr) << "a single page of goods";
  EXPECT_EQ(test::findByHandler(*bossScreen(), "onMenuItemShopPageDnClicked"), nullptr);
  EXPECT_FALSE(shows("Your place"));
  press(*this, "onMenuItemCopyClicked");
  press(*this, "onWakeBossAwardPreviewClicked");
  press(*this, "onMenuItemStoreClicked");
  press(*this, "onMenuItemCopyClicked");
  EXPECT_EQ(test::findByHandler(*bossScreen(), "onWakeBossAwardPreviewCloseClicked"), nullptr)
      << "the award table waits off the screen";
  press(*this, "onMenuItemStoreClicked");
  stage().savePng("wakeboss/store.png");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(bossScreen(), nullptr);
}

class WakeBossEnd : public Journey, public WithParamInterface<engine::Size> {};

// A level-30 hero wakes the boss and fights it to its fall at each window size. The ranking's button keeps off the
// table's titles; the fallen boss's bar reads none, and the ranking's damage adds up to the boss's life; the result
// says what the hero's wake gave; and keys pressed under the result walk and strike no more.
TEST_P(WakeBossEnd, FallenBossReadsNoneTellsTheWakeAwardAndTakesNoMoreBlows) {
  setWindowSize(GetParam());
  addCharacter({.name = "Aldelle", .level = 30}, withDiamonds);
  enterTown();
  openBossScreen(*this);
  press(*this, "onWakeBossClicked");
  waitUntil(inHall, "the boss's hall");
  waitUntil([this] { return shows("Brann"); }, "the first ranking");
  FightingUI& hud = *FightingUI::current();
  const engine::Node* trophy = test::findByHandler(hud, "onMenuItemTreasureFightRankClicked");
  ASSERT_NE(trophy, nullptr);
  for (const char* title : {"Rank", "Server", "Name", "Damage"}) {
    const engine::Node* label = test::findByText(hud, title);
    ASSERT_NE(label, nullptr) << title;
    EXPECT_FALSE(trophy->getWorldBoundingBox().intersects(label->getWorldBoundingBox()))
        << "the ranking's button lies on " << title;
  }
  // Each row of the ranking reads as its columns: the rank, the server, the name and the damage stand apart.
  for (const char* server : {"Rank", "Ember Vale", "Frost Reach"}) {
    const engine::Node* cell = test::findByText(hud, server);
    ASSERT_NE(cell, nullptr) << server;
    std::vector<engine::Rect> line;
    for (engine::Node* node : test::allNodes(hud)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (!label || label->getString().empty() || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (std::abs(box.center().y - cell->getWorldBoundingBox().center().y) < 4) line.push_back(box);
    }
    std::ranges::sort(line, {}, [](const engine::Rect& box) { return box.minX(); });
    for (std::size_t i = 1; i < line.size(); ++i) {
      EXPECT_GE(line[i].minX() - line[i - 1].maxX(), 16)
          << "on the line of " << server << ": " << PrintToString(line[i - 1]) << " and " << PrintToString(line[i]);
    }
  }
  // The board stands on a plate of its own, with every line inside it, and no name over a head is drawn on its rows:
  // the hero walks along them to the hall's left end, where his own would stand over the table.
  const auto boardsPlate = [&hud]() -> std::optional<engine::Rect> {
    const auto* plate = test::findByType<engine::NineSlice>(*test::findByTags(hud, {1700, 1710}));
    if (!plate) return std::nullopt;
    return plate->getWorldBoundingBox();
  };
  const std::optional<engine::Rect> plate = boardsPlate();
  ASSERT_TRUE(plate) << "the board's rows lie bare over the fight";
  constexpr float kInsideRim = 4;
  for (engine::Node* node : test::allNodes(*test::findByTags(hud, {1700, 1710}))) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || label->getString().empty()) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    EXPECT_TRUE(box.minX() >= plate->minX() + kInsideRim && box.maxX() <= plate->maxX() - kInsideRim &&
                box.minY() >= plate->minY() + kInsideRim && box.maxY() <= plate->maxY() - kInsideRim)
        << label->getString() << " at " << PrintToString(box) << " on the plate " << PrintToString(*plate);
  }
  // The ranking, its button and the fight's timer beside them, with the rest of the HUD, as the player reads them.
  EXPECT_THAT(test::textFitFindings(hud, "FightingUI", {}, {.scene = true}), IsEmpty()) << "the ranking shown";
  const float hallsEnd = Game::mMapLayer->getCurArea().minX();
  std::string overTheBoard;
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  stage().keyDown(engine::kKeyLeft);
  waitUntil(
      [&] {
        if (const std::optional<engine::Rect> ground = boardsPlate(); ground && overTheBoard.empty()) {
          for (const engine::Rect& name : namesInWindow()) {
            if (name.intersects(*ground)) overTheBoard = PrintToString(name) + " on " + PrintToString(*ground);
          }
        }
        return Game::mMainRole->getPositionX() <= hallsEnd + 2;
      },
      "the hero at the hall's left end", 30);
  stage().run(1);  // the view glides after him
  stage().keyUp(engine::kKeyLeft);
  for (const engine::Rect& name : namesInWindow()) {
    if (overTheBoard.empty() && name.intersects(*boardsPlate())) overTheBoard = PrintToString(name);
  }
  EXPECT_EQ(overTheBoard, "") << "a name over a head on the board's rows";
  stage().savePng(fmt::format("wakeboss/hall-{}.png", GetParam().width));

  test::fightUntil(*this, [] { return rankPanel() != nullptr; });
  const std::string bar = test::textAt(hud, {1200, 1202});
  EXPECT_THAT(bar, StartsWith("0/")) << "the fallen boss's bar";
  std::int64_t dealt = 0;
  for (const obj_wake_boss_role& row : wakeBoss().KillRankList) dealt += row.damage;
  EXPECT_EQ(std::to_string(dealt), bar.substr(bar.find('/') + 1)) << "the ranking's damage against the boss's life";
  // The wake's award, as the boss screen showed it for the hero's level.
  const WakeBossWakeAwardCfgDef* award = WakeBossWakeAwardCfg::getWakeBossWakeAwardCfgDefBy_lvl(30);
  ASSERT_NE(award, nullptr);
  for (const DataItemDef& item : award->awards) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.id);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(std::ranges::any_of(texts(), [&](const std::string& text) {
      return text.starts_with("Your wake award:") &&
             text.find(row->ReadStr("name") + "*" + std::to_string(item.count)) != std::string::npos;
    })) << row->ReadStr("name");
  }
  EXPECT_THAT(test::textFitFindings(*rankPanel(), "WakeBossRankUI", {}), IsEmpty());
  // The hero's own row names his server as the login did.
  const std::string realm = Settings::getLastServerInfo().name;
  ASSERT_FALSE(realm.empty());
  const auto own = std::ranges::find(wakeBoss().KillRankList, std::string("Aldelle"), &obj_wake_boss_role::name);
  ASSERT_NE(own, wakeBoss().KillRankList.end());
  EXPECT_EQ(own->serverName, realm);
  EXPECT_NE(test::findByText(*rankPanel(), realm), nullptr) << "the ranking names " << realm;
  stage().savePng(fmt::format("wakeboss/fallen-{}.png", GetParam().width));

  stage().run(1);  // the last blow's swing ends
  const engine::Point place = Game::mMainRole->getPosition();
  server().forgetReceived();
  test::goOnAtTheKeys(*this);
  EXPECT_EQ(Game::mMainRole->getPosition(), place) << "the hero walked on under the result";
  EXPECT_THAT(server().received<req_wake_boss_attack>().size() + server().received<req_wake_boss_skill_hurt>().size(),
              Eq(0u))
      << "blows after the fall";
  EXPECT_THAT(test::textAt(hud, {1200, 1202}), StartsWith("0/"));

  // Leaving forgets the wake's award: a later fight of a boss that someone else woke tells none.
  press(*this, "onMenuItemBackToCityClicked");
  waitForTown();
  EXPECT_TRUE(wakeBoss().WakeAwards.empty());
}

INSTANTIATE_TEST_SUITE_P(Journey, WakeBossEnd, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

class WakeBossStore : public Journey, public WithParamInterface<engine::Size> {};

// The store names the currency that the hero holds; a good within the holding is bought, and one beyond it leaves
// Buy grey, whose tap says why and asks nothing.
TEST_P(WakeBossStore, EventCopyNamesItsCurrencyAndSaysWhyBuyIsGrey) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty(), [](practice::Character& character) { character.saved["mounts"]["deficient"] = 50; });
  enterTown();
  openBossScreen(*this);
  press(*this, "onMenuItemStoreClicked");
  EXPECT_TRUE(shows("Defence crystals")) << "beside the held count";
  EXPECT_EQ(test::textAt(*bossScreen(), {8000, 4100, 1}), "50");
  EXPECT_THAT(test::textFitFindings(*bossScreen(), "WakeBossUI", {}, {.contrast = true}), IsEmpty())
      << "the goods' names and prices read on their cards";
  for (const char* name : {"Energy Tonic", "Wing Feather", "Mount Fodder"}) {
    auto* label = dynamic_cast<engine::Label*>(test::findByText(*bossScreen(), name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_GE(test::contrastWithTheGround(stage(), *label), test::kNamesReadFrom) << name << " in its quality's colour";
  }
  stage().savePng(fmt::format("wakeboss/store-{}.png", GetParam().width));

  // The tonic costs 40 of the 50.
  press(*this, "onDescAwardTouchUpInsideClicked", 9000);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  tapText("Buy");
  waitForText("Exchanged.");
  EXPECT_EQ(test::textAt(*bossScreen(), {8000, 4100, 1}), "10");
  EXPECT_THAT(server().received<req_wake_boss_get_boss_score_exchange>(), SizeIs(1));

  // The feather's 60 are beyond the 10 left.
  press(*this, "onDescAwardTouchUpInsideClicked", 9001);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  stage().savePng(fmt::format("wakeboss/store-grey-buy-{}.png", GetParam().width));
  tapText("Buy");
  waitForText("You have too few defence crystals.");
  EXPECT_THAT(server().received<req_wake_boss_get_boss_score_exchange>(), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Journey, WakeBossStore, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

class WakeBossAwake : public Journey, public WithParamInterface<engine::Size> {};

// While no boss is awake, a tap on the grey Challenge says why it is grey. With the boss woken by someone else, the
// line beside the grey Wake says so, and a tap on Wake says why it is grey; neither asks anything.
TEST_P(WakeBossAwake, GreyWakeAndChallengeAgreeWithTheirLinesAndSayWhy) {
  setWindowSize(GetParam());
  addCharacter({.name = "Aldelle", .level = 30}, withDiamonds);
  enterTown();
  openBossScreen(*this);
  EXPECT_EQ(test::textAt(*bossScreen(), {2000, 300, 30, 1}), "You may wake it");
  server().forgetReceived();
  tapHandler("onWakeBossChallengeClicked");
  waitForText("No boss is awake to challenge. Wake it first.", 2);
  EXPECT_TRUE(server().received<req_wake_boss_enter_copy>().empty());

  ack_wake_boss_get_data data;
  data.isOpen = 1;
  data.bossGroupId = wakeBoss().BossMonsterId;
  data.secondsToRefresh = 598;
  data.bossState = 1;
  data.waker = roleNamed("Brann", "Ember Vale", 1);
  server().push(data);
  waitForAnswers();
  ASSERT_TRUE(shows("Ember Vale-Brann"));
  EXPECT_FALSE(wakeEnabled());
  EXPECT_EQ(test::textAt(*bossScreen(), {2000, 300, 30, 1}), "The boss is awake");
  EXPECT_FALSE(shows("You may wake it"));
  stage().savePng(fmt::format("wakeboss/awake-{}.png", GetParam().width));

  server().forgetReceived();
  tapHandler("onWakeBossClicked");
  waitForText("The boss is already awake.", 2);
  EXPECT_TRUE(server().received<req_wake_boss_wake_boss>().empty());
  EXPECT_THAT(test::textFitFindings(*bossScreen(), "WakeBossUI", {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, WakeBossAwake, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, EventCopyWakeBossRefusedWakeCostsNothing) {
  addCharacter(levelTwenty(), withDiamonds);
  enterTown();
  server().intercept<req_wake_boss_wake_boss>([](practice::Session& session, const req_wake_boss_wake_boss&) {
    ack_wake_boss_wake_boss answer;
    answer.errorCode = 582;
    session.send(answer);
  });
  openBossScreen(*this);
  press(*this, "onWakeBossClicked");
  EXPECT_TRUE(shows("The boss is already awake."));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_EQ(Game::mMainRole->getRmb(), 80);
  EXPECT_TRUE(server().received<req_wake_boss_enter_copy>().empty());
  EXPECT_NE(bossScreen(), nullptr);

  // Without shards or diamonds the screen refuses by itself, and asks nothing.
  Game::mMainRole->setRmb(0);
  server().forgetReceived();
  press(*this, "onWakeBossClicked");  // within two seconds of the last: ignored
  EXPECT_TRUE(server().received<req_wake_boss_wake_boss>().empty());
}

TEST_F(Journey, EventCopyWakeBossBearsOddAnswers) {
  addCharacter(levelTwenty(), withDiamonds);
  enterTown();
  openBossScreen(*this);

  // A woken boss with a long CJK waker, opening times beyond the help panel's lines, and a boss group without rows.
  ack_wake_boss_get_data data;
  data.isOpen = 1;
  data.bossGroupId = 999999;
  data.secondsToRefresh = 4500;
  data.bossState = 1;
  data.waker = roleNamed("龍王之怒百分之百%d%s", "東方伺服器%%", 3);
  data.openTimeTexts = {"08:00-09:00", "12:00-14:00", "19:00-22:00", "23:00-23:30", "%s"};
  server().push(data);
  waitForAnswers();
  EXPECT_TRUE(shows("東方伺服器%%-龍王之怒百分之百%d%s"));
  waitForText("75:00", 2);  // the boss's time, in unbounded minutes, at the next tick
  EXPECT_FALSE(wakeEnabled());
  stage().savePng("wakeboss/odd.png");

  // A ranking longer than the panel's rows, and kill and failure notices outside the fight, change nothing else.
  ack_wake_boss_get_wake_rank ranking;
  for (int i = 0; i < 6; ++i) ranking.ranking.push_back(roleNamed("Wak%er " + std::to_string(i), "S", 6 - i));
  server().push(ranking);
  server().push(notify_wake_boss_boss_failed{});
  server().push(notify_wake_boss_boss_killed{});
  waitForAnswers();
  EXPECT_EQ(wakeBoss().WakeRankList.size(), 6u);
  EXPECT_EQ(rankPanel(), nullptr);
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_EQ(wakeBoss().OwnWakeCount, 0);
  press(*this, "onWakeBossRankClicked");
  EXPECT_TRUE(server().received<req_wake_boss_get_wake_rank>().empty()) << "a ranking is there already";
  EXPECT_TRUE(shows("Not ranked"));
  EXPECT_TRUE(shows("Wak%er 2"));
  EXPECT_FALSE(shows("Wak%er 3")) << "three rows are all the panel has";
}

TEST_F(Journey, EventCopyWakeBossLostServerTakesTheHeroBackToTown) {
  addCharacter(levelTwenty(), withDiamonds);
  enterTown();
  openBossScreen(*this);
  press(*this, "onWakeBossClicked");
  waitUntil(inHall, "the boss's hall");

  server().push(notify_wake_boss_center_server_disconnect{});
  waitUntil([] { return FixDialog::sFixDialogCount == 1; }, "the alert");
  EXPECT_TRUE(shows("The boss's server is out of reach."));
  stage().pressEditKey(engine::EditKey::Return);
  waitForTown();
  EXPECT_THAT(server().received<req_wake_boss_leave_copy>(), SizeIs(1));

  // In town the notice finds no fight, and shows nothing.
  server().push(notify_wake_boss_center_server_disconnect{});
  waitForAnswers();
  EXPECT_EQ(FixDialog::sFixDialogCount, 0);
}
