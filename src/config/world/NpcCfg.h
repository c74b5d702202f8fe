#pragma once

#include <string>

#include "config/RowStore.h"

struct NpcCfgDef {
  int id = 0;
  int resId = 0;
  std::string name;
  int scene = 0;
  std::string conversation;
  std::string npcHalf;  ///< the portrait in dialogs
  int npcType = 0;
  int npcShowLvl = 0;  ///< the level from which the player sees the NPC
};

/// "npc.ini".
class NpcCfg {
 public:
  static void load(const std::string& path);

  static const NpcCfgDef* getCfg(int id);
  static const NpcCfgDef* getCfg(int id, bool& found);

  static inline RowStore<NpcCfgDef> cfg;
};
