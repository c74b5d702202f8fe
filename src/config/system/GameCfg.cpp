/*
 * Fills the static client settings from two files: the build file at the given path, then the
 * common file, which is found by its own name. The common section also supplies the service
 * addresses and the developer settings, each through a helper. Other settings depend on the
 * result: GameFunctionCfg::isWeChatShare compares clientChannel with its list, so this has to be
 * loaded before that is asked.
 */
#include "config/system/GameCfg.h"

#include "config/Cfgable.h"
#include "config/Table.h"
#include "config/TableUtils.h"

namespace {

constexpr int kTestServerPort = 8080;

void readDeveloperSettings(const Section& common) {
  GameCfg::isSkipLoginUI = common.flag("isSkipLoginUI");
  GameCfg::testServerHost = common.text("testServerHost", "127.0.0.1");
  GameCfg::testServerPort = common.integer("testServerPort", kTestServerPort);
  GameCfg::testAccount = common.text("testAccount", "tester");
  GameCfg::testPassword = common.text("testPassword");
  GameCfg::testScene = common.integer("testScene");
  GameCfg::showDebug = common.integer("showDebug");
  // No file may switch these on for a player.
  GameCfg::showFPS = 0;
  // Assigned after the file is read and without looking at it, so a key of this name has no
  // effect.
  GameCfg::isOpenAtkBox = false;
}

void readServices(const Section& common) {
  GameCfg::checkServerURL = serviceAddress(common.text("checkServerURL"));
  GameCfg::bakCheckServerURL = serviceAddress(common.text("bakCheckServerURL"));
  GameCfg::serverMgrURL = serviceAddress(common.text("serverMgrURL"));
  GameCfg::dovanuServerURL = serviceAddress(common.text("dovanuServerURL"));
  GameCfg::dovanuKey = common.text("dovanuKey");
  GameCfg::dovanuCollectURL = serviceAddress(common.text("dovanuCollectURL"));
  GameCfg::dovanuGameID = common.integer("dovanuGameID");
  GameCfg::enterGameCollectURL = serviceAddress(common.text("enterGameCollectURL"));
}

}  // namespace

void GameCfg::load(const std::string& path, const ReportedChannel& reported) {
  const Table buildFile(path);
  const Section build = buildFile["root"];
  // The id decides, not the tag: a reported id of 7 with an empty tag still replaces the file's
  // channel.
  clientChannel = reported.id > 0 ? reported.tag : build.text("clientChannel");
  clientPlatform = build.text("clientPlatform");
  channelProductID = build.text("channelProductID");
  isOpenXiaoJiHandel = build.integer("isOpenXiaoJiHandel");
  isHiddenXiaoJiHandelIcon = build.integer("isHiddenXiaoJiHandelIcon");

  const Table commonFile(Cfgable::getFullFilePath("gameCommon.ini"));
  const Section common = commonFile["root"];
  clientVersion = common.text("clientVersion");
  curAutoUpdateVer = common.text("curAutoUpdateVer");
  clientMode = common.integer("clientMode");
  silentmode = common.integer("silentmode");
  // Any number but 0 switches it on, negative ones included.
  vipmod = common.integer("vipmod") != 0;
  isOpenNetworkTimeout = common.flag("isOpenNetworkTimeout", true);
  isUpdateApkInGame = common.flag("isUpdateApkInGame", true);
  // It is false until this point and true after any load, since no key is read for it.
  isOpenAutoUpdater = true;
  encryptKeyTemplate = common.text("encryptKeyTemplate", kEncryptKeyTemplate);
  readServices(common);
  readDeveloperSettings(common);
}
