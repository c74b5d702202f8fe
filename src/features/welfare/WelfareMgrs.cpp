// The state of the welfare awards: the login days, the role award pages and the friends invited.

#include <algorithm>
#include <optional>

#include "common/StringTokenizer.h"
#include "config/role/RoleAwardCfg.h"
#include "core/Tips.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/RoleAwardMgr.h"
#include "features/welfare/WelfareEvents.h"
#include "features/welfare/WelfareTips.h"
#include "hooks/Events.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId {
  kTextTaken = 20502,
  kTextNotTaken = 20501,
  kTextNoStates = 68008,
  kTextBagFull = 68052,
  kTextVipTooLow = 40016,
  kTextNotYet = 68009,
  kTextTakenAlready = 66347,
  kTextInviteTaken = 60028,
  kTextInviteFailed = 66057,
  kTextInviteTakenAlready = 10706,
  kTextCodeAccepted = 66602,
  kTextCodeUnknown = 66603,
  kTextOwnCode = 66601,
  kTextCodeTwice = 66903,
};

// An entry that does not start with a number becomes 0, because atoi reports no error. The callers
// look each id up among the known awards, so an unknown one has no effect.
std::vector<int> idsIn(const std::string& text) {
  std::vector<int> ids;
  for (const std::string& id : StrSpilt(text, ",")) ids.push_back(std::atoi(id.c_str()));
  return ids;
}

}  // namespace

// Login days

int LoginAward::getAwardId(int day) const {
  // Days count from 1 while the list counts from 0. With ids {7, 8, 9}, day 1 gives 7 and day 3
  // gives 9; day 0 and day 4 both give 0, which stands for no award.
  if (day <= 0 || day > static_cast<int>(mAwardIds.size())) return 0;
  return mAwardIds[static_cast<std::size_t>(day - 1)];
}

// Each answer replaces the whole state, so nothing of an earlier answer survives. Any flag other
// than 0 counts as set.
void LoginAward::ackLoginAwardState(int loginDays, int loginFlag, int vipFlag, const std::vector<int>& ids) {
  mLoginDays = loginDays;
  mLoginAwardTaken = loginFlag != 0;
  mVipAwardFlag = vipFlag != 0;
  mAwardIds = ids;
}

// Role awards

RoleAwardMgr::RoleAwardMgr() { sortRoleAwardCfgDefs(); }

// Orders by days, then by page id, so pages that share a day count keep a fixed order. It must
// stay a strict ordering, false for equal pages, or the sort's behaviour is undefined.
bool RoleAwardMgr::compareRoleAwardCfgDef(const RoleAwardCfgDef* first, const RoleAwardCfgDef* second) {
  if (first->days != second->days) return first->days < second->days;
  return first->pageId < second->pageId;
}

// Sorts the configuration's own list in place. The index methods below count positions in that
// list, so an index taken before a change of order would name another page afterwards.
void RoleAwardMgr::sortRoleAwardCfgDefs() {
  std::ranges::stable_sort(RoleAwardCfgMgr::getRoleAwardCfgDefs(), compareRoleAwardCfgDef);
}

void RoleAwardMgr::reqRoleAwardState() { Tcp::send(req_role_award_state()); }

void RoleAwardMgr::reqRoleAward(int pageId) {
  // While an earlier request is unanswered the lock is refused and this press is dropped.
  // ackRoleAward releases the lock.
  if (!Utils::lockTcpMsg(RequestLock::RoleAward)) return;
  req_role_award request;
  request.award_page_id = pageId;
  Tcp::send(request);
}

int RoleAwardMgr::pageCount() const { return static_cast<int>(RoleAwardCfgMgr::getRoleAwardCfgDefs().size()); }

// The inverse of getRoleAwardCfgDefIdByIndex: the position in the sorted list, or kAbsent when no
// page has the id.
int RoleAwardMgr::getIndexByRoleAwardCfgDefId(int pageId) const {
  const auto& pages = RoleAwardCfgMgr::getRoleAwardCfgDefs();
  const auto found = std::ranges::find_if(pages, [&](const RoleAwardCfgDef* page) { return page->pageId == pageId; });
  return found == pages.end() ? kAbsent : static_cast<int>(found - pages.begin());
}

int RoleAwardMgr::getRoleAwardCfgDefIdByIndex(int index) const {
  const auto& pages = RoleAwardCfgMgr::getRoleAwardCfgDefs();
  if (index < 0 || index >= static_cast<int>(pages.size())) return kAbsent;
  return pages[static_cast<std::size_t>(index)]->pageId;
}

// Returns whether any award of the page can be taken now, and reports through `allClaimed` whether
// all of them have been. The flag is only ever raised here, so the caller has to set it to false
// first; an index without a page leaves it as it was.
bool RoleAwardMgr::checkCurRoleAwardState(int index, bool& allClaimed) const {
  const RoleAwardCfgDef* page = RoleAwardCfgMgr::getRoleAwardCfgDefByid(getRoleAwardCfgDefIdByIndex(index));
  if (!page) return false;
  bool takeable = false;
  std::size_t taken = 0;
  for (const RoleAwardItemDef& item : page->getRoleAwardItems()) {
    const auto state = mStates.find(item.id);
    // An award without a state counts as neither takeable nor taken, so a page is not reported as
    // claimed before its states have arrived.
    if (state == mStates.end()) continue;
    takeable = takeable || state->second == kRoleAwardTakeable;
    taken += state->second == kRoleAwardTaken ? 1 : 0;
  }
  // With three awards, three taken ones raise the flag and two do not. A page without awards
  // raises it too, since 0 equals 0.
  if (taken == page->getRoleAwardItems().size()) allClaimed = true;
  return takeable;
}

bool RoleAwardMgr::checkRoleAwardState() const {
  return std::ranges::any_of(mStates, [](const auto& state) { return state.second == kRoleAwardTakeable; });
}

void RoleAwardMgr::ackRoleAwardState(const ack_role_award_state& answer) {
  // Leaves before anything is cleared, so a failed answer keeps the states known so far.
  if (answer.errorCode != 0) return failTip(kTextNoStates);
  mStates.clear();
  mCurrentPageId = answer.current_page_id;
  // Every configured award starts as not yet reached, because the answer lists only the taken and
  // the takeable ones. The two loops below then raise the listed ids and pass over those that the
  // configuration lacks.
  for (const RoleAwardCfgDef* page : RoleAwardCfgMgr::getRoleAwardCfgDefs()) {
    for (const RoleAwardItemDef& item : page->getRoleAwardItems()) mStates.emplace(item.id, kRoleAwardNotYet);
  }
  for (const int id : idsIn(answer.taken_ids)) {
    if (auto state = mStates.find(id); state != mStates.end()) state->second = kRoleAwardTaken;
  }
  // Runs after the taken ids, so an id that stands in both lists ends as takeable.
  for (const int id : idsIn(answer.takeable_ids)) {
    if (auto state = mStates.find(id); state != mStates.end()) state->second = kRoleAwardTakeable;
  }
  // Published once the states are complete, since listeners may read them at once.
  events::publish(RoleAwardStatesChanged{});
  if (MainUI* hud = MainUI::current(); hud && checkRoleAwardState()) hud->addLightingEffect("award");
}

void RoleAwardMgr::ackRoleAward(const ack_role_award& answer) {
  // Released before the error code is looked at, so a refused request can be repeated as well.
  Utils::unLockTcpMsg(RequestLock::RoleAward);
  switch (answer.errorCode) {
    case 0:
      successTip(kTextTaken);
      // The answer is not written into mStates here; the fresh state brings the change and tells
      // the listeners.
      reqRoleAwardState();
      break;
    case 19: failTip(kTextBagFull); break;
    case 29: failTip(kTextVipTooLow); break;
    case 361: failTip(kTextNotYet); break;
    case 362: failTip(kTextTakenAlready); break;
    default: failTip(kTextNotTaken); break;
  }
}

// Friends invited

void FriendInviteCodeMgr::reqInviteCodeState() { Tcp::send(req_invite_status()); }

void FriendInviteCodeMgr::reqSendInviteCode(const std::string& code) {
  req_invite_input_code request;
  request.code = code;
  Tcp::send(request);
}

void FriendInviteCodeMgr::reqGetInviteCodeAward() {
  // Without a selected award there is no key to send, so nothing goes out.
  const std::optional<int> selected = selectedInviteAward();
  if (!selected) return;
  req_invite_get_award request;
  request.award_key = *selected;
  Tcp::send(request);
}

void FriendInviteCodeMgr::ackInviteCodeState(const ack_invite_status& answer) {
  // A failed answer keeps the previous code, keys and counts, and publishes nothing.
  if (answer.errorCode != 0) return;
  mOwnCode = answer.own_code;
  mTakeableKeys = answer.takeable_keys;
  mCounts = answer.progress;
  events::publish(FriendInviteChanged{});
}

void FriendInviteCodeMgr::ackSendInviteCode(int errorCode) {
  switch (errorCode) {
    case 0:
      // The event and the new state are only for an open award screen; the success tip below
      // appears either way.
      if (isLoginAwardUIOpen()) {
        events::publish(FriendInviteCodeAccepted{});
        reqInviteCodeState();
      }
      successTip(kTextCodeAccepted);
      break;
    case 1: welfareRefusal(kTextInviteFailed); break;
    case 2: welfareRefusal(kTextCodeUnknown); break;
    case 3: welfareRefusal(kTextOwnCode); break;
    case 4: welfareRefusal(kTextCodeTwice); break;
    // Codes without a text of their own fall through to the general error tip.
    default: tipIfError(errorCode); break;
  }
}

void FriendInviteCodeMgr::ackGetInviteCodeAward(int errorCode) {
  switch (errorCode) {
    case 0:
      // The takeable keys and the counts change only in ackInviteCodeState, so the taken award
      // stays listed until that answer comes.
      reqInviteCodeState();
      successTip(kTextInviteTaken);
      break;
    case 1: welfareRefusal(kTextInviteFailed); break;
    case 2: welfareRefusal(kTextInviteTakenAlready); break;
    default: tipIfError(errorCode); break;
  }
}

// The pointer leads into mCounts and is valid only until the next ackInviteCodeState replaces that
// list. Null when the server sent no count for the key.
const obj_invite_code_num* FriendInviteCodeMgr::pairOf(int awardKey) const {
  const auto found = std::ranges::find(mCounts, awardKey, &obj_invite_code_num::award_key);
  return found == mCounts.end() ? nullptr : &*found;
}

int FriendInviteCodeMgr::leftPlayer(int awardKey) const {
  // The last four digits of the key are the number of friends needed. Key 30005 needs 5: a count
  // of 2 leaves 3, no count leaves all 5, and a count of 7 gives -2, which is raised to 0.
  const int needed = awardKey % 10000;
  const obj_invite_code_num* pair = pairOf(awardKey);
  return std::max(0, pair ? needed - pair->count : needed);
}

bool FriendInviteCodeMgr::isTakeable(int awardKey) const {
  // Follows the server's list alone; leftPlayer reaching 0 does not make an award takeable.
  return std::ranges::find(mTakeableKeys, awardKey) != mTakeableKeys.end();
}
