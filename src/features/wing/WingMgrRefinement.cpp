// Wing refinement, which belongs to the role, and the baptism of each wing.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/wing/WingEvents.h"
#include "features/wing/WingMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Wing.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

// Shares names with the enum in WingMgr.cpp. Both stand in unnamed namespaces, so they do not
// clash, but a changed id has to be changed in both places.
enum TextId {
  kTextHp = 11009,
  kTextAttack = 11007,
  kTextDefence = 11008,
  kTextHit = 11010,
  kTextDodge = 11011,
  kTextCritical = 12808,
  kTextCriticalResistance = 68383,
  kTextCriticalDamage = 68384,
  kTextTenacity = 68385,
  kTextHolyDamage = 68386,
  kTextHolyDefence = 68387,
  kTextPartFailedProtected = 68389,
  kTextPartFailed = 68390,
};

// For requests in which the wing id is the only field to set; the caller names the type, which
// cannot be deduced from the id.
template <typename Request>
void sendWithWing(int wingId) {
  Request request;
  request.wingId = wingId;
  Tcp::send(request);
}

}  // namespace

void WingMgr::reqWingsRefinementInfo(int partId) {
  req_wingsRefinement_info request;
  request.partId = partId;
  Tcp::send(request);
}

void WingMgr::reqWingsRefinementStageLvlUp() {
  req_wingsRefinement_stageLvlUp request;
  Tcp::send(request);
}

void WingMgr::reqWingsRefinementPartLvlUp(int partId, int useAmulet) {
  req_wingsRefinement_partLvlUp request;
  request.partId = partId;
  request.useAmulet = useAmulet;
  Tcp::send(request);
}

void WingMgr::reqWingsRefinementMaterials() {
  req_wingsRefinement_materials request;
  Tcp::send(request);
}

// Sends the flags as they are given. What the baptism brought is read from ackWingBaptizeInfo,
// since ackWingBaptize does nothing.
void WingMgr::reqWingBaptize(int wingId, int type, const std::vector<int>& slotFlags) {
  req_wingBaptize request;
  request.wingId = wingId;
  request.baptizeType = type;
  request.lockFlags = slotFlags;
  Tcp::send(request);
}

void WingMgr::reqWingBaptizeReplace(int wingId) { sendWithWing<req_wingBaptize_replace>(wingId); }
void WingMgr::reqWingBaptizeGiveUp(int wingId) { sendWithWing<req_wingBaptize_giveUp>(wingId); }
void WingMgr::reqWingBaptizeInfo(int wingId) { sendWithWing<req_wingBaptizeInfo>(wingId); }

void WingMgr::ackWingsRefinementInfo(const ack_wingsRefinement_info& answer) {
  // The answer is the full state, so the parts are rebuilt. Pointers taken from refinementParts()
  // end here.
  mParts.clear();
  mRefinementTexts.clear();
  mRefinementStage = answer.stage;
  mRefinementFigure = answer.power;
  mRefinementTexts = getAddPro(answer.props);
  for (const obj_wingsPart_info& part : answer.parts) mParts.push_back(std::make_unique<obj_wingsPart_info>(part));
  // Comes after every field is set, because the event carries no data and its listeners read the
  // manager.
  events::publish(WingRefinementChanged{});
  // The role's effect follows the stage, so it is renewed with each answer, whether or not the
  // screen is open.
  World::mMainRole->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(mRefinementStage));
}

std::vector<std::string> WingMgr::getAddPro(const obj_battle_prop& props) {
  std::vector<std::string> lines;
  const auto add = [&](const std::string& name, int value) {
    // Bonuses of 0 or less give no line, so the list can be empty and a line's position does not
    // tell which bonus it is.
    if (value > 0) lines.push_back(Utils::makeStr("%s+%d", name, value));
  };
  add(localText(kTextHp), props.hp);
  add(localText(kTextAttack), props.attack);
  add(localText(kTextDefence), props.defence);
  // Shown ten times the value, with the fraction cut off before the test for 0: 0.37 gives 3.7 and
  // "+3", while 0.05 gives 0.5, which becomes 0 and shows no line.
  add(localText(kTextHit), static_cast<int>(props.hit * 10.0));
  add(localText(kTextDodge), static_cast<int>(props.dodge * 10.0));
  add(localText(kTextCritical), static_cast<int>(props.crit * 10.0));
  add(localText(kTextCriticalResistance), props.critResist);
  add(localText(kTextCriticalDamage), props.critDamage);
  add(localText(kTextTenacity), props.tenacity);
  add(localText(kTextHolyDamage), props.holyDamage);
  add(localText(kTextHolyDefence), props.holyDefence);
  return lines;
}

void WingMgr::ackWingsRefinementStageLvlUp() {
  // The answer holds no new stage, so the whole state is asked for again. Until it comes,
  // refinementStage() still gives the old one, also to listeners of the event below.
  reqWingsRefinementInfo(-1);
  events::publish(WingRefinementRaised{SeparateResIDs::sWingStageUpSuccessEffect});
}

void WingMgr::ackWingsRefinementPartLvlUp(int success, int secondFlag) {
  // Asked for after a failure too, before the outcome is looked at, so the parts shown are again
  // those of the server.
  reqWingsRefinementInfo(-1);
  // The effect is published without a look at the screen; only the failure tip below tests for
  // that.
  if (success == 1) return events::publish(WingRefinementRaised{SeparateResIDs::sWingPartUpSuccessEffect});
  // Only the open screen tells the player that the part failed.
  if (isWingUIOpen()) failTip(secondFlag == 1 ? kTextPartFailedProtected : kTextPartFailed);
}

void WingMgr::ackWingsRefinementMaterials(int count) {
  // The role holds the count, so it is set there first; the event carries no number and listeners
  // read it from the role.
  World::mMainRole->setWingsRefinementMaterials(count);
  events::publish(WingRefinementMaterialsChanged{});
}

// Overwrites the owned record in place and publishes nothing. The lists of baptism lines are
// untouched, as only ackWingBaptizeInfo fills them.
void WingMgr::ackWingBaptizeReplace(const obj_wing_info& wing) { replaceOwned(wing); }

void WingMgr::ackWingBaptizeInfo(const ack_wingBaptizeInfo& answer) {
  const int wingId = answer.wingId;
  // The counts are one list for the role, replaced by each answer, whereas the slots, locks and
  // pending result are kept for each wing. After an answer for wing 5 and then one for wing 7, the
  // slots of both remain, but the counts are those that came with 7.
  mBaptizeCounts.clear();
  Slots current;
  for (const obj_wing_baptizeSlot& slot : answer.currentSlots)
    current.push_back(std::make_unique<obj_wing_baptizeSlot>(slot));
  // Frees the wing's former slots, so pointers that getCurreentProByWingid returned for it are no
  // longer valid. The same holds for the pending slots below.
  mCurrentSlots[wingId] = std::move(current);
  Slots pending;
  for (const obj_wing_baptizeSlot& slot : answer.pendingSlots)
    pending.push_back(std::make_unique<obj_wing_baptizeSlot>(slot));
  mNewSlots[wingId] = std::move(pending);
  mHasBaptizeResult[wingId] = answer.hasPending;
  mLocks[wingId] = answer.lockFlags;
  for (const obj_wing_baptizeCount& count : answer.counts)
    mBaptizeCounts.push_back(std::make_unique<obj_wing_baptizeCount>(count));
  // Sent last, since the event carries only the id and the listener fetches the rest from the
  // manager.
  events::publish(WingBaptizeInfoArrived{wingId});
}

int WingMgr::getPartsLvlByPartId(int partId) const {
  for (const auto& part : mParts) {
    if (part->partId == partId) return part->level;
  }
  // The same 0 answers for a part at level 0 and for a part not listed.
  return 0;
}

int WingMgr::getPartStatusByPartId(int partId) const {
  for (const auto& part : mParts) {
    if (part->partId == partId) return part->status;
  }
  return 0;
}

bool WingMgr::canWingsUpStageLvl() const {
  for (const auto& part : mParts) {
    const WingsPartDef* row = wingsPartCfg::getWingsPartDef(part->partId);
    // A part without a row has no top level to compare with and does not hold the stage back. With
    // a top level of 10, parts at 10 and 9 fail here. With no parts listed, the stage alone
    // decides.
    if (row && part->level != row->maxLvl) return false;
  }
  return WingsStageCfg::maxStageLvl >= mRefinementStage;
}

int WingMgr::getHasBaptizeResultDataByWingid(int wingId) const {
  const auto found = mHasBaptizeResult.find(wingId);
  // 0 also for a wing whose baptism has not come yet.
  return found == mHasBaptizeResult.end() ? 0 : found->second;
}

std::vector<int> WingMgr::getLockOfUIInfoByWingid(int wingId) const {
  const auto found = mLocks.find(wingId);
  // Returns a copy, so the screen can change its locks without touching the stored ones. Empty for
  // a wing without an answer.
  return found == mLocks.end() ? std::vector<int>() : found->second;
}

// Lends the slots in the order in which the server sent them. The manager keeps ownership, so the
// pointers should be fetched anew after each ackWingBaptizeInfo for that wing. A wing without an
// answer gives an empty list, and no entry is created for it.
std::vector<const obj_wing_baptizeSlot*> WingMgr::view(const std::map<int, Slots>& slots, int wingId) {
  std::vector<const obj_wing_baptizeSlot*> shown;
  if (const auto found = slots.find(wingId); found != slots.end()) {
    for (const auto& slot : found->second) shown.push_back(slot.get());
  }
  return shown;
}

std::vector<const obj_wing_baptizeSlot*> WingMgr::getCurreentProByWingid(int wingId) const {
  return view(mCurrentSlots, wingId);
}

// The lines of a result not yet decided on, apart from the current ones, so that the two can be
// compared.
std::vector<const obj_wing_baptizeSlot*> WingMgr::getBaptizeProByWingid(int wingId) const {
  return view(mNewSlots, wingId);
}
