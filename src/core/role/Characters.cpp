/*
 * Turns another player's record into a fighter standing in the scene. The template row named by
 * the record is looked up first, since job, sex and the new role itself depend on it. The role is
 * then created, given its look and its strength, placed and turned, and its AI is started once its
 * figures and position are set. The helpers keep no state of their own: whatever they read comes
 * from the record or the template.
 */
#include "core/role/Characters.h"

#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/object/ScenePlacing.h"
#include "core/role/OtherRoleData.h"
#include "core/role/Role.h"
#include "engine/base/Diagnostics.h"

namespace {

// Job and sex come from the template, not the record, so the weapon and wings shown fit the
// template that the role was built from.
void takeLook(Role& role, const OtherRoleData& data, const RoleTpltCfg& tplt) {
  // A fashion covers the real weapon: fashion 7 over weapon 5 shows 7, while fashion 0 shows 5.
  role.changeCloth(BodyPart::Weapon, data.weaponFashionId > 0 ? data.weaponFashionId : data.weaponId, tplt.job);
  role.startShowWingsEffect(WingsInforCfg::getResIDByWingsidAndDyeinid(data.wingsId, data.wingsDyeId), tplt.job,
                            tplt.sex);
  role.showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(data.wingsRefineLvl));
  role.setObjTpltID(data.templateId);
  role.setJob(tplt.job);
  role.setSex(tplt.sex);
  role.setName(data.name);
  role.setEnchantId(data.enchantId);
  role.setEnchantLvl(data.enchantLvl);
  role.setRoleAwakeLvl(data.awakeLvl);
}

void takeStrength(Role& role, const OtherRoleData& data) {
  role.setLvl(data.level);
  role.setBattleForce(data.battleForce);
  // The record's one health figure serves as both current and maximum, so the fighter starts at
  // full health whatever its origin maximum.
  role.setHp(data.hp);
  role.setMaxHp(data.hp);
  role.setOriginMaxHp(data.originMaxHp);
  role.setChangedHp(0);
  role.setAtk(data.atk);
  role.setDef(data.def);
  role.setHit(static_cast<float>(data.hit));
  role.setDodge(static_cast<float>(data.dodge));
  role.setCri(static_cast<float>(data.cri));
  role.setBeatCri(data.beatCri);
  role.setCriHurt(data.criHurt);
  role.setTenacity(data.tenacity);
  role.setHolyHurt(data.holyHurt);
  role.setHolyDef(data.holyDef);
  role.mSoulStarSkills = data.soulStarSkills;
  // Emptied first, so that the role holds just the record's skills, in the record's order.
  role.mEquipSkills.clear();
  for (int skillId : data.skillIds) role.mEquipSkills.emplace_back(skillId, 0);
}

}  // namespace

Role* createCharacter(const OtherRoleData& data, eGroupType side, engine::Point position) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(data.templateId);
  // Tested before anything is created, so a failure leaves nothing behind in the scene.
  if (!tplt) {
    engine::reportFault("role_tplt.ini has no row {}", data.templateId);
    return nullptr;
  }

  const int awakeLight = RoleAwakeCfg::getRoleAwakeLightResId(tplt->job, data.awakeLvl);
  Role* role = Role::create(data.roleId, tplt, data.bodyItemId, awakeLight, false);
  takeLook(*role, data, *tplt);
  takeStrength(*role, data);
  placeInScene(*role, position);
  showFighterName(*role);
  role->setOrient(side == eGroupType::Enemy ? ObjOrientation::Left : ObjOrientation::Right);
  role->RolesAIStart();
  role->setGroupInfor(fighterOf(side));
  return role;
}
