/*
 * Builds a scene from each table row in three steps and serves lookups by id, index and type. The
 * order of the steps matters: readPlace sets the id and the type from which readRewards may work
 * out the drops. `sFlopCardItems` has to be set before load, or scenes without drops of their own
 * end up with an empty list. Loading clears the store first, so a repeated load keeps nothing of
 * the earlier one.
 */
#include "config/world/SceneCfg.h"

#include <climits>
#include <set>

#include <fmt/core.h>

#include "config/Table.h"

namespace {

/// The items on the scene's flop cards, each followed by ';', in the order of their texts.
std::string dropsOfFlopCards(const SceneCfgDef& scene) {
  // Without a supplier there is nothing to ask, and calling through the null pointer would crash.
  if (!SceneCfg::sFlopCardItems) return {};
  // The set drops items that several cards share and sorts the rest as text, so "10" comes before
  // "9".
  std::set<std::string> items;
  const auto addCard = [&](long long cardId) {
    // Ids arrive as long long because ten times a large scene id may not fit an int. Such an id is
    // skipped, since the cast below would turn it into a different number.
    if (cardId < INT_MIN || cardId > INT_MAX) return;
    for (const std::string& item : SceneCfg::sFlopCardItems(static_cast<int>(cardId))) items.insert(item);
  };
  if (scene.getSceneType() == SceneType::EliteCopy || scene.getSceneType() == SceneType::PetAdventure) {
    constexpr int kGrades = 5;  // these have a card for each star rating
    // Scene 1203 asks for the cards 12031 to 12035; a scene of another type would ask for card
    // 1203 alone. `10LL` makes the multiplication run in 64 bits.
    for (int grade = 1; grade <= kGrades; ++grade) addCard(scene.getSceneID() * 10LL + grade);
  } else {
    addCard(scene.getSceneID());
  }
  std::string drops;
  // Every item gets its ';', the last one too: "10" and "9" give "10;9;".
  for (const std::string& item : items) drops += item + ';';
  return drops;
}

void readPlace(SceneCfgDef& scene, const Section& row) {
  scene.setSceneID(row.integer("sceneId"));
  // A number without an enumerator survives the cast and simply matches none of the named types
  // later.
  scene.setSceneType(static_cast<SceneType>(row.integer("sceneType")));
  scene.setMinLevel(row.integer("minLv"));
  scene.setMaxLevel(row.integer("maxLv"));
  scene.name = row.localised("name");
  scene.sceneIndex = row.integer("sceneIndex");
  scene.bornX = row.integer("bornX");
  scene.bornY = row.integer("bornY");
  scene.hasPortal = row.flag("hasPortal");
  scene.townInfo = row.text("townInfo");
  // The same column read as a number, which yields the part before the first separator: "12;30;40"
  // gives town 12.
  scene.townSceneID = row["townInfo"].atoi();
  scene.musicIDs = row.list("music", ",").atois();
}

void readCopyRules(SceneCfgDef& scene, const Section& row) {
  scene.preCopy = row.integer("pre_copy");
  scene.fightPoint = row.integer("fightpoint");
  scene.isBoss = row.integer("is_boss");
  scene.energyConsumption = row.integer("energy_consumption");
  scene.hangTime = row.integer("hang_time");
  scene.isAttack = row.integer("is_attack");
  scene.minVip = row.integer("min_vip");
  scene.wipeoutLvl = row.integer("wipeout_lvl");
  scene.fightTime = row.integer("fight_time");
  scene.copyIcon = row.text("copy_icon");
  scene.copyDesc = row.text("copy_desc");
  // An empty or unfamiliar word gives kNoPetAdventure, so scenes outside the pet adventure need no
  // entry.
  scene.petAdventureType = getPetAdventureType(row["pet_adventure_type"].view());
  scene.copyPassTime = row.list("copy_passtime", ",").atois();
  scene.copyMaxHits = row.list("copy_maxhits", ",").atois();
  scene.copyHitBy = row.list("copy_hitby", ",").atois();
  scene.resetCosts = row.list("resetcost").stricts();
}

void readRewards(SceneCfgDef& scene, const Section& row) {
  scene.copyGold = row.integer("copy_gold");
  scene.copyExp = row.integer("copy_exp");
  scene.copyBattlePoint = row.integer("copy_battlepoint");
  scene.copyPrintPoint = row.integer("copy_printpoint");
  scene.copyPetEquipIron = row.integer("copy_petequipiron");
  scene.copyProtoss = row.integer("copy_protoss");
  scene.petExp = row.integer("pet_exp");
  scene.friendAward = row.text("friend_award");
  scene.incrFriendly = row.integer("incr_friendly");
  scene.incrPrestige = row.integer("incr_prestige");
  scene.fallItem = row.text("fall_item");
  // A list in the row wins; the cards are consulted only when the column is empty.
  if (scene.fallItem.empty()) scene.fallItem = dropsOfFlopCards(scene);
}

// Covers only some of the types. The others, such as WorldBoss, share the default text, so it does
// not identify a type.
const char* nameOf(SceneType type) {
  switch (type) {
    case SceneType::Town: return "主城";
    case SceneType::NormalCopy: return "普通副本";
    case SceneType::EliteCopy: return "精英副本";
    case SceneType::Dungeon: return "地下城";
    case SceneType::Newbie: return "新手地图";
    case SceneType::Arena: return "竞技场";
    case SceneType::HireCopy: return "雇佣副本";
    case SceneType::FriendDungeon: return "好友地下城";
    case SceneType::BlueprintCopy: return "图纸副本";
    case SceneType::PetEliteCopy: return "幻兽试炼场";
    case SceneType::CrossServerWar: return "跨服战";
    default: return "其他";
  }
}

}  // namespace

int SceneCfgDef::getMusicID() const { return pickAtRandom(musicIDs); }

int SceneCfgDef::getResetCost(int index) const {
  // With the prices 10, 20 and 50, index 1 costs 20 and index 7 costs 50. The test for an empty
  // list has to come first, because back() on an empty vector is undefined.
  return resetCosts.empty() ? INT_MAX : itemAt(resetCosts, index, resetCosts.back());
}

void SceneCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) {
    SceneCfgDef scene;
    readPlace(scene, row);
    readCopyRules(scene, row);
    readRewards(scene, row);
    cfg.keepLast(scene.getSceneID(), scene);
  }
}

const SceneCfgDef* SceneCfg::getCfg(int id) { return cfg.find(id); }

int SceneCfg::findSceneForIndex(int index) {
  const SceneCfgDef* found = cfg.findIf([&](const SceneCfgDef& scene) { return scene.sceneIndex == index; });
  return found ? found->getSceneID() : 0;
}

void SceneCfg::findSceneForType(SceneType type, std::vector<int>& out) {
  for (const auto& [id, scene] : cfg) {
    if (scene.getSceneType() == type) out.push_back(id);
  }
}

// Walks back from the wanted copy along `preCopy` to the first one whose requirement is met. If 3
// requires 2, 2 requires 1 and `reached` is 1, copy 3 fails as 2 > 1, then copy 2 passes as 1 <= 1
// and is returned. The comparison relies on ids growing along such a chain.
int SceneCfg::checkCopyOpen(int copyId, int reached) {
  int current = copyId;
  // `<=` allows one step more than there are rows: a chain may pass through every row once and
  // then end at an id that has none.
  for (std::size_t steps = 0; steps <= cfg.size(); ++steps) {
    const SceneCfgDef* copy = getCfg(current);
    // An id without a row ends the walk and is returned as it is, so the result need not have a
    // row.
    if (!copy || copy->preCopy <= reached) return current;
    current = copy->preCopy;
  }
  return copyId;  // more steps than rows: the copies require each other in a circle
}

std::string SceneCfg::SceneToString(int id) {
  const SceneCfgDef* scene = getCfg(id);
  // A missing scene still gives a usable text: its id, the default kind and an empty name, as in
  // "77_其他_".
  return fmt::format("{}_{}_{}", id, nameOf(scene ? scene->getSceneType() : SceneType::Unknown),
                     scene ? scene->name : "");
}
