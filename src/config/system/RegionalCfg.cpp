/*
 * Loads the settings of two regional tables: payment values for one, and a web page for each
 * channel for the other.
 */
#include "config/system/RegionalCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"
#include "config/system/GameCfg.h"

void AndroidFantiCfg::load(const std::string& path) {
  const Table table(path);
  const Section root = table["root"];
  googlePayURL = root.text("googlePayURL");
  openMyCardPayNeedLevel = root.integer("openMyCardPayNeedLevel", kMyCardLevel);
  // The channel's name is itself the key, so GameCfg::clientChannel must be set before this load.
  clientPartnerName = root.text(GameCfg::clientChannel);
}

void KoreaPlatformJump::load(const std::string& path) {
  // try_emplace keeps the address a channel already has, so the first row wins.
  for (const Section& row : Table(path)) platformUrls.try_emplace(row.name().text(), row.text("wangzhi"));
}

std::string KoreaPlatformJump::getUrl(const std::string& channel) { return valueAt(platformUrls, channel); }
