// Entering the game, and leaving it again.

#include <fmt/format.h>

#include <cstdlib>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/LoginUI.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/HeroLevel.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Session.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialogPerform.h"

using test::Journey;
using namespace testing;

namespace {

class SessionDeathTest : public Journey {
 protected:
  // The threadsafe style runs the test binary again for the dying process instead of only forking,
  // since a fork carries over just the calling thread. The child therefore repeats this test from
  // its start, logging in included, until it reaches the death statement. The flag has to be set
  // before that statement runs.
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Journey::SetUp();
  }
};

// A request sent while the test holds the server's lock can never be handled while the send waits for its answer: the
// wait ends the test, saying why, rather than holding it for ever.
TEST_F(SessionDeathTest, ARequestSentUnderTheServersLockEndsTheTestAsAHang) {
  addCharacter({});
  enterTown();
  // The patience sets how long the send waits before it gives up, and the "1s" in the expected
  // message below is this value: change the two together.
  server().setPatience(std::chrono::seconds(1));
  const auto sendHoldingTheLock = [this] {
    // Held until the lambda returns, so the whole of the send, with its wait for the answer, runs
    // under the lock.
    const auto held = server().server().lock();
    Tcp::send(req_get_act_stats{});
  };
  // The process that dies leaves its folders behind: they go into one of this test's, which goes with it.
  const test::TempDir forTheDead;
  // Copied into a string before setenv changes the variable, which may invalidate the pointer that
  // getenv gave.
  const std::string temp = std::getenv("TMPDIR");
  // The child inherits the environment at the moment it starts, so the folder has to be switched
  // before EXPECT_DEATH.
  setenv("TMPDIR", forTheDead.path().c_str(), 1);
  EXPECT_DEATH(sendHoldingTheLock(), "the rest of client and server has not come in 1s.*held the server's lock");
  // Put back because this process goes on: forTheDead is deleted at the end of the test, and a
  // TMPDIR still naming it would point at nothing.
  setenv("TMPDIR", temp.c_str(), 1);
}

TEST_F(Journey, SessionStartsInTownWithTheSavedRecord) {
  addCharacter({.name = "Ysolde", .templateId = 5, .level = 3}, [](practice::Character& character) {
    // More than 32 bits hold: cut to an unsigned 32-bit number, 5,000,000,000 would read
    // 705,032,704, so the check of the gold below also proves the width all the way from record to
    // role.
    character.gold = 5'000'000'000;
    character.energy = 42;
  });
  enterTown();

  const MainRole& role = *Game::mMainRole;
  EXPECT_EQ(mainRoleID, server().received<req_select_role>().at(0).roleId);
  EXPECT_EQ(role.getLvl(), 3);
  EXPECT_EQ(role.getGold(), 5'000'000'000);
  EXPECT_EQ(role.getFat(), 42);
  EXPECT_GT(role.getMaxExp(), 0);
  EXPECT_THAT(server().received<req_getrolesave>(), SizeIs(1));
  // Index 3 is the fourth request and asks for page 4, which fits pages counted from 1; the third
  // chat request starts at 40, which fits steps of 20 from 0.
  EXPECT_EQ(server().received<req_illustrations_list>().at(3).page, 4);
  EXPECT_EQ(server().received<req_past_guild_chat>().at(2).start, 40);

  // The address is kept to compare identity: a game rebuilt by the stray answer would be just as
  // non-null.
  const Game* game = Game::current();
  server().push(ack_select_role());
  waitForAnswers();
  EXPECT_EQ(Game::current(), game) << "a stray answer builds no second game";
}

TEST_F(Journey, SessionOfANewCharacterKeepsItsGameWhenItIsSelected) {
  launchToLogin();
  registerAccount();
  createCharacter("Wilma");
  const Game* game = Game::current();
  EXPECT_FALSE(Game::mMainRole->mEquipSkills.empty()) << "the skills lent for the opening fight";
  waitUntil([] { return !Game::mIsSwitchingScene; }, "the opening fight");

  req_select_role request;  // as at the end of that fight
  request.roleId = mainRoleID;
  Tcp::send(request);
  waitForTown();
  // The game built for the opening fight is the one that goes on into town, so selecting the new
  // hero must not replace it.
  EXPECT_EQ(Game::current(), game);
  EXPECT_FALSE(GameMgr::mIsNewbie);
  EXPECT_EQ(Game::mMainRole->getLvl(), 1);
}

TEST_F(Journey, SessionOfAHeroMadeAtAChosenLevelShowsThatLevelInTown) {
  {
    // The inner block frees the lock before the client launches; held any longer, it would keep
    // the client's requests from being handled. The level must be set before the hero is created.
    const auto held = server().server().lock();
    practice::startNewHeroesAt(server().server(), 12);
  }
  launchToLogin();
  registerAccount();
  createCharacter("Wilma");
  waitUntil([] { return !Game::mIsSwitchingScene; }, "the opening fight");

  req_select_role request;  // as at the end of that fight
  request.roleId = mainRoleID;
  Tcp::send(request);
  waitForTown();
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->getLvl(), 12) << "the level the server made the hero at, without logging in again";
}

// The guide's last words at the opening fight's end hold for a hero whom the server made at a higher level too: they
// tell him of no level that he will not have in town, in the wide window and the narrow one.
TEST_F(Journey, SessionOfAHeroMadeAtAChosenLevelHearsNoOtherLevelAtTheOpeningsEnd) {
  {
    const auto held = server().server().lock();
    practice::startNewHeroesAt(server().server(), 30);
  }
  // Both passes use the same server, so each registers its own account, madeat30w1136 or
  // madeat30w960, and its own hero name.
  for (const auto& [window, name] :
       {std::pair{engine::Size{1136, 640}, "Halick"}, std::pair{engine::Size{960, 640}, "Dorric"}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    launchToLogin();
    registerAccount(fmt::format("madeat30w{}", window.width));
    createCharacter(name);
    waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
    waitUntil([] { return uiMgr().isOpen("BattleDialog"); }, "the guide's first words");
    while (uiMgr().isOpen("BattleDialog")) tapHandler("onMenuItemDialogClicked");
    waitForText("How to fight");
    tapHandler("onMenuItemCloseClicked");
    // Victory alone is not enough to stop at: the farewell may not be open yet, and the loop below
    // would then collect nothing.
    test::fightUntil(*this, [] { return Game::getState() == GameState::Won && uiMgr().isOpen("BattleDialog"); });
    std::vector<std::string> farewell;
    while (uiMgr().isOpen("BattleDialog")) {
      // The words are read before the tap, which moves the dialog on or closes it.
      farewell.push_back(test::textAt(*uiMgr().find("BattleDialog"), {1100, 1102}));
      tapHandler("onMenuItemDialogClicked");
    }
    // This check also guards the next one, since Each passes on an empty list.
    EXPECT_THAT(farewell, Contains(HasSubstr("lent you"))) << "the guide's farewell";
    EXPECT_THAT(farewell, Each(Not(ContainsRegex("level [0-9]")))) << "a level that the hero will not have";
    test::fightUntil(*this, [] { return !GameMgr::mIsNewbie; });
    waitForTown(30);
    waitForAnswers();
    waitUntil([] { return Game::mMainRole->getLvl() == 30; }, "the level that the hero was made at");
  }
}

TEST_F(Journey, SessionSwitchesCharactersAndDropsTheNoticesInBetween) {
  addCharacter({.name = "Anna"});
  addCharacter({.name = "Bert", .templateId = 2});
  enterTown();

  // Set before the logout goes out, which here must end at the choice of heroes and not at the
  // login screen.
  uiMgr().mIsSwitchingRole = true;
  Tcp::send(req_logout());
  waitForText("Choose your hero");
  EXPECT_EQ(LoginUI::current(), nullptr);
  EXPECT_EQ(Game::current(), nullptr);
  // These three arrive while no game exists, so their handlers have to do without one.
  server().push(notify_backToCity());
  server().push(notify_petAssist_changed());
  server().push(ack_getrolesave());
  waitForAnswers();

  tapText("Anna");
  startGame();
  EXPECT_EQ(Game::mMainRole->getName(), "Anna");
}

TEST_F(Journey, SessionThatBreaksLeadsBackToTheLogin) {
  enterTown();
  server().withSession([](practice::Session& session) { session.disconnect(); });
  EXPECT_EQ(answerAlert(), localText(10201));
  waitUntil([] { return GameMgr::mIsConnent; }, "the login screen with its server");
  EXPECT_EQ(Game::current(), nullptr);
  logIn();
  startGame();
}

/// With its hero, and without one, as a record of a figure that this client does not know leaves it.
TEST_F(Journey, SessionThatBreaksBeforeANewCharactersFirstFrameLeavesNothingBehind) {
  addCharacter({});
  // Figure 1 gives the game a hero, figure 0 none.
  for (const int figure : {1, 0}) {
    SCOPED_TRACE(figure);
    launchToLogin();
    test::Faults faults;
    GameMgr::mRoleData.templateId = figure;
    GameMgr::mRoleData.level = 1;
    GameMgr::mIsNewbie = true;
    // No frame runs between this call and the return to the login, so the new game is given up
    // before it has been shown.
    GameMgr::replaceScene(GameMgr::createGame());
    NewConfirmDialogPerform::goToLoginUI();
    ASSERT_FALSE(GameMgr::mIsNewbie) << "or the next selection would go on with a game that is gone";

    waitUntil([] { return GameMgr::mIsConnent; }, "the login screen with its server");
    logIn();
    startGame();
    EXPECT_EQ(Game::mMainRole->getName(), "Robin");
  }
}

TEST_F(Journey, SessionTakesNoCreationThatNobodyAskedFor) {
  launchToLogin();
  registerAccount();
  // An answer to a creation that was never requested: it must neither build a game nor mark the
  // player as new, and a real creation must still work afterwards.
  server().push(ack_createrole());
  waitForAnswers();
  EXPECT_EQ(Game::current(), nullptr);
  EXPECT_FALSE(GameMgr::mIsNewbie);
  createCharacter("Wilma");
  EXPECT_EQ(Game::mMainRole->getName(), "Wilma");
}

TEST_F(Journey, SessionRefusesACharacterOfAFigureThatItCannotShow) {
  addCharacter({});
  // The server accepts the record with figure 999, so the refusal has to come when the hero is
  // chosen, before a game is built.
  addCharacter({.name = "Odd"}, [](practice::Character& character) { character.roleType = 999; });
  launchToLogin();
  logIn();
  tapText("Odd");
  tapHandler("onMenuItemStartGameClicked");
  EXPECT_EQ(answerAlert(), localText(40208));
  EXPECT_EQ(Game::current(), nullptr);
  const ChooseCharacterUI* selection = ChooseCharacterUI::current();
  // Checked for running too, as a selection screen that merely exists could not take the next tap.
  ASSERT_TRUE(selection && selection->isRunning()) << "the player picks another one";
  tapText("Robin");
  startGame();
  EXPECT_EQ(Game::mMainRole->getName(), "Robin");
}

TEST_F(Journey, SessionInOfflineModeNeedsNoLogin) {
  // Overridden before the launch, so that the client starts up in this mode.
  overrideValue("gameCommon.ini", "root", "clientMode", "1");
  launch();
  waitForText(localText(10382));
  tapText(localText(10382));
  tapHandler("onMenuItemStartGameClicked");
  waitForTown();
  EXPECT_EQ(Game::mMainRole->getLvl(), 50);
  EXPECT_FALSE(GameMgr::mIsConnent);
}

}  // namespace
