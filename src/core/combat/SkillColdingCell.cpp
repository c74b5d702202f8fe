/*
 * Keeps cool-downs as named timers that run nothing: a skill is cooling for as long as one of its
 * two timers is scheduled. A cell has to be added before a cast can start its time, since the
 * manager passes over ids that have none.
 */
#include "core/combat/SkillColdingCell.h"

#include <algorithm>
#include <cmath>

#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"

namespace {

constexpr const char* kOwnTimer = "cool-down";
constexpr const char* kCommonTimer = "common cool-down";

}  // namespace

bool SkillColdingCell::getColding() const { return isScheduled(kOwnTimer); }

bool SkillColdingCell::getComCding() const { return isScheduled(kCommonTimer); }

void SkillColdingCell::wait(const char* timer, float seconds) {
  // Drops what is left of an earlier wait, so the full time runs again.
  unschedule(timer);
  scheduleOnce(timer, seconds, [] {});
}

void SkillColdingCell::starColdingSchedule() {
  if (const SkillCfgDef* skill = SkillCfg::getCfg(mSkillid)) wait(kOwnTimer, skill->getSkillCD());
}

void SkillColdingCell::retinueStartColdingSchedule() {
  // Retinue rows are found by the id without its remainder: with a factor of 100, 1203 would look
  // up 1200.
  const RetinueSkillDef* skill = RetinueCfg::getRetinueSkillCfg(mSkillid - mSkillid % SKILLID_MOD_FACTOR);
  if (skill) wait(kOwnTimer, std::trunc(skill->getCoolingTime()));
}

void SkillColdingCell::starComCdingSchedule(float seconds) { wait(kCommonTimer, seconds); }

SkillColdingCell* SkillColdingCellMgr::cellOf(int skillId) const {
  for (SkillColdingCell* cell : mCells) {
    if (cell->getSkillid() == skillId) return cell;
  }
  return nullptr;
}

void SkillColdingCellMgr::addSkillColdingCells(int skillId) {
  if (skillId != 0 && !cellOf(skillId)) mOwner.addChild(mCells.emplace_back(engine::make<SkillColdingCell>(skillId)));
}

void SkillColdingCellMgr::objAutoPlaySkills(int skillId) {
  SkillColdingCell* cell = cellOf(skillId);
  const SkillCfgDef* skill = SkillCfg::getCfg(skillId);
  if (!cell || !skill) return;
  cell->starColdingSchedule();
  // Cut to whole seconds before the test, so 0.8 starts no common cool-down and 1.8 starts one of
  // 1 second.
  if (const float common = std::trunc(skill->getComCD()); common != 0) setOtherSkillComCd(*cell, common);
}

void SkillColdingCellMgr::setOtherSkillComCd(const SkillColdingCell& cast, float seconds) {
  for (SkillColdingCell* cell : mCells) {
    // A cell that is already cooling keeps its remaining time, even when the common one is longer.
    if (cell != &cast && !cell->isCoolding()) cell->starComCdingSchedule(seconds);
  }
}

void SkillColdingCellMgr::RetinueAutoPlaySkills(int skillId) {
  if (SkillColdingCell* cell = cellOf(skillId)) cell->retinueStartColdingSchedule();
}

bool SkillColdingCellMgr::skillIsCoolding(int skillId) const {
  return cellOf(skillId) && cellOf(skillId)->isCoolding();
}

bool SkillColdingCellMgr::hasSkillIsCoolding() const {
  return std::any_of(mCells.begin(), mCells.end(), [](const auto& cell) { return cell->isCoolding(); });
}

void SkillColdingCellMgr::deleteAllSkillColdingCell() {
  // The owner holds the cells as children too, so clearing the list alone would leave them there.
  for (SkillColdingCell* cell : mCells) cell->removeFromParent();
  mCells.clear();
}
