/*
 * Loads two tables keyed by scene id into static stores: the copies that are fought with one pet,
 * and the pets for rent in them. Each load empties its own store before it reads, so it can be
 * repeated. The lists of copies are not built at load time: each call walks the store and looks
 * every scene up in SceneCfg, so the scene table must be filled before they are asked for. The
 * pointers they return lead into the store and hold only until the next load.
 */
#include "config/pet/PetAdventureCfg.h"

#include "config/Table.h"
#include "config/world/SceneCfg.h"

namespace {

// A factor that the row leaves out reads as 1, so it scales nothing.
void readBonus(const Section& row, PetAdventureCfgDef& def) {
  def.hpTimes = row.real("hp_times", 1);
  def.attackTimes = row.real("attack_times", 1);
  def.defenceTimes = row.real("defence_times", 1);
  def.hitTimes = row.real("hit_times", 1);
  def.dodgeTimes = row.real("dodge_times", 1);
  def.skillTimes = row.real("skill_times", 1);
  def.setHp(row.integer("hp"));
  def.setAttack(row.integer("attack"));
  def.setDefence(row.integer("defence"));
  def.setHit(row.integer("hit"));
  def.setDodge(row.integer("dodge"));
  def.setSkill(row.integer("skill"));
}

void readRewards(const Section& row, PetAdventureCfgDef& def) {
  def.extraGold = row.integer("extra_gold");
  def.extraExp = row.integer("extra_exp");
  def.extraBattlepoint = row.integer("extra_battlepoint");
  def.extraConsval = row.integer("extra_consval");
  def.extraPetexp = row.integer("extra_petexp");
  def.rewardRate = row.real("reward_rate", 1);
  def.extraFallItems = row.text("extra_fall_items");
}

// Filters by the kind that the scene table gives. With rows for scenes 10, 11 and 12, where 11 is
// not in the scene table and 12 is a normal one, a filter for normal copies yields 12 and one that
// takes everything yields 10 and 12. The filter is a plain function pointer, so a lambda passed
// here cannot capture.
std::vector<const PetAdventureCfgDef*> copiesOf(bool (*wanted)(PetAdventureKind)) {
  std::vector<const PetAdventureCfgDef*> copies;
  for (const auto& [sceneId, def] : PetAdventureCfg::cfg) {
    const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
    if (scene && wanted(scene->petAdventureType)) copies.push_back(&def);
  }
  return copies;
}

}  // namespace

void PetAdventureCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) {
    PetAdventureCfgDef def;
    def.setSceneid(row.integer("sceneid"));
    def.beginTime = row["begin_time"].date();
    def.endTime = row["end_time"].date();
    def.recommendedPets = row.list("recommended_pet").stricts();
    def.adventureType = getPetAdventureType(row["pet_adventure_type"].view());
    readBonus(row, def);
    readRewards(row, def);
    // The key is the sceneid column, not the name of the section.
    cfg.keepFirst(def.getSceneid(), def);
  }
}

// An unknown scene and a copy that recommends nobody both give an empty list, so use
// getPetAdventureCfgDef to tell them apart.
std::vector<int> PetAdventureCfg::getCurPetAdventureData(int sceneId) {
  const PetAdventureCfgDef* def = cfg.find(sceneId);
  return def ? def->recommendedPets : std::vector<int>();
}

std::vector<const PetAdventureCfgDef*> PetAdventureCfg::getPetAdventureCopy() {
  return copiesOf([](PetAdventureKind) { return true; });
}

std::vector<const PetAdventureCfgDef*> PetAdventureCfg::getActivityCopy() {
  // A scene of a kind that neither this filter nor the one in getNormalCopy names shows up only in
  // getPetAdventureCopy.
  return copiesOf(
      [](PetAdventureKind kind) { return kind == kPermanentPetAdventure || kind == kTemporaryPetAdventure; });
}

std::vector<const PetAdventureCfgDef*> PetAdventureCfg::getNormalCopy() {
  return copiesOf([](PetAdventureKind kind) { return kind == kNormalPetAdventure; });
}

void PetAdventureRobotPetsForRentCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) {
    PetAdventureRobotPetsForRentCfgDef def{
        .growth = row.integer("growth"),
        .sceneId = row.integer("sceneId"),
        .skills = row.list("skills").stricts(),
    };
    // The initialiser above leaves `prop` at its defaults, so the columns for it are set one by
    // one before the row is stored.
    def.prop.setLvl(row.integer("lvl"));
    def.prop.setMaxHp(row.integer("bhp"));
    def.prop.setAtk(row.integer("batk"));
    def.prop.setDef(row.integer("bdef"));
    def.prop.setHit(static_cast<float>(row.integer("bhit")));
    def.prop.setDodge(static_cast<float>(row.integer("bdodge")));
    cfg.keepFirst(def.sceneId, def);
  }
}
