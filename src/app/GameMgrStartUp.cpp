// GameMgr: the start-up, the reading of the tables, and the end.

#include <algorithm>
#include <memory>

#include "app/ClientUtils.h"
#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/UsageEvent.h"
#include "app/update/AutoUpdater.h"
#include "armature/GxConnectionData.h"
#include "common/Clock.h"
#include "common/Random.h"
#include "common/Settings.h"
#include "common/ThreadMessage.h"
#include "config/Cfgable.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/world/Md5VerifyCfg.h"
#include "config/world/ResCfg.h"
#include "core/AudioManager.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timers.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/AndroidPlatformMgr.h"
#include "tcp/GameSocket.h"
#include "tcp/Tcp.h"
#include "tcp/cipher/TrafficCipher.h"
#include "uilogic/UIMgr.h"

using engine::FileUtils;

namespace {

enum Text { kTextReadingTables = 10202, kTextPreparingScreens = 10203, kTextLoaded = 10204 };

// Where the loading bar stands, in per cent. The updates fill its first half.
constexpr int kBeforeTables = 50;
// The tables move the bar from 50 to 90, and the screens' settings take the rest.
constexpr int kAfterTables = 90;
constexpr int kAllLoaded = 100;

// Held by pointer so that shutDown() can end the deliveries by destroying it, and go() can start
// them again.
std::unique_ptr<engine::Timers> handOffTimer;

void restoreEffectsAfterResume() {
  // The exchange lowers the flag as it is read, so the player's setting is put back once for a
  // resume and not after each dispatch.
  if (std::exchange(GameMgr::mIsReume2Foregroud, false)) {
    AudioManager::mIsPlayEffectMusic = Settings::getIsPlaySoundEffect();
  }
}

/// Gives the libraries what they need of the game.
void connectLibraries(engine::Director& director) {
  engine::LayoutReader::setTextSource([](int id) { return localText(id); });
  GxConnectionData::setFileVerifier(ClientUtils::verifyConfigFileMd5);
  // The hook keeps a reference to the director, which therefore has to outlive the hooks.
  Tcp::setHooks({.isPaused = [&director] { return director.isPaused(); }, .afterDispatch = restoreEffectsAfterResume});
  // This just lowers the flag; the alert comes from serverBreakConnect(), which
  // startThreadHandOff() registers with the message handler.
  Tcp::mSocket.setOnBreak([] { GameMgr::mIsConnent = false; });
  HttpUtils::setHooks({
      .currentServerId = [] { return GameMgr::mCurServer.id; },
      .runUuid = [] { return GameMgr::mCurRunUUID; },
      .autoUpdateVersion = AutoUpdater::getCurAutoUpdateIntVersion,
      .showQuitAlert =
          [](const std::string& title, const std::string& message) {
            AlertDialog::createOneButtonAlert(title, message, true, NewConfirmDialogPerform::quitGame);
          },
  });
}

// Sets up the way from other threads to the main one: they post messages, and the timer calls
// update() to deliver them. It has to run before a loading thread starts, since loadConfigFiles()
// uses mThreadHandler without a check.
void startThreadHandOff() {
  GameMgr::mThreadHandler = &ThreadMessageHander::instance();
  GameMgr::mThreadHandler->setConnectionBrokenHandler(GameMgr::serverBreakConnect);
  handOffTimer = std::make_unique<engine::Timers>();
  handOffTimer->schedule("deliver", 0, [] { GameMgr::mThreadHandler->update(); });
}

void loadClientSettings() {
  GameCfg::load(Cfgable::getFullFilePath("game.ini"),
                {.id = AndroidPlatformCfg::mChannelId, .tag = AndroidPlatformCfg::mClientChannel});
  GameCfg::clientChildrenChannel = Gxeng2dxDownload::getSubChannel();
  // The template comes from the settings read above, so the load has to come first.
  setEncryptKeyTemplate(GameCfg::encryptKeyTemplate);
}

/// Update packages belong to the version of the client that fetched them.
void dropUpdatesOfOtherVersion() {
  if (Settings::getClientVersion() == GameCfg::clientVersion) return;
  ClientUtils::deleteStoragePathFiles();
  FileUtils::purgeCache();
  AutoUpdater::clearRecordedUpdateVersion();
  // Saved after the deletion, so that a start cut short in between finds the old version again and
  // repeats the work.
  Settings::saveClientVersion(GameCfg::clientVersion);
  if (!GameCfg::curAutoUpdateVer.empty()) AutoUpdater::recordUpdateVersion(GameCfg::curAutoUpdateVer);
}

// Needs the resource table, and so runs after Cfgable::loadAll().
void preloadSkeletons() {
  for (const auto& [id, resource] : ResCfg::sAllRes) {
    if (resource->needPreload && resource->type == ResCfg::kBones) {
      GxConnectionData::addSkeletonXmlData(resource->path + ".xml");
    }
  }
}

}  // namespace

// The order matters. The download directory goes to the front before the settings are read, so
// that a downloaded file can replace a shipped one, and the settings come before
// dropUpdatesOfOtherVersion(), which compares their client version with the saved one.
void GameMgr::go(engine::Director& director) {
  ClientUtils::syncCheckNetType();
  mCurRunUUID = generateUUID();
  mDirector = &director;
  mHasNewVersion = true;
  setDownloadPathFirst();
  startThreadHandOff();
  connectLibraries(director);

  loadClientSettings();
  Random::seed(static_cast<std::uint32_t>(Clock::now()));
  mCurServer = Settings::getLastServerInfo();
  director.setDisplayStats(GameCfg::showFPS == 1);
  dropUpdatesOfOtherVersion();
  platformManager().unZipData();

  // These lists are read here and not with the tables on the loading thread, because they are
  // needed earlier: the loading screen takes its effects from PreloadResCfg, and a skeleton
  // without an entry in Md5VerifyCfg counts as damaged.
  ClientPreloadCfg::load(Cfgable::getFullFilePath("clientPreloads.ini"));
  PreloadResCfg::load(Cfgable::getFullFilePath("preloadResource.ini"));
  Md5VerifyCfg::load(Cfgable::getFullFilePath("skeletonVerify.ini"));
  firstLoadMultiLanguagePlist();

  AudioManager::preloadAudio();
  AudioManager::mIsPlayBackgroundMusic = Settings::getIsPlayBackgroundMusic();
  AudioManager::mIsPlayEffectMusic = Settings::getIsPlaySoundEffect();
  director.replaceScene(createStarGame());
}

// Needs an earlier go(), which sets mThreadHandler. The timer goes before the messages are
// dropped, so that none is delivered to a receiver of the ended game.
void GameMgr::shutDown() {
  EndLoading();
  if (mGame) tearDownGame();
  closeSocket();
  HttpUtils::cancelRequests();
  handOffTimer.reset();
  mThreadHandler->dropMessages();

  GamePlatformDialog::getInstance().setAppPause(false);
  uiMgr().mIsSwitchingRole = false;
  // Static members outlive the game, and a later go() does not set these itself.
  mIsSuperIP = mIsReume2Foregroud = false;
  mRoleSize = 0;
}

void GameMgr::setDownloadPathFirst() {
  std::string folder = ClientUtils::getDownloadPath();
  if (folder.empty()) return;
  if (!folder.ends_with('/')) folder += '/';

  std::vector<std::string> folders = FileUtils::searchPaths();
  // Removing the folder before putting it in front keeps repeated calls from listing it twice:
  // {a/, tmpdir/} becomes {tmpdir/, a/}. The final "/" added above gives it the same spelling each
  // time.
  std::erase(folders, folder);
  folders.insert(folders.begin(), folder);
  FileUtils::setSearchPaths(folders);
}

void GameMgr::firstLoadMultiLanguagePlist() { MultiLanguageAdapter::Instance(); }

void GameMgr::loadConfigFiles(int receiverId) {
  // Carries the receiver's id instead of a pointer, so the loading thread does not touch the layer
  // to report.
  const auto report = [receiverId](int percent, Text text) {
    mThreadHandler->sendThreadMessage(
        receiverId, {.type = ThreadMessageType::LoadingProgress, .value = percent, .text = localText(text)});
  };

  report(kBeforeTables, kTextReadingTables);
  // A table that fails has been reported as a fault, and the game goes on without it.
  std::ignore =
      Cfgable::loadAll([&](int percent) { report(percent, kTextReadingTables); }, kBeforeTables, kAfterTables);
  // The bar stands still during this step, which reports no progress of its own.
  preloadSkeletons();
  report(kAfterTables, kTextPreparingScreens);
  UIMgr::loadUIini();
  report(kAllLoaded, kTextLoaded);
  reportUsage(UsageEvent::DataLoaded);
}
