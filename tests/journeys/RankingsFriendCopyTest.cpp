// A copy fought beside a friend's hero: from the hub's hired allies through the camp's popup and the team-up panel
// into the camp with the chosen friend; the same friend refused the next time, with the reason and nothing sent; and
// the dungeons that a friend's hero joins, reached from the hub; and a won camp played again from the town.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/friendcopy/FriendCopyMgrs.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamWithFriends.h"
#include "practice_server/Session.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace testing;
using test::Journey;
using namespace test::places;  // the hired allies, their camp and friends

namespace {

constexpr int kFriendDungeons = 6;
constexpr int kTwinCaverns = 2;
constexpr int kTwinCavernsFloor = 506111;
constexpr int kTwinCavernsSecondFloor = 506112;

TeamWithFriends* panel() { return uiMgr().find<TeamWithFriends>(); }
MainRole& hero() { return *Game::mMainRole; }

void withFriends(practice::Character& character) {
  Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
  for (const int id : {900001, kAda, 900003}) list.append(id);
}

/// Goes from the town through the hub's `entry`, paged to by its arrow, to the screen that it opens, `T`.
template <typename T>
void openFromTheHub(Journey& journey, int entry, const char* what) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  const auto cell = [entry] {
    engine::Node* found = test::findByHandler(*uiMgr().find<ActivityUI>(), "onDescAwardTouchUpInsideClicked", entry);
    return found && test::isOnScreen(*found) ? found : nullptr;
  };
  for (int page = 1; page < uiMgr().find<ActivityUI>()->pageCount() && !cell(); ++page) {
    press(journey, "onMenuItemRightClicked");
    journey.stage().run(0.5f);
  }
  ASSERT_NE(cell(), nullptr) << what << " among the activities";
  press(journey, "onDescAwardTouchUpInsideClicked", entry);
  journey.stage().savePng(fmt::format("rank/hub-{}-{}.png", entry, static_cast<int>(engine::winSize().width)));
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return uiMgr().find<T>() != nullptr; }, what);
}

void openTeamCopies(Journey& journey) { openFromTheHub<LevelChooseDialog>(journey, kHiredAllies, "the team copies"); }

void openCampPanel(Journey& journey) {
  openTeamCopies(journey);
  press(journey, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  press(journey, "onMenuItemInviteFriends");
  journey.waitUntil([] { return panel() != nullptr; }, "the team-up panel");
  journey.stage().step(2);
}

}  // namespace

TEST_F(Journey, RankingsFriendCopyIsFoughtWithAFriendsHero) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  openCampPanel(*this);
  ASSERT_EQ(TeamTableView::mFriendID, kAda) << "the strongest friend who has not helped today";
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return hero().getSceneID() == kBanditCamp && !Game::mainRoleIsInTown(); }, "the camp");
  const TeamCopyMgr& copies = *hero().mTeamCopyMgr;
  EXPECT_EQ(copies.mPartner.roleId, kAda);
  EXPECT_EQ(copies.mPartner.name, "Ada");
  EXPECT_GT(copies.mPartner.attack, 0);
  EXPECT_TRUE(copies.isFighted(kAda));
  EXPECT_EQ(panel(), nullptr) << "the entry screens close";
  stage().run(1);
  ASSERT_TRUE(Game::mFriendRole) << "the friend's hero stands beside the player";
  EXPECT_EQ(Game::mFriendRole->getName(), "Ada");
  stage().savePng("rank/friend-copy.png");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["friendCopies"]["teamCopies"]["fought"][0].asInt(), kAda);
  });
}

TEST_F(Journey, RankingsFriendCopyRefusedByTheServerLosesNothing) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  server().intercept<req_beginTeamCopy>([](practice::Session& session, const req_beginTeamCopy& request) {
    ack_beginTeamCopy refusal;
    refusal.errorCode = 1;
    refusal.sceneId = request.sceneId;
    session.send(refusal);
  });
  openCampPanel(*this);
  press(*this, "onMenuItemGoToItemCopyClicked");
  EXPECT_TRUE(shows("That partner cannot join you."));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_FALSE(hero().mTeamCopyMgr->isFighted(kAda)) << "the friend may still help today";
  EXPECT_NE(panel(), nullptr) << "the panel stays open";

  // The lock of the request is free again: a second press asks again.
  server().forgetReceived();
  press(*this, "onMenuItemGoToItemCopyClicked");
  EXPECT_THAT(server().received<req_beginTeamCopy>(), SizeIs(1));
}

namespace {

void openFriendDungeons(Journey& journey) {
  openFromTheHub<DungeonsUI>(journey, kFriendDungeons, "the friend dungeons");
}

}  // namespace

TEST_F(Journey, RankingsFriendDungeonOpensFromTheHub) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  openFriendDungeons(*this);
  EXPECT_EQ(hero().mTeamDungeonMgr->getLeftTimes(), 3);
  EXPECT_TRUE(shows("3"));
  stage().savePng("rank/friend-dungeons.png");
  press(*this, "onMenuItemStartClicked", kTwinCaverns);
  waitUntil([] { return panel() != nullptr; }, "the friends to choose from");
  stage().step(2);
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return hero().getSceneID() == kTwinCavernsFloor; }, "the Twin Caverns");
  EXPECT_NE(hero().mTeamDungeonMgr->mPartner.roleId, 0);
  EXPECT_TRUE(hero().mTeamDungeonMgr->isHalfWayQuit(kTwinCaverns) || hero().mTeamDungeonMgr->isNewFight(kTwinCaverns));
  stage().run(1);
  ASSERT_TRUE(Game::mFriendRole);
  EXPECT_EQ(Game::mFriendRole->getName(), hero().mTeamDungeonMgr->mPartner.name);
  stage().savePng("rank/friend-dungeon.png");

  // The first area cleared, the friend walks on with the hero into the second.
  constexpr float kSecondArea = 1200;
  test::fightUntil(*this, [] { return hero().getPositionX() > kSecondArea; });
  waitUntil([] { return Game::mFriendRole && Game::mFriendRole->getPositionX() > kSecondArea; },
            "the friend in the second area");
  stage().savePng("rank/friend-dungeon-second-area.png");
}

class RankingsFriendDungeons : public Journey, public WithParamInterface<engine::Size> {};

// The friend dungeons' list shows the day's entries left beside the energy that a run costs, each clear of the other.
TEST_P(RankingsFriendDungeons, ShowTheirEntriesLeftClearOfTheEnergy) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, withFriends);
  enterTown();
  openFriendDungeons(*this);
  stage().savePng(fmt::format("rank/friend-dungeons-{}.png", GetParam().width));
  EXPECT_THAT(texts(), IsSupersetOf({"Entries left today", "3", "Energy", "100/120"}));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<DungeonsUI>(), "DungeonsUI", {}), IsEmpty());
  // The card's name, longer than its half of the plate, keeps a gap from the card's icon.
  DungeonsUI& screen = *uiMgr().find<DungeonsUI>();
  auto* name = dynamic_cast<engine::Label*>(test::findByText(screen, "Twin Caverns"));
  ASSERT_NE(name, nullptr);
  const std::optional<engine::Rect> ink = test::inkInWindow(*name);
  const std::vector<engine::Node*> nodes = test::allNodes(screen);
  const auto icon = std::ranges::find_if(nodes, [](engine::Node* node) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getImageName() == "Dungeon_2.png";
  });
  ASSERT_TRUE(ink && icon != nodes.end());
  EXPECT_GE(ink->minX(), (*icon)->getWorldBoundingBox().maxX() + 4);
}

INSTANTIATE_TEST_SUITE_P(Journey, RankingsFriendDungeons, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A friend dungeon left half-way goes on with the partner of then; where the server lets the hero go on alone, the
// battle HUD shows no partner's panel, rather than an empty frame over a bar.
TEST_F(Journey, RankingsFriendDungeonGoneOnWithAloneShowsNoPartner) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    withFriends(character);
    character.saved["friendCopies"]["friendDungeons"]["records"][std::to_string(kTwinCaverns)] = kTwinCavernsFloor;
  });
  server().intercept<req_begin_friend_dunge>([](practice::Session& session, const req_begin_friend_dunge& request) {
    ack_begin_friend_dunge answer;
    answer.sceneId = request.sceneId;  // and no partner
    practice::leaveTown(session);
    session.send(answer);
  });
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemStartClicked", kTwinCaverns);
  waitUntil([] { return hero().getSceneID() == kTwinCavernsFloor && !Game::mIsSwitchingScene; }, "the Twin Caverns");
  EXPECT_THAT(server().received<req_begin_friend_dunge>(), ElementsAre(Field(&req_begin_friend_dunge::partnerId, 0)));
  stage().run(1);
  EXPECT_EQ(Game::mFriendRole, nullptr);
  FightingUI& hud = *FightingUI::current();
  EXPECT_FALSE(hud.node(fighting_ui::kPartner).isVisible());
  EXPECT_FALSE(shows("Ada"));
  stage().savePng("rank/friend-dungeon-alone.png");
}

namespace {

/// From the town down into the Twin Caverns, with the friend whose card opens ticked.
void goDownTheTwinCaverns(Journey& journey) {
  openFriendDungeons(journey);
  press(journey, "onMenuItemStartClicked", kTwinCaverns);
  journey.waitUntil([] { return panel() != nullptr; }, "the friends to choose from");
  journey.stage().step(2);
  press(journey, "onMenuItemGoToItemCopyClicked");
  journey.waitUntil([] { return hero().getSceneID() == kTwinCavernsFloor && !Game::mIsSwitchingScene; },
                    "the Twin Caverns");
}

}  // namespace

// Given up on its first floor, a friend dungeon's panel names that floor, pays nothing, and leads home.
TEST_F(Journey, RankingsFriendDungeonGivenUpNamesItsFloor) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  goDownTheTwinCaverns(*this);
  test::giveUpTheDungeonRun(*this, 1, "rank/friend-dungeon-given-up.png");
}

// A report of the run that the server refuses says why, and the hero is not left in the ended floor: the give-up
// refused brings him back to town all the same.
TEST_F(Journey, RankingsFriendDungeonGiveUpRefusedSaysWhyAndLeadsHome) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  goDownTheTwinCaverns(*this);
  server().intercept<req_finish_friend_dunge>([](practice::Session& session, const req_finish_friend_dunge& report) {
    ack_finish_friend_dunge refusal;
    refusal.errorCode = 1;
    refusal.result = report.result;
    refusal.sceneId = report.sceneId;
    session.send(refusal);
  });
  waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the fight");
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForText("That cannot be done now.");
  waitForTown();
  EXPECT_EQ(uiMgr().find<CityAwardUI>(), nullptr) << "no award panel of a run the server did not end";
}

// The door's "Give up this fight?" open as the floor's last monster falls: the floor goes on through its portal, so
// the question stays, and its OK gives the run up, as the player asked, rather than vanish with the dialog.
TEST_F(Journey, RankingsFriendDungeonGivenUpAsItsFloorIsClearedGivesUp) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  goDownTheTwinCaverns(*this);
  waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the fight");
  test::fightUntil(*this, [] { return hero().getMonsterDeadNum() >= 1; });
  tapHandler("onMenuItemGotoCityClicked");
  ASSERT_TRUE(shows("OK"));
  waitUntil([this] { return !server().received<req_finish_friend_dunge>().empty(); }, "the floor cleared", 60);
  stage().step();
  tapText("OK");
  waitUntil([] { return uiMgr().find<CityAwardUI>() != nullptr; }, "the run's panel");
  EXPECT_THAT(server().received<req_finish_friend_dunge>(),
              ElementsAre(Field(&req_finish_friend_dunge::result, 0), Field(&req_finish_friend_dunge::result, 3)));
  waitForText("OK");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
}

// A friend dungeon given up on its second floor is gone on with there, with the friend of then: the first floor
// cleared opens its portal down, the panel of the run given up names the second floor, and the next Start goes straight
// down to it. Its last floor won pays what the card names.
TEST_F(Journey, RankingsFriendDungeonLeftOnItsSecondFloorGoesOnThere) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  const auto energy = [this] {
    int left = 0;
    server().withSession([&left](practice::Session& session) { left = session.character().energy; });
    return left;
  };
  const int energyBefore = energy();
  goDownTheTwinCaverns(*this);
  ASSERT_EQ(hero().mTeamDungeonMgr->mRunPartnerId, kAda) << "the strongest friend";
  EXPECT_EQ(energy(), energyBefore - 10) << "the card's cost";
  test::fightUntil(*this, [this] { return !server().received<req_finish_friend_dunge>().empty(); });
  waitForAnswers();
  EXPECT_THAT(server().received<req_finish_friend_dunge>(), ElementsAre(Field(&req_finish_friend_dunge::result, 0)))
      << "the first floor cleared, with a way on";
  stage().moveStick({1, 0});  // to the portal at the far end
  waitUntil([] { return hero().getSceneID() == kTwinCavernsSecondFloor && !Game::mIsSwitchingScene; },
            "the second floor");
  stage().moveStick({});
  test::giveUpTheDungeonRun(*this, 2, "rank/friend-dungeon-left-on-the-second-floor.png");
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(
        session.character().saved["friendCopies"]["friendDungeons"]["records"][std::to_string(kTwinCaverns)].asInt(),
        kTwinCavernsSecondFloor)
        << "the floor reached";
  });

  server().forgetReceived();
  openFriendDungeons(*this);
  EXPECT_TRUE(shows("Continue"));
  stage().savePng("rank/friend-dungeon-to-go-on-with.png");
  press(*this, "onMenuItemStartClicked", kTwinCaverns);
  waitUntil([] { return hero().getSceneID() == kTwinCavernsSecondFloor && !Game::mIsSwitchingScene; },
            "the second floor again");
  EXPECT_THAT(server().received<req_begin_friend_dunge>(),
              ElementsAre(AllOf(Field(&req_begin_friend_dunge::sceneId, kTwinCavernsSecondFloor),
                                Field(&req_begin_friend_dunge::partnerId, kAda))));
  EXPECT_EQ(energy(), energyBefore - 10) << "a run gone on with is paid for already";
  const std::int64_t gold = hero().getGold();
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForText("OK");  // once the figures have counted up
  EXPECT_THAT(texts(), IsSupersetOf({"Twin Caverns", "Iron Ore", "Ember Shard", "250", "Floor", "2"}));
  EXPECT_EQ(hero().getGold(), gold + 250);
  stage().savePng("rank/friend-dungeon-won.png");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
}

namespace {

/// Down the Twin Caverns today with Ada to their second floor and left there, with diamonds for a reset and, at
/// `vipLevel`, the resets that it allows.
auto leftTheTwinCavernsOnTheirSecondFloor(int vipLevel) {
  return [vipLevel](practice::Character& character) {
    withFriends(character);
    character.rmb = 100;
    character.saved["vip"]["level"] = vipLevel;
    Json::Value& saved = character.saved["friendCopies"]["friendDungeons"];
    saved["records"][std::to_string(kTwinCaverns)] = kTwinCavernsSecondFloor;
    saved["runs"] = 1;
    saved["fought"].append(kAda);
    saved["last"] = kAda;
  };
}

engine::Node* resetOfTheTwinCaverns() {
  DungeonsUI* screen = uiMgr().find<DungeonsUI>();
  engine::Node* button = screen ? test::findByHandler(*screen, "onMenuItemTheResetClicked", kTwinCaverns) : nullptr;
  return button && button->isVisibleInTree() ? button : nullptr;
}

}  // namespace

// Cleared today, a friend dungeon's Reset asks first what it costs; confirmed, it is bought, its card offers a new
// run, and that run begins at the first floor with a friend who has not helped today, on one more of the day's entries.
TEST_F(Journey, RankingsFriendDungeonClearedIsResetForDiamondsAndEnteredAgain) {
  addCharacter({.level = 16}, leftTheTwinCavernsOnTheirSecondFloor(2));  // VIP 2: one reset a day
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemStartClicked", kTwinCaverns);
  waitUntil([] { return hero().getSceneID() == kTwinCavernsSecondFloor && !Game::mIsSwitchingScene; },
            "the second floor");
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForText("OK");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();

  openFriendDungeons(*this);
  EXPECT_TRUE(shows("Cleared"));
  ASSERT_NE(resetOfTheTwinCaverns(), nullptr);
  server().forgetReceived();
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    if (window.width != 1136) {
      tapText("Cancel");
      press(*this, "onMenuItemCloseClicked");
      setWindowSize(window);
      enterTown();
      openFriendDungeons(*this);
    }
    press(*this, "onMenuItemTheResetClicked", kTwinCaverns);
    EXPECT_TRUE(shows("Start Twin Caverns again from its first floor? A reset costs 10 diamonds, up to 1 a day."));
    stage().savePng(fmt::format("rank/friend-dungeon-reset-dialog-{}.png", window.width));
  }
  EXPECT_TRUE(server().received<req_friendDunge_reset>().empty()) << "nothing is bought before OK";
  tapText("OK");
  waitForText("The dungeon has been reset.");
  EXPECT_THAT(server().received<req_friendDunge_reset>(),
              ElementsAre(Field(&req_friendDunge_reset::dungeonId, kTwinCaverns)));
  waitUntil([] { return resetOfTheTwinCaverns() == nullptr; }, "the card without a record");
  EXPECT_TRUE(hero().mTeamDungeonMgr->isNewFight(kTwinCaverns));
  EXPECT_TRUE(shows("Start"));
  EXPECT_EQ(hero().getRmb(), 90) << "the row's first price";
  stage().savePng("rank/friend-dungeon-reset-960.png");

  press(*this, "onMenuItemStartClicked", kTwinCaverns);
  waitUntil([] { return panel() != nullptr; }, "the friends to choose from");
  stage().step(2);
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return hero().getSceneID() == kTwinCavernsFloor && !Game::mIsSwitchingScene; },
            "the Twin Caverns' first floor");
  EXPECT_THAT(server().received<req_begin_friend_dunge>(),
              ElementsAre(AllOf(Field(&req_begin_friend_dunge::sceneId, kTwinCavernsFloor),
                                Field(&req_begin_friend_dunge::partnerId, Ne(kAda)))));
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["friendCopies"]["friendDungeons"]["runs"].asInt(), 2);
  });
}

/// Cleared the Twin Caverns today, at `vipLevel`, with `resetsUsed` of the dungeon's resets bought today.
auto clearedTheTwinCavernsToday(int vipLevel, int resetsUsed) {
  return [vipLevel, resetsUsed](practice::Character& character) {
    leftTheTwinCavernsOnTheirSecondFloor(vipLevel)(character);
    Json::Value& saved = character.saved["friendCopies"]["friendDungeons"];
    saved["records"][std::to_string(kTwinCaverns)] = -1;
    if (resetsUsed > 0) saved["resets"][std::to_string(kTwinCaverns)] = resetsUsed;
  };
}

// A reset refused says why and costs nothing: without a VIP level that allows one, the Reset says so at once and asks
// nothing; with the day's reset of the dungeon used, the server refuses it and the card stays as it was.
TEST_F(Journey, RankingsFriendDungeonResetWithoutAVipLevelSaysWhy) {
  addCharacter({.level = 16}, clearedTheTwinCavernsToday(0, 0));
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemTheResetClicked", kTwinCaverns);
  EXPECT_TRUE(shows("No resets left today. A higher VIP level gives more."));
  EXPECT_FALSE(uiMgr().isOpen("CommonDialogUI"));
  EXPECT_TRUE(server().received<req_friendDunge_reset>().empty());
}

// Where the VIP level allows more than one reset, the dialog names their prices in turn.
TEST_F(Journey, RankingsFriendDungeonResetNamesItsPricesInTurn) {
  addCharacter({.level = 16}, clearedTheTwinCavernsToday(3, 0));  // VIP 3: two resets a day
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemTheResetClicked", kTwinCaverns);
  EXPECT_TRUE(
      shows("Start Twin Caverns again from its first floor? Resets cost 10, 20 diamonds in turn, up to 2 a day."));
}

// With no price for the first reset there is none to sell: the Reset asks nothing and sends nothing, and says why.
TEST_F(Journey, RankingsFriendDungeonWithoutAResetPriceSellsNone) {
  overrideValue("dungeon.ini", std::to_string(kTwinCaverns), "rmbcost", "");
  addCharacter({.level = 16}, clearedTheTwinCavernsToday(2, 0));
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemTheResetClicked", kTwinCaverns);
  stage().step(2);
  EXPECT_TRUE(shows("This dungeon cannot be reset."));
  EXPECT_FALSE(uiMgr().isOpen("CommonDialogUI"));
  EXPECT_FALSE(shows("Reset the dungeon"));
  EXPECT_TRUE(server().received<req_friendDunge_reset>().empty());
}

TEST_F(Journey, RankingsFriendDungeonResetPastTheDaysRefusedLosesNothing) {
  addCharacter({.level = 16}, clearedTheTwinCavernsToday(2, 1));
  enterTown();
  openFriendDungeons(*this);
  press(*this, "onMenuItemTheResetClicked", kTwinCaverns);
  tapText("OK");
  waitForText("There are no resets left today.");
  EXPECT_TRUE(shows("Cleared"));
  EXPECT_NE(resetOfTheTwinCaverns(), nullptr);
  EXPECT_FALSE(hero().mTeamDungeonMgr->isNewFight(kTwinCaverns));
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().rmb, 100);
    EXPECT_EQ(session.character().saved["friendCopies"]["friendDungeons"]["records"][std::to_string(kTwinCaverns)], -1);
  });
}

/// The camp fought today, with diamonds to pay for another run and, at `vipLevel`, the resets that it allows.
void foughtTheCampToday(practice::Character& character, int vipLevel) {
  withFriends(character);
  character.rmb = 100;
  character.saved["vip"]["level"] = vipLevel;
  character.saved["friendCopies"]["teamCopies"]["finished"].append(kBanditCamp);
}

TEST_F(Journey, RankingsFriendCopyFoughtTodayIsOpenedAgainForDiamonds) {
  // VIP 2 is the first level that allows a reset.
  addCharacter({.level = 16}, [](practice::Character& character) { foughtTheCampToday(character, 2); });
  enterTown();
  openTeamCopies(*this);
  ASSERT_TRUE(hero().mTeamCopyMgr->isCopyFinished(kBanditCamp));
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  EXPECT_TRUE(shows("Fight this friend copy again today, for 20 Diamonds?"));
  stage().savePng("rank/team-copy-reset.png");
  tapText("OK");
  waitForAnswers();
  EXPECT_TRUE(shows("The copy is open again: fight it once more today."));
  EXPECT_FALSE(hero().mTeamCopyMgr->isCopyFinished(kBanditCamp));
  EXPECT_EQ(hero().getTeamCopyResetTimes(), 1);
  EXPECT_THAT(server().received<req_teamcopy_reset>(), ElementsAre(Field(&req_teamcopy_reset::copyId, kBanditCamp)));
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().rmb, 80);
    EXPECT_TRUE(session.character().saved["friendCopies"]["teamCopies"]["finished"].empty());
  });

  // Open again, the camp leads to its popup and the friends.
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  press(*this, "onMenuItemInviteFriends");
  waitUntil([] { return panel() != nullptr; }, "the team-up panel");
}

TEST_F(Journey, RankingsFriendCopyResetRefusedLosesNothing) {
  // VIP 1 allows no reset: the tip at once on the tap, and no price asked.
  addCharacter({.level = 16}, [](practice::Character& character) { foughtTheCampToday(character, 1); });
  enterTown();
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  EXPECT_TRUE(shows("Your VIP level allows no more resets of friend copies today."));
  EXPECT_FALSE(shows("Fight this friend copy again today, for 20 Diamonds?"));
  EXPECT_TRUE(server().received<req_teamcopy_reset>().empty());
}

// At VIP 2 with the day's resets used elsewhere, which the client has not heard: the server refuses, the player reads
// why, and keeps the diamonds.
TEST_F(Journey, RankingsFriendCopyResetRefusedByTheServerLosesNothing) {
  addCharacter({.level = 16}, [](practice::Character& character) { foughtTheCampToday(character, 2); });
  enterTown();
  server().withSession(
      [](practice::Session& session) { session.character().saved["friendCopies"]["teamCopies"]["resets"] = 2; });
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  tapText("OK");
  waitForAnswers();
  EXPECT_TRUE(shows("Your VIP level allows no more resets today."));
  EXPECT_TRUE(hero().mTeamCopyMgr->isCopyFinished(kBanditCamp));
  server().withSession([](practice::Session& session) { EXPECT_EQ(session.character().rmb, 100); });
}

TEST_F(Journey, RankingsFriendCopyResetWithTooFewDiamondsSaysSo) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    foughtTheCampToday(character, 2);
    character.rmb = 5;
  });
  enterTown();
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  tapText("OK");
  waitForAnswers();
  EXPECT_TRUE(shows("You do not have enough diamonds for that."));
  EXPECT_TRUE(hero().mTeamCopyMgr->isCopyFinished(kBanditCamp));
  server().withSession([](practice::Session& session) { EXPECT_EQ(session.character().rmb, 5); });
}

namespace {

constexpr int kDailyQuest = 9001;
constexpr int kDailyQuestRow = 4;  // the schedule's row of the daily quests

/// Friends, and a daily quest under way, to which the daily schedule leads.
void withFriendsAndADailyQuest(practice::Character& character) {
  withFriends(character);
  Json::Value& book = character.saved["quests"];
  book["doing"][std::to_string(kDailyQuest)] = Json::arrayValue;
  book["doing"][std::to_string(kDailyQuest)].append(0);
  book["daily"] = 1;
}

void winTheCamp(Journey& journey) {
  openCampPanel(journey);
  press(journey, "onMenuItemGoToItemCopyClicked");
  journey.waitUntil([] { return hero().getSceneID() == kBanditCamp && !Game::mainRoleIsInTown(); }, "the camp");
  test::fightUntil(journey, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(test::victoryFigureFindings(journey), IsEmpty());
  journey.waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 5000).isEnabled();
      },
      "the victory's play-again button");
}

LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

}  // namespace

// The camp won beside Ada brings the two closer, as the hired allies' card promises: back in town her friendship in
// the friends panel has risen from the 30 of 50 that it was.
TEST_F(Journey, RankingsFriendCopyWonBringsTheFriendCloser) {
  addCharacter({.level = 16}, withFriends);
  enterTown();
  winTheCamp(*this);
  if (HasFatalFailure()) return;
  tapHandler("onMenuItemGoCityClicked");
  waitForTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  tapText("Ada");
  waitForAnswers();
  waitForText("Intimacy 32/50");
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["social"]["intimacy"][std::to_string(kAda)].asInt(), 32);
  });
}

// Played again from the victory screen, the camp's chooser opens over the town at the camp, with the friends to take
// along; the daily schedule, due to come back since its shortcut led away, stays shut on the way.
TEST_F(Journey, RankingsFriendCopyWonIsPlayedAgainFromTheTown) {
  addCharacter({.level = 16}, withFriendsAndADailyQuest);
  enterTown();
  press(*this, "onMenuItemDailyScheduleClicked");
  waitUntil([] { return uiMgr().find<DailyScheduleUI>() != nullptr; }, "the daily schedule");
  waitForAnswers();
  press(*this, "onMenuItemClicked", kDailyQuestRow);
  waitUntil([] { return uiMgr().find<DailyTaskUI>() != nullptr; }, "the daily quests");
  press(*this, "onMenuItemGoDailyTaskClicked");
  waitUntil([] { return uiMgr().find<DailyTaskUI>() == nullptr; }, "on the way to the daily quest");
  ASSERT_TRUE(DailyScheduleMgr::mCurrent->mReopen);

  winTheCamp(*this);
  server().forgetReceived();
  tapHandler("onMenuItemComeAgainClicked");
  waitForTown();
  waitUntil([] { return chooser() && panel(); }, "the camp's chooser and the friends");
  EXPECT_EQ(chooser()->mCopyKind, SceneType::HireCopy);
  EXPECT_EQ(chooser()->mChosenCopy, kBanditCamp);
  EXPECT_EQ(panel()->mKind, TeamWithFriends::kFriendTeamCopy);
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
  EXPECT_THAT(server().received<req_doublePotionNum>(), SizeIs(1));
  stage().savePng("rank/team-copy-played-again.png");
  stage().run(1);
  EXPECT_EQ(uiMgr().find<DailyScheduleUI>(), nullptr) << "the chooser stays in front";
  EXPECT_THAT(server().received<req_daily_schedule_list>(), IsEmpty());
  EXPECT_FALSE(DailyScheduleMgr::mCurrent->mReopen);
}

// With too little energy left for another run, the chooser says so and offers no friends.
TEST_F(Journey, RankingsFriendCopyWonWithoutEnergyForAnotherRunSaysSo) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    withFriends(character);
    character.energy = 6;  // the camp's cost, once
  });
  enterTown();
  winTheCamp(*this);
  tapHandler("onMenuItemComeAgainClicked");
  waitForTown();
  waitUntil([] { return chooser() != nullptr; }, "the camp's chooser");
  EXPECT_TRUE(shows("You have too little energy."));
  stage().savePng("rank/team-copy-again-without-energy.png");
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(chooser()->mCopyKind, SceneType::HireCopy);
}

// In a copy, a partner's name stands just over her head, as the names in town stand over theirs, at both sizes; or,
// where it would stand beside the hero's name nearly on its line, a capital clear over his letters, risen by a line at
// most, so that the two read as two labels.
TEST_F(Journey, RankingsFriendCopyShowsThePartnersNameJustOverHerHead) {
  constexpr float kMostGap = 16;       // between the top of the figure and the foot of the name's letters
  constexpr float kApartOnALine = 48;  // across, between two names' boxes: three capitals of their type and a space
  constexpr float kCapital = 14;
  constexpr float kLine = 28;  // a line of the names' type and a graze: the most that a fight's name rises
  constexpr float kGraze = 2;
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.level = 16}, withFriends);
    enterTown();
    openCampPanel(*this);
    press(*this, "onMenuItemGoToItemCopyClicked");
    waitUntil([] { return Game::mFriendRole && Game::getState() == GameState::Playing; }, "the fight beside Ada");
    stage().run(0.5f);
    stage().savePng(fmt::format("rank/friend-copy-name-{}.png", window.width));
    Role& ada = *Game::mFriendRole;
    auto* name = dynamic_cast<engine::Label*>(ada.mNameLabel.get());
    ASSERT_TRUE(name && test::isOnScreen(*name)) << "Ada's name shows";
    const engine::Rect letters = test::inkInWindow(*name).value_or(engine::Rect());
    const engine::Rect figure = ada.getFigureArea();
    ASSERT_FALSE(figure.size.isEmpty());
    EXPECT_GE(letters.minY(), figure.maxY()) << "the name over her head, not on it";
    // The hero's name beside hers, as near across as one line of a label, and as high as her head or higher.
    std::optional<engine::Rect> his;
    engine::Rect hisBox;
    for (engine::Node* part : Game::mMainRole->mHeadStuffNode->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(part); label && test::isOnScreen(*label)) {
        his = test::inkInWindow(*label);
        hisBox = label->getWorldBoundingBox();
      }
    }
    const engine::Rect box = name->getWorldBoundingBox();
    const bool besideHis = his && std::max(hisBox.minX() - box.maxX(), box.minX() - hisBox.maxX()) < kApartOnALine &&
                           his->maxY() + kCapital > figure.maxY();
    if (besideHis) {
      EXPECT_GE(letters.minY(), his->maxY() + kCapital - kGraze) << "her name a capital over his at " << his->minY();
      EXPECT_LE(letters.minY() - figure.maxY(), kMostGap + kLine) << "her name risen over his by a line at most";
    } else {
      EXPECT_LE(letters.minY() - figure.maxY(), kMostGap) << "the name just over her head";
    }
  }
}
