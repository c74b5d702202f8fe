#pragma once

#include <vector>

#include "config/Property.h"
#include "engine/scene/Node.h"

/// The cool-downs of one skill of a creature that has no buttons. Its timers run while it is in the scene.
class SkillColdingCell : public engine::Node {
 public:
  explicit SkillColdingCell(int skillId) : mSkillid(skillId) {}

  ZORQ_PROPERTY(int, Skillid)
  bool getColding() const;
  bool getComCding() const;
  bool isCoolding() const { return getColding() || getComCding(); }

  /// Each starts its time anew. The first two do nothing for a skill without a row.
  void starColdingSchedule();
  void retinueStartColdingSchedule();
  void starComCdingSchedule(float seconds);

 private:
  void wait(const char* timer, float seconds);
};

/// A creature's cells, which are its children: one for each skill that it has cast.
class SkillColdingCellMgr {
 public:
  explicit SkillColdingCellMgr(engine::Node& owner) : mOwner(owner) {}

  void addSkillColdingCells(int skillId);
  /// Starts the skill's cool-down, and the common one of the idle others.
  void objAutoPlaySkills(int skillId);
  void RetinueAutoPlaySkills(int skillId);
  bool skillIsCoolding(int skillId) const;
  bool hasSkillIsCoolding() const;
  void deleteAllSkillColdingCell();

 private:
  SkillColdingCell* cellOf(int skillId) const;
  void setOtherSkillComCd(const SkillColdingCell& cast, float seconds);

  engine::Node& mOwner;
  std::vector<engine::Handle<SkillColdingCell>> mCells;
};
