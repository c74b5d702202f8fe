// A new player's first hours, played as a player plays them, with taps and keys only: the registration, the opening
// fight, the main line by the path-finding button, its copies won by hand, sweeps while the next quest waits for a
// level, and each system of the town opened and used once as soon as its button appears.
//
// They are played in parts, each a journey of its own that ends in town at a level. A part begins with the hero, the
// game's clock and the player's notes exactly as the part before it left them, as a player who quits the game there
// and comes back to it; see handOff.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/Json.h"
#include "config/event/ActivityCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/PortalCfg.h"
#include "config/world/SceneCfg.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/alliance/AllianceMgr.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/SynPvpUI.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftBehaviour.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "features/charge/VipUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/election/ElectionRankUI.h"
#include "features/election/ElectionUI.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/fun/AdventureAwardUI.h"
#include "features/merchant/HelperUI.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "features/merchant/MySticMerchantUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petadventure/PetAdventureTableView.h"
#include "features/petadventure/PetAdventureUI.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTableView.h"
#include "features/petarena/PetArenaUI.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "features/skills/SkillLearningUI.h"
#include "features/sweep/SweepUI.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "features/torturecopy/TortureCopyMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Quest.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/game/Fights.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/Places.h"
#include "support/game/ShownLines.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using test::Journey;
using test::places::kHubPetArena;
using test::places::kPetArenaScene;

namespace {

constexpr int kFirstLoginDay = 1212;  // the take button of the award centre's first day

MainRole& hero() { return *Game::mMainRole; }
TaskDialog& npcDialog() { return *TaskDialog::mCurrent; }

constexpr int kGate = 3001;
constexpr float kCoveredWithin = 60;
constexpr float kLongestSlide = 0.6f;  // of the HUD's icons as they unfold, the last the farthest
constexpr engine::Point kAboveFeet{0, 40};
constexpr float kEdge = 150;  // a click so near the window's edge could land on the HUD
constexpr float kPageDrag = 300;
constexpr float kStepBack = 200;
/// The longest that a new player waits, by the game's clock, with nothing to do but wait for energy.
constexpr std::time_t kLongestIdle = std::time_t{5} * 60;
constexpr int kWeaponPlace = 5;  // on the equipment screen, of the weapon worn from the start
constexpr int kHubPages = 5;     // of the activities, at most
constexpr int kMysticalActivity = 12;
constexpr int kMysticalCopiesFought = 10;
constexpr int kHelperDailyTopic = 4;  // the helper's topic of the daily activities
constexpr int kGiftCatcher = 44;
constexpr int kScoringGifts = 2;  // the catcher's effect rows up to this one are the gifts that score
constexpr int kCards = 8;         // of the catcher's settlement
/// The steps of guidance that the side quests of the gear, the stars, the skills and the arena name as they are taken,
/// and the gear's as it is handed in.
constexpr int kStrengthenStep = 6;
constexpr int kPromoteStep = 21;
constexpr int kArenaStep = 56;
constexpr int kStarStep = 200;
constexpr int kRaiseSkillStep = 12;
constexpr int kStarTries = 10;    // a star's chance rises with each failed try, to a sure one
constexpr int kTrialPages = 2;    // of the trials' equipment tab
constexpr int kTortureCopy = 40;  // the trials' activities
constexpr int kDragonTrial = 42;
constexpr int kKingsWar = 45;
constexpr int kFirstKingsWarList = 11;  // the first war's first level list
constexpr int kTeamCopyEntry = 11;
constexpr int kZodiacEntry = 41;
constexpr int kSunkenKeep = 505001;
constexpr int kFirstZodiac = 1;
constexpr int kEasiestDegree = 1000;       // the tag of its button
constexpr int kPetAdventureCopy = 506001;  // the Fox Run, which the pet adventure's first quest asks for
constexpr int kAdventurePanel = 2000;      // the adventure's entry panel, its pet's place and its way in
constexpr int kAdventurePet = 2301;
constexpr int kAdventureWayIn = 19999;
constexpr int kRealTimeArena = 61;  // the real-time arena's activity

/// The longest frame that the game makes, on a slow device: the application never moves it on by more at once.
constexpr float kLongestFrame = 0.25f;

/// The length of the frames of a fight, of its award's count-up and of a walk along a path: 20 a second, as a slow
/// phone makes them, where a journey's are 40. They last as long by the game's clock, in half the frames.
constexpr float kFightFrame = 0.05f;

/// Plays a fight, in frames of kFightFrame, until `done`.
void fight(Journey& journey, const std::function<bool()>& done) {
  const test::FrameLength fightFrames(journey.stage(), kFightFrame);
  test::fightUntil(journey, done);
}

/// Waits for the victory's count-up and takes the award home, in frames of kFightFrame: the player only watches.
void bringTheAwardHome(Journey& journey, const char* picture) {
  const test::FrameLength countFrames(journey.stage(), kFightFrame);
  test::takeTheAwardHome(journey, picture);
}

/// Waits with nothing to do, in town, in frames as long as the game makes them, so that minutes of the game's time cost
/// a tenth of the frames. Fails as a journey's wait does when `condition` does not hold within `maxSeconds`.
void idleUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what, float maxSeconds) {
  test::Stage& stage = journey.stage();
  for (float waited = 0; waited < maxSeconds && !condition(); waited += kLongestFrame) {
    stage.getFrameHook()(kLongestFrame);
    if (stage.director().isAnimating()) stage.director().update(kLongestFrame);
  }
  journey.waitUntil(condition, what, 0);
}

/// Holds the node's button down for a moment, as a tap.
void press(Journey& journey, const engine::Node& button) {
  const engine::Point centre = button.convertToWorld(button.getContentSize().center());
  journey.stage().touchDown(centre);
  journey.stage().run(0.1f);
  journey.stage().touchUp(centre);
  journey.waitForAnswers();
}

/// The weapon a level stronger, for gold, and the hero with it.
void strengthenTheWeapon(Journey& journey) {
  auto& screen = *uiMgr().find<EquipTransformationUI>();
  test::tapTags(journey.stage(), screen, {1300, kWeaponPlace, kWeaponPlace});
  journey.waitForAnswers();
  const int attack = hero().getAtk();
  const engine::Node* strengthen = test::findByTags(screen, {1500, 8000});
  ASSERT_NE(strengthen, nullptr);
  press(journey, *strengthen);
  journey.waitUntil([&] { return hero().getAtk() > attack; }, "the stronger weapon in the hero's attack");
}

/// The first skill a level higher, for gold and battle points.
void raiseTheFirstSkill(Journey& journey) {
  // The screen opens on the first skill.
  const int skill = SkillLearningUI::getInitiativeSkillList().at(0);
  press(journey, "onUpgradeTouchUpInsideClicked");
  journey.waitUntil([&] { return SkillLearningUI::getInitiativeSkillList().at(0) == skill + 1; },
                    "the first skill a level higher");
}

/// The first constellation's next star, for constellation points. A try may fail, which costs nothing and makes the
/// next likelier, so the player tries again until the star lights.
void lightTheFirstStar(Journey& journey) {
  const int points = hero().getConstellVal();
  press(journey, "onDescTouchUpInsideClicked");
  for (int tries = 0; tries < kStarTries && hero().getConstellVal() >= points; ++tries) {
    press(journey, "onMenuItemStarClicked");
  }
  journey.waitUntil([&] { return hero().getConstellVal() < points; }, "the points spent on a star");
}

/// The pet shown first goes with the hero into fights; when it cheers, which the pets' lesson may have set it to do, a
/// pet of another name is chosen first.
void takeAPetAlong(Journey& journey) {
  const std::vector<int> cheering = hero().getCheersPetList();
  const auto cheers = [&](const PetMonster& pet) {
    return std::ranges::find(cheering, pet.getServerInstID()) != cheering.end();
  };
  const MainRole::PetList& pets = hero().getPetList();
  const auto free = std::ranges::find_if(pets, [&](const auto& pet) {
    return std::ranges::none_of(
        pets, [&](const auto& other) { return cheers(*other) && other->getName() == pet->getName(); });
  });
  if (!cheering.empty() && free != pets.end()) {
    journey.tapText((*free)->getName());
    journey.waitForAnswers();
  }
  press(journey, "onMenuItemGoToFightingClicked");
  journey.waitUntil([] { return hero().getActivedPet() != nullptr; }, "a pet at the hero's side");
}

/// What the letters hold, all at once.
void takeTheAttachments(Journey& journey) {
  const int gold = hero().getGold();
  press(journey, "onMenuItemGetAllAttachClicked");
  journey.waitUntil([&] { return hero().getGold() > gold; }, "the welcome's gold");
}

/// The first login day's award, from the award centre.
void takeTheFirstLoginDay(Journey& journey) {
  press(journey, "onMenuItemRewardClicked", kFirstLoginDay);
  journey.waitUntil([] { return LoginAward::mCurrent->mLoginDays == 1; }, "the first login day's award");
}

/// This server's boards, where the hero stands among the practice heroes; back to the town from them.
void lookAtTheRankings(Journey& journey) {
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil(
      [] {
        return uiMgr().isOpen("RankUI") &&
               RankMgr::mCurrent->getDataSizeByType(SortType::BattleForce, RankType::Server);
      },
      "this server's boards");
  EXPECT_TRUE(journey.shows("Brann"));
  journey.stage().savePng("first-hours/rankings.png");
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("RankUI"); }, "the close of the boards");
}

/// The hall of fame's first wave, fought to its result, whose button leads back to the hall.
void fightTheFirstHallWave(Journey& journey) {
  journey.tapHandler("onMenuItemPVPGotoClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::FamousDungeon && FightingUI::current(); },
                    "the hall's copy");
  fight(journey, [] { return uiMgr().isOpen("WorldBossResultUI"); });
  journey.stage().savePng("first-hours/famousHallResult.png");
  journey.tapHandler("onMenuItemGoCityClicked");
  journey.waitForTown();
  journey.waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall again");
}

/// Among the activities of the hub, the activity's cell, paged to and chosen.
void chooseTheActivity(Journey& journey, int activity) {
  const auto cell = [activity] {
    ActivityUI* hub = uiMgr().find<ActivityUI>();
    engine::Node* found = hub ? test::findByHandler(*hub, "onDescAwardTouchUpInsideClicked", activity) : nullptr;
    return found && test::isOnScreen(*found) ? found : nullptr;
  };
  for (int page = 0; page < kHubPages && !cell(); ++page) journey.tapHandler("onMenuItemRightClicked");
  ASSERT_NE(cell(), nullptr) << "the activity " << activity << " among the activities";
  journey.tapHandler("onDescAwardTouchUpInsideClicked", activity);
}

/// The activity's cell, and its go button.
void goToTheActivity(Journey& journey, int activity) {
  chooseTheActivity(journey, activity);
  if (testing::Test::HasFatalFailure()) return;
  journey.tapHandler("onMenuItemGoToActivityClicked");
}

/// The days that the journey passes over, as a player who comes back days later: the diary leaves them out.
std::time_t& timeAway() {
  static std::time_t away = 0;
  return away;
}

/// From the activities, the mystical copies: the first copy of the first boss, fought to its end, with the boss that
/// it offers.
void fightAMysticalCopy(Journey& journey) {
  goToTheActivity(journey, kMysticalActivity);
  if (testing::Test::HasFatalFailure()) return;
  journey.waitUntil([] { return uiMgr().isOpen("MysticalCopyUI"); }, "the mystical copies");
  journey.stage().savePng("first-hours/mysticalCopies.png");

  const std::vector<MysticalCopyUI::Row> rows = uiMgr().find<MysticalCopyUI>()->rows();
  ASSERT_FALSE(rows.empty());
  ASSERT_TRUE(rows.front().open);
  const int copyId = MysticalCopyListCfg::getCopyID(rows.front().listId).front();
  journey.tapHandler("onTouchUpInside", copyId);
  if (journey.shows("Buy Energy")) {
    journey.tapText("OK");
    journey.waitForAnswers();
    journey.tapHandler("onTouchUpInside", copyId);
  }
  journey.tapHandler("onMenuItemGotoCityClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::MysticalCopy && FightingUI::current(); },
                    "the mystical copy");
  const test::FrameLength fightFrames(journey.stage(), kFightFrame);
  for (int move = 0; move < 3000 && !uiMgr().isOpen("BattleSuccessUI"); ++move) {
    if (journey.shows("A boss appears!")) {
      journey.tapText("Challenge");
    } else {
      test::playOneMove(journey);
    }
  }
  ASSERT_TRUE(uiMgr().isOpen("BattleSuccessUI")) << "the mystical copy's victory";
  bringTheAwardHome(journey, "first-hours/mysticalCopyVictory.png");
}

/// Among the trials, the activity's cell, paged to, and its go button.
void goToTheTrial(Journey& journey, int activity) {
  const auto cell = [activity] {
    OrdinaryActivityUI* trials = uiMgr().find<OrdinaryActivityUI>();
    engine::Node* found = trials ? test::findByHandler(*trials, "onDescAwardTouchUpInsideClicked", activity) : nullptr;
    return found && test::isOnScreen(*found) ? found : nullptr;
  };
  journey.stage().step(2);
  for (int page = 0; page < kTrialPages && !cell(); ++page) {
    press(journey, "onMenuItemRightClicked");
    journey.stage().run(0.5f);
  }
  ASSERT_NE(cell(), nullptr) << "the trial " << activity << " among the trials";
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

/// From the trials, the torture copy: a trial drawn, fought and won, to its result and back to town.
void endureATortureCopy(Journey& journey) {
  goToTheTrial(journey, kTortureCopy);
  journey.waitUntil([] { return uiMgr().isOpen("TortureCopyUI"); }, "the torture copy");
  press(journey, "onMenuItemRadomClicked");
  const TortureCopyMgr& torture = *TortureCopyMgr::mCurrent;
  journey.waitUntil([&] { return torture.getSelectedCopyId() != 0; }, "a trial drawn");
  journey.stage().savePng("first-hours/tortureCopyDrawn.png");
  press(journey, "onMenuItemGotoClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::TortureCopy && FightingUI::current(); },
                    "the torture copy's fight");
  fight(journey, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_TRUE(journey.shows("You won the fight!")) << "the trial's shadow, beaten at level " << hero().getLvl();
  journey.stage().savePng("first-hours/tortureCopyResult.png");
  press(journey, "onMenuItemGoCityClicked");
  journey.waitForTown();
  EXPECT_EQ(torture.getSelectedCopyId(), 0) << "the won trial is done for the day";
}

/// From the trials, the dragon trial: the dragon struck until the run's time is up, and the damage dealt on its result.
void strikeTheDragon(Journey& journey) {
  goToTheTrial(journey, kDragonTrial);
  journey.waitUntil([] { return uiMgr().isOpen("DragonTrialUI"); }, "the dragon trial");
  journey.stage().savePng("first-hours/dragonTrial.png");
  press(journey, "onMenuItemEnterCopyClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::DragonTrial && FightingUI::current(); },
                    "the dragon's roost");
  fight(journey, [] { return uiMgr().isOpen("BattleSuccessUI"); });
  const int damage = DragonTrialMgr::mCurrent->getAttackDamage();
  EXPECT_GT(damage, 0);
  EXPECT_TRUE(journey.shows(std::to_string(damage))) << "the run's damage on its result";
  bringTheAwardHome(journey, "first-hours/dragonTrialResult.png");
}

/// From the trials, the kings' war: its war list, the first level list's awards and the chain of its levels.
void lookAtTheKingsWar(Journey& journey) {
  goToTheTrial(journey, kKingsWar);
  journey.waitUntil([] { return uiMgr().isOpen("KingsWarsUI"); }, "the kings' war");
  journey.stage().savePng("first-hours/kingsWar.png");
  press(journey, "onTouchUpInsideClicked", kFirstKingsWarList);
  press(journey, "onMenuItemGotoCityClicked");
  journey.waitUntil([] { return uiMgr().isOpen("KingsWarsChooseUI"); }, "the chain of levels");
  journey.stage().savePng("first-hours/kingsWarChain.png");
  press(journey, "onMenuItemCloseClicked");
  press(journey, "onMenuItemDialogCloseClicked");
  press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("KingsWarsUI"); }, "the close of the kings' war");
}

/// A room of the hero's own, led as its captain, which the hero then leaves with the lobby.
void leadARoom(Journey& journey, const std::function<RoomLobby*()>& lobby, const std::string& name) {
  journey.waitUntil([&] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
  EXPECT_EQ(lobby()->getIsCaptain(), 1);
  journey.stage().run(0.5f);  // the hero's figure in its seat
  journey.stage().savePng("first-hours/" + name + "Room.png");
  journey.tapHandler("onMenuItemCloseClick");
  journey.waitUntil([&] { return !lobby(); }, "the close of the lobby");
  journey.waitForAnswers();
}

/// From the trials, the team copies: a room of the hero's own for the keep.
void openATeamRoom(Journey& journey) {
  goToTheTrial(journey, kTeamCopyEntry);
  if (testing::Test::HasFatalFailure()) return;
  const auto lobby = []() -> RoomLobby* { return uiMgr().find<SyncTeamCopyUI>(); };
  journey.waitUntil([&] { return lobby() != nullptr; }, "the team copies' rooms");
  journey.waitForAnswers();
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitForAnswers();
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the team copies");
  journey.tapHandler("onEventTouchUpInside", kSunkenKeep);
  journey.waitForAnswers();
  leadARoom(journey, lobby, "teamCopy");
}

/// From the trials, the zodiac houses: a room of the hero's own for the first zodiac's easiest house.
void openAZodiacRoom(Journey& journey) {
  goToTheTrial(journey, kZodiacEntry);
  if (testing::Test::HasFatalFailure()) return;
  const auto lobby = []() -> RoomLobby* { return uiMgr().find<ZodiacCopyUI>(); };
  journey.waitUntil([&] { return lobby() != nullptr; }, "the zodiac houses' rooms");
  journey.waitForAnswers();
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  journey.stage().step(2);
  journey.tapHandler("onEventTouchUpInside", kFirstZodiac);
  journey.tapHandler("onMenuItemDiffDegreeClicked", kEasiestDegree);
  journey.tapHandler("onMenuItemSureClicked");
  journey.waitForAnswers();
  leadARoom(journey, lobby, "zodiacCopy");
}

/// From the PvP hub, the arena's ladder: its opponents are there to be challenged; then back to town.
/// The alliance's first board, of flowers given across the servers.
void lookAtTheBondBoards(Journey& journey) {
  journey.tapHandler("onMenuItemAllianceRankClicked");
  journey.waitUntil([] { return AllianceMgr::mCurrent && !AllianceMgr::mCurrent->rows().empty(); },
                    "the first bond board");
}

void lookAtTheLadder(Journey& journey) {
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena's ladder");
  EXPECT_GT(uiMgr().find<ArenaUI>()->enemyCount(), 0) << "opponents to challenge";
  journey.stage().savePng("first-hours/arenaLadder.png");
  press(journey, "onMenuItemCloseClicked");
}

/// From the PvP hub, the real-time arena's panel, with its search for an opponent; then back to town.
void lookAtTheRealTimeArena(Journey& journey) {
  press(journey, "onMenuItemArenaPVPClicked");
  journey.waitUntil([] { return uiMgr().find<SynPvpUI>() != nullptr; }, "the real-time arena");
  EXPECT_TRUE(journey.shows("Find opponent"));
  journey.stage().savePng("first-hours/realTimeArena.png");
  press(journey, "onMenuItemCloseClicked");
}

/// The election's overview: the candidates' ranking, with the leading candidate of its first office; and the ten
/// tickets of its level, cast for her on the rank screen, which reach the first vote-count award. Then back to town.
void lookAtTheElection(Journey& journey) {
  press(journey, "onHoldElectionRankClicked");
  EXPECT_EQ(test::textAt(*uiMgr().find<ElectionUI>(), {100, 200, 100}), "Ysolde") << "the leading candidate";
  EXPECT_EQ(test::textAt(*uiMgr().find<ElectionUI>(), {100, 3000, 10, 1}), "10") << "the tickets of its level";
  journey.stage().savePng("first-hours/election.png");
  press(journey, "onGotoElectClicked");
  journey.waitUntil([] { return uiMgr().find<ElectionRankUI>() != nullptr; }, "the election's rank screen");
  journey.waitForAnswers();
  press(journey, "onMenuItemVoteDataClicked", 7201);
  press(journey, "onMenuItemVoteTenClicked");
  press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return uiMgr().find<ElectionUI>() != nullptr; }, "the election's overview again");
}

/// The red packet that the votes handed out, from its icon on the HUD: opened, its award goes into the bag.
void openTheRedPacket(Journey& journey) {
  press(journey, "onMenuItemGetRedPacketAwardClicked");
  journey.waitForText("Ember Shard * 2");
}

/// From the PvP hub, the cross-server war's ladder, with opponents of other servers; then back to town.
void lookAtTheCrossServerWar(Journey& journey) {
  press(journey, "onMenuItemServiceWarClicked");
  journey.waitUntil([] { return uiMgr().find<CrossServiceWarUI>() != nullptr; }, "the cross-server war");
  journey.waitUntil([] { return uiMgr().find<CrossServiceWarUI>()->mEnemyCount > 0; }, "its opponents");
  journey.stage().savePng("first-hours/crossServerWar.png");
  press(journey, "onMenuItemGobackClicked");
}

/// The daily quest, once won, is handed in where the quest's path leads: on the daily tasks' screen.
void handInTheDailyQuest(Journey& journey) {
  const DailyTaskUI* screen = uiMgr().find<DailyTaskUI>();
  if (!screen || screen->currentQuest() == 0 || !Game::mMainRole->mRoleQuestMgr->isCanSubmit(screen->currentQuest())) {
    return;
  }
  press(journey, "onMenuItemAcceptDailyTaskClicked");
  // Its award may bring a level, whose announcements of what opens at it go with a tap.
  test::putAwayAnnouncements(journey);
}

/// The daily tasks' PvP page, with the Brawl Pit's day: the kills and the award to come; then back to town.
void lookAtTheDailyPvp(Journey& journey) {
  press(journey, "onMenuItemDailyPvpIndianaClicked");
  EXPECT_TRUE(journey.shows("Players in the room"));
  journey.stage().savePng("first-hours/dailyPvp.png");
}

/// The level from which the daily tasks show their PvP page.
int dailyPvpLevel() {
  const DailyPvpCfgDef* row = DailyPvpCfg::getDailyPvpCfgDefBy_index(1);
  return row ? row->openLvl : 1;
}

/// The level from which the PvP hub opens its real-time arena.
int realTimeArenaLevel() {
  const ActivityCfgDef* row = ActivityCfg::getSynPvpData(kRealTimeArena);
  return row ? row->lvl : 1;
}

/// The level from which the trials offer the activity.
int trialLevel(int activity) {
  const OrdinaryActivityCfgDef* row = OrdinaryActivityCfg::getEquiqActivityData(activity);
  return row ? row->lvl : 1;
}

/// The VIP screen, where the new hero's VIP 1 gift waits: claimed, and the screen closed.
void claimTheVipGift(Journey& journey) {
  const auto claim = [] {
    const VipUI* screen = uiMgr().find<VipUI>();
    return screen ? dynamic_cast<engine::Control*>(screen->container()->getChildByTag(10000)) : nullptr;
  };
  press(journey, "onClaimTouchUpInside", 10000);
  journey.waitUntil([&] { return claim() && !claim()->isEnabled(); }, "the VIP gift claimed");
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().find<VipUI>(); }, "the close of the VIP screen");
}

/// The entertainment hub, whose money tree is the first pastime to open: one free shake, and the tree closed.
void shakeTheMoneyTree(Journey& journey) {
  journey.tapText("Money Tree");
  journey.waitUntil([] { return uiMgr().find<AdventureAwardUI>() != nullptr; }, "the money tree");
  const std::int64_t gold = hero().getGold();
  press(journey, "onGetMoneyClicked");
  EXPECT_GT(hero().getGold(), gold);
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().find<AdventureAwardUI>(); }, "the close of the money tree");
}

/// The mystic merchant's page of goods, drawn for the hero's level.
void lookAtTheMerchant(Journey& journey) {
  journey.waitUntil([] { return uiMgr().find<MySticMerchantUI>() && uiMgr().find<MySticMerchantUI>()->goodsView(); },
                    "the merchant's goods");
  EXPECT_GT(MySticMerchantMgr::mCurrent->getDataSize(MySticMerchantMgr::kNormal), 0);
}

/// The helper's daily topic, whose rows lead to the quiz and the daily tasks.
void readTheHelpersDailyTopic(Journey& journey) {
  press(journey, "onReceiveTouchUpInsideClicked", 2000 + kHelperDailyTopic);
  journey.waitUntil([] { return uiMgr().find<HelperUI>()->contentCount() > 0; }, "the helper's daily topic");
}

/// On a weekday the activities list the gift catcher closed and say when it opens: the player reads it and comes back
/// on the Saturday, at the same hour, when the server opens it to the hub, which sorts it among the open ones.
void waitForTheWeekend(Journey& journey) {
  ActivityUI* hub = uiMgr().find<ActivityUI>();
  ASSERT_NE(hub, nullptr);
  if (hub->checkActivityIsOpenById(kGiftCatcher)) return;
  chooseTheActivity(journey, kGiftCatcher);
  if (testing::Test::HasFatalFailure()) return;
  journey.tapHandler("onMenuItemClosedActivityClicked");
  EXPECT_TRUE(journey.shows("Not open now. Hours: Saturday and Sunday"));
  constexpr int kSaturday = 6;  // of std::tm's tm_wday
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  const std::time_t away = std::time_t{(kSaturday - local.tm_wday + 7) % 7} * 24 * 60 * 60;
  Clock::set(now + away);
  timeAway() += away;
  journey.waitUntil([hub] { return hub->checkActivityIsOpenById(kGiftCatcher); }, "the weekend's list");
  while (hub->currentPage() > 1) journey.tapHandler("onMenuItemLeftClicked");
}

/// From the activities, the gift catcher, on the weekend: the catcher's net that a quest gave spent on a game, the hero
/// run under the lowest gift that scores until the time is up, the free cards of the catch turned, and back to town.
void catchGifts(Journey& journey) {
  waitForTheWeekend(journey);
  if (testing::Test::HasFatalFailure()) return;
  goToTheActivity(journey, kGiftCatcher);
  if (testing::Test::HasFatalFailure()) return;
  journey.waitUntil([] { return uiMgr().isOpen("FunPlayUI"); }, "the gift catcher");
  journey.tapText("Gift Rain");
  journey.stage().step();
  press(journey, "onEnterCopyClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::CatcherGiftCopy && FightingUI::current(); },
                    "the gift catcher's game");
  journey.reseed();
  const auto settlement = [] { return uiMgr().find<FunPlaySettlementUI>(); };
  for (int frame = 0; frame < 2000 && !settlement(); ++frame) {
    float target = hero().getPositionX();
    float lowest = std::numeric_limits<float>::max();
    if (CatcherGiftBehaviour* play = CatcherGiftBehaviour::current()) {
      for (const auto& weak : play->fallingObjects()) {
        const GiftEffect* gift = weak.get();
        if (gift && gift->getTag() <= kScoringGifts && gift->getPositionY() < lowest) {
          lowest = gift->getPositionY();
          target = gift->getPositionX();
        }
      }
    }
    const float gap = target - hero().getPositionX();
    journey.stage().moveStick({gap > 8 ? 1.0f : gap < -8 ? -1.0f : 0.0f, 0});
    journey.stage().run(0.05f);
  }
  journey.stage().moveStick({});
  ASSERT_NE(settlement(), nullptr) << "the end of the game";
  journey.stage().savePng("first-hours/giftCatcherResult.png");

  const CatcherGiftCopyMgr& catcher = *CatcherGiftCopyMgr::mCurrent;
  ASSERT_GT(CatcherGiftCfgMgr::getCanTopKickCountByPoint(catcher.getCatcherSceneID(), catcher.MyPoint), 0)
      << "a catch worth a card: " << catcher.MyPoint << " points";
  press(journey, "onGotoGetAwardClicked");
  journey.waitUntil([&] { return catcher.FreeFlopsLeft > 0; }, "the free cards");
  for (int card = 1; card <= kCards && catcher.FreeFlopsLeft > 0; ++card) {
    journey.stage().tap(*test::findByTags<engine::MenuItem>(*settlement(), {2000, card * 100, 30, 1}));
    journey.waitForAnswers();
    journey.stage().run(0.7f);
  }
  journey.stage().savePng("first-hours/giftCatcherCards.png");
  press(journey, "onGotoCityAfterGetCardClicked");
  journey.waitForTown();
}

/// From the guild boss's screen, its fight: the den, where the boss comes out after its wait and falls to the hero and
/// the guild's members; its result gives the hero's place and award, and leads back to town.
void fightTheGuildBoss(Journey& journey) {
  press(journey, "onMenuItemFightBossClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::WorldBoss && FightingUI::current(); },
                    "the guild boss's den");
  journey.waitUntil([] { return Game::getState() == GameState::Playing; }, "the guild boss", 60);
  fight(journey, [] { return uiMgr().isOpen("WorldBossResultUI"); });
  EXPECT_TRUE(journey.shows("The guild boss has fallen! You rank")) << "the hero's place and award";
  journey.stage().savePng("first-hours/guildBossResult.png");
  press(journey, "onMenuItemGoCityClicked");
  journey.waitForTown();
}

/// From the directory, a guild of the hero's own, which takes in the players who apply, and among its activities the
/// guild boss: its screen opened, a paid feeding asked for (the answer grows the boss or says why not), and its fight,
/// which leads back to town.
void visitTheGuildsBoss(Journey& journey) {
  constexpr int kGuildBossActivity = 41;
  press(journey, "onMenuItemCreateClicked");
  journey.waitUntil([] { return uiMgr().isOpen("GuildCreate"); }, "the founding of a guild");
  test::typeInto(journey.stage(), test::findByType<engine::EditBox>(*uiMgr().find("GuildCreate")), "Gatewatch");
  press(journey, "onMenuItemCreateClick");
  journey.waitUntil([] { return uiMgr().isOpen("GuildUI"); }, "the guild's hall");
  journey.waitForAnswers();
  test::acceptApplicants(journey, 3);  // the town's players who applied at once, to fight the boss beside the hero
  press(journey, "onGuildActivityClicked");
  journey.stage().run(0.2f);
  press(journey, "onDescAwardTouchUpInsideClicked", kGuildBossActivity);
  press(journey, "onMenuItemGoNowClicked");
  journey.waitUntil([] { return uiMgr().isOpen("GuildBossUI"); }, "the guild boss");
  journey.waitForAnswers();
  journey.stage().savePng("first-hours/guildBoss.png");
  const std::size_t asked = journey.server().received<req_train_guild_boss>().size();
  press(journey, "onMenuItemRmbFeedClick");
  press(journey, "onRmbFeed");
  journey.waitUntil([&] { return journey.server().received<req_train_guild_boss>().size() > asked; }, "a feeding");
  journey.waitForAnswers();
  press(journey, "onRmbFeedClose");
  fightTheGuildBoss(journey);
}

/// The level from which the activities offer the activity.
int hubLevel(int activity) {
  const ActivityCfgDef* row = ActivityCfg::getActivityData(activity);
  return row ? row->lvl : 1;
}

/// A system of the town: the guidance row that says at which level it opens (or, for one without a row, a level of its
/// own), its HUD button, the screen that the button opens, and what the player does there once before closing it, and
/// from which level a new hero can do it, when that is later than the opening. A system joins the journey with a row.
struct System {
  const char* name;
  const char* button;
  const char* screen;
  int level = 1;
  std::function<void(Journey&)> use = {};
  int usableAt = 0;
};

const std::vector<System>& systems() {
  static const std::vector<System> all = {
      // The first skill's second level asks for level 4.
      {"skillLearn", "onMenuItemSkillClicked", "SkillLearningUI", 1, raiseTheFirstSkill, 4},
      {"equipment", "onMenuItemPeopleClicked", "BagUI"},
      {"mail", "onMenuItemMailClicked", "MailUI", 1, takeTheAttachments},
      {"award", "onMenuItemAwardClicked", "LoginAwardUI", 1, takeTheFirstLoginDay},
      {"daily", "onMenuItemDailytaskClicked", "DailyTaskUI", 1, handInTheDailyQuest},
      {"dailyPvp", "onMenuItemDailytaskClicked", "DailyTaskUI", dailyPvpLevel(), lookAtTheDailyPvp},
      {"dailySchedule", "onMenuItemDailyScheduleClicked", "DailyScheduleUI"},
      {"queenblessing", "onMenuItemQueenBlessingClicked", "QueenBlessingUI"},
      {"gear", "onMenuItemTransformClicked", "EquipTransformationUI", 1, strengthenTheWeapon},
      {"pet", "onMenuItemPetClicked", "PetMonsterUI", 1, takeAPetAlong},
      {"activity", "onMenuItemActivityClicked", "ActivityUI"},
      {"constellation", "onMenuItemStarUPClicked", "StarUI", 1, lightTheFirstStar},
      {"trialActivity", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI"},
      {"petCollect", "onMenuItemPetCollectClicked", "PetCollect"},
      {"retinue", "onMenuItemRetinueClicked", "RetinueUI"},
      {"weaponEnchant", "onMenuItemWeaponEnchantClicked", "WeaponEnchantUI"},
      {"fashionCollect", "onMenuItemFashionCollectClicked", "FashionCollectUI"},
      {"petTotem", "onMenuItemPetTotemClicked", "PetTotemUI"},
      {"wingsUI", "onMenuItemWingsClicked", "WingUI"},
      {"mountsUI", "onMenuItemMountsSysClicked", "MountUI"},
      {"soulStarUI", "onMenuItemSoulStarSysClicked", "SoulStarUI"},
      {"famousHall", "onMenuItemFamousHallClicked", "FamousHallUI", 1, fightTheFirstHallWave},
      // Met at their opening, the mystical copies are fought a few levels on: a new hero who spends energy on them at
      // once is short of it for the main line's copies at level 13, and waits for it for most of ten minutes.
      {"mysticalCopy", "onMenuItemActivityClicked", "ActivityUI", hubLevel(kMysticalActivity), fightAMysticalCopy,
       kMysticalCopiesFought},
      {"giftCatcher", "onMenuItemActivityClicked", "ActivityUI", hubLevel(kGiftCatcher), catchGifts},
      {"wakeBossUI", "onMenuItemWakeBossSysClicked", "WakeBossUI"},
      {"arenaAct", "onMenuItemTreasureClicked", "ArenaActivityUI", 1, lookAtTheLadder},
      {"realTimeArena", "onMenuItemTreasureClicked", "ArenaActivityUI", realTimeArenaLevel(), lookAtTheRealTimeArena},
      {"crossServerWar", "onMenuItemTreasureClicked", "ArenaActivityUI", CrossServiceWarWorshipCfg::getOpenLvl(),
       lookAtTheCrossServerWar},
      {"tortureCopy", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI", trialLevel(kTortureCopy), endureATortureCopy},
      {"dragonTrial", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI", trialLevel(kDragonTrial), strikeTheDragon},
      {"kingsWar", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI", trialLevel(kKingsWar), lookAtTheKingsWar},
      {"teamCopy", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI", trialLevel(kTeamCopyEntry), openATeamRoom},
      {"zodiacCopy", "OnMenuItemEquipPetclicked", "OrdinaryActivityUI", trialLevel(kZodiacEntry), openAZodiacRoom},
      {"rank", "onMenuItemSortClicked", "RankEntry", 1, lookAtTheRankings},
      {"allianceUI", "onMenuItemAllianceSysClicked", "AllianceUI", 1, lookAtTheBondBoards},
      {"electionUI", "onMenuItemElectionSysClicked", "ElectionUI", 1, lookAtTheElection},
      {"redPacket", "onMenuItemRedPacketAwardClicked", "RedPacketAwardUI", NewguidanceCfg::getLevelByName("electionUI"),
       openTheRedPacket},
      {"vip", "onMenuItemVipClicked", "VipUI", 1, claimTheVipGift},
      {"happyAct", "onMenuItementertainmentClicked", "FunnyActUI", 1, shakeTheMoneyTree},
      {"mySticMerchant", "onMenuItemMysticShopClicked", "MySticMerchantUI", 1, lookAtTheMerchant},
      {"helper", "onMenuItemHelperClicked", "HelperUI", 1, readTheHelpersDailyTopic},
      // The guild button asks for the guild first; its answer opens the directory. A guild is founded at the
      // founding's level, and its activities visited.
      {"guild", "onMenuItemGuildClicked", "GuildList", 1, visitTheGuildsBoss, GuildCfgMgr::sBasicCfg.need_lvl},
  };
  return all;
}

int openingLevel(const System& system) {
  const int level = NewguidanceCfg::getLevelByName(system.name);
  return level != 0 ? level : system.level;
}

/// What the player did, by the game's clock, for the note of the journey.
class Diary {
 public:
  Diary() : mStart(played()) {}

  void reached(int level) {
    if (!mLevels.contains(level)) mLevels[level] = played() - mStart;
  }
  void opened(const std::string& system) { mSystems[system] = played() - mStart; }
  const std::map<std::string, std::time_t>& systems() const { return mSystems; }
  /// Something done that brings the hero on: a copy won or swept, a talk, a system used.
  void didSomething() {
    mLongestIdle = std::max(mLongestIdle, played() - mLastDeed);
    mLastDeed = played();
  }
  /// The longest time between two such deeds, by the game's clock.
  std::time_t longestIdle() const { return mLongestIdle; }

  /// What the diary holds, for the next part of the journey.
  Json::Value saved() const {
    Json::Value saved;
    saved["start"] = static_cast<Json::Int64>(mStart);
    saved["lastDeed"] = static_cast<Json::Int64>(mLastDeed);
    saved["longestIdle"] = static_cast<Json::Int64>(mLongestIdle);
    for (const auto& [level, at] : mLevels) saved["levels"][std::to_string(level)] = static_cast<Json::Int64>(at);
    for (const auto& [name, at] : mSystems) saved["systems"][name] = static_cast<Json::Int64>(at);
    return saved;
  }
  void restore(const Json::Value& saved) {
    mStart = saved["start"].asInt64();
    mLastDeed = saved["lastDeed"].asInt64();
    mLongestIdle = saved["longestIdle"].asInt64();
    for (const std::string& level : saved["levels"].getMemberNames())
      mLevels[std::stoi(level)] = saved["levels"][level].asInt64();
    for (const std::string& name : saved["systems"].getMemberNames()) mSystems[name] = saved["systems"][name].asInt64();
  }

  void print() const {
    for (const auto& [level, at] : mLevels) std::printf("level %d after %ld min\n", level, static_cast<long>(at / 60));
    for (const auto& [name, at] : mSystems)
      std::printf("%s opened after %ld min\n", name.c_str(), static_cast<long>(at / 60));
    std::printf("at most %ld min without anything to do\n", static_cast<long>(mLongestIdle / 60));
  }

 private:
  /// The game's clock without the days passed over.
  static std::time_t played() { return Clock::now() - timeAway(); }

  std::time_t mStart;
  std::time_t mLastDeed = mStart;
  std::time_t mLongestIdle = 0;
  std::map<int, std::time_t> mLevels;
  std::map<std::string, std::time_t> mSystems;
};

/// A new player at the keys and the mouse, and what they have done so far.
class Player {
 public:
  explicit Player(Journey& journey) : mJourney(journey) {}

  /// The tutorial, from the creation to the town.
  void playTheOpeningFight() {
    mJourney.launchToLogin();
    mJourney.registerAccount();
    mJourney.createCharacter("Robin", 1);
    mJourney.waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
    mJourney.waitUntil([] { return uiMgr().isOpen("BattleDialog"); }, "the guide's first words");
    while (uiMgr().isOpen("BattleDialog")) mJourney.tapHandler("onMenuItemDialogClicked");
    mJourney.waitForText("How to fight");
    mJourney.tapHandler("onMenuItemCloseClicked");
    fight(mJourney, [] { return !GameMgr::mIsNewbie; });
    mJourney.waitForTown(30);
    mJourney.waitForAnswers();
  }

  /// A tap puts away what the level just reached announces, and the guidance that it raised is followed.
  void putAwayAnnouncements() {
    test::putAwayAnnouncements(mJourney);
    followTheGuidance();
  }

  /// The screen that a guidance opened goes on with it, tip by tip: the player taps each tip's button. Whether there
  /// was one.
  bool followTheScreensGuidance() {
    const auto nextTip = [this]() -> engine::MenuItem* {
      for (engine::Node* node : test::allNodes(mJourney.scene())) {
        auto* tip = dynamic_cast<ForceGuidanceTips*>(node);
        if (tip && tip->isRunning()) return test::findByType<engine::MenuItem>(*tip);
      }
      return nullptr;
    };
    const std::size_t bouts = mJourney.server().received<req_freshman_begin_pvp>().size();
    const std::size_t eliteRuns = mJourney.server().received<req_enter_elitecopy>().size();
    bool followed = false;
    for (int step = 0; step < 8; ++step) {
      engine::MenuItem* button = nextTip();
      if (!button || !test::isOnScreen(*button)) break;
      mJourney.stage().tap(button->convertToWorld(button->getContentSize().center()));
      mJourney.waitForAnswers();
      followed = true;
    }
    if (mJourney.server().received<req_freshman_begin_pvp>().size() > bouts) fightTheGuidedBout();
    if (mJourney.server().received<req_enter_elitecopy>().size() > eliteRuns) fightTheGuidedEliteCopy();
    if (followed) putAPetInTheCheeringPlace();
    return followed;
  }

  /// The pets' lesson ends with a pet in the first cheering place, and comes back until one stands there: the chooser
  /// that its last tip opened takes the last pet that it offers, which leaves the finest, shown first, free to fight.
  void putAPetInTheCheeringPlace() {
    auto* pets = uiMgr().find<PetMonsterUI>();
    if (!pets || !mJourney.shows("Choose a cheering pet") || pets->candidates().empty()) return;
    mJourney.tapText(pets->candidates().back().pet->getName());
    mJourney.waitForAnswers();
    mJourney.tapText("OK");
    mJourney.waitForAnswers();
    mJourney.waitUntil([] { return hero().getCheerPetByIndex(0) != 0; }, "a pet in the first cheering place");
  }

  /// The trials' lesson that a quest starts ends in the first elite copy: fought to its victory, and home, where what
  /// a level reached in it announces stands over the town until the player taps it away.
  void fightTheGuidedEliteCopy() {
    mJourney.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::EliteCopy && FightingUI::current(); },
                       "the first elite copy");
    fight(mJourney, [] { return uiMgr().isOpen("BattleSuccessUI"); });
    bringTheAwardHome(mJourney, "first-hours/elite-copy.png");
    mJourney.waitForTown();
    mJourney.waitForAnswers();
    test::putAwayAnnouncements(mJourney);
    ++mFights;
  }

  /// The arena's lesson ends in its first bout: fought to its result, and home, where the ladder that the hero left
  /// opens again and is closed.
  void fightTheGuidedBout() {
    mJourney.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); },
                       "the arena's first bout");
    fight(mJourney, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
    press(mJourney, "onMenuItemGoCityClicked");
    mJourney.waitForTown();
    mJourney.waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the ladder again");
    press(mJourney, "onMenuItemCloseClicked");
    mJourney.waitUntil([] { return uiMgr().find<ArenaUI>() == nullptr; }, "the ladder to close");
    ++mFights;
  }

  /// A guidance of the HUD covers the town but for a copy of the button that it points at: the player taps the copy,
  /// looks at the screen that it opens, and closes it.
  void followTheGuidance() {
    for (int tries = 0; tries < 5; ++tries) {
      MainUI* hud = MainUI::current();
      ForceGuidanceTips* tip = hud ? test::findByType<ForceGuidanceTips>(*hud) : nullptr;
      if (!tip) return;
      engine::MenuItem* copy = test::findByType<engine::MenuItem>(*tip);
      ASSERT_NE(copy, nullptr) << "a guidance without its button";
      mJourney.waitUntil([copy] { return test::isOnScreen(*copy); }, "the guidance's button at its icon");
      if (!mDiary.systems().contains("guidance")) {
        mJourney.stage().savePng("first-hours/guidance.png");
        mDiary.opened("guidance");
      }
      for (const std::string& text : test::visibleTexts(*tip)) mGuidances.insert(text);
      mJourney.stage().tap(copy->convertToWorld(copy->getContentSize().center()));
      mJourney.waitForAnswers();
      followTheScreensGuidance();
      closeWhatTheGuidanceOpened();
      if (testing::Test::HasFatalFailure()) return;
      mDiary.didSomething();
    }
  }

  /// Escape closes the screens that a guidance led to, those that park the HUD and those that leave it in view, such as
  /// the festivals' money tree. A screen whose lesson holds its close until it is done is used first, as its bubble
  /// asks.
  void closeWhatTheGuidanceOpened() {
    const auto overTheTown = [] {
      return systemOnScreen() || uiMgr().isOpen("AdventureAwardUI") ||
             (MainUI::current() && MainUI::current()->getPosition() != engine::Point());
    };
    for (int key = 0; key < 4 && overTheTown(); ++key) {
      mJourney.stage().pressEditKey(engine::EditKey::Escape);
      mJourney.waitForAnswers();
    }
    if (const System* system = systemOnScreen()) useAndClose(*system);
  }

  /// The HUD's lists of icons wait under its expand button, which covers them until it is pressed.
  void unfoldTheIconsOver(const engine::Node& button) {
    MainUI* hud = MainUI::current();
    engine::Node* expand = test::findByHandler(*hud, "onMenuItemHandClicked");
    ASSERT_NE(expand, nullptr);
    const auto centre = [](const engine::Node& node) { return node.convertToWorld(node.getContentSize().center()); };
    const auto covered = [&] { return centre(button).distanceTo(centre(*expand)) < kCoveredWithin; };
    if (!covered()) return;
    mJourney.tapHandler("onMenuItemHandClicked");
    mJourney.waitUntil([&] { return !covered() && button.getActionCount() == 0; }, "the icons to unfold");
    // Those further along the list slide on for longer, across this one's place on their way.
    mJourney.stage().run(kLongestSlide);
  }

  /// Whether a look at the system is due: at its opening, and again once the hero can use it.
  bool isDue(const System& system) const {
    if (hero().getLvl() < openingLevel(system)) return false;
    if (!mDiary.systems().contains(system.name)) return true;
    return system.use && !mUsed.contains(system.name) && hero().getLvl() >= system.usableAt;
  }

  /// The expand button's red dot says that something folded under it waits; the first one seen is kept in a picture.
  void lookForTheRedDot() {
    if (mDiary.systems().contains("redDot") || !MainUI::current()) return;
    engine::Node* expand = test::findByHandler(*MainUI::current(), "onMenuItemHandClicked");
    for (engine::Node* child : expand ? expand->getChildren() : std::vector<engine::Node*>{}) {
      const auto* dot = dynamic_cast<engine::Sprite*>(child);
      if (!dot || dot->getImageName() != "ui_dot.png" || !dot->isVisibleInTree()) continue;
      mJourney.stage().savePng("first-hours/red-dot.png");
      mDiary.opened("redDot");
    }
  }

  /// Whether the player met the HUD's red dot and its guidances: among them the one of a function that opens at a
  /// level (the festivals, for their money tree) and those of the side quests' steps.
  void expectTheMarksMet() const {
    EXPECT_TRUE(mDiary.systems().contains("redDot")) << "the expand button's red dot was never lit";
    EXPECT_TRUE(mDiary.systems().contains("guidance")) << "no guidance pointed at a button";
    const Newguidance* festivals = NewguidanceCfg::getParentGuidance(NewguidanceCfg::getCfgByName("tree"));
    ASSERT_NE(festivals, nullptr);
    EXPECT_TRUE(mGuidances.contains(festivals->content)) << "the festivals' guidance";
    const Newguidance* skills = NewguidanceCfg::getParentGuidance(NewguidanceCfg::getCfgByName("learnAnger"));
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(mGuidances.contains(skills->content)) << "the skills' guidance to the anger skill";
    for (const int step : {kStrengthenStep, kStarStep, kRaiseSkillStep, kPromoteStep, kArenaStep}) {
      ASSERT_NE(NewguidanceCfg::getCfg(step), nullptr) << step;
      EXPECT_TRUE(mGuidances.contains(NewguidanceCfg::getCfg(step)->content)) << "the guidance of step " << step;
    }
  }

  /// Opens, uses and closes each system whose button has appeared, or whose use has become open, since the last look.
  void visitWhatOpened() {
    lookForTheRedDot();
    for (const System& system : systems()) {
      if (!isDue(system)) continue;
      SCOPED_TRACE(system.name);
      putAwayAnnouncements();
      MainUI* hud = MainUI::current();
      ASSERT_NE(hud, nullptr);
      engine::Node* button = test::findByHandler(*hud, system.button);
      ASSERT_TRUE(button && test::isOnScreen(*button))
          << "the button of " << system.name << " at level " << hero().getLvl();
      unfoldTheIconsOver(*button);
      mJourney.tapHandler(system.button);
      mJourney.waitUntil([&] { return uiMgr().isOpen(system.screen); }, system.screen);
      mJourney.waitForAnswers();
      // A screen that goes on with a guidance is followed, closed and opened again for its own use.
      if (followTheScreensGuidance()) {
        closeTheScreen(system);
        if (testing::Test::HasFatalFailure()) return;
        mJourney.tapHandler(system.button);
        mJourney.waitUntil([&] { return uiMgr().isOpen(system.screen); }, system.screen);
        mJourney.waitForAnswers();
      }
      if (!mDiary.systems().contains(system.name)) {
        mJourney.stage().savePng(std::string("first-hours/") + system.name + ".png");
        mDiary.opened(system.name);
      }
      useAndClose(system);
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  /// Does on the system's open screen what the player does there, once it is of use, and closes the screen.
  void useAndClose(const System& system) {
    if (system.use && hero().getLvl() >= system.usableAt) {
      system.use(mJourney);
      if (testing::Test::HasFatalFailure()) return;
      mUsed.insert(system.name);
      mDiary.didSomething();
    }
    closeTheScreen(system);
  }

  void closeTheScreen(const System& system) {
    mJourney.stage().pressEditKey(engine::EditKey::Escape);
    mJourney.waitForAnswers();
    if (uiMgr().isOpen(system.screen)) mJourney.tapHandler("onMenuItemCloseClicked");
    mJourney.waitUntil([&] { return !uiMgr().isOpen(system.screen); }, std::string("the close of ") + system.screen);
  }

  /// The system with a use whose screen the quest's path opened, if it opened one.
  static const System* systemOnScreen() {
    for (const System& system : systems()) {
      if (system.use && uiMgr().isOpen(system.screen)) return &system;
    }
    return nullptr;
  }

  /// Reads a talk on to its end, by its first row each time.
  void readOn() {
    for (int line = 0; line < 12 && npcDialog().isShowing(); ++line) {
      engine::Node* row = test::findByTags(npcDialog(), {1010, 1013, 1, 1});
      ASSERT_NE(row, nullptr) << "a dialog without rows";
      if (const auto* words = dynamic_cast<const engine::Label*>(test::findByTags(npcDialog(), {1010, 1018}))) {
        // The NPC's words end on more than a lone word wherever a narrower break, down to 60 % of their width, does
        // so in as many lines.
        const auto lone = [](const std::vector<std::string>& lines) {
          return lines.size() > 1 && lines.back().find(' ') == std::string::npos;
        };
        const std::vector<std::string> lines = test::shownLinesOf(*words);
        std::optional<std::vector<std::string>> better;
        engine::Label trial(words->getString(), words->getFontName(), words->getFontSize());
        const float width = words->getDimensions().width;
        for (float narrower = width - 2; lone(lines) && !better && narrower >= width * 0.6f; narrower -= 2) {
          trial.setDimensions({narrower, 0});
          if (auto tried = test::shownLinesOf(trial); tried.size() == lines.size() && !lone(tried)) better = tried;
        }
        EXPECT_FALSE(better) << "an NPC's words end on a line of one word: " << testing::PrintToString(lines)
                             << ", not " << testing::PrintToString(better);
      }
      mJourney.stage().tap(*row);
      mJourney.waitForAnswers();
    }
    ASSERT_FALSE(npcDialog().isShowing()) << "the talk does not end";
    mDiary.didSomething();
  }

  /// The newest copy of the gate that the hero may enter.
  int newestCopy() {
    int newest = 0;
    for (const int copyId : PortalCfg::getCfg(kGate)->targetIDs) {
      const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
      if (!copy || copy->getMinLevel() > hero().getLvl() || copy->preCopy > hero().getLastFinishCopy()) break;
      newest = copyId;
    }
    return newest;
  }

  /// Buys energy while the day allows, and else waits for it to come back.
  void findEnergy(int needed) {
    if (hero().getFat() >= needed) return;
    if (hero().getFatBuyTimes() < 2) {
      putAwayAnnouncements();
      mJourney.tapHandler("onMenuItemAddEnergyClicked");
      mJourney.waitForText("Buy Energy");
      mJourney.tapText("OK");
      mJourney.waitForAnswers();
    }
    if (hero().getFat() < needed) {
      ++mWaitsForEnergy;
      idleUntil(
          mJourney, [&] { return hero().getFat() >= needed; }, "the energy to come back", 30 * 60);
    }
  }

  /// Follows the path that the path-finding button set, in frames of kFightFrame, until `arrived`: false when the hero
  /// is not there within a minute.
  bool walkUntil(const std::function<bool()>& arrived) {
    const test::FrameLength walkFrames(mJourney.stage(), kFightFrame);
    return mJourney.stage().runUntil(arrived, 60);
  }

  /// Turns the chooser's pages, by dragging them, until the copy's cell is in view, and taps it.
  void tapCopy(int copyId) {
    const auto cell = [copyId] {
      LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
      engine::Node* found =
          chooser ? test::findByHandler(*chooser, "onGoLevelItemTouchUpInsideClicked", copyId) : nullptr;
      return found && test::isOnScreen(*found) ? found : nullptr;
    };
    const engine::Point middle = engine::winSize().center();
    for (int page = 0; page < LevelChooseContainer::kPages && !cell(); ++page) {
      mJourney.stage().drag(middle + engine::Point(kPageDrag, 0), middle - engine::Point(kPageDrag, 0));
      mJourney.stage().run(1);
    }
    ASSERT_NE(cell(), nullptr) << "the cell of copy " << copyId;
    mJourney.tapHandler("onGoLevelItemTouchUpInsideClicked", copyId);
  }

  void fightAndWin(int copyId) {
    tapCopy(copyId);
    mJourney.tapText("Enter");
    const Newguidance* lesson = NewguidanceCfg::getCfgByName("anger");
    // The lesson's bubble stands on the battle HUD, so the HUD alone is read for it before each move.
    const auto lessonIsUp = [&] {
      FightingUI* hud = FightingUI::current();
      return lesson && hud && test::forEachVisibleText(*hud, [&](const std::string& text) {
               return text.find(lesson->content) != std::string::npos;
             });
    };
    const test::FrameLength fightFrames(mJourney.stage(), kFightFrame);
    for (int move = 0; move < 3000 && Game::getState() != GameState::Won; ++move) {
      if (!lessonIsUp()) {
        test::playOneMove(mJourney);
        continue;
      }
      mJourney.stage().tap(FightingUI::current()->node(1400, 1401).getWorldPosition());
      mJourney.waitForAnswers();
    }
    ASSERT_EQ(Game::getState(), GameState::Won) << "in copy " << copyId;
    mJourney.waitUntil(
        [&] {
          if (uiMgr().isOpen("BattleDialog")) mJourney.tapHandler("onMenuItemDialogClicked");
          return uiMgr().isOpen("BattleSuccessUI");
        },
        "the victory", 60);
    bringTheAwardHome(mJourney, nullptr);
    mJourney.waitForAnswers();
    ++mFights;
    mDiary.didSomething();
  }

  void sweep(int copyId) {
    const int cost = SceneCfg::getCfg(copyId)->energyConsumption;
    tapCopy(copyId);
    mJourney.tapHandler("onMenuItemWipeoutClicked");
    mJourney.waitUntil([] { return uiMgr().isOpen("SweepUI"); }, "the sweep dialog");
    press(mJourney, hero().getFat() >= 3 * cost ? "onSweep3Clicked" : "onSweep1Clicked");
    press(mJourney, "onSweepClicked");
    mJourney.waitForText("Sweep complete.");
    // A level reached by the sweep is announced over the dialog, which stays with the runs' awards; a guidance that
    // the level raised comes once the player has closed it.
    test::putAwayAnnouncements(mJourney);
    ASSERT_TRUE(uiMgr().isOpen("SweepUI")) << "the sweep's result";
    // The dialog's close button closes the chooser behind it too.
    engine::Node* close = test::findByHandler(*uiMgr().find("SweepUI"), "onMenuItemCloseClicked");
    ASSERT_NE(close, nullptr);
    mJourney.stage().tap(*close);
    mJourney.waitUntil([] { return !uiMgr().isOpen("LevelChooseDialog"); }, "the chooser to close");
    mJourney.stage().step(1);
    followTheGuidance();
    ++mSweeps;
    mDiary.didSomething();
  }

  /// The copy that the chooser marks for the quest under way, or 0.
  int questCopy() {
    const RoleQuestMgr& book = *hero().mRoleQuestMgr;
    const int quest = book.mPathQuestId;
    if (quest == 0 || book.isCanSubmit(quest)) return 0;
    const int copyId = book.questFindCopy(quest);
    return SceneCfg::getCfg(copyId) ? copyId : 0;
  }

  /// At the gate: the quest's copy, won by hand; without one the newest copy, won by hand the first time and swept
  /// after.
  void playAtTheGate() {
    if (const int copyId = questCopy(); copyId != 0) return fightAndWin(copyId);
    const int copyId = newestCopy();
    ASSERT_NE(copyId, 0);
    if (hero().getLastFinishCopy() >= copyId) return sweep(copyId);
    fightAndWin(copyId);
  }

  /// Walks towards the gate with the arrow key until it is in view, and clicks it, as a player without a quest to
  /// follow.
  void walkToTheGate() {
    const GameObject* gate = nullptr;
    for (GameObject* object : hero().getScene()->getObjsByType(ObjType::Portal)) {
      if (object->getTpltID() == kGate) gate = object;
    }
    ASSERT_NE(gate, nullptr) << "the town's gate";
    const auto onScreen = [gate] { return gate->getPosition() + Game::mView + kAboveFeet; };
    const std::function<bool()> inView = [&] {
      const engine::Size window = engine::winSize();
      return engine::Rect({kEdge, kEdge}, {window.width - 2 * kEdge, window.height - 2 * kEdge}).contains(onScreen());
    };
    if (!inView()) {
      mJourney.stage().keyDown(gate->getPositionX() > hero().getPositionX() ? engine::kKeyRight : engine::kKeyLeft);
      const bool seen = mJourney.stage().runUntil(inView, 60);
      mJourney.stage().keyUp(engine::kKeyRight);
      mJourney.stage().keyUp(engine::kKeyLeft);
      ASSERT_TRUE(seen) << "the gate in view";
    }
    // One who stands at the gate already steps back first: the gate opens on the way in.
    if (std::abs(gate->getPositionX() - hero().getPositionX()) < kStepBack) {
      mJourney.stage().keyDown(engine::kKeyLeft);
      mJourney.stage().run(1);
      mJourney.stage().keyUp(engine::kKeyLeft);
    }
    mJourney.stage().tap(onScreen());
    mJourney.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies behind the gate", 60);
  }

  /// One step of play: what the quest's path leads to, or a copy while the next quest waits for a level.
  void playOneStep() {
    putAwayAnnouncements();
    // Enough for one run of the newest copy: a sweep of one run, or a fight.
    findEnergy(SceneCfg::getCfg(newestCopy())->energyConsumption);
    mJourney.tapHandler("onMenuItemPathFindingClicked");
    // A quest for a system opens its screen.
    mJourney.waitForAnswers();
    if (const System* system = systemOnScreen()) return useAndClose(*system);
    const auto arrived = [] { return npcDialog().isShowing() || uiMgr().isOpen("LevelChooseDialog"); };
    // A quest that waits for a level leads nowhere, and the hero stands still.
    const bool led = arrived() || (Game::current()->getIsFindingPath() && walkUntil(arrived));
    if (npcDialog().isShowing()) return readOn();
    if (!led) walkToTheGate();
    playAtTheGate();
  }

  /// Past the first levels the quest path leads to the pet adventure: the quest's copy, fought beside the pet that its
  /// entry panel recommends, and won. Until then the path leads on along the main line.
  void playThePetAdventure() {
    const auto opened = [] { return uiMgr().isOpen("PetAdventureUI"); };
    for (int step = 0; step < 30 && !opened(); ++step) {
      putAwayAnnouncements();
      findEnergy(SceneCfg::getCfg(newestCopy())->energyConsumption);
      mJourney.tapHandler("onMenuItemPathFindingClicked");
      mJourney.waitForAnswers();
      if (const System* system = systemOnScreen()) {
        useAndClose(*system);
        if (testing::Test::HasFatalFailure()) return;
        continue;
      }
      const auto arrived = [&] { return opened() || npcDialog().isShowing() || uiMgr().isOpen("LevelChooseDialog"); };
      const bool led = arrived() || (Game::current()->getIsFindingPath() && walkUntil(arrived));
      if (opened()) break;
      if (npcDialog().isShowing()) {
        readOn();
        continue;
      }
      if (!led) walkToTheGate();
      playAtTheGate();
      if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(opened()) << "the quest path to the pet adventure, at level " << hero().getLvl();
    mJourney.waitForAnswers();
    mJourney.stage().savePng("first-hours/petAdventure.png");
    mDiary.opened("petAdventure");
    mJourney.tapHandler("onDescAwardTouchUpInsideClicked", kPetAdventureCopy);
    mJourney.waitForAnswers();
    // The guidance points at the pet's place, the first pet of the chooser, its confirm button and the way in.
    PetAdventureUI& screen = *uiMgr().find<PetAdventureUI>();
    const engine::Node* petPlace = test::findByTags(screen, {kAdventurePanel, kAdventurePet});
    ASSERT_NE(petPlace, nullptr);
    mJourney.stage().tap(petPlace->getWorldPosition());
    mJourney.stage().step(2);
    const auto* chooser = uiMgr().find<PetAdventureTableView>();
    ASSERT_NE(chooser, nullptr) << "the pet chooser";
    mJourney.stage().tap(chooser->getWorldPosByCellIndex(0));
    mJourney.stage().step(2);
    mJourney.stage().tap(chooser->confirmPosition());
    mJourney.stage().step(2);
    const engine::Node* wayIn = test::findByTags(screen, {kAdventurePanel, 2200, 2210, kAdventureWayIn});
    ASSERT_NE(wayIn, nullptr);
    mJourney.stage().tap(wayIn->getWorldPosition());
    mJourney.waitUntil([] { return hero().getSceneID() == kPetAdventureCopy; }, "the pet adventure's copy", 60);
    fight(mJourney, [] { return uiMgr().isOpen("BattleSuccessUI"); });
    bringTheAwardHome(mJourney, nullptr);
    mJourney.waitForAnswers();
    ++mFights;
    mDiary.didSomething();
  }

  /// The pet arena of the activity hub: the strongest pet in the formation, a search, and the pets' fight to its end.
  void fightInThePetArena() {
    putAwayAnnouncements();
    MainUI* hud = MainUI::current();
    ASSERT_NE(hud, nullptr);
    engine::Node* button = test::findByHandler(*hud, "onMenuItemActivityClicked");
    ASSERT_NE(button, nullptr);
    unfoldTheIconsOver(*button);
    mJourney.tapHandler("onMenuItemActivityClicked");
    mJourney.waitUntil([] { return uiMgr().isOpen("ActivityUI"); }, "the activity hub");
    for (int page = 0; page < 3 && !mJourney.shows("Pet Arena"); ++page) press(mJourney, "onMenuItemRightClicked");
    press(mJourney, "onDescAwardTouchUpInsideClicked", kHubPetArena);
    press(mJourney, "onMenuItemGoToActivityClicked");
    mJourney.waitUntil([] { return uiMgr().isOpen("PetArenaUI"); }, "the pet arena");
    mDiary.opened("petArena");

    press(mJourney, "onMenuItemAddAllPetClicked");
    PetArenaTableView* picker = uiMgr().find<PetArenaUI>()->picker();
    ASSERT_NE(picker->tableView(), nullptr);
    engine::TableViewCell* strongest = picker->tableView()->cellAtIndex(0);
    ASSERT_NE(strongest, nullptr) << "a pet to put into the formation";
    mJourney.stage().tap(*strongest);
    mJourney.stage().step(2);
    press(mJourney, "onMenuConfirmClicked");
    const PetArenaMgr& arena = *PetArenaMgr::mCurrent;
    mJourney.waitUntil([&] { return arena.isMyPetsInList(); }, "the formation");
    press(mJourney, "onMenuItemShowMatchingPetClicked");
    mJourney.waitUntil([] { return hero().getSceneID() == kPetArenaScene; }, "the pets' fight", 30);
    mJourney.waitUntil([&] { return arena.getEnemyAllPetsHP() > 0; }, "the rival's pets in the arena");
    // The player's pet goes for the rival's, and the result says who won.
    ASSERT_FALSE(arena.myArenaPets().empty());
    const engine::Weak<PetMonster> mine = arena.myArenaPets().front();
    const float start = mine->getPositionX();
    mJourney.waitUntil([&] { return !mine || mine->getPositionX() != start; }, "the player's pet setting off");
    mJourney.waitUntil([] { return uiMgr().isOpen("ArenaTipUI"); }, "the end of the pets' fight", 180);
    mDiary.didSomething();
    mJourney.stage().savePng("first-hours/petArena.png");
    EXPECT_TRUE(mJourney.shows(arena.getWon() != 0 ? "The fight is won." : "The fight is lost."));
    press(mJourney, "onMenuItemGoCityClicked");
    mJourney.waitForTown();
    mJourney.waitUntil([] { return uiMgr().isOpen("PetArenaUI"); }, "the arena again, with the fight counted");
    mJourney.tapHandler("onMenuItemCloseClicked");
    mJourney.waitUntil([] { return !uiMgr().isOpen("PetArenaUI"); }, "the close of the arena");
  }

  /// Prints what the player did, and when by the game's clock, for the note of the journey.
  void report() const {
    mDiary.print();
    std::printf("%d fights, %d sweeps, %d waits for energy\n", mFights, mSweeps, mWaitsForEnergy);
  }

  /// Plays until the hero reaches `level`, and meets every system on the way.
  void playUntilLevel(int level) {
    for (int step = 0; step < 400 && hero().getLvl() < level; ++step) {
      visitWhatOpened();
      if (testing::Test::HasFatalFailure()) return;
      playOneStep();
      if (testing::Test::HasFatalFailure()) return;
      mDiary.reached(hero().getLvl());
    }
    visitWhatOpened();
    ASSERT_GE(hero().getLvl(), level);
    for (const System& system : systems()) {
      if (openingLevel(system) > level || system.usableAt > level) continue;
      EXPECT_TRUE(!system.use || mUsed.contains(system.name)) << system.name << " was never used";
    }
  }

  /// Whether one of the Elder's daily quests was handed in, in this part of the journey or in one before it.
  bool handedInADaily() {
    const auto daily = [](const req_finishQuest& request) {
      const Quest* quest = QuestMgr::FindQuest(request.quest_id);
      return quest && quest->type == Quest::kDaily;
    };
    return mHandedInADaily || std::ranges::any_of(mJourney.server().received<req_finishQuest>(), daily);
  }

  /// The player's notes so far, for the next part of the journey.
  Json::Value notes() {
    Json::Value notes;
    notes["diary"] = mDiary.saved();
    for (const std::string& name : mUsed) notes["used"].append(name);
    for (const std::string& text : mGuidances) notes["guidances"].append(text);
    notes["fights"] = mFights;
    notes["sweeps"] = mSweeps;
    notes["waitsForEnergy"] = mWaitsForEnergy;
    notes["handedInADaily"] = handedInADaily();
    return notes;
  }
  void restore(const Json::Value& notes) {
    mDiary.restore(notes["diary"]);
    for (const Json::Value& name : notes["used"]) mUsed.insert(name.asString());
    for (const Json::Value& text : notes["guidances"]) mGuidances.insert(text.asString());
    mFights = notes["fights"].asInt();
    mSweeps = notes["sweeps"].asInt();
    mWaitsForEnergy = notes["waitsForEnergy"].asInt();
    mHandedInADaily = notes["handedInADaily"].asBool();
  }

  /// The player was never left long with nothing to do but wait for energy.
  void expectNeverIdleLong() const {
    EXPECT_LE(mDiary.longestIdle(), kLongestIdle) << "seconds without anything to do";
  }

 private:
  Journey& mJourney;
  Diary mDiary;
  std::set<std::string> mUsed;
  std::set<std::string> mGuidances;  ///< the texts of the town HUD's guidances that the player followed
  int mFights = 0;
  int mSweeps = 0;
  int mWaitsForEnergy = 0;
  bool mHandedInADaily = false;  ///< in a part of the journey before this one
};

/// The levels at which one part of the journey ends and the next begins, in town. The parts take about as long.
constexpr std::array kLegsEnd = {4, 7, 10, 13, 15};

/// Where the part of the journey that ends at `level` leaves the hero for the next. The folder is the build's, so
/// that it outlasts the process of the part that writes it.
std::filesystem::path handOffFile(int level) {
  return test::buildDir() / "journeys" / ("first-hours-at-level-" + std::to_string(level) + ".json");
}

/// When this build of the program and its content was made: a hand-off of another build is not used.
std::int64_t buildTime() {
  namespace fs = std::filesystem;
  const fs::path build = test::buildDir();
  fs::file_time_type newest = fs::last_write_time(fs::read_symlink("/proc/self/exe"));
  for (const fs::path& made : {build / "content.stamp", build / "data.key"}) {
    if (fs::exists(made)) newest = std::max(newest, fs::last_write_time(made));
  }
  std::error_code none;  // a build without shared libraries has no such folder
  for (const fs::directory_entry& library : fs::directory_iterator(build / "lib", none)) {
    newest = std::max(newest, library.last_write_time());
  }
  return newest.time_since_epoch().count();
}

/// Takes back, when a journey has failed, the hand-offs that it wrote, once its fixture's own checks at its end have
/// run too: a part hands on only what it passed with, so that a part after it in the same process (shuffled, or in
/// shards) never goes on from a failed one.
class HandOffsKeptOnPass : public testing::EmptyTestEventListener {
 public:
  static void wrote(const std::filesystem::path& file) {
    static HandOffsKeptOnPass* const listener = [] {
      auto* made = new HandOffsKeptOnPass;
      testing::UnitTest::GetInstance()->listeners().Append(made);  // which owns it from then on
      return made;
    }();
    listener->mWritten.push_back(file);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    std::error_code none;
    if (test.result()->Failed()) {
      for (const std::filesystem::path& file : mWritten) std::filesystem::remove(file, none);
    }
    mWritten.clear();
  }

 private:
  std::vector<std::filesystem::path> mWritten;
};

/// At the end of a part, in town, the player quits the game. What the next part begins with: the server's whole world
/// as its file holds it once he has gone, the game's clock and the player's notes, written at once, so that a part that
/// reads it never finds half of it. Gives what it wrote.
Json::Value handOff(Journey& journey, Player& player, int level) {
  journey.waitForAnswers();
  Json::Value left;
  left["build"] = static_cast<Json::Int64>(buildTime());
  left["clock"] = static_cast<Json::Int64>(Clock::now());
  left["away"] = static_cast<Json::Int64>(timeAway());
  left["notes"] = player.notes();
  journey.quit();
  {
    const auto held = journey.server().server().lock();
    journey.server().server().store().save();
    left["world"] = engine::FileUtils::read(journey.server().stateFile()).value_or("");
  }
  const std::filesystem::path file = handOffFile(level);
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path written = file.string() + "." + std::to_string(getpid());
  std::ofstream(written) << qzJsonWrite(left);
  std::filesystem::rename(written, file);
  HandOffsKeptOnPass::wrote(file);
  return left;
}

/// The hand-off at `level` of this build, if the part that ends there has left one.
std::optional<Json::Value> handedOff(int level) {
  Json::Value left;
  const std::optional<std::string> text = engine::FileUtils::read(handOffFile(level));
  if (!text || !qzJsonSafeParse(*text, left) || left["build"].asInt64() != buildTime()) return std::nullopt;
  return left;
}

/// Plays the part of the journey that begins at the part's start, `from` (0 for the registration), and hands the hero
/// off where it ends. Gives what it handed off; nothing for the last part, or one that failed.
std::optional<Json::Value> playLeg(Journey& journey, Player& player, int from) {
  if (from == 0) {
    player.playTheOpeningFight();
    EXPECT_EQ(hero().getLvl(), 1);
  }
  const auto end = std::ranges::find_if(kLegsEnd, [from](int level) { return level > from; });
  if (end == kLegsEnd.end()) {
    player.playUntilLevel(15);
    // On the way the Elder's daily quests came, were won and were handed in.
    EXPECT_TRUE(player.handedInADaily()) << "no daily quest handed in";
    player.playThePetAdventure();
    player.fightInThePetArena();
    // A level on, the trials offer the torture copy and the dragon trial.
    player.playUntilLevel(16);
    player.report();
    player.expectNeverIdleLong();
    player.expectTheMarksMet();
    return std::nullopt;
  }
  player.playUntilLevel(*end);
  if (testing::Test::HasFailure()) return std::nullopt;  // a part that failed hands nothing on
  return handOff(journey, player, *end);
}

std::optional<Json::Value> playTheFirstHoursFrom(Journey& journey, int from);

/// Brings a new player's hero to `level`, in town, where a part of the journey begins: as the part before left him,
/// by logging in again with the server's world, the game's clock and the player's notes of its hand-off. Without a
/// hand-off of this build (a part run on its own, or out of order), the parts before it are played first.
void comeBackAt(Journey& journey, Player& player, int level) {
  std::optional<Json::Value> left = handedOff(level);
  if (!left) {
    const auto start = std::ranges::find(kLegsEnd, level);
    left = playTheFirstHoursFrom(journey, start == kLegsEnd.begin() ? 0 : *std::prev(start));
  }
  ASSERT_TRUE(left) << "no hand-off at level " << level;
  journey.server().restart([&] { std::ofstream(journey.server().stateFile()) << (*left)["world"].asString(); });
  Clock::set((*left)["clock"].asInt64());
  timeAway() = (*left)["away"].asInt64();
  player.restore((*left)["notes"]);
  journey.enterTown();
  ASSERT_EQ(hero().getLvl(), level) << "the hero handed off at level " << level;
}

/// Plays the part of the first hours that begins at level `from`, or at the registration for 0, to the hand-off where
/// it ends. Gives what it handed off.
std::optional<Json::Value> playTheFirstHoursFrom(Journey& journey, int from) {
  timeAway() = 0;  // a static, which an earlier journey of this process may have moved on
  // What an earlier run of this part left is not what this one leaves: whatever becomes of this one, the next part
  // does not go on from that.
  if (const auto end = std::ranges::find_if(kLegsEnd, [from](int level) { return level > from; });
      end != kLegsEnd.end()) {
    std::error_code none;
    std::filesystem::remove(handOffFile(*end), none);
  }
  Player player(journey);
  if (from != 0) comeBackAt(journey, player, from);
  if (testing::Test::HasFatalFailure()) return std::nullopt;
  return playLeg(journey, player, from);
}

}  // namespace

// ctest runs the parts in this order, each once the one before it has passed (journeys/FirstHoursLegs.cmake).

TEST_F(Journey, FirstHoursFromTheRegistrationToLevel4) { playTheFirstHoursFrom(*this, 0); }

TEST_F(Journey, FirstHoursFromLevel4ToLevel7) { playTheFirstHoursFrom(*this, 4); }

TEST_F(Journey, FirstHoursFromLevel7ToLevel10) { playTheFirstHoursFrom(*this, 7); }

TEST_F(Journey, FirstHoursFromLevel10ToLevel13) { playTheFirstHoursFrom(*this, 10); }

TEST_F(Journey, FirstHoursFromLevel13ToLevel15) { playTheFirstHoursFrom(*this, 13); }

TEST_F(Journey, FirstHoursFromLevel15ThroughThePetsToLevel16) { playTheFirstHoursFrom(*this, 15); }
