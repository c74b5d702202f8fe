/*
 * Prepares the main character and its companions for another scene. dressForScene settles the
 * character's looks: it ends a lent arena role, then chooses clothes, costume and mount effect.
 * joinParty decides which members enter, sets their camp and control, and puts the admitted ones
 * into the scene. A lent role passes through SynArenaMgr: synPvpRoleFashionChange stores the
 * character's own look there, and the next change that leaves SyncArena takes it out again.
 * Game::mMainRole must be set before either entry point is called.
 */
#include "app/game/SceneChange.h"

#include <algorithm>
#include <optional>

#include "app/game/Game.h"
#include "app/game/SceneFighters.h"
#include "common/Random.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/SoulStarSkillDataCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/PetMonster.h"
#include "core/object/RetinueObjInScene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "features/arena/Arena.h"
#include "features/mount/Mount.h"
#include "features/retinue/Retinue.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/Wing.h"
#include "hooks/Events.h"
#include "hooks/ModeEvents.h"

namespace {

// Each costume gets this same weight, so three of them give {10, 10, 10} and equal chances.
constexpr int kCostumeWeight = 10;

void faceRight(MainRole& role) {
  role.setOrient(ObjOrientation::Right);
  if (Graph* light = role.getAttackLights()) light->setOrient(ObjOrientation::Right);
}

void loadMissingAttackLight(MainRole& role) {
  if (role.getAttackLights()) return;
  role.loadAttackLight(role.getObjType(), RoleAwakeCfg::getRoleAwakeLightResId(role.getJob(), role.getRoleAwakeLvl()));
}

/// The town body is worn in towns only.
void dressAsUsual(MainRole& role, const SceneChange& change) {
  WardrobeMgr& wardrobe = *WardrobeMgr::mCurrent;
  const int townBody = wardrobe.getCurrentCityBodyFashion();
  // Without a town body there is nothing to swap, and only a missing light is loaded. With one, a
  // change that neither returns to town nor sets out keeps the clothes as they are and just turns
  // the role to the right.
  if (townBody <= 0) {
    loadMissingAttackLight(role);
  } else if (change.returnsToTown()) {
    wardrobe.rolechangeCloth(townBody, BodyPart::TownBody);
    role.rebuildArmature();
  } else if (change.setsOut()) {
    wardrobe.rolechangeCloth(wardrobe.getCurrentBodyFashion(), BodyPart::WholeBody);
    loadMissingAttackLight(role);
    role.rebuildArmature();
  }
  faceRight(role);
}

void putOnCostume(MainRole& role, int sceneId) {
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(sceneId);
  // An empty list must end here, since the draw below is used as an index into it. The role then
  // keeps its usual clothes.
  if (!copy || copy->roleFashions.empty()) return;

  const std::vector<int> weights(copy->roleFashions.size(), kCostumeWeight);
  role.changeCloth(BodyPart::TownBody, copy->roleFashions[getRand(weights)]);
  role.setCityFashion(true);
  role.stopShowWingsEffect();
  role.standStrongly("stand");
  role.setObjNameIsShow(false);
}

void showWornWings(MainRole& role) {
  if (!WingMgr::mCurrent || WingMgr::mCurrent->wornWing() == 0) return;
  role.startShowWingsEffect(WingMgr::mCurrent->getCurrentWingsResID(), role.getJob(), role.getSex());
  role.showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(WingMgr::mCurrent->refinementStage()));
}

void takeOffCostume(MainRole& role) {
  WardrobeMgr& wardrobe = *WardrobeMgr::mCurrent;
  // The town body goes before the normal body fashion, which is worn only when no town body is
  // set. The armature is rebuilt once, after body and weapon are both changed.
  if (const int townBody = wardrobe.getCurrentCityBodyFashion(); townBody > 0) {
    wardrobe.rolechangeCloth(townBody, BodyPart::TownBody);
  } else {
    wardrobe.rolechangeCloth(wardrobe.getCurrentBodyFashion(), BodyPart::WholeBody);
  }
  wardrobe.rolechangeCloth(wardrobe.getCurrentWeaponFashion(), BodyPart::Weapon);
  role.rebuildArmature();
  role.setOrient(ObjOrientation::Right);
  role.setObjNameIsShow(true);
  showWornWings(role);
}

SynArenaMgr* realTimeArena() { return SynArenaMgr::mCurrent; }

/// The character as it was before the arena lent it a role: its template, looks and skills, and its wings.
void giveBackOwnLook(MainRole& role, const SynArenaOwnLook& look) {
  WardrobeMgr& wardrobe = *WardrobeMgr::mCurrent;
  // Template, job and sex come first, because the attack light further down is looked up by the
  // role's job.
  role.setObjTpltID(look.templateId);
  role.setJob(look.job);
  role.setSex(look.sex);
  wardrobe.setWearedFashionID(look.townBodyFashion, BodyPart::TownBody);
  wardrobe.rolechangeCloth(look.bodyFashion, BodyPart::WholeBody);
  wardrobe.rolechangeCloth(look.weaponFashion, BodyPart::Weapon);
  role.rebuildArmature();
  // A light that exists was loaded for the lent job, so it is loaded anew rather than kept, as
  // loadMissingAttackLight would do.
  if (role.getAttackLights()) {
    role.loadAttackLight(role.getObjType(),
                         RoleAwakeCfg::getRoleAwakeLightResId(role.getJob(), role.getRoleAwakeLvl()));
  }
  role.mEquipSkills = look.skills;
  showWornWings(role);
}

/// Leaving the synchronised arena ends its lent role.
void leaveArenaRole(MainRole& role, const SceneChange& change) {
  SynArenaMgr* arena = realTimeArena();
  if (change.from != SceneType::SyncArena || !arena) return;
  // takeOwnLook stands first in the condition's path, so the stored look is taken out even when
  // keepsOwnLook then leaves it unused. It is empty when no look was stored, and the character
  // stays as it is.
  if (std::optional<SynArenaOwnLook> look = arena->takeOwnLook(); look && !arena->keepsOwnLook()) {
    giveBackOwnLook(role, *look);
  }
  arena->arenaLeft();
}

/// Who enters a scene.
struct Party {
  // The order of the fields matters, because partyFor fills some parties by position: role, pet,
  // retinue, cutePet.
  bool role = true;
  bool pet = true;
  bool retinue = true;
  bool cutePet = true;
};

// Named scenes are decided before isArenaRole is looked at, which counts only in the default case.
// A TortureCopy whose entry has withpet set and the other two unset gives {true, true, false,
// false}; one without an entry admits the role alone.
Party partyFor(const SceneChange& change) {
  constexpr Party kAlone{.pet = false, .retinue = false, .cutePet = false};
  switch (change.to) {
    case SceneType::PetArena:
    case SceneType::PetEliteCopy: return {false, false, false, false};
    case SceneType::PetAdventure:
    case SceneType::VientianeTower: return {.pet = false};
    case SceneType::CatcherGiftCopy: return kAlone;
    case SceneType::TortureCopy: {
      const TortureCopyCfgDef* copy = TortureCopyCfg::getTortureCopyCfgDefByCopyId(change.sceneId);
      return copy ? Party{true, copy->withpet, copy->withretinue, copy->withcutepet} : kAlone;
    }
    default: return change.isArenaRole ? kAlone : Party();
  }
}

void bring(LivingObject& member, GroupInfor camp, bool admitted, int sceneId) {
  member.setGroupInfor(camp);
  member.setCtrlMode(ObjCtrlMode::Local);
  member.setIsNeedShow(true);  // one that a town left off the screen would stay frozen, for only towns thaw it
  member.setVisible(admitted);
  // A member that stays out has its camp and control set all the same, but is hidden, keeps its
  // former scene ID and does not join.
  if (!admitted) return;
  member.setSceneID(sceneId);
  SceneManager::objJoinScene(&member);
}

void armSoulStars(const MainRole& role, PetMonster& pet, SceneType type) {
  const std::vector<int>& without = SoulStarSkillDataCfg::_common_ignoreCopyTypes;
  std::vector<SoulStarSkillParam> skills;
  if (std::find(without.begin(), without.end(), static_cast<int>(type)) == without.end()) {
    for (const obj_soulstar_skill* skill : role.mEquipSoulStarSkills) {
      skills.push_back({skill->skillId, skill->stage, skill->level});
    }
  }
  // For a scene type on the ignore list, init still runs, with an empty list, so that the pet is
  // set up with no soul star skills there.
  pet.mSoulStarSkillMod->init(skills);
}

}  // namespace

bool entersArenaRole(SceneType to) {
  const SynArenaMgr* arena = realTimeArena();
  return to == SceneType::SyncArena && arena && !arena->keepsOwnLook();
}

void dressForScene(const SceneChange& change) {
  MainRole& role = *Game::mMainRole;
  // The lent role must end before anything else. On a change from one arena scene to another, the
  // lent look would otherwise be stored as the character's own.
  leaveArenaRole(role, change);
  if (change.isArenaRole) {
    Game::synPvpRoleFashionChange();
  } else {
    dressAsUsual(role, change);
  }
  // The costume goes on over the usual dress. Moving between two such scenes puts on a new one
  // without taking the old one off first.
  if (change.to == SceneType::CatcherGiftCopy) {
    putOnCostume(role, change.sceneId);
  } else if (change.from == SceneType::CatcherGiftCopy) {
    takeOffCostume(role);
  }
  if (MountMgr::mCurrent && MountMgr::mCurrent->mount().rideState == 1) {
    if (change.returnsToTown()) {
      role.showRoleMountEffect(MountMgr::mCurrent->mount().rideMountId);
    } else if (change.setsOut()) {
      role.stopRoleMountEffect();
    }
  }
}

void Game::synPvpRoleFashionChange() {
  SynArenaMgr* arena = realTimeArena();
  const RoleTpltCfg* lent = arena ? RoleTpltCfg::getCfg(arena->getRoleType()) : nullptr;
  if (!lent) return;  // a role that the templates lack: the character fights as itself
  MainRole& role = *mMainRole;
  WardrobeMgr& wardrobe = *WardrobeMgr::mCurrent;
  // The look must be stored before the setters below run, for after them the role's getters would
  // return the lent values.
  arena->keepOwnLook({.templateId = role.getTpltID(),
                      .job = role.getJob(),
                      .sex = role.getSex(),
                      .bodyFashion = wardrobe.getCurrentBodyFashion(),
                      .townBodyFashion = wardrobe.getCurrentCityBodyFashion(),
                      .weaponFashion = wardrobe.getCurrentWeaponFashion(),
                      .skills = role.mEquipSkills});
  role.setObjTpltID(lent->id);
  role.setJob(lent->job);
  role.setSex(lent->sex);
  // A body fashion of 0 means that the arena has none chosen, and the lent job and sex then decide
  // the original one.
  const int body = arena->getCurrentBodyFashion();
  wardrobe.synPvpRoleChangeCloth(body != 0 ? body : WardrobeMgr::getOriginalFashion(lent->job, lent->sex),
                                 BodyPart::WholeBody);
  wardrobe.synPvpRoleChangeCloth(arena->getCurrentWeaponFashion(), BodyPart::Weapon);
  role.rebuildArmature();
  faceRight(role);
  if (role.getAttackLights()) {
    role.loadAttackLight(role.getObjType(),
                         RoleAwakeCfg::getRoleAwakeLightResId(role.getJob(), role.getRoleAwakeLvl()));
    // The light has just been loaded, after the first turn, so it is turned here as well.
    faceRight(role);
  }
  role.stopShowWingsEffect();
  role.mEquipSkills.clear();
  for (const int skill : arena->selectedSkills()) {
    // The list's size before each insertion serves as the slot: skills 701 and 702 get slots 0 and
    // 1. The list must therefore be cleared first.
    role.mEquipSkills.emplace_back(skill, static_cast<int>(role.mEquipSkills.size()));
  }
}

void joinParty(const SceneChange& change) {
  MainRole& role = *Game::mMainRole;
  const Party party = partyFor(change);
  bring(role, fighterOf(eGroupType::Player), party.role, change.sceneId);

  if (PetMonster* pet = role.getPet()) {
    // A change to Town leaves the pet's soul star skills as they were.
    if (change.to != SceneType::Town) armSoulStars(role, *pet, change.to);
    if (party.pet) pet->resetPetState();
    bring(*pet, fighterOf(eGroupType::Player), party.pet, change.sceneId);
    // Skill cooldowns are dropped even for a pet that stays out, and likewise for the retinue
    // below.
    pet->deleteSkillColdingCellList();
  }
  if (Monster* retinue = role.getRetinue()) {
    if (party.retinue) retinue->reset();
    bring(*retinue, bystanderOf(eGroupType::Player), party.retinue, change.sceneId);
    // The cast fails for a retinue that is a plain Monster, which then gets only the general reset
    // above.
    if (auto* follower = dynamic_cast<RetinueObjInScene*>(retinue); follower && party.retinue) {
      follower->resetRetinueObjState();
      if (RetinueMgr::mCurrent) RetinueMgr::mCurrent->reloadSceneRetinue(*follower);
      follower->clearSkillHasReleaseList();
    }
    retinue->deleteSkillColdingCellList();
  }
  if (change.to == SceneType::Town || change.to == SceneType::VientianeTower) {
    role.removeCutePetFromScene();  // the cute pets' feature brings the right one as the party joins the scene
  } else if (LivingObject* cutePet = role.getCutePet()) {
    if (party.cutePet) cutePet->reset();
    bring(*cutePet, bystanderOf(eGroupType::Player), party.cutePet, change.sceneId);
  }
  // Published last, so that listeners find the members already brought in.
  events::publish(PartyJoinedScene{change.to});
}
