/*
 * Turns the server's friend packets and the player's own requests into changes of the friend list,
 * the request list and the locks per role. A request method checks the lists, takes a lock and
 * sends a packet; the handler of the answer finds the manager through the main role and hands it
 * the fields. The answer, or a later notice, then changes the lists and releases the lock.
 * Messages to listeners carry just a role id, so a list is changed before its message goes out and
 * the listener can look up the new state.
 */
#include "features/social/FriendsMgr.h"

#include <algorithm>
#include <unordered_set>

#include "config/shop/VipCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/quest/Quest.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Scene.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

// Ids of the tips' texts. The two "you" answers, the two "they" answers and the two removals are
// shown with a role's name as argument, the others without one.
enum TextId {
  kTextLimitReached = 20101,
  kTextNotYourself = 20102,
  kTextAlreadyFriends = 20103,
  kTextAskedAlready = 20104,
  kTextRequestSent = 20105,
  kTextRefused = 20106,
  kTextOffline = 20107,
  kTextYouAgreed = 20108,
  kTextYouRefused = 20109,
  kTextTheyAgreed = 20110,
  kTextTheyRefused = 20111,
  kTextNotAFriend = 20112,
  kTextRemovingAlready = 20113,
  kTextRemoved = 20114,
  kTextRemovedYou = 20115,
};

// Needs a main role that has its manager; the notice handlers ask hasFriends first.
FriendsMgr& friends() { return *World::mMainRole->mFriendsMgr; }

/// The notices may come before the main role, or after it has gone.
bool hasFriends() { return World::mMainRole && World::mMainRole->mFriendsMgr; }

/// A VIP level without a row sets no limit.
bool isAtFriendLimit(int friendCount) {
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(World::mMainRole->getVipLvl());
  // The limit itself counts as reached: with friendmaxcount 50, 49 friends give false and 50 give
  // true.
  return row && friendCount >= row->friendmaxcount;
}

/// Shows the tip of code 1 or 45; says whether the answer was a refusal.
bool tipRefusal(int code) {
  if (code == FriendsMgr::kRefusedByServer) failTip(kTextRefused);
  if (code == FriendsMgr::kRefusedOffline) failTip(kTextOffline);
  // A code without a tip is a refusal too: 7 shows nothing but returns true, so the caller still
  // releases its lock.
  return code != 0;
}

void hander_ack_getfriendlist(const ack_getfriendlist& answer) {
  if (answer.errorCode == 0) friends().ackGetFriendList(answer.friends);
}

void hander_ack_addfriend(const ack_addfriend& answer) { friends().ackAddFriend(answer.errorCode, answer.roleId); }

void hander_notify_addfriend(const notify_addfriend& notice) {
  if (hasFriends()) friends().notifyAddFrined(notice.role);
}

void hander_ack_agreefriend(const ack_agreefriend& answer) {
  friends().ackAgreeFriend(answer.errorCode, answer.agreed == 1, answer.role);
}

// Any value of agreed but 1 counts as a refusal.
void hander_notify_agreefriend(const notify_agreefriend& notice) {
  if (hasFriends()) friends().notifyAgreeFriend(notice.agreed == 1, notice.role);
}

void hander_notify_friendonline(const notify_friendonline& notice) {
  if (hasFriends()) friends().notifyFriendOnLine(notice.roleId, true);
}

void hander_notify_friendoffline(const notify_friendoffline& notice) {
  if (hasFriends()) friends().notifyFriendOnLine(notice.roleId, false);
}

void hander_ack_del_friend(const ack_del_friend& answer) { friends().ackDeleteFriend(answer.errorCode, answer.roleId); }

void hander_notify_del_friend(const notify_del_friend& notice) {
  if (hasFriends()) friends().notifyDeleteFriend(notice.roleId);
}

void hander_notify_edit_intimacy(const notify_edit_intimacy& notice) {
  if (hasFriends()) friends().refreshFriendIntimacy(notice.roleId, notice.intimacy);
}

// The result of a search goes to OtherRoleMgr and leaves the friend list alone.
void hander_ack_queryrole(const ack_queryrole& answer) {
  if (answer.errorCode == 0) World::mOtherRoleMgr->ackSearchSomeOne(answer.name, answer.roles);
}

// The handlers above are local to this source, so this list is what makes them reachable; a new
// one has to be added here.
const GamePacketHandlers<hander_ack_getfriendlist, hander_ack_addfriend, hander_notify_addfriend,
                         hander_ack_agreefriend, hander_notify_agreefriend, hander_notify_friendonline,
                         hander_notify_friendoffline, hander_ack_del_friend, hander_notify_del_friend,
                         hander_notify_edit_intimacy, hander_ack_queryrole>
    handlers;

}  // namespace

// Requests

void FriendsMgr::reqAddFriend(int roleId) {
  // Robot friends take no place under the limit, so the count leaves them out.
  if (isAtFriendLimit(getMyNotRobotFriendSum())) return failTip(kTextLimitReached);
  if (roleId == World::mMainRole->getServerInstID()) return failTip(kTextNotYourself);
  if (isMyFriend(roleId)) return failTip(kTextAlreadyFriends);
  // The lock comes last, because it changes state: taken before a check that fails, it would stay
  // with no packet sent and no answer to release it.
  if (!lockAddSomeOne(roleId)) return failTip(kTextAskedAlready);
  req_addfriend request;
  request.roleId = roleId;
  Tcp::send(request);
}

void FriendsMgr::reqAgreeFriend(bool agree, int roleId) {
  // The request leaves the list whichever way the player answered, and even when one of the checks
  // below stops the packet.
  deleteAckFriend(roleId);
  if (isMyFriend(roleId)) return failTip(kTextAlreadyFriends);
  // The lock outlives a successful answer, so a second answer to the same role ends here until
  // notifyAddFrined releases it.
  if (!lockAgreeSomeOne(roleId)) return successTip(kTextRequestSent);
  req_agreefriend request;
  request.agreed = agree ? 1 : 0;
  request.roleId = roleId;
  Tcp::send(request);
}

void FriendsMgr::reqDeleteFriend(int roleId) {
  if (!isMyFriend(roleId)) return failTip(kTextNotAFriend);
  // The friend stays listed for now; ackDeleteFriend takes the role out once the server has
  // agreed.
  if (!lockDeleteSomeOne(roleId)) return successTip(kTextRemovingAlready);
  req_del_friend request;
  request.roleId = roleId;
  Tcp::send(request);
}

// Answers and notices

void FriendsMgr::ackGetFriendList(const std::vector<obj_friendRoleinfo>& list) {
  mFriends.clear();
  std::unordered_set<int> listed;
  for (const obj_friendRoleinfo& each : list) {
    if (std::ssize(mFriends) >= kMostListed) break;
    // insert says whether the id is new, so the first entry of a role wins: ids 7, 9, 7 leave 7
    // and 9, with the data of the first 7. Repeats do not count towards kMostListed.
    if (listed.insert(each.roleId).second) mFriends.push_back(each);
  }
  // Posted after the whole list is in place, so that a listener can look up any role, not just
  // those read so far.
  for (const obj_friendRoleinfo& each : std::vector(mFriends)) post(UiMessage::FriendAdded, each.roleId);
}

bool FriendsMgr::addFriend(const obj_friendRoleinfo& role) {
  if (isMyFriend(role.roleId) || std::ssize(mFriends) >= kMostListed) return false;
  mFriends.push_back(role);
  post(UiMessage::FriendAdded, role.roleId);
  return true;
}

void FriendsMgr::ackAddFriend(int code, int roleId) {
  // On 0 the lock waits for the other player's decision.
  if (code == 0) {
    successTip(kTextRequestSent);
  } else {
    tipRefusal(code);
    // No decision will follow a refused request, so the lock goes now and the player may ask
    // again.
    unLockAddSomeOne(roleId);
  }
  RoleQuestMgr& quests = *World::mMainRole->mRoleQuestMgr;
  if (quests.checkAddFriendsQuest(-1)) quests.finshAddFriendsQuest(-1);
}

void FriendsMgr::ackAgreeFriend(int code, bool agree, const obj_friendRoleinfo& role) {
  // On 0 the lock stays until that role asks again.
  if (tipRefusal(code)) {
    // The request itself was already taken off the list by reqAgreeFriend; this only frees the
    // role for another answer.
    unLockAgreeSomeOne(role.roleId);
    return;
  }
  if (!agree) return successTip(kTextYouRefused, role.name);
  // Adds nothing and posts nothing if the role is already a friend, for instance because a notice
  // came first.
  addFriend(role);
  successTip(kTextYouAgreed, role.name);
}

void FriendsMgr::ackDeleteFriend(int code, int roleId) {
  // An accepted removal of a role that is no longer listed shows no tip and posts nothing.
  if (const obj_friendRoleinfo* role = getFrinedInfo(roleId); code == 0 && role) {
    // The name is read before the erase, which makes the pointer invalid.
    successTip(kTextRemoved, role->name);
    // Gone before the listeners hear of it, so that the count they redraw leaves the friend out.
    deleteFriendInList(roleId);
    post(UiMessage::FriendRemoved, roleId);
  }
  // Released on success, on refusal and for an unknown role alike, or the role could not be
  // removed later.
  unLockDeleteSomeOne(roleId);
}

void FriendsMgr::notifyAddFrined(const obj_friendRoleinfo& role) {
  // Comes before the early return: even a repeated request must free the role, or the lock of an
  // earlier answer would block the player's next one.
  unLockAgreeSomeOne(role.roleId);
  if (getAckFriend(role.roleId) || std::ssize(mRequests) >= kMostListed) return;
  mRequests.push_back(role);
  post(UiMessage::FriendRequest, role.roleId);
}

void FriendsMgr::notifyAgreeFriend(bool agree, const obj_friendRoleinfo& role) {
  std::string text = localText(agree ? kTextTheyAgreed : kTextTheyRefused, role.name);
  if (agree) addFriend(role);
  // Either decision ends the wait that began in reqAddFriend, so the lock goes in both cases.
  unLockAddSomeOne(role.roleId);
  successTip(text);
}

void FriendsMgr::notifyDeleteFriend(int roleId) {
  const obj_friendRoleinfo* role = getFrinedInfo(roleId);
  if (!role) return;
  // As in ackDeleteFriend, the tip needs the name before the entry is erased, and the message
  // follows the erase.
  failTip(kTextRemovedYou, role->name);
  deleteFriendInList(roleId);
  post(UiMessage::FriendRemoved, roleId);
}

void FriendsMgr::notifyFriendOnLine(int roleId, bool online) {
  obj_friendRoleinfo* role = findFriend(roleId);
  if (!role) return;
  // Stored as exactly 1 or 0, because isFriendOnLine compares with 1.
  role->online = online ? 1 : 0;
  post(UiMessage::FriendOnlineChanged, roleId);
}

void FriendsMgr::refreshFriendIntimacy(int roleId, int intimacy) {
  obj_friendRoleinfo* role = findFriend(roleId);
  if (!role) return;
  role->intimacy = intimacy;
  post(UiMessage::FriendIntimacyChanged, roleId);
}

void FriendsMgr::changeRoleStateCity(int roleId, int state) {
  // Only the stored state changes; no message goes out.
  if (obj_friendRoleinfo* role = findFriend(roleId)) role->cityState = state;
}

// Queries

const obj_friendRoleinfo* FriendsMgr::getFrinedInfo(int roleId) const {
  const auto found =
      std::find_if(mFriends.begin(), mFriends.end(), [&](const auto& each) { return each.roleId == roleId; });
  return found == mFriends.end() ? nullptr : &*found;
}

obj_friendRoleinfo* FriendsMgr::findFriend(int roleId) {
  // The cast is sound because this method is not const, so the list it points into may be written.
  return const_cast<obj_friendRoleinfo*>(getFrinedInfo(roleId));
}

// Null for an index outside the list, negative ones included.
const obj_friendRoleinfo* FriendsMgr::getFriendInfoByIndex(int index) const {
  return index >= 0 && index < std::ssize(mFriends) ? &mFriends[index] : nullptr;
}

const obj_friendRoleinfo* FriendsMgr::getAckFriend(int roleId) const {
  const auto found =
      std::find_if(mRequests.begin(), mRequests.end(), [&](const auto& each) { return each.roleId == roleId; });
  return found == mRequests.end() ? nullptr : &*found;
}

bool FriendsMgr::isFriendOnLine(int roleId) const {
  const obj_friendRoleinfo* role = getFrinedInfo(roleId);
  return role && role->online == 1;
}

bool FriendsMgr::isMyRobotFriend(int roleId) const {
  const obj_friendRoleinfo* role = getFrinedInfo(roleId);
  return role && role->robot == 1;
}

const obj_friendRoleinfo* FriendsMgr::getMyFirstRobotFriend() const {
  const auto found = std::find_if(mFriends.begin(), mFriends.end(), [](const auto& each) { return each.robot == 1; });
  return found == mFriends.end() ? nullptr : &*found;
}

int FriendsMgr::getMyNotRobotFriendSum() const {
  // Counts whatever isMyRobotFriend would not call a robot, so both have to keep the same test of
  // robot against 1.
  return static_cast<int>(
      std::count_if(mFriends.begin(), mFriends.end(), [](const auto& each) { return each.robot != 1; }));
}

// For listeners

void FriendsMgr::uiGetFriendList() {
  // A copy, because a listener may change the list.
  for (const obj_friendRoleinfo& each : std::vector(mFriends)) post(UiMessage::FriendAdded, each.roleId);
}

void FriendsMgr::uiGetAckFriendList() {
  for (const obj_friendRoleinfo& each : std::vector(mRequests)) post(UiMessage::FriendRequest, each.roleId);
}

// These four only repeat a message to the listeners; neither the lists nor the locks change.
void FriendsMgr::uiAddAFriend(int roleId) { post(UiMessage::FriendAdded, roleId); }
void FriendsMgr::uiChangeFriendOnline(int roleId) { post(UiMessage::FriendOnlineChanged, roleId); }
void FriendsMgr::uiAckFriend(int roleId) { post(UiMessage::FriendRequest, roleId); }
void FriendsMgr::uiDeleteFriend(int roleId) { post(UiMessage::FriendRemoved, roleId); }

void FriendsMgr::post(int message, int roleId) { send(message, roleId, {}); }

// Locks and lists

bool FriendsMgr::lock(std::vector<int>& locks, int roleId) {
  // Keeps each role at most once in a lock list, which is why unlock can stop at the first match.
  if (std::find(locks.begin(), locks.end(), roleId) != locks.end()) return false;
  locks.push_back(roleId);
  return true;
}

bool FriendsMgr::unlock(std::vector<int>& locks, int roleId) {
  const auto found = std::find(locks.begin(), locks.end(), roleId);
  if (found == locks.end()) return false;
  locks.erase(found);
  return true;
}

// Posts nothing, so the caller has to send FriendRemoved. Removing one entry is enough, since
// addFriend and ackGetFriendList never list a role twice. Pointers from getFrinedInfo must not be
// used afterwards.
void FriendsMgr::deleteFriendInList(int roleId) {
  const auto found =
      std::find_if(mFriends.begin(), mFriends.end(), [&](const auto& each) { return each.roleId == roleId; });
  if (found != mFriends.end()) mFriends.erase(found);
}

// A role without a request is ignored, so reqAgreeFriend can call this unconditionally.
void FriendsMgr::deleteAckFriend(int roleId) {
  const auto found =
      std::find_if(mRequests.begin(), mRequests.end(), [&](const auto& each) { return each.roleId == roleId; });
  if (found != mRequests.end()) mRequests.erase(found);
}
