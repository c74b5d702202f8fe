// What skills, the guild, the title and cheering pets add to the main role's properties.

#include "config/guild/GuildCfgMgr.h"
#include "config/role/HonorCfg.h"
#include "config/world/SkillCfg.h"
#include "config/world/SkillIncrBattle.h"
#include "core/role/MainRole.h"
#include "hooks/GuildEvents.h"

namespace {

// A fresh record for each call holds one skill's bonus, which is then split between the fighting
// totals and the basic attributes.
void addSkillBonus(int skillId, BattleProp& battle, BaseProp& base) {
  SkillIncrBattle bonus;
  SkillCfg::calcBattlePropFromSkill(skillId, kForSelf, bonus);
  battle += bonus.mBattleProp;
  base += bonus.mBaseProp;
}

}  // namespace

void MainRole::calcGuildSkills(BattleProp& battle, BaseProp& base) const {
  for (const int skillId : mGuildSkillList) addSkillBonus(skillId, battle, base);
}

// Unlike the role's own bonus, this one stays in the caller's record and is asked for with
// kForPet, so the table can give pets other figures. An id of 0 is skipped.
void MainRole::calGuildSkillPropertyAdditionForPet(SkillIncrBattle& bonus) const {
  for (const int skillId : mGuildSkillList) {
    if (skillId != 0) SkillCfg::calcBattlePropFromSkill(skillId, kForPet, bonus);
  }
}

void MainRole::equipPassiveSkill(BattleProp& battle, BaseProp& base) const {
  for (const int skillId : mSkillList) {
    // The list mixes skills of several types. Only passive ones count here, and an id without a
    // row adds nothing.
    const SkillCfgDef* row = SkillCfg::getCfg(skillId);
    if (row && row->getSKillType() == SkillType::Passive) addSkillBonus(skillId, battle, base);
  }
}

void MainRole::calPropAddFromTitle(BattleProp& battle, BaseProp& base) const {
  // Title 0 means that none is worn, so there is no row to look up.
  if (getUseTitle() == 0) return;
  const HonorDef& title = *HonorCfgMgr::sTitleCfg.getCfg(getUseTitle());

  // The title's figures are gathered in a record of their own and added in one go, so what other
  // sources have already put into the totals is kept.
  BattleProp bonus;
  bonus.setAtk(title.getAtk());
  bonus.setDef(title.getDef());
  bonus.setMaxHp(title.getAddMaxHp());
  bonus.setHit(title.getHit());
  bonus.setDodge(title.getDodge());
  bonus.setCri(title.getCri());
  bonus.setBeatCri(title.getBeatCri());
  bonus.setCriHurt(title.getCriHurt());
  bonus.setTenacity(title.getTenacity());
  bonus.setHolyHurt(title.getHolyHurt());
  bonus.setHolyDef(title.getHolyDef());
  battle += bonus;

  BaseProp attributes;
  attributes.setStre(title.getStre());
  attributes.setInte(title.getInte());
  attributes.setPhys(title.getPhys());
  attributes.setCapa(title.getCapa());
  base += attributes;
}

// The guild's god raises fighting properties only, which is why the attributes are left unnamed
// and untouched.
void MainRole::calcGuildGad(BattleProp& battle, BaseProp& /*base*/) const {
  if (mGuildID == 0) return;
  // The row depends on both the guild's level and the member's rank; a pair without one leaves the
  // totals as they were.
  const GuildGadDef* god = GuildCfgMgr::getGadDef(guildLevelNow(), getGuildMemberRank());
  if (!god) return;
  BattleProp bonus;
  bonus.setAtk(static_cast<float>(god->getAtk()));
  bonus.setDef(static_cast<float>(god->getDef()));
  bonus.setMaxHp(static_cast<float>(god->getAddMaxHp()));
  bonus.setHit(god->getHit());
  bonus.setDodge(god->getDodge());
  battle += bonus;
}
