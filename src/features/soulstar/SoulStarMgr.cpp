/*
 * Holds the role's soul stars and turns the server's answers into state. Each req method sends a
 * packet; the handlers pass successful answers to the matching ack method, which updates the
 * records first and then publishes an event for the screen. Three views must agree: the slot in
 * each record of mSkills, the ids in mSlots, and the main role's list of equipped stars, which
 * holds bare pointers into mSkills. Nothing changes on a request alone, only when its answer
 * comes.
 */
#include "features/soulstar/SoulStarMgr.h"

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "config/role/SoulStarSkillDataCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/soulstar/SoulStarEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/SoulStar.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId { kTextLevelUp = 68535, kTextStageUp = 68536, kTextEquipped = 68537, kTextActivated = 68538 };

SoulStarMgr& manager() { return *SoulStarMgr::mCurrent; }

// A failed list is dropped without a tip and the old records stay, unlike the answers below, which
// go through tipIfError.
void hander_ack_soulstar_skill_list(const ack_soulstar_skill_list& answer) {
  if (answer.errorCode == 0) manager().ackSoulstarSkillList(answer.skills);
}
void hander_ack_active_soulstar_skill(const ack_active_soulstar_skill& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackActiveSoulstarSkill(answer.skill);
}
void hander_ack_uplvl_soulstar_skill(const ack_uplvl_soulstar_skill& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackUplvlSoulstarSkill(answer.skill);
}
void hander_ack_upstage_soulstar_skill(const ack_upstage_soulstar_skill& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackUpstageSoulstarSkill(answer.skill);
}
void hander_ack_equip_soulstar_skill(const ack_equip_soulstar_skill& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackEquipSoulstarSkill(answer.skill);
}
void hander_ack_unequip_soulstar_skill(const ack_unequip_soulstar_skill& answer) {
  if (!tipIfError(answer.errorCode)) manager().ackUnequipSoulstarSkill(answer.slot);
}

// Nothing else refers to the functions above, so a handler for a new answer has to be added to
// this list to be reached.
const GamePacketHandlers<hander_ack_soulstar_skill_list, hander_ack_active_soulstar_skill,
                         hander_ack_uplvl_soulstar_skill, hander_ack_upstage_soulstar_skill,
                         hander_ack_equip_soulstar_skill, hander_ack_unequip_soulstar_skill>
    handlers;

template <typename Request>
void sendWithSkill(int skillId) {
  Request request;
  request.skillId = skillId;
  Tcp::send(request);
}

/// 0 for an item that the item table lacks.
int bagCountOf(int itemId) { return ItemCfg::getCfg(itemId) ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

// The pointers belong to mSkills, so each must leave this list before its record is destroyed.
std::vector<const obj_soulstar_skill*>& equippedList() { return World::mMainRole->mEquipSoulStarSkills; }

}  // namespace

// The max keeps a negative count from the table from turning into a huge unsigned vector size.
SoulStarMgr::SoulStarMgr() : mSlots(std::max(SoulStarSkillDataCfg::_common_maxEquipSkillCount, 0), kEmpty) {}

// The records die with mSkills right after this body, so the role's list is emptied first. The
// role itself may already be gone.
SoulStarMgr::~SoulStarMgr() {
  if (World::mMainRole) equippedList().clear();
}

void SoulStarMgr::reqSoulstarSkillList() {
  req_soulstar_skill_list request;
  Tcp::send(request);
}

void SoulStarMgr::reqActiveSoulstarSkill(int skillId) { sendWithSkill<req_active_soulstar_skill>(skillId); }
void SoulStarMgr::reqUplvlSoulstarSkill(int skillId) { sendWithSkill<req_uplvl_soulstar_skill>(skillId); }
void SoulStarMgr::reqUpstageSoulstarSkill(int skillId) { sendWithSkill<req_upstage_soulstar_skill>(skillId); }

void SoulStarMgr::reqEquipSoulstarSkill(int skillId, int slot) {
  req_equip_soulstar_skill request;
  request.skillId = skillId;
  request.slot = slot;
  Tcp::send(request);
}

void SoulStarMgr::reqUnequipSoulstarSkill(int slot) {
  req_unequip_soulstar_skill request;
  request.slot = slot;
  Tcp::send(request);
}

void SoulStarMgr::ackSoulstarSkillList(const std::vector<obj_soulstar_skill>& skills) {
  // The pointers go before the records they point to. Pointers obtained earlier from the find
  // methods end here too.
  equippedList().clear();
  mSkills.clear();
  std::fill(mSlots.begin(), mSlots.end(), kEmpty);
  mOpenSlots = SoulStarSkillDataMgr::getOpenEquipSkillCountByLvl(World::mMainRole->getLvl());
  for (const obj_soulstar_skill& skill : skills) {
    // Each record has its own allocation, so its address holds while mSkills grows and the role's
    // list can point to it.
    const obj_soulstar_skill& copy = *mSkills.emplace_back(std::make_unique<obj_soulstar_skill>(skill));
    // A star outside the slots is still kept as activated. One with slot 2 goes on to fill
    // mSlots[1].
    if (!isSlot(copy.slot)) continue;
    mSlots[copy.slot - 1] = copy.skillId;
    equippedList().push_back(&copy);
  }
  events::publish(SoulStarsArrived{});
}

void SoulStarMgr::ackActiveSoulstarSkill(const obj_soulstar_skill& skill) {
  // A repeated answer adds no second record, so an id stays unique in mSkills.
  if (!findActivatedSoulStarByID(skill.skillId)) mSkills.push_back(std::make_unique<obj_soulstar_skill>(skill));
  if (!isSoulStarUIOpen()) return;
  successTip(kTextActivated);
  events::publish(SoulStarActivated{skill.skillId});
}

// Copies the fields into the existing record instead of replacing it, so pointers in the role's
// list stay valid. An unknown id changes nothing, and mSlots is left alone.
void SoulStarMgr::changed(const obj_soulstar_skill& skill) {
  for (const auto& record : mSkills) {
    if (record->skillId != skill.skillId) continue;
    record->slot = skill.slot;
    record->level = skill.level;
    record->stage = skill.stage;
  }
}

void SoulStarMgr::ackUplvlSoulstarSkill(const obj_soulstar_skill& skill) {
  changed(skill);
  if (!isSoulStarUIOpen()) return;
  successTip(kTextLevelUp);
  events::publish(SoulStarRaised{skill.skillId});
}

void SoulStarMgr::ackUpstageSoulstarSkill(const obj_soulstar_skill& skill) {
  changed(skill);
  if (!isSoulStarUIOpen()) return;
  successTip(kTextStageUp);
  events::publish(SoulStarRaised{skill.skillId});
}

// Frees the slot in the role's list and in the records; the callers see to mSlots. The list must
// come first, since its test reads the slot through the same records that the loop then resets.
void SoulStarMgr::leaveSlot(int slot) {
  std::erase_if(equippedList(), [&](const obj_soulstar_skill* skill) { return skill->slot == slot; });
  for (const auto& record : mSkills) {
    if (record->slot == slot) record->slot = kEmpty;
  }
}

// A star that sat in another slot leaves that one first, so that no star stands in two slots or twice in the list that
// the fights read.
void SoulStarMgr::ackEquipSoulstarSkill(const obj_soulstar_skill& skill) {
  // Say star 7 moves from slot 1 to slot 3, held by star 9. Star 9 leaves slot 3, star 7 leaves
  // slot 1, mSlots[0] becomes -1 and SoulStarMoved names slot 1; then mSlots[2] becomes 7. A star
  // equipped again into its own slot loses it in the first leaveSlot, so it skips the move and is
  // simply added back.
  const int slot = skill.slot;
  leaveSlot(slot);
  if (const obj_soulstar_skill* record = findActivatedSoulStarByID(skill.skillId); record && record->slot > 0) {
    // Copied because leaveSlot resets record->slot.
    const int previous = record->slot;
    leaveSlot(previous);
    if (isSlot(previous)) mSlots[previous - 1] = kEmpty;
    events::publish(SoulStarMoved{.slot = previous, .skillId = skill.skillId});
  }
  for (const auto& record : mSkills) {
    if (record->skillId != skill.skillId) continue;
    record->slot = slot;
    record->level = skill.level;
    record->stage = skill.stage;
    equippedList().push_back(record.get());
  }
  if (isSlot(slot)) mSlots[slot - 1] = skill.skillId;
  // The state is complete by now, so a closed screen costs the player just the tip and the event.
  if (!isSoulStarUIOpen()) return;
  successTip(kTextEquipped);
  events::publish(SoulStarEquipped{.slot = slot, .skillId = skill.skillId});
}

void SoulStarMgr::ackUnequipSoulstarSkill(int slot) {
  leaveSlot(slot);
  if (isSlot(slot)) mSlots[slot - 1] = kEmpty;
  events::publish(SoulStarUnequipped{slot});
}

const obj_soulstar_skill* SoulStarMgr::findActivatedSoulStarByID(int skillId) const {
  const auto found =
      std::find_if(mSkills.begin(), mSkills.end(), [&](const auto& skill) { return skill->skillId == skillId; });
  return found == mSkills.end() ? nullptr : found->get();
}

// Expects a slot from 1: kEmpty would match the first star that is in no slot.
const obj_soulstar_skill* SoulStarMgr::findEquipedSoulStarByIndex(int slot) const {
  const auto found =
      std::find_if(mSkills.begin(), mSkills.end(), [&](const auto& skill) { return skill->slot == slot; });
  return found == mSkills.end() ? nullptr : found->get();
}

// The stage is tried first, and too little material for it falls through to the level. At stage 2
// of 5 with 4 of 10 items, a star at level 12 of 30 still gives true if the bag holds what level
// 13 takes; at level 30 it gives false.
bool SoulStarMgr::isCanUplvlOrUpstage(int skillId) const {
  const obj_soulstar_skill* skill = findActivatedSoulStarByID(skillId);
  const SoulStarSkillData* row = SoulStarSkillDataMgr::getSoulStarSkillData(skillId);
  if (!skill || !row) return false;
  if (skill->stage < row->maxStage) {
    const DataItemDef need = SoulStarSkillDataMgr::getStageUpNeedItem(skillId, skill->stage + 1);
    if (bagCountOf(need.id) >= need.count) return true;
  }
  if (skill->level >= row->maxLvl) return false;
  const DataItemDef need = SoulStarSkillDataMgr::getLvlUpNeedItem(skillId, skill->level + 1);
  return bagCountOf(need.id) >= need.count;
}

// Walks the whole table, not just the activated stars; a star without a record fails the first
// test of isCanUplvlOrUpstage.
bool SoulStarMgr::isShowSoulStarRedpointOnMainUI() const {
  const auto rows = SoulStarSkillDataCfg::getAllSoulStarSkillDataCfgDef();
  return std::any_of(rows.begin(), rows.end(), [this](const auto* row) { return isCanUplvlOrUpstage(row->skillID); });
}
