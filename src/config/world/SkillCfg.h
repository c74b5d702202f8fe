#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/RowStore.h"
#include "config/world/SkillCfgDef.h"

class Section;
class Table;
struct SkillIncrBattle;

/// "skill.ini" and "skillEffects.ini". Loading only parses them; the record of a skill at a level is built when it is
/// first asked for. So even lookups write: they belong to the loading thread, and to the main thread after it.
class SkillCfg {
 public:
  static constexpr int sMaxSkillEffectNum = 5;

  static void load(const std::string& skillPath, const std::string& effectsPath);

  /// The full id of an id as data files write it: up to six digits, the last two are the level (10103 is 101003).
  /// Longer ids are full already.
  static int getFactorSkillID(int id);

  /// The record of a full id, which lives as long as the table; null for an unknown skill or level.
  static const SkillCfgDef* getCfg(int id);
  static const SkillCfgDef* getCfg(int id, bool& found);
  /// A record of the caller's own, or null.
  static std::unique_ptr<SkillCfgDef> loadOneSkillFromFile(int id);

  /// The skill's effects of a known kind whose target is in `mask`, a sum of SkillAffectTargetType.
  static std::vector<const SkillEffectVal*> GetEffectFuncByTargetType(int id, int mask);
  /// Adds to `bonus` the lasting increases that the skill gives to `type`.
  static void calcBattlePropFromSkill(int id, SkillAffectTargetType type, SkillIncrBattle& bonus);

  // These two see only the records that have been asked for.

  /// The ids whose owner, taken as bits, lies within `owner`.
  static std::vector<int> roleTotal(SkillOwner owner);
  /// Appends the three-digit numbers of the skills whose seven-digit id begins with 40 + `job`.
  static bool getCfgByRoleJob(int job, std::vector<int>& out);

 private:
  friend class SkillCfgData;

  static SkillCfgDef build(const Section& skill, int level, const Table& skills, const Table& effects);

  static RowStore<SkillCfgDef> mData;
  static std::unique_ptr<Table> sSkillFile;
  static std::unique_ptr<Table> sSkillEffectFile;
};

/// Every level of every skill, built at once. The game itself uses SkillCfg.
class SkillCfgData {
 public:
  void load(const std::string& skillPath, const std::string& effectsPath);

  const RowStore<SkillCfgDef>& records() const { return mRecords; }

 private:
  RowStore<SkillCfgDef> mRecords;
};

/// Does nothing: a place for a debugger to stop at.
inline void SkillCfgPrint() {}
