/*
 * Reads the auto-battle requirements of each scene type, keyed by the number that names the
 * section.
 */
#include "config/world/AutoBattleCfg.h"

#include "config/Table.h"

void autoBattleCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    // The first row for a scene type wins.
    autoBattleDatas.keepFirst(row.name().atoi(), {row.integer("need_viplvl"), row.integer("need_rolelvl")});
  }
}

const AutoBattleDef* autoBattleCfg::getOpenBattleVipLvl(SceneType sceneType) {
  return autoBattleDatas.find(static_cast<int>(sceneType));
}
