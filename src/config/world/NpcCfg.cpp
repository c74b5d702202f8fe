/*
 * Fills `cfg` from the NPC table under each row's id and looks NPCs up by that id. The name and
 * the conversation are read through the localised reader, whereas the portrait is taken as plain
 * text.
 */
#include "config/world/NpcCfg.h"

#include "config/Table.h"

void NpcCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const NpcCfgDef npc{
        .id = row.integer("id"),
        .resId = row.integer("res_id"),
        .name = row.localised("name"),
        .scene = row.integer("scene"),
        .conversation = row.localised("conversation"),
        .npcHalf = row.text("NPC_Half"),
        .npcType = row.integer("NPC_type"),
        .npcShowLvl = row.integer("NPC_Show_Lvl"),
    };
    cfg.keepLast(npc.id, npc);
  }
}

const NpcCfgDef* NpcCfg::getCfg(int id) { return cfg.find(id); }

const NpcCfgDef* NpcCfg::getCfg(int id, bool& found) {
  found = cfg.contains(id);
  return getCfg(id);
}
