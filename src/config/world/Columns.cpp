/*
 * Reads column groups that recur in several tables, so that they are converted in one way
 * everywhere they are used.
 */
#include "config/world/Columns.h"

#include "config/world/SkillCfg.h"

BattleProp readBattleProp(const Section& row, std::string_view maxHpKey) {
  BattleProp prop;
  prop.setAtk(row.integer("atk"));
  prop.setDef(row.integer("def"));
  // Only the maximum is set here; a caller that needs current hit points or a level must set them
  // itself.
  prop.setMaxHp(row.integer(maxHpKey));
  prop.setHit(row.real("hit"));
  prop.setDodge(row.real("dodge"));
  prop.setCri(row.real("cri"));
  prop.setBeatCri(row.integer("beatCri"));
  prop.setCriHurt(row.integer("criHurt"));
  prop.setTenacity(row.integer("tenacity"));
  prop.setHolyHurt(row.integer("holyHurt"));
  prop.setHolyDef(row.integer("holyDef"));
  return prop;
}

std::vector<int> readSkillIds(const FieldList& list) {
  std::vector<int> ids = list.stricts();
  // Ids are converted in place, so order and repeats survive.
  for (int& id : ids) id = SkillCfg::getFactorSkillID(id);
  return ids;
}
