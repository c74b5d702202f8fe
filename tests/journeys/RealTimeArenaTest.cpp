// The real-time arena, from the town's PvP hub: matching with the role rolls, the rival found, the fight in the
// synchronised ring and its result, and back on the arena's panel; a cancelled search; the medal shop, the ranking,
// the awards and the purchase of rewarded fights, with their refusals and odd data; and duels, offered from the
// friends' panel and offered to the hero.

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "config/pvp/SyncPvpCfg.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/SynArenaMgr.h"
#include "features/arena/SynPvpUI.h"
#include "features/copy/BattleFaileUI.h"
#include "features/petarena/ArenaTipUI.h"
#include "features/social/ChatingUI.h"
#include "features/social/SocialPanel.h"
#include "practice_server/Session.h"
#include "protocol/messages/RealPvp.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Chat.h"
#include "support/game/Contrast.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

SynPvpUI* arenaScreen() { return uiMgr().find<SynPvpUI>(); }
SynArenaMgr& arena() { return *SynArenaMgr::mCurrent; }

Journey::Hero levelTen() { return {.name = "Robin", .level = 10}; }

bool inRing() { return Game::getMainRoleSceneType() == SceneType::SyncArena && Game::getState() == GameState::Playing; }

/// From the town's PvP button through the hub to the real-time arena.
void openRealTimeArena(Journey& journey) {
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(journey, "onMenuItemArenaPVPClicked");
  journey.waitUntil([] { return arenaScreen() != nullptr; }, "the real-time arena");
}

int imagesNamed(const std::string& image) {
  return static_cast<int>(std::ranges::count(test::visibleImages(*arenaScreen()), image));
}

int rollsOnScreen() {
  int rolls = 0;
  for (engine::Node* child : arenaScreen()->getChildren()) rolls += dynamic_cast<Joyaround*>(child) ? 1 : 0;
  return rolls;
}

std::vector<int> equippedSkills() {
  std::vector<int> skills;
  for (const RoleEquipSkill& skill : Game::mMainRole->mEquipSkills) skills.push_back(skill.getSkillid());
  return skills;
}

const engine::MenuItem* itemOn(const char* handler) {
  return dynamic_cast<const engine::MenuItem*>(test::findByHandler(*arenaScreen(), handler));
}

}  // namespace

TEST_F(Journey, ArenaRealTimeMatchRollsFindsARivalFightsAndComesBackToThePanel) {
  addCharacter(levelTen());
  enterTown();
  openRealTimeArena(*this);
  EXPECT_EQ(uiMgr().find<ArenaActivityUI>(), nullptr) << "the arena takes the hub's place";
  EXPECT_TRUE(shows("Fights: 0"));
  EXPECT_TRUE(shows("Win rate: 0.0%")) << "no fights, and no division by zero";
  EXPECT_TRUE(shows("Recruit")) << "the military rank of no honour";
  EXPECT_TRUE(shows("Find opponent"));
  {
    // The caption keeps a margin inside its button, not rim to rim.
    constexpr float kMargin = 12;
    const engine::MenuItem* find = itemOn("onMenuItemStartMatchClicked");
    const engine::Node* caption = test::findByText(*arenaScreen(), "Find opponent");
    ASSERT_NE(find, nullptr);
    ASSERT_NE(caption, nullptr);
    const engine::Rect button = find->getWorldBoundingBox();
    const engine::Rect text = caption->getWorldBoundingBox();
    EXPECT_GE(text.minX(), button.minX() + kMargin);
    EXPECT_LE(text.maxX(), button.maxX() - kMargin);
  }
  ASSERT_NE(arenaScreen()->opponentRoll(), nullptr);
  EXPECT_FALSE(arenaScreen()->isRolling());
  stage().savePng("arena/realtime-panel.png");

  // The rolls: seven portraits each, the player's roll stacked the other way up.
  const Joyaround& player = *arenaScreen()->playerRoll();
  const Joyaround& rival = *arenaScreen()->opponentRoll();
  ASSERT_EQ(rival.portraits().size(), 7u);
  const float h = rival.portraitHeight();
  EXPECT_THAT(rival.startHeights(), ElementsAre(0, h, 2 * h, 3 * h, 4 * h, 5 * h, 6 * h));
  EXPECT_EQ(player.startHeights(), rival.startHeights());

  press(*this, "onMenuItemStartMatchClicked");
  EXPECT_THAT(server().received<req_bereadyto_realpvp_matching>(), SizeIs(1));
  EXPECT_TRUE(arenaScreen()->isRolling());
  EXPECT_TRUE(shows("Stop search"));
  EXPECT_EQ(arenaScreen()->opponentRoll()->getParent(), arenaScreen());
  stage().run(1.0f);
  EXPECT_LT(rival.portraits()[1]->getPositionY(), h) << "the column steps down";
  stage().savePng("arena/realtime-rolling.png");

  waitForText("Vex the Bold");
  EXPECT_FALSE(arenaScreen()->isRolling());
  EXPECT_EQ(arenaScreen()->opponentRoll()->getParent(), nullptr);
  EXPECT_FALSE(itemOn("onMenuItemCloseClicked")->isEnabled()) << "locked once the rival is found";
  EXPECT_EQ(arena().getRoleType(), arena().ownModel().templateId);
  stage().savePng("arena/realtime-found.png");

  const int ownTemplate = Game::mMainRole->getTpltID();
  const std::vector<int> ownSkills = equippedSkills();
  waitUntil(inRing, "the ring");
  EXPECT_EQ(arenaScreen(), nullptr) << "the arena's screen closes as the ring is entered";
  // The hero fights as the role that its roll stopped on, with the role's skills and without its pet.
  EXPECT_EQ(Game::mMainRole->getTpltID(), arena().ownModel().templateId);
  EXPECT_EQ(equippedSkills(), arena().ownModel().skillIds);
  EXPECT_FALSE(Game::mMainRole->getPet() && Game::mMainRole->getPet()->isVisible());
  stage().savePng("arena/realtime-fight.png");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  EXPECT_TRUE(shows("20")) << "the medals of a win";
  stage().savePng("arena/realtime-result.png");
  // Keys under the result walk the hero no more.
  stage().run(1);
  const engine::Point place = Game::mMainRole->getPosition();
  test::goOnAtTheKeys(*this);
  EXPECT_EQ(Game::mMainRole->getPosition(), place) << "the hero walked on under the result";

  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_EQ(Game::mMainRole->getTpltID(), ownTemplate) << "the hero is itself again in town";
  EXPECT_EQ(equippedSkills(), ownSkills);
  waitUntil([] { return arenaScreen() != nullptr; }, "the arena's panel again");
  EXPECT_TRUE(shows("Fights: 1"));
  EXPECT_TRUE(shows("Win rate: 100.0%"));
  EXPECT_EQ(arena().ownRecord().medals, 20);
  EXPECT_EQ(arena().rewardTimesLeft(), 4);
  server().withSession([](Session& session) {
    EXPECT_EQ(session.character().saved["realpvp"]["wins"].asInt(), 1);
    EXPECT_EQ(session.character().saved["realpvp"]["honour"].asInt(), 10);
  });
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(arenaScreen(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point()) << "the town HUD is back";
}

TEST_F(Journey, ArenaRealTimeRivalStrikesBackAndBeatsAHeroWhoDoesNotFight) {
  addCharacter(levelTen());
  enterTown();
  openRealTimeArena(*this);
  press(*this, "onMenuItemStartMatchClicked");
  waitUntil(inRing, "the ring");
  const std::int64_t full = Game::mMainRole->getMaxHp();
  waitUntil([full] { return Game::mMainRole->getHp() < full; }, "the rival's first blow");
  stage().savePng("arena/realtime-struck.png");
  waitUntil([] { return uiMgr().find<ArenaTipUI>() != nullptr; }, "the result of the lost fight", 30);
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_TRUE(shows("5")) << "the medals of a loss";
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return arenaScreen() != nullptr; }, "the arena's panel again");
  EXPECT_TRUE(shows("Win rate: 0.0%"));
  server().withSession([](Session& session) {
    EXPECT_EQ(session.character().saved["realpvp"]["losses"].asInt(), 1);
    EXPECT_EQ(session.character().saved["realpvp"]["medals"].asInt(), 5);
  });
}

TEST_F(Journey, ArenaRealTimeSearchIsSentOnceAndCancelled) {
  addCharacter(levelTen());
  enterTown();
  openRealTimeArena(*this);
  press(*this, "onMenuItemStartMatchClicked");
  EXPECT_THAT(server().received<req_bereadyto_realpvp_matching>(), SizeIs(1));
  EXPECT_TRUE(arenaScreen()->isRolling());
  arenaScreen()->beginRoleSel();
  EXPECT_EQ(rollsOnScreen(), 2) << "the rolls are not added twice";

  press(*this, "onMenuItemCancelMatchClicked");  // the same button, which cancels now
  EXPECT_THAT(server().received<req_cancel_realpvp_matching>(), SizeIs(1));
  EXPECT_FALSE(arenaScreen()->isRolling());
  EXPECT_EQ(rollsOnScreen(), 0);
  EXPECT_EQ(imagesNamed("PVP_PlayerMark.png"), 2) << "both portraits show the mark again";
  EXPECT_TRUE(shows("Find opponent"));
  stage().run(2.5f);
  waitForAnswers();
  EXPECT_FALSE(shows("Vex the Bold")) << "the search stopped";
  EXPECT_TRUE(Game::mainRoleIsInTown());

  // Leaving the screen while the rolls turn stops the search too.
  press(*this, "onMenuItemStartMatchClicked");
  EXPECT_TRUE(arenaScreen()->isRolling());
  press(*this, "onMenuItemCloseClicked");
  EXPECT_THAT(server().received<req_cancel_realpvp_matching>(), SizeIs(2));
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
}

TEST_F(Journey, ArenaRealTimeShopSellsForMedalsOnceTheRankAllows) {
  addCharacter(levelTen(), [](practice::Character& character) {
    character.saved["realpvp"]["medals"] = 100;
    character.saved["realpvp"]["honour"] = 100;
  });
  enterTown();
  openRealTimeArena(*this);
  press(*this, "onMenuItemExchangeMedalClicked");
  ASSERT_NE(arenaScreen()->mShopScroll, nullptr);
  EXPECT_LT(arenaScreen()->mShopScroll->getPositionX(), 1000) << "the shop is in view";
  EXPECT_EQ(arenaScreen()->mShopPageCount, 1);
  EXPECT_TRUE(shows("Needs Captain")) << "goods 3 wants 300 honour";
  EXPECT_FALSE(shows("Needs Soldier")) << "goods 2 wants the 100 that the hero has";
  stage().savePng("arena/realtime-shop.png");

  // Locked goods cannot be pressed.
  const auto* locked =
      dynamic_cast<engine::Control*>(test::findByHandler(*arenaScreen(), "onDescAwardTouchUpInsideClicked", 9003));
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->isEnabled());

  press(*this, "onDescAwardTouchUpInsideClicked", 9002);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the exchange dialog");
  tapText("Buy");
  waitForText("Exchanged.");
  EXPECT_THAT(
      server().received<req_realpvp_medal_exchange>(),
      ElementsAre(AllOf(Field(&req_realpvp_medal_exchange::goodsId, 2), Field(&req_realpvp_medal_exchange::count, 1))));
  waitUntil([] { return arena().ownRecord().medals == 50; }, "the panel asked again");

  // The server refuses with a code it names, then with one it does not: each is told, and the medals stay.
  struct Case {
    int code;
    const char* tip;
  };
  for (const Case& c : {Case{172, "That is out of reach for now."}, Case{99, "That cannot be done now."}}) {
    SCOPED_TRACE(c.code);
    server().intercept<req_realpvp_medal_exchange>(
        [code = c.code](Session& session, const req_realpvp_medal_exchange&) {
          ack_realpvp_medal_exchange answer;
          answer.errorCode = code;
          session.send(answer);
        });
    press(*this, "onDescAwardTouchUpInsideClicked", 9001);
    waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the exchange dialog");
    tapText("Buy");
    waitForText(c.tip);
    EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
  }
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["realpvp"]["medals"].asInt(), 50); });
}

class ArenaRealTimeHubAtSize : public Journey, public WithParamInterface<engine::Size> {};

// The hub's real-time door tells its hours inside its own card, under its name, where no other door's card reaches.
TEST_P(ArenaRealTimeHubAtSize, HoursStandInsideTheirOwnCard) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  press(*this, "onMenuItemTreasureClicked");
  waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  ArenaActivityUI& hub = *uiMgr().find<ArenaActivityUI>();
  stage().savePng(fmt::format("arena/hub-hours-{}.png", GetParam().width));
  const auto* hours = test::findByTags<engine::Label>(hub, {1000, 1001});
  ASSERT_NE(hours, nullptr);
  EXPECT_THAT(hours->getString(), HasSubstr("All day"));
  const engine::Rect words = hours->getWorldBoundingBox();
  const engine::Rect own = test::findByTags(hub, {1000, 1002, 1022})->getWorldBoundingBox();
  const engine::Rect name = test::findByText(hub, "Real-time Arena")->getWorldBoundingBox();
  EXPECT_TRUE(own.intersection(words) == words) << PrintToString(words) << " leaves its card at " << PrintToString(own);
  EXPECT_LT(words.maxY(), name.minY() + 1) << "the hours under the card's name";
  for (const int other : {1012, 1032}) {
    EXPECT_FALSE(test::findByTags(hub, {1000, 1002, other})->getWorldBoundingBox().intersects(words))
        << "the hours reach the card of door " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, ArenaRealTimeHubAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

class ArenaRealTimeShopCards : public Journey, public WithParamInterface<engine::Size> {};

// Each goods' name stands out from its card in its quality's colour, on an open card and on one that a rank still
// locks, whose shade covers the card inside its gilt and leaves the name and the need bright; no card hides the rules'
// button.
TEST_P(ArenaRealTimeShopCards, NameEveryGoodsReadablyOnOpenAndLockedCards) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openRealTimeArena(*this);
  press(*this, "onMenuItemExchangeMedalClicked");
  waitUntil([] { return !arena().getSynArenaShopData().empty(); }, "the medal shop's goods");
  EXPECT_TRUE(shows("Needs Soldier") && shows("Needs Captain")) << "two goods want more honour than none";
  EXPECT_THAT(test::faintQualityNames(stage(), *arenaScreen()), IsEmpty());
  EXPECT_THAT(test::textFitFindings(*arenaScreen(), "SynPvpUI", {}, {.frames = true}), IsEmpty());
  // The rules' button above the cards stays clear of them.
  const engine::Rect rules = test::picturesBox(*test::findByHandler(*arenaScreen(), "onMenuItemRuleDescClicked"));
  for (const SynArenaShopData& offer : arena().getSynArenaShopData()) {
    engine::Node* card = test::findByHandler(*arenaScreen(), "onDescAwardTouchUpInsideClicked", offer.goodsId + 9000);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(test::picturesBox(*card->getParent()).intersects(rules)) << "goods " << offer.goodsId;
  }
  stage().savePng(fmt::format("arena/realtime-shop-cards-{}.png", static_cast<int>(GetParam().width)));
}

INSTANTIATE_TEST_SUITE_P(Journey, ArenaRealTimeShopCards, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, ArenaRealTimeShopTakesEmptyLongAndForeignLists) {
  addCharacter(levelTen());
  enterTown();
  openRealTimeArena(*this);
  std::vector<obj_realpvp_item> goods;
  server().intercept<req_realpvp_exchange_itemlist>([&goods](Session& session, const req_realpvp_exchange_itemlist&) {
    ack_realpvp_exchange_itemlist answer;
    answer.goods = goods;
    session.send(answer);
  });
  press(*this, "onMenuItemExchangeMedalClicked");
  EXPECT_EQ(arenaScreen()->mShopPageCount, 0) << "no goods, one empty page";
  EXPECT_EQ(arenaScreen()->mShopScroll->getContainerSize().width, 766);

  // Seven goods make two pages; a mage's staff is not for the warrior, and an item without a row still has its card.
  for (int i = 0; i < 7; ++i) goods.push_back({.goodsId = 1 + i % 3, .itemId = 107, .price = 5});
  goods.push_back({.goodsId = 2, .itemId = 1002, .price = 5});
  goods.push_back({.goodsId = 3, .itemId = 424242, .price = 5});
  press(*this, "onMenuItemMatchContenderClicked");
  press(*this, "onMenuItemExchangeMedalClicked");
  EXPECT_EQ(arena().getSynArenaShopData().size(), 8u);
  EXPECT_EQ(arenaScreen()->mShopPageCount, 2);
  press(*this, "onMenuItemShopPageDnClicked");
  EXPECT_EQ(arenaScreen()->mShopPage, 2);
  EXPECT_EQ(test::findByHandler(*arenaScreen(), "onMenuItemShopPageDnClicked"), nullptr) << "no page after the last";
  press(*this, "onMenuItemShopPageUpClicked");
  EXPECT_EQ(arenaScreen()->mShopPage, 1);
  EXPECT_EQ(test::findByHandler(*arenaScreen(), "onMenuItemShopPageUpClicked"), nullptr);
}

TEST_F(Journey, ArenaRealTimeRankingPagesAwardsAndOddRows) {
  addCharacter(levelTen(), [](practice::Character& character) { character.saved["realpvp"]["rounds"] = 3; });
  enterTown();
  // 25 rows come in three pages of the table's ten; one name is long, one is CJK with % signs, one has no template.
  server().intercept<req_realpvp_getRanking>([](Session& session, const req_realpvp_getRanking& request) {
    ack_realpvp_getRanking answer;
    answer.page = request.page;
    for (int i = (request.page - 1) * 10; i < std::min(25, request.page * 10); ++i) {
      const std::string name = i == 0   ? "火狐 100% %s%n"
                               : i == 1 ? "A name far too long for one row of the ranking"
                                        : "P" + std::to_string(i);
      answer.rows.push_back(
          {.roleId = 700 + i, .name = name, .templateId = i == 2 ? 99 : 1 + i % 7, .score = 900 - i, .rank = i + 1});
    }
    session.send(answer);
  });
  openRealTimeArena(*this);
  press(*this, "onMenuMarsRankClicked");
  waitUntil([] { return arena().ranking().size() == 25; }, "three pages");
  EXPECT_THAT(server().received<req_realpvp_getRanking>(), SizeIs(3)) << "a short page ends the paging";
  ASSERT_NE(arenaScreen()->rankTable(), nullptr);
  ASSERT_NE(arenaScreen()->rankTable()->tableView(), nullptr);
  EXPECT_EQ(arenaScreen()->rankTable()->tableView()->getCellCount(), 25);
  EXPECT_TRUE(shows("火狐 100% %s%n"));
  EXPECT_EQ(test::textAt(*arenaScreen(), {3000, 2000, 2010, 2011}), "15") << "below the fourteen rivals";
  stage().savePng("arena/realtime-ranking.png");
  {
    // The round Chat button stands clear of the ranking's column captions.
    const engine::Rect chat = test::picturesBox(*test::findByHandler(*arenaScreen(), "onMenuItemChattingClicked"));
    for (const char* caption : {"Class", "Score"}) {
      auto* label = dynamic_cast<engine::Label*>(test::findByText(*arenaScreen(), caption));
      ASSERT_NE(label, nullptr) << caption;
      const std::optional<engine::Rect> ink = test::inkInWindow(*label);
      ASSERT_TRUE(ink) << caption;
      EXPECT_FALSE(chat.intersects(*ink)) << "Chat at " << chat.minX() << ".." << chat.maxX() << " x " << chat.minY()
                                          << ".." << chat.maxY() << " over \"" << caption << "\" at " << ink->minX()
                                          << ".." << ink->maxX() << " x " << ink->minY() << ".." << ink->maxY();
    }
  }

  // The awards: three bouts reached, five still ahead, which comes first.
  const std::vector<_ProgressAward> awards = arena().getProgressAwardInfo();
  ASSERT_EQ(awards.size(), 3u);
  EXPECT_EQ(awards[0].rounds, 5);
  EXPECT_FALSE(awards[0].reached);
  EXPECT_TRUE(awards[1].reached && awards[2].reached);
  EXPECT_TRUE(shows("3/5"));
  press(*this, "onDescProgressAwardTouchUpInsideClicked", 5);
  EXPECT_TRUE(shows("Five Bouts"));
  EXPECT_TRUE(shows(" *3")) << "the ore of the award";
  press(*this, "onMenuItemItemDescClicked");

  // A touched row offers to inspect its player.
  engine::TableView& table = *arenaScreen()->rankTable()->tableView();
  arenaScreen()->rankTable()->tableCellTouched(&table, table.cellAtIndex(1));
  EXPECT_EQ(arenaScreen()->rankTable()->checkedRow(), 1);

  // Back on the match tab the table goes; the rank tab asks for page 1 again.
  press(*this, "onMenuItemMatchContenderClicked");
  EXPECT_EQ(arenaScreen()->rankTable(), nullptr);
  press(*this, "onMenuMarsRankClicked");
  waitUntil([] { return arena().ranking().size() == 25; }, "the pages again");
  EXPECT_THAT(server().received<req_realpvp_getRanking>(), SizeIs(6));
}

TEST_F(Journey, ArenaRealTimeRewardedFightsAreBoughtWithinTheLimit) {
  addCharacter(levelTen(), [](practice::Character& character) {
    character.rmb = 45;
    character.saved["realpvp"]["day"] = 0;  // a new day: five rewarded fights
  });
  enterTown();
  openRealTimeArena(*this);
  press(*this, "onMenuItemBuyClicked");
  EXPECT_EQ(test::textAt(*arenaScreen(), {6000, 6002}), "1");
  EXPECT_EQ(test::textAt(*arenaScreen(), {6000, 6001}), "10");
  press(*this, "onMenuItemBuyRightClicked");
  EXPECT_EQ(test::textAt(*arenaScreen(), {6000, 6001}), "30");
  press(*this, "onMenuItemBuyRightClicked");
  press(*this, "onMenuItemBuyRightClicked");
  EXPECT_EQ(arenaScreen()->purchaseCount(), 3) << "no more than the day allows";
  EXPECT_EQ(test::textAt(*arenaScreen(), {6000, 6001}), "70");
  stage().savePng("arena/realtime-buy.png");
  // 70 diamonds are more than the hero has: the dialog stays, and nothing is sent.
  press(*this, "onMenuItemBuyCommitClicked");
  EXPECT_TRUE(shows("You cannot pay for that."));
  EXPECT_THAT(server().received<req_realpvp_buyAwardTimes>(), IsEmpty());
  press(*this, "onMenuItemBuyLeftClicked");
  press(*this, "onMenuItemBuyLeftClicked");
  press(*this, "onMenuItemBuyLeftClicked");
  EXPECT_EQ(arenaScreen()->purchaseCount(), 1) << "never below one";
  press(*this, "onMenuItemBuyCommitClicked");
  waitForText("Purchase complete.");
  EXPECT_EQ(arena().rewardTimesLeft(), 6);

  // The server refuses the next: it says so, and the counts stay.
  server().intercept<req_realpvp_buyAwardTimes>([](Session& session, const req_realpvp_buyAwardTimes&) {
    ack_realpvp_buyAwardTimes answer;
    answer.errorCode = 2;
    session.send(answer);
  });
  press(*this, "onMenuItemBuyClicked");
  press(*this, "onMenuItemBuyCommitClicked");
  waitForText("The challenge could not be bought.");
  EXPECT_EQ(arena().rewardTimesLeft(), 6);
  EXPECT_EQ(arena().boughtTimes(), 1);

  // At the day's limit the button only says so.
  server().withSession([](Session& session) { session.character().saved["realpvp"]["bought"] = 3; });
  press(*this, "onMenuItemCloseClicked");
  openRealTimeArena(*this);
  press(*this, "onMenuItemBuyClicked");
  EXPECT_TRUE(shows("You cannot buy more rewarded fights today."));
}

namespace {

constexpr const char* kWren = "Wren";

/// The friends' panel's nearby list, and Wren's menu there.
void openWrensMenu(Journey& journey) {
  press(journey, "onMenuItemFriendClicked");
  press(journey, "onMenuItemNearFriendClicked");
  journey.waitForText(kWren);
  // The list is drawn over the panel's card, where it can be read.
  const std::vector<engine::Node*> drawn = test::allNodes(*SocialPanel::current());
  const auto card = std::ranges::find_if(drawn, [](const engine::Node* node) { return node->getTag() == 4000; });
  const auto row = std::ranges::find_if(drawn, [](const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getString() == kWren && test::isOnScreen(*label);
  });
  EXPECT_LT(card - drawn.begin(), row - drawn.begin()) << "Wren's row under the card";
  journey.tapText(kWren);
  journey.waitForAnswers();
}

}  // namespace

TEST_F(Journey, ArenaDuelIsOfferedFromTheFriendsPanelAcceptedAndFought) {
  addCharacter(levelTen());
  enterTown();
  openWrensMenu(*this);
  stage().savePng("arena/duel-menu.png");
  press(*this, "onMenuItemMakeDuleClicked");
  ASSERT_THAT(server().received<req_duel_invite>(), SizeIs(1));
  EXPECT_EQ(server().received<req_duel_invite>()[0].roleId, 900003);
  EXPECT_TRUE(shows("Waiting for an answer") || shows("Looking for an opponent"));
  stage().savePng("arena/duel-waiting.png");
  waitForText("Your duel was accepted.");
  const int ownTemplate = Game::mMainRole->getTpltID();
  waitUntil(inRing, "the duel's ring");
  EXPECT_TRUE(arena().isDuelDisplay());
  EXPECT_EQ(Game::mMainRole->getTpltID(), ownTemplate) << "a duel is fought as oneself";
  test::fightUntil(*this, [] { return uiMgr().find<BattleFaileUI>() != nullptr; });
  stage().savePng("arena/duel-result.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitForAnswers();
  EXPECT_EQ(arenaScreen(), nullptr) << "a duel brings no arena panel back";
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["realpvp"]["wins"].asInt(), 0); });
}

namespace {

/// In the world channel, Wren answers a line; the Duel of her line's head is tapped.
void askWrenToADuelFromTheChat(Journey& journey) {
  press(journey, "onMenuItemChartClicked");
  journey.waitUntil([] { return uiMgr().find<ChatingUI>() != nullptr; }, "the chat");
  press(journey, "onChatingWorldItemClicked");
  engine::EditBox* line = test::chatInput();
  ASSERT_NE(line, nullptr) << "the chat's line";
  test::typeInto(journey.stage(), line, "Anyone for a duel?");
  journey.waitForText("See you at the gate!");  // Wren answers
  engine::MenuItem* head = test::otherPlayersHeadInTheChat();
  ASSERT_NE(head, nullptr) << "Wren's head";
  journey.stage().tap(*head);
  EXPECT_TRUE(journey.shows("Duel"));
  journey.stage().savePng("arena/duel-from-chat.png");
  journey.tapText("Duel");
  journey.waitForAnswers();
}

}  // namespace

// A player met in the world channel is asked to a duel from the line's head, and the duel is fought.
TEST_F(Journey, ArenaDuelIsOfferedFromAChatLine) {
  addCharacter(levelTen());
  enterTown();
  askWrenToADuelFromTheChat(*this);
  ASSERT_THAT(server().received<req_duel_invite>(), SizeIs(1));
  EXPECT_EQ(server().received<req_duel_invite>()[0].roleId, 900003) << "Wren";
  waitForText("Your duel was accepted.");
  waitUntil(inRing, "the duel's ring");
  test::fightUntil(*this, [] { return uiMgr().find<BattleFaileUI>() != nullptr; });
}

// The chat offers a duel below the duels' level too: the server's refusal names the level that the table asks.
TEST_F(Journey, ArenaDuelFromAChatLineBelowTheDuelsLevelNamesIt) {
  addCharacter({.name = "Robin", .level = 5});
  enterTown();
  askWrenToADuelFromTheChat(*this);
  ASSERT_THAT(server().received<req_duel_invite>(), SizeIs(1));
  waitForText(fmt::format("You need level {} to invite anyone to a duel.", SynPvpFuntionCfg::mCfgDef.duel_lvl));
  EXPECT_EQ(uiMgr().find<CommonDialogUI>(), nullptr) << "no wait for an answer that will not come";
}

TEST_F(Journey, ArenaDuelRefusalsTellWhyAndLeaveNoDialog) {
  addCharacter(levelTen());
  enterTown();
  // Every refusal says why and opens no wait, the unknown one too.
  struct Case {
    int code;
    const char* tip;
  };
  const Case cases[] = {{174, "That player is not online."},
                        {18, "You need level 10 to invite anyone to a duel."},
                        {61, "That cannot be done now."}};
  press(*this, "onMenuItemFriendClicked");
  press(*this, "onMenuItemNearFriendClicked");
  waitForText(kWren);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    server().intercept<req_duel_invite>([code = c.code](Session& session, const req_duel_invite&) {
      ack_duel_invite answer;
      answer.errorCode = code;
      session.send(answer);
    });
    tapText(kWren);
    waitForAnswers();
    press(*this, "onMenuItemMakeDuleClicked");
    EXPECT_TRUE(shows(c.tip));
    EXPECT_EQ(uiMgr().find<CommonDialogUI>(), nullptr) << "no wait for an answer that will not come";
    EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
    EXPECT_TRUE(Game::mainRoleIsInTown());
  }
}

TEST_F(Journey, ArenaDuelOfferedToTheHeroIsAnsweredFromTheHud) {
  addCharacter(levelTen());
  enterTown();
  // Opening the arena brings Fen's offer; a second offer of Fen's takes the first one's place.
  openRealTimeArena(*this);
  waitUntil([] { return arena().isStillApply(); }, "Fen's offer");
  notify_duel_invite_notice again;
  again.inviterId = 900004;
  again.inviterName = "Fen";
  again.invitationNumber = arena().applies().front().invitationNumber;
  server().push(again);
  notify_duel_invite_notice other;
  other.inviterId = 123;
  other.inviterName = "风之 100%";
  other.invitationNumber = 9;
  server().push(other);
  waitForAnswers();
  ASSERT_EQ(arena().applies().size(), 2u) << "one per inviter";
  press(*this, "onMenuItemCloseClicked");
  const engine::Node* icon = test::findByHandler(*MainUI::current(), "onMenuItemMakeDuleTipsClicked");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(test::isOnScreen(*icon)) << "the HUD's duel icon";
  stage().savePng("arena/duel-icon.png");

  // The newest offer is shown and declined; the server knows no such invitation, which is told, and Fen's stays.
  press(*this, "onMenuItemMakeDuleTipsClicked");
  EXPECT_TRUE(shows("风之 100% invites you to a duel."));
  stage().savePng("arena/duel-offer.png");
  tapText("Decline");
  waitForAnswers();
  EXPECT_TRUE(shows("The invitation is no longer there."));
  ASSERT_EQ(arena().applies().size(), 1u);
  EXPECT_EQ(arena().applies().front().inviterName, "Fen");

  // Fen's is accepted, and fought.
  press(*this, "onMenuItemMakeDuleTipsClicked");
  EXPECT_TRUE(shows("Fen invites you to a duel."));
  tapText("Accept");
  waitForAnswers();
  EXPECT_TRUE(shows("You accepted the duel with Fen."));
  EXPECT_FALSE(arena().isStillApply());
  EXPECT_FALSE(test::isOnScreen(*icon));
  waitUntil(inRing, "the duel's ring");

  // An offer that comes during the fight waits on the town's new HUD.
  notify_duel_invite_notice during;
  during.inviterId = 125;
  during.inviterName = "Kell";
  server().push(during);
  test::fightUntil(*this, [] { return uiMgr().find<BattleFaileUI>() != nullptr; });
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return MainUI::current() != nullptr; }, "the town's HUD");
  waitForAnswers();
  EXPECT_TRUE(arena().isStillApply());
  EXPECT_NE(test::findByHandler(*MainUI::current(), "onMenuItemMakeDuleTipsClicked"), nullptr) << "Kell's offer";
}

TEST_F(Journey, ArenaRealTimePanelTakesHugeAndNegativeFigures) {
  addCharacter(levelTen());
  enterTown();
  server().intercept<req_get_realpvp_data>([](Session& session, const req_get_realpvp_data&) {
    ack_get_realpvp_data answer;
    answer.info.name = "火狐 100% %s%n";
    answer.info.wins = INT_MAX;
    answer.info.losses = INT_MAX;
    answer.info.honour = -5;
    answer.boughtTimes = INT_MIN;
    session.send(answer);
  });
  openRealTimeArena(*this);
  EXPECT_TRUE(shows("Fights: 2147483647")) << "the sum stops at the largest int";
  EXPECT_TRUE(shows("火狐 100% %s%n"));
  press(*this, "onMenuItemBuyClicked");
  press(*this, "onMenuItemBuyRightClicked");
  EXPECT_EQ(test::textAt(*arenaScreen(), {6000, 6001}), "30") << "no purchases yet: the first two prices";
}

namespace {

/// A hero of one class, and the role that the arena's draw lends it in the ring.
struct LentRole {
  const char* what;
  int heroTemplate;
  int lentTemplate;
  engine::Size window;
};

void PrintTo(const LentRole& lent, std::ostream* out) { *out << lent.what; }

class ArenaRealTimeLent : public Journey, public WithParamInterface<LentRole> {};

const LivingObject* nearestRival() {
  const MainRole& hero = *Game::mMainRole;
  const Scene* scene = hero.getScene();
  return scene ? hero.getNearestObj(scene->getAreaCanAttackObjs(&hero, hero.getGroupInfor(), false)) : nullptr;
}

/// The picture that a player sees and taps: the button itself has no size.
const engine::Node& attackButton() {
  for (engine::Node* node : test::allNodes(*uiMgr().find<FightingUI>())) {
    if (dynamic_cast<AttackButton*>(node) && !node->getChildren().empty()) return *node->getChildren().front();
  }
  ADD_FAILURE() << "no attack button";
  return *uiMgr().find<FightingUI>();
}

/// One short press of the direction key that closes `gap` to the rival, or turns the hero to face it.
void stepToward(test::Stage& stage, engine::Point gap) {
  const engine::Key key = std::abs(gap.y) > 30 ? (gap.y > 0 ? engine::kKeyUp : engine::kKeyDown)
                                               : (gap.x > 0 ? engine::kKeyRight : engine::kKeyLeft);
  stage.keyDown(key);
  stage.step(1);
  stage.keyUp(key);
}

/// Only the lent role's row keeps a weight, so the server's draw always stops on it.
void drawOnly(Journey& journey, int roleType) {
  for (int row = 1; row <= 7; ++row) {
    journey.overrideValue("SyncPVPMatchingModel.ini", std::to_string(row), "roleTypePro", row == roleType ? "10" : "0");
  }
}

}  // namespace

// Whatever the hero's class, it fights as the role that the rolls stop on, and its keys strike the rival.
TEST_P(ArenaRealTimeLent, FightsAsTheDrawnRoleAndStrikesTheRival) {
  const LentRole& lent = GetParam();
  setWindowSize(lent.window);
  drawOnly(*this, lent.lentTemplate);
  addCharacter({.name = "Lysick", .templateId = lent.heroTemplate, .level = 20});
  enterTown();
  const std::vector<int> ownSkills = equippedSkills();
  openRealTimeArena(*this);
  press(*this, "onMenuItemStartMatchClicked");
  waitForText("Vex the Bold");
  EXPECT_EQ(arena().ownModel().templateId, lent.lentTemplate);
  waitUntil(inRing, "the ring");
  EXPECT_EQ(Game::mMainRole->getTpltID(), lent.lentTemplate);
  EXPECT_EQ(equippedSkills(), arena().ownModel().skillIds) << "the skill buttons are the lent role's";
  // Taps on the attack button, as a player at a touch screen strikes; the keys only walk up to the rival.
  const LivingObject* rival = nearestRival();
  ASSERT_NE(rival, nullptr);
  const std::int64_t full = rival->getHp();
  for (int move = 0; move < 400 && rival->getHp() == full; ++move) {
    const engine::Point gap = rival->getPosition() - Game::mMainRole->getPosition();
    if (std::abs(gap.y) > 30 || std::abs(gap.x) > 120 || Game::mMainRole->isFaceLeft() != (gap.x < 0)) {
      stepToward(stage(), gap);
    } else {
      stage().tap(attackButton());
      stage().step(4);
    }
  }
  EXPECT_LT(rival->getHp(), full) << "a tap on the attack button strikes the rival";
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  EXPECT_EQ(Game::getState(), GameState::Won) << "the hero's blows reach the rival";
  stage().savePng(std::string("arena/realtime-lent-") + lent.what + ".png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_EQ(Game::mMainRole->getTpltID(), lent.heroTemplate) << "itself again in town";
  EXPECT_EQ(equippedSkills(), ownSkills);
}

INSTANTIATE_TEST_SUITE_P(Classes, ArenaRealTimeLent,
                         Values(LentRole{"EragonAsWarrior", 7, 1, {960, 640}},
                                LentRole{"MageAsWarrior", 2, 1, {1136, 640}},
                                LentRole{"AssassinAsEragon", 3, 7, {960, 640}},
                                LentRole{"WarriorAsMage", 1, 2, {1136, 640}},
                                LentRole{"EragonAsItself", 7, 7, {1136, 640}}),
                         [](const TestParamInfo<LentRole>& info) { return std::string(info.param.what); });

namespace {

struct DuelHero {
  const char* what;
  int templateId;
  engine::Size window;
};

void PrintTo(const DuelHero& hero, std::ostream* out) { *out << hero.what; }

class ArenaDuelWithFen : public Journey, public WithParamInterface<DuelHero> {};

}  // namespace

// A hero of any class, back from a match fought as a drawn mage, who stands before Fen and strikes him takes his
// hit points and wins the duel.
TEST_P(ArenaDuelWithFen, TheHerosBlowsTakeFensHitPoints) {
  const DuelHero& duelist = GetParam();
  setWindowSize(duelist.window);
  addCharacter({.name = "Fenwyn", .templateId = duelist.templateId, .level = 12});
  enterTown();
  drawOnly(*this, 2);
  openRealTimeArena(*this);
  waitUntil([] { return arena().isStillApply(); }, "Fen's offer");
  press(*this, "onMenuItemStartMatchClicked");
  waitUntil(inRing, "the ring");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  press(*this, "onMenuItemGoCityClicked");
  waitUntil([] { return arenaScreen() != nullptr; }, "the real-time arena");
  press(*this, "onMenuItemCloseClicked");
  waitForTown();
  press(*this, "onMenuItemMakeDuleTipsClicked");
  tapText("Accept");
  waitUntil(inRing, "the duel's ring");
  EXPECT_EQ(Game::mMainRole->getTpltID(), duelist.templateId) << "a duel is fought as oneself";
  const LivingObject* rival = nullptr;
  waitUntil([&] { return (rival = nearestRival()) != nullptr; }, "Fen in the ring");
  const std::int64_t full = rival->getHp();
  for (int move = 0; move < 400 && rival->getHp() == full && Game::getState() != GameState::Lost; ++move) {
    test::playOneMove(*this);
  }
  EXPECT_LT(rival->getHp(), full) << "the hero's blows reach Fen";
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won || Game::getState() == GameState::Lost; });
  EXPECT_EQ(Game::getState(), GameState::Won) << "a hero who fights back wins";
  stage().savePng(std::string("arena/duel-") + duelist.what + ".png");
  // The caption under the castle takes the tap as the castle does.
  waitUntil([] { return uiMgr().find<BattleFaileUI>() != nullptr; }, "the duel's result");
  tapText("To town");
  waitForTown();
}

INSTANTIATE_TEST_SUITE_P(Classes, ArenaDuelWithFen,
                         Values(DuelHero{"Warrior", 1, {960, 640}}, DuelHero{"GirlWarrior", 4, {960, 640}},
                                DuelHero{"Mage", 2, {1136, 640}}, DuelHero{"GirlAssassin", 6, {960, 640}},
                                DuelHero{"Eragon", 7, {1136, 640}}),
                         [](const TestParamInfo<DuelHero>& info) { return std::string(info.param.what); });
