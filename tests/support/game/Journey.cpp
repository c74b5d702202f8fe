#include "support/game/Journey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/core.h>

#include "app/AppDelegate.h"
#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "app/login/RegisterUI.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "config/system/TipsCfg.h"
#include "engine/files/FileUtils.h"
#include "features/autotest/AutoTestUI.h"
#include "features/social/ChatingUI.h"
#include "http/HttpUtils.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/desktop/Alert.h"
#include "platform/desktop/Desktop.h"
#include "practice_server/ClientSettings.h"
#include "practice_server/features/Characters.h"
#include "protocol/messages/Scene.h"
#include "support/game/SecondClient.h"
#include "tcp/NetProxy.h"
#include "tcp/SafeQueue.h"
#include "tcp/Tcp.h"

using engine::FileUtils;
using namespace std::chrono_literals;

namespace test {
namespace {

constexpr std::uint32_t kSeed = 1;

void awaitLoadingThreads() {
  const LoadingLayer* loading = LoadingLayer::ofLoadingScene();
  while (loading && loading->isWorking()) std::this_thread::sleep_for(1ms);
}

/// What the Java side and the platform manager hold when a process starts: a journey that plays a channel sets them,
/// and the next journey in the same process must not start on that channel's login screen.
void forgetTheChannel() {
  AndroidPlatformCfg::mClientChannel.clear();
  AndroidPlatformCfg::mChannelId = 0;
  AndroidPlatformCfg::mIsUseDovanuLogin = false;
  AndroidPlatformCfg::mLogoName.clear();
  AndroidPlatformCfg::mIsLogoOnCenter = false;
  AndroidPlatformCfg::mIsQuotaPayment = false;
  AndroidPlatformCfg::mPackageName.clear();
  AndroidPlatformCfg::mCustomBtn1Name.clear();
  AndroidPlatformCfg::mCustomBtn2Name.clear();
  platformManager().setUsePlatformLogin(false);
}

/// The test tool's switch, which the server throws for a tester's account, lasts for the program's run, and so do the
/// runs and the report of the tool: a journey after a tester's starts with none of them, as a new program does.
void forgetTheTestTool() {
  AutoTestUI::isAutoTestGMBack = false;
  AutoTestUI::isAutoTest = false;
  AutoTestUI::mIsCopyCycle = false;
  AutoTestUI::awardLogs.clear();
  AutoTestUI::mPvpRoles.clear();
  AutoTestUI::mMysticalCopyIndex.clear();
  AutoTestUI::mDefendStatue = 0;
  AutoTestUI::mDefendStatueId = 1;
  AutoTestUI::mFamousDunge = 0;
  AutoTestUI::mFamousHallId = -1;
  AutoTestUI::mAutoPetEliteTag = 0;
}

/// The chat keeps its input mode, the unsent line and its marks of new lines for the program's run: a journey after
/// one that left it in the voice mode would find no line to type into.
void forgetTheChat() { ChatingUI::restoreDefaults(); }

/// A program's first loading screen comes up before the tables are read, and so shows no tip and draws no chance;
/// a journey after another would find the tips read, draw one, and play its fights on another sequence of chance.
void forgetTheLoadingTips() { LoadingTipsDefCfg::cfg.clear(); }

/// Answers what the test answers, and leaves the rest to the desktop's stand-in.
class AnsweringFirst : public java::Bridge {
 public:
  explicit AnsweringFirst(Journey::JavaAnswer answer) : mAnswer(std::move(answer)) {}

  std::optional<java::Value> invoke(const java::Call& call) override {
    if (std::optional<java::Value> answer = mAnswer(call)) return answer;
    return mDesktop->invoke(call);
  }

 private:
  Journey::JavaAnswer mAnswer;
  std::unique_ptr<java::Bridge> mDesktop = desktop::makeBridge();
};

template <typename Screen>
bool isUp() {
  const Screen* screen = Screen::current();
  return screen && screen->isRunning() && !isParked(*screen);
}

}  // namespace

Journey::Journey() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Clock::set(kStartTime);
  Random::pin(kSeed);
  forgetTheChannel();
  forgetTheTestTool();
  forgetTheChat();
  forgetTheLoadingTips();
  EXPECT_TRUE(CryptUtils::loadKey(buildDir() / "data.key"));
  IniFile::setEnciphered(true);
  FileUtils::setWritablePath(mDataFolder.path());

  mServer = std::make_unique<TestServer>();
  practice::writeClientSettings(buildDir() / "content", mServerSettings.path(), mServer->server().webPort());
  useContent();
  // A journey may have read its own language; the next one starts with the texts that a process starts with.
  MultiLanguageAdapter::Instance().loadDictionaryDatas();
  // A second client keeps step with the first, which started this process.
  if (const char* counts = std::getenv(FrameStep::kVariable)) {
    mStep = std::make_unique<FrameStep>(counts, 1, [first = ::getppid()] { return ::getppid() == first; });
  }
}

Journey::~Journey() { quit(); }

void Journey::useServerAt(int webPort) {
  practice::writeClientSettings(buildDir() / "content", mServerSettings.path(), webPort);
  mHasOuterServer = true;
}

void Journey::useContent() {
  FileUtils::setResourceRoot(buildDir() / "content");
  FileUtils::setSearchPaths({mOverrides.path(), mServerSettings.path()});
}

void Journey::overrideFile(const std::string& name, const std::string& bytes) {
  mOverrides.write(name, bytes);
  FileUtils::purgeCache();
}

void Journey::overrideTable(const std::string& name, const std::string& text) {
  overrideFile(name, practice::encipher(text));
}

void Journey::overrideValue(const std::string& table, const std::string& section, const std::string& key,
                            const std::string& value) {
  const std::vector<unsigned char> text = CryptUtils::decryptFile(FileUtils::fullPath(table));
  // The last value of a key wins.
  overrideTable(table, fmt::format("{}\n[{}]\n{}={}\n", std::string(text.begin(), text.end()), section, key, value));
}

void Journey::launch() {
  quit();
  useContent();
  mStage = std::make_unique<Stage>(mWindowSize);
  mStage->setFrameHook([this](float seconds) { beforeFrame(seconds); });
  desktop::start(mChannel);
  if (mJavaAnswer) java::setBridge(std::make_unique<AnsweringFirst>(mJavaAnswer));
  // A request that a frame sends before its round of handlers has its answer in that round, however fast the server's
  // threads are; one sent by a handler waits for the next frame's round.
  if (!mHasOuterServer) Tcp::mNetProxy.setPosted([this] { mServer->awaitQuiet(); });
  mApplication = std::make_unique<AppDelegate>();
  mApplication->onLaunch();
  mStage->step();
}

void Journey::quit() {
  if (!mApplication) return;
  const int session = Tcp::mNetProxy.statistics().sessionId;
  mApplication->onQuit();
  mStage.reset();
  mApplication.reset();
  Tcp::mNetProxy.setPosted({});
  // The next launch logs in as a new player would, once the server has seen this one go.
  if (mServer && !mHasOuterServer && session != 0) mServer->awaitClosed(session);
}

void Journey::beforeFrame(float seconds) {
  const bool inStep = FrameStep::beforeFrame();
  awaitLoadingThreads();
  HttpUtils::awaitRequests();
  if (GameMgr::mLoginLayer) mHasTables = true;
  addWaitingCharacters();
  // The server handles what the last frame sent at that frame's time, and not at whichever its thread meets.
  if (!mHasOuterServer) mServer->awaitQuiet();
  Clock::advance(std::chrono::microseconds(std::lround(seconds * 1e6)));
  if (!mHasOuterServer) {
    mServer->settle();
  } else if (inStep) {
    // The first client's process tells when its server has answered.
    FrameStep::settleWithServer();
  } else {
    // A client of a server with no first client to keep step with has nothing to tell it, and a pause keeps the
    // game's clock from racing ahead of that server.
    std::this_thread::sleep_for(1ms);
  }
  // What the other client's last frame had the server send is here before this frame too.
  if (!inStep || !FrameStep::meetTheOther()) return;
  if (mHasOuterServer) return FrameStep::settleWithServer();
  mServer->awaitQuiet();
}

void Journey::launchToLogin() {
  launch();
  waitUntil([] { return isUp<LoginUI>() && GameMgr::mIsConnent; }, "the login screen with its server");
}

void Journey::fillIn(engine::Node* screen, const std::vector<std::string>& texts) {
  ASSERT_TRUE(screen) << "the screen with the form is not there";
  auto text = texts.begin();
  for (engine::Node* child : screen->getChildren()) {
    if (dynamic_cast<engine::EditBox*>(child) && text != texts.end()) typeInto(*mStage, child, *text++);
  }
  ASSERT_TRUE(text == texts.end()) << "the form has too few boxes";
}

void Journey::registerAccount(const std::string& account, const std::string& password) {
  tapHandler("onMenuItemRegisterClicked");
  waitUntil(isUp<RegisterUI>, "the registration screen");
  fillIn(RegisterUI::current(), {account, password, password});
  tapHandler("onMenuItemConfirmClicked");
  waitUntil(isUp<CreateRoleUI>, "the creation screen");
  waitForAnswers();
}

void Journey::submitLogin(const std::string& account, const std::string& password) {
  fillIn(LoginUI::current(), {account, password});
  tapHandler("onMenuItemConfirmClicked");
}

void Journey::logIn(const std::string& account, const std::string& password) {
  submitLogin(account, password);
  waitUntil([] { return isUp<ChooseCharacterUI>() || isUp<CreateRoleUI>(); }, "the account's characters");
  waitForAnswers();
}

void Journey::createCharacter(const std::string& name, int profession) {
  tapHandler(fmt::format("onMenuItemProfession{}Clicked", profession));
  waitForAnswers();  // a proposed name would replace the typed one
  fillIn(CreateRoleUI::current(), {name});
  tapHandler("onMenuItemGotoGameClicked");
  waitUntil([] { return GameMgr::isRunning(GameMgr::mGameScene); }, "the game scene");
}

void Journey::startGame() {
  tapHandler("onMenuItemStartGameClicked");
  waitForTown();
  waitForAnswers();
}

void Journey::addCharacter(const Hero& hero, const std::function<void(practice::Character&)>& prepare) {
  const auto held = mServer->server().lock();
  if (!mServer->server().store().hasAccount(kAccount)) mServer->addAccount(kAccount, kPassword);
  mWaitingCharacters.push_back([this, hero, prepare] {
    practice::Character& character = addNewCharacter(mServer->server(), kAccount, hero.name, hero.templateId);
    character.level = hero.level;
    if (prepare) prepare(character);
  });
  addWaitingCharacters();
}

void Journey::addWaitingCharacters() {
  if (!mHasTables || mWaitingCharacters.empty()) return;
  const auto held = mServer->server().lock();
  for (const auto& add : std::exchange(mWaitingCharacters, {})) add();
  mServer->server().store().save();
}

void Journey::enterTown() {
  launchToLogin();
  {
    const auto held = mServer->server().lock();
    const auto& characters = mServer->server().store().characters;
    const auto isOwn = [](const auto& entry) { return entry.second.account == kAccount; };
    if (std::none_of(characters.begin(), characters.end(), isOwn)) addCharacter({});
  }
  logIn();
  startGame();
}

void Journey::playerArrives(int roleId, const std::string& name, int templateId, int level) {
  notify_enter_city arrival;
  arrival.role.roleId = roleId;
  arrival.role.roleName = name;
  arrival.role.tpltId = templateId;
  arrival.role.roleLvl = level;
  server().push(arrival);
}

void Journey::waitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds) {
  if (!mStage->runUntil(condition, maxSeconds)) failToSee(what);
}

void Journey::failToSee(const std::string& what) {
  ADD_FAILURE() << "Waited in vain for " << what << ". The screen shows " << testing::PrintToString(texts());
  // GoogleTest takes this for a failure that has been reported, and ends the test.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, what.c_str()});
}

void Journey::waitForText(const std::string& text, float maxSeconds) {
  waitUntil([&] { return shows(text); }, '"' + text + '"', maxSeconds);
}

void Journey::reseed() { Random::pin(kSeed); }

void Journey::waitForAnswers() {
  const auto settle = [this] {
    if (!mHasOuterServer) mServer->settle();
  };
  const auto handled = [&] {
    settle();
    return !Tcp::hasPendingPackets();
  };
  // Those queued, and those that a full queue keeps at the server.
  const auto waiting = [this] { return Tcp::mQueue.size() + (mHasOuterServer ? 0 : mServer->framesOnTheWay()); };
  // A frame hands out only the messages that waited when it began, and the receive thread reads no more than its queue
  // holds, so a flood takes several frames: the wait goes on for as long as each 20 s of the game's time leave fewer
  // waiting than they found.
  settle();
  for (std::size_t before = waiting(); !mStage->runUntil(handled, 20);) {
    const std::size_t left = waiting();
    if (left >= before) failToSee("the server's messages to be handled");
    before = left;
  }
}

void Journey::waitForTown(float maxSeconds) {
  const auto isThere = [] {
    return GameMgr::isRunning(GameMgr::mGameScene) && !GameMgr::mIsLoading && !Game::mIsSwitchingScene &&
           Game::mainRoleIsInTown();
  };
  waitUntil(isThere, "the town", maxSeconds);
}

std::vector<std::string> Journey::texts() {
  std::vector<std::string> all = visibleTexts(scene());
  for (engine::Node* overlay : {mStage->director().getNotificationNode(), &mStage->director().getSystemNode()}) {
    if (!overlay) continue;
    const std::vector<std::string> more = visibleTexts(*overlay);
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

bool Journey::shows(const std::string& text) {
  const auto contains = [&](const std::string& one) { return one.find(text) != one.npos; };
  if (forEachVisibleText(scene(), contains)) return true;
  for (engine::Node* overlay : {mStage->director().getNotificationNode(), &mStage->director().getSystemNode()}) {
    if (overlay && forEachVisibleText(*overlay, contains)) return true;
  }
  return false;
}

std::string Journey::answerAlert(bool confirm) {
  waitUntil([] { return desktop::Alert::front() != nullptr; }, "an alert");
  const std::string message = desktop::Alert::front()->getMessage();
  tapHandler(confirm ? "onAlertOk" : "onAlertCancel");
  return message;
}

}  // namespace test
