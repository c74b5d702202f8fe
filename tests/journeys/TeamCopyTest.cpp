// The team copies' rooms, with a practice partner whom the server plays: joining a room from the list, talking and
// getting ready, making a room, fighting its copy and coming back to it, playing it again, an invitation from the
// town's icon, a refusal that loses nothing, and odd rooms; and two players, each at a client of their own, who meet
// in a room and fight its copy together.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/inspect/CheckPlayer.h"
#include "features/social/ChatingUI.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "features/zodiac/ZodiacStoreMgr.h"
#include "features/zodiac/ZodiacStoreUI.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Characters.h"
#include "practice_server/features/TeamCopies.h"
#include "protocol/messages/RealPvp.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/messages/Zodiac.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Chat.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/SecondClient.h"
#include "support/game/TextFit.h"
#include "tcp/NetProxy.h"
#include "tcp/Tcp.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/FightCues.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kKeep = 505001;
constexpr int kRaid = 11;  // the trials' activity of the team copies
constexpr int kLevel = 20;
constexpr int kEmberShard = 103;
constexpr int kMoonDust = 104;

SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }
SyncFightingMgr& fights() { return *Game::mSyncFightingMgr; }
SyncTeamCopyUI* lobby() { return uiMgr().find<SyncTeamCopyUI>(); }
engine::Node* chatInput() {
  for (engine::Node* child : lobby()->getChildren()) {
    if (dynamic_cast<engine::EditBox*>(child)) return child;
  }
  return nullptr;
}

practice::Session& player(Journey& journey) { return *journey.server().server().players().front(); }

/// From the town's trials to the lobby of the team copies.
void openLobby(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  journey.stage().step(2);
  press(journey, "onDescAwardTouchUpInsideClicked", kRaid);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the lobby");
  journey.waitForAnswers();
}

std::vector<std::string> seatedNames() {
  std::vector<std::string> names;
  for (const auto& seat : lobby()->seats()) {
    if (!seat->idle) names.push_back(seat->nameLabel->getString());
  }
  return names;
}

int chatLines() { return lobby() && lobby()->chat() ? static_cast<int>(lobby()->chat()->lineCount()) : 0; }

void start(Journey& journey) {
  journey.addCharacter({.name = "Robin", .level = kLevel});
  journey.enterTown();
}

/// From the lobby, a room of the player's own for the keep.
void makeARoom(Journey& journey) {
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitForAnswers();
  journey.waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies");
  journey.tapHandler("onEventTouchUpInside", kKeep);
  journey.waitForAnswers();
  journey.waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
}

/// How many of the fight's monsters have fallen, of `count` that the server placed.
long felledOf(long count) {
  const auto& monsters = Game::mSyncFightingMgr->getMonsters();
  return std::count_if(monsters.begin(), monsters.end(),
                       [](const auto& entry) { return !entry.second || entry.second->isDead(); }) +
         (count - static_cast<long>(monsters.size()));
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
  return text;
}

std::string joined(const std::set<int>& numbers) {
  std::vector<std::string> words;
  for (const int number : numbers) words.push_back(std::to_string(number));
  return joined(words);
}

bool fightsInTheKeep() {
  return Game::mMainRole && !Game::mIsSwitchingScene && Game::mMainRole->getSceneID() == kKeep &&
         Game::getState() == GameState::Playing;
}

}  // namespace

TEST_F(Journey, TeamCopyJoinFromTheListTalkAndGetReady) {
  start(*this);
  int roomId = 0;
  {
    const auto held = server().server().lock();
    roomId = practice::openPartnerRoom(server().server(), kKeep, "Marian");
  }
  openLobby(*this);
  waitUntil([] { return rooms().roomCount() == 1; }, "the partner's room in the list");
  lobby()->refreshRoomListByOrder(true);
  stage().step();
  EXPECT_TRUE(shows("Marian"));
  EXPECT_TRUE(shows("1/3"));
  EXPECT_FALSE(shows("No rooms are open.")) << "a listed room";
  stage().savePng("teamcopy/rooms.png");

  tapHandler("callBackJoinRoom");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room");
  EXPECT_EQ(rooms().getRoomId(), roomId);
  EXPECT_THAT(seatedNames(), ElementsAre("Marian", "Robin"));
  EXPECT_EQ(lobby()->getIsCaptain(), 0);
  EXPECT_TRUE(shows("Robin joined the room."));
  EXPECT_TRUE(shows("Not ready"));

  // The partner talks; the player answers, and sees its own line under its own name.
  {
    const auto held = server().server().lock();
    practice::partnerTalks(server().server(), roomId, "Marian", "Shall we go?");
  }
  waitForAnswers();
  EXPECT_TRUE(shows("Shall we go?"));
  test::typeInto(stage(), chatInput(), "Ready when you are 100%");
  tapHandler("onMenuItemChatSendClick");
  waitForAnswers();
  EXPECT_EQ(server().received<req_fighting_team_teamtalking>().back().text, "Ready when you are 100%");
  EXPECT_TRUE(shows("Ready when you are 100%"));
  EXPECT_EQ(chatLines(), 3);

  tapHandler("onMenuItemReadyClick");
  waitForAnswers();
  EXPECT_TRUE(shows("Ready"));
  EXPECT_TRUE(lobby()->seats()[1]->readyMark->isVisible());
  stage().savePng("teamcopy/room.png");

  // Leaving gives the seat back and shows the rooms again.
  tapHandler("onMenuItemQuitRoomClick");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the room list again");
  EXPECT_EQ(rooms().getRoomId(), -1);
  EXPECT_EQ(chatLines(), 0);
}

TEST_F(Journey, TeamCopyMakeARoomFightTogetherAndComeBack) {
  start(*this);
  // The trial's awards name what the room lists and the fight gives.
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  stage().step(2);
  press(*this, "onDescAwardTouchUpInsideClicked", kRaid);
  EXPECT_THAT(texts(), Contains(AllOf(HasSubstr("Gold"), HasSubstr("Ember Shard"), HasSubstr("Moon Dust"))));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<OrdinaryActivityUI>(), "OrdinaryActivityUI", {}), IsEmpty());
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  openLobby(*this);
  tapHandler("onMenuItemCreateRoomClick");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies");
  EXPECT_TRUE(shows("The Sunken Keep"));
  stage().savePng("teamcopy/copies.png");
  tapHandler("onEventTouchUpInside", kKeep);
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
  EXPECT_EQ(lobby()->getIsCaptain(), 1);
  EXPECT_THAT(seatedNames(), ElementsAre("Robin"));
  EXPECT_NE(lobby()->seats()[0]->holder->getChildByTag(1000), nullptr) << "the captain's own figure";
  EXPECT_TRUE(shows("You lead this room."));
  const int roomId = rooms().getRoomId();
  EXPECT_GT(roomId, 0);

  {
    const auto held = server().server().lock();
    ASSERT_TRUE(practice::partnerJoins(server().server(), roomId, "Marian"));
    practice::partnerReady(server().server(), roomId, "Marian");
  }
  waitForAnswers();
  EXPECT_THAT(seatedNames(), ElementsAre("Robin", "Marian"));
  EXPECT_TRUE(shows("Marian joined the room."));
  EXPECT_TRUE(lobby()->seats()[1]->readyMark->isVisible());
  EXPECT_TRUE(lobby()->seats()[1]->kickItem->isVisible()) << "the captain may send a member out";
  const std::string ownForce = lobby()->seats()[0]->forceLabel->getString();
  EXPECT_TRUE(shows("Ember Shard") && shows("Moon Dust")) << "the drops that the room lists";
  const int battlePoints = Game::mMainRole->getBattlePoint();
  const int shards = Game::mMainRole->mBackBag->GetItemNum(kEmberShard);
  const int dust = Game::mMainRole->mBackBag->GetItemNum(kMoonDust);

  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kKeep && !Game::mIsSwitchingScene; }, "the fight");

  // The partner fights beside the hero, with its panel on the battle HUD: while the hero stands by, it runs up to the
  // monsters and fells the first, and the hero sees it fall.
  waitUntil([] { return fights().getRoles().size() == 1 && fights().getMonsters().size() == 2; },
            "the partner's fight");
  const engine::Weak<Role> partner = fights().getRoles().begin()->second;
  ASSERT_TRUE(partner);
  EXPECT_EQ(partner->getName(), "Marian");
  EXPECT_TRUE(partner->mIsTeammate);
  const engine::Node* panel = FightingUI::current() ? FightingUI::current()->getChildByTag(1600) : nullptr;
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible()) << "the partner's hit points on the HUD";
  const float partnerSetOut = partner->getPositionX();
  const auto felled = [] {
    return std::count_if(fights().getMonsters().begin(), fights().getMonsters().end(),
                         [](const auto& entry) { return !entry.second || entry.second->isDead(); }) +
           (2 - static_cast<long>(fights().getMonsters().size()));
  };
  waitUntil([&] { return felled() >= 1; }, "the partner to fell a monster", 60);
  EXPECT_TRUE(server().received<req_sync_attack>().empty()) << "the hero struck no blow";
  ASSERT_TRUE(partner);
  EXPECT_GT(partner->getPositionX(), partnerSetOut + 400) << "the partner ran up to the monsters";
  stage().savePng("teamcopy/fight.png");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(felled(), 2);
  EXPECT_EQ(rooms().mHeldAward.success, 1);
  EXPECT_EQ(rooms().mHeldAward.rewarded, 1);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>()->menuItem(1300, 1305, 1306).isEnabled(); }, "the count-up");
  EXPECT_TRUE(shows("40") && shows("800")) << "the battle points and gold of the award";
  EXPECT_TRUE(shows("Ember Shard") && shows("Moon Dust")) << "the room's drops, on the victory panel";
  test::takeTheAwardHome(*this, "teamcopy/victory.png");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room after the fight");
  waitForAnswers();
  // What the victory panel showed came in, and the server keeps it.
  EXPECT_EQ(Game::mMainRole->getBattlePoint(), battlePoints + 40);
  {
    const auto held = server().server().lock();
    EXPECT_EQ(player(*this).character().saved["battlePoints"].asInt(), battlePoints + 40);
  }
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kEmberShard), shards + 1);
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kMoonDust), dust + 1);
  EXPECT_THAT(seatedNames(), ElementsAre("Robin", "Marian"));
  EXPECT_EQ(lobby()->seats()[0]->forceLabel->getString(), ownForce) << "the hero's battle force, as the server has it";
  EXPECT_EQ(rooms().getRoomId(), roomId);
  EXPECT_TRUE(shows("2")) << "one of the day's three awarded runs is spent";
}

TEST_F(Journey, TeamCopyPlayAgainMakesANewRoomForTheSameCopy) {
  start(*this);
  openLobby(*this);
  makeARoom(*this);
  const int firstRoom = rooms().getRoomId();
  {
    const auto held = server().server().lock();
    ASSERT_TRUE(practice::partnerJoins(server().server(), firstRoom, "Marian"));
    practice::partnerReady(server().server(), firstRoom, "Marian");
  }
  waitForAnswers();
  tapHandler("onMenuItemStartClick");
  waitUntil(fightsInTheKeep, "the fight");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 5000).isEnabled();
      },
      "the victory screen's buttons");
  EXPECT_TRUE(uiMgr().find<BattleSuccessUI>()->node(1300, 1305, 5000).isVisible())
      << "these copies may be played again";
  stage().savePng("teamcopy/again.png");

  // Again: out of the fight and the old room, and into a new room for the same copy, which the player leads.
  tapHandler("onMenuItemComeAgainClicked");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom && rooms().getRoomId() > 0; },
            "a new room");
  waitForAnswers();
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
  EXPECT_EQ(server().received<req_fighting_team_leave>().size(), 1u);
  ASSERT_EQ(server().received<req_sync_teamcopy_create>().size(), 2u);
  EXPECT_EQ(server().received<req_sync_teamcopy_create>().back().sceneId, kKeep);
  EXPECT_NE(rooms().getRoomId(), firstRoom);
  EXPECT_FALSE(rooms().getIsGomeingAgain());
  EXPECT_EQ(lobby()->getIsCaptain(), 1);
  EXPECT_THAT(seatedNames(), ElementsAre("Robin"));
  EXPECT_TRUE(shows("The Sunken Keep"));
  EXPECT_TRUE(shows("2")) << "the runs with awards left today";

  // The next run ends in this room again, not in yet another one.
  {
    const auto held = server().server().lock();
    ASSERT_TRUE(practice::partnerJoins(server().server(), rooms().getRoomId(), "Marian"));
    practice::partnerReady(server().server(), rooms().getRoomId(), "Marian");
  }
  waitForAnswers();
  const int secondRoom = rooms().getRoomId();
  tapHandler("onMenuItemStartClick");
  waitUntil(fightsInTheKeep, "the second fight");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, nullptr);
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room after the fight");
  waitForAnswers();
  EXPECT_EQ(rooms().getRoomId(), secondRoom);
  EXPECT_EQ(server().received<req_sync_teamcopy_create>().size(), 2u);
}

// Two players, each at a client of their own: Robin makes a room here, Marian (the other client) finds it in the list,
// joins, says hello and gets ready; they fight the keep together, each sees the same two monsters fall and wins, and
// both come back to the room. The other client writes down what it sees, for this one to compare.

namespace {

constexpr const char* kSecondAccount = "marian";
constexpr const char* kSecondPassword = "secret2";
constexpr const char* kPortVariable = "ZORQ_TEAM_WEB_PORT";
constexpr const char* kNotesVariable = "ZORQ_TEAM_NOTES";
constexpr int kKeepMonsters = 2;
constexpr const char* kHello = "Hello, 100% ready";

}  // namespace

TEST_F(Journey, TeamCopyTwoPlayersMeetFightTheSameMonstersAndComeBack) {
  setWindowSize({960, 640});
  start(*this);
  {
    const auto held = server().server().lock();
    server().addAccount(kSecondAccount, kSecondPassword);
    addNewCharacter(server().server(), kSecondAccount, "Marian", 1).level = kLevel;
    server().server().store().save();
  }
  openLobby(*this);
  makeARoom(*this);
  const int roomId = rooms().getRoomId();

  test::TempDir folder;
  const std::filesystem::path file = folder.path() / "notes.txt";
  test::SecondClient marian(server(), "Journey.DISABLED_TeamCopySecondPlayer",
                            {{kPortVariable, std::to_string(server().server().webPort())}, {kNotesVariable, file}});
  const test::Notes notes(file);
  const auto theirs = [&](const std::string& key) { return notes.read()[key]; };

  marian.waitUntil(
      *this, [] { return seatedNames().size() == 2 && lobby()->seats()[1]->readyMark->isVisible(); },
      "the other player seated and ready");
  marian.waitUntil(
      *this, [&] { return shows(kHello); }, "the other player's hello");
  EXPECT_THAT(seatedNames(), ElementsAre("Robin", "Marian"));
  EXPECT_TRUE(shows("Marian joined the room."));
  marian.waitUntil(
      *this, [&] { return !theirs("seated").empty(); }, "what the other player sees of the room");
  EXPECT_EQ(theirs("seated"), "Robin,Marian");
  EXPECT_EQ(theirs("room"), std::to_string(roomId));
  stage().savePng("teamcopy/two-players-room-960.png");

  tapHandler("onMenuItemStartClick");
  marian.waitUntil(
      *this, [] { return fightsInTheKeep() && fights().getRoles().size() == 1 && fights().getMonsters().size() == 2; },
      "the fight with the other player");
  std::set<int> monsters;
  for (const auto& [syncId, monster] : fights().getMonsters()) monsters.insert(syncId);
  EXPECT_EQ(fights().getRoles().begin()->second->getName(), "Marian");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(felledOf(kKeepMonsters), kKeepMonsters);
  marian.waitUntil(
      *this, [&] { return theirs("victory") == "1"; }, "the other player's victory");
  EXPECT_EQ(theirs("monsters"), joined(monsters)) << "both fought the same monsters";
  EXPECT_EQ(theirs("fallen"), joined(monsters)) << "and saw each of them fall";
  test::takeTheAwardHome(*this, "teamcopy/two-players-victory-960.png");

  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room after the fight");
  marian.waitUntil(
      *this, [&] { return theirs("back") == "Robin,Marian"; }, "the other player back in the room");
  waitForAnswers();
  EXPECT_THAT(seatedNames(), ElementsAre("Robin", "Marian"));
  EXPECT_EQ(rooms().getRoomId(), roomId);
  EXPECT_EQ(theirs("awarded"), "1") << "the other player's award";
  stage().savePng("teamcopy/two-players-back-960.png");
}

// The other player: logs in, finds the room in the list and joins it, says hello and gets ready, fights beside the
// first player and writes down each monster that it sees and sees fall, takes the award home and tells who sits in the
// room again. It goes on until the first player's test ends it.
TEST_F(Journey, DISABLED_TeamCopySecondPlayer) {
  const char* port = std::getenv(kPortVariable);
  const char* file = std::getenv(kNotesVariable);
  ASSERT_TRUE(port && file) << "only the two players' journey starts this";
  useServerAt(std::stoi(port));
  launchToLogin();
  logIn(kSecondAccount, kSecondPassword);
  startGame();
  test::Notes notes(file);

  openLobby(*this);
  waitUntil([] { return test::findByHandler(*lobby(), "callBackJoinRoom") != nullptr; }, "the first player's room");
  tapHandler("callBackJoinRoom");
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room");
  test::typeInto(stage(), chatInput(), kHello);
  tapHandler("onMenuItemChatSendClick");
  // The hello holds the room's request lock until the server tells it round, and a tap on ready meanwhile is lost.
  waitUntil([&] { return shows(kHello); }, "the hello told round");
  tapHandler("onMenuItemReadyClick");
  waitUntil([] { return lobby()->seats()[1]->readyMark->isVisible(); }, "ready");
  notes.set("room", std::to_string(rooms().getRoomId()));
  notes.set("seated", joined(seatedNames()));
  notes.write();

  waitUntil(fightsInTheKeep, "the fight", 600);
  std::set<int> seen;
  std::set<int> fallen;
  bool won = false;
  bool leaving = false;
  for (int frame = 0; Tcp::mNetProxy.isConnected(); ++frame) {
    for (const auto& [syncId, monster] : fights().getMonsters()) {
      seen.insert(syncId);
      if (!monster || monster->isDead()) fallen.insert(syncId);
    }
    // A monster that the scene no longer holds has fallen too.
    if (fightsInTheKeep()) {
      for (const int syncId : seen) {
        if (!fights().getMonsters().contains(syncId)) fallen.insert(syncId);
      }
    }
    const auto* victory = uiMgr().find<BattleSuccessUI>();
    if (victory) {
      won = true;
      notes.set("awarded", std::to_string(rooms().mHeldAward.rewarded));
    }
    if (victory && !leaving && victory->menuItem(1300, 1305, 1306).isEnabled()) {
      leaving = true;
      tapHandler("onMenuItemGoCityClicked");
    } else if (!victory && fightsInTheKeep()) {
      test::playOneMove(*this);
    } else {
      stage().step();
    }
    if (won && lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom) notes.set("back", joined(seatedNames()));
    notes.set("monsters", joined(seen));
    notes.set("fallen", joined(fallen));
    notes.set("victory", won ? "1" : "0");
    if (frame % 4 == 0) notes.write();
  }
}

TEST_F(Journey, TeamCopyInvitationFromTheTownIcon) {
  start(*this);
  int roomId = 0;
  {
    const auto held = server().server().lock();
    roomId = practice::openPartnerRoom(server().server(), kKeep, "Marian");
    practice::partnerInvites(server().server(), roomId, player(*this));
  }
  waitForAnswers();
  EXPECT_TRUE(rooms().hasInvitation());
  const auto* icon =
      dynamic_cast<engine::MenuItem*>(test::findByHandler(*MainUI::current(), "onMenuItemSyncTeamCopyTipClicked"));
  ASSERT_TRUE(icon && icon->getCaption());
  EXPECT_EQ(icon->getCaption()->getString(), "Team") << "the icon says what it opens";
  tapHandler("onMenuItemSyncTeamCopyTipClicked");
  stage().step();
  EXPECT_TRUE(shows("Marian asks you to a team copy."));
  stage().savePng("teamcopy/invitation.png");
  tapText("Join");
  waitForAnswers();
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room of the invitation");
  EXPECT_EQ(rooms().getRoomId(), roomId);
  EXPECT_THAT(seatedNames(), ElementsAre("Marian", "Robin"));
}

// The keep opens at one level, its trial's: below it the trials do not list the raid, and an invitation to the keep is
// refused with the reason.
TEST_F(Journey, TeamCopyAsksTheTrialsLevelAtEveryWayIn) {
  addCharacter({.name = "Robin", .level = 13});
  enterTown();
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  stage().step(2);
  EXPECT_FALSE(shows("Sunken Keep Raid"));
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  {
    const auto held = server().server().lock();
    practice::partnerInvites(server().server(), practice::openPartnerRoom(server().server(), kKeep, "Marian"),
                             player(*this));
  }
  waitForAnswers();
  tapHandler("onMenuItemSyncTeamCopyTipClicked");
  stage().step();
  tapText("Join");
  waitForText("Your level is too low for that room.");
  EXPECT_EQ(lobby(), nullptr) << "a hero under the keep's level kept out of its room";
}

// The lobby stands over the town and its HUD: a room mate looked at from a seat closes back to the room, and the
// chat opened from the room offers no duel.
TEST_F(Journey, TeamCopyLobbyKeepsTheHudAwayAndOffersNoDuel) {
  start(*this);
  {
    const auto held = server().server().lock();
    practice::openPartnerRoom(server().server(), kKeep, "Marian");
  }
  openLobby(*this);
  waitUntil([] { return rooms().roomCount() == 1; }, "the partner's room in the list");
  lobby()->refreshRoomListByOrder(true);
  stage().step();
  tapHandler("callBackJoinRoom");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room");
  ASSERT_THAT(seatedNames(), ElementsAre("Marian", "Robin"));
  const engine::Point away = TownHud::current()->getPosition();
  ASSERT_FALSE(test::isOnScreen(*TownHud::current())) << "under the lobby";

  server().intercept<req_get_role_data>([](practice::Session& session, const req_get_role_data& request) {
    ack_get_role_data answer;
    answer.roleId = request.roleId;
    answer.name = "Marian";
    answer.templateId = 1;
    session.send(answer);
  });
  tapHandler("onMenuItemOperateFriends", 1001);  // Marian's seat
  tapHandler("onMenuItemShowFriendsInfo");
  waitForAnswers();
  waitUntil([] { return uiMgr().find<CheckPlayer>() != nullptr; }, "Marian looked at");
  tapHandler("onMenuItemCloseClicked");
  stage().step();
  EXPECT_EQ(uiMgr().find<CheckPlayer>(), nullptr);
  ASSERT_NE(lobby(), nullptr);
  EXPECT_EQ(TownHud::current()->getPosition(), away) << "the HUD stays away under the room";

  // A line of the world's chat, from the room's chat button: its writer's head offers a duel, which the lobby refuses.
  tapHandler("onMenuItemOpenBaseChatUI");
  waitUntil([] { return uiMgr().find<ChatingUI>() != nullptr; }, "the chat");
  tapHandler("onChatingWorldItemClicked");
  engine::EditBox* line = test::chatInput();
  ASSERT_NE(line, nullptr) << "the chat's line";
  test::typeInto(stage(), line, "Anyone for a duel?");
  waitForText("See you at the gate!");  // Wren answers
  engine::MenuItem* head = test::otherPlayersHeadInTheChat();
  ASSERT_NE(head, nullptr) << "Wren's head";
  stage().tap(*head);
  tapText("Duel");
  EXPECT_TRUE(shows("Leave the team's lobby before you duel."));
  waitForAnswers();
  EXPECT_THAT(server().received<req_duel_invite>(), IsEmpty());
}

TEST_F(Journey, TeamCopyRefusalsLoseNothing) {
  start(*this);
  {
    const auto held = server().server().lock();
    practice::openPartnerRoom(server().server(), kKeep, "Marian");
  }
  openLobby(*this);
  waitUntil([] { return rooms().roomCount() == 1; }, "the partner's room");
  lobby()->refreshRoomListByOrder(true);
  stage().step();

  // A full room: its tip, and the player stays in the list without a room.
  server().intercept<req_sync_teamcopy_aplly_join>([](practice::Session& session, const req_sync_teamcopy_aplly_join&) {
    session.answer<ack_sync_teamcopy_aplly_join>(202);
  });
  tapHandler("callBackJoinRoom");
  waitForAnswers();
  EXPECT_TRUE(shows("That room is full."));
  EXPECT_EQ(lobby()->getOperateMdle(), RoomLobby::kRoomList);
  EXPECT_EQ(rooms().getRoomId(), -1);

  // A refusal that the lobby has no text for is no success either.
  server().intercept<req_sync_teamcopy_aplly_join>([](practice::Session& session, const req_sync_teamcopy_aplly_join&) {
    ack_sync_teamcopy_aplly_join answer;
    answer.errorCode = 999;
    answer.roomId = 77;
    answer.sceneId = kKeep;
    session.send(answer);
  });
  tapHandler("callBackJoinRoom");
  waitForAnswers();
  EXPECT_EQ(lobby()->getOperateMdle(), RoomLobby::kRoomList);
  EXPECT_EQ(rooms().getRoomId(), -1);
  EXPECT_THAT(seatedNames(), IsEmpty());

  // Quick join without an open room for the player.
  rooms().clearAllRoom();
  tapHandler("onMenuItemQuickJoinClick");
  EXPECT_TRUE(shows("No room is open for you. Make one!"));
  EXPECT_TRUE(server().received<req_sync_teamcopy_aplly_join>().size() == 2u);
}

TEST_F(Journey, TeamCopyOddRooms) {
  setWindowSize({960, 640});
  start(*this);
  server().intercept<req_sync_teamcopy_list>([](practice::Session& session, const req_sync_teamcopy_list&) {
    ack_sync_teamcopy_list answer;
    answer.roomInfoCount = 3;
    for (int i = 0; i < 30; ++i) {
      obj_sync_team_info room;
      room.roomId = 100 + i;
      room.roomName = i == 0 ? "玛丽安的房间%d%s" : "Room " + std::to_string(i);
      room.sceneId = i == 1 ? 999999 : kKeep;     // a copy without a row is not listed
      room.memberCount = i == 2 ? 0 : 1 + i % 3;  // nor is a room without members
      answer.rooms.push_back(room);
    }
    session.send(answer);
  });
  openLobby(*this);
  waitUntil([] { return rooms().roomCount() == 28; }, "the long list");
  lobby()->refreshRoomListByOrder(true);
  stage().step();
  EXPECT_TRUE(shows("玛丽安的房间%d%s"));
  EXPECT_TRUE(shows("2/3"));
  EXPECT_EQ(rooms().getFullAndMatchRoom().size(), 9u) << "three members fill a room";
  EXPECT_EQ(rooms().getUnfullAndMatchRoom().size(), 19u);
  stage().savePng("teamcopy/odd-rooms-960.png");
}

// The zodiac copies: the zodiac and its degree, a room, the fight and its points, the store, the award that waits.

namespace {

constexpr int kZodiacs = 41;  // the trials' activity of the zodiac copies
constexpr int kRam = 1;
constexpr int kHighHouse = 506402;  // the ram's copy of degree 1
constexpr int kEasyHouse = 506401;  // and of degree 0
constexpr int kHard = 1;
constexpr int kStoreTab = 1001;

ZodiacCopyMgr& zodiacs() { return *ZodiacCopyMgr::mCurrent; }
ZodiacCopyUI* zodiacLobby() { return uiMgr().find<ZodiacCopyUI>(); }

void openZodiacLobby(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  journey.stage().step(2);
  press(journey, "onMenuItemRightClicked");  // the zodiacs stand on the second page
  journey.stage().run(0.5f);
  press(journey, "onDescAwardTouchUpInsideClicked", kZodiacs);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return zodiacLobby() && zodiacLobby()->getOperateMdle() == RoomLobby::kRoomList; },
                    "the zodiac lobby");
  journey.waitForAnswers();
}

/// Chooses the ram at `degree` and confirms.
void chooseTheRam(Journey& journey, int degree) {
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  journey.stage().step(2);
  press(journey, "onEventTouchUpInside", kRam);
  press(journey, "onMenuItemDiffDegreeClicked", 1000 + degree);
}

float leftEdge(const engine::Node& node) { return node.convertToWorld({0, 0}).x; }
float rightEdge(const engine::Node& node) { return node.convertToWorld({node.getContentSize().width, 0}).x; }

int zodiacPointsOnServer(Journey& journey) {
  int points = 0;
  journey.server().withSession(
      [&](practice::Session& session) { points = session.character().saved["zodiac"]["points"].asInt(); });
  return points;
}

}  // namespace

// Escape on the lobby's choice of copy goes back where the choice was opened from, as its back arrow does: to the list
// of rooms, or to the room whose copy the captain meant to change, which he stays in.
TEST_F(Journey, TeamCopyChoiceOfCopyGoesBackOneStepOnEscape) {
  start(*this);
  openLobby(*this);
  const auto escape = [this] {
    stage().pressEditKey(engine::EditKey::Escape);
    waitForAnswers();
  };
  tapHandler("onMenuItemCreateRoomClick");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies");
  escape();
  ASSERT_NE(lobby(), nullptr) << "Escape on the copies closed the lobby";
  EXPECT_EQ(lobby()->getOperateMdle(), RoomLobby::kRoomList);

  makeARoom(*this);
  tapHandler("onMenuItemReSelMapClick");
  waitForAnswers();
  waitUntil([] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies, from the room");
  escape();
  ASSERT_NE(lobby(), nullptr) << "Escape on the copies, from the room, closed the lobby";
  EXPECT_EQ(lobby()->getOperateMdle(), RoomLobby::kRoom);
  EXPECT_THAT(server().received<req_fighting_team_leave>(), IsEmpty()) << "the captain left his room";
  EXPECT_THAT(seatedNames(), ElementsAre("Robin"));

  // The zodiac lobby shares the rule.
  escape();  // the room's own Escape leaves it, and the lobby
  waitUntil([] { return lobby() == nullptr; }, "the town");
  openZodiacLobby(*this);
  tapHandler("onMenuItemCreateRoomClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  escape();
  ASSERT_NE(zodiacLobby(), nullptr) << "Escape on the zodiacs closed their lobby";
  EXPECT_EQ(zodiacLobby()->getOperateMdle(), RoomLobby::kRoomList);
}

TEST_F(Journey, TeamCopyZodiacRoomFightPointsAndStore) {
  start(*this);
  openZodiacLobby(*this);
  ASSERT_EQ(zodiacs().getZodiacDataList().size(), 1u);
  EXPECT_EQ(zodiacs().getZodiacDataList().front().name, "The Ram");
  chooseTheRam(*this, kHard);
  EXPECT_EQ(zodiacLobby()->selectedZodiac(), kRam);
  EXPECT_TRUE(shows("0%-100%"));
  stage().savePng("zodiac/zodiacs.png");
  tapHandler("onMenuItemSureClicked");
  waitForAnswers();
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the zodiac room");
  EXPECT_EQ(server().received<req_sync_zodiaccopy_create>().back().sceneId, kHighHouse);
  EXPECT_GT(zodiacs().getRoomId(), 0);
  EXPECT_EQ(zodiacLobby()->getIsCaptain(), 1);
  EXPECT_NE(zodiacLobby()->seats()[0]->holder->getChildByTag(1000), nullptr) << "the captain's own figure";
  EXPECT_TRUE(shows("High House of the Ram"));
  EXPECT_TRUE(shows("Hard"));
  stage().run(0.5f);
  stage().savePng("zodiac/room.png");

  // The captain lowers the degree: the room's copy changes with it.
  press(*this, "onMenuItemDegreeClicked", 2000);
  waitForAnswers();
  EXPECT_EQ(server().received<req_sync_zodiaccopy_changeScenemod>().back().sceneId, 506401);
  EXPECT_TRUE(shows("House of the Ram"));
  press(*this, "onMenuItemDegreeClicked", 1000);
  waitForAnswers();
  const int roomId = zodiacs().getRoomId();

  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kHighHouse && !Game::mIsSwitchingScene; }, "the fight");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_TRUE(shows("Progress 50%"));
  EXPECT_TRUE(shows("Monsters slain 2"));
  EXPECT_EQ(zodiacs().mHeldAward.success, 1);
  test::takeTheAwardHome(*this, "zodiac/victory.png");
  waitUntil([] { return zodiacLobby() && zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room again");
  waitForAnswers();
  EXPECT_EQ(zodiacs().getRoomId(), roomId);
  EXPECT_EQ(zodiacs().copyAtDegree(kRam, kHard).progress, 50) << "the house's progress came with the award";
  EXPECT_EQ(zodiacPointsOnServer(*this), 120);

  // The house's progress can be reset for diamonds: the button's cost stands beside its word.
  tapHandler("onMenuItemReSelMapClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs again");
  stage().step(2);
  const engine::Node* cost = test::findByText(*zodiacLobby(), "20");
  const engine::Node* word = test::findByText(*zodiacLobby(), "Reset");
  ASSERT_TRUE(cost && word);
  EXPECT_LT(rightEdge(*cost), leftEdge(*word));
  stage().savePng("zodiac/reset.png");
  tapHandler("onMenuItemCopySelCloseClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room once more");

  // Points buy in the store; a good is bought once.
  press(*this, "onMenuItemPropertyClicked", kStoreTab);
  waitUntil([] { return uiMgr().find<ZodiacStoreUI>() != nullptr; }, "the zodiac store");
  waitForAnswers();
  EXPECT_TRUE(shows("120"));
  stage().savePng("zodiac/store.png");
  ZodiacStoreUI& store = *uiMgr().find<ZodiacStoreUI>();
  ASSERT_NE(store.goodsView(), nullptr);
  stage().tap(*store.goodsView()->getContainerRootNodeByIndex(0));
  waitForAnswers();
  // The item's use and where it is found, each on its own line.
  EXPECT_TRUE(shows("Smiths always want more.\nFound in the Whispering Woods."));
  EXPECT_FALSE(shows("more.,Found"));
  tapText("Buy");
  waitForAnswers();
  EXPECT_TRUE(shows("Bought!"));
  stage().run(2);
  stage().savePng("zodiac/store-bought.png");
  EXPECT_EQ(zodiacPointsOnServer(*this), 90);
  EXPECT_FALSE(ZodiacStoreMgr::mCurrent->mGoods.front().canBuy);
  stage().tap(*uiMgr().find<ZodiacStoreUI>()->goodsView()->getContainerRootNodeByIndex(0));
  EXPECT_TRUE(shows("You have bought that already."));
  EXPECT_EQ(server().received<req_zodiac_store_buyItem>().size(), 1u);

  // Back in the lobby, an award that waits is offered when the room comes back.
  tapHandler("onMenuItemGobackClicked");
  server().withSession([](practice::Session& session) {
    notify_sync_zodiaccopy_pointsaward notice;
    notice.points = 40;
    notice.copyId = kHighHouse;
    notice.progress = 60;
    notice.held = 1;
    session.send(notice);
  });
  waitForAnswers();
  rooms().reqBackRoom(SceneType::ZodiacCopy);
  waitUntil([] { return uiMgr().isOpen("CommonDialogUI"); }, "the award that waits");
  EXPECT_TRUE(shows("You have 40 points waiting, at 60% progress. Take them now?"));
  stage().savePng("zodiac/claim.png");
  tapText("Take");
  waitForAnswers();
  EXPECT_EQ(server().received<req_sync_zodiaccopy_get_award>().back().claim, 1);
  EXPECT_TRUE(shows("Award taken."));
  EXPECT_FALSE(zodiacs().mUnclaimedAward);
}

TEST_F(Journey, TeamCopyZodiacPlayAgainKeepsTheDegreeLastPlayed) {
  start(*this);
  openZodiacLobby(*this);
  chooseTheRam(*this, kHard);
  tapHandler("onMenuItemSureClicked");
  waitForAnswers();
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the zodiac room");
  const int firstRoom = zodiacs().getRoomId();
  // The ram has no house above the high one: the room keeps its degree and says why.
  press(*this, "onMenuItemDegreeClicked", 1000);
  EXPECT_TRUE(shows("That zodiac has no copy of this degree."));
  EXPECT_TRUE(shows("Hard"));
  EXPECT_FALSE(shows("Harsh"));
  EXPECT_TRUE(server().received<req_sync_zodiaccopy_changeScenemod>().empty());
  stage().run(2);
  // The captain lowers the degree after making the room; the room's copy is now the easy house.
  press(*this, "onMenuItemDegreeClicked", 2000);
  waitForAnswers();
  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kEasyHouse && !Game::mIsSwitchingScene; }, "the fight");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 5000).isEnabled();
      },
      "the victory screen's buttons");

  tapHandler("onMenuItemComeAgainClicked");
  waitUntil(
      [&] {
        return zodiacLobby() && zodiacLobby()->getOperateMdle() == RoomLobby::kRoom && zodiacs().getRoomId() > 0 &&
               zodiacs().getRoomId() != firstRoom;
      },
      "a new zodiac room");
  waitForAnswers();
  ASSERT_EQ(server().received<req_sync_zodiaccopy_create>().size(), 2u);
  EXPECT_EQ(server().received<req_sync_zodiaccopy_create>().back().sceneId, kEasyHouse) << "the house just played";
  EXPECT_FALSE(zodiacs().getIsGomeingAgain());
  EXPECT_EQ(zodiacLobby()->getIsCaptain(), 1);
  EXPECT_TRUE(shows("House of the Ram"));
  EXPECT_TRUE(Game::mainRoleIsInTown());
}

TEST_F(Journey, TeamCopyZodiacRefusalsAndOddRooms) {
  setWindowSize({960, 640});
  start(*this);
  server().intercept<req_sync_zodiaccopy_getTeamList>(
      [](practice::Session& session, const req_sync_zodiaccopy_getTeamList&) {
        ack_sync_zodiaccopy_getTeamList answer;
        obj_sync_zodiaccopy_team_info room;
        room.roomId = 5;
        room.captainId = 900100;
        room.sceneId = 506401;
        // The three lists of a room's members run side by side: only the members in all three count.
        room.memberNames = {"星辰%s", "Long-named traveller of the northern roads", "Third"};
        room.memberIds = {900100, 900101};
        room.memberValues = {50, 50, 50, 50};
        answer.rooms.push_back(room);
        obj_sync_zodiaccopy_team_info empty;
        empty.roomId = 6;
        empty.sceneId = 506401;
        answer.rooms.push_back(empty);  // without members it is not listed
        session.send(answer);
      });
  openZodiacLobby(*this);
  zodiacLobby()->refreshRoomListByOrder(true);
  stage().step();
  ASSERT_EQ(zodiacs().roomCount(), 1);
  EXPECT_EQ(zodiacs().getLobbyCellByIdx(0)->members.size(), 2u);
  EXPECT_TRUE(shows("星辰%s"));
  EXPECT_FALSE(shows("Third"));
  const engine::Node* longName = test::findByText(*zodiacLobby(), "Long-named traveller of the northern roads");
  const engine::Node* share = test::findByText(*zodiacLobby(), "50%");
  ASSERT_TRUE(longName && share);
  EXPECT_LT(rightEdge(*longName), leftEdge(*share)) << "a long name stays clear of the member's share";
  stage().savePng("zodiac/rooms-960.png");

  // In the narrow window the tabs keep clear of the back button.
  tapHandler("onMenuItemCreateRoomClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  const engine::Node* back = test::findByHandler(*zodiacLobby(), "onMenuItemCopySelCloseClick");
  const engine::Node* tab = test::findByHandler(*zodiacLobby(), "onMenuItemPropertyClicked", 1002);
  ASSERT_TRUE(back && tab && back->isVisible());
  EXPECT_LT(rightEdge(*back), leftEdge(*tab));
  stage().savePng("zodiac/zodiacs-960.png");
  tapHandler("onMenuItemCopySelCloseClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the rooms again");

  // The store's paid refresh needs the diamonds first, and sends nothing without them.
  press(*this, "onMenuItemPropertyClicked", kStoreTab);
  waitUntil([] { return uiMgr().find<ZodiacStoreUI>() != nullptr; }, "the zodiac store");
  server().withSession([](practice::Session& session) { session.character().rmb = 0; });
  Game::mMainRole->setRmb(0);
  tapHandler("onMenuItemDiamondRefresh");
  EXPECT_TRUE(shows("Not enough diamonds to refresh."));
  EXPECT_TRUE(server().received<req_zodiac_store_manuallyRefresh>().empty());

  // Too few points: the server's tip, and the good and the points stay.
  ZodiacStoreUI& store = *uiMgr().find<ZodiacStoreUI>();
  stage().tap(*store.goodsView()->getContainerRootNodeByIndex(0));
  waitForAnswers();
  tapText("Buy");
  waitForAnswers();
  EXPECT_TRUE(shows("Not enough zodiac points."));
  stage().savePng("zodiac/store-960.png");
  EXPECT_TRUE(ZodiacStoreMgr::mCurrent->mGoods.front().canBuy);
  EXPECT_EQ(zodiacPointsOnServer(*this), 0);
}

// The choice of zodiacs opens with none chosen: Confirm then says to choose one, at its first tap and every tap, and
// sends nothing; once the ram's card is tapped, Confirm makes a room for its house at the degree shown.
TEST_F(Journey, TeamCopyZodiacConfirmAsksForAZodiacFirst) {
  start(*this);
  openZodiacLobby(*this);
  tapHandler("onMenuItemCreateRoomClick");
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  stage().step(2);
  press(*this, "onMenuItemDiffDegreeClicked", 1004);
  press(*this, "onMenuItemDiffDegreeClicked", 1000);
  for (int tap = 1; tap <= 2; ++tap) {
    waitUntil([this] { return !shows("Choose a zodiac first."); }, "the last answer gone");
    tapHandler("onMenuItemSureClicked");
    waitForAnswers();
    EXPECT_TRUE(shows("Choose a zodiac first.")) << "Confirm's tap " << tap;
    EXPECT_FALSE(shows("That zodiac has no copy of this degree.")) << "Confirm's tap " << tap;
  }
  EXPECT_THAT(server().received<req_sync_zodiaccopy_create>(), IsEmpty());
  stage().savePng("zodiac/none-chosen.png");

  press(*this, "onEventTouchUpInside", kRam);
  tapHandler("onMenuItemSureClicked");
  waitForAnswers();
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the zodiac room");
  EXPECT_EQ(server().received<req_sync_zodiaccopy_create>().back().sceneId, kEasyHouse);
}

// Given up, a room copy leads back to its room, and the question says so. The door answers at once, also while the
// count-down before the fight holds the other touches.
TEST_F(Journey, TeamCopyGivenUpAsksToGoBackToTheRoom) {
  start(*this);
  const auto giveUp = [this](const char* copy) {
    SCOPED_TRACE(copy);
    waitUntil([] { return BattleHud::current() && BattleHud::current()->getChildByTag(CNumShow::kTag); }, "the count");
    stage().tap(*BattleHud::current()->leaveButton());
    stage().step(2);
    EXPECT_TRUE(shows("Give up this fight and return to the room?"));
    EXPECT_FALSE(shows("Give up this fight and return to town?"));
    stage().savePng(fmt::format("teamcopy/give-up-{}.png", copy));
    tapText("OK");
  };
  openZodiacLobby(*this);
  chooseTheRam(*this, 0);
  tapHandler("onMenuItemSureClicked");
  waitForAnswers();
  waitUntil([] { return zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; }, "the zodiac room");
  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kEasyHouse && !Game::mIsSwitchingScene; }, "the zodiac fight");
  giveUp("zodiac");
  waitUntil([] { return zodiacLobby() && zodiacLobby()->getOperateMdle() == RoomLobby::kRoom; },
            "the zodiac room again");
  tapHandler("onMenuItemQuitRoomClick");
  waitForAnswers();
  tapHandler("onMenuItemCloseClick");
  waitUntil([] { return zodiacLobby() == nullptr; }, "the town");

  openLobby(*this);
  makeARoom(*this);
  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kKeep && !Game::mIsSwitchingScene; }, "the keep");
  giveUp("team");
  waitUntil([] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the team room again");
}

class TeamCopyLobbies : public Journey, public WithParamInterface<engine::Size> {};

// With no room open, each lobby's room table says so inside its box, rather than standing empty.
TEST_P(TeamCopyLobbies, EmptySayThatNoRoomIsOpen) {
  setWindowSize(GetParam());
  start(*this);
  openLobby(*this);
  waitForText("No rooms are open.");
  EXPECT_EQ(rooms().roomCount(), 0);
  EXPECT_THAT(test::textFitFindings(*lobby(), "SyncTeamCopyUI", {}), IsEmpty());
  stage().savePng(fmt::format("teamcopy/no-rooms-{}.png", static_cast<int>(GetParam().width)));
  tapHandler("onMenuItemCloseClick");
  waitUntil([] { return lobby() == nullptr; }, "the town again");

  openZodiacLobby(*this);
  waitForText("No rooms are open.");
  EXPECT_THAT(test::textFitFindings(*zodiacLobby(), "ZodiacCopyUI", {}), IsEmpty());
  stage().savePng(fmt::format("zodiac/no-rooms-{}.png", static_cast<int>(GetParam().width)));
}

INSTANTIATE_TEST_SUITE_P(Journey, TeamCopyLobbies, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
