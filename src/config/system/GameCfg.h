#pragma once

#include <string>

/// The settings that the client needs before anything else runs, read once on the main thread. "game.ini" holds what
/// differs between distribution builds, "gameCommon.ini" the rest.
class GameCfg {
  static constexpr const char* kEncryptKeyTemplate = "sid=%d&session=%d&seconds=%d&microsecs=%d";

 public:
  /// The distribution channel as the platform reports it.
  struct ReportedChannel {
    int id;  ///< 0 or below: none reported
    std::string tag;
  };

  static constexpr int kOfflineMode = 1;

  /// `path` leads to "game.ini". A reported channel replaces the file's.
  static void load(const std::string& path, const ReportedChannel& reported = {});

  static bool isOffline() { return clientMode == kOfflineMode; }

  static inline std::string clientChannel;
  static inline std::string clientChildrenChannel;  ///< the sub-channel; set by the application after loading
  static inline std::string clientPlatform;
  static inline std::string channelProductID;  ///< the game's id in the shop of a channel that asks for one
  static inline std::string clientVersion;
  static inline std::string curAutoUpdateVer;  ///< the update version recorded when the client version changes

  static inline std::string checkServerURL;  ///< the version check and update packages
  static inline std::string bakCheckServerURL;
  static inline std::string serverMgrURL;     ///< the server list
  static inline std::string dovanuServerURL;  ///< the account service
  static inline std::string dovanuKey;        ///< signs account requests; never log it
  static inline std::string dovanuCollectURL;
  static inline int dovanuGameID = 1;
  static inline std::string enterGameCollectURL;  ///< usage events

  /// The format from which a connection's cipher key is made; the server must use the same. Never log it.
  static inline std::string encryptKeyTemplate = kEncryptKeyTemplate;

  static inline int clientMode = 0;
  static inline int silentmode = 0;  ///< not 0: no sound at all
  static inline bool isOpenNetworkTimeout = true;
  static inline bool isUpdateApkInGame = true;
  static inline bool isOpenAutoUpdater = false;
  static inline int isOpenXiaoJiHandel = 0;  ///< 1: support the external gamepad
  static inline int isHiddenXiaoJiHandelIcon = 0;
  static inline bool vipmod = false;

  // For developers.
  static inline bool isSkipLoginUI = false;  ///< log in to the test server with the test account
  static inline std::string testServerHost;
  static inline int testServerPort = 0;
  static inline std::string testAccount;
  static inline std::string testPassword;  ///< never log it
  static inline int testScene = 0;         ///< not 0: closing the game opens the test scene
  static inline int showDebug = 0;
  static inline int showFPS = 0;
  static inline bool isOpenAtkBox = false;  ///< draw attack areas
};
