/*
 * Fills the stores that PetCfg's lookups read, from three files: the templates, the growth types
 * with the experience curves, and the star and stage tables. A template is put together by one
 * helper for each group of columns, then stored under its section's number. The other tables are
 * read by counting numbered sections up to a total in the common section. That counting order
 * matters, because the star and stage lists are later found by position alone.
 */
#include <climits>
#include <cstdio>

#include "common/Saturating.h"
#include "config/Table.h"
#include "config/pet/PetCfg.h"
#include "config/world/SkillCfg.h"

namespace {

// A span is "low-high". Either number may be negative, so it is scanned and not split; what does not match stays 0.

PetSpan<int> wholeSpan(Field field) {
  PetSpan<int> span;
  // "-5-10" gives -5 and 10, and "5--3" gives 5 and -3. A lone "7" gives 7 and 0. The dash must
  // follow the first number at once: "12- 20" is read in full, but "12 -20" leaves `max` at 0.
  std::sscanf(field.text().c_str(), "%d-%d", &span.min, &span.max);
  return span;
}

PetSpan<float> realSpan(Field field) {
  PetSpan<float> span;
  std::sscanf(field.text().c_str(), "%f-%f", &span.min, &span.max);
  return span;
}

void readIdentity(const Section& row, PetCfgDef& pet) {
  pet.name = row.localised("name");
  pet.setMonsterTpltID(row.integer("monster_id"));
  pet.setQua(row.integer("qua"));
  pet.setMaxlvl(row.integer("maxlvl"));
  pet.setExtlvl(row.integer("extlvl"));
  pet.setExp(row.integer("exp"));
  pet.setCri(row.real("cri"));
  pet.setSpiritSpeakCoef(row.real("spiritspeak_coef"));
  pet.crip = row.real("crip");
  // The fallback of -1 keeps a row without this column apart from one that says 0.
  pet.collectqua = row.integer("collectqua", -1);
  pet.collectID = row.integer("collectid");
  pet.displayInCity = row.integer("display_in_city");
}

void readGrowth(const Section& row, PetCfgDef& pet) {
  pet.growth = wholeSpan(row["growth"]);
  pet.atk = wholeSpan(row["atk"]);
  pet.def = wholeSpan(row["def"]);
  pet.hp = wholeSpan(row["hp"]);
  pet.dodge = realSpan(row["dodge"]);
  pet.hit = realSpan(row["hit"]);
  pet.beatCri = realSpan(row["beatCri"]);
  pet.criHurt = realSpan(row["criHurt"]);
  pet.tenacity = realSpan(row["tenacity"]);
  pet.holyHurt = realSpan(row["holyHurt"]);
  pet.holyDef = realSpan(row["holyDef"]);
  pet.setGrowthRate(row.real("growth_rate"));

  // One column holds both bounds of the refinement, the lower one first.
  const PetSpan<int> limit = wholeSpan(row["growth_limit"]);
  pet.minGrowthRefine = limit.min;
  pet.setMaxGrowthRefine(limit.max);
  // A row that names no price gets one that cannot be paid, so a forgotten column does not make
  // refinement free.
  pet.setNeedGrowthPill(row.integer("need_pill", INT_MAX));
  pet.growthSuccFactor = row.real("growth_succfactor", 1);
}

void readBaseProperties(const Section& row, PetCfgDef& pet) {
  pet.setStretoatk(row.real("strtoatk"));
  pet.setIntetoatk(row.real("intetoatk"));
  pet.setPhystohp(row.real("phystohp"));
  pet.setCapatodef(row.real("capatodef"));
  // Read as a real number and then clamped, so a figure beyond the range of int stops at the
  // limit; a plain conversion would be undefined.
  pet.setMaxbaseprop(saturatedInt(row.real("maxbaseprop")));
  // PetCfg's absorption functions take this list as `costs` when the pet absorbs, and the next one
  // as `own` when it is absorbed.
  pet.lvlpropPoints = row.list("lvlprop_points").atofs();
  pet.ownpropPoints = row.list("ownprop_points").atofs();
  pet.stre = row.integer("stre");
  pet.inte = row.integer("inte");
  pet.phys = row.integer("phys");
  pet.capa = row.integer("capa");
  pet.extraProp = row.real("extraprop");
  pet.extraPropPoint = row.integer("extrapoint");
}

void readMerging(const Section& row, PetCfgDef& pet) {
  pet.setMergeExp(row.integer("merge_exp"));
  pet.setExtlvlAdd(row.integer("extlvl_add"));
  pet.setMaxlvlAdd(row.integer("maxlvl_add"));
  pet.setGrowthAdd(row.integer("growth_add"));
  pet.setTypeForPetMerger(row.integer("typeForPetMerger"));
  pet.mergeList = row.list("mergeList").atois();
}

// Every slot adds one item to each of the three lists, even when its columns are absent, so slot n
// stays at index n - 1 in all of them.
void readSkills(const Section& row, PetCfgDef& pet) {
  for (int slot = 1, slots = row.count("skillnum"); slot <= slots; ++slot) {
    // What is stored is the id that SkillCfg returns, which need not be the number in the column.
    pet.skills.push_back(SkillCfg::getFactorSkillID(row.integer(numbered("skill", slot))));
    pet.skillProps.push_back(row.real(numbered("prop", slot)));
    pet.skillLockProps.push_back(row.real(numbered("skill_lock_prop", slot)));
  }
}

void readStages(const Section& row, PetCfgDef& pet) {
  pet.setStageBorn(row.integer("stageBorn"));
  pet.stageUpstep = row.list("stageUpstep").stricts();
  // Steps of 10, 20 and 30 total 60. The sum starts from the member's initial 0, so `pet` must be
  // fresh for each row, and it stops at the limit of int instead of overflowing.
  for (const int step : pet.stageUpstep) pet.stageUpstepTotal = saturatedSum(pet.stageUpstepTotal, step);
  pet.stageInherit = row.list("StageInherit").atois();
  pet.starBorn = row.integer("starBorn");
  pet.starUpStep = row.list("starUpStep").atois();
  pet.starUpSuccRatio = row.list("starUpSuccRatio").atofs();
  pet.starUpConsumeFactor = row.list("starUpConsumeFactor").atois();
}

// The items are parsed as integers and only then widened, unlike the lists read with atofs. A
// float holds whole numbers exactly up to 16777216; larger ones may be rounded.
std::vector<float> wholeNumbers(const FieldList& list) {
  const std::vector<int> numbers = list.atois();
  return {numbers.begin(), numbers.end()};
}

PetGrowth readGrowthType(const Section& row) {
  PetGrowth growth;
  growth.petTypeImage = row.text("pettypeimage");
  growth.atk = wholeNumbers(row.list("atk"));
  growth.def = wholeNumbers(row.list("def"));
  growth.hp = wholeNumbers(row.list("hp"));
  growth.hit = row.list("hit").atofs();
  growth.dodge = row.list("dodge").atofs();
  growth.cri = row.list("cri").atofs();
  growth.beatCri = row.list("beatCri").atofs();
  growth.criHurt = row.list("criHurt").atofs();
  growth.tenacity = row.list("tenacity").atofs();
  growth.holyHurt = row.list("holyHurt").atofs();
  growth.holyDef = row.list("holyDef").atofs();
  return growth;
}

}  // namespace

// Clears and refills everything. The star file is opened by two loaders, one for the star lists
// and one for the stages. Each of the three loaders called at the end clears what it fills, so it
// can also be run alone.
void PetCfg::load(const std::string& petPath, const std::string& growthPath, const std::string& starPath) {
  cfg.clear();
  for (const Section& row : Table(petPath)) {
    PetCfgDef pet;
    readIdentity(row, pet);
    readGrowth(row, pet);
    readBaseProperties(row, pet);
    readMerging(row, pet);
    readSkills(row, pet);
    readStages(row, pet);
    // The key is the section's name read as a number; no column repeats it.
    cfg.keepFirst(row.name().atoi(), pet);
  }
  loadPetGrowCfg(growthPath);
  loadPetStarCfg(starPath);
  loadPetStageCfg(starPath);
}

void PetCfg::loadPetGrowCfg(const std::string& path) {
  const Table table(path);
  growthcfg.clear();
  // Types count from 1 and serve as keys directly, with no shift by one.
  for (int type = 1, types = table["common"].count("typenum"); type <= types; ++type) {
    growthcfg.keepFirst(type, readGrowthType(table[numbered("type", type)]));
  }

  // The same file also holds the experience curves, keyed by the quality itself, while the star
  // and stage lists use the quality less one.
  expcfg.clear();
  for (int qua = 1, qualities = table["common"].count("quanum"); qua <= qualities; ++qua) {
    const Section row = table[numbered("qua", qua)];
    const PetExp curve{
        .exp = row.list("exp").atois(),
        .totalExp = row.list("total_exp").atois(),
        .maxCommonSkill = row.integer("max_commonskill"),
        .maxSpecialSkill = row.integer("max_specialskill"),
    };
    expcfg.keepFirst(qua, curve);
  }
}

void PetCfg::loadPetStarCfg(const std::string& path) {
  const Table table(path);
  // Empties both lists together, so they start level and grow by one item each for every quality.
  petStarCfg = {};
  for (int qua = 1, qualities = table["common"].count("quanum"); qua <= qualities; ++qua) {
    const Section row = table[numbered("qua", qua)];
    // A quality without this column must still push its list; skipping it would shift every later
    // quality down by one.
    petStarCfg.percentConversion.push_back(row.list("percent_conversion").atofs());
    petStarCfg.propertyRatio.push_back(row.list("property_ratio").atofs());
  }
}

void PetCfg::loadPetStageCfg(const std::string& path) {
  const Table table(path);
  petStageCfg.clear();
  for (int qua = 1, qualities = table["common"].count("quanum"); qua <= qualities; ++qua) {
    const Section row = table[numbered("qua", qua)];
    // The place in the vector is what lookups go by: quality 3 lands at index 2. `quaIndex` only
    // repeats that place, so reordering the rows would break findStageValue and getMaxStageLvl.
    petStageCfg.push_back({
        .quaIndex = qua - 1,
        .stageUpConsumeFactor = row.list("stageUpConsumeFactor").atois(),
        .stagePropertyRatio = row.list("stage_property_ratio").atofs(),
    });
  }
}
