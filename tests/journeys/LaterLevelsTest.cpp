// What a hero meets on rising to the later levels, found as a player finds it: the trials' hired allies at level 8,
// the team copy of the trials at 14 and the cross-server war of the PvP hub at 15; each first refused, with its
// reason, just below its level.

#include "app/game/Game.h"
#include "config/role/RoleTpltCfg.h"
#include "core/role/MainRole.h"
#include "features/activity/ActivityUI.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petarena/ArenaTipUI.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "features/teamup/TeamWithFriends.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/TeamCopies.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/TeamCopy.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kHiredAllies = 2;     ///< the trials' entry of the copies fought with a friend's hero
constexpr int kRaid = 11;           ///< the trials' entry of the team copies
constexpr int kAlliesInTheHub = 8;  ///< the hub's entry of the same copies
constexpr int kCamp = 506941;
constexpr int kKeep = 505001;

SyncTeamCopyUI* lobby() { return uiMgr().find<SyncTeamCopyUI>(); }
CrossServiceWarUI* warScreen() { return uiMgr().find<CrossServiceWarUI>(); }

void openTheTrials(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  journey.stage().step(2);
  journey.waitForAnswers();
}

void openTheHub(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  journey.waitForAnswers();
}

void openThePvpHub(Journey& journey) {
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  journey.waitForAnswers();
}

void closeWithEscape(Journey& journey) {
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.waitForAnswers();
}

/// The server's experience, as the copies and quests give it, until the hero has the level.
void riseTo(Journey& journey, int level) {
  journey.server().withSession([level](practice::Session& session) {
    while (session.character().level < level) practice::giveExp(session, 50);
  });
  journey.waitUntil([level] { return Game::mMainRole->getLvl() >= level; }, "the new level");
  journey.waitForAnswers();
  test::putAwayAnnouncements(journey);
}

}  // namespace

// A level short, the hub says at which level the hired allies come, and the trials do not list them yet; at that level
// both lead to the camp, where a friend's hero fights beside the hero.
TEST_F(Journey, LaterLevelsHiredAlliesComeAtTheLevelThatTheHubAndTheTrialsAgreeOn) {
  addCharacter({.level = 7});
  enterTown();
  openTheHub(*this);
  // Its cell is on a later page of the hub's grid.
  const auto cellInView = [] {
    engine::Node* cell =
        test::findByHandler(*uiMgr().find<ActivityUI>(), "onDescAwardTouchUpInsideClicked", kAlliesInTheHub);
    return cell && test::isOnScreen(*cell);
  };
  for (int page = 0; page < 4 && !cellInView(); ++page) {
    press(*this, "onMenuItemRightClicked");
    stage().run(0.5f);
  }
  ASSERT_TRUE(cellInView());
  press(*this, "onDescAwardTouchUpInsideClicked", kAlliesInTheHub);
  EXPECT_TRUE(shows("Level 8")) << "the hub and the trials name one level";
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_TRUE(shows("Reach level 8 to join this activity."));
  EXPECT_EQ(uiMgr().find("LevelChooseDialog"), nullptr);
  closeWithEscape(*this);
  openTheTrials(*this);
  EXPECT_FALSE(shows("Hired Allies"));
  closeWithEscape(*this);

  riseTo(*this, 8);
  openTheTrials(*this);
  EXPECT_TRUE(shows("Hired Allies"));
  stage().savePng("later-levels/trials.png");
  press(*this, "onDescAwardTouchUpInsideClicked", kHiredAllies);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies with a friend");
  press(*this, "onGoLevelItemTouchUpInsideClicked", kCamp);
  EXPECT_TRUE(shows("Invite a friend to go with you."));
  press(*this, "onMenuItemInviteFriends");
  waitUntil([] { return uiMgr().find<TeamWithFriends>() != nullptr; }, "the friends to take along");
  stage().step(2);
  EXPECT_TRUE(shows("Take a Friend"));
  stage().savePng("later-levels/hired-allies.png");
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kCamp && !Game::mIsSwitchingScene; }, "the camp");
  stage().run(1);
  ASSERT_TRUE(Game::mFriendRole) << "the friend's hero stands beside the hero";
  // The battle HUD's panel of the partner shows whom the hero took along, not an empty frame over a bar.
  {
    using namespace fighting_ui;
    FightingUI& hud = *FightingUI::current();
    EXPECT_EQ(hud.label(kPartner, kPartnerName).getString(), Game::mFriendRole->getName());
    EXPECT_EQ(hud.label(kPartner, kPartnerLevel).getString(), std::to_string(Game::mFriendRole->getLvl()));
    ASSERT_NE(Game::mFriendRole->mRoleTplt, nullptr);
    EXPECT_THAT(test::visibleImages(hud.node(kPartner)), Contains(Game::mFriendRole->mRoleTplt->headimage));
    stage().savePng("later-levels/hired-allies-partner.png");
  }
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  test::takeTheAwardHome(*this, "later-levels/hired-allies-won.png");
  waitForTown();
}

// A level short of the raid, the trials do not list it; at its level they lead to the team rooms, where a room of the
// hero's own cannot start while a member is not ready, and goes to fight once all are.
TEST_F(Journey, LaterLevelsTeamCopyIsFoundInTheTrialsAndFoughtWithAPartner) {
  addCharacter({.level = 13});
  enterTown();
  openTheTrials(*this);
  EXPECT_FALSE(shows("Sunken Keep Raid"));
  closeWithEscape(*this);

  riseTo(*this, 14);
  openTheTrials(*this);
  EXPECT_TRUE(shows("Sunken Keep Raid"));
  press(*this, "onDescAwardTouchUpInsideClicked", kRaid);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the team rooms");
  waitForAnswers();
  stage().savePng("later-levels/lobby.png");
  tapHandler("onMenuItemCreateRoomClick");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the team copies");
  tapHandler("onEventTouchUpInside", kKeep);
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
  const int roomId = SyncTeamCopyMgr::mCurrent->getRoomId();
  {
    const auto held = server().server().lock();
    ASSERT_TRUE(practice::partnerJoins(server().server(), roomId, "Marian"));
  }
  waitForAnswers();
  press(*this, "onMenuItemStartClick");
  EXPECT_TRUE(shows("Not everyone is ready."));
  EXPECT_EQ(Game::mMainRole->getSceneID(), 501101) << "the hero stays in town";
  stage().savePng("later-levels/room.png");
  {
    const auto held = server().server().lock();
    practice::partnerReady(server().server(), roomId, "Marian");
  }
  waitForAnswers();
  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kKeep && !Game::mIsSwitchingScene; }, "the keep");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, "later-levels/team-copy-won.png");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room after the fight");
}

// A level short, the PvP hub's war entry is locked and says at which level it opens; at that level the war's ladder
// opens from it, and its first opponent is challenged and beaten.
TEST_F(Journey, LaterLevelsCrossServerWarOpensAtItsLevelInThePvpHub) {
  addCharacter({.level = 14});
  enterTown();
  openThePvpHub(*this);
  EXPECT_TRUE(shows("Opens at level 15"));
  stage().savePng("later-levels/pvp-hub-locked.png");
  press(*this, "onMenuItemServiceWarClicked");
  EXPECT_EQ(warScreen(), nullptr);
  EXPECT_THAT(server().received<req_cspvp_log>(), IsEmpty());
  press(*this, "onMenuItemCloseClicked");

  riseTo(*this, 15);
  openThePvpHub(*this);
  EXPECT_FALSE(shows("Opens at level 15"));
  press(*this, "onMenuItemServiceWarClicked");
  waitUntil([] { return warScreen() && warScreen()->mEnemyCount > 0; }, "the war's ladder");
  stage().savePng("later-levels/war.png");
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::CrossServerWar && !Game::mIsSwitchingScene; },
            "the war's fight");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  EXPECT_TRUE(shows("The fight is won."));
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
}

// In the narrowest window, the screens that lead to these systems keep their texts inside their frames.
TEST_F(Journey, LaterLevelsScreensFitTheNarrowWindow) {
  setWindowSize({960, 640});
  addCharacter({.level = 15});
  enterTown();
  openTheTrials(*this);
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<OrdinaryActivityUI>(), "OrdinaryActivityUI", {}), IsEmpty());
  stage().savePng("later-levels/trials-960.png");
  press(*this, "onDescAwardTouchUpInsideClicked", kRaid);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the team rooms");
  waitForAnswers();
  EXPECT_THAT(test::textFitFindings(*lobby(), "SyncTeamCopyUI", {"Robin"}), IsEmpty());
  stage().savePng("later-levels/lobby-960.png");
  closeWithEscape(*this);
  openThePvpHub(*this);
  press(*this, "onMenuItemServiceWarClicked");
  waitUntil([] { return warScreen() && warScreen()->mEnemyCount > 0; }, "the war's ladder");
  waitForAnswers();
  EXPECT_THAT(test::textFitFindings(*warScreen(), "CrossServiceWarUI", {"Robin"}), IsEmpty());
  stage().savePng("later-levels/war-960.png");
}
