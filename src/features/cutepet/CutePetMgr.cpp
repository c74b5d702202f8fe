/*
 * Turns the server's cute pet packets into changes of the manager's state, and sends the requests
 * that ask for them. Where an answer carries an error code, its handler tests that first; one that
 * passes goes on to an ack method through mCurrent, which must be set before such a packet
 * arrives. A pet's record or the bag is written before the screens are told, by CutePetChanged or
 * by the UI poster, so a listener that asks the manager finds the new values. The queries at the
 * end work on mCutePets, except calCutePetPro, which needs only the mode table.
 */
#include "features/cutepet/CutePetMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "config/pet/CutePetCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/BattleProp.h"
#include "core/GamePacketHandlers.h"
#include "core/item/BackBag.h"
#include "core/object/CutePetObjInScene.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/vientianetower/VientianeTower.h"
#include "hooks/Events.h"
#include "protocol/messages/CutePet.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId { kTextActivated = 68598, kTextTakenOn = 68599, kTextTakenOff = 68600, kTextNoFeedToday = 68617 };
/// The server's refusal of a feeding when the day's feedings are used up.
constexpr int kErrorNoFeedToday = 671;
// The takeOnIndex of a pet that is not with the hero. Any other value counts as taken on, 0
// included.
constexpr int kNotTakenOn = -1;

CutePetMgr& manager() { return *CutePetMgr::mCurrent; }

// A change that has no row index or feeding bonus leaves them at 0.
void tell(CutePetChanged::What what, int modelId, int index = 0, int bonusKind = 0) {
  events::publish(CutePetChanged{what, modelId, index, bonusKind});
}

/// Every refusal tells the player why: the server's own text for the code, or the general one.
bool refused(int errorCode) { return tipIfError(errorCode); }
// Gives code 671 the text 68617; both kinds of feeding share this check.
bool feedingRefused(int errorCode) { return tipIfError(errorCode, {{kErrorNoFeedToday, kTextNoFeedToday}}); }

void hander_ack_cutePet_list(const ack_cutePet_list& answer) { manager().ackCutePetList(answer.cutePets); }
void hander_ack_activate_cutpet(const ack_activate_cutpet& answer) {
  if (!refused(answer.errorCode)) manager().ackActivateCutpet(answer.modelId, answer.cutePets);
}
void hander_ack_takeoff_cutpet(const ack_takeoff_cutpet& answer) {
  if (!refused(answer.errorCode)) manager().ackTakeoffCutpet(answer.takeOnIndex);
}
void hander_ack_takeon_cutpet(const ack_takeon_cutpet& answer) {
  if (!refused(answer.errorCode)) manager().ackTakeonCutpet(answer.modelId, answer.takeOnIndex);
}
// The level flag comes as a number, and anything but 0 counts as levelled.
void hander_ack_cutepet_lvl_up(const ack_cutepet_lvl_up& answer) {
  if (feedingRefused(answer.errorCode)) return;
  manager().ackCutepetLvlUp(answer.modelId, answer.level, answer.exp, answer.levelled != 0, answer.bonusKind);
}
void hander_ack_cutepet_all_lvl_up(const ack_cutepet_all_lvl_up& answer) {
  if (feedingRefused(answer.errorCode)) return;
  manager().ackCutepetAllLvlUp(answer.modelId, answer.level, answer.exp, answer.levelled != 0);
}
void hander_ack_cutepet_stage_up(const ack_cutepet_stage_up& answer) {
  if (!refused(answer.errorCode)) manager().ackCutepetStageUp(answer.modelId, answer.stage, answer.stageUpChance);
}
void hander_notify_role_val(const notify_role_val& notice) {
  manager().setRoleValues(notice.friendship, notice.allianceCount);
}
void hander_ack_cutepetBag(const ack_cutepetBag& answer) { manager().ackCutepetBag(answer); }
/// The new order comes as the bag's answer and notices.
void hander_ack_cutepetBag_sort(const ack_cutepetBag_sort& answer) { refused(answer.errorCode); }
void hander_notify_cutepetBag(const notify_cutepetBag& notice) { manager().notifyCutepetBag(notice); }

// A handler for a further packet has to be named in this list too.
const GamePacketHandlers<hander_ack_cutePet_list, hander_ack_activate_cutpet, hander_ack_takeoff_cutpet,
                         hander_ack_takeon_cutpet, hander_ack_cutepet_lvl_up, hander_ack_cutepet_all_lvl_up,
                         hander_ack_cutepet_stage_up, hander_ack_cutepetBag, hander_ack_cutepetBag_sort,
                         hander_notify_cutepetBag, hander_notify_role_val>
    handlers;

// Fits requests whose one field to fill is modelId; taking on also needs the row index and builds
// its own.
template <typename Request>
void sendModel(int modelId) {
  Request request;
  request.modelId = modelId;
  Tcp::send(request);
}

}  // namespace

// The bag exists from the start, so bag() can be dereferenced before the server has answered.
CutePetMgr::CutePetMgr() : mBag(BackBag::Create(kBagGrids)) {}

// Defined here because the header only declares BackBag, and the unique_ptr needs the whole type
// to delete it.
CutePetMgr::~CutePetMgr() = default;

// Requests

void CutePetMgr::reqCutePetList() { Tcp::send(req_cutePet_list()); }
void CutePetMgr::reqActivateCutpet(int modelId) { sendModel<req_activate_cutpet>(modelId); }

void CutePetMgr::reqTakeonCutpet(int modelId, int index) {
  req_takeon_cutpet request;
  request.modelId = modelId;
  request.takeOnIndex = index;
  Tcp::send(request);
}

void CutePetMgr::reqTakeoffCutpet(int index) {
  req_takeoff_cutpet request;
  request.takeOnIndex = index;
  Tcp::send(request);
}

void CutePetMgr::reqCutepetLvlUp(int modelId) { sendModel<req_cutepet_lvl_up>(modelId); }
void CutePetMgr::reqCutepetAllLvlUp(int modelId) { sendModel<req_cutepet_all_lvl_up>(modelId); }
void CutePetMgr::reqCutepetStageUp(int modelId) { sendModel<req_cutepet_stage_up>(modelId); }
void CutePetMgr::reqCutepetBag() { Tcp::send(req_cutepetBag()); }
void CutePetMgr::reqCutepetBagSort() { Tcp::send(req_cutepetBag_sort()); }

// Answers

void CutePetMgr::followHero(const cute_pet_info& pet) {
  // Without a hero no creature is made, but the callers still keep their records.
  if (!World::mMainRole) return;
  if (CutePetObjInScene* creature = CutePetObjInScene::createOwnCutePet(pet.modelId, pet.stage)) {
    World::mMainRole->setCutePetBiologyInScene(creature);
  }
}

// Replaces the whole list, so pets missing from the answer are gone. No CutePetChanged is
// published here.
void CutePetMgr::ackCutePetList(const std::vector<cute_pet_info>& list) {
  mCutePets = list;
  for (const cute_pet_info& pet : mCutePets) {
    if (pet.takeOnIndex == kNotTakenOn) continue;
    mTakenOnModelId = pet.modelId;
    followHero(pet);
  }
}

void CutePetMgr::ackActivateCutpet(int modelId, const std::vector<cute_pet_info>& list) {
  successTip(kTextActivated);
  mCutePets = list;
  tell(CutePetChanged::kActivated, modelId);
}

void CutePetMgr::ackTakeonCutpet(int modelId, int index) {
  // One pass marks the model and clears the others, so two models are never left taken on. With
  // model 5 at index 0, an answer for model 7 at index 2 leaves 5 at -1 and 7 at 2.
  for (cute_pet_info& pet : mCutePets) {
    if (pet.modelId != modelId) {
      pet.takeOnIndex = kNotTakenOn;
      continue;
    }
    pet.takeOnIndex = index;
    mTakenOnModelId = modelId;
    followHero(pet);
  }
  tell(CutePetChanged::kTakenOn, modelId, index);
  successTip(kTextTakenOn);
}

void CutePetMgr::ackTakeoffCutpet(int index) {
  // The answer names only the row's index, so the table has to give the model that leaves.
  const auto rows = CutePetmodeCfg::getAllCutePetmodeCfgDef();
  const auto row = std::ranges::find(rows, index, &CutePetmodeCfgDef::index);
  // Returns before anything has changed: the pet stays taken on and no event goes out.
  if (row == rows.end()) return Log::error("The cute pet mode table has no row of index {}", index);
  for (cute_pet_info& pet : mCutePets) {
    if (pet.modelId == (*row)->modid) pet.takeOnIndex = kNotTakenOn;
  }
  mTakenOnModelId = 0;
  if (World::mMainRole) World::mMainRole->removeCutePetFromScene();
  tell(CutePetChanged::kTakenOff, (*row)->modid, index);
  successTip(kTextTakenOff);
}

void CutePetMgr::ackCutepetLvlUp(int modelId, int level, int exp, bool levelled, int bonusKind) {
  for (cute_pet_info& pet : mCutePets) {
    if (pet.modelId != modelId) continue;
    // Level and exp are the server's new totals, not amounts to add.
    pet.level = level;
    pet.exp = exp;
  }
  // A feeding that raised the level is told without its bonus; the bonus goes only with kFed.
  levelled ? tell(CutePetChanged::kLevelled, modelId) : tell(CutePetChanged::kFed, modelId, 0, bonusKind);
}

void CutePetMgr::ackCutepetAllLvlUp(int modelId, int level, int exp, bool levelled) {
  ackCutepetLvlUp(modelId, level, exp, levelled, 0);
}

void CutePetMgr::ackCutepetStageUp(int modelId, int stage, float chance) {
  for (cute_pet_info& pet : mCutePets) {
    // For a pet at stage 3, an answer of 2 is skipped here, 3 stores the chance and tells
    // kStageFailed, and 4 stores chance and stage and tells kStageRaised.
    if (pet.modelId != modelId || pet.stage > stage) continue;
    pet.stageUpChance = chance;
    if (pet.stage == stage) {
      tell(CutePetChanged::kStageFailed, modelId);
      continue;
    }
    pet.stage = stage;
    tell(CutePetChanged::kStageRaised, modelId);
    if (VientianeTowerCopyMgr::mCurrent) VientianeTowerCopyMgr::mCurrent->detectionAndDelCutePetRecords(modelId);
    // The creature is made from model and stage, so the one beside the hero must be made again for
    // the new stage.
    if (pet.takeOnIndex != kNotTakenOn) {
      mTakenOnModelId = modelId;
      followHero(pet);
    }
  }
}

void CutePetMgr::ackCutepetBag(const ack_cutepetBag& answer) {
  const int grids = std::max(answer.gridCount, 0);
  // The size is set before the items, since setItem refuses a grid the bag does not have.
  mBag->resizeItemContainer(grids, true);
  mBag->setTotalGrids(grids);
  mBag->setActivatedGrids(0);
  for (const obj_bagItem& item : answer.items) {
    if (!mBag->setItem(item.gridIndex, ItemGroup(item.itemId, item.count, item.flag, item.instanceData))) {
      Log::warn("The cute pets' bag has no grid {}", item.gridIndex);
    }
  }
  // Sent once the bag is filled. The pointer leads to the caller's packet, so a receiver must only
  // read it and not keep it.
  if (GameManagers::mUpdateUIPoster) {
    GameManagers::mUpdateUIPoster->send(UiMessage::CutePetBagLoaded, const_cast<ack_cutepetBag*>(&answer));
  }
}

void CutePetMgr::notifyCutepetBag(const notify_cutepetBag& notice) {
  for (const obj_addordelItem& change : notice.changes) {
    // An item id of 0 or less writes an empty group into the grid; otherwise the group is built
    // from the change alone, without regard to what lay there.
    const ItemGroup item =
        change.itemId > 0 ? ItemGroup(change.itemId, change.count, change.flag, change.instanceData) : ItemGroup(0, 0);
    if (!mBag->setItem(change.gridIndex, item)) Log::warn("The cute pets' bag has no grid {}", change.gridIndex);
  }
  if (GameManagers::mUpdateUIPoster) {
    GameManagers::mUpdateUIPoster->send(UiMessage::CutePetBagChanged, const_cast<notify_cutepetBag*>(&notice));
  }
}

void CutePetMgr::setRoleValues(int friendship, int allianceCount) {
  mFriendship = friendship;
  mAllianceCount = allianceCount;
}

// Queries

int CutePetMgr::calCutePetPro(int modelId, int level) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modelId);
  if (!row) return 0;
  // Levels count from 1 and the columns from 0: with ten values, level 1 reads the first and level
  // 10 the last, while 0 and 11 give a zero value. Each column is checked against its own length,
  // so a short one zeroes just its own property.
  const auto at = [level](const auto& values) {
    using Value = typename std::decay_t<decltype(values)>::value_type;
    return level >= 1 && level <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(level - 1)]
                                                                  : Value{};
  };
  BattleProp prop;
  prop.setAtk(at(row->atk));
  prop.setDef(at(row->def));
  prop.setDodge(at(row->dodge));
  prop.setHit(at(row->hit));
  prop.setCri(at(row->cri));
  // Both life values come from the hp column, so the force is reckoned at full life.
  prop.setMaxHp(at(row->hp));
  prop.setHp(at(row->hp));
  prop.setMaxMp(0);
  prop.setBeatCri(at(row->beatCri));
  prop.setCriHurt(at(row->criHurt));
  prop.setTenacity(at(row->tenacity));
  prop.setHolyHurt(at(row->holyHurt));
  prop.setHolyDef(at(row->holyDef));
  return calcObjBattleForce(&prop);
}

int CutePetMgr::calAllCutePetPro() const {
  int total = 0;
  // A pet whose model has no row adds 0.
  for (const cute_pet_info& pet : mCutePets) total += calCutePetPro(pet.modelId, pet.level);
  return total;
}

// True for an owned pet, taken on or not; getActiveCutePet is the one that looks at takeOnIndex.
bool CutePetMgr::isActiveCutePet(int modelId) const {
  return std::ranges::any_of(mCutePets, [&](const cute_pet_info& pet) { return pet.modelId == modelId; });
}

// The stage must match exactly: a pet now at stage 3 does not count as owned at stage 2.
bool CutePetMgr::isOwnerCutePet(int modelId, int stage) const {
  return std::ranges::any_of(mCutePets,
                             [&](const cute_pet_info& pet) { return pet.modelId == modelId && pet.stage == stage; });
}

cute_pet_info CutePetMgr::findWakeCutePetDatasById(int modelId) const {
  // Searches from the back and returns a copy, which later answers do not update.
  for (auto pet = mCutePets.rbegin(); pet != mCutePets.rend(); ++pet) {
    if (pet->modelId == modelId) return *pet;
  }
  return {};
}

cute_pet_info CutePetMgr::getActiveCutePet() const {
  const auto found = std::ranges::find_if(mCutePets, [](const cute_pet_info& pet) { return pet.takeOnIndex != -1; });
  return found == mCutePets.end() ? cute_pet_info{} : *found;
}
