/*
 * Builds skill records from the two parsed tables. A record is made in two passes: first what all
 * levels share, with the list of effects, then what depends on the level. The second pass rewrites
 * the id that the first one read and fills in the effects that it created, so the order is fixed.
 * SkillCfg keeps its tables and builds one record per request, while SkillCfgData reads tables of
 * its own and builds all levels at once.
 */
#include <algorithm>

#include <fmt/core.h>

#include "common/Format.h"
#include "common/Log.h"
#include "config/Arithmetic.h"
#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

constexpr const char* kTextsFile = "skillMultiLanguage.ini";
constexpr int kShortIdFactor = 100;
constexpr int kLargestShortId = 999'999;
constexpr std::size_t kLongestDescription = 2023;

/// A list has an item for each level; its last item serves the levels beyond.
Field atLevel(const Section& skill, std::string_view key, int level) {
  const FieldList items = skill.list(key);
  // The level must be at least 1, as both callers of build ensure, or the index would wrap. With
  // three items, level 2 reads items[1] and level 5 reads items[2]; a single item thus serves all
  // levels, and a missing list reads as 0.
  return items.empty() ? Field("0") : items[std::min<std::size_t>(level, items.size()) - 1];
}

void readEffect(SkillEffectVal& effect, const Section& row) {
  effect.Name = row.text("name");
  effect.Affect = StringToSkillAffect(row["skill_effects_type"].view());
  effect.IsFullScreen = row.flag("is_full_screen");
  effect.CharacterAnimation = row.text("character_animation");
  effect.CharacterAnimationLoop = row.flag("character_animation_loop");
  effect.setEffectResId(row.integer("effect_res_id"));
  effect.IsBehindCharacter = row.flag("is_behind_character");
  effect.EffectPosition = row.integer("effect_position", 1);
  effect.setAppearOffset(row.real("appear_offset"));
  effect.setSpeed(row.real("speed"));
  // Without the column the effect locks nothing, since 0 would mean all.
  effect.setTargetNum(row.integer("target_num", -1));
  effect.setMoveLength(row.real("move_length"));
  effect.setAttackCount(row.integer("attack_count"));
  effect.setAttackIntervalTime(row.real("attack_interval_time"));
  effect.setAudioID(row.integer("audio_id"));
  effect.setHitBackDistance(row.integer("hit_back"));
  effect.setHitBackTime(row.real("hit_back_time"));
}

void readEffects(SkillCfgDef& record, const Section& skill, const Table& effects) {
  for (int number = 1; number <= SkillCfg::sMaxSkillEffectNum; ++number) {
    const Field name = skill[numbered("affect_type", number)];
    // The first empty type ends the list, so effects must be numbered without gaps: with 1 and 3
    // filled, only 1 is read.
    if (name.empty()) break;
    SkillEffectVal& effect = record.Effects.emplace_back();
    effect.EffectName = name.text();
    effect.setCastTime(skill.real(numbered("cast_time", number)));
    effect.setDelayTime(skill.real(numbered("delay_time", number)));
    effect.TargetType = StringToSkillTargetType(skill[numbered("target_type", number)].view());
    if (const Section row = effects[name.view()]; row.exists()) {
      readEffect(effect, row);
    } else {
      // The effect stays in the list with Affect None. Queries by target type pass over it, and
      // the effects after it keep the numbers by which their level columns are found.
      Log::error("skillEffects.ini not exist:{} skillId:{}", effect.EffectName, record.getSkillID());
    }
  }
}

/// What is the same at every level.
void parseUnchangeFields(SkillCfgDef& record, const Section& skill, const Table& skills, const Table& effects) {
  // Still the id as the file writes it; parseChangedFields makes the full one from it.
  record.setSkillID(skill.integer("id"));
  record.setMaxLvl(skill.integer("max_lvl"));
  // Unlike in other tables, the localised name comes first.
  record.Name = skill.has("name_id") ? skills.companionText(skill["name_id"].view()) : skill.text("name");
  record.SkillIcon = skill.text("skill_icon");
  record.Owner = StringToSkillOwner(skill["owner"].view());
  record.IsBothSide = skill.flag("is_both_side");
  record.setAttackRectWidth(skill.real("attack_rect_width"));
  record.setAttackRectHeight(skill.real("attack_rect_height"));
  record.setAttackRectX(skill.real("attack_rect_x"));
  record.setAttackRectY(skill.real("attack_rect_y"));
  record.setCastRangeX(skill.integer("cast_range_x"));
  record.setCastRangeY(skill.integer("cast_range_y"));
  record.setSKillType(stringToSkillType(skill["skilltype"].view()));
  record.setPetSkillType(skill.integer("is_commonskill"));
  record.setIsControl(skill.integer("is_control") != 0);
  readEffects(record, skill, effects);
}

// An argument without a list is filled in as "0", so the text gets all five at every level. The
// result is cut to 2023 bytes.
std::string describe(const Section& skill, int level) {
  const auto argument = [&](int number) { return atLevel(skill, numbered("canshu", number), level).text(); };
  return Utils::makeStr(skill.localised("desc"), argument(1), argument(2), argument(3), argument(4), argument(5))
      .substr(0, kLongestDescription);
}

/// What changes with the level.
void parseChangedFields(SkillCfgDef& record, const Section& skill, int level) {
  const auto item = [&](std::string_view key) { return atLevel(skill, key, level); };
  // An id of 10100 becomes 101000 and, at level 3, 101003. This must run once per record: a second
  // pass would take 101003 for a short id again.
  record.setSkillID(wrappedSum(SkillCfg::getFactorSkillID(record.getSkillID()), level));
  record.Desc = describe(skill, level);
  record.setPrevID(item("prev_id").atoi());
  record.setLearnLvl(item("learn_lvl").atoi());
  record.setNeedGold(item("need_gold").atoi());
  record.setBattlePoint(item("need_battle_point").atoi());
  record.setNeedPages(item("need_pages").atoi());
  record.setSkillCD(item("skill_cd").atof());
  record.setComCD(item("com_cd").atof());
  record.setUpFailAddProb(item("upfail_add_prob").atof());
  record.setTopTotalProb(item("top_total_prob").atof());
  int number = 0;
  // Effects has no gaps, so the place in the list, counted from 1, is the number in the column
  // names.
  for (SkillEffectVal& effect : record.Effects) {
    ++number;
    effect.setLastTime(item(numbered("last_time", number)).atof());
    effect.setAffectValue(item(numbered("affect_value", number)).atoi());
    effect.setAffectFloat(item(numbered("affect_float", number)).atof());
  }
}

}  // namespace

RowStore<SkillCfgDef> SkillCfg::mData;
std::unique_ptr<Table> SkillCfg::sSkillFile;
std::unique_ptr<Table> SkillCfg::sSkillEffectFile;

void SkillCfg::load(const std::string& skillPath, const std::string& effectsPath) {
  // Records built from the earlier tables go first, so a pointer got from getCfg must not be kept
  // across a load.
  mData.clear();
  sSkillFile = std::make_unique<Table>(skillPath, kTextsFile);
  sSkillEffectFile = std::make_unique<Table>(effectsPath);
}

int SkillCfg::getFactorSkillID(int id) {
  if (id > kLargestShortId || id < -kLargestShortId) return id;
  // Division truncates toward zero and the remainder takes the sign of the id, so -10103 gives
  // -101003, the mirror of 10103. The largest short id gives 9999099, far within int.
  return id / kShortIdFactor * SKILLID_MOD_FACTOR + id % kShortIdFactor;
}

SkillCfgDef SkillCfg::build(const Section& skill, int level, const Table& skills, const Table& effects) {
  SkillCfgDef record;
  parseUnchangeFields(record, skill, skills, effects);
  parseChangedFields(record, skill, level);
  return record;
}

std::unique_ptr<SkillCfgDef> SkillCfg::loadOneSkillFromFile(int id) {
  // Before load there are no tables, and every id counts as unknown.
  if (!sSkillFile || !sSkillEffectFile) return nullptr;
  // For 101003 the section is "10100" and the level 3. A negative id gives a level of 0 or less
  // and is turned away below.
  const std::string sectionName = std::to_string(id / SKILLID_MOD_FACTOR * kShortIdFactor);
  const Section skill = (*sSkillFile)[sectionName];
  const int level = id % SKILLID_MOD_FACTOR;
  if (!skill.exists() || level <= 0) return nullptr;
  if (level > skill.integer("max_lvl")) {
    fmt::print("Error!!!skill level bigger than max level,skill id:{}\n", id);
    return nullptr;
  }
  return std::make_unique<SkillCfgDef>(build(skill, level, *sSkillFile, *sSkillEffectFile));
}

void SkillCfgData::load(const std::string& skillPath, const std::string& effectsPath) {
  const Table skills(skillPath, kTextsFile);
  const Table effects(effectsPath);
  mRecords.clear();
  for (const Section& skill : skills) {
    // A higher level would run into the ids of the next skill.
    const int maxLevel = std::min(skill["max_lvl"].atoi(), SKILLID_MOD_FACTOR - 1);
    for (int level = 1; level <= maxLevel; ++level) {
      const SkillCfgDef record = SkillCfg::build(skill, level, skills, effects);
      // If two sections yield the same id, the later one stays.
      mRecords.keepLast(record.getSkillID(), record);
    }
  }
}
