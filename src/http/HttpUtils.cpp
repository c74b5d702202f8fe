// HttpUtils: the address, the form and the answer of each service.

#include "http/HttpUtils.h"

#include <cstdlib>

#include <fmt/core.h>

#include "common/Clock.h"
#include "common/Encodings.h"
#include "common/FormParameters.h"
#include "common/Hashes.h"
#include "common/Json.h"
#include "common/Log.h"
#include "common/LogFile.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "engine/files/UserDefaults.h"

namespace {

using Type = ThreadMessageType;

// These numbers go out as the collectId of a usage event, so changing one changes what the
// collecting service receives. kEventChecked covers both good results, a newer package and a
// current client.
enum VersionEvent {
  kEventChecked = 1200,
  kEventNoAnswer = 1201,
  kEventNotJson = 1202,
  kEventUnknownChannel = 1203,
  kEventUnknownResult = 1204,
};

// Numbers for localText. kTextNoAnswer is used alone; the three after it are localised together
// with a detail, such as the result that was not known.
enum VersionText {
  kTextTitle = 31051,
  kTextNoAnswer = 31052,
  kTextNotJson = 66101,
  kTextUnknownChannel = 66102,
  kTextUnknownResult = 66103,
};

// The values of "ret", compared as text. In readVersionAnswer anything else, the empty text
// included, counts as an unknown result.
constexpr std::string_view kRetUnknownChannel = "0";
constexpr std::string_view kRetNewerPackage = "1";
constexpr std::string_view kRetCurrent = "2";

// Starts with "?", so it must directly follow the address or script name, and further fields are
// appended with "&". Channel 7, version 1.4 and platform 2 give
// "?channel=7&version=1.4&platform=2".
std::string buildQuery() {
  return fmt::format("?channel={}&version={}&platform={}", GameCfg::clientChannel, GameCfg::clientVersion,
                     GameCfg::clientPlatform);
}

// The version checks add the sub-channel; the server list and the update package list are asked
// for without it.
std::string versionQuery() { return buildQuery() + "&subChannel=" + GameCfg::clientChildrenChannel; }

std::string serverListUrl() { return GameCfg::serverMgrURL + "lfzm_serverlist.php" + buildQuery(); }

/// Posts `form` to the account service, signed with the time and the service's key.
void postToAccountService(const std::string& form, Type type, HttpUtils::Receiver* receiver) {
  // The clock is read once, so that the time field and the time under the hash are the same text;
  // two readings could differ by a millisecond.
  const std::string time = std::to_string(Clock::nowMillis());
  const std::string body = fmt::format("{}&time={}&sign={}", form, time, md5(GameCfg::dovanuKey + time));
  HttpUtils::createRequestThreadPost(GameCfg::dovanuServerURL, body, type, receiver);
}

// An entry that is not an object gives a default Server instead of failing the whole list.
Server readServer(const Json::Value& entry) {
  Server server;
  if (!entry.isObject()) return server;
  // Numbers are read through their text, and atoi gives 0 for text that does not begin with a
  // number, so such a flag reads as false.
  const auto number = [&entry](const char* key) { return std::atoi(qzJsonAsString(entry[key]).c_str()); };
  server.id = number("id");
  server.name = qzJsonAsString(entry["n"]);
  server.host = qzJsonAsString(entry["h"]);
  server.port = number("p");
  server.isNew = number("ne") != 0;
  server.isDefault = number("d") != 0;
  return server;
}

/// `service` names the caller in the log.
std::vector<Server> requestServers(std::string_view service) {
  const std::string answer = HttpUtils::requestString(serverListUrl(), nullptr, Type::ServerList);
  Json::Value root;
  if (!qzJsonSafeParse(answer, root)) {
    Log::error("HttpUtils {} can't parse result json:{}", service, answer);
    return {};
  }
  std::vector<Server> servers;
  if (const Json::Value& list = root["serverList"]; list.isArray()) {
    // Each entry keeps its place, also one that readServer leaves blank, so the result is as long
    // as the service's list.
    for (const Json::Value& entry : list) servers.push_back(readServer(entry));
  }
  return servers;
}

/// A caption that stands for an answer that is not sent.
constexpr std::size_t kMaxCaptionSize = 64;

std::string answerSize(const std::string& answer) { return fmt::format("{} bytes", answer.size()); }

// Does no more than log a failure. The usage event and the alert are left to readVersionAnswer,
// because isClientNeedToAutoUpdate parses through here too and raises neither.
bool parseVersionAnswer(const std::string& answer, Json::Value& root) {
  if (qzJsonSafeParse(answer, root)) return true;
  ZORQ_WARNING("HttpUtils checkClientVersion can't parse result json:%s", answer);
  return false;
}

}  // namespace

// Filled by setHooks before the first request that needs it: the hooks are called without a test,
// and calling an empty std::function throws std::bad_function_call. Even a plain usage event needs
// runUuid.
HttpUtils::Hooks HttpUtils::mHooks;

void HttpUtils::setHooks(Hooks hooks) { mHooks = std::move(hooks); }

// The answer comes back as PostAnswer whatever the address, so a receiver with several such posts
// under way cannot tell them apart by type.
void HttpUtils::asynPostRequest(Receiver* receiver, std::string url, std::string body) {
  createRequestThreadPost(std::move(url), std::move(body), Type::PostAnswer, receiver);
}

std::string HttpUtils::versionCheckUrl() { return GameCfg::checkServerURL + versionQuery(); }

void HttpUtils::asynCheckClientVersionByOriginalUrl(Receiver* receiver) {
  createRequestThread(versionCheckUrl(), Type::VersionCheck, receiver);
}

// Needs GameCfg::bakCheckServerURL to be set, which is not tested here. The type differs from that
// of the original address, so one receiver can tell the two answers apart.
void HttpUtils::asynCheckClientVersionByReserveUrl(Receiver* receiver) {
  createRequestThread(GameCfg::bakCheckServerURL + versionQuery(), Type::ReserveVersionCheck, receiver);
}

void HttpUtils::asynRequestAutoUpdatePackageList(Receiver* receiver) {
  createRequestThread(GameCfg::checkServerURL + "auto.php" + buildQuery(), Type::UpdatePackageList, receiver);
}

std::string HttpUtils::requestClientVersionAndAutoUpdateInfo(int* code) {
  const std::string url = versionCheckUrl();
  // Without a reserve address the second URL would be a bare "?channel=…" with no host, so only
  // the first is asked.
  if (GameCfg::bakCheckServerURL.empty()) return requestString(url, code);
  return requestString(url, GameCfg::bakCheckServerURL + versionQuery(), code);
}

// The package number is asked of the hook at each call, so the query follows an update installed
// during this run. With package 12 it ends in "&autover=12".
std::string HttpUtils::requestAutoUpdateCheck() {
  return requestString(
      fmt::format("{}autoCheck.php{}&autover={}", GameCfg::checkServerURL, buildQuery(), mHooks.autoUpdateVersion()));
}

bool HttpUtils::isClientNeedToAutoUpdate() {
  if (!GameCfg::isOpenAutoUpdater) return false;
  const std::string answer = requestAutoUpdateCheck();
  Json::Value root;
  // The tests run left to right: an empty answer is not parsed, and an unreadable one is logged.
  // Both count as no update, so a failed check does not hold up the start.
  return !answer.empty() && parseVersionAnswer(answer, root) && qzJsonAsString(root["ret"]) == kRetNewerPackage;
}

std::string HttpUtils::checkClientVersion() {
  int code = 0;
  const std::string answer = requestClientVersionAndAutoUpdateInfo(&code);
  if (!answer.empty()) return readVersionAnswer(answer);
  // An answer can be empty although the transfer succeeded; the caption is then "CURLcode:0".
  // Unlike the failures in readVersionAnswer, this one shows its alert whether or not
  // isStrictCheckNetwork is set.
  asynRequestEnterGameCollect(kEventNoAnswer, fmt::format("CURLcode:{}", code));
  mHooks.showQuitAlert(localText(kTextTitle), localText(kTextNoAnswer));
  return {};
}

std::string HttpUtils::readVersionAnswer(const std::string& answer) {
  // The event is sent for every failure, the alert only under isStrictCheckNetwork. `detail` is
  // for the player and may be long; `caption` is the short form that goes to the collecting
  // service.
  const auto reportFailure = [](VersionEvent event, VersionText text, const std::string& detail,
                                const std::string& caption) {
    asynRequestEnterGameCollect(event, caption);
    if (ClientPreloadCfg::isStrictCheckNetwork) mHooks.showQuitAlert(localText(kTextTitle), localText(text, detail));
  };

  Json::Value root;
  if (!parseVersionAnswer(answer, root)) {
    // Only its size: the answer is the server's, and may be anything.
    reportFailure(kEventNotJson, kTextNotJson, answer, answerSize(answer));
    return {};
  }
  const std::string ret = qzJsonAsString(root["ret"]);
  if (ret == kRetNewerPackage || ret == kRetCurrent) {
    asynRequestEnterGameCollect(kEventChecked, "");
    // Both results count as a successful check, but only a newer package has an address to return.
    // An empty return therefore means either a current client or a failure.
    return ret == kRetNewerPackage ? qzJsonAsString(root["app"]) : "";
  }
  if (ret == kRetUnknownChannel) {
    ZORQ_WARNING("HttpUtils checkClientVersion client channel does't exist!!! channel:%s", GameCfg::clientChannel);
    // Clears the stored package address and saves at once, before the alert whose button quits the
    // game.
    engine::UserDefaults::shared().set(Settings::Key_AutoUpdatePackageURL, std::string());
    Settings::saveSettings();
    reportFailure(kEventUnknownChannel, kTextUnknownChannel, GameCfg::clientChannel, GameCfg::clientChannel);
  } else {
    ZORQ_WARNING("HttpUtils checkClientVersion unknow result type:%s", ret);
    // An unknown result may be of any length, so the caption takes its first 64 bytes: a text of
    // 100 is cut to 64, a shorter or empty one goes whole.
    reportFailure(kEventUnknownResult, kTextUnknownResult, ret, ret.substr(0, kMaxCaptionSize));
  }
  return {};
}

void HttpUtils::asynRequestServerList(Receiver* receiver) {
  createRequestThread(serverListUrl(), Type::ServerList, receiver);
}

// Asks the same address as asynRequestServerList; only the type tells the receiver to look for the
// default server in the list.
void HttpUtils::asynRequestDefaulServer(Receiver* receiver) {
  createRequestThread(serverListUrl(), Type::DefaultServer, receiver);
}

void HttpUtils::asynRequestServerInfo(int serverId, int viewId, Receiver* receiver) {
  const std::string url =
      fmt::format("{}serverinfo.php?serverId={}&viewId={}", GameCfg::serverMgrURL, serverId, viewId);
  ZORQ_DEBUG("Request server info:%s", url);
  createRequestThread(url, Type::ServerInfo, receiver);
}

// The server id is read from the hook when the address is built, so the notice belongs to the
// server current at that moment. The blocking and the asynchronous request share this.
std::string HttpUtils::noticeUrl() {
  return fmt::format("{}notice_msg.php?channel={}&serverId={}&platform={}", SeparateValues::platformNoticeURL,
                     GameCfg::clientChannel, mHooks.currentServerId(), GameCfg::clientPlatform);
}

void HttpUtils::asynRequestPlatformNotice(Receiver* receiver) {
  createRequestThread(noticeUrl(), Type::PlatformNotice, receiver);
}

void HttpUtils::asynRequestJumpWebsite(Receiver* receiver) {
  createRequestThread(SeparateValues::jumpWebsiteURL, Type::JumpWebsite, receiver);
}

std::vector<Server> HttpUtils::getServerList() { return requestServers("getServerList"); }

// Fetches the whole list anew and blocks for it. If several entries are marked as default, the
// first in the service's order is returned.
Server HttpUtils::getDefaultServer() {
  for (const Server& server : requestServers("getDefaultServer")) {
    if (server.isDefault) return server;
  }
  return {};
}

HttpUtils::PlatformNotice HttpUtils::getPlatformNotice() {
  const std::string answer = requestString(noticeUrl(), nullptr, Type::PlatformNotice);
  Json::Value root;
  if (!qzJsonSafeParse(answer, root)) {
    Log::error("HttpUtils getPlatformNotice can't parse result json:{}", answer);
    return {};
  }
  const Json::Value& message = root["msg"];
  // A "msg" that is missing or not an object gives empty content and keeps the service's ret. An
  // unreadable answer gives ret 0 and empty content, as the struct's defaults stand.
  return {qzJsonAsInt(root["ret"]), message.isObject() ? qzJsonAsString(message["content"]) : ""};
}

void HttpUtils::asynRequestTouristsAccountAndPassWord(Receiver* receiver) {
  postToAccountService("do=auto_reg", Type::TouristAccount, receiver);
}

// Both fields are free text and are encoded, so that an "&" or "=" typed by the player does not
// split the form into further fields.
void HttpUtils::asynRequestDovAnuRegist(Receiver* receiver, const std::string& userName, const std::string& password) {
  const std::string form = fmt::format("do=reg&uname={}&pwd={}", UrlEncode(userName), UrlEncode(password));
  postToAccountService(form, Type::AccountRegistration, receiver);
}

// The password is posted as its md5, whereas the registration form carries the encoded text.
void HttpUtils::asynRequestDovAnuLogin(Receiver* receiver, const std::string& userName, const std::string& password) {
  const std::string form = fmt::format("do=login&type=2&uname={}&pwd={}", UrlEncode(userName), md5(password));
  postToAccountService(form, Type::AccountLogin, receiver);
}

void HttpUtils::asynRequestphoneVerificationCode(Receiver* receiver, int gameMark, const std::string& phoneNumber) {
  const std::string query = fmt::format("?game_mark={}&phone_number={}", gameMark, UrlEncode(phoneNumber));
  createRequestThread(SeparateValues::sPhoneCodeURL + query, Type::PhoneVerificationCode, receiver);
}

// Second step of the phone binding: `code` is what the player received after the shorter
// overload's request. The texts are encoded, the numbers need no encoding.
void HttpUtils::asynRequestphoneVerificationCode(Receiver* receiver, int gameMark, bool isIos, int serverId, int roleId,
                                                 const std::string& phoneNumber, const std::string& code,
                                                 const std::string& qq) {
  const std::string query =
      fmt::format("?game_mark={}&os={}&server_id={}&role_id={}&phone_number={}&code={}&qq={}", gameMark,
                  isIos ? "ios" : "android", serverId, roleId, UrlEncode(phoneNumber), UrlEncode(code), UrlEncode(qq));
  createRequestThread(SeparateValues::sPhoneAwardURL + query, Type::PhoneBinding, receiver);
}

// Posts one form in which guid ties together the events of this run. The caption can hold text
// from a server, hence the encoding; an empty one is still sent as "caption=".
void HttpUtils::asynRequestEnterGameCollect(int collectId, const std::string& caption) {
  const std::string body = Utils::getPostPram({
      "guid=" + mHooks.runUuid(),
      "collectId=" + std::to_string(collectId),
      "caption=" + UrlEncode(caption),
      "version=" + UrlEncode(GameCfg::clientVersion),
      "platform=" + UrlEncode(GameCfg::clientPlatform),
      "channel=" + UrlEncode(GameCfg::clientChannel),
      "subChannel=" + UrlEncode(GameCfg::clientChildrenChannel),
  });
  // With a null receiver no message is posted, so a failed report goes unnoticed by the game.
  createRequestThreadPost(GameCfg::enterGameCollectURL, body, Type::UsageEvent, nullptr);
}
