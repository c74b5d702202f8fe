#pragma once

#include <string>

#include "config/RowStore.h"
#include "config/world/SceneType.h"

struct AutoBattleDef {
  static constexpr int kClosed = -1;

  int need_viplvl = 0;  ///< kClosed hides the button
  int need_rolelvl = 0;
};

/// "autofight.ini": from when on a character may fight by itself in each type of scene.
class autoBattleCfg {
 public:
  static void load(const std::string& path);

  /// Null where there is no auto-battle.
  static const AutoBattleDef* getOpenBattleVipLvl(SceneType sceneType);

  static inline RowStore<AutoBattleDef> autoBattleDatas;
};
