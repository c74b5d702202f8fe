// From the login screen to the selection of a character.

#include <tuple>

#include <fmt/format.h>

#include "app/AlertDialog.h"
#include "app/AppDelegate.h"
#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "app/login/RegisterUI.h"
#include "app/login/ServerSelect.h"
#include "common/Hashes.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "core/AudioManager.h"
#include "core/role/MainRole.h"
#include "engine/widgets/EditBox.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/desktop/Alert.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Session.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"

using test::Journey;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays the way from the login form through registration and role creation to the character
// chooser, against a practice server that the tests can stop, restart and script. Checks look at
// both ends: the texts and alerts on the screen, and the requests that the server received.
// Accounts, characters, window size and platform switches are set up before launchToLogin, which
// starts the client anew and can be called again within a test to see what was remembered. Screens
// are reached through their static current() pointers, so a pointer must be fetched again after a
// change of screen. The helper below returns a screen's edit boxes in tree order, and tests pick
// fields by that order.
std::vector<engine::EditBox*> boxesOf(engine::Node& screen) {
  std::vector<engine::EditBox*> boxes;
  for (engine::Node* node : test::allNodes(screen)) {
    if (auto* box = dynamic_cast<engine::EditBox*>(node)) boxes.push_back(box);
  }
  return boxes;
}

// Needs the chooser to be up: the current screen is dereferenced without a check.
int selectedRole() { return ChooseCharacterUI::current()->getSelectedRoleId(); }

// The server's store hands out the ids, so tests look them up by name. The name must belong to a
// stored character, since the result is dereferenced at once.
int idOf(Journey& journey, const std::string& name) {
  // Held until the function returns, so that the lookup and the read of the id happen under one
  // lock.
  const auto held = journey.server().server().lock();
  return journey.server().server().store().findCharacter(name)->id;
}

TEST_F(Journey, LoginRegistersCreatesAndFindsTheCharacterAfterARestart) {
  launchToLogin();
  stage().savePng("login.png");
  registerAccount("newcomer", "secret1");
  EXPECT_THAT(boxesOf(*CreateRoleUI::current()).at(0)->getText(), testing::Not(IsEmpty())) << "the proposed name";
  stage().savePng("creation.png");
  createCharacter("Wilma", 4);
  EXPECT_TRUE(GameMgr::mIsNewbie);
  // The 4 picked above arrives as template 5: the request's number is one higher than the choice
  // on the screen.
  EXPECT_EQ(server().received<req_createrole>().at(0).templateId, 5);

  quit();
  server().restart();  // on another game port, which the client must look up
  launchToLogin();
  tapHandler("onMenuItemConfirmClicked");  // the form remembers the account
  waitForText("Wilma");
  // Nothing was typed since the restart, so the right digest shows that the form kept the password
  // as well as the account.
  EXPECT_EQ(server().received<req_login>().at(0).passwordDigest, md5("secret1"));
  EXPECT_EQ(LoginUI::current(), nullptr);
}

TEST_F(Journey, LoginFailuresLeaveTheScreenUsable) {
  // The defaults are enough here: they give a character named Robin on kAccount, whom the last
  // check finds.
  addCharacter({});
  launchToLogin();
  // One row for each way to fail: no account, no password, an unknown account, a wrong password.
  // With both fields empty the account's text 10358 comes, not the password's 10359.
  const struct {
    const char *account, *password;
    int text;
  } attempts[] = {{"", "", 10358}, {kAccount, "", 10359}, {"nobody", kPassword, 40203}, {kAccount, "wrong", 40204}};
  for (const auto& attempt : attempts) {
    submitLogin(attempt.account, attempt.password);
    EXPECT_EQ(answerAlert(), localText(attempt.text));
  }
  // Logs in on the same screen, without a new launch, to show that four refusals have not blocked
  // it.
  logIn();
  EXPECT_TRUE(shows("Robin"));
}

TEST_F(Journey, LoginKeepsTheSavedPasswordUntilTheServerAcceptsANewOne) {
  addCharacter({});
  launchToLogin();
  logIn();
  launchToLogin();
  submitLogin(kAccount, "mistyped");
  EXPECT_EQ(answerAlert(), localText(40204));
  submitLogin("stranger", kPassword);
  EXPECT_EQ(answerAlert(), localText(40203));
  // Still the pair of the first login: neither the wrong password nor the unknown account typed
  // since has replaced it.
  EXPECT_EQ(Settings::getAccount(), kAccount);
  EXPECT_EQ(Settings::getPassword(), kPassword);

  // The form last held the refused entries, so a fresh launch is needed to see what it fills in
  // from the settings.
  launchToLogin();
  tapHandler("onMenuItemConfirmClicked");  // with what the form remembers
  waitForText("Robin");
}

TEST_F(Journey, LoginToAServerThatIsDownSaysSoAndWorksOnceItIsBack) {
  addCharacter({});
  launchToLogin();
  // Stopping the port while the client is connected raises two alerts, one after the other. Both
  // must be answered, in this order, before the form can be used again.
  server().server().stopGamePort();
  EXPECT_EQ(answerAlert(), localText(10201)) << "the open connection breaks";
  EXPECT_EQ(answerAlert(), localText(31152)) << "the new login screen tries its server";

  submitLogin();
  EXPECT_EQ(answerAlert(), localText(31152));
  // The attempt ended at the connection, so no login request reached the server.
  EXPECT_THAT(server().received<req_login>(), IsEmpty());

  server().restart();
  tapHandler("onMenuItemServerSelectionClicked");
  waitForText("Frostpeak");
  tapText("Frostpeak");
  // While the list is open the login screen still exists but is parked, so waiting for current()
  // to be set would prove nothing.
  waitUntil([] { return !isParked(*LoginUI::current()); }, "the login screen");
  logIn();
  EXPECT_EQ(server().received<req_verify_server_info>().at(0).serverId, 2);
  EXPECT_EQ(Settings::getLastServerInfo().name, "Frostpeak");
}

TEST_F(Journey, LoginAgainAfterTheServerRestartsOnAnotherGamePort) {
  addCharacter({});
  launchToLogin();
  logIn();
  // The callback runs while the server is away. It answers the alert of the broken connection and
  // lets the new login screen look in vain for a while, so that the login below depends on the
  // screen asking again.
  server().restart([this] {
    EXPECT_EQ(answerAlert(), localText(10201));
    waitUntil([] { return LoginUI::current() != nullptr; }, "the login screen, which finds no server yet");
    stage().run(3);
  });
  waitUntil([] { return GameMgr::mIsConnent; }, "the login screen asking again for its server");
  logIn();
  EXPECT_TRUE(shows("Robin"));
}

TEST_F(Journey, LoginWarnsOfAServerOfAnotherVersion) {
  addCharacter({});
  std::string version = "1.0.0.1";
  // The handler holds version by reference, so the assignment further down changes what the server
  // answers without a second intercept. The server id is echoed from the request.
  server().intercept<req_verify_server_info>([&](practice::Session& session, const req_verify_server_info& request) {
    ack_verify_server_info answer;
    answer.serverId = request.serverId;
    answer.clientVersion = version;
    session.send(answer);
  });
  launchToLogin();
  submitLogin();
  EXPECT_EQ(answerAlert(), localText(40202));
  // The refusal leads to a new login screen with a connection of its own; the next login must wait
  // until that stands.
  waitUntil([] { return GameMgr::mIsConnent; }, "a new login screen");

  version = "1.0";  // a leading part of the client's will do
  logIn();
  EXPECT_EQ(desktop::Alert::front(), nullptr);
}

TEST_F(Journey, LoginServerListPagesAndRefusesAClosedServer) {
  launchToLogin();
  tapHandler("onMenuItemServerSelectionClicked");
  waitForText("Duskmire");
  stage().savePng("servers.png");
  tapText("Duskmire");
  EXPECT_EQ(answerAlert(), "Duskmire is closed for repairs.");
  stage().run(1);

  auto* list = test::findByType<ServerSelect>(scene());
  ASSERT_TRUE(list) << "the list stays open";
  // Thirteen copies of a listed server, differing only in name. A page holds twelve, so S12 closes
  // the first page and S13 stands alone on the second.
  std::vector<Server> servers(13, list->getServers().front());
  for (int i = 0; i < 13; ++i) servers[i].name = "S" + std::to_string(i + 1);
  list->addServerDatas(servers);
  EXPECT_TRUE(shows("S12") && !shows("S13"));
  tapHandler("onMenuItemRightBtnClicked");
  // The second tap finds no further page and must leave the list on S13.
  tapHandler("onMenuItemRightBtnClicked");
  EXPECT_TRUE(shows("S13") && !shows("S12"));
  // Keep the blank at the end: it is part of the name by which the handler is looked up.
  tapHandler("onMenuItemLeftBtnClicked ");
  EXPECT_TRUE(shows("S12"));

  stage().drag({900, 330}, {500, 330});
  stage().run(1);
  ASSERT_TRUE(shows("S13")) << "a drag turns the page, and chooses nothing";
  tapText("S13");
  stage().run(1);
  // The server tapped in the list is now the one named on the login screen.
  EXPECT_EQ(test::textAt(*LoginUI::current(), {1200, 2000}), "S13");
  EXPECT_FALSE(isParked(*LoginUI::current()));
}

TEST_F(Journey, LoginRegistrationNamesTheFirstMistake) {
  server().addAccount("taken", kPassword);
  launchToLogin();
  tapHandler("onMenuItemRegisterClicked");
  waitUntil([] { return RegisterUI::current()->isRunning(); }, "the registration");

  // The strings go into the account, the password and its repetition, in that order. A row may
  // hold several mistakes, but only the first is told: "abc", "12345" and "x" are wrong in all
  // three fields, and the alert speaks of the account. "taken " with its blank at the end still
  // counts as the existing account "taken".
  const struct {
    std::vector<std::string> typed;
    const char* message;
  } attempts[] = {
      {{"abc", "12345", "x"}, "account name is too short"},
      {{"a-b-c", "123456", "123456"}, "letters, digits, dots"},
      {{"a@b.c", "", ""}, "password is too short"},
      {{"a@b.c", "123.456", "123.456"}, "only letters and digits"},
      {{"a@b.c", "123456", "123457"}, "passwords differ"},
      {{"taken ", "123456", "123456"}, "name is taken"},
  };
  for (const auto& attempt : attempts) {
    auto text = attempt.typed.begin();
    // The iterator runs along unchecked, so the screen must have no more edit boxes than a row has
    // strings, three, and in the same order.
    for (engine::EditBox* box : boxesOf(*RegisterUI::current())) test::typeInto(stage(), box, *text++);
    tapHandler("onMenuItemConfirmClicked");
    EXPECT_THAT(answerAlert(), HasSubstr(attempt.message));
    // True for the first row alone, whose address is that of the array, so one picture is taken.
    if (&attempt == attempts) stage().savePng("registration.png");
  }
  // Five of the six rows are refused by the client itself; only "taken " needs the server to judge
  // it.
  EXPECT_THAT(server().received<req_register>(), SizeIs(1));

  tapHandler("onMenuItemGoBackClicked");
  EXPECT_TRUE(LoginUI::current()->isRunning());
}

TEST_F(Journey, LoginAtTheAccountServiceAsGuestOrWithAnAccount) {
  // These switches choose the account service and must be set before the launch.
  setChannel("common");
  AndroidPlatformCfg::mChannelId = 1000;
  AndroidPlatformCfg::mClientChannel = "shop";
  AndroidPlatformCfg::mIsUseDovanuLogin = true;
  platformManager().setUsePlatformLogin(true);
  launchToLogin();
  stage().savePng("login-account-service.png");
  submitLogin("nobody", "secret1");
  // An unknown account gets this text here, not the 40203 that the game server's own login gives.
  EXPECT_EQ(answerAlert(), localText(10351));

  tapHandler("onMenuItemRegisterClicked");
  tapHandler("onMenuItemGoBackClicked");
  waitForText("Emberfall");
  registerAccount("member", "secret1");

  Settings::saveAccountAndPassword("", "");  // guests are offered only while no account is remembered
  launchToLogin();
  // Two answers that give no guest account: one with a nonzero ret, and one that claims success
  // but breaks off inside the password, so it is not valid JSON. Both must end in the same alert
  // and leave the screen standing.
  for (const char* text : {R"({"ret":1,"data":{}})", R"({"ret":0,"data":{"uname":"a","pwd":"cut)"}) {
    ThreadMessage refusal{.type = ThreadMessageType::TouristAccount, .text = text};
    // Handed straight to the screen, so no service has to produce the broken answers.
    LoginUI::current()->recieveThreadMessage(refusal);
    EXPECT_EQ(answerAlert(), localText(10356)) << text;
  }
  tapHandler("onMenuItemTouristsLoginClicked");
  EXPECT_EQ(answerAlert(), localText(66657));
  waitUntil([] { return CreateRoleUI::current() != nullptr; }, "the guest's creation screen");
  EXPECT_THAT(Settings::getTouristsAccount(), testing::StartsWith("guest"));
}

TEST_F(Journey, LoginCreationRefusesBadNamesAndLeadsBack) {
  addCharacter({.name = "Taken"});
  launchToLogin();
  logIn();
  tapHandler("onMenuItemCreateRoleClicked");
  waitForAnswers();
  // The pointer is kept for the whole test and holds only while this creation screen stands, which
  // is until the tap on going back.
  engine::EditBox* nameBox = boxesOf(*CreateRoleUI::current()).at(0);

  // Each refusal tells its first reason alone and keeps the name to be mended: "a b" is short and has a blank.
  const std::pair<const char*, int> names[] = {{"a b", 10431},          {"Bob", 10431},          {"Sir Bob", 10433},
                                               {"x系统x", 10433},       {"Bob😀", 10434},         {"system", 10433},
                                               {"Sys\u200Btem", 10433}, {"ＳＹＳＴＥＭ", 10433}, {"      ", 10435},
                                               {"\u202EmetsyS", 10433}, {"Bo\u200Db", 10433}};
  // Several names hide "system" from a plain comparison: by a zero-width space inside it, by
  // full-width letters, or written backwards behind a right-to-left override. All get 10433, as
  // the plain word does. "x系统x" shows that a forbidden word is found in the middle of a name too.
  for (const auto& [name, text] : names) {
    test::typeInto(stage(), nameBox, name);
    EXPECT_THAT(texts(), Contains(localText(text))) << name;
    // Checks that the other reason is absent: for "a b", which earns both, 10431 shows and 10433
    // must not; for the other texts 10431 must not.
    EXPECT_THAT(texts(), testing::Not(Contains(localText(text == 10431 ? 10433 : 10431)))) << name;
    EXPECT_EQ(nameBox->getText(), name);
    tapHandler("onMenuItemGotoGameClicked");
    EXPECT_THAT(texts(), Contains(localText(text))) << name << ", tapped";
    stage().run(3);
  }
  // All eleven names were stopped by the client, though each was also confirmed with a tap.
  EXPECT_THAT(server().received<req_createrole>(), IsEmpty());

  // Seven CJK characters are 21 bytes: the field takes the six that fit.
  test::typeInto(stage(), nameBox, "一二三四五六七");
  EXPECT_EQ(nameBox->getText(), "一二三四五六");
  EXPECT_FALSE(shows(localText(10432)) || shows(localText(10431)));

  test::typeInto(stage(), nameBox, "Taken");
  // This name passes the client's checks and is refused by the server. The second round shows that
  // a refusal leaves the button working: each tap sends one more request.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    tapHandler("onMenuItemGotoGameClicked");
    waitForAnswers();
    EXPECT_TRUE(shows("This name is taken."));
    EXPECT_THAT(server().received<req_createrole>(), SizeIs(attempt));
  }
  tapHandler("onMenuItemRandNameClicked");
  // The proposal may come some time after the tap, hence the wait. Its arrival must also take away
  // the refusal, which spoke of the old name.
  waitUntil([&] { return nameBox->getText() != "Taken"; }, "a proposed name");
  EXPECT_FALSE(shows("This name is taken."));

  tapHandler("onMenuItemGoBackClicked");
  waitForText("Choose your hero");
  EXPECT_TRUE(shows("Taken"));
  EXPECT_EQ(LoginUI::current(), nullptr);
}

// The parameter is the window size, as the layout differs between the wide window and the narrow
// one.
class LoginCreationRefusal : public Journey, public testing::WithParamInterface<engine::Size> {};

// A refusal's plate stands over the name field that it speaks of, clear of it, as every text of the screen fits.
TEST_P(LoginCreationRefusal, StandsClearOfTheNameField) {
  setWindowSize(GetParam());
  addCharacter({});
  launchToLogin();
  logIn();
  tapHandler("onMenuItemCreateRoleClicked");
  waitForAnswers();
  engine::EditBox* nameBox = boxesOf(*CreateRoleUI::current()).at(0);
  // Clears the name that the screen proposed, so that the tap meets an empty field.
  test::typeInto(stage(), nameBox, "");
  tapHandler("onMenuItemGotoGameClicked");
  ASSERT_TRUE(shows("Enter a name."));
  EXPECT_THAT(test::textFitFindings(*CreateRoleUI::current(), "CreateRoleUI", {}), IsEmpty());
  stage().savePng(fmt::format("login/creation-refusal-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, LoginCreationRefusal,
                         testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

TEST_F(Journey, LoginSelectionPagesDeletesAndRestores) {
  int templateId = 0;
  // A braced list is evaluated from left to right, so the third value uses the number just raised:
  // Anna gets 1 and 7, Dirk 4 and 28.
  for (const char* name : {"Anna", "Bert", "Cleo", "Dirk"}) addCharacter({name, ++templateId, templateId * 7});
  launchToLogin();
  logIn();
  EXPECT_EQ(selectedRole(), idOf(*this, "Dirk")) << "the newest comes first";

  tapText("Cleo");
  EXPECT_EQ(selectedRole(), idOf(*this, "Cleo"));
  tapHandler("onMenuItemDeleteRoleClicked");
  tapText("Cancel");
  // With the newest first and three to a page, the pages are Dirk, Cleo, Bert and then Anna.
  // Turning a page selects its first hero.
  tapHandler("onMenuItemRightClicked");
  EXPECT_EQ(selectedRole(), idOf(*this, "Anna"));
  EXPECT_TRUE(shows("Anna") && !shows("Bert")) << "a cancelled deletion leaves the pages as they were";

  stage().drag({300, 320}, {800, 320});
  stage().run(1);
  EXPECT_EQ(selectedRole(), idOf(*this, "Dirk"));
  stage().savePng("selection.png");
  tapHandler("onMenuItemDeleteRoleClicked");
  tapText("OK");
  waitForAnswers();

  // The deleted hero is kept but goes last: Cleo, Bert, Anna fill the first page and Dirk stands
  // alone on the second.
  tapHandler("onMenuItemRightClicked");
  EXPECT_EQ(selectedRole(), idOf(*this, "Dirk")) << "it has moved to the end";
  EXPECT_THAT(texts(), Contains("3")) << "the days left";
  stage().savePng("selection-deleted.png");
  tapHandler("onMenuItemStartGameClicked");
  EXPECT_EQ(answerAlert(), localText(10389));

  tapText("Restore");
  waitForAnswers();
  // Restoring has put him back in his old place, first on the first page.
  tapHandler("onMenuItemLeftClicked");
  EXPECT_EQ(selectedRole(), idOf(*this, "Dirk"));
  EXPECT_TRUE(shows("Delete"));

  // A deletion that the server refuses says so, and the character stays as it was.
  server().intercept<req_delete_role>([](practice::Session& session, const req_delete_role&) {
    ack_delete_role refusal;
    refusal.errorCode = 1;
    session.send(refusal);
  });
  tapHandler("onMenuItemDeleteRoleClicked");
  tapText("OK");
  waitForAnswers();
  waitForText("That cannot be done now.");
  EXPECT_EQ(selectedRole(), idOf(*this, "Dirk"));
  EXPECT_TRUE(shows("Delete"));

  tapHandler("onMenuItemGoBackClicked");
  waitForText("Log in");
}

// After a login again, the chooser starts with the hero played last, wherever he stood in the list before, in
// either window.
TEST_F(Journey, LoginSelectionStartsWithTheHeroPlayedLast) {
  int templateId = 0;
  for (const char* name : {"Anna", "Bert", "Cleo", "Dirk"}) addCharacter({name, ++templateId, templateId * 7});
  // Anna is the oldest of the four and so stands on the second page. The second round begins with
  // Cleo remembered from the first, which shows that the later choice replaces the earlier one.
  const struct {
    engine::Size window;
    const char* played;
    bool onNextPage;
  } rounds[] = {{{1136, 640}, "Cleo", false}, {{960, 640}, "Anna", true}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.played);
    setWindowSize(round.window);
    launchToLogin();
    logIn();
    if (round.onNextPage) tapHandler("onMenuItemRightClicked");
    tapText(round.played);
    startGame();
    EXPECT_EQ(Game::mMainRole->getName(), round.played);
    quit();
    launchToLogin();
    logIn();
    EXPECT_EQ(selectedRole(), idOf(*this, round.played)) << "the chooser starts with the hero played last";
    // Started without tapping a hero, to show that the preselected one is really the one who
    // enters the game.
    tapHandler("onMenuItemStartGameClicked");
    waitForTown();
    EXPECT_EQ(Game::mMainRole->getName(), round.played);
    quit();
  }
}

// The parameters are the number of heroes and the window size.
class LoginSelectionArrows : public Journey, public testing::WithParamInterface<std::tuple<int, engine::Size>> {
 protected:
  /// The arrow as a player sees it: null when it is not on the screen.
  static engine::Node* shown(const char* handler) {
    engine::Node* arrow = test::findByHandler(*ChooseCharacterUI::current(), handler);
    return arrow && test::isOnScreen(*arrow) ? arrow : nullptr;
  }
};

// The chooser's arrows lead only to pages there are, whether a page turns by an arrow or by a drag.
TEST_P(LoginSelectionArrows, LeadOnlyToPagesThereAre) {
  const auto& [heroes, window] = GetParam();
  setWindowSize(window);
  for (int hero = 1; hero <= heroes; ++hero) addCharacter({fmt::format("Hero{}", hero), hero});
  launchToLogin();
  logIn();
  // Three heroes to a page, rounded up: 1 hero gives (1 + 2) / 3 = 1 page, 4 heroes give 2.
  const int pages = (heroes + 2) / 3;

  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(fmt::format("page {} of {}", page, pages));
    EXPECT_EQ(shown("onMenuItemLeftClicked") != nullptr, page > 1);
    engine::Node* on = shown("onMenuItemRightClicked");
    EXPECT_EQ(on != nullptr, page < pages);
    // The last page has no arrow onward. This also keeps a missing arrow on an earlier page from
    // being dereferenced after its check has failed.
    if (!on) break;
    stage().tap(*on);
    stage().run(0.5f);
  }
  stage().savePng(fmt::format("login/selection-arrows-{}-{}.png", heroes, static_cast<int>(window.width)));
  if (pages < 2) return;
  stage().drag({300, 320}, {800, 320});
  stage().run(1);
  EXPECT_EQ(shown("onMenuItemLeftClicked"), nullptr) << "dragged back to the first page";
  EXPECT_NE(shown("onMenuItemRightClicked"), nullptr) << "dragged back to the first page";
}

INSTANTIATE_TEST_SUITE_P(Journey, LoginSelectionArrows,
                         testing::Combine(testing::Values(1, 4),
                                          testing::Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const testing::TestParamInfo<std::tuple<int, engine::Size>>& info) {
                           // The number of heroes goes into the name because each window runs with
                           // both counts, and names within a suite must differ.
                           return test::sizeName(fmt::format("Heroes{}", std::get<0>(info.param)),
                                                 std::get<1>(info.param));
                         });

TEST_F(Journey, LoginWithACharacterInAnUnknownSceneFailsCleanly) {
  addCharacter({}, [](practice::Character& character) { character.sceneId = 42; });
  launchToLogin();
  logIn();
  // The second round shows that the first failure has left the chooser able to try again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    tapHandler("onMenuItemStartGameClicked");
    EXPECT_EQ(answerAlert(), localText(40208));
    EXPECT_FALSE(GameMgr::mIsLoading);
    EXPECT_FALSE(GameMgr::mGame);
    waitForAnswers();  // the notices for the character, which find no game
  }
}

TEST_F(Journey, LoginScreenStaysPausedUnderAnAlertWhenTheWindowComesBack) {
  addCharacter({});
  launchToLogin();
  AlertDialog::createOneButtonAlert("Title", "Wait", true);
  application().onBackground();
  application().onForeground();
  // Coming back to the foreground must not undo the pause that belongs to the alert; only
  // answering it resumes the scene and the music.
  EXPECT_TRUE(stage().director().isPaused());
  EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());
  answerAlert();
  EXPECT_FALSE(stage().director().isPaused());
  EXPECT_TRUE(AudioManager::isBackgroundMusicPlaying());

  EXPECT_FALSE(AudioManager::mIsPlayEffectMusic) << "until the next message of the server";
  logIn();
  EXPECT_TRUE(AudioManager::mIsPlayEffectMusic);
}

TEST(AppDelegateTest, DesignsBetween640And768PointsHigh) {
  // A height within the range is kept. Others are scaled to the nearer bound with the width in
  // proportion: 1536 halves to 768 and 2048 to 1024, while 320 doubles to 640 and 480 to 960.
  EXPECT_EQ(AppDelegate::designSizeFor({1024, 700}), engine::Size(1024, 700));
  EXPECT_EQ(AppDelegate::designSizeFor({2048, 1536}), engine::Size(1024, 768));
  EXPECT_EQ(AppDelegate::designSizeFor({480, 320}), engine::Size(960, 640));
}

}  // namespace
