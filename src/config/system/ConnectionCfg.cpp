/*
 * Reads the settings for link checks, the heartbeat, ping display and preloading into static
 * fields, and finds the display band for a measured delay.
 */
#include "config/system/ConnectionCfg.h"

#include "common/Saturating.h"
#include "config/Table.h"

void LinkStateCheckCfg::load(const std::string& path) {
  const Table table(path);
  const Section check = table["link_check"];
  mIsCheckON = check.integer("link_check_ON", 1);
  mRespondWaitDelta = check.real("link_check_waittime");
  mCheckReqDelta = check.real("link_check_Reqtime");
}

void AntiClientCheatCfg::load(const std::string& path) {
  // Each row overwrites the same fields, so the last one counts; a file without rows leaves the
  // values as they were.
  for (const Section& row : Table(path)) {
    sHeatBeatIntervalTime = row.real("heart_beat_time", kHeartBeatInterval);
    sSyncClientInterval = row.integer("sync_client_second", kSyncClientInterval);
    sCommunicationTime = row.real("communication_time", kCommunicationTime);
    sSyncNetworkStuckTime = row.real("sync_network_stuck_time", kNetworkStuckTime);
  }
}

bool NetWorkStateCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const FieldList delays = row.list("delay_range");
    cfg.push_back({delays[0].atoi(), delays[1].atoi(), row.localised("network_info"), row.text("info_rgb")});
  }
  return true;
}

const NetWorkStateDef* NetWorkStateCfg::getNetWorkStateDesc(float delay) {
  const int milliseconds = saturatedInt(delay);
  for (const NetWorkStateDef& band : cfg) {
    // The upper end is excluded so that adjoining bands do not overlap: with 0 to 100 and 100 to
    // 300, a delay of 100 falls in the second. Where bands do overlap, the earlier row wins.
    if (band.minDelay <= milliseconds && milliseconds < band.maxDelay) return &band;
  }
  return nullptr;
}

void ClientPreloadCfg::load(const std::string& path) {
  const Table table(path);
  isStrictCheckNetwork = table["root"].flag("is_strict_check_net");
  loadingSize = table["root"].integer("loadingSize", kLoadingSize);
}
