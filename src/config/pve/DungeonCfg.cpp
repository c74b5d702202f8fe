/*
 * Reads the dungeons named by five list sections and stores each one twice: in its list, for
 * access by list name, scene type or position, and in an index by id. Access by scene type first
 * turns the type into a list name, then goes the same way as access by name.
 */
#include "config/pve/DungeonCfg.h"

#include "config/Table.h"

namespace {

// These are section names in the file and also the keys of the stored lists, so the spelling must
// match both. Their order matters too: a dungeon id found in two lists is indexed from the later
// one.
constexpr const char* kLists[] = {"Normal_Dungeons", "Firend_dungeons", "pet_dungeons", "God_Dungeons",
                                  "Guild_Dungeons"};

DungeonCfgDef readDungeon(const Section& row) {
  return {
      .dungeonid = row.integer("dungeonid"),
      .difficulty = row.integer("difficulty"),
      .floor = row.integer("floor"),
      .dungeonname = row.localised("dungeonname"),
      .firstmap = row.integer("firstmap"),
      .minlvl = row.integer("minlvl"),
      .energy_consumption = row.integer("energy_consumption"),
      .dropname = row.localised("dropname"),
      .rmbcost = row.list("rmbcost").stricts(),
      .icon = row.text("icon"),
  };
}

}  // namespace

void DungeonCfg::load(const std::string& path) {
  // Rows are appended below, so without clearing, a second load would double every list.
  cfg.clear();
  cfgIdIndex.clear();
  const Table table(path);
  for (const char* list : kLists) {
    for (const Field name : table[list].list("dungeon_list")) {
      const DungeonCfgDef def = readDungeon(table[name.view()]);
      cfg.edit(list).push_back(def);
      cfgIdIndex.keepLast(def.dungeonid, def);
    }
  }
}

const std::vector<DungeonCfgDef>& DungeonCfg::listNamed(const std::string& name) {
  // Static, because the function returns a reference that must outlive the call. An unknown name
  // thus reads as an empty list.
  static const std::vector<DungeonCfgDef> none;
  const std::vector<DungeonCfgDef>* list = cfg.find(name);
  return list ? *list : none;
}

const DungeonCfgDef* DungeonCfg::getDungeonCfg(SceneType type, int id) {
  // Searches just the list of this type, so an id that stands in another list is not found.
  return findRow(listNamed(getSceneNameBySceneType(type)), &DungeonCfgDef::dungeonid, id);
}

std::vector<const DungeonCfgDef*> DungeonCfg::getDungeonDatasByType(const std::string& name) {
  return pointersTo(listNamed(name));
}

std::vector<const DungeonCfgDef*> DungeonCfg::getDungeonDatasByType(SceneType type) {
  return getDungeonDatasByType(getSceneNameBySceneType(type));
}

int DungeonCfg::getResetCost(int id, int count) {
  const DungeonCfgDef* def = getDungeonCfg(id);
  // The count of earlier resets is the position of the next price. With prices 10 and 20, count 0
  // gives 10, count 1 gives 20 and count 2 gives -1.
  return def ? itemAt(def->rmbcost, count, -1) : -1;
}

int DungeonCfg::getEnergyConsumption(int id) {
  const DungeonCfgDef* def = getDungeonCfg(id);
  return def ? def->energy_consumption : -1;
}

int DungeonCfg::getEnergyConsumption(SceneType type, int index) {
  const DungeonCfgDef* def = findItem(listNamed(getSceneNameBySceneType(type)), index);
  return def ? def->energy_consumption : 0;
}

int DungeonCfg::getEnergyConsumption(const std::string& name, int index) {
  const DungeonCfgDef* def = findItem(listNamed(name), index);
  return def ? def->energy_consumption : -1;
}
