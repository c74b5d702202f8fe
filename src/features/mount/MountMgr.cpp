/*
 * Keeps the player's mount state as the server reports it and passes changes on. Sending a request
 * leaves the kept state alone; answers and notices enter through the packet handlers at the top,
 * which show a tip or hand the data to MountMgr. The manager writes its copy before it publishes
 * the matching event, because many events carry no data and their listeners read the manager. Bag
 * changes go out through the game's poster instead. The ridden mount and the footprint trail are
 * drawn only while World::mMainRole exists, and some crystal-soul answers depend on what the open
 * mount screen has chosen.
 */
#include "features/mount/MountMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Poster.h"
#include "common/Saturating.h"
#include "common/Settings.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/MountsCrySoulCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/mount/MountEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Mount.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextStageCap = 68395,
  kTextCannotRide = 68399,
  kTextNotOwned = 68400,
  kTextHoleOpened = 68494,
  kTextHoleNotOpened = 68495,
  kTextHoleCostMissing = 68496,
  kTextDecomposeFailed = 68497,
  kTextDecomposed = 68498,
  kTextQualityDecomposeFailed = 68499,
  kTextQualityDecomposed = 68500,
  kTextUnloadFailed = 68502,
  kTextLoadFailed = 68503,
  kTextHoleClosed = 68504,
  kTextHoleTaken = 68505,
  kTextWrongType = 68506,
  kTextNotSorted = 68929,
};
// Error codes that get a treatment of their own. kFieldWithoutRecord is the one without a tip:
// ackMountsFieldCrySoulInfo takes it as an answer about a field that has no record yet.
enum Code {
  kFedAtStageCap = 509,
  kCannotRide = 501,
  kNotOwned = 502,
  kFieldWithoutRecord = 514,
  kHoleCostMissing = 529,
};
// With kBonusRate this sorts a feed's bonusRate: 100 shows no effect, 101 to 150 the first one,
// 151 and above the second.
constexpr int kGreatRate = 151;
constexpr int kBonusRate = 100;
constexpr int kGrowthPage = 1;
constexpr int kStagePage = 2;

// The manager must exist before the first packet is handled, since the handlers that keep data go
// through here without a check.
MountMgr& mounts() { return *MountMgr::mCurrent; }

template <typename Request>
void sendEmpty() {
  Request request;
  Tcp::send(request);
}

// Quality 3 gives "mountQua_3". The marks are saved under these keys, so a change of the form
// would lose what players have set.
std::string qualityKey(int quality) { return Utils::makeStr("mountQua_%d", quality); }

// A failed answer is dropped without a tip, and the record and fashions stay as they were.
void hander_ack_mounts_prop_info(const ack_mounts_prop_info& answer) {
  if (answer.errorCode == 0) mounts().ackMountsPropInfo(answer);
}
void hander_ack_mounts_equip(const ack_mounts_equip& answer) {
  mounts().ackMountsEquip(answer.errorCode, answer.riding, answer.mountId);
}
void hander_ack_mounts_eat_exp_medicine(const ack_mounts_eat_exp_medicine& answer) {
  mounts().ackMountsEatExpMedicine(answer);
}
void hander_ack_mounts_eat_exp_medicine_once_down(const ack_mounts_eat_exp_medicine_once_down& answer) {
  mounts().ackMountsEatExpMedicineOnceDown(answer);
}
// The error ends here, so ackMountsStageUp, like ackMountsChangeMountsid below, takes no code and
// runs only on success.
void hander_ack_mounts_stage_up(const ack_mounts_stage_up& answer) {
  if (!tipIfError(answer.errorCode)) mounts().ackMountsStageUp(answer.mount);
}
void hander_ack_mounts_change_mountsid(const ack_mounts_change_mountsid& answer) {
  if (!tipIfError(answer.errorCode)) mounts().ackMountsChangeMountsid(answer.mountId);
}
void hander_notify_mounts_fashion_expire(const notify_mounts_fashion_expire& notice) {
  mounts().notifyMountsFashionExpire(notice.riding);
}
void hander_ack_mountsBag(const ack_mountsBag& answer) { mounts().ackMountsBag(answer); }
void hander_notify_mountsBag(const notify_mountsBag& notice) { mounts().notifyMountsBag(notice); }
// The bag notice that follows carries the new order.
void hander_ack_mountsBag_sort(const ack_mountsBag_sort& answer) { tipIfError(answer.errorCode, {}, kTextNotSorted); }
void hander_ack_mountsDeficientCrystal(const ack_mountsDeficientCrystal& answer) {
  mounts().ackMountsDeficientCrystal(answer.count);
}
void hander_ack_mountsFieldCrySoulInfo(const ack_mountsFieldCrySoulInfo& answer) {
  mounts().ackMountsFieldCrySoulInfo(answer);
}
void hander_notify_mountsFieldCrySoulInfo(const notify_mountsFieldCrySoulInfo& notice) {
  mounts().notifyMountsFieldCrySoulInfo(notice);
}
// Tells only the outcome. The kept bag changes when a bag packet comes.
void hander_ack_mountsCrystalSoul_decomposeByQuas(const ack_mountsCrystalSoul_decomposeByQuas& answer) {
  if (answer.errorCode != 0) return failTip(kTextQualityDecomposeFailed);
  successTip(kTextQualityDecomposed);
}
void hander_ack_mountsCrystalSoul_load(const ack_mountsCrystalSoul_load& answer) {
  mounts().ackCrystalSoulLoad(answer.errorCode);
}
void hander_ack_mountsCrystalSoul_unload(const ack_mountsCrystalSoul_unload& answer) {
  mounts().ackCrystalSoulUnload(answer.errorCode);
}
void hander_ack_mountsCrystalSoul_decompose(const ack_mountsCrystalSoul_decompose& answer) {
  if (answer.errorCode != 0) return failTip(kTextDecomposeFailed);
  successTip(kTextDecomposed);
}
void hander_ack_mountsCrystalSoulSystamBattleProp(const ack_mountsCrystalSoulSystamBattleProp& answer) {
  mounts().ackBattleForces(answer.battleForces);
}
void hander_notify_mountsCrystalSoulSystamBattleProp(const notify_mountsCrystalSoulSystamBattleProp& notice) {
  mounts().notifyBattleForce(notice.battleForce);
}
void hander_ack_mountsCrystalSoulSystem_footprints(const ack_mountsCrystalSoulSystem_footprints& answer) {
  mounts().ackFootprints(answer);
}
void hander_notify_mountsCrystalSoulSystem_footprint_change(
    const notify_mountsCrystalSoulSystem_footprint_change& notice) {
  mounts().notifyFootprintChange(notice);
}
void hander_ack_mountsCrystalSoul_openHole(const ack_mountsCrystalSoul_openHole& answer) {
  mounts().ackOpenHole(answer.errorCode);
}
void hander_ack_use_footprint(const ack_use_footprint& answer) { mounts().ackUseFootprint(answer); }

// The handlers have no other caller, so a new one that is not added to this list never runs.
const GamePacketHandlers<
    hander_ack_mounts_prop_info, hander_ack_mounts_equip, hander_ack_mounts_eat_exp_medicine,
    hander_ack_mounts_eat_exp_medicine_once_down, hander_ack_mounts_stage_up, hander_ack_mounts_change_mountsid,
    hander_notify_mounts_fashion_expire, hander_ack_mountsBag, hander_notify_mountsBag, hander_ack_mountsBag_sort,
    hander_ack_mountsDeficientCrystal, hander_ack_mountsFieldCrySoulInfo, hander_notify_mountsFieldCrySoulInfo,
    hander_ack_mountsCrystalSoul_decomposeByQuas, hander_ack_mountsCrystalSoul_load,
    hander_ack_mountsCrystalSoul_unload, hander_ack_mountsCrystalSoul_decompose,
    hander_ack_mountsCrystalSoulSystamBattleProp, hander_notify_mountsCrystalSoulSystamBattleProp,
    hander_ack_mountsCrystalSoulSystem_footprints, hander_notify_mountsCrystalSoulSystem_footprint_change,
    hander_ack_mountsCrystalSoul_openHole, hander_ack_use_footprint>
    handlers;

// Guards the kept bag against grid indexes from packets: with a capacity of 48, grid 47 passes,
// while 48 and -1 do not.
bool inBag(const BackBag& bag, int grid) { return grid >= 0 && grid < bag.getCapacity(); }

}  // namespace

// The bag has kBagGrids grids until ackMountsBag brings the real number. The quality marks are
// read from the settings now, because later queries look only at mQualities.
MountMgr::MountMgr() : mBag(BackBag::Create(kBagGrids)) { loadMountMaterialState(); }

MountMgr::~MountMgr() = default;

// Requests

void MountMgr::reqMountsPropInfo() { sendEmpty<req_mounts_prop_info>(); }

void MountMgr::reqMountsEquip(int ride, int mountId) {
  req_mounts_equip request;
  request.riding = ride;
  request.mountId = mountId;
  Tcp::send(request);
}

void MountMgr::reqMountsEatExpMedicine(int itemId, int count) {
  req_mounts_eat_exp_medicine request;
  request.itemId = itemId;
  request.count = count;
  Tcp::send(request);
}

void MountMgr::reqMountsStageUp() { sendEmpty<req_mounts_stage_up>(); }

void MountMgr::reqMountsChangeMountsid(int mountId) {
  req_mounts_change_mountsid request;
  request.mountId = mountId;
  Tcp::send(request);
}

// Held feeding has its own request and answer, which is how ackMountsEatExpMedicineOnceDown knows
// to publish MountGrown with heldFeeding set.
void MountMgr::reqMountsEatExpMedicineOnceDown() {
  sendEmpty<req_mounts_eat_exp_medicine_once_down>();
  events::publish(MountHeldFeedingBegun{});
}

void MountMgr::reqMountsBag() { sendEmpty<req_mountsBag>(); }
void MountMgr::reqMountsBagSort() { sendEmpty<req_mountsBag_sort>(); }
void MountMgr::reqMountsDeficientsCrytal() { sendEmpty<req_mountsDeficientCrystal>(); }

void MountMgr::reqMountsCrystalSoulDecomposeByQuas() {
  req_mountsCrystalSoul_decomposeByQuas request;
  // Qualities count from 1: with the first and third marked, the request carries 1 and 3. With
  // none marked an empty list is still sent; hasCheckedQua lets a caller find that out first.
  for (int quality = 1; quality <= sMaterialStateCount; ++quality) {
    if (getMountMaterialStateByIndex(quality)) request.qualities.push_back(quality);
  }
  Tcp::send(request);
}

void MountMgr::reqMountsCrystalSoulDecompose(int bagIndex) {
  req_mountsCrystalSoul_decompose request;
  request.bagIndex = bagIndex;
  request.count = 1;
  Tcp::send(request);
}

void MountMgr::reqMountsCrystalSoulSystemBattlePro() { sendEmpty<req_mountsCrystalSoulSystamBattleProp>(); }
void MountMgr::reqMountsCrystalSoulSystemFootPrints() { sendEmpty<req_mountsCrystalSoulSystem_footprints>(); }

// Takes the id of a crystal-soul system, while the answer carries a footprint id, which is what
// mFootprintInUse holds.
void MountMgr::reqUseFootprint(int systemId) {
  req_use_footprint request;
  request.systemId = systemId;
  Tcp::send(request);
}

void MountMgr::reqFieldCrySoulInfo(int systemId, int fieldId) {
  req_mountsFieldCrySoulInfo request;
  request.systemId = systemId;
  request.fieldId = fieldId;
  Tcp::send(request);
}

// The mount record

// The ridden mount on the main role: a mount that can be ridden, or, where `itemsToo`, an appearance item.
void MountMgr::showRideEffect(bool itemsToo) const {
  // When the record comes before the main role exists, only the data is kept and nothing is drawn.
  if (mMount.rideState != 1 || !World::mMainRole) return;
  const MountsDef* row = MountsCfg::getMountsInfo(mMount.rideMountId);
  // An id with a row in MountsCfg is judged by canRide alone. The item table is tried only for an
  // id without a row.
  if ((row && row->canRide == 1) || (!row && itemsToo && ItemCfg::getCfg(mMount.rideMountId))) {
    World::mMainRole->showRoleMountEffect(mMount.rideMountId);
  }
}

void MountMgr::ackMountsPropInfo(const ack_mounts_prop_info& answer) {
  mFashions.clear();
  mMount = answer.mount;
  // Reads mMount, so it must follow the assignment above.
  showRideEffect(true);
  // A timed fashion comes with the seconds that it has left, and is kept with when it ends on the game's clock.
  const int now = coreSide().getFashTimerCount();
  // Each fashion is copied because its time is rewritten. With the clock at 1000, 60 seconds left
  // is kept as 1060. Zero and negative values stay as they are, which getMountList needs to
  // recognise -1. The sum is made in double so that a large time cannot overflow an int.
  for (obj_mounts_fashion fashion : answer.fashions) {
    if (fashion.timeLeft > 0) fashion.timeLeft = saturatedInt(static_cast<double>(fashion.timeLeft) + now);
    mFashions.push_back(fashion);
  }
  mReceived = true;
  events::publish(MountChanged{});
}

void MountMgr::ackMountsEquip(int errorCode, int ride, int mountId) {
  if (tipIfError(errorCode, {{kCannotRide, kTextCannotRide}, {kNotOwned, kTextNotOwned}})) return;
  // The new state must be in mMount before showRideEffect runs, since that decides from mMount and
  // takes no mount id.
  mMount.rideState = ride;
  mMount.rideMountId = mountId;
  events::publish(MountChanged{});
  if (ride == 1) {
    showRideEffect(true);
  } else if (World::mMainRole) {
    World::mMainRole->stopRoleMountEffect();
  }
}

void MountMgr::ackMountsEatExpMedicine(const ack_mounts_eat_exp_medicine& answer) {
  if (tipIfError(answer.errorCode, {{kFedAtStageCap, kTextStageCap}})) return;
  if (answer.bonusRate > kBonusRate) {
    events::publish(MountFeedBonus{.resource = answer.bonusRate < kGreatRate
                                                   ? SeparateResIDs::sMountsPartUpSuccessEffectOne
                                                   : SeparateResIDs::sMountsPartUpSuccessEffectTwo,
                                   .page = kGrowthPage});
  }
  // With changed at 0 only the experience is taken from the answer; otherwise the whole record is
  // replaced. The bonus effect above can come with either.
  if (answer.changed == 0) {
    mMount.mountExp = answer.exp;
    events::publish(MountExperienceGained{});
    return;
  }
  mMount = answer.mount;
  events::publish(MountGrown{});
}

// Works like the single feed, but without a bonus effect.
void MountMgr::ackMountsEatExpMedicineOnceDown(const ack_mounts_eat_exp_medicine_once_down& answer) {
  if (tipIfError(answer.errorCode, {{kFedAtStageCap, kTextStageCap}})) return;
  if (answer.changed == 0) {
    mMount.mountExp = answer.exp;
    events::publish(MountExperienceGained{});
    return;
  }
  mMount = answer.mount;
  events::publish(MountGrown{.heldFeeding = true});
}

void MountMgr::ackMountsStageUp(const obj_mounts_info& mount) {
  mMount = mount;
  // Passes false, so a ridden appearance item, which has no row in MountsCfg, is not shown anew by
  // a stage rise; only a mount that can be ridden is.
  showRideEffect(false);
  events::publish(MountStagedUp{.resource = SeparateResIDs::sMountsStageUpSuccessEffect, .page = kStagePage});
}

void MountMgr::ackMountsChangeMountsid(int mountId) {
  // The answer names only the mount, so riding is set here: taking a model into use also means
  // riding it.
  mMount.rideState = 1;
  mMount.rideMountId = mountId;
  events::publish(MountModelUsed{});
  showRideEffect(true);
}

// The effect stops at once instead of waiting for the server. The notice does not say which
// fashions remain, so the record is asked for again, and its answer rebuilds mFashions and shows
// the mount if one is still ridden.
void MountMgr::notifyMountsFashionExpire(int riding) {
  if (riding == 1 && World::mMainRole) World::mMainRole->stopRoleMountEffect();
  reqMountsPropInfo();
}

// The mount bag

void MountMgr::ackMountsBag(const ack_mountsBag& answer) {
  // Resizing comes first because inBag tests each item's grid against the capacity, and items
  // outside it are skipped.
  mBag->resizeItemContainer(BackBag::boundGrids(answer.gridCount), true);
  mBag->setTotalGrids(answer.gridCount);
  mBag->setActivatedGrids(0);
  for (const obj_bagItem& item : answer.items) {
    if (inBag(*mBag, item.gridIndex)) {
      mBag->setItem(item.gridIndex, ItemGroup(item.itemId, item.count, item.flag, item.instanceData));
    }
  }
  // The poster takes an untyped, non-const pointer, hence the cast; a listener may read the packet
  // but must not write to it. The kept bag is already filled at this point, so it can be read
  // instead.
  if (GameManagers::mUpdateUIPoster)
    GameManagers::mUpdateUIPoster->send(UiMessage::MountBagLoaded, const_cast<ack_mountsBag*>(&answer));
}

// Touches only the grids named in the notice. Item and count go in as they come, without adding to
// what the grid held before.
void MountMgr::notifyMountsBag(const notify_mountsBag& notice) {
  for (const obj_addordelItem& change : notice.changes) {
    if (!inBag(*mBag, change.gridIndex)) continue;
    mBag->setItem(change.gridIndex, ItemGroup(change.itemId, change.count, change.flag, change.instanceData));
  }
  if (GameManagers::mUpdateUIPoster) {
    GameManagers::mUpdateUIPoster->send(UiMessage::MountBagChanged, const_cast<notify_mountsBag*>(&notice));
  }
}

// Crystal souls

void MountMgr::ackMountsDeficientCrystal(int count) {
  mDeficientCrystals = count;
  events::publish(DeficientCrystalsChanged{});
}

void MountMgr::ackMountsFieldCrySoulInfo(const ack_mountsFieldCrySoulInfo& answer) {
  const std::optional<MountFieldChoice> chosen = mountFieldChosen();
  if (answer.errorCode == 0) {
    mCurSystemId = answer.systemId;
    mCurFieldId = answer.fieldId;
    mHoles = answer.holes;
  } else if (answer.errorCode == kFieldWithoutRecord && chosen) {
    // The choice on the open screen supplies the ids for a field without a record, and its holes
    // are built from the config: a holeNum of 3 gives holes 0, 1 and 2 with everything else zero.
    // With the screen closed there is no choice, and the answer is dropped.
    mCurSystemId = chosen->systemId;
    mCurFieldId = chosen->fieldId;
    // Without this the holes of the field shown before would stay in the list. A field that the
    // config does not know ends with no holes.
    mHoles.clear();
    if (const MountsFieldCfgDef* field = MountsFieldCfg::getMountsFieldCfgDefByFieldId(mCurFieldId)) {
      for (int index = 0; index < field->holeNum; ++index) mHoles.push_back({0, index, 0, 0});
    }
  } else {
    // Other errors keep the former field and its holes, and listeners hear nothing.
    return;
  }
  events::publish(MountFieldChanged{});
}

// Updates one hole in the list that the last field answer left, matched by holeIndex. A hole that
// is not in the list is not added. With the mount screen closed the notice is ignored.
void MountMgr::notifyMountsFieldCrySoulInfo(const notify_mountsFieldCrySoulInfo& notice) {
  if (!isMountUIOpen()) return;
  mCurSystemId = notice.systemId;
  mCurFieldId = notice.fieldId;
  for (obj_mounts_hole& hole : mHoles) {
    if (hole.holeIndex != notice.hole.holeIndex) continue;
    hole.opened = notice.hole.opened;
    hole.crySoulId = notice.hole.crySoulId;
    hole.unused4 = notice.hole.unused4;
  }
  events::publish(MountFieldChanged{});
}

void MountMgr::ackCrystalSoulLoad(int errorCode) {
  if (tipIfError(errorCode, {{531, kTextHoleClosed}, {532, kTextHoleTaken}, {533, kTextWrongType}}, kTextLoadFailed)) {
    return;
  }
  if (!isMountUIOpen()) return;
  // The answer holds only a code, so the current field and the mount record are asked for again.
  // MountCrystalSoulSet goes out before those answers, so its listeners may still find the old
  // holes here.
  reqFieldCrySoulInfo(mCurSystemId, mCurFieldId);
  reqMountsPropInfo();
  events::publish(MountCrystalSoulSet{});
}

// Refreshes as ackCrystalSoulLoad does but publishes nothing itself; listeners learn of the
// emptied hole through MountFieldChanged, once the field has come.
void MountMgr::ackCrystalSoulUnload(int errorCode) {
  if (errorCode != 0) return failTip(kTextUnloadFailed);
  if (isMountUIOpen()) {
    reqFieldCrySoulInfo(mCurSystemId, mCurFieldId);
    reqMountsPropInfo();
  }
}

void MountMgr::ackOpenHole(int errorCode) {
  if (tipIfError(errorCode, {{kHoleCostMissing, kTextHoleCostMissing}}, kTextHoleNotOpened)) return;
  successTip(kTextHoleOpened);
  // mHoles is not changed here, as the answer does not say which hole it was. The new state comes
  // with a field answer or notice.
  events::publish(MountHoleOpened{});
}

void MountMgr::ackBattleForces(const std::vector<obj_mountsCrystalSoulSystem_battleForce>& forces) {
  // try_emplace keeps a force that is already held, so a value from notifyBattleForce that came
  // before this answer survives: with 500 held for a system, an answer of 450 leaves 500.
  for (const auto& force : forces) mBattleForces.try_emplace(force.systemId, force.battleForce);
  events::publish(MountBattleForceChanged{});
}

void MountMgr::notifyBattleForce(const obj_mountsCrystalSoulSystem_battleForce& force) {
  // Overwrites, unlike ackBattleForces, since a notice tells of a change.
  mBattleForces[force.systemId] = force.battleForce;
  events::publish(MountBattleForceChanged{});
}

// A system not heard of yet counts as 0, and asking does not add an entry for it.
int MountMgr::battleForceOf(int systemId) const {
  const auto found = mBattleForces.find(systemId);
  return found == mBattleForces.end() ? 0 : found->second;
}

// Footprints

void MountMgr::restartTrail() const {
  if (!World::mMainRole) return;
  // The running trail is stopped before the new one is set. With no footprint in use, which is 0,
  // stopping is all that happens.
  World::mMainRole->stopMountFootMarRun();
  if (mFootprintInUse != 0) {
    World::mMainRole->setMountFootMarkValue(mFootprintInUse, SeparateValues::sFootPrintStartTime,
                                            SeparateValues::sFootPrintCircleTime);
  }
}

// The record names a crystal-soul system, but mFootprints is searched by footprint id, so the
// config row translates between them. There is no break: systems that share a footprint are
// updated together.
void MountMgr::applyFootprintRecord(const obj_mountsCrySoulSystem_footprint& record) {
  const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(record.systemId);
  const int footprintId = row ? row->footprintId : 0;
  for (MountFootPrintInfo& entry : mFootprints) {
    if (entry.footprintId != footprintId) continue;
    entry.on = record.unlocked != 0;
    entry.value = record.value;
  }
}

void MountMgr::ackFootprints(const ack_mountsCrystalSoulSystem_footprints& answer) {
  mFootprintInUse = answer.footprintId;
  if (mFootprintInUse != 0 && World::mMainRole) {
    World::mMainRole->setMountFootMarkValue(mFootprintInUse, SeparateValues::sFootPrintStartTime,
                                            SeparateValues::sFootPrintCircleTime);
  }
  // The list is first filled with an entry for each system in the config, off and with value 0,
  // because applyFootprintRecord only updates entries that exist. Footprints that the answer
  // leaves out therefore stay off.
  mFootprints.clear();
  for (const auto& [id, row] : MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefs()) {
    mFootprints.push_back({row.footprintId, false, 0});
  }
  for (const auto& record : answer.footprints) applyFootprintRecord(record);
}

void MountMgr::notifyFootprintChange(const notify_mountsCrystalSoulSystem_footprint_change& notice) {
  // The trail restarts only when the footprint in use differs, so a notice about a record alone
  // does not interrupt it.
  if (notice.footprintId != mFootprintInUse) {
    mFootprintInUse = notice.footprintId;
    restartTrail();
  }
  applyFootprintRecord(notice.footprint);
  events::publish(MountFootprintsChanged{});
}

// On an error the footprint in use stays, but MountFootprintsChanged still goes out and the trail
// is set again, so listeners can return to what is really in use. MountFootprintWorn is for
// success only.
void MountMgr::ackUseFootprint(const ack_use_footprint& answer) {
  if (answer.errorCode == 0) {
    mFootprintInUse = answer.footprintId;
    events::publish(MountFootprintWorn{mFootprintInUse != 0});
  }
  events::publish(MountFootprintsChanged{});
  restartTrail();
}

// The pointer leads into mFootprints, which ackFootprints clears and refills, so it must not be
// kept past the next packet. Null means that no entry has this id.
const MountFootPrintInfo* MountMgr::footprintOf(int footprintId) const {
  const auto found = std::ranges::find(mFootprints, footprintId, &MountFootPrintInfo::footprintId);
  return found == mFootprints.end() ? nullptr : &*found;
}

// Renews only the inUse marks of the list that getMountList built last; its order and locks stay.
// An id without a config row counts as not in use.
void MountMgr::refreshListInUse() {
  for (MountList& entry : mMountList) {
    const MountsCrySoulSystemCfgDef* row = MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(entry.id);
    entry.inUse = row && row->footprintId == mFootprintInUse;
  }
}

// Queries and settings

const obj_mounts_fashion* MountMgr::findMountsFashionDataById(int id) const {
  // The result points into mFashions, which each ackMountsPropInfo rebuilds, so it must not be
  // held across packets.
  const auto found = std::ranges::find(mFashions, id, &obj_mounts_fashion::fashionId);
  return found == mFashions.end() ? nullptr : &*found;
}

bool MountMgr::hasCheckedQua() const {
  return std::ranges::any_of(mQualities, [](bool on) { return on; });
}

// Qualities run from 1 but are stored from 0, so quality 1 is mQualities[0]. A quality out of
// range reads as unmarked.
bool MountMgr::getMountMaterialStateByIndex(int quality) const {
  return quality >= 1 && quality <= std::ssize(mQualities) && mQualities[quality - 1];
}

// Memory and settings are written together, so the mark is there again at the next start. A
// quality out of range changes neither.
void MountMgr::saveMountMaterialStateByIndex(int quality, bool on) {
  if (quality < 1 || quality > std::ssize(mQualities)) return;
  mQualities[quality - 1] = on;
  Settings::saveMountMaterialQuaState(qualityKey(quality), on);
}

bool MountMgr::getMountMaterialStateFromSetting(int quality) {
  return Settings::getMountMaterialQuaState(qualityKey(quality));
}

void MountMgr::loadMountMaterialState() {
  for (int quality = 1; quality <= sMaterialStateCount; ++quality) {
    // Appends without clearing, so this may run only once, from the constructor; a second run
    // would leave a doubled list.
    mQualities.push_back(getMountMaterialStateFromSetting(quality));
  }
}

// Rebuilds mMountList on each call and returns a reference to it, so an earlier result changes
// with the next call.
const std::vector<MountList>& MountMgr::getMountList() {
  const MountsDef* stageMount = MountsCfg::getMountsInfoByStage(mMount.mountStage);
  const int reference = stageMount ? stageMount->resid : 0;
  mMountList.clear();
  for (const auto& [id, row] : MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefs()) {
    // A system is unlocked when the resid of the current stage's mount reaches its own: with a
    // reference of 105, rows at 103 and 105 are unlocked and 110 is locked. Without a mount for
    // the stage the reference is 0.
    mMountList.push_back({row.id, row.mountIcon, reference >= row.resid, row.footprintId == mFootprintInUse});
  }
  // A fashion with the same id overrules the stage: only a timeLeft of -1 unlocks the entry, so
  // one with an end time counts as locked. This must come before the sort, which reads unlocked.
  for (MountList& entry : mMountList) {
    if (const obj_mounts_fashion* fashion = findMountsFashionDataById(entry.id))
      entry.unlocked = fashion->timeLeft == -1;
  }
  // Unlocked entries come first, and higher ids lead within each group: unlocked 1 and 4 with
  // locked 2 and 7 give 4, 1, 7, 2.
  std::ranges::stable_sort(mMountList, [](const MountList& a, const MountList& b) {
    if (a.unlocked != b.unlocked) return a.unlocked;
    return a.id > b.id;
  });
  return mMountList;
}

// The marks of a footprint

MountEffect* MountEffect::create(int resId, ObjType type, int arg) {
  return engine::make<MountEffect>(resId, type, arg);
}

void MountEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                   bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  // The effect hands itself to the core for deletion instead of deleting itself, because it is
  // still inside its own handler. loop is not looked at, so a Complete from a looping animation
  // ends it too.
  if (type == BoneAniEventType::Complete) coreSide().addPreDeleteObj(this);
}
