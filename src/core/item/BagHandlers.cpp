// What the bag and the equipment slots hold, as the server reports it.

#include <algorithm>
#include <vector>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RoleEvents.h"
#include "hooks/RoleHudEvents.h"
#include "protocol/messages/Bag.h"
#include "protocol/records/Role.h"
#include "tcp/RequestLock.h"

namespace {

constexpr int kItemAdded = 1;
constexpr int kTextGridsRefused = 66910;
constexpr int kLevelTooLow = 23;
constexpr int kTextNotPutOn = 68927;
constexpr int kTextLevelTooLow = 60047;
constexpr int kTextNotDropped = 68928;

// Works for any record with itemId, flag and instanceData. The count is passed separately because
// the equipment handlers give a fixed 1.
template <typename Record>
ItemGroup stackOf(const Record& record, int count) {
  return {record.itemId, count, record.flag, record.instanceData};
}

// Adds attack, twice the defence, a tenth of max HP, and ten times hit and dodge. Attack 100,
// defence 50, max HP 1000, hit 1.5 and dodge 0 give 100 + 100 + 100 + 15 = 315. The 64-bit factor
// keeps the doubled defence and the sum from overflowing int.
int64_t scoreOf(const EquipInfo& piece) {
  return piece.getAtk() + 2 * int64_t{piece.getDef()} + piece.getMaxhp() / 10 + saturatedInt(10 * piece.getHit()) +
         saturatedInt(10 * piece.getDodge());
}

void pointOutEquipment(int itemId) { events::publish(BetterEquipmentDropped{itemId}); }

/// Points out the new pieces that beat those worn. The first piece that cannot be compared ends the search.
void checkNewEquipment(const std::vector<obj_addordelItem>& changes) {
  const MainRole& role = *World::mMainRole;
  for (const obj_addordelItem& change : changes) {
    if (change.changeKind != kItemAdded || !ItemCfg::IsEquip(change.itemId)) continue;
    EquipInfo found;
    GetEquipInfo(stackOf(change, change.count), found);
    // The piece counts its part from 1, the slots count from 0.
    const EquipInfo worn = role.mPlayerEquip->GetEquipInfo(found.part - 1);
    // A piece cannot be compared when its slot is empty or when it belongs to another job.
    if (worn.itemId == 0 || (found.job != ObjJob::Any && found.job != role.getJob())) return;
    if (scoreOf(found) > scoreOf(worn)) pointOutEquipment(change.itemId);
  }
}

void hander_ack_playerbag(ack_playerbag& answer) {
  if (answer.errorCode != 0) return Log::debug("ack_playerbag errorcode {}", answer.errorCode);
  events::publish(BagReloading{});

  BackBag& bag = *World::mMainRole->mBackBag;
  // The grids must exist before the items are set, as the player's bag has none until this answer
  // arrives.
  bag.resizeItemContainer(BackBag::boundGrids(answer.gridCount), true);
  bag.setTotalGrids(answer.totalGrids);
  bag.setActivatedGrids(answer.activatedGrids);
  for (const obj_bagItem& item : answer.items) bag.setItem(item.gridIndex, stackOf(item, item.count));
  events::publish(BagLoaded{});
}

void hander_notify_playerbag(notify_playerbag& notice) {
  if (notice.errorCode != 0) return Log::debug("notify_playerbag errorcode {}", notice.errorCode);
  // Runs ahead of the bag update, so BetterEquipmentDropped is published before BagChanged.
  if (GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop) checkNewEquipment(notice.changes);

  BackBag& bag = *World::mMainRole->mBackBag;
  std::vector<ItemGained> gained;  // by item, in the order first met
  for (const obj_addordelItem& change : notice.changes) {
    // Read before setItem() overwrites the grid, since the gain is the difference between the two.
    const ItemGroup before = bag.getItem(change.gridIndex);
    if (!bag.setItem(change.gridIndex, stackOf(change, change.count)) || change.itemId <= 0) continue;
    // Only the rise counts for the same item: 5 becoming 8 is a gain of 3. If the grid held
    // something else, all 8 are new.
    const int more = change.count - (before.itemId == change.itemId ? before.count : 0);
    if (more <= 0) continue;
    const auto same =
        std::find_if(gained.begin(), gained.end(), [&](auto& each) { return each.itemId == change.itemId; });
    // An item that lands in several grids is announced once with the sum, so gains of 3 and 4 give
    // one event with 7.
    if (same != gained.end()) {
      same->count = saturatedSum(same->count, more);
    } else {
      gained.push_back({change.itemId, more});
    }
  }
  BagChanged changed;
  // Takes in all changes of the notice, also those that the loop above passed over as no gain.
  for (const obj_addordelItem& change : notice.changes) {
    changed.grids.push_back({change.gridIndex, change.itemId, change.count});
  }
  // Published after the last grid is written, so that listeners find the bag complete. The gains
  // follow it.
  events::publish(changed);
  for (const ItemGained& each : gained) events::publish(each);
}

void hander_ack_activate_baggrids(const ack_activate_baggrids& answer) {
  // Comes before the error check, so that a refused request releases its lock too.
  Utils::unLockTcpMsg(RequestLock::ActivateBagGrids);
  if (tipIfError(answer.errorCode, {}, kTextGridsRefused)) return;
  BackBag& bag = *World::mMainRole->mBackBag;
  bag.resizeItemContainer(BackBag::boundGrids(answer.gridCount), false);
  // The total number of grids stays as hander_ack_playerbag set it.
  bag.setActivatedGrids(answer.activatedGrids);
  events::publish(BagGridsBought{});
}

void hander_ack_PlayerEquip(const ack_PlayerEquip& answer) {
  MainRole& role = *World::mMainRole;
  PlayerEquip& worn = *role.mPlayerEquip;
  for (const obj_equipItem& piece : answer.equips) worn.setItem(piece.equipIndex, stackOf(piece, 1));

  // The weapon's look is set here only while no town fashion is worn. A weaponId in the role data
  // takes precedence; 0 falls back to the worn weapon, which is why the slots are filled first.
  if (const obj_role& look = coreSide().getRoleData(); look.townFashionId == 0) {
    role.changeCloth(BodyPart::Weapon, look.weaponId != 0 ? look.weaponId : worn.getWeaponModel());
  }
  role.calcPlayerProp(SceneType::Town);
  worn.calculateEquipResonance();
  events::publish(EquipmentLoaded{});
}

void hander_notify_PlayerEquip(const notify_PlayerEquip& notice) {
  MainRole& role = *World::mMainRole;
  PlayerEquip& worn = *role.mPlayerEquip;
  std::vector<int> changedSlots;
  for (const obj_updateEquip& change : notice.changes) {
    const int slot = change.equipIndex;
    // Compared before setItem() runs, because afterwards the slot would already hold the new id
    // and no replacement would be noticed.
    const bool isNewWeapon = slot == PlayerEquip::kWeaponSlot && change.itemId != worn.getItem(slot).itemId;
    if (worn.setItem(slot, stackOf(change, 1))) changedSlots.push_back(slot);
    // Once the slot holds it, so that a listener finds the new weapon worn.
    if (isNewWeapon) events::publish(WeaponReplaced{change.itemId});
  }

  // Outside the town this handler updates the slots and publishes its events, but recalculates
  // nothing.
  if (coreSide().mainRoleIsInTown()) {
    role.calcPlayerProp(SceneType::Town);
    worn.calculateEquipResonance();
  }
  // Held back until all slots are written and, in town, the values recalculated. WeaponReplaced
  // goes out earlier, when later changes of the notice may still be pending. The event counts
  // slots from 1, so slot 0 is sent as 1.
  for (const int slot : changedSlots) events::publish(EquipSlotChanged{slot + 1});
}

// What these three have done arrives as the notices above.
void hander_ack_dropBagEquip(const ack_dropBagEquip& answer) { tipIfError(answer.errorCode, {}, kTextNotDropped); }
void hander_ack_loadEquip(const ack_loadEquip& answer) {
  tipIfError(answer.errorCode, {{kLevelTooLow, kTextLevelTooLow}}, kTextNotPutOn);
}
void hander_ack_unloadEquip(const ack_unloadEquip& answer) { coreSide().showError(answer.errorCode); }

// The handlers are local to this namespace and not called elsewhere in it, so one that is left out
// of this list would never run.
const GamePacketHandlers<hander_ack_playerbag, hander_notify_playerbag, hander_ack_activate_baggrids,
                         hander_ack_PlayerEquip, hander_notify_PlayerEquip, hander_ack_dropBagEquip,
                         hander_ack_loadEquip, hander_ack_unloadEquip>
    handlers;

}  // namespace
