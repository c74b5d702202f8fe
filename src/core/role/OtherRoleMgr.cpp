/*
 * Keeps records of the other players in the main role's town and of their companions, and turns
 * them into scene objects a few frames apart. An answer from the server first updates the lists;
 * the accepted records then wait in the game's town queue, which calls the create methods here.
 * Because time passes in between, those methods look at the lists and the scene again before they
 * make anything. Companions hang on their owner's Role object and are tied to it by masterId.
 * Removing a player's object leaves the record alone, so players can be hidden and shown again
 * without a request.
 */
#include "core/role/OtherRoleMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Random.h"
#include "common/Settings.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/CreateGameObjFunData.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/object/RetinueObjInScene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/role/Outfits.h"
#include "graph/Kit.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "hooks/RoleHudEvents.h"
#include "protocol/messages/Scene.h"
#include "tcp/Tcp.h"

namespace {

/// Frames from one new object to the next, so that a crowd does not stall the town.
constexpr int kRoleInterval = 10;
constexpr int kCompanionInterval = 5;

// Inclusive: a line with 20 players is busy, one with 19 is not.
constexpr int kPlayersOfBusyLine = 20;

enum Text { kTextNobodyFound = 20451, kTextAlreadyOnLine = 66242, kTextPetOf = 66725 };

// The lists

template <typename Records, typename Record>
auto* findBy(Records& records, int Record::*field, int value) {
  // The result points into the list itself, or is null without a match. Adding or erasing records
  // can leave it dangling, so use it at once.
  const auto found = std::find_if(records.begin(), records.end(), [=](const Record& r) { return r.*field == value; });
  return found != records.end() ? &*found : nullptr;
}

template <typename Record>
void eraseBy(std::vector<Record>& records, int Record::*field, int value) {
  std::erase_if(records, [=](const Record& record) { return record.*field == value; });
}

/// Whether that owner's companion is listed. The id alone would not do: the cute pets of one stage share theirs.
template <typename Record>
bool isListed(const std::vector<Record>& companions, const Record& companion, int Record::*id) {
  // Looks only at the owner's first record, which is enough for the manager's own lists because
  // addCompanion admits one per owner. If owner 7 is listed with pet 31, the pair 7 and 31
  // matches, but 7 and 32 does not.
  const Record* owned = findBy(companions, &Record::masterId, companion.masterId);
  return owned && owned->*id == companion.*id;
}

// False as long as there is no main role, so callers need no check of their own.
bool isMainRole(int roleId) { return World::mMainRole && World::mMainRole->getServerInstID() == roleId; }

template <typename Record>
bool addCompanion(std::vector<Record>& companions, const Record& companion) {
  // Keeps two rules of the companion lists: the main role's own companion stays out, and an owner
  // has at most one record in each list.
  if (isMainRole(companion.masterId) || findBy(companions, &Record::masterId, companion.masterId)) return false;
  companions.push_back(companion);
  return true;
}

/// Has the game's `factory` make the objects of those records that are `taken`, one at a time.
template <auto factory, typename Record, typename Taken>
void createByFrame(int interval, std::vector<Record> records, Taken taken) {
  // `taken` runs here, once for each record and in order, and it may add the record to a list. A
  // whole answer is therefore listed at once, and only the making of the objects is spread over
  // frames.
  std::vector<Record> batch;
  std::copy_if(records.begin(), records.end(), std::back_inserter(batch), taken);
  if (batch.empty()) return;
  // The lambda captures nothing, since `factory` is a template argument. That is what lets the
  // plus sign turn it into a plain function pointer.
  CreateGameObjFunData entry(
      +[](const Record& made) { (coreSide().*factory)(made); }, std::move(batch));
  entry.interval = interval;
  coreSide().addPreCreateCityObjData(std::move(entry));
}

// The objects

Role* findRoleObj(int roleId) {
  // Without a main role or a scene the answer is null, which callers treat like a player who has
  // no object at the moment.
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return nullptr;
  for (GameObject* object : scene->getObjsByType(ObjType::Role)) {
    if (object->getServerInstID() == roleId) return static_cast<Role*>(object);
  }
  return nullptr;
}

void removePet(Role& owner) {
  if (PetMonster* pet = owner.getPet()) {
    pet->MonsterAIStop();
    SceneManager::objLeaveScene(pet);
  }
  // Cleared in either case, so that the owner does not go on pointing to a pet that has left the
  // scene.
  owner.setPet(nullptr);
}

void removeRetinue(Role& owner) {
  // Unlike a pet, the retinue is not sent out of the scene from here. After its AI is stopped,
  // handing the owner a null is all that is done.
  if (Monster* retinue = owner.getRetinue()) retinue->MonsterAIStop();
  owner.setRetinueBiologyInScene(nullptr);
}

void removeCutePet(Role& owner) { owner.removeCutePetFromScene(); }

// Works on objects only and leaves the lists alone. The companions go before the role does,
// because they are reached through it. Finding no object is normal: the players may be hidden, or
// the record may still be waiting in the queue.
void removeRoleObj(int roleId) {
  Role* role = findRoleObj(roleId);
  if (!role) return;
  role->RolesAIStop();
  removePet(*role);
  removeRetinue(*role);
  removeCutePet(*role);
  SceneManager::objLeaveScene(role);
}

/// Erases the companions that are no longer `shown`, and has `remove` take each from its owner.
template <typename Record>
void dropHidden(std::vector<Record>& companions, const std::vector<Record>& shown, int Record::*id,
                void (*remove)(Role&)) {
  // The test for erasing also clears the scene. An exchanged companion fails it as well: when
  // owner 7 changes pet 31 for pet 32, the record of 31 is erased and its object removed. The
  // record goes even if the owner has no object.
  std::erase_if(companions, [&](const Record& companion) {
    if (isListed(shown, companion, id)) return false;
    if (Role* owner = findRoleObj(companion.masterId)) remove(*owner);
    return true;
  });
}

/// Null too for a companion that was put away while it waited in the queue.
template <typename Record>
Role* findOwnerObj(const std::vector<Record>& companions, const Record& companion, int Record::*id) {
  // The town is checked again because the main role may have left it since the record was queued.
  const bool isDue = OtherRoleMgr::isMainRoleInTown() && isListed(companions, companion, id);
  return isDue ? findRoleObj(companion.masterId) : nullptr;
}

// Their looks

int enchantEffectOf(const obj_roleinfo& info, ObjJob job) {
  return WeaponEnchantCfg::getResourcesId(info.enchantId, info.enchantLvl, job);
}

// A weapon fashion hides the weapon: weapon 501 is seen with fashion 0, but with fashion 900 it is
// 900 that is seen.
void showWeapon(Role& role, const obj_roleinfo& info) {
  role.changeCloth(BodyPart::Weapon, info.weaponFashionId != 0 ? info.weaponFashionId : info.weaponId, role.getJob());
}

void showEnchantment(Role& role, const obj_roleinfo& info) {
  if (const int effect = enchantEffectOf(info, role.getJob())) {
    role.stopWeaponEnchant();
    role.startWeaponEnchant(effect);
  }
}

// A town fashion wins over a body fashion and goes on a body part of its own. Without one, the
// whole body shows the body fashion, or the original body for the job and sex when that is 0 too.
void showBody(Role& role, const obj_roleinfo& info) {
  role.setCityFashion(info.townFashionId > 0);
  if (role.isCityFashion()) {
    role.changeCloth(BodyPart::TownBody, info.townFashionId, role.getJob());
  } else {
    const int original = outfits::originalWholeBody(role.getJob(), role.getSex());
    role.changeCloth(BodyPart::WholeBody, info.bodyFashionId != 0 ? info.bodyFashionId : original, role.getJob());
  }
  role.refreshHeadStuffNodeHeigh(Role::kHeadStuffOffset);
  role.reSetHeadStuff();
}

void showWings(Role& role, const obj_roleinfo& info) {
  const int wings = WingsInforCfg::getResIDByWingsidAndDyeinid(info.wingsId, info.wingsDyeId);
  role.startShowWingsEffect(wings, role.getJob(), role.getSex());
}

void showRefinement(Role& role, const obj_roleinfo& info) {
  role.showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(info.wingsRefineLvl));
}

// Has to run before `dress`, whose helpers ask the role for its job and sex. Those two come from
// the role template, not from the record.
void takeRecord(Role& role, const obj_roleinfo& info) {
  role.setObjTpltID(info.tpltId);
  role.setJob(role.mRoleTplt->job);
  role.setSex(role.mRoleTplt->sex);
  role.setName(info.roleName);
  role.setLvl(info.roleLvl);
  role.setVipLvl(info.vipLvl);
  role.setUseTitle(info.titleId);
  role.mGuildName = info.guildName;
  role.mGuildPos = info.guildPos;
  role.setEnchantId(info.enchantId);
  role.setEnchantLvl(info.enchantLvl);
  role.setRoleAwakeLvl(info.awakeLvl);
}

// The body is not handled here, because Role::create has already been given it. Under a town
// fashion the weapon and the enchantment are left off; syncInforByCheckRoleInfor puts them on when
// that fashion is taken off.
void dress(Role& role, const obj_roleinfo& info) {
  if (info.townFashionId == 0) {
    showWeapon(role, info);
    showEnchantment(role, info);
  }
  role.setCityFashion(info.townFashionId > 0);
  showWings(role, info);
  showRefinement(role, info);
  role.showRoleMountEffect(info.mountId);
}

}  // namespace

bool OtherRoleMgr::isMainRoleInTown() { return coreSide().mainRoleIsInTown(); }

bool OtherRoleMgr::isShowOtherRole() { return Settings::getIsShowOtherRole(); }

engine::Point OtherRoleMgr::getRandomPosInArea(const engine::Rect& area) {
  const auto pick = [](float start, float length) {
    // Both ends are cut to whole numbers before the draw. A start of 10.5 and a length of 20 give
    // 10 and 30, so the result lies between 10 and 29.
    const int low = static_cast<int>(start);
    return static_cast<float>(low + Random::below(static_cast<int>(start + length) - low));
  };
  return {pick(area.origin.x, area.size.width), pick(area.origin.y, area.size.height)};
}

// These events carry only the id, so whoever needs more has to look the record up in the lists.
void OtherRoleMgr::uiAddASceneRole(int roleId) { events::publish(TownRoleEntered{roleId}); }
void OtherRoleMgr::uiClearSceneRoles() { events::publish(TownRolesCleared{}); }
void OtherRoleMgr::uiDeleteASceneRole(int roleId) { events::publish(TownRoleLeft{roleId}); }
void OtherRoleMgr::uiAddASearchResult(int roleId) { events::publish(SearchResultAdded{roleId}); }

// The players

void OtherRoleMgr::reqGetSceneRoles() {
  req_getsceneroles request;
  request.count = kMaxSceneRoles;
  Tcp::send(request);
}

// This only adds. Players already listed are passed over, and one who is missing from the answer
// stays listed until notifyRoleLeaveCitye or a clearing of the list.
void OtherRoleMgr::ackGetSceneRoles(const std::vector<obj_roleinfo>& roles) { createCityRolesByFrame(roles, true); }

void OtherRoleMgr::notifyRoleEnterCity(const obj_roleinfo& info) {
  // A single arrival is made at once, without going through the queue.
  if (isNeedCreateRole(info)) createRoleObjInScene(info);
}

/// Lists the player, if there is room, and tells whether it is to be seen.
bool OtherRoleMgr::isNeedCreateRole(const obj_roleinfo& info) {
  if (!isMainRoleInTown() || isMainRole(info.roleId) || isRoleInScene(info.roleId)) return false;
  // With 20 players listed, the next one is neither listed nor announced, and gets no object.
  if (mSceneRoles.size() >= kMaxSceneRoles) return false;
  mSceneRoles.push_back(info);
  uiAddASceneRole(info.roleId);
  // When the players are hidden, the newcomer is still listed and announced, so that
  // createAllRoleObjInScene can show them later.
  return isShowOtherRole();
}

void OtherRoleMgr::notifyRoleLeaveCitye(int roleId) {
  if (!isMainRoleInTown() || !isRoleInScene(roleId)) return;
  // Published before the record is erased, so that it can still be looked up by its id at that
  // moment.
  uiDeleteASceneRole(roleId);
  deleteRoleInList(roleId);
  // Takes the companions' objects along with the player's. The three calls after it then have only
  // records to erase.
  removeRoleObj(roleId);
  deletePetInList4MasterID(roleId);
  deleteRetinueInList4MasterID(roleId);
  deleteCutePetInList4MasterID(roleId);
}

const obj_roleinfo* OtherRoleMgr::getSceneRoleInfo(int roleId) const {
  return findBy(mSceneRoles, &obj_roleinfo::roleId, roleId);
}

void OtherRoleMgr::deleteRoleInList(int roleId) { eraseBy(mSceneRoles, &obj_roleinfo::roleId, roleId); }

void OtherRoleMgr::changeRoleStateCity(int roleId, int state) {
  if (obj_roleinfo* info = findBy(mSceneRoles, &obj_roleinfo::roleId, roleId)) info->cityState = state;
}

void OtherRoleMgr::syncInforByCheckRoleInfor(int roleId, int bodyFashionId, int weaponFashionId, int townFashionId,
                                             int enchantId, int enchantLvl, int weaponId, int wingsId, int wingsDyeId,
                                             int wingsRefineLvl, int mountId) {
  obj_roleinfo* listed = findBy(mSceneRoles, &obj_roleinfo::roleId, roleId);
  if (!listed) return;
  obj_roleinfo& info = *listed;
  // The fields are overwritten from here on, so the comparisons below need a copy of the earlier
  // values.
  const obj_roleinfo old = info;
  info.townFashionId = townFashionId;
  info.bodyFashionId = bodyFashionId;
  info.weaponFashionId = weaponFashionId;
  info.weaponId = weaponId;
  info.enchantId = enchantId;
  info.enchantLvl = enchantLvl;

  Role* role = findRoleObj(roleId);
  if (!role) return;
  // A body fashion counts only while no town fashion is worn. A change from 11 to 12 is shown
  // under town fashion 0, but under town fashion 5 it is merely stored.
  const bool isNewBody =
      townFashionId != old.townFashionId || (townFashionId == 0 && bodyFashionId != old.bodyFashionId);
  const bool isNewWeapon = weaponFashionId != old.weaponFashionId || (weaponFashionId == 0 && weaponId != old.weaponId);
  // Compares the resulting effects, not the ids and levels, so a new level that keeps the same
  // effect does not restart it.
  const bool isNewEnchantment = enchantEffectOf(info, role->getJob()) != enchantEffectOf(old, role->getJob());
  if (isNewBody) showBody(*role, info);
  // Taking off a town fashion counts as a new body. The weapon and the enchantment are then shown
  // even if they have not changed, because they may have been left off under that fashion.
  if (townFashionId == 0 && (isNewBody || isNewWeapon)) showWeapon(*role, info);
  if (townFashionId == 0 && (isNewBody || isNewEnchantment)) showEnchantment(*role, info);

  info.wingsId = wingsId;
  info.wingsDyeId = wingsDyeId;
  info.wingsRefineLvl = wingsRefineLvl;
  info.mountId = mountId;
  if (wingsId != old.wingsId || wingsDyeId != old.wingsDyeId) showWings(*role, info);
  if (wingsRefineLvl != old.wingsRefineLvl) showRefinement(*role, info);
  if (mountId != old.mountId) role->showRoleMountEffect(mountId);
}

// Their companions

void OtherRoleMgr::ackSceneDisplayedPets(const std::vector<obj_pet_base_info>& pets) {
  if (!isMainRoleInTown()) return;
  // Must come before the new records are added: addCompanion refuses an owner who is still listed,
  // so an exchanged pet would be turned away.
  dropHidden(mPets, pets, &obj_pet_base_info::petId, removePet);
  // The setting that hides other players is not asked here. Hidden owners have no object, so
  // createOtherRolesPet makes nothing for them, while the record stays listed for later.
  createCityPetsByFrame(pets, true);
}

void OtherRoleMgr::ackSceneDisPlayeredRetinue(const std::vector<obj_Retinue_base_info>& retinues) {
  if (!isMainRoleInTown()) return;
  dropHidden(mRetinues, retinues, &obj_Retinue_base_info::retinueId, removeRetinue);
  createCityRetinuesByFrame(retinues, true);
}

void OtherRoleMgr::ackSceneDisPlayeredCutepet(const std::vector<obj_cutePet_base_info>& cutePets) {
  if (!isMainRoleInTown()) return;
  dropHidden(mCutePets, cutePets, &obj_cutePet_base_info::cutePetStage, removeCutePet);
  createCityCutepetByFrame(cutePets, true);
}

bool OtherRoleMgr::addPetInfo(const obj_pet_base_info& info) {
  // A pet id that is already listed is refused even under another owner, on top of what
  // addCompanion refuses.
  return !findBy(mPets, &obj_pet_base_info::petId, info.petId) && addCompanion(mPets, info);
}

bool OtherRoleMgr::addRetinueInfo(const obj_Retinue_base_info& info) {
  return !findBy(mRetinues, &obj_Retinue_base_info::retinueId, info.retinueId) && addCompanion(mRetinues, info);
}

bool OtherRoleMgr::addCutePetInfo(const obj_cutePet_base_info& info) { return addCompanion(mCutePets, info); }

const obj_pet_base_info* OtherRoleMgr::getPetInfo4MasterID(int masterId) const {
  return findBy(mPets, &obj_pet_base_info::masterId, masterId);
}

void OtherRoleMgr::deletePetInList4MasterID(int masterId) { eraseBy(mPets, &obj_pet_base_info::masterId, masterId); }

void OtherRoleMgr::deleteRetinueInList4MasterID(int masterId) {
  eraseBy(mRetinues, &obj_Retinue_base_info::masterId, masterId);
}

void OtherRoleMgr::deleteCutePetInList4MasterID(int masterId) {
  eraseBy(mCutePets, &obj_cutePet_base_info::masterId, masterId);
}

// The queue. What comes from the server is listed first; the rest is listed already.

void OtherRoleMgr::createCityRolesByFrame(const std::vector<obj_roleinfo>& roles, bool fromServer) {
  // For records out of the manager's own lists the test ends at `!fromServer`. Run through
  // isNeedCreateRole, they would all be refused as listed already. The other three methods work
  // the same way.
  createByFrame<&CoreSide::createSingleCityRole>(
      kRoleInterval, roles, [&](const obj_roleinfo& role) { return !fromServer || isNeedCreateRole(role); });
}

void OtherRoleMgr::createCityPetsByFrame(const std::vector<obj_pet_base_info>& pets, bool fromServer) {
  createByFrame<&CoreSide::createSingleCityPet>(
      kCompanionInterval, pets, [&](const obj_pet_base_info& pet) { return !fromServer || addPetInfo(pet); });
}

void OtherRoleMgr::createCityRetinuesByFrame(const std::vector<obj_Retinue_base_info>& retinues, bool fromServer) {
  createByFrame<&CoreSide::createSingleCityRetiune>(
      kCompanionInterval, retinues,
      [&](const obj_Retinue_base_info& retinue) { return !fromServer || addRetinueInfo(retinue); });
}

void OtherRoleMgr::createCityCutepetByFrame(const std::vector<obj_cutePet_base_info>& cutePets, bool fromServer) {
  createByFrame<&CoreSide::createSingleCityCutpet>(
      kCompanionInterval, cutePets,
      [&](const obj_cutePet_base_info& cutePet) { return !fromServer || addCutePetInfo(cutePet); });
}

// Their objects in the scene

void OtherRoleMgr::changeShowOtherRoleObj(bool show) {
  if (show) {
    createAllRoleObjInScene();
  } else {
    clearRoleObjInSence();
  }
}

void OtherRoleMgr::createAllRoleObjInScene() {
  // Whatever still waits is dropped first, as it would otherwise be queued a second time from the
  // lists.
  coreSide().clearAllPreCreateCityObj();
  // Players are queued ahead of their companions, because a companion is made only if its owner's
  // object is found.
  createCityRolesByFrame(mSceneRoles, false);
  createCityPetsByFrame(mPets, false);
  createCityRetinuesByFrame(mRetinues, false);
  createCityCutepetByFrame(mCutePets, false);
}

void OtherRoleMgr::clearRoleObjInSence() {
  // Without this, records still waiting would bring objects back after the removal. Companions
  // need no loop of their own, since removeRoleObj takes them along.
  coreSide().clearAllPreCreateCityObj();
  for (const obj_roleinfo& info : mSceneRoles) removeRoleObj(info.roleId);
}

void OtherRoleMgr::createRoleObjInScene(const obj_roleinfo& info) {
  // While the record waited in the queue its player may have left, or left and come back.
  if (!isRoleInScene(info.roleId) || findRoleObj(info.roleId)) return;

  // Follows the same preference as showBody, except that 0 is passed on as it is when neither
  // fashion is worn.
  const int body = info.townFashionId > 0 ? info.townFashionId : info.bodyFashionId;
  Role* role = Role::create(info.roleId, RoleTpltCfg::getCfg(info.tpltId), body, 0, true);
  // The record stays listed, so the player still counts towards kMaxSceneRoles.
  if (!role) return Log::warn("Role {} is not shown: there is no role template {}", info.roleId, info.tpltId);
  takeRecord(*role, info);
  dress(*role, info);

  role->setSceneID(World::mMainRole->getSceneID());
  // The place is drawn anew for each object, so players who are hidden and shown again turn up
  // somewhere else.
  role->setPosition(getRandomPosInArea(World::mMapLayer->getCurArea()));
  SceneManager::objJoinScene(role);
  // The AI is started only after the role has its place and has joined the scene.
  role->RolesAIStart();
  role->reSetHeadStuff();
  role->showRoleAwakeEffect();
  if (info.footprintId != 0) {
    role->setMountFootMarkValue(info.footprintId, SeparateValues::sFootPrintStartTime,
                                SeparateValues::sFootPrintCircleTime);
  }
}

void OtherRoleMgr::createOtherRolesPet(const obj_pet_base_info& info) {
  Role* owner = findOwnerObj(mPets, info, &obj_pet_base_info::petId);
  if (!owner) return;
  // Comes before the lookups, so an owner whose new pet has no template ends up without a pet and
  // does not keep the old one.
  removePet(*owner);
  const PetCfgDef* row = PetCfg::getCfg(info.petTpltId);
  // Two tables are involved: the pet's row gives the name and quality and leads to a monster row,
  // which gives the resource and the speed. A gap in either ends in the same warning.
  const MonsterCfgDef* monster = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  if (!monster) return Log::warn("Pet {} is not shown: there is no pet template {}", info.petId, info.petTpltId);

  auto* pet = ObjMgr::createAs<PetMonster>(ObjType::Pet, monster->resID);
  pet->setServerInstID(info.petId);
  pet->setSpeed(static_cast<float>(monster->getWalkSpeed()));
  pet->setOriginalSpeed(monster->getWalkSpeed());
  pet->setName(row->name);
  pet->mQuality = row->getQua();
  pet->setPosition(owner->getPosition());
  owner->setPet(pet);

  if (engine::Node* name = pet->mNameLabel) {
    engine::Label& line = outline(addLabel(*name, localText(kTextPetOf, owner->getName()), Role::kNameFontSize));
    line.setPosition(name->getContentSize().width / 2, line.getContentSize().height * 1.5f);
  }
}

void OtherRoleMgr::createOtherRolesRetinue(const obj_Retinue_base_info& info) {
  Role* owner = findOwnerObj(mRetinues, info, &obj_Retinue_base_info::retinueId);
  if (!owner) return;
  // Clears what the owner still has, so that a second creation replaces the retinue.
  removeRetinue(*owner);
  owner->setRetinueBiologyInScene(RetinueObjInScene::create(info));
}

void OtherRoleMgr::createOtherRolesCutepet(const obj_cutePet_base_info& info) {
  // The stage takes the place of an id here, and it is also all that the object is made from.
  Role* owner = findOwnerObj(mCutePets, info, &obj_cutePet_base_info::cutePetStage);
  if (!owner) return;
  removeCutePet(*owner);
  owner->setCutePetBiologyInScene(CutePetObjInScene::createWithStage(info.cutePetStage));
}

// The search by name

void OtherRoleMgr::reqSearchSomeOne(const std::string& name) {
  req_queryrole request;
  request.name = name;
  Tcp::send(request);
}

void OtherRoleMgr::ackSearchSomeOne(const std::string& name, const std::vector<obj_roleinfo>& roles) {
  if (roles.empty()) return failTip(kTextNobodyFound, name);
  // Stored before the events go out, so that getSearchRole already finds the ids they carry.
  mSearchResults = roles;
  for (const obj_roleinfo& role : roles) uiAddASearchResult(role.roleId);
}

const obj_roleinfo* OtherRoleMgr::getSearchRole(int roleId) const {
  return findBy(mSearchResults, &obj_roleinfo::roleId, roleId);
}

// The lines

void OtherRoleMgr::reqGetLineList() {
  req_get_scene_threads request;
  request.sceneId = World::mMainRole->getSceneID();
  Tcp::send(request);
}

void OtherRoleMgr::ackGetLineList(const ack_get_scene_threads& answer) {
  // The counts are in place before the selection is shown, so getLineList answers with the new
  // ones.
  mLineCounts = answer.playerCounts;
  coreSide().showChannelSelect();
}

std::vector<bool> OtherRoleMgr::getLineList() const {
  std::vector<bool> busy;
  for (const int players : mLineCounts) busy.push_back(players >= kPlayersOfBusyLine);
  return busy;
}

void OtherRoleMgr::reqChangeLine(int line) {
  // mCurLine is not touched by a request, so until ackEnterCity arrives the line being left still
  // counts as the current one.
  if (line == mCurLine) return failTip(kTextAlreadyOnLine);
  req_enter_city request;
  request.sceneId = World::mMainRole->getSceneID();
  request.line = line;
  Tcp::send(request);
}

void OtherRoleMgr::ackEnterCity(int line) {
  // The new line is set before the event, so getCurLine is up to date for those who hear it.
  mCurLine = line;
  events::publish(CityLineChanged{});
}
