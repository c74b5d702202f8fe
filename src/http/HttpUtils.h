#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Server.h"
#include "common/ThreadMessage.h"

/// The web services: version check, update list, server list, notices, accounts, phone verification, usage events.
/// Their addresses come from GameCfg and SeparateValues.
///
/// A request is up to five transfers of at most ten seconds, and its answer is refused beyond a size that fits the
/// service (Transfer::kTooLarge). An `asyn…` one runs on a thread of its own and posts
/// exactly one thread message to its receiver, which may be null or be destroyed meanwhile: `value` is the transfer's
/// result code and `text` the answer, empty unless the code is 0. The others block their caller. Main thread.
class HttpUtils {
 public:
  /// What the services ask of the game. All are set at start-up.
  struct Hooks {
    std::function<int()> currentServerId;
    /// Identifies this run of the client in usage events.
    std::function<std::string()> runUuid;
    /// The number of the last update package installed.
    std::function<int()> autoUpdateVersion;
    /// Shows an alert whose one button quits the game.
    std::function<void(const std::string& title, const std::string& message)> showQuitAlert;
  };

  struct PlatformNotice {
    int ret = 0;
    std::string content;
  };

  using Receiver = ThreadDelegateProtocol;

  HttpUtils() = delete;

  static void setHooks(Hooks hooks);

  // Requests to any address.

  static void createRequestThread(std::string url, ThreadMessageType type, Receiver* receiver);
  static void createRequestThreadPost(std::string url, std::string body, ThreadMessageType type, Receiver* receiver);

  /// Answers with the type of a registration.
  static void asynPostRequest(Receiver* receiver, std::string url, std::string body);

  /// The answer, or the empty text after a failure. `code` may be null. `kind` is what the answer would be posted as
  /// if asked for asynchronously, and sets how large it may be.
  static std::string requestString(const std::string& url, int* code = nullptr,
                                   ThreadMessageType kind = ThreadMessageType::VersionCheck);
  /// Asks `reserveUrl` when the answer of `url` is empty.
  static std::string requestString(const std::string& url, const std::string& reserveUrl, int* code,
                                   ThreadMessageType kind = ThreadMessageType::VersionCheck);

  /// Ends the requests in flight, which post nothing then, and waits for their threads. It also runs when the program
  /// exits.
  static void cancelRequests();
  /// Blocks until the requests in flight have posted their answers.
  static void awaitRequests();

  // Versions and updates.

  static std::string versionCheckUrl();
  static void asynCheckClientVersionByOriginalUrl(Receiver* receiver);
  static void asynCheckClientVersionByReserveUrl(Receiver* receiver);
  static void asynRequestAutoUpdatePackageList(Receiver* receiver);
  static std::string requestClientVersionAndAutoUpdateInfo(int* code);
  static std::string requestAutoUpdateCheck();
  static bool isClientNeedToAutoUpdate();

  /// The address of a newer application package, else the empty text. Reports the outcome as a usage event, and a
  /// failure in an alert that quits.
  static std::string checkClientVersion();

  /// What checkClientVersion does with an answer that is not empty.
  static std::string readVersionAnswer(const std::string& answer);

  // Servers and notices.

  static void asynRequestServerList(Receiver* receiver);
  static void asynRequestDefaulServer(Receiver* receiver);
  static void asynRequestServerInfo(int serverId, int viewId, Receiver* receiver);
  static void asynRequestPlatformNotice(Receiver* receiver);
  static void asynRequestJumpWebsite(Receiver* receiver);
  static std::vector<Server> getServerList();
  /// The first recommended server; an empty one when there is none.
  static Server getDefaultServer();
  static PlatformNotice getPlatformNotice();

  // Accounts.

  static void asynRequestTouristsAccountAndPassWord(Receiver* receiver);
  static void asynRequestDovAnuRegist(Receiver* receiver, const std::string& userName, const std::string& password);
  static void asynRequestDovAnuLogin(Receiver* receiver, const std::string& userName, const std::string& password);

  /// Has a verification code sent to the phone.
  static void asynRequestphoneVerificationCode(Receiver* receiver, int gameMark, const std::string& phoneNumber);
  /// Binds the phone to the role with that code.
  static void asynRequestphoneVerificationCode(Receiver* receiver, int gameMark, bool isIos, int serverId, int roleId,
                                               const std::string& phoneNumber, const std::string& code,
                                               const std::string& qq);

  /// Reports a usage event; nobody hears the answer.
  static void asynRequestEnterGameCollect(int collectId, const std::string& caption);

 private:
  static std::string noticeUrl();

  static Hooks mHooks;
};
