#pragma once

#include <string>
#include <vector>

/// "link_check.ini": after sending a request, the client asks the server for a sign of life.
class LinkStateCheckCfg {
 public:
  static void load(const std::string& path);

  /// Whether an answer that is still missing after `waited` seconds means that the link is lost.
  /// A wait of 0 or less, as without the file, never runs out.
  static bool isOverdue(float waited) { return mRespondWaitDelta > 0 && waited >= mRespondWaitDelta; }

  static inline int mIsCheckON = 0;
  static inline float mRespondWaitDelta = 0;  ///< seconds; see isOverdue
  static inline float mCheckReqDelta = 0;     ///< the least seconds between two checks
};

/// "anti_cheat.ini": the timing of the heartbeat and its watchdog, in seconds.
class AntiClientCheatCfg {
  static constexpr float kHeartBeatInterval = 5;
  static constexpr int kSyncClientInterval = 60;
  static constexpr float kCommunicationTime = 3;
  static constexpr float kNetworkStuckTime = 0.12f;

 public:
  static void load(const std::string& path);

  static inline float sHeatBeatIntervalTime = kHeartBeatInterval;
  static inline int sSyncClientInterval = kSyncClientInterval;    ///< how long the server may be silent
  static inline float sCommunicationTime = kCommunicationTime;    ///< the tolerance added to that
  static inline float sSyncNetworkStuckTime = kNetworkStuckTime;  ///< the wait for an echo in synchronised battles
};

/// How the battle screen shows a band of ping times.
struct NetWorkStateDef {
  int minDelay = 0;  ///< milliseconds, included
  int maxDelay = 0;  ///< excluded
  std::string info = " ";
  std::string infoRgb = "255,255,255";
};

/// "network_status.ini".
class NetWorkStateCfg {
 public:
  static bool load(const std::string& path);

  /// The first band that holds `delay`, in milliseconds, or null.
  static const NetWorkStateDef* getNetWorkStateDesc(float delay);

  static inline std::vector<NetWorkStateDef> cfg;
};

/// "clientPreloads.ini", read before the version check.
class ClientPreloadCfg {
  static constexpr int kLoadingSize = 1'000'000;

 public:
  static void load(const std::string& path);

  /// Tell the player when the version service does not know the channel.
  static inline bool isStrictCheckNetwork = false;
  /// The bytes from which a download without Wi-Fi asks first.
  static inline int loadingSize = kLoadingSize;
};
