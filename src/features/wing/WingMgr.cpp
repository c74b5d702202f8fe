/*
 * Turns the server's wing messages into the state of WingMgr, and the player's wishes into
 * requests. A request changes nothing by itself: the matching handler receives the answer, filters
 * out most errors with a tip, and passes the rest to an ack method, which updates the owned wings,
 * redraws the main role where its look changes and publishes an event for the screen. The records
 * are owned by mWings, while mWingById points into them for lookup, so both have to be filled and
 * cleared together. The state is updated whether or not the wing screen is open; the raise and
 * cheer tips wait for an open one.
 */
#include "features/wing/WingMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/wing/WingEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Wing.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

/// The cheer level that the server gives, within the levels that the table has.
int boundCheerLevel(int level) { return std::clamp(level, 0, WingsCheerCfg::getMaxWingsCheerCount()); }

enum TextId {
  kTextGotWing = 68336,
  kTextGotItem = 68337,
  kTextStarUp = 68338,
  kTextStarFailed = 68339,
  kTextCheering = 68340,
  kTextCheerUp = 68342,
  kTextCheerNeeds = 76560,
  kTextCheerAtTop = 76734,
  kTextHp = 11009,
  kTextAttack = 11007,
  kTextDefence = 11008,
  kTextHit = 11010,
  kTextDodge = 11011,
  kTextCritical = 12808,
};

// Needs a game under way: mCurrent is null otherwise and is not tested here, so the handlers count
// on messages arriving only while the manager exists.
WingMgr& wings() { return *WingMgr::mCurrent; }

void showOnRole(int resId) {
  MainRole& role = *World::mMainRole;
  role.startShowWingsEffect(resId, role.getJob(), role.getSex());
}

// For requests that have no field to fill. The type is named at the call, as there is no argument
// to deduce it from.
template <typename Request>
void sendEmpty() {
  Request request;
  Tcp::send(request);
}

void hander_ack_wings_get_data(const ack_wings_get_data& answer) { wings().ackWingsGetData(answer); }
void hander_ack_wings_lvlup(const ack_wings_lvlup&) { wings().ackWingsLvlup(); }
void hander_ack_wings_starup(const ack_wings_starup& answer) {
  // tipIfError tells the player of an error and returns true, so the manager sees only accepted
  // requests. An accepted attempt can still fail, which `success` tells.
  if (!tipIfError(answer.errorCode)) wings().ackWingsStarup(answer.success, answer.wing);
}
// Passes the level on without looking at an error; ackWingsGuardSmelting finds out by comparison
// whether anything rose.
void hander_ack_wings_guard_smelting(const ack_wings_guard_smelting& answer) {
  wings().ackWingsGuardSmelting(answer.guardLvl);
}
void hander_ack_wings_guard_setwing(const ack_wings_guard_setwing& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingsGuardSetwing(answer.slot, answer.wingId);
}
void hander_ack_wings_guard_removewing(const ack_wings_guard_removewing& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingsGuardRemovewing(answer.slot);
}
void hander_ack_wings_equip(const ack_wings_equip& answer) { wings().ackWingsEquip(answer.wingId); }
void hander_ack_wings_unequip(const ack_wings_unequip& answer) { wings().ackWingsUnequip(answer.wingId); }
void hander_ack_wings_dyeing(const ack_wings_dyeing& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingsDyeing(answer.wingId, answer.dyeId);
}
void hander_notify_wings_get_new_wing(const notify_wings_get_new_wing& notice) {
  wings().notifyGetNewWings(notice.wing);
}
void hander_notify_wings_use_result(const notify_wings_use_result& notice) {
  wings().notifyWingsUseResult(notice.itemId, notice.flag);
}
void hander_ack_wingsRefinement_info(const ack_wingsRefinement_info& answer) {
  // An error is dropped here without a tip, and the refinement state stays as it was.
  if (answer.errorCode == 0) wings().ackWingsRefinementInfo(answer);
}
void hander_ack_wingsRefinement_materials(const ack_wingsRefinement_materials& answer) {
  wings().ackWingsRefinementMaterials(answer.count);
}
void hander_ack_wingsRefinement_stageLvlUp(const ack_wingsRefinement_stageLvlUp& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingsRefinementStageLvlUp();
}
void hander_ack_wingsRefinement_partLvlUp(const ack_wingsRefinement_partLvlUp& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingsRefinementPartLvlUp(answer.success, answer.secondFlag);
}
// Takes the notice and does nothing with it.
void hander_notify_wingsRefinement_canUnlock(const notify_wingsRefinement_canUnlock&) {}
void hander_ack_wingBaptize(const ack_wingBaptize& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingBaptize();
}
void hander_ack_wingBaptize_replace(const ack_wingBaptize_replace& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingBaptizeReplace(answer.wing);
}
void hander_ack_wingBaptize_giveUp(const ack_wingBaptize_giveUp& answer) {
  if (!tipIfError(answer.errorCode)) wings().ackWingBaptizeGiveUp();
}
void hander_ack_wingBaptizeInfo(const ack_wingBaptizeInfo& answer) { wings().ackWingBaptizeInfo(answer); }

// Names every handler above; nothing else in this file refers to them, so a new one has to be
// added here too.
const GamePacketHandlers<
    hander_ack_wings_get_data, hander_ack_wings_lvlup, hander_ack_wings_starup, hander_ack_wings_guard_smelting,
    hander_ack_wings_guard_setwing, hander_ack_wings_guard_removewing, hander_ack_wings_equip, hander_ack_wings_unequip,
    hander_ack_wings_dyeing, hander_notify_wings_get_new_wing, hander_notify_wings_use_result,
    hander_ack_wingsRefinement_info, hander_ack_wingsRefinement_materials, hander_ack_wingsRefinement_stageLvlUp,
    hander_ack_wingsRefinement_partLvlUp, hander_notify_wingsRefinement_canUnlock, hander_ack_wingBaptize,
    hander_ack_wingBaptize_replace, hander_ack_wingBaptize_giveUp, hander_ack_wingBaptizeInfo>
    handlers;

/// The bonus of a wing at its star level, one line a property; the rates are shown ten times their value, rounded.
std::vector<std::string> bonusLines(const WingsInforDef& row, int star) {
  // A rate of 0.37 becomes 3.7 and is printed as "+4". All six lines are given even at 0, unlike
  // in WingMgr::getAddPro, which leaves such bonuses out and cuts the fraction off.
  return {Utils::makeStr("%s+%d", localText(kTextHp), row.getAddHpByLvl(star)),
          Utils::makeStr("%s+%d", localText(kTextAttack), row.getAddAtkByLvl(star)),
          Utils::makeStr("%s+%d", localText(kTextDefence), row.getAddDefByLvl(star)),
          Utils::makeStr("%s+%.0f", localText(kTextHit), row.getAddHitByLvl(star) * 10.0),
          Utils::makeStr("%s+%.0f", localText(kTextDodge), row.getAddDodgeByLvl(star) * 10.0),
          Utils::makeStr("%s+%.0f", localText(kTextCritical), row.getAddCriByLvl(star) * 10.0)};
}

}  // namespace

WingMgr::WingMgr() = default;

// Requests

void WingMgr::reqWingsGetData() { sendEmpty<req_wings_get_data>(); }
void WingMgr::reqWingsLvlup() { sendEmpty<req_wings_lvlup>(); }

void WingMgr::reqWingsStarup(int wingId) {
  req_wings_starup request;
  request.wingId = wingId;
  Tcp::send(request);
}

void WingMgr::reqWingsGuardSmelting(int count) {
  req_wings_guard_smelting request;
  request.count = count;
  Tcp::send(request);
}

void WingMgr::reqWingsGuardSetwing(int wingId, int slot) {
  // Sent as a removal, so the answer arrives in ackWingsGuardRemovewing, which empties the slot;
  // ackWingsGuardSetwing ignores ids that are not above 0.
  if (wingId == 0) return reqWingsGuardRemovewing(slot);
  req_wings_guard_setwing request;
  request.wingId = wingId;
  request.slot = slot;
  Tcp::send(request);
}

void WingMgr::reqWingsGuardRemovewing(int slot) {
  req_wings_guard_removewing request;
  request.slot = slot;
  Tcp::send(request);
}

void WingMgr::reqWingsEquip(int wingId) {
  req_wings_equip request;
  request.wingId = wingId;
  Tcp::send(request);
}

// Carries no id; the answer names the wing that was taken off.
void WingMgr::reqWingsUnequip() { sendEmpty<req_wings_unequip>(); }

void WingMgr::reqWingsDyeing(int wingId, int dyeId) {
  req_wings_dyeing request;
  request.wingId = wingId;
  request.dyeId = dyeId;
  Tcp::send(request);
}

// Answers

void WingMgr::ackWingsGetData(const ack_wings_get_data& answer) {
  // Both go together: the map holds plain pointers to the records that this line destroys.
  mWings.clear();
  mWingById.clear();
  for (const obj_wing_info& wing : answer.wings) keep(wing);
  // A second pass, because the model is looked up through mWingById, which must be filled first.
  for (const obj_wing_info& wing : answer.wings) {
    if (wing.equipped != 1) continue;
    // Set before getCurrentWingsResID, which reads the worn wing from this field.
    mWornWing = wing.wingId;
    mWornDye = wing.dyeId;
    showOnRole(getCurrentWingsResID());
  }
  mGuardLvl = boundCheerLevel(answer.guardLvl);
  mGuardValue = answer.guardValue;
  // Set last, and also when the role owns no wings: loaded means that the answer came, not that it
  // held any.
  mLoaded = 1;
}

void WingMgr::replaceOwned(const obj_wing_info& wing) {
  // Writes into the existing record instead of exchanging it, so the pointers in mWingById, and
  // those handed out by getOwnWingByModID, stay valid. A wing that is not owned is not added.
  for (const auto& owned : mWings) {
    if (owned->wingId == wing.wingId) *owned = wing;
  }
}

void WingMgr::ackWingsStarup(int flag, const obj_wing_info& wing) {
  // Stored before the test for the screen, so a raise that arrives after the screen closed is not
  // lost. After a failed attempt the record that came along is ignored.
  if (flag == 1) replaceOwned(wing);
  if (!isWingUIOpen()) return;
  // Published after a failure too, and before the tip.
  events::publish(WingStarRaised{wing.wingId});
  if (flag == 1) {
    successTip(kTextStarUp);
  } else {
    failTip(kTextStarFailed);
  }
}

void WingMgr::ackWingsGuardSmelting(int level) {
  // The answer has no flag for success, so the old level is kept for comparison. If the table ends
  // at 10: from 3 to 4 is a raise; 3 again names the material for level 4; at 10, an answer of 12
  // is bounded to 10 and gives the tip for the top level.
  const int before = mGuardLvl;
  mGuardLvl = boundCheerLevel(level);
  if (!isWingUIOpen()) return;
  events::publish(WingCheerRaised{mGuardLvl});
  if (mGuardLvl > before) return successTip(kTextCheerUp);
  // No level after the last: the table has no material for one.
  if (mGuardLvl >= WingsCheerCfg::getMaxWingsCheerCount()) return failTip(kTextCheerAtTop);
  // Too little for a level: the server keeps the material in the bag, and the player learns what the level takes.
  const int itemId = WingsCheerCfg::getCheerMaterialIdByLvl(mGuardLvl + 1);
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // An item without a row leaves the name empty, but the count is still shown.
  failTip(localText(kTextCheerNeeds, item ? item->ReadStr("name") : std::string(),
                    WingsCheerCfg::getCheerMaterialCountByLvl(mGuardLvl + 1)));
}

// A wing that cheered in another slot moves; the one that stood in this slot leaves it.
void WingMgr::ackWingsGuardSetwing(int slot, int wingId) {
  if (wingId <= 0) return;
  for (const auto& owned : mWings) {
    // The slot is emptied before the wing is placed. In the other order a wing set again into its
    // own slot would be cleared at once. With wing 5 in slot 1 and wing 7 in slot 2, setting wing
    // 7 into slot 1 leaves 5 with slot 0, which means not cheering, and slot 2 empty.
    if (owned->guardSlot == slot) owned->guardSlot = 0;
    if (owned->wingId == wingId) owned->guardSlot = slot;
  }
  if (!isWingUIOpen()) return;
  events::publish(WingCheerSet{.slot = slot, .wingId = wingId});
  std::vector<std::string> lines{localText(kTextCheering)};
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId);
  // Without a record or a row there is no star level or bonus to read, and the tip consists of its
  // heading alone.
  if (const obj_wing_info* owned = getOwnWingByModID(wingId); owned && row) {
    const std::vector<std::string> bonus = bonusLines(*row, owned->starLvl);
    lines.insert(lines.end(), bonus.begin(), bonus.end());
  }
  uiMgr().showPromptTips(lines, 0.0f, {});
}

void WingMgr::ackWingsGuardRemovewing(int slot) {
  for (const auto& owned : mWings) {
    if (owned->guardSlot == slot) owned->guardSlot = 0;
  }
  // Sent whether or not the screen is open, and also when no wing stood in the slot.
  events::publish(WingCheerSet{.slot = slot, .wingId = 0});
}

void WingMgr::ackWingsEquip(int wingId) {
  mWornWing = wingId;
  // All marks are cleared first, so that at most one record ends up marked as worn.
  for (const auto& owned : mWings) owned->equipped = 0;
  for (const auto& owned : mWings) {
    if (owned->wingId != wingId) continue;
    owned->equipped = 1;
    mWornDye = owned->dyeId;
    // Stops at the first record of the id, the same one that mWingById answers with.
    break;
  }
  // Needs the worn wing and its record from above. For a wing that is not owned the model is 0.
  showOnRole(getCurrentWingsResID());
  events::publish(WingWorn{true});
}

void WingMgr::ackWingsUnequip(int wingId) {
  // An answer that names no wing changes nothing, and the role keeps its wings.
  if (wingId <= 0) return;
  mWornWing = 0;
  for (const auto& owned : mWings) {
    if (owned->wingId == wingId) owned->equipped = 0;
  }
  World::mMainRole->stopShowWingsEffect();
  events::publish(WingWorn{false});
}

void WingMgr::ackWingsDyeing(int wingId, int dyeId) {
  bool owned = false;
  for (const auto& wing : mWings) {
    if (wing->wingId != wingId) continue;
    // Written before the redraw below, because the model is chosen from the dye in the record.
    wing->dyeId = dyeId;
    owned = true;
  }
  // The dye of a wing that is not owned is dropped without an event.
  if (!owned) return;
  // Only the worn wing shows on the role, so dyeing another one needs no redraw.
  if (wingId == mWornWing) {
    mWornDye = dyeId;
    showOnRole(getCurrentWingsResID());
  }
  events::publish(WingDyed{wingId});
}

void WingMgr::keep(const obj_wing_info& wing) {
  // Each record has its own allocation, so its address stays the same when the vector grows; the
  // map relies on that.
  mWings.push_back(std::make_unique<obj_wing_info>(wing));
  mWingById.try_emplace(wing.wingId, mWings.back().get());  // the first of an id is the one that answers for it
}

void WingMgr::notifyGetNewWings(const obj_wing_info& wing) {
  keep(wing);
  // The wing is kept in any case; a missing row costs only the tip, which needs its name.
  if (const WingsInforDef* row = WingsInforCfg::getWingsInfor(wing.wingId)) successTip(kTextGotWing, row->name);
}

void WingMgr::notifyWingsUseResult(int itemId, int flag) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  // Only tells the player. The flag chooses the wording: 0 for a wing gained, anything else for an
  // item.
  successTip(flag != 0 ? kTextGotItem : kTextGotWing, item->ReadStr("name"));
}

// Queries

const obj_wing_info* WingMgr::getOwnWingByModID(int wingId) const {
  // The pointer is lent: it stays good through raises and dyeing, which write into the record, but
  // not past the next ackWingsGetData.
  const auto found = mWingById.find(wingId);
  return found == mWingById.end() ? nullptr : found->second;
}

int WingMgr::getCurrentWingsResID() const {
  if (mWornWing == 0 || !getOwnWingByModID(mWornWing)) return 0;
  return getWingsResIDByWingsId(mWornWing);
}

int WingMgr::getWingsResIDByWingsId(int wingId) const {
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId);
  if (!row) return 0;
  const obj_wing_info* owned = getOwnWingByModID(wingId);
  // Falls back to the plain model at each step. If that is 100 and dye 3 has model 130, an owned
  // wing with dye 3 gives 130; dye 0, a dye without an entry, or a wing not owned gives 100.
  if (!owned || owned->dyeId == 0) return row->res_id;
  const DyeinInfor* dye = row->getDyeinResID(owned->dyeId);
  return dye ? dye->resId : row->res_id;
}
