/*
 * Reads the retinue tables into static stores and answers lookups on them. The shared data is
 * filled first and the row stores after it; loadSkills writes to both, because a skill row with a
 * usable step and position also takes a place in the shared list of common skills. Row lookups
 * hand out pointers into the stores, so a pointer must not be kept across another load, which
 * empties them. Summon prices and star caps that the file leaves out get a fallback value rather
 * than an error.
 */
#include "config/role/RetinueCfg.h"

#include <fmt/format.h>
#include <climits>

#include "common/Format.h"
#include "common/Log.h"
#include "common/Rewards.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/RowHelpers.h"
#include "config/world/SkillCfg.h"

namespace {

constexpr int kDefaultCooldown = 3600;
constexpr int kDefaultUpNeed = 100;
constexpr int kDefaultMaxLvl = 10;

// Four parallel lists make up the looks: the same index in each belongs to one look, and the
// number of levels decides how many there are.
std::vector<RetinueOutline> readOutlines(const Section& row) {
  const FieldList lvls = row.list("lvls");
  const FieldList models = row.list("resids");
  const FieldList images = row.list("monstermgs");
  const FieldList heads = row.list("monsterheads");
  std::vector<RetinueOutline> outlines;
  for (std::size_t i = 0; i < lvls.size(); ++i)
    outlines.push_back({lvls[i].atoi(), models[i].atoi(), images[i].text(), heads[i].text()});
  return outlines;
}

RetinueModDef readMod(const Section& row) {
  RetinueModDef mod;
  mod.id = row.name().strict();
  mod.name = row.text("name");
  mod.position = row.integer("position");
  mod.steps = row.integer("steps");
  mod.maxlvl = row.integer("maxlvl");
  mod.maxstar = row.integer("maxstar");
  mod.bexp = row.integer("bexp");
  mod.bstarexp = row.integer("bstarexp");
  mod.batk = row.integer("batk");
  mod.bdef = row.integer("bdef");
  mod.bhp = row.integer("bhp");
  mod.bhit = row.real("bhit");
  mod.bdodge = row.real("bdodge");
  mod.bcri = row.real("bcri");
  mod.privateskill = row.integer("privateskill");
  mod.commonskill = row.integer("commonskill");
  mod.upNeedLvl = row.integer("upNeedLvl", kDefaultUpNeed);
  mod.upNeedStar = row.integer("upNeedStar", kDefaultUpNeed);
  mod.dropdesc = row.text("dropdesc");
  mod.materials = readPairedCells(row["materials"]);
  mod.uni_star_up_material = row.list("uni_star_up_material").stricts();
  mod.specific_lvlup_material = row.list("specific_lvlup_material").stricts();
  mod.uni_lvlup_material = row.list("uni_lvlup_material").stricts();
  mod.outlines = readOutlines(row);
  return mod;
}

// Each list gives one count per level, while the item id is a single field, so all levels of a
// skill use the same item in different amounts.
void readUpgradeMaterials(const Section& row, RetinueSkillDef& skill) {
  const FieldList uniCounts = row.list("uniUpg_mater_count");
  const FieldList counts = row.list("upg_mater_count");
  // A mismatch is logged and does not stop the read; the loop below goes by max_lvl, not by the
  // sizes of the lists.
  if (std::ssize(uniCounts) != skill.max_lvl + 1 || std::ssize(counts) != skill.max_lvl + 1) {
    Log::info("Retinue skill ini error -- RetinueSkillid :{}maxLvl:{}uniMaterCount:{}upMaterCount:{}", skill.skillid,
              skill.max_lvl, uniCounts.size(), counts.size());
  }
  for (int i = 0; i < skill.max_lvl; ++i) {
    skill.upgMaterials.emplace_back(row.integer("upg_material"), counts[i].strict());
    skill.uniUpgMaterials.emplace_back(row.integer("uniUpg_material"), uniCounts[i].strict());
  }
}

RetinueSkillDef readSkill(const Section& row) {
  RetinueSkillDef skill;
  // The file's skill ids are converted here, in skillids below and for the store's key in
  // loadSkills, so that all three use the same form of id.
  skill.skillid = SkillCfg::getFactorSkillID(row.integer("skillid"));
  skill.name = row.text("name");
  skill.max_lvl = row.count("max_lvl");
  skill.power_consum = row.integer("power_consum");
  skill.setCoolingTime(row["coolingtime"].atof());
  skill.skillicon = row.text("skillicon");
  skill.steps = row.integer("steps");
  // The upper bound matters because setCommonDataSkills grows a list to position + 1 entries, so
  // one huge number in the file would otherwise allocate a huge list. A negative position passes
  // through here and is dropped there.
  skill.position = std::min(row.integer("position"), Section::kMaxCount);
  for (const Field id : row.list("skillids")) skill.skillids.push_back(SkillCfg::getFactorSkillID(id.atoi()));
  readUpgradeMaterials(row, skill);
  // The keys count from 1 and the array from 0: canshu[0] holds "canshu1" and canshu[4] holds
  // "canshu5".
  for (std::size_t i = 0; i < skill.canshu.size(); ++i)
    skill.canshu[i] = row.list(fmt::format("canshu{}", i + 1)).texts();
  skill.commondesc = row.text("commondesc");
  skill.openDesc = row.text("openDesc");
  return skill;
}

// The level itself is the index, so level 1 reads the second entry where there is one. The test
// for an empty list has to come first, since back() on an empty vector is undefined.
ItemCell materialAt(const std::vector<ItemCell>& materials, int lvl) {
  return lvl <= 0 || materials.empty() ? ItemCell() : itemAt(materials, lvl, materials.back());
}

}  // namespace

// Takes the first look whose level is not below `lvl`, so the file must list the looks by
// ascending level. With looks at 10, 20 and 30, level 10 gets the first, level 15 the second and
// level 31 none.
const RetinueOutline* RetinueModDef::getOutlineData(int lvl) const {
  for (const RetinueOutline& outline : outlines) {
    if (outline.lvl >= lvl) return &outline;
  }
  return nullptr;
}

bool RetinueModDef::checkRetinueLvlupMaterial(int itemId) const {
  return holds(specific_lvlup_material, itemId) || holds(uni_lvlup_material, itemId);
}

// Only the item id is compared for the composing materials; the count needed plays no part in the
// answer.
bool RetinueModDef::checkRetinueStarupMaterial(int itemId) const {
  return findRow(materials, &ItemCell::itemId, itemId) || holds(uni_star_up_material, itemId);
}

ItemCell RetinueSkillDef::getUpgMaterial(int lvl) const { return materialAt(upgMaterials, lvl); }
ItemCell RetinueSkillDef::getUniUpgMaterial(int lvl) const { return materialAt(uniUpgMaterials, lvl); }

// Each argument list starts at level 1, hence the index lvl - 1: level 3 reads the third text. An
// argument without texts shows as "0". The subtraction is done in long long, so even the lowest
// int cannot overflow.
std::string RetinueSkillDef::getSkillDescBySkillLvl(int lvl) const {
  const auto argument = [&](int number) {
    const std::vector<std::string>& byLevel = canshu[number];
    return byLevel.empty() ? "0" : itemAt(byLevel, lvl - 1LL, byLevel.back());
  };
  return Utils::makeStr(commondesc, argument(0), argument(1), argument(2), argument(3), argument(4));
}

void RetinueCfg::load(const std::string& modPath, const std::string& skillPath, const std::string& summonPath,
                      const std::string& spiritPath, const std::string& commonPath) {
  loadRetinueCommonData(commonPath);  // first: it empties the common skills, which loadSkills fills
  loadMod(modPath);
  loadSkills(skillPath);
  loadSummon(summonPath);
  loadSpiritSpeak(spiritPath);
}

void RetinueCfg::loadRetinueCommonData(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  RetinueCommonData& data = mRetinueCommonData;
  data.commonSkills.clear();
  data.rmbSummonCosts = common.list("rmbsummoncost").atois();
  data.cooldown = common.integer("cooldown", kDefaultCooldown);
  // A missing reset cost becomes the highest int, so that a gap in the file does not read as a
  // free reset.
  data.resetCost = common.integer("resetcost", INT_MAX);
  data.resetTimes = common.integer("resettimes");
  data.transformId = common.integer("transformId");
  const std::vector<int> maxLvls = common.list("star_to_maxlvl").stricts();
  // The place in the list is the star, from 0. An entry that is not positive is skipped, and a
  // star without an entry gets kDefaultMaxLvl from calRetinueMaxLvl: with 20, 0, 30 in the list,
  // star 2 may reach level 30, while star 1 adds no cap of its own.
  for (int star = 0; star < std::ssize(maxLvls); ++star) {
    if (maxLvls[star] > 0) data.starToMaxLvl[star] = maxLvls[star];
  }
}

void RetinueCfg::loadMod(const std::string& path) {
  mRetinueMods.clear();
  for (const Section& row : Table(path)) mRetinueMods.keepFirst(row.name().strict(), readMod(row));
}

void RetinueCfg::loadSkills(const std::string& path) {
  mRetinueSkills.clear();
  for (const Section& row : Table(path)) {
    const RetinueSkillDef skill = readSkill(row);
    // The key comes from the section name, not from the skillid field, which is what goes into the
    // common skills below.
    mRetinueSkills.keepFirst(SkillCfg::getFactorSkillID(row.name().strict()), skill);
    setCommonDataSkills(skill.steps, skill.position, skill.skillid);
  }
}

// Files the skill under its step at its position and fills any gap with 0: position 2 in a new
// step gives 0, 0, skillId. A later row with the same step and position replaces the earlier id.
// The check must stay ahead of the map access, which would otherwise create an entry for a step
// that is not valid.
void RetinueCfg::setCommonDataSkills(int steps, int position, int skillId) {
  if (steps <= 0 || position < 0) return;
  std::vector<int>& skills = mRetinueCommonData.commonSkills[steps];
  if (std::ssize(skills) <= position) skills.resize(position + 1);
  skills[position] = skillId;
}

void RetinueCfg::loadSummon(const std::string& path) {
  mRetinueSummon.clear();
  for (const Section& row : Table(path)) {
    std::vector<ItemGroup> awards;
    rewardsCmds2ItemArray(row.list("awards").texts(), awards);
    // Designated initialisers must follow the order in which the struct declares its members, so
    // reordering RetinueSummonDef means reordering these lines too.
    const RetinueSummonDef def{
        .id = row.integer("id"),
        .ordinary_summon = row.integer("ordinary_summon"),
        .rmb_summon = row.integer("rmb_summon"),
        .openLvl = row.integer("openLvl"),
        .res_id_stand = row.integer("res_id_stand"),
        .res_id_run = row.integer("res_id_run"),
        .name = row.text("name"),
        .awards = std::move(awards),
        .backgoundSpr = row.text("backgoundSpr"),
        .steps = row.integer("steps"),
    };
    // Lookups go by the section name; the id field is stored in the row but is not the key.
    mRetinueSummon.keepFirst(row.name().strict(), def);
  }
}

void RetinueCfg::loadSpiritSpeak(const std::string& path) {
  mSpiritSpeak.clear();
  for (const Section& row : Table(path)) {
    const SpiritSpeakDef def{
        .id = row.name().strict(),
        .retinue_step = row.integer("retinue_step"),
        .grib_count = row.integer("grib_count"),
        .des = row.text("des"),
    };
    mSpiritSpeak.keepFirst(def.id, def);
  }
}

// A negative index or an empty price list gives the highest int, so a missing price is not taken
// for a free summon. With prices 10, 20 and 50, index 1 costs 20 and index 7 costs 50.
int RetinueCfg::getRetinueRmbSummonCost(int index) {
  const std::vector<int>& costs = mRetinueCommonData.rmbSummonCosts;
  return index < 0 || costs.empty() ? INT_MAX : itemAt(costs, index, costs.back());
}

int RetinueCfg::calRetinueMaxLvl(int star) { return valueAt(mRetinueCommonData.starToMaxLvl, star, kDefaultMaxLvl); }

int RetinueCfg::getRetinueSkillIdByRetinueMod(int steps, int position) {
  return itemAt(valueAt(mRetinueCommonData.commonSkills, steps), position);
}

// The common skill of a step is the one at its highest position, because setCommonDataSkills makes
// the list just long enough for that. With skills at positions 0 and 3, the one at 3 is returned.
int RetinueCfg::getRetinueCommonSkillId(int steps) {
  const std::vector<int> skills = valueAt(mRetinueCommonData.commonSkills, steps);
  return skills.empty() ? 0 : skills.back();
}

const RetinueModDef* RetinueCfg::getRetinueModCfg(int id) { return mRetinueMods.find(id); }

std::vector<const RetinueModDef*> RetinueCfg::getAllRetinueModDefsByConfig() { return mRetinueMods.all(); }

// Filters a fresh list of pointers, so the store itself stays as it is; no match gives an empty
// list.
std::vector<const RetinueModDef*> RetinueCfg::getAllRetinueModDefsByStepsAndPos(int steps, int position) {
  std::vector<const RetinueModDef*> mods = mRetinueMods.all();
  std::erase_if(mods, [&](const RetinueModDef* mod) { return mod->steps != steps || mod->position != position; });
  return mods;
}

const RetinueSkillDef* RetinueCfg::getRetinueSkillCfg(int id) { return mRetinueSkills.find(id); }

const RetinueSummonDef* RetinueCfg::getRetinueSummonCfg(int id) { return mRetinueSummon.find(id); }
void RetinueCfg::getAllRetinueSummonCfg(std::vector<const RetinueSummonDef*>& list) { list = mRetinueSummon.all(); }

const SpiritSpeakDef* RetinueCfg::getSpiritSpeakCfg(int id) { return mSpiritSpeak.find(id); }
void RetinueCfg::getAllSpiritSpeakCfg(std::vector<const SpiritSpeakDef*>& list) { list = mSpiritSpeak.all(); }

// Returns 0 when no row has the step, so 0 should not be used as the id of a real row.
int RetinueCfg::getSpiritSpeakIdByStep(int step) {
  const SpiritSpeakDef* row = mSpiritSpeak.findIf([&](const SpiritSpeakDef& def) { return def.retinue_step == step; });
  return row ? row->id : 0;
}
