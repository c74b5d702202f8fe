/*
 * Builds pets from server records and configuration, and keeps their skills. A pet can come from
 * its owner's full record, from that record with battle figures laid over it, or from battle
 * figures alone. Each way first finds the monster body behind the pet's template, then fills in
 * the template's values and the server's. Skills are replaced by family, so that a new level takes
 * the place of the old one.
 */
#include "core/object/PetMonster.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/Saturating.h"
#include "config/pet/PetCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/World.h"
#include "core/item/Equipment.h"
#include "core/object/ObjMgr.h"
#include "core/role/MainRole.h"
#include "protocol/records/Pet.h"

namespace {

/// A pet likes all its skills alike.
constexpr int kSkillWeight = 100;

// The integer division drops the remainder, so ids that differ only below the factor belong to one
// family and are treated as levels of the same skill.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

MonsterSkills skillEntry(int skillId) {
  MonsterSkills entry;
  entry.setSkillid(skillId);
  entry.setRol(kSkillWeight);
  return entry;
}

}  // namespace

PetMonster::PetMonster(ObjType type, int resID)
    : Monster(type, resID), mPetEquip(PetEquip::Create(PetEquip::kSlotCount)) {}

PetMonster::~PetMonster() = default;

// Two lookups lead to the body: the pet's row names a monster row, and that one holds the
// resource. If either is missing there is no pet, and the factories return null.
PetMonster* PetMonster::createBody(int petTpltId) {
  const PetCfgDef* row = PetCfg::getCfg(petTpltId);
  const MonsterCfgDef* body = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  return body ? ObjMgr::createAs<PetMonster>(ObjType::Pet, body->resID) : nullptr;
}

PetMonster* PetMonster::create(const obj_petinfo& info, bool calculate) {
  PetMonster* pet = createBody(info.templateId);
  if (!pet) return nullptr;
  pet->InitWithPetInfo(info, calculate);
  // Has to follow InitWithPetInfo(), which sets the configuration row that takeOwnership() reads
  // without a check. createBody() has already shown that the row exists.
  pet->takeOwnership(info);
  return pet;
}

PetMonster* PetMonster::create(const obj_petinfo& info, const obj_petBattleProp& props) {
  // The attributes aren't calculated here, because the server's battle figures are put in their
  // place at once.
  PetMonster* pet = create(info, false);
  if (pet) pet->initBattleProWithServerData(props);
  return pet;
}

PetMonster* PetMonster::create(const obj_petBattleProp& props) {
  PetMonster* pet = createBody(props.templateId);
  if (pet) pet->InitWithBattlePro(props);
  return pet;
}

void PetMonster::InitWithPetInfo(const obj_petinfo& info, bool calculate) {
  setServerInstID(info.petId);
  setLvl(info.level);
  mExp = info.exp;
  mIsBattlePet = info.battleFlag > 0;
  mGrowth = info.growth;

  mBatk = info.baseAttack;
  mBdef = info.baseDefence;
  mBhp = info.baseHp;
  mBdodge = info.baseDodge;
  mBhit = info.baseHit;
  mBbeatCri = info.baseCritResist;
  mBcriHurt = info.baseCritDamage;
  setTenacity(info.tenacity);
  setHolyHurt(info.holyDamage);
  setHolyDef(info.holyDefence);

  setStre(info.strength);
  setInte(info.intelligence);
  setPhys(info.physique);
  setCapa(info.capacity);
  // Comes after the four basic attributes are set, and before the template is taken.
  calculateAdditionalValue();

  mStar = info.star;
  mStarlvl = info.starLvl;
  mStagelvl = info.stageLvl;
  mMergelvl = info.mergeLvl;
  mMergecurrentexp = info.mergeExp;
  mExtlvladd = info.extraLvl;
  mMaxlvladd = info.maxLvlAdded;
  mGrowthadd = info.growthAdded;

  // Without a template the pet keeps the record's values set so far, but gets no skills, level
  // limit or speeds.
  if (!takeTemplate(info.templateId)) return;
  mMaxLvl = mPetCfg->getMaxlvl();
  mBexp = mPetCfg->getExp();
  mBmergeExp = mPetCfg->getMergeExp();
  setCri(mPetCfg->getCri());
  // Read once the template has been taken, while the town speed is read at the very end, after any
  // calculation, so the two may differ.
  mOriginalSpeed = saturatedInt(getSpeed());
  takeSkills(info.skillIds);
  mLockedSkills = info.lockedSkillIds;

  if (calculate) calculateAttributes();
  if (mIsBattlePet) World::setIsFirstNotifyPetProp(true);
  mTownSpeed = saturatedInt(getCurSpeed());
}

// The order matters: the server's figures go in first, and the battle force is worked out from the
// pet itself after its regeneration and speed have been brought up to date.
void PetMonster::initBattleProWithServerData(const obj_petBattleProp& props) {
  takeBattleProps(props);
  calculatePetIncrHPAndSpeed();
  mBattleForce = calcPetBattleForce(this);
  calculatePetExp();
}

void PetMonster::InitWithBattlePro(const obj_petBattleProp& props) {
  setServerInstID(props.petId);
  takeTemplate(props.templateId);
  takeSkills(props.skillIds);
  // Follows the template, so that where both give a value the server's one stands. The same goes
  // for the speed and the regeneration below.
  takeBattleProps(props);
  setLvl(props.level);
  setSpeed(props.speed);
  setHpIncr(saturatedInt(props.hpRegen));
}

bool PetMonster::takeTemplate(int petTpltId) {
  setObjTpltID(petTpltId);
  mPetTpltID = petTpltId;
  // The ids and this row are set before the check, so they change even when the method returns
  // false. A row without its monster body also counts as a failure.
  mPetCfg = PetCfg::getCfg(petTpltId);
  const MonsterCfgDef* body = mPetCfg ? MonsterCfg::getCfg(mPetCfg->getMonsterTpltID()) : nullptr;
  if (!body) {
    Log::error("can' t find pet tplt id:{}", petTpltId);
    return false;
  }
  setName(mPetCfg->name);
  mGrowthRate = mPetCfg->getGrowthRate();
  mQuality = mPetCfg->getQua();
  mMonterTpltID = mPetCfg->getMonsterTpltID();
  mGrowthType = body->getGrowthType();
  InitOtherAttributes(body);
  mAttackTimes = body->attackDelayTimes;
  return true;
}

void PetMonster::takeBattleProps(const obj_petBattleProp& props) {
  setMaxHp(props.maxHp);
  // The record's maximum serves for both, so a pet that takes these figures is at full health.
  setHp(props.maxHp);
  setAtk(props.attack);
  setDef(props.defence);
  setDodge(props.dodge);
  setHit(props.hit);
  setCri(props.crit);
  setBeatCri(props.critResist);
  setCriHurt(props.critDamage);
  setTenacity(props.tenacity);
  setHolyHurt(props.holyDamage);
  setHolyDef(props.holyDefence);
}

void PetMonster::takeOwnership(const obj_petinfo& info) {
  mIsNewPet = info.isNew != 0;
  mIsSwallowLock = info.swallowLocked != 0;
  mStagevalue = mPetCfg->getStageBorn();
}

bool PetMonster::isCheerPet() const {
  if (!World::mMainRole) return false;
  // Held in a local so that both ends of the search belong to the same list. The pet is looked up
  // by its server instance id, since two pets may share a template.
  const std::vector<int> assisting = World::mMainRole->getCheersPetList();
  return std::find(assisting.begin(), assisting.end(), getServerInstID()) != assisting.end();
}

// Skills

void PetMonster::takeSkills(const std::vector<int>& skillIds) {
  // The new list replaces the old one entirely. It is taken as it comes, in order and without
  // merging families, unlike in updatePetSkills().
  mSkills.clear();
  for (const int skillId : skillIds) mSkills.push_back(skillEntry(skillId));
}

// Learns a skill or changes its level. A known skill of the same family is overwritten where it
// stands, so the order of the list is kept; an unknown one goes to the end.
void PetMonster::updatePetSkills(int skillId) {
  const auto isOfFamily = [&](int other) { return familyOf(other) == familyOf(skillId); };
  const auto known = std::find_if(mSkills.begin(), mSkills.end(),
                                  [&](const MonsterSkills& entry) { return isOfFamily(entry.getSkillid()); });
  if (known == mSkills.end()) {
    mSkills.push_back(skillEntry(skillId));
  } else {
    *known = skillEntry(skillId);
  }
  // Learning a skill also unlocks it: the first locked entry of its family goes, whatever its
  // level.
  const auto locked = std::find_if(mLockedSkills.begin(), mLockedSkills.end(), isOfFamily);
  if (locked != mLockedSkills.end()) mLockedSkills.erase(locked);
}

// States are kept under the family's id, so any level of a skill finds the same entry.
bool PetMonster::getSkillProState(int skillId) const { return mSkillProStates.contains(familyOf(skillId)); }

float PetMonster::getSkillProStateTimes(int skillId) const {
  const auto found = mSkillProStates.find(familyOf(skillId));
  // A family without an entry gives 0, and the lookup doesn't add one.
  return found == mSkillProStates.end() ? 0 : found->second;
}
