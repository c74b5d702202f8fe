// The fighters of a synchronised scene: the main character's side as the server numbers it, the objects that the
// server moves, and how a sync id is looked up.

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Log.h"
#include "config/pet/PetCfg.h"
#include "config/role/RetinueCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/object/RetinueObjInScene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "protocol/records/Role.h"

namespace {

// Names over heads are white for the main character's group and red for any other group.
constexpr engine::Color kPartnerName{255, 255, 255};
constexpr engine::Color kEnemyName{255, 0, 0};
constexpr std::int64_t kMillisecondsPerSecond = 1000;

/// Turns the server's facing into one of ours; None for a number that names no direction.
ObjOrientation orientationOf(int facing) {
  // The check comes before the cast and takes None as the lowest value and DownRight as the
  // highest, so a direction added beyond DownRight would read as None until this bound moves.
  if (facing < static_cast<int>(ObjOrientation::None) || facing > static_cast<int>(ObjOrientation::DownRight))
    return ObjOrientation::None;
  return static_cast<ObjOrientation>(facing);
}

void face(LivingObject& object, int facing) {
  // With a facing of None or an unknown number, the object keeps the orientation that it has.
  if (const ObjOrientation orient = orientationOf(facing); orient != ObjOrientation::None) object.setOrient(orient);
}

/// A coordinate that is no number reads 0.
engine::Point pointOf(const obj_pos_info& position) {
  // Each coordinate is judged alone: (NaN, 120) becomes (0, 120), and infinities become 0 as well.
  const auto number = [](float value) { return std::isfinite(value) ? value : 0.0f; };
  return {number(position.x), number(position.y)};
}

/// Whole seconds; none below one.
void makeInvincible(LivingObject& object, std::int64_t milliseconds) {
  // The division drops the remainder: 2999 ms gives 2 seconds, while 999 ms gives 0 and returns
  // before any state is touched.
  const std::int64_t seconds = milliseconds / kMillisecondsPerSecond;
  if (seconds <= 0) return;
  object.setIsInvincibleState(true);
  // The limit is applied while the value still has 64 bits, so a huge duration becomes the largest
  // int instead of changing its value in the cast.
  object.setInvincibleTimes(static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
  object.showInvincibleSatrtState();
}

}  // namespace

// The main character's side

void SyncFightingMgr::setMyselfData(const obj_worldrole_info& role, const obj_pos_info& position) {
  MainRole* self = World::mMainRole;
  if (!self) return;
  // From here on isMyself() and getObj4SyncID() recognise the main character by this id.
  self->setSyncID(position.syncId);
  self->setPosition(pointOf(position));
  self->setMaxHp(role.maxHp);
  self->setHp(role.maxHp);
  // addRole2Scene() and addPet2Scene() compare with this group once, when they add a fighter, so
  // it has to be set before they run for partners and enemies to be told apart.
  self->setGroupID(role.groupId);
  face(*self, position.facing);
  mNames[position.syncId] = self->getName();
  makeInvincible(*self, role.invincibleMs);
  // Published last, so that a listener that reads the character finds the new health already in
  // place.
  events::publish(MainRoleHpChanged{});
}

// Updates the pet that the main character already has and creates none; without a pet the message
// has no effect.
void SyncFightingMgr::setMyPetData(const obj_worldpet_info& pet, const obj_pos_info& position, int mode) {
  PetMonster* own = World::mMainRole ? World::mMainRole->getPet() : nullptr;
  if (!own) return;
  own->setMaxHp(pet.maxHp);
  own->setHp(pet.hp);
  own->setSyncID(position.syncId);
  own->setPosition(pointOf(position));
  // The number is checked before the cast, with Local and Own as the ends of the range; anything
  // outside falls back to Own.
  const bool knownMode = mode >= static_cast<int>(ObjCtrlMode::Local) && mode <= static_cast<int>(ObjCtrlMode::Own);
  own->setCtrlMode(knownMode ? static_cast<ObjCtrlMode>(mode) : ObjCtrlMode::Own);
  own->deleterefreshHpSchedule();
  own->setGroupID(pet.groupId);
  face(*own, position.facing);
  makeInvincible(*own, pet.invincibleMs);
}

// Only the sync id is taken from `position`; its coordinates and facing are not applied here. The
// id is what isMyRetinue() compares later.
void SyncFightingMgr::setMyRetiuneData(const obj_worldretinue_info& retinue, const obj_pos_info& position) {
  Monster* own = World::mMainRole ? World::mMainRole->getRetinue() : nullptr;
  if (!own) return;
  own->setSyncID(position.syncId);
  own->setCtrlMode(ObjCtrlMode::Own);
  own->setGroupID(retinue.groupId);
}

void SyncFightingMgr::setMyCutePetData(const obj_worldcutepet_info& cutePet, const obj_pos_info& position) {
  LivingObject* own = World::mMainRole ? World::mMainRole->getCutePet() : nullptr;
  if (!own) return;
  own->setSyncID(position.syncId);
  own->setCtrlMode(ObjCtrlMode::Own);
  own->setGroupID(cutePet.groupId);
  // getCutePet() is used as a plain LivingObject here, so the reset needs the cast and is skipped
  // for an object of another class.
  if (auto* companion = dynamic_cast<CutePetObjInScene*>(own)) companion->reSetCutePetObjState();
}

// The others

void SyncFightingMgr::addRole2Scene(const obj_worldrole_info& info, const obj_pos_info& position) {
  MainRole* self = World::mMainRole;
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(info.templateId);
  if (!self || !tplt)
    return Log::warn("the fighter {} is not shown: there is no role template {}", position.syncId, info.templateId);
  // The role already shown stays as it is, and none of the new values reach it. Without this
  // return a second role would join the scene and take the first one's place in mRoles.
  if (getRole4SyncID(position.syncId)) return;  // the server told of it twice

  const int awakeLight = RoleAwakeCfg::getRoleAwakeLightResId(tplt->job, info.awakeLvl);
  Role* role = Role::create(info.roleId, tplt, info.bodyFashionId, awakeLight, false);
  if (!role) return;
  if (info.bodyFashionId != 0) role->changeCloth(BodyPart::WholeBody, info.bodyFashionId, tplt->job);
  // A weapon fashion hides the real weapon: fashion 0 with weapon 31 shows 31, fashion 7 with
  // weapon 31 shows 7.
  role->changeCloth(BodyPart::Weapon, info.weaponFashionId != 0 ? info.weaponFashionId : info.weaponId, tplt->job);
  role->startShowWingsEffect(WingsInforCfg::getResIDByWingsidAndDyeinid(info.wingsId, info.wingsDyeId), tplt->job,
                             tplt->sex);
  role->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(info.wingsRefineLvl));

  role->setSceneID(self->getSceneID());
  role->setObjTpltID(info.templateId);
  role->setJob(tplt->job);
  role->setSex(tplt->sex);
  role->setName(info.name);
  role->setLvl(info.level);
  role->setVipLvl(info.vipLvl);
  role->setUseTitle(info.titleId);
  role->mGuildName = info.guildName;
  role->mGuildPos = info.guildPos;
  role->setPosition(pointOf(position));
  role->setMaxHp(info.maxHp);
  role->setHp(info.hp);
  SceneManager::objJoinScene(role);
  face(*role, position.facing);
  role->setCtrlMode(ObjCtrlMode::Remote);
  role->setSyncID(position.syncId);
  role->setGroupID(info.groupId);
  role->setEnchantId(info.enchantId);
  role->setEnchantLvl(info.enchantLvl);
  role->setRoleAwakeLvl(info.awakeLvl);
  // Worked out once and stored; getMyParter() and isEmenyClear() rely on this flag and don't
  // compare groups again.
  role->mIsTeammate = info.groupId == self->getGroupID();
  role->showNameOverHead(role->mIsTeammate ? kPartnerName : kEnemyName, Role::kNameFontSize);
  makeInvincible(*role, info.invincibleMs);
  // Pets, retinues and cute pets find their owner through this entry, so a role has to be added
  // before its companions.
  mRoles[position.syncId] = role;
  mNames[position.syncId] = info.name;
}

// Does nothing unless the owner is already in mRoles and both configuration rows exist.
void SyncFightingMgr::addPet2Scene(const obj_worldpet_info& info, const obj_pos_info& position) {
  Role* owner = getRole4SyncID(info.ownerSyncId);
  const PetCfgDef* row = PetCfg::getCfg(info.templateId);
  // The lookup takes two steps: the pet's template gives a monster template, whose row supplies
  // the model and the fighting attributes.
  const MonsterCfgDef* monster = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  if (!owner || !monster) return;

  auto* pet = ObjMgr::createAs<PetMonster>(ObjType::Pet, monster->resID);
  pet->setPosition(pointOf(position));
  face(*pet, position.facing);
  pet->setTpltID(info.templateId);
  pet->mPetTpltID = info.templateId;
  pet->mPetCfg = row;
  pet->setStagevalue(row->getStageBorn());
  pet->setMonterTpltID(row->getMonsterTpltID());
  pet->InitOtherAttributes(monster);
  pet->mAttackTimes = monster->attackDelayTimes;  // its blows' hit delays
  pet->setName(row->name);
  pet->mQuality = row->getQua();
  pet->mGrowthType = monster->getGrowthType();
  pet->setSyncID(position.syncId);
  pet->setCtrlMode(ObjCtrlMode::Remote);
  pet->setGroupID(info.groupId);
  pet->setMaxHp(info.maxHp);
  pet->setHp(info.hp);
  pet->setLvl(info.level);
  // The pet gets no map entry of its own: getObj4SyncID() reaches it through its owner, so this
  // call is what makes its sync id resolvable.
  owner->setPet(pet);
  const bool partner = World::mMainRole && info.groupId == World::mMainRole->getGroupID();
  pet->showNameOverHead(partner ? kPartnerName : kEnemyName, Role::kNameFontSize);
  makeInvincible(*pet, info.invincibleMs);
}

// Unlike a role, a monster whose sync id is already in use by another monster replaces the older
// one.
void SyncFightingMgr::addMonster2Scene(const obj_worldnpc_info& info, const obj_pos_info& position) {
  MainRole* self = World::mMainRole;
  if (!self) return;
  if (getObj4SyncID(position.syncId)) {
    // The id may also belong to a role or a companion; those are not in mMonsters and stay
    // untouched.
    if (const auto known = mMonsters.find(position.syncId); known != mMonsters.end()) {
      if (Monster* old = known->second) {
        old->removeAllSkillAction();
        SceneManager::objLeaveScene(old);
      }
      // Erasing invalidates `known`, so it comes after the last use of the entry.
      mMonsters.erase(known);
    }
  }
  const MonsterCfgDef* row = MonsterCfg::getCfg(info.monsterId);
  // The older monster is already gone at this point, so an unknown monster id leaves nothing under
  // this sync id.
  if (!row) return Log::warn("the fighter {} is not shown: there is no monster {}", position.syncId, info.monsterId);

  auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, row->resID);
  monster->MonsterInit(info.monsterId);
  monster->setPosition(pointOf(position));
  monster->setSceneID(self->getSceneID());
  // The area is looked up from the monster's position, so this has to follow setPosition().
  if (World::mMapLayer) monster->mAreaRect = World::mMapLayer->getArea(monster->getPosition());
  monster->setGroupID(info.groupId);
  monster->setHp(info.hp);
  monster->setMaxHp(info.maxHp);
  monster->setSyncID(position.syncId);
  face(*monster, position.facing);
  monster->setCtrlMode(ObjCtrlMode::Remote);
  SceneManager::objJoinScene(monster);
  mMonsters[position.syncId] = monster;
}

// The retinue hangs on its owner and has no map entry, so the owner must be known first.
// `position` supplies only the sync id.
void SyncFightingMgr::addRetiune2Scene(const obj_worldretinue_info& info, const obj_pos_info& position) {
  Role* owner = getRole4SyncID(info.ownerSyncId);
  if (!owner) return;
  RetinueObjInScene* retinue =
      RetinueObjInScene::create(0, RetinueCfg::getRetinueModCfg(info.modelId), info.outlineLvl);
  if (!retinue) return;
  retinue->setSyncID(position.syncId);
  retinue->setCtrlMode(ObjCtrlMode::Remote);
  retinue->setGroupID(info.groupId);
  owner->setRetinueBiologyInScene(retinue);
  // The facing comes from the owner, not from the server's position record.
  retinue->setRetinueObjOrient(owner->getOrient());
}

// Works as addRetiune2Scene() does: the owner must be in mRoles, and the facing is copied from it.
void SyncFightingMgr::addCutePet2Scene(const obj_worldcutepet_info& info, const obj_pos_info& position) {
  Role* owner = getRole4SyncID(info.ownerSyncId);
  if (!owner) return;
  CutePetObjInScene* cutePet = CutePetObjInScene::createWithStage(info.stage);
  if (!cutePet) return;
  cutePet->setSyncID(position.syncId);
  cutePet->setCtrlMode(ObjCtrlMode::Remote);
  cutePet->setGroupID(info.groupId);
  owner->setCutePetBiologyInScene(cutePet);
  cutePet->setCutePetObjOrient(owner->getOrient());
}

// Who is who

bool SyncFightingMgr::isMyself(const obj_worldrole_info& role) const {
  // Compares the server's instance id and not the sync id, so it can answer before setMyselfData()
  // has assigned one.
  return World::mMainRole && role.roleId == World::mMainRole->getServerInstID();
}

bool SyncFightingMgr::isMyself(const obj_pos_info& position) const { return isMyself(position.syncId); }

bool SyncFightingMgr::isMyself(int syncId) const { return World::mMainRole && World::mMainRole->getSyncID() == syncId; }

bool SyncFightingMgr::isMyPet(int syncId) const {
  const LivingObject* pet = World::mMainRole ? World::mMainRole->getPet() : nullptr;
  return pet && pet->getSyncID() == syncId;
}

bool SyncFightingMgr::isMyRetinue(int syncId) const {
  const LivingObject* retinue = World::mMainRole ? World::mMainRole->getRetinue() : nullptr;
  return retinue && retinue->getSyncID() == syncId;
}

bool SyncFightingMgr::isMyCutePet(int syncId) const {
  const LivingObject* cutePet = World::mMainRole ? World::mMainRole->getCutePet() : nullptr;
  return cutePet && cutePet->getSyncID() == syncId;
}

// The main character counts as its own partner, since the groups are equal; a null object does
// not.
bool SyncFightingMgr::isMyPartner(const LivingObject* object) const {
  return object && World::mMainRole && object->getGroupID() == World::mMainRole->getGroupID();
}

Role* SyncFightingMgr::getRole4SyncID(int syncId) const {
  const auto found = mRoles.find(syncId);
  return found != mRoles.end() ? found->second.get() : nullptr;
}

// Searches the main character's side first, then the other roles with their pets and retinues, and
// the monsters last. Returns null when nobody has the id.
LivingObject* SyncFightingMgr::getObj4SyncID(int syncId) const {
  if (syncId == 0) return nullptr;  // the id of everything outside a synchronised scene
  if (MainRole* self = World::mMainRole) {
    if (isMyself(syncId)) return self;
    if (isMyPet(syncId)) return self->getPet();
    if (isMyRetinue(syncId)) return self->getRetinue();
    if (isMyCutePet(syncId)) return self->getCutePet();
  }
  // A companion's id is stored only on the companion, so the roles are walked one by one instead
  // of being looked up by key.
  for (const auto& [key, role] : mRoles) {
    if (!role) continue;
    if (key == syncId) return role;
    if (PetMonster* pet = role->getPet(); pet && pet->getSyncID() == syncId) return pet;
    if (Monster* retinue = role->getRetinue(); retinue && retinue->getSyncID() == syncId) return retinue;
  }
  const auto monster = mMonsters.find(syncId);
  return monster != mMonsters.end() ? monster->second.get() : nullptr;
}

std::string SyncFightingMgr::getName4SyncID(int syncId) const {
  const auto found = mNames.find(syncId);
  // An unknown id gives a single space, not an empty string, so testing the result with empty()
  // does not detect it.
  return found != mNames.end() ? found->second : " ";
}

// With several teammates, the first in the map's order is returned.
Role* SyncFightingMgr::getMyParter() const {
  for (const auto& [syncId, role] : mRoles) {
    if (role && role->mIsTeammate) return role;
  }
  return nullptr;
}

// Looks at roles only, so monsters don't count. A null entry counts as gone: one teammate and one
// null give true, and one living entry from another group gives false. With no roles at all the
// answer is true.
bool SyncFightingMgr::isEmenyClear() const {
  return std::all_of(mRoles.begin(), mRoles.end(), [](const auto& entry) {
    const Role* role = entry.second;
    return !role || role->mIsTeammate;
  });
}
