// The guild's activities, from the hall: its shop, its boss, its training, and the treasure fight with its result and
// manors.

#include <algorithm>
#include <climits>
#include <optional>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/WaveCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildUI.h"
#include "features/guildactivity/ChallengeMgr.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/GuildBossUI.h"
#include "features/guildactivity/GuildShop.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/guildactivity/TreasureFightUI.h"
#include "features/guildactivity/TreasureResultMgrs.h"
#include "features/guildactivity/TreasureResultUIs.h"
#include "features/quest/TaskDialog.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossMgr.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "practice_server/Session.h"
#include "practice_server/Store.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Guilds.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/TreasureFight.h"
#include "protocol/messages/WorldBoss.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/PagedScrollViews.h"

using namespace testing;
using test::Journey;

namespace {

/// Where a picture paints at all (a quarter opaque or more), in its own space; empty when it paints nothing.
engine::Rect paintedArea(const engine::SpriteFrame& frame) {
  constexpr int kSeen = 64;
  const engine::Image pixels = frame.getTexture()->makePixels();
  const engine::Size size = frame.getSize();
  std::optional<engine::Rect> box;
  for (int y = 0; y < static_cast<int>(size.height); ++y) {
    for (int x = 0; x < static_cast<int>(size.width); ++x) {
      const engine::Point local(x + 0.5f, y + 0.5f);
      const engine::Point uv = frame.uvAt(local);
      const int column = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
      const int row = std::clamp(static_cast<int>(uv.y * static_cast<float>(pixels.height)), 0, pixels.height - 1);
      const std::size_t at = static_cast<std::size_t>(row * pixels.width + column) * engine::Image::kBytesPerPixel;
      if (pixels.rgba[at + 3] < kSeen) continue;
      const engine::Rect pixel(static_cast<float>(x), static_cast<float>(y), 1, 1);
      box = box ? box->united(pixel) : pixel;
    }
  }
  return box.value_or(engine::Rect());
}

constexpr const char* kGuildName = "Oakheart";
enum Activity { kGuildBoss = 41, kTraining = 42, kTreasureFight = 43 };
enum Item { kIronOre = 101, kWolfPelt = 102, kMountFodder = 110 };

GuildUI* hall() { return uiMgr().find<GuildUI>(); }
GuildShop* shop() { return uiMgr().find<GuildShop>(); }
GuildBossUI* boss() { return uiMgr().find<GuildBossUI>(); }
GuildShopMgr& shopMgr() { return *GuildShopMgr::mCurrent; }

void wealthy(practice::Character& character) {
  character.gold = 50000;
  character.rmb = 200;
}

template <typename T>
std::vector<T> sent(Journey& journey) {
  return journey.server().received<T>();
}

/// The hall's activity tab with `activity` chosen.
void chooseActivity(Journey& journey, int activity) {
  press(journey, "onGuildActivityClicked");
  journey.stage().run(0.2f);
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  ASSERT_EQ(hall()->selectedActivity(), activity);
}

void openShop(Journey& journey) {
  press(journey, "onMenuItemShopClick");
  journey.waitUntil([] { return shop() && shop()->scrollView() != nullptr; }, "the shop's goods");
  journey.waitForAnswers();
}

int rmbOnServer(Journey& journey) {
  int rmb = 0;
  journey.server().withSession([&](practice::Session& session) { rmb = session.character().rmb; });
  return rmb;
}

/// The button of the shop's cell of that goods id.
engine::Node* shopCell(int goodsId) {
  for (engine::Node* node : test::allNodes(*shop()->scrollView())) {
    if (dynamic_cast<engine::Control*>(node) && node->getTag() == goodsId) return node;
  }
  return nullptr;
}

/// Taps the town's steward of the manors, once the hero stands near enough to see him.
void talkToSteward(Journey& journey) {
  constexpr int kSteward = 2003;
  static constexpr engine::Point kAboveFeet{0, 40};
  NPC* steward = nullptr;
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
    if (object->getTpltID() == kSteward) steward = static_cast<NPC*>(object);
  }
  ASSERT_NE(steward, nullptr);
  const auto onScreen = [steward] { return steward->getPosition() + Game::mView + kAboveFeet; };
  Game::mMainRole->walkTo(steward->getPosition() - engine::Point(150, 0), 0, "run");
  journey.waitUntil([&] { return engine::Rect({}, engine::winSize()).contains(onScreen()); }, "the steward in view");
  journey.stage().tap(onScreen());
  journey.waitUntil([] { return TaskDialog::mCurrent && TaskDialog::mCurrent->isShowing(); }, "the steward's dialog");
}

}  // namespace

TEST_F(Journey, GuildActivityManorsOpenFromTheStewardsButton) {
  addCharacter({.level = 15}, wealthy);
  enterTown();
  // Without a guild there are no manors to read, and he is told that he is in none.
  talkToSteward(*this);
  press(*this, "onMenuItemShowManorClicked");
  EXPECT_TRUE(shows("You are in no guild: join one to hold its manors."));
  EXPECT_FALSE(shows("Your guild holds no manor yet."));
  EXPECT_EQ(uiMgr().find<TreasureManorsUI>(), nullptr);
  press(*this, "onMenuItemCloseClicked");

  test::foundGuild(*this, kGuildName);
  press(*this, "onMenuItemCloseClicked");
  talkToSteward(*this);
  press(*this, "onMenuItemShowManorClicked");
  waitUntil([] { return uiMgr().find<TreasureManorsUI>() != nullptr; }, "the manors");
  EXPECT_THAT(sent<req_treasurecopy_get_manors>(*this), SizeIs(2));
  EXPECT_TRUE(shows("Manor of day 1"));
}

TEST_F(Journey, GuildActivityShopBuysAndRefreshesFreeThenPaid) {
  addCharacter({.level = 15}, wealthy);
  enterTown();
  test::foundGuild(*this, kGuildName);
  openShop(*this);
  EXPECT_THAT(sent<req_guild_store>(*this), SizeIs(1));
  EXPECT_THAT(sent<req_guild_occupy_store_list>(*this), SizeIs(1));
  // Three goods of level 1 are drawn; the table's other four show as not drawn or as out of the guild's reach.
  ASSERT_EQ(shopMgr().getDataSize(), 3);
  EXPECT_EQ(GuildCfgMgr::getRemainGoodsSize(), 4);
  EXPECT_EQ(shop()->getPageCount(), 2);
  EXPECT_TRUE(shows("Needs guild level 2"));
  EXPECT_TRUE(shows("Free: 1/1"));
  stage().savePng("guild/shop.png");

  // A purchase: the dialog, then the goods leave the shelf and the price leaves the purse.
  const GuildShopData bought = *shopMgr().getGuildShopDataByIndex(0);
  const int gold = Game::mMainRole->getGold();
  const int rmb = Game::mMainRole->getRmb();
  ASSERT_TRUE(shopCell(bought.goodsId));
  stage().tap(*shopCell(bought.goodsId));
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the purchase dialog");
  stage().savePng("guild/shop-buy.png");
  tapText("Buy");
  waitForAnswers();
  waitForAnswers();
  ASSERT_THAT(sent<req_guild_storeBuy>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_guild_storeBuy>(*this)[0].goodsId, bought.goodsId);
  EXPECT_EQ(shopMgr().getGuildShopDataIndex(bought.goodsId), -1);
  if (bought.priceKind == 1) {
    EXPECT_EQ(Game::mMainRole->getGold(), gold - bought.price);
  } else {
    EXPECT_EQ(Game::mMainRole->getRmb(), rmb - bought.price);
  }

  // The free refresh goes at once; the next asks for diamonds first.
  press(*this, "onMenuItemRefreshClick");
  waitForAnswers();
  EXPECT_THAT(sent<req_guild_storeUpdate>(*this), SizeIs(1));
  EXPECT_EQ(uiMgr().find("CommonDialogUI"), nullptr);
  EXPECT_EQ(shopMgr().getUpdateNum(), 1);
  EXPECT_EQ(shopMgr().getDataSize(), 3) << "a fresh draw";
  EXPECT_THAT(sent<req_guild_store>(*this), SizeIs(2));
  const int before = rmbOnServer(*this);
  press(*this, "onMenuItemRefreshClick");
  EXPECT_TRUE(shows("Refresh the goods for 10 diamonds?"));
  EXPECT_THAT(sent<req_guild_storeUpdate>(*this), SizeIs(1));
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(sent<req_guild_storeUpdate>(*this), SizeIs(2));
  EXPECT_EQ(rmbOnServer(*this), before - 10);
  EXPECT_EQ(Game::mMainRole->getRmb(), before - 10);

  // The occupied store: the goods of occupation 1 and 2 are for sale, against contribution; the others locked.
  press(*this, "onMenuItemOccupyPrivilegeShopClick");
  stage().run(0.1f);
  EXPECT_EQ(shopMgr().mOccupation, 2);
  EXPECT_TRUE(shows("Needs occupation 3"));
  EXPECT_TRUE(shows("Price: 5"));
  stage().savePng("guild/shop-privileges.png");
  press(*this, "onMenuItemOrdinaryShopClick");
  stage().run(0.1f);
  EXPECT_THAT(sent<req_guild_occupy_store_list>(*this), SizeIs(1)) << "the tabs show what is held";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() != nullptr; }, "the hall again");
  EXPECT_EQ(shopMgr().getDataSize(), 0);
}

// The shop's page arrows lie inside the window's frame, clear of its gilt: in the narrow window they hung across its
// edges and out of the window.
TEST_F(Journey, GuildActivityShopPageArrowsLieInsideTheFrameOfTheNarrowWindow) {
  constexpr float kWidth = 960;
  constexpr float kFrameHalfWidth = 460;  // the theme's window, 920 wide whatever the window's size
  constexpr float kGilt = 20;
  setWindowSize({kWidth, 640});
  addCharacter({.level = 15}, wealthy);
  enterTown();
  test::foundGuild(*this, kGuildName);
  openShop(*this);
  // Each where it stands, shown or not: the arrow back waits hidden on the first page.
  for (const char* handler : {"onMenuItemLeftClick", "onMenuItemRightClick"}) {
    const auto items = test::allNodes(*shop());
    const auto item = std::ranges::find_if(items, [handler](engine::Node* node) {
      const auto* arrow = dynamic_cast<engine::MenuItem*>(node);
      return arrow && arrow->getHandlerName() == handler;
    });
    ASSERT_NE(item, items.end()) << handler;
    const engine::Rect arrow = test::picturesBox(**item, true);
    EXPECT_GE(arrow.minX(), kWidth / 2 - kFrameHalfWidth + kGilt) << handler;
    EXPECT_LE(arrow.maxX(), kWidth / 2 + kFrameHalfWidth - kGilt) << handler;
  }
  stage().savePng("guild/shop-960.png");
}

// The activities' cards hold their names clear of the border of the selection's frame, which is drawn over the card
// that a player chose, in either window.
TEST_F(Journey, GuildActivityCardsHoldTheirNames) {
  constexpr int kSelection = 10000;   // the grid's frame over the chosen card
  constexpr float kFrameBorder = 10;  // its drawn ring, from its edge in
  addCharacter({.level = 15}, wealthy);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    if (window.width == 960) {
      test::foundGuild(*this, kGuildName);
    } else {
      tapHandler("onMenuItemHandClicked");
      stage().run(0.5f);
      press(*this, "onMenuItemGuildClicked");
      waitUntil([] { return hall() != nullptr; }, "the hall");
      waitForAnswers();
    }
    press(*this, "onGuildActivityClicked");
    stage().run(0.5f);
    ASSERT_TRUE(shows("Guild Training"));
    EXPECT_THAT(test::textFitFindings(*hall(), "GuildUI", {}), IsEmpty());
    for (const int activity : {kTraining, kTreasureFight, kGuildBoss}) {
      SCOPED_TRACE(activity);
      engine::Node* card = test::findByHandler(*hall(), "onDescAwardTouchUpInsideClicked", activity);
      ASSERT_NE(card, nullptr);
      stage().tap(*card);
      stage().run(0.2f);
      const auto* frame =
          dynamic_cast<engine::NineSlice*>(card->getParent()->getParent()->getParent()->getChildByTag(kSelection));
      ASSERT_NE(frame, nullptr);
      const engine::Rect box = frame->getWorldBoundingBox();
      const engine::Rect inside{{box.minX() + kFrameBorder, box.minY()},
                                {box.size.width - 2 * kFrameBorder, box.size.height}};
      for (engine::Node* node : test::allNodes(*card->getParent())) {
        auto* name = dynamic_cast<engine::Label*>(node);
        if (!name || name->getString().find_first_not_of(' ') == std::string::npos || !test::isOnScreen(*name))
          continue;
        const std::optional<engine::Rect> ink = test::inkInWindow(*name);
        ASSERT_TRUE(ink) << name->getString();
        EXPECT_GE(ink->minX(), inside.minX()) << name->getString();
        EXPECT_LE(ink->maxX(), inside.maxX())
            << name->getString() << " against the frame's border from " << inside.maxX();
      }
    }
    stage().savePng(fmt::format("guild/activities-{}.png", static_cast<int>(window.width)));
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return hall() == nullptr; }, "the town again");
  }
}

TEST_F(Journey, GuildActivityShopRefusalsLoseNothing) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    character.gold = 100000;
    character.rmb = 5;  // below the refresh's price
  });
  enterTown();
  test::foundGuild(*this, kGuildName);
  openShop(*this);
  // Too few diamonds is refused here, even with a free refresh left.
  press(*this, "onMenuItemRefreshClick");
  EXPECT_TRUE(shows("Not enough diamonds."));
  EXPECT_THAT(sent<req_guild_storeUpdate>(*this), IsEmpty());

  // The server refuses a purchase: the goods stay on the shelf and the gold in the purse.
  server().intercept<req_guild_storeBuy>([](practice::Session& session, const req_guild_storeBuy& request) {
    ack_guild_storeBuy answer;
    answer.errorCode = 4;
    answer.goodsId = request.goodsId;
    session.send(answer);
  });
  const GuildShopData goods = *shopMgr().getGuildShopDataByIndex(0);
  const int gold = Game::mMainRole->getGold();
  stage().tap(*shopCell(goods.goodsId));
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the purchase dialog");
  tapText("Buy");
  waitForAnswers();
  waitForAnswers();
  EXPECT_TRUE(shows("Your bag is full."));
  EXPECT_GE(shopMgr().getGuildShopDataIndex(goods.goodsId), 0);
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
}

TEST_F(Journey, GuildActivityBossIsFedWithItemsAndDiamonds) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    wealthy(character);
    practice::fillBag(character, {ItemGroup(kIronOre, 5), ItemGroup(kWolfPelt, 2), ItemGroup(kMountFodder, 3)});
  });
  enterTown();
  test::foundGuild(*this, kGuildName);
  chooseActivity(*this, kGuildBoss);
  press(*this, "onMenuItemGoNowClicked");
  waitUntil([] { return boss() != nullptr; }, "the boss screen");
  waitForAnswers();
  EXPECT_EQ(boss()->bossExp(), 0);
  EXPECT_TRUE(shows("1 / 2"));
  EXPECT_TRUE(shows("0/500"));
  stage().savePng("guild/boss.png");

  // Items: none chosen is refused; two chosen give their experience together.
  press(*this, "onMenuItemFeedClicked");
  ASSERT_TRUE(boss()->inItemView());
  press(*this, "onMenuFeedByItemClicked");
  EXPECT_TRUE(shows("Choose an item to feed first."));
  GuildBossUIContainer* bag = test::findByType<GuildBossUIContainer>(*boss());
  ASSERT_TRUE(bag);
  ASSERT_GE(bag->mGroups.size(), 2u);
  ASSERT_GE(bag->mGroups[0].count, 2);
  const int first = bag->mGroups[0].itemId;
  // The bag's first item, tapped, shows its tips; a touch beside the bag puts them away.
  const engine::Node& tips = *test::findByTags(*bag, {5000});
  press(*this, "onBossBagItemClicked", GuildBossUIContainer::kFirstButtonTag);
  EXPECT_TRUE(test::isOnScreen(tips));
  stage().tap({engine::winSize().width * 0.5f + 380, engine::winSize().height * 0.5f});
  EXPECT_FALSE(test::isOnScreen(tips));
  for (int chosen = 0; chosen < 2; ++chosen) {
    press(*this, "onBossBagItemClicked", GuildBossUIContainer::kFirstButtonTag);
    press(*this, "onMenuItemChooseClicked");
  }
  EXPECT_EQ(boss()->calculateUpGrade(), 2 * ItemCfg::getCfg(first)->ReadInt("add_bossexp"));
  stage().savePng("guild/boss-items.png");
  press(*this, "onMenuFeedByItemClicked");
  waitForAnswers();
  ASSERT_THAT(sent<req_train_guild_boss>(*this), SizeIs(1));
  EXPECT_THAT(sent<req_train_guild_boss>(*this)[0].itemIds, ElementsAre(first, first));
  EXPECT_EQ(sent<req_train_guild_boss>(*this)[0].paid, 0);
  EXPECT_TRUE(shows("The guild boss grows."));
  EXPECT_EQ(boss()->bossExp(), 2 * ItemCfg::getCfg(first)->ReadInt("add_bossexp"));
  EXPECT_EQ(boss()->calculateUpGrade(), 0) << "the slots are empty again";
  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(boss()->inItemView());

  // Feedings of the day counted at the end of the range leave the most, and nothing overflows.
  server().withSession([exp = boss()->bossExp()](practice::Session& session) {
    practice::todays(session.character())["bossItemFeedings"] = INT_MIN;
    practice::sendDetail(session);
    nty_guild_boss_exp grown;
    grown.exp = exp;
    session.send(grown);
  });
  waitUntil([] { return GuildPlayerMgr::mCurrent->mData.itemFeedings == INT_MIN; }, "the odd count of feedings");
  waitForAnswers();
  press(*this, "onMenuItemFeedClicked");
  EXPECT_TRUE(shows("2147483647"));
  press(*this, "onMenuItemCloseClicked");

  // Diamonds: the price of the first paid feeding, and its experience.
  const int exp = boss()->bossExp();
  const int rmb = Game::mMainRole->getRmb();
  press(*this, "onMenuItemRmbFeedClick");
  EXPECT_TRUE(shows("+50"));
  stage().savePng("guild/boss-diamonds.png");
  press(*this, "onRmbFeed");
  waitForAnswers();
  ASSERT_THAT(sent<req_train_guild_boss>(*this), SizeIs(2));
  EXPECT_EQ(sent<req_train_guild_boss>(*this)[1].paid, 1);
  EXPECT_EQ(sent<req_train_guild_boss>(*this)[1].price, 10);
  EXPECT_EQ(boss()->bossExp(), exp + 50);
  EXPECT_EQ(Game::mMainRole->getRmb(), rmb - 10);
  EXPECT_EQ(GuildPlayerMgr::mCurrent->mData.paidTrainings, 1);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() != nullptr; }, "the hall again");
}

namespace {

/// From the town's guild button, the hall of the hero's guild.
void openHall(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemGuildClicked");
  journey.waitUntil([] { return hall() != nullptr; }, "the hall");
  journey.waitForAnswers();
}

/// From the hall's activities, the guild boss's screen.
void openBossScreen(Journey& journey) {
  chooseActivity(journey, kGuildBoss);
  press(journey, "onMenuItemGoNowClicked");
  journey.waitUntil([] { return boss() != nullptr; }, "the boss screen");
  journey.waitForAnswers();
}

/// The boss screen's fight button, into the den.
void enterTheDen(Journey& journey) {
  press(journey, "onMenuItemFightBossClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::WorldBoss && FightingUI::current(); },
                    "the guild boss's den");
}

WorldBossMgr& bosses() { return *WorldBossMgr::mCurrent; }

Json::Value& savedGuild(practice::Session& session) { return session.character().saved["guild"]; }

}  // namespace

TEST_F(Journey, GuildActivityBossIsFoughtBesideTheMembersToItsAwardOnceADay) {
  addCharacter({.level = 15}, wealthy);
  enterTown();
  test::foundGuild(*this, kGuildName);
  test::acceptApplicants(*this, 3);  // two who are about, and one who is away
  openBossScreen(*this);
  press(*this, "onMenuItemRmbFeedClick");
  press(*this, "onRmbFeed");
  waitForAnswers();
  ASSERT_EQ(boss()->bossExp(), 50);
  press(*this, "onRmbFeedClose");
  const int contribution = GuildPlayerMgr::mCurrent->mData.contribution;

  // Below the second level's threshold the first level's boss comes out in its den, after the fight's wait; the
  // members who are about fight beside the hero, and the one who is away does not.
  enterTheDen(*this);
  EXPECT_THAT(sent<req_enter_boss_scene>(*this), ElementsAre(Field(&req_enter_boss_scene::bossKind, 1)));
  EXPECT_EQ(boss(), nullptr) << "the boss screen closes on entry";
  const GuildBossLvlDef& level = *GuildCfgMgr::getGuildBossLvlExp(1);
  EXPECT_EQ(bosses().mSceneId, level.scene_id);
  EXPECT_EQ(bosses().mBossMonsterId, level.boss_id);
  EXPECT_EQ(bosses().getWaitTime(), GuildCfgMgr::getGuildBossKillCfg()->reborn_seconds);
  waitUntil([] { return bosses().mIsWaiting; }, "the wait for the boss");
  EXPECT_TRUE(shows("The boss comes out in 00:10") || shows("The boss comes out in 00:09"));
  waitUntil([] { return bosses().mBattleInfos.size() == 2; }, "the members' copies");
  EXPECT_TRUE(shows("Brannoc"));
  EXPECT_TRUE(shows("Ysolde"));
  EXPECT_FALSE(shows("Mira")) << "away";
  stage().savePng("guild/boss-den.png");

  // The ranking shares the boss's health among the three, and has no battle points for a guild boss.
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  waitUntil([] { return bosses().mBossHp < MonsterCfg::getCfg(bosses().mBossMonsterId)->getHp(); }, "the blows");
  EXPECT_THAT(texts(), IsSupersetOf({"Brannoc", "Ysolde", "Robin"}));
  EXPECT_TRUE(shows("Your damage:"));
  EXPECT_FALSE(shows("Ranking bonus:"));
  stage().savePng("guild/boss-ranking.png");

  // The hero joins in until the boss falls; the result gives the hero's place and the contribution earned: the
  // bonus of the place, the share of the damage and the last blow's.
  test::fightUntil(*this, [] { return uiMgr().find<WorldBossResultUI>() != nullptr; });
  waitForAnswers();
  EXPECT_EQ(Game::getState(), GameState::Won);
  const int earned = GuildPlayerMgr::mCurrent->mData.contribution - contribution;
  EXPECT_GE(earned, GuildCfgMgr::getGuildBossKillCfg()->getRankBonus(3));
  EXPECT_THAT(
      uiMgr().find<WorldBossResultUI>()->resultText(),
      MatchesRegex("The guild boss has fallen! You rank [1-3] and earn " + std::to_string(earned) + " contribution."));
  stage().savePng("guild/boss-result.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  server().withSession([&](practice::Session& session) {
    EXPECT_EQ(savedGuild(session)["wealth"].asInt(), level.fortune_award);
    EXPECT_EQ(savedGuild(session)["construction"].asInt(), level.construction_award);
  });

  // The boss has fallen for the day: the den refuses, and the hero stays in town; so too after a new login.
  for (int login = 0; login < 2; ++login) {
    if (login == 1) enterTown();
    openHall(*this);
    openBossScreen(*this);
    press(*this, "onMenuItemFightBossClicked");
    EXPECT_TRUE(shows("The boss has already fallen today."));
    EXPECT_TRUE(Game::mainRoleIsInTown());
    press(*this, "onMenuItemCloseClicked");
    press(*this, "onMenuItemCloseClicked");
  }
  EXPECT_THAT(sent<req_enter_boss_scene>(*this), SizeIs(3));
}

TEST_F(Journey, GuildActivityBossOfAHigherLevelTakesAFullGuildAndOddMembers) {
  setWindowSize({960, 640});
  addCharacter({.level = 15}, wealthy);
  enterTown();
  test::foundGuild(*this, kGuildName);
  // A boss fed to its second level, and a guild of twelve members about: among them one whose template has no row,
  // and names wide and odd.
  server().withSession([](practice::Session& session) {
    Json::Value& guild = savedGuild(session);
    guild["bossExp"] = GuildCfgMgr::getGuildBossLvlExp(2)->boss_exp;
    for (int index = 0; index < 12; ++index) {
      Json::Value member;
      member["roleId"] = 910000 + index;
      member["name"] = index % 2 == 0 ? "勇者 100%s " + std::to_string(index) : "Knight of the Longest Name";
      member["job"] = index % 3;
      member["level"] = 10 + index;
      member["template"] = index == 0 ? 999 : index % 3 + 1;
      member["position"] = 4;
      guild["members"].append(member);
    }
  });
  openBossScreen(*this);
  const GuildBossLvlDef& level = *GuildCfgMgr::getGuildBossLvlExp(2);
  EXPECT_TRUE(shows(MonsterCfg::getCfg(level.boss_id)->name)) << "the second level's boss";
  enterTheDen(*this);
  EXPECT_EQ(bosses().mBossMonsterId, level.boss_id);
  waitForAnswers();
  // The client makes five copies, never the one without a template.
  EXPECT_THAT(bosses().mBattleInfos, SizeIs(WorldBossMgr::kMaxShownPlayers));
  EXPECT_FALSE(std::ranges::any_of(bosses().mBattleInfos,
                                   [](const notify_role_battle_info& info) { return info.roleId == 910000; }));
  // The count to the boss, and then the ranking, beside the ranking's button in the narrow window.
  std::vector<std::string> names{"Knight of the Longest Name"};
  for (int index = 0; index < 12; index += 2) names.push_back("勇者 100%s " + std::to_string(index));
  if (bosses().mIsWaiting) {
    stage().savePng("guild/boss-awaited-960.png");
    EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", names), IsEmpty()) << "awaited";
  }
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  waitUntil([this] { return shows("Your damage:"); }, "the ranking");
  stage().savePng("guild/boss-ranking-960.png");
  EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", names), IsEmpty()) << "the ranking";

  test::fightUntil(*this, [] { return uiMgr().find<WorldBossResultUI>() != nullptr; });
  stage().savePng("guild/boss-full-guild.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  server().withSession([&](practice::Session& session) {
    EXPECT_EQ(savedGuild(session)["wealth"].asInt(), level.fortune_award) << "the second level's award";
  });
}

TEST_F(Journey, GuildActivityTrainingPlaysItsWavesToTheResult) {
  addCharacter({.level = 20}, wealthy);
  enterTown();
  test::foundGuild(*this, kGuildName);
  chooseActivity(*this, kTraining);
  press(*this, "onMenuItemGoNowClicked");
  waitUntil([] { return uiMgr().find<DungeonsUI>() != nullptr; }, "the training's dungeons");
  waitForAnswers();
  ChallengeMgr& training = *ChallengeMgr::mCurrent;
  EXPECT_EQ(training.getEnterTimes(), 2);
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<DungeonsUI>(), "DungeonsUI", {}), IsEmpty());
  stage().savePng("guild/training-list.png");
  press(*this, "onMenuItemStartClicked", 5);
  ASSERT_THAT(sent<req_enter_guild_train_room>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_enter_guild_train_room>(*this)[0].sceneId, 506141);
  waitUntil([&] { return Game::getMainRoleSceneType() == SceneType::Challenge && FightingUI::current(); },
            "the training yard");
  EXPECT_EQ(training.getWaveSum(), 3);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  test::fightUntil(*this, [&] { return training.getCurWave() == 2; });
  waitUntil([&] { return training.labels().waveText() == "2/3"; }, "the second wave's label");
  stage().savePng("guild/training-wave.png");
  test::fightUntil(*this, [&] { return training.getCurWave() == 3; });
  EXPECT_TRUE(training.lastWaveLaunched());
  test::fightUntil(*this, [] { return uiMgr().find<WorldBossResultUI>() != nullptr; });
  waitForAnswers();
  std::vector<int> waves;
  for (const req_guild_train_room_next_wave& report : sent<req_guild_train_room_next_wave>(*this)) {
    waves.push_back(report.wave);
  }
  EXPECT_THAT(waves, ElementsAre(1, 2, 3));
  EXPECT_TRUE(shows("Waves passed: 3. Contribution +30, feats +15."));
  stage().savePng("guild/training-result.png");
}

// The guild is inspired as often a day as the challenge allows, each time for its diamonds. One that the diamonds do
// not pay is refused and takes nothing. The last inspiration is taken; one more, asked while the hall still counted one
// left because a member took it meanwhile, is refused, and the hall marks the day's used.
TEST_F(Journey, GuildActivityInspiresToTheDaysLimitAndNoFurther) {
  constexpr int kInspirationsUsed = 3013;  // the challenge panel's mark
  addCharacter({.level = 12}, wealthy);
  enterTown();
  const int limit = ChallengeCfg::getGuildDef()->inspiredNum;
  ASSERT_GE(limit, 2);
  test::foundGuild(*this, kGuildName);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() == nullptr; }, "the hall closed");
  const auto inspired = [this] {
    int count = 0;
    server().withSession(
        [&](practice::Session& session) { count = practice::todays(session.character())["inspired"].asInt(); });
    return count;
  };
  const auto setInspired = [this](int count) {
    server().withSession(
        [&](practice::Session& session) { practice::todays(session.character())["inspired"] = count; });
  };
  setInspired(limit - 2);
  press(*this, "onMenuItemGuildClicked");
  waitUntil([] { return hall() != nullptr; }, "the hall");
  waitForAnswers();
  chooseActivity(*this, kTraining);
  const auto inspire = [this] {
    press(*this, "onMenuItemEncourageClicked");
    press(*this, "onMenuItemSureCourageClicked");
    waitForAnswers();
  };
  const int price = ChallengeCfg::getGuildDef()->inspireRmb;
  ASSERT_GT(price, 0);
  const int rmb = rmbOnServer(*this);
  inspire();
  EXPECT_TRUE(shows("The guild is inspired!")) << PrintToString(texts());
  EXPECT_EQ(inspired(), limit - 1);
  EXPECT_EQ(rmbOnServer(*this), rmb - price);
  EXPECT_EQ(Game::mMainRole->getRmb(), rmb - price) << "the client follows";
  stage().run(2.5f);  // the tip goes

  server().withSession([&](practice::Session& session) { practice::giveRmb(session, 1 - session.character().rmb); });
  waitForAnswers();
  ASSERT_EQ(Game::mMainRole->getRmb(), 1);
  inspire();
  EXPECT_TRUE(shows("Not enough diamonds.")) << PrintToString(texts());
  EXPECT_EQ(inspired(), limit - 1);
  EXPECT_EQ(rmbOnServer(*this), 1);
  stage().run(2.5f);

  server().withSession([&](practice::Session& session) { practice::giveRmb(session, price); });
  setInspired(limit);  // a member takes the last one
  inspire();
  EXPECT_TRUE(shows("The guild is inspired as much as it may be today.")) << PrintToString(texts());
  EXPECT_EQ(inspired(), limit);
  EXPECT_EQ(rmbOnServer(*this), 1 + price) << "a refusal takes nothing";
  EXPECT_TRUE(test::findByTags(*hall(), {20000, kInspirationsUsed})->isVisibleInTree());
  stage().savePng("guild/inspired-in-full.png");
}

TEST_F(Journey, GuildActivityTreasureFightRoomsSceneResultAndManors) {
  // A guild's name of Chinese and a per cent sign, as players type them.
  const std::string guildName = "龍谷100%";
  addCharacter({.level = 20}, wealthy);
  enterTown();
  test::foundGuild(*this, guildName);
  chooseActivity(*this, kTreasureFight);
  press(*this, "onMenuItemGoNowClicked");
  waitUntil([] { return uiMgr().find<TreasureFightUI>() != nullptr; }, "the treasure fight's rooms");
  TreasureFightMgr& fights = *TreasureFightMgr::mCurrent;
  waitUntil([&] { return fights.getRoomListVecSize() == 10; }, "the rooms");
  waitForAnswers();
  EXPECT_EQ(fights.getRoomListSize(), 3);
  EXPECT_TRUE(shows("None")) << "no rank yet";
  stage().savePng("guild/treasure-rooms.png");
  // Each house's number and count read clear of the mark that it is taken.
  int marks = 0;
  std::optional<engine::Rect> painted;
  for (engine::Node* node : test::allNodes(*uiMgr().find<TreasureFightUI>())) {
    const auto* mark = dynamic_cast<engine::Sprite*>(node);
    if (!mark || mark->getImageName() != "House_news.png" || !test::isOnScreen(*mark)) continue;
    ++marks;
    if (!painted) painted = paintedArea(*mark->getFrame());
    const engine::Rect ink = mark->getTransformToWorld().apply(*painted);
    for (engine::Node* sibling : mark->getParent()->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(sibling);
      if (!label || !label->isVisible()) continue;
      const std::optional<engine::Rect> letters = test::inkInWindow(*label);
      if (letters) {
        EXPECT_TRUE(letters->intersection(ink).size.isEmpty()) << label->getString();
      }
    }
  }
  EXPECT_GE(marks, 8);

  // A full room refuses, and entry is free again; another room takes the player into its keep.
  press(*this, "onTreasureHouseClicked", 103);
  EXPECT_TRUE(shows("That room is full."));
  EXPECT_EQ(fights.IsServerResponse, 0);
  press(*this, "onTreasureHouseClicked", 101);
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::GuildTreasureFight && FightingUI::current(); },
            "the treasure keep");
  waitForAnswers();
  EXPECT_THAT(sent<req_enter_guild_treasurecopy>(*this), SizeIs(2));
  EXPECT_EQ(fights.mRoomName, "Treasure Keep 1");
  stage().savePng("guild/treasure-keep.png");

  // The guards fall for points; the last ends the fight with its result.
  test::fightUntil(*this, [] { return uiMgr().find<TreasureScoreUI>() != nullptr; });
  waitForAnswers();
  EXPECT_GT(fights.CurPoint, 0);
  EXPECT_TRUE(shows("Guild points:"));
  stage().savePng("guild/treasure-result.png");
  const std::vector<TreasureScoreData> results = TreasureScoreMgr::mCurrent->getTreasureScoreVec();
  ASSERT_THAT(results, SizeIs(1));
  EXPECT_THAT(results[0].players, SizeIs(10));
  EXPECT_TRUE(shows("Points " + std::to_string(fights.CurPoint))) << "the battle HUD follows the points";
  // The guilds' table on the first page, the players' on the second, with the own line below the tenth.
  EXPECT_TRUE(shows("Dawnwatch"));
  EXPECT_TRUE(shows("%s%d%n"));
  EXPECT_TRUE(shows(guildName));
  EXPECT_FALSE(shows("Li 100%"));
  const std::vector<std::string> typedNames = {guildName, "龍騎士"};
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<TreasureScoreUI>(), "TreasureScoreUI", typedNames), IsEmpty());
  engine::Node* on = test::findByHandler(*uiMgr().find<TreasureScoreUI>(), ScrollViewBase::kArrowOn);
  ASSERT_NE(on, nullptr);
  {
    // The arrow stands inside the dialog's gilt border, not on it.
    engine::Rect dialog;
    for (engine::Node* node : test::allNodes(*uiMgr().find<TreasureScoreUI>())) {
      if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (box.size.width * box.size.height > dialog.size.width * dialog.size.height) dialog = box;
    }
    constexpr float kGilt = 12;
    EXPECT_LE(on->getWorldBoundingBox().maxX(), dialog.maxX() - kGilt) << "the page arrow on the dialog's border";
  }
  EXPECT_EQ(test::findByHandler(*uiMgr().find<TreasureScoreUI>(), ScrollViewBase::kArrowBack), nullptr)
      << "no page before the first";
  stage().tap(*on);
  stage().run(0.5f);
  EXPECT_EQ(uiMgr().find<TreasureScoreUI>()->currentRank(), 2);
  EXPECT_EQ(test::findByHandler(*uiMgr().find<TreasureScoreUI>(), ScrollViewBase::kArrowOn), nullptr)
      << "no page after the last";
  EXPECT_TRUE(shows("Li 100%"));
  EXPECT_THAT(texts(), Contains("12")) << "the own place";
  EXPECT_TRUE(shows("龍騎士"));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<TreasureScoreUI>(), "TreasureScoreUI", typedNames), IsEmpty());
  stage().savePng("guild/treasure-result-players.png");

  // Closing the result leaves the keep for the town, the fight being over, and the manors open there.
  press(*this, "onMenuItemCloseClicked");
  waitForTown(40);
  waitUntil([] { return uiMgr().find<TreasureManorsUI>() != nullptr; }, "the manors");
  waitForAnswers();
  EXPECT_EQ(uiMgr().find<TreasureScoreUI>(), nullptr);
  // Days 1, 3 and 6 are among the fight's; day 2 is not.
  EXPECT_THAT(TreasureManorsMgr::mCurrent->manors(), SizeIs(3));
  EXPECT_TRUE(shows("Manor of day 1"));
  stage().savePng("guild/treasure-manors.png");
  press(*this, "onMenuItemAwardManorClicked");
  ASSERT_THAT(sent<req_treasurecopy_get_guildmanor_award>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_treasurecopy_get_guildmanor_award>(*this)[0].manorId, 1);
  EXPECT_TRUE(shows("You receive: 3 Iron Ore"));
  EXPECT_EQ(TreasureManorsMgr::mCurrent->findManorCanAwardByIndex(0), 0);
  press(*this, "onMenuItemTown2Clicked");
  EXPECT_EQ(uiMgr().find<TreasureManorsUI>()->getTownIndex(), 3);
  press(*this, "onMenuItemTown3Clicked");
  EXPECT_TRUE(shows("No manor yet")) << "day 5 holds no manor";

  // The hall's manor button opens them again.
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<TreasureManorsUI>(), nullptr);
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemGuildClicked");
  waitUntil([] { return hall() != nullptr; }, "the hall after the fight");
  chooseActivity(*this, kTreasureFight);
  press(*this, "onMenuItemShowManorClicked");
  waitUntil([] { return uiMgr().find<TreasureManorsUI>() != nullptr; }, "the manors from the hall");
  EXPECT_THAT(sent<req_treasurecopy_get_manors>(*this), SizeIs(2));
}

// The day's schedule leads to the guild boss and the guild training through the guild's record: outside a guild to
// the directory, in one to the boss's screen and to the training's dungeons.
TEST_F(Journey, GuildActivityScheduleLeadsToTheBossAndTheTraining) {
  enum ScheduleType { kScheduleTraining = 15, kScheduleBoss = 20 };
  addCharacter({.level = 15}, wealthy);
  enterTown();
  const auto goFromSchedule = [this](int type) {
    press(*this, "onMenuItemDailyScheduleClicked");
    waitUntil([] { return uiMgr().isOpen("DailyScheduleUI"); }, "the daily schedule");
    waitForAnswers();
    for (int page = 0; page < 3 && !test::findByHandler(stage().scene(), "onMenuItemClicked", type); ++page) {
      press(*this, "onMenuItemRightClicked");
      stage().run(0.3f);
    }
    stage().savePng("guild/schedule-" + std::to_string(type) + ".png");
    press(*this, "onMenuItemClicked", type);
    waitForAnswers();
  };

  goFromSchedule(kScheduleBoss);
  waitUntil([] { return uiMgr().find<GuildList>() != nullptr; }, "the directory, without a guild");
  EXPECT_EQ(DailyScheduleMgr::mCurrent->mGuildBossActivityId, 0) << "nothing is left pending";
  press(*this, "onMenuItemCloseClicked");

  test::foundGuild(*this, kGuildName);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() == nullptr; }, "the town");
  goFromSchedule(kScheduleBoss);
  waitUntil([] { return boss() != nullptr; }, "the boss screen");
  waitForAnswers();
  EXPECT_EQ(hall(), nullptr) << "the record opens no hall over the boss";
  // A feeding counts on the schedule.
  press(*this, "onMenuItemRmbFeedClick");
  press(*this, "onRmbFeed");
  waitForAnswers();
  EXPECT_THAT(sent<req_train_guild_boss>(*this), SizeIs(1));
  int counted = 0;
  server().withSession([&](practice::Session& session) {
    counted = session.character().saved["welfare"]["schedule"]["done"][std::to_string(kScheduleBoss)].asInt();
  });
  EXPECT_EQ(counted, 1) << "the feeding counts on the schedule";
  press(*this, "onRmbFeedClose");
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() == nullptr; }, "the town again");

  goFromSchedule(kScheduleTraining);
  waitUntil([] { return uiMgr().find<DungeonsUI>() != nullptr; }, "the training's dungeons");
  EXPECT_FALSE(DailyScheduleMgr::mCurrent->mGuildChallengePending);
  EXPECT_THAT(sent<req_get_guild_train_data>(*this), SizeIs(1));
}
