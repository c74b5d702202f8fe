/*
 * Turns the server's alliance packets into state that the alliance screen and the town HUD read,
 * and sends the player's alliance requests. Packets enter through the hander functions, which pass
 * what was not refused to the current manager; its methods update the lists and tell the screen by
 * events and the HUD through its icons. Many answers first ask allianceListShown whether the
 * screen is open. After a gift or a single blessing the chosen row is kept in mPendingSelection
 * and the list is asked for again, and the new rows restore the choice. Fireworks are queued here
 * and played by a timer on the game scene.
 */
#include "features/alliance/AllianceMgr.h"

#include <algorithm>
#include <array>

#include "common/Format.h"
#include "common/Random.h"
#include "config/guild/AllianceCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/Effects.h"
#include "core/role/MainRole.h"
#include "features/alliance/AllianceEvents.h"
#include "features/alliance/AllianceHud.h"
#include "graph/ObjType.h"
#include "hooks/Events.h"
#include "protocol/messages/Alliance.h"
#include "protocol/records/Growth.h"
#include "protocol/records/Item.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

// clang-format off
enum TextId {
  kTextRefused = 68558, kTextBlessed = 68571, kTextAllBlessed = 68572, kTextGiven = 68573, kTextReleased = 68574,
  kTextPlaced = 68575, kTextTakenOut = 68576, kTextNotPlaced = 68579, kTextNotTakenOut = 68580,
  kTextGiftOpened = 68582, kTextAsked = 68584, kTextBadName = 68460, kTextNoRequest = 68588,
  kTextAllied = 68869,
};
// clang-format on

constexpr int kMinNameBytes = 3;
constexpr int kFireworks = 10;
// A rate, not a pause: the place in the queue is divided by it, so firework 3 starts at 2 seconds
// and the last of ten, number 9, at 6.
constexpr float kFireworkStep = 1.5f;
constexpr int kFireworkDepth = 100000;
// The same name schedules and unschedules the timer, so that a new show or the manager's end can
// stop the running one.
constexpr const char* kFireworkTimer = "alliance fireworks";

// Needs a current manager: the handlers below call it without a check.
AllianceMgr& manager() { return *AllianceMgr::mCurrent; }

// The refusals of the answers, by code.
bool blessRefused(int code) { return tipIfError(code, {{636, 68559}, {637, 68560}, {638, 68561}}, kTextRefused); }
// As with the other refusal helpers, true means that the answer was an error and its tip has been
// dealt with, so a handler goes on when it gets false. The pairs match an error code with its
// text, and kTextRefused stands for codes outside the list.
bool blessAllRefused(int code) {
  return tipIfError(code, {{636, 68559}, {637, 68560}, {638, 68561}, {656, 68578}, {657, 68559}}, kTextRefused);
}
bool giftRefused(int code) { return tipIfError(code, {{639, 66066}, {640, 68455}}, kTextRefused); }
bool askRefused(int code) { return tipIfError(code, {{642, 68563}, {648, 68568}, {661, 68589}}); }
bool confirmRefused(int code) { return tipIfError(code, {{649, 68588}, {661, 68589}}); }
bool redGiftRefused(int code) { return tipIfError(code, {{645, 68564}, {646, 68565}, {660, 68566}}, kTextRefused); }

void hander_ack_alliance_join_activity(const ack_alliance_join_activity& answer) {
  if (!tipIfError(answer.errorCode, {}, kTextRefused)) AllianceMgr::ackAllianceJoinActivity();
}
void hander_ack_alliance_daily_bless(const ack_alliance_daily_bless& answer) {
  if (!blessRefused(answer.errorCode)) manager().ackAllianceDailyBless();
}
void hander_ack_alliance_daily_bless_all(const ack_alliance_daily_bless_all& answer) {
  if (!blessAllRefused(answer.errorCode)) manager().ackAllianceDailyBlessAll();
}
void hander_ack_alliance_give_present(const ack_alliance_give_present& answer) {
  if (!giftRefused(answer.errorCode)) manager().ackAllianceGivePresent();
}
void hander_ack_alliance_use_gift_rmb(const ack_alliance_use_gift_rmb& answer) {
  if (!giftRefused(answer.errorCode)) manager().ackAllianceUseGiftRmb();
}
void hander_ack_alliance_coalition(const ack_alliance_coalition& answer) {
  if (!askRefused(answer.errorCode)) manager().ackAllianceCoalition();
}
void hander_ack_alliance_get_rank_list(const ack_alliance_get_rank_list& answer) {
  // A refused list is dropped without a tip, and the rows already held stay.
  if (answer.errorCode != 0) return;
  manager().ackAllianceGetRankList(answer.rankKind, answer.page, answer.totalRows, answer.rows);
}
void hander_notify_alliance_be_coalition(const notify_alliance_be_coalition& notice) {
  manager().notifyAllianceBeCoalition(notice.roleId, notice.serverId, notice.name);
}
void hander_ack_alliance_be_coalition_confirm(const ack_alliance_be_coalition_confirm& answer) {
  if (!confirmRefused(answer.errorCode)) manager().ackAllianceBeCoalitionConfirm(answer.roleId);
}
void hander_notify_alliance_coalition_result(const notify_alliance_coalition_result& notice) {
  manager().notifyAllianceCoalitionResult(notice.roleId);
}
void hander_ack_alliance_un_coalition(const ack_alliance_un_coalition& answer) {
  if (!tipIfError(answer.errorCode, {}, kTextRefused)) manager().ackAllianceUnCoalition();
}
void hander_notify_alliance_un_coalition(const notify_alliance_un_coalition&) {
  AllianceMgr::notifyAllianceUnCoalition();
}
void hander_ack_alliance_coalitionItems_list(const ack_alliance_coalitionItems_list& answer) {
  manager().ackCoalitionOItemsList(answer.items);
}
// The two mosaic answers hand their code on unchecked, since the manager's methods have a tip of
// their own for success and for failure.
void hander_ack_alliance_putOn_mosaic(const ack_alliance_putOn_mosaic& answer) {
  AllianceMgr::ackAlliancePutOnMosaic(answer.errorCode);
}
void hander_ack_alliance_putOff_mosaic(const ack_alliance_putOff_mosaic& answer) {
  AllianceMgr::ackAlliancePutOffMosaic(answer.errorCode);
}
void hander_notify_alliance_coalitionItem_change(const notify_alliance_coalitionItem_change& notice) {
  manager().notifyAllianceCoalitionItemChange(notice.items);
}
void hander_notify_alliance_mosaic_prop_info(const notify_alliance_mosaic_prop_info& notice) {
  manager().notifyAllianceMosaicPropInfo(notice.props);
}
void hander_ack_alliance_get_role_info(const ack_alliance_get_role_info& answer) {
  if (answer.errorCode == 0) manager().ackAllianceGetRoleInfo(answer.rows);
}
void hander_ack_alliance_get_coalition_operate_records(const ack_alliance_get_coalition_operate_records& answer) {
  manager().ackAllianceGetCoalitionOperateRecords(answer.records);
}
void hander_notify_alliance_distribute_red_gift(const notify_alliance_distribute_red_gift& notice) {
  // The giver's name becomes firstText and the message secondText, the two lines that the HUD's
  // red gift panel shows in that order.
  manager().notifyAllianceDistributeRedGift({.firstKey = notice.firstKey,
                                             .giftId = notice.giftId,
                                             .secondKey = notice.secondKey,
                                             .firstText = notice.giverName,
                                             .secondText = notice.text,
                                             .itemId = notice.itemId,
                                             .itemCount = notice.itemCount});
}
void hander_ack_alliance_get_red_gift(const ack_alliance_get_red_gift& answer) {
  if (!redGiftRefused(answer.errorCode)) AllianceMgr::ackAllianceGetRedGift(answer.items);
}
void hander_notify_alliance_give_present_effect(const notify_alliance_give_present_effect&) {
  manager().createFireworksEffect();
}
void hander_ack_alliance_get_coalition_request_records(const ack_alliance_get_coalition_request_records& answer) {
  manager().ackAllianceGetCoalitionRequestRecords(answer.requests);
}

// The list joins the handlers to the packets. They are local to this file, so one that is missing
// here would be called by nobody.
const GamePacketHandlers<
    hander_ack_alliance_join_activity, hander_ack_alliance_daily_bless, hander_ack_alliance_daily_bless_all,
    hander_ack_alliance_give_present, hander_ack_alliance_use_gift_rmb, hander_ack_alliance_coalition,
    hander_ack_alliance_get_rank_list, hander_notify_alliance_be_coalition, hander_ack_alliance_be_coalition_confirm,
    hander_notify_alliance_coalition_result, hander_ack_alliance_un_coalition, hander_notify_alliance_un_coalition,
    hander_ack_alliance_coalitionItems_list, hander_ack_alliance_putOn_mosaic, hander_ack_alliance_putOff_mosaic,
    hander_notify_alliance_coalitionItem_change, hander_notify_alliance_mosaic_prop_info,
    hander_ack_alliance_get_role_info, hander_ack_alliance_get_coalition_operate_records,
    hander_notify_alliance_distribute_red_gift, hander_ack_alliance_get_red_gift,
    hander_notify_alliance_give_present_effect, hander_ack_alliance_get_coalition_request_records>
    handlers;

// A role is known by its id and its server's id together; the same id on another server is another
// role.
bool sameRole(const obj_aliance_rank_role& row, int roleId, int serverId) {
  return row.roleId == roleId && row.serverId == serverId;
}

}  // namespace

// The places are worked out once, from the window's size at this moment.
AllianceMgr::AllianceMgr() { initOriginalPos(); }

void AllianceMgr::initOriginalPos() {
  // The upper three sevenths of the screen, column by column.
  mFireworkPlaces.clear();
  // Six columns and three rows give 18 places. In a window of 700 by 350 the first is (100, 200)
  // and the last (600, 300), which keeps a seventh of the window free at the left, right and top.
  const float w = World::getWidth();
  const float h = World::getHeight();
  for (int i = 1; i <= 6; ++i) {
    for (int j = 4; j <= 6; ++j)
      mFireworkPlaces.emplace_back(static_cast<float>(i) * w / 7, static_cast<float>(j) * h / 7);
  }
}

// The timer's callback holds `this`, so it must not outlive the manager.
AllianceMgr::~AllianceMgr() {
  if (engine::Node* scene = coreSide().gameScene()) scene->unschedule(kFireworkTimer);
}

// Requests

void AllianceMgr::reqAllianceDailyBless(int roleId, int serverId) {
  req_alliance_daily_bless request;
  request.roleId = roleId;
  request.serverId = serverId;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceDailyBlessAll() { Tcp::send(req_alliance_daily_bless_all()); }

void AllianceMgr::reqAllianceGivePresent(int itemId, int roleId, int serverId, const std::string& name) {
  req_alliance_give_present request;
  request.itemId = itemId;
  request.roleId = roleId;
  request.serverId = serverId;
  request.name = name;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceUseGiftRmb(int itemId, int roleId, int serverId) {
  req_alliance_use_gift_rmb request;
  request.itemId = itemId;
  request.roleId = roleId;
  request.serverId = serverId;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceCoalition(int roleId, int serverId, const std::string& name) {
  req_alliance_coalition request;
  request.roleId = roleId;
  request.serverId = serverId;
  request.name = name;
  Tcp::send(request);
}

// Gives the name as it is sent, or nothing if it is too short. The length counts bytes, not
// letters, and is tested again after each cut: "  Anna " loses its leading spaces, then the one at
// its end, and becomes "Anna", while "  ab" is left with two bytes and is refused.
std::optional<std::string> AllianceMgr::searchName(const std::string& typed) {
  if (typed.size() < kMinNameBytes) return std::nullopt;
  // With nothing but spaces the search gives npos, which std::min brings down to the size; substr
  // then returns an empty string instead of throwing.
  std::string name = typed.substr(std::min(typed.find_first_not_of(' '), typed.size()));
  if (name.size() < kMinNameBytes) return std::nullopt;
  // The test above guarantees at least three bytes, so size() - 1 cannot wrap round to npos and
  // match a name without a space.
  if (name.find(' ') == name.size() - 1) name.pop_back();
  if (name.size() < kMinNameBytes) return std::nullopt;
  return name;
}

void AllianceMgr::reqAllianceGetRankList(int kind, int page, int count, const std::string& name, int roleId,
                                         int serverId) {
  // Callers ask in two ways: askShownPage gives a page and role id 0, while the answers to gifts
  // give page 0 and the ids of the role whose row was chosen.
  req_alliance_get_rank_list request;
  request.rankKind = kind;
  request.page = page;
  request.rowCount = count;
  request.name = name;
  request.roleId = roleId;
  request.serverId = serverId;
  // Just the search checks the name; a bad one gives a tip and nothing is sent.
  if (kind == kSearch) {
    const std::optional<std::string> trimmed = searchName(name);
    if (!trimmed) return failTip(kTextBadName);
    request.name = *trimmed;
  }
  Tcp::send(request);
}

void AllianceMgr::reqAllianceUnCoalition(int roleId, int serverId, int proposer) {
  req_alliance_un_coalition request;
  request.roleId = roleId;
  request.serverId = serverId;
  request.proposerId = proposer;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceJoinActivity() { Tcp::send(req_alliance_join_activity()); }

void AllianceMgr::reqAllianceBeCoalitionConfirm(bool accept, int roleId, int serverId, const std::string& name) {
  req_alliance_be_coalition_confirm request;
  request.accepted = accept ? 1 : 0;
  request.roleId = roleId;
  request.serverId = serverId;
  request.name = name;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceGetRedGift(int firstKey, int giftId, int secondKey) {
  req_alliance_get_red_gift request;
  request.firstKey = firstKey;
  request.giftId = giftId;
  request.secondKey = secondKey;
  Tcp::send(request);
}

void AllianceMgr::reqCoalitionItemsList() { Tcp::send(req_alliance_coalitionItems_list()); }

void AllianceMgr::reqAlliancePutOnMosaic(int slot, int itemId) const {
  // An item that already lies in this very slot needs no request; one that lies in another slot
  // does go to the server.
  if (std::ranges::any_of(mItems, [&](const auto& item) { return item.itemId == itemId && item.mosaicSlot == slot; }))
    return;
  req_alliance_putOn_mosaic request;
  request.slot = slot;
  request.itemId = itemId;
  Tcp::send(request);
}

void AllianceMgr::reqAlliancePutOffMosaic(int slot) const {
  // Taking out of an empty slot sends nothing. The answer's own packet brings only a code; the
  // items themselves change through notifyAllianceCoalitionItemChange.
  if (!getAllianceCoalitionByPos(slot)) return;
  req_alliance_putOff_mosaic request;
  request.slot = slot;
  Tcp::send(request);
}

void AllianceMgr::reqAllianceGetCoalitionRequestRecords() { Tcp::send(req_alliance_get_coalition_request_records()); }
void AllianceMgr::reqAllianceGetCoalitionOperateRecords() { Tcp::send(req_alliance_get_coalition_operate_records()); }

void AllianceMgr::reqAllianceGetRoleInfo(int roleId, int serverId) {
  req_alliance_get_role_info request;
  request.roleId = roleId;
  request.serverId = serverId;
  Tcp::send(request);
}

// Answers: the boards

void AllianceMgr::askShownPage() {
  // Asks again for the page last received, with the kind that the screen shows now. Closed, the
  // screen needs no new rows and nothing is sent.
  const std::optional<AllianceListShown> shown = allianceListShown();
  if (!shown) return;
  reqAllianceGetRankList(shown->kind, manager().mPage, kPageRows, "", 0, 0);
}

void AllianceMgr::keepSelection() {
  const std::optional<AllianceListShown> shown = allianceListShown();
  // The row is copied whole, because the next answer replaces mRows and a pointer into it would
  // dangle. Row 0, or one past the page, finds nothing and leaves an earlier pending choice as it
  // is.
  if (const obj_aliance_rank_role* row = shown ? getRoleDataByIndex(shown->selectedRow) : nullptr) {
    mPendingSelection = *row;
  }
}

void AllianceMgr::restoreSelection(int kind) {
  // A role id of 0 or less means that no choice is pending.
  if (!allianceListShown() || mPendingSelection.roleId <= 0) return;
  const int place = findRoleIndexInPage(mPendingSelection.roleId, mPendingSelection.serverId);
  // A role that is not among the rows gives place 0. The choice then stays pending and is tried
  // again with the next rows to come.
  if (place < 1 || place > kPageRows) return;
  events::publish(AllianceRowRestored{.kind = kind, .row = place});
  // Cleared once restored, or later pages would drag the choice back to this role.
  mPendingSelection = {};
}

void AllianceMgr::ackAllianceGetRankList(int kind, int page, int total,
                                         const std::vector<obj_aliance_rank_role>& rows) {
  const bool open = allianceListShown().has_value();
  // While the screen is open, an empty list of allies is told by an event of its own, and the rows
  // and page held before stay. With the screen closed the empty list is stored like any other.
  if (kind == kAllies && rows.empty() && open) return events::publish(AllianceAlliesEmpty{});
  // Search results have their own list, so the page held for the boards, its number and its count
  // are left alone.
  if (kind == kSearch) {
    mSearchResults = rows;
    events::publish(AllianceSearchArrived{});
    return;
  }
  // Stored before the event goes out, because AlliancePageArrived carries a reference to mRows,
  // not a copy.
  mRows = rows;
  mPage = page;
  mPageCount = pageCount(total);
  if (!open) return;
  events::publish(AlliancePageArrived{.kind = kind, .rows = mRows, .page = mPage, .pages = mPageCount});
  // Asked anew rather than taken from above: listeners to the page event may have changed what the
  // screen shows or whether a row is chosen.
  const std::optional<AllianceListShown> shown = allianceListShown();
  // The first row is chosen when none is, or when a released alliance asked for it through
  // mSelectFirst. The mark serves for one page and is then taken back.
  if ((shown && !shown->rowChosen && !mRows.empty()) || mSelectFirst == 1) {
    events::publish(AllianceRowChosen{.kind = kind, .row = 1});
    mSelectFirst = 0;
  }
  // Runs after the choice of the first row, so that a pending choice has the last word.
  restoreSelection(kind);
  events::publish(AllianceFlowerButtonShown{kind != kAllies && !mRows.empty()});
}

void AllianceMgr::ackAllianceGetRoleInfo(const std::vector<obj_aliance_rank_role>& rows) {
  // The rows are replaced, but this answer brings no page figures, so the event repeats the page
  // and the count from the last list. The choice is restored as after a full page.
  mRows = rows;
  const std::optional<AllianceListShown> shown = allianceListShown();
  if (!shown) return;
  events::publish(AlliancePageArrived{.kind = shown->kind, .rows = mRows, .page = mPage, .pages = mPageCount});
  restoreSelection(shown->kind);
}

// Answers: what was given

void AllianceMgr::ackAllianceDailyBless() {
  if (!allianceListShown()) return;
  successTip(kTextBlessed);
  askShownPage();
  // Must read mRows before the new page takes its place; the call above has only asked for that
  // page.
  keepSelection();
}

void AllianceMgr::ackAllianceDailyBlessAll() {
  if (!allianceListShown()) return;
  successTip(kTextAllBlessed);
  askShownPage();
}

void AllianceMgr::ackAllianceUseGiftRmb() {
  const std::optional<AllianceListShown> shown = allianceListShown();
  if (!shown) return;
  successTip(kTextGiven);
  events::publish(AllianceGiftGiven{});
  // Notes the chosen role first, because the request below is made from its ids. The page is asked
  // for by role and not by number, and restoreSelection chooses the row again when the rows come.
  keepSelection();
  if (mPendingSelection.roleId > 0) {
    reqAllianceGetRankList(shown->kind, 0, kPageRows, "", mPendingSelection.roleId, mPendingSelection.serverId);
  }
}

void AllianceMgr::ackAllianceGivePresent() {
  const std::optional<AllianceListShown> shown = allianceListShown();
  if (!shown) return;
  successTip(kTextGiven);
  events::publish(AllianceGiftGiven{});
  keepSelection();
  if (mPendingSelection.roleId <= 0) return;
  // The search cannot be repeated through reqAllianceGetRankList: the empty name passed there
  // would fail searchName and end in a tip. The one role's row is asked for instead.
  if (shown->kind == kSearch) return reqAllianceGetRoleInfo(mPendingSelection.roleId, mPendingSelection.serverId);
  reqAllianceGetRankList(shown->kind, 0, kPageRows, "", mPendingSelection.roleId, mPendingSelection.serverId);
}

void AllianceMgr::ackAllianceCoalition() { successTip(kTextAsked); }

void AllianceMgr::ackAllianceUnCoalition() {
  if (!allianceListShown()) return;
  // The released role may be gone from the next page, so that page is told to choose its first
  // row.
  mSelectFirst = 1;
  successTip(kTextReleased);
  askShownPage();
}

// Requests for an alliance

void AllianceMgr::showRequestIcon(bool shown) { alliancehud::showAllianceTipIcon(shown); }

void AllianceMgr::notifyAllianceBeCoalition(int roleId, int serverId, const std::string& name) {
  // New requests go to the back, which keeps the oldest at the front for the HUD's panel and
  // answerOldestRequest. Outside the town just the list grows; the icon is set from it when the
  // town HUD is built.
  mRequests.push_back({.name = name, .serverId = serverId, .roleId = roleId});
  if (coreSide().mainRoleIsInTown()) showRequestIcon(true);
}

void AllianceMgr::ackAllianceGetCoalitionRequestRecords(const std::vector<obj_aliance_desc_role>& requests) {
  for (const obj_aliance_desc_role& request : requests) {
    // The records are added to the requests already held, not put in their place. The start-up
    // asks for them.
    mRequests.push_back({.name = request.name, .serverId = request.serverId, .roleId = request.roleId});
  }
  if (coreSide().mainRoleIsInTown()) showRequestIcon(isShowAllianceTipUI());
}

// A request accepted says whom the player is allied with once the server agrees; one refused only goes.
void AllianceMgr::ackAllianceBeCoalitionConfirm(int roleId) {
  // Looks for the role's first request by role id alone. The mark `accepted` was set by
  // answerOldestRequest when the answer was sent.
  if (const auto found = std::ranges::find(mRequests, roleId, &CoalitionRole::roleId); found != mRequests.end()) {
    // The tip uses the request's name, so it must come before the erase, which makes `found`
    // invalid.
    if (found->accepted) successTip(kTextAllied, found->name);
    mRequests.erase(found);
  }
  showRequestIcon(isShowAllianceTipUI());
}

void AllianceMgr::notifyAllianceCoalitionResult(int roleId) {
  if (const auto found = std::ranges::find(mRequests, roleId, &CoalitionRole::roleId); found != mRequests.end()) {
    mRequests.erase(found);
  }
  // The list on the screen may have changed through the alliance, so its page is asked for again,
  // whether or not a request was waiting here.
  askShownPage();
}

void AllianceMgr::answerOldestRequest(bool accept) {
  if (mRequests.empty()) {
    showRequestIcon(false);
    return failTip(kTextNoRequest);
  }
  // The request stays in the list until the server confirms; ackAllianceBeCoalitionConfirm then
  // removes it and reads the mark set here. If the server refuses the answer, the request is still
  // there to be answered again.
  CoalitionRole& oldest = mRequests.front();
  oldest.accepted = accept;
  reqAllianceBeCoalitionConfirm(accept, oldest.roleId, oldest.serverId, oldest.name);
}

// Red gifts

void AllianceMgr::notifyAllianceDistributeRedGift(const AllianceRedGiftInfo& gift) {
  // A gift that comes without a main role or below the opening level is dropped, not kept for
  // later.
  if (!World::mMainRole || World::mMainRole->getLvl() < AllianceSysCfg::_common_openLvl) return;
  mRedGifts.push_back(gift);
  alliancehud::showAllianceRedGiftIcon(true);
}

void AllianceMgr::openOldestRedGift() {
  if (mRedGifts.empty()) return;
  // A copy, since the entry is erased below. The gift leaves the list as soon as it is asked for,
  // without waiting for the server; the answer merely tells what was inside.
  const AllianceRedGiftInfo gift = mRedGifts.front();
  reqAllianceGetRedGift(gift.firstKey, gift.giftId, gift.secondKey);
  if (const auto found = std::ranges::find(mRedGifts, gift.giftId, &AllianceRedGiftInfo::giftId);
      found != mRedGifts.end()) {
    mRedGifts.erase(found);
  }
  alliancehud::showAllianceRedGiftIcon(isShowAllianceRedGiftTip());
}

void AllianceMgr::dropOldestRedGift() {
  // Gives the gift up on this side alone: no request is sent.
  if (!mRedGifts.empty()) mRedGifts.erase(mRedGifts.begin());
  alliancehud::showAllianceRedGiftIcon(isShowAllianceRedGiftTip());
}

void AllianceMgr::ackAllianceGetRedGift(const std::vector<obj_item>& items) {
  std::string contents;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Joins the items as in "Ore*3;Gem*1". The separator depends on the place in the list, not on
    // the item being known, so an unknown item leaves an empty place between two separators.
    if (i > 0) contents += ';';
    if (const ItemCfgDef* item = ItemCfg::getCfg(items[i].itemId)) {
      contents += strFormat("%s*%d", item->ReadStr("name").c_str(), items[i].count);
    }
  }
  successTip(kTextGiftOpened, contents);
}

// The coalition items and the mosaic

void AllianceMgr::ackCoalitionOItemsList(const std::vector<obj_coalition_item>& items) { mItems = items; }

void AllianceMgr::ackAlliancePutOnMosaic(int errorCode) {
  if (errorCode == 0) return successTip(kTextPlaced);
  failTip(kTextNotPlaced);
}

void AllianceMgr::ackAlliancePutOffMosaic(int errorCode) {
  if (errorCode == 0) return successTip(kTextTakenOut);
  failTip(kTextNotTakenOut);
}

// Merges a list of changes into the items held, matched by item id. Level -1 stands for removal:
// holding items 5 and 7, the changes "5 at level -1" and "9 at level 1" leave 7 and 9.
void AllianceMgr::notifyAllianceCoalitionItemChange(const std::vector<obj_coalition_item>& items) {
  for (const obj_coalition_item& changed : items) {
    const auto held = std::ranges::find(mItems, changed.itemId, &obj_coalition_item::itemId);
    if (held == mItems.end()) {
      // A removal of an item that is not held is passed over, so that no entry of level -1 enters
      // the list this way.
      if (changed.level != -1) mItems.push_back(changed);
    } else if (changed.level == -1) {
      mItems.erase(held);
    } else {
      *held = changed;
    }
  }
  // Sent once, after all changes are in, so listeners see the finished list.
  events::publish(AllianceMosaicChanged{});
}

void AllianceMgr::notifyAllianceMosaicPropInfo(const obj_battle_prop& props) {
  // The packet has one figure for health, which serves as both the maximum and the current value.
  mMosaicProps.setMaxHp(props.hp);
  mMosaicProps.setHp(props.hp);
  mMosaicProps.setAtk(props.attack);
  mMosaicProps.setDef(props.defence);
  mMosaicProps.setHit(props.hit);
  mMosaicProps.setDodge(props.dodge);
  mMosaicProps.setCri(props.crit);
  mMosaicProps.setBeatCri(props.critResist);
  mMosaicProps.setCriHurt(props.critDamage);
  mMosaicProps.setTenacity(props.tenacity);
  mMosaicProps.setHolyHurt(props.holyDamage);
  mMosaicProps.setHolyDef(props.holyDefence);
  events::publish(AllianceMosaicFiguresArrived{mMosaicProps});
}

// The log

void AllianceMgr::ackAllianceGetCoalitionOperateRecords(const std::vector<obj_aliance_operate_records>& records) {
  mRecords = records;
  // An empty log is told too, so that the open log says it has no line rather than stay blank.
  events::publish(AllianceRecordsArrived{});
}

// Gives the text pattern for a log line's type. A type outside 0 to 9 gives an empty string, so
// callers must be ready for a line without a pattern.
std::string AllianceMgr::getOperateMsgDescByType(int type) {
  switch (type) {
    case 0: return AllianceSysCfg::getCommon_recvDailyBless();
    case 1: return AllianceSysCfg::getCommon_recvChargeShare();
    case 2: return AllianceSysCfg::getCommon_recvItems();
    case 3: return AllianceSysCfg::getCommon_giveItems();
    case 4: return AllianceSysCfg::getCommon_reqCoalotion();
    case 5: return AllianceSysCfg::getCommon_refuseCoalotion();
    case 6: return AllianceSysCfg::getCommon_acceptCoalotion();
    case 7: return AllianceSysCfg::getCommon_unCoalotion();
    case 8: return AllianceSysCfg::getCommon_passiveUnCoalotion();
    case 9: return AllianceSysCfg::getCommon_coalotionLvlUp();
    default: return {};
  }
}

// Fireworks

void AllianceMgr::createFireworksEffect() {
  // The clock starts again from 0, but the queue is not emptied: fireworks still waiting from an
  // earlier show are timed by the new clock along with the new ones.
  mFireworkClock = 0;
  engine::Node* scene = coreSide().gameScene();
  // The old timer is stopped first, so that two never advance the same clock.
  if (scene) scene->unschedule(kFireworkTimer);
  const int places = static_cast<int>(mFireworkPlaces.size());
  std::vector<int> weights(static_cast<std::size_t>(places), 10);
  std::vector<int> order(static_cast<std::size_t>(places), 0);
  // Equal weights favour no place; `order` receives the indices of the places, one for each
  // firework in turn.
  getRands(weights.data(), places, places, order.data(), false);
  const std::vector<int>& effects = AllianceSysCfg::_common_effectIDs;
  // Out of a total of 250, the effects come up at 40, 20 and 40 percent. With a list of two
  // effects, the second takes the third's share too and comes up at 60 percent.
  static constexpr std::array<int, 3> kEffectWeights{100, 50, 100};
  for (int i = 0; i < kFireworks && i < places; ++i) {
    const int k = getRand(kEffectWeights);
    // A list shorter than three repeats its last entry.
    const int effect =
        effects.empty() ? 0 : effects[std::min<std::size_t>(static_cast<std::size_t>(k), effects.size() - 1)];
    mFireworks.push_back({.position = mFireworkPlaces[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])],
                          .start = static_cast<float>(static_cast<double>(i) / kFireworkStep),
                          .effectId = effect});
  }
  // Called once by hand with no time passed, so the first firework, due at 0, goes up at once and
  // not at the timer's next tick.
  startShowFireworksSchedule(0);
  if (scene) scene->schedule(kFireworkTimer, 0, [this](float seconds) { startShowFireworksSchedule(seconds); });
}

void AllianceMgr::startShowFireworksSchedule(float seconds) {
  engine::Node* scene = coreSide().gameScene();
  // The timer ends itself: the tick after the last firework has left the queue finds it empty and
  // unschedules.
  if (mFireworks.empty()) {
    if (scene) scene->unschedule(kFireworkTimer);
    return;
  }
  mFireworkClock += seconds;
  // The predicate does the work as well as the choosing: a firework that is due is played and, by
  // returning true, taken out of the queue.
  std::erase_if(mFireworks, [&](const FireworksData& firework) {
    if (firework.start > mFireworkClock) return false;
    const ResCfg* resource = ResCfg::getCfg(firework.effectId);
    // A firework that cannot be played is removed all the same; kept, it would hold the queue open
    // and the timer would run on without end.
    if (!resource || !scene) return true;
    UIEffect* effect = UIEffect::createEffect(ObjType::UIEffect, firework.effectId, 0, true);
    if (!effect) return true;
    effect->runAnimation(resource->getAnimationName());
    effect->setPosition(firework.position);
    scene->addChild(effect, kFireworkDepth);
    return true;
  });
}

// Queries

const obj_aliance_rank_role* AllianceMgr::getRoleDataByIndex(int index) const {
  // Rows count from 1, as the screen's chosen row does, so 0 for "no row" gives null. The pointer
  // leads into mRows and is good until the next answer replaces the rows.
  return index >= 1 && index <= static_cast<int>(mRows.size()) ? &mRows[static_cast<std::size_t>(index - 1)] : nullptr;
}

int AllianceMgr::findRoleIndexInPage(int roleId, int serverId) const {
  // The place counts from 1, to match getRoleDataByIndex, and 0 means that the role is not on the
  // page. Should a role appear twice, the later row counts.
  int place = 0;
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    if (sameRole(mRows[i], roleId, serverId)) place = static_cast<int>(i) + 1;
  }
  return place;
}

const obj_crossServiceRoleFashion_info* AllianceMgr::getRoleFashionDataById(int roleId, int serverId) const {
  // Null when the role's looks have not been received; callers have to expect that. The pointer
  // leads into mFashions and may not be kept while looks are being added.
  const auto found = std::ranges::find_if(mFashions, [&](const obj_crossServiceRoleFashion_info& look) {
    return look.roleId == roleId && look.serverId == serverId;
  });
  return found == mFashions.end() ? nullptr : &*found;
}

const obj_coalition_item* AllianceMgr::getAllianceCoalitionByPos(int slot) const {
  // Items that lie in no slot carry slot -1, so `slot` must be a real one: asked for -1, this
  // would return the first unplaced item.
  const auto found = std::ranges::find(mItems, slot, &obj_coalition_item::mosaicSlot);
  return found == mItems.end() ? nullptr : &*found;
}

std::vector<obj_coalition_item> AllianceMgr::getAllAllianceCoalitions(int slot) const {
  // The item in the slot comes first, if there is one, and then the free items. With item 5 in
  // slot 2, item 7 in slot 3 and item 9 free, slot 2 is offered 5 and 9; what lies in other slots
  // is left out.
  std::vector<obj_coalition_item> offered;
  if (const obj_coalition_item* placed = getAllianceCoalitionByPos(slot)) offered.push_back(*placed);
  for (const obj_coalition_item& item : mItems) {
    if (item.mosaicSlot == -1 && item.level != -1) offered.push_back(item);
  }
  return offered;
}
