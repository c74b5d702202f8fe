/*
 * Talks to the server about team rooms: sends the player's requests, handles the answers and
 * notices, and passes the results on to the lobby screens as events. Packets reach the manager
 * through small handler functions, and the scene id in most of them decides whether the team lobby
 * or the zodiac lobby is told. Some requests take a lock that their answer releases. The room list
 * is kept here in three sorted parts, and so are the pending invitation, the rows of the
 * invitation panel, the partners' health panels in a fight and the award held back until the last
 * area is cleared.
 */
#include "features/teamcopy/SyncTeamCopyMgr.h"

#include <algorithm>
#include <cstdlib>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/sprites/ProgressBar.h"
#include "features/copy/Copy.h"
#include "features/social/Social.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/RoomLobby.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/teamcopy/TeamCopyEvents.h"
#include "features/teamcopy/TeamRoomTexts.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

// The first two tags find the partner panels under the fight HUD, the others find nodes inside one
// such panel. kBar does not come from the layout: createPartnerHpUI gives it to the bar that it
// builds, and partnerHpPro finds the bar by it.
enum PanelTag {
  kFirstPanel = 1600,
  kSecondPanel = 5000,
  kBarPlace = 1601,
  kHead = 1603,
  kDeadMark = 1605,
  kLevel = 1606,
  kName = 1607,
  kBar = 1699,
};

constexpr int kPlainDefeat = 10;  // the failure panel's look
constexpr float kChatWidth = 420;
constexpr float kChatFontSize = 22;
constexpr float kInviteFontSize = 24;
constexpr Color kInviteColour{255, 127, 0};
constexpr int kAgree = 1;
constexpr int kRefuse = 0;

// Dereferences the current manager without a test, so one must exist whenever a packet or a dialog
// button gets here.
SyncTeamCopyMgr& manager() { return *SyncTeamCopyMgr::mCurrent; }

// Pairs of server error code and text id, searched from the top by showAllTipsHere. A code without
// a row here falls through to World::showError.
const ErrorText kLobbyTips[] = {
    {18, 66393},  {190, 66195}, {201, 66360}, {202, 66361}, {203, 66362}, {204, 66363}, {205, 66364},
    {206, 66365}, {207, 66366}, {208, 66367}, {209, 66368}, {210, 66369}, {211, 66370}, {212, 66371},
    {213, 66380}, {214, 66381}, {215, 66382}, {216, 66390}, {217, 66391}, {422, 68112},
};

/// "%s%d,%d,%d%s": the colour of the text that stands before it.
std::string colourTag(Color colour) {
  // For {91, 156, 217} this gives "91,156,217" between the two separators. Text that follows the
  // tag is not covered by it, so a line can mix a coloured part with a plain one.
  return Utils::makeStr("%s%d,%d,%d%s", Utils::sContentColorSplitStr, colour.r, colour.g, colour.b,
                        Utils::sLabelSplitStr);
}

// Gives 0 without a main role, the same value that a free seat has as its role id.
int ownId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }
// Gives 0 without a main role, and listOf then puts every room with a minimum level above 0 among
// the other rooms.
int ownLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

bool byMinLevelDown(const LobbyCell& a, const LobbyCell& b) { return a.minLevel > b.minLevel; }
bool byMinLevelUp(const LobbyCell& a, const LobbyCell& b) { return a.minLevel < b.minLevel; }

/// Online first, then the stronger.
template <typename Row>
void sortForInvitation(std::vector<Row>& rows, bool (*online)(const Row&)) {
  // The online test must decide before battle force is looked at. Online A with 100, offline B
  // with 900 and online C with 300 end as C, A, B. Rows equal in both keep the order in which they
  // came.
  std::stable_sort(rows.begin(), rows.end(), [online](const Row& a, const Row& b) {
    if (online(a) != online(b)) return online(a);
    return a.battleForce > b.battleForce;
  });
}

// The handlers

void hander_ack_sync_teamcopy_create(const ack_sync_teamcopy_create& m) { manager().ackCreateRoom(m); }
void hander_ack_sync_teamcopy_aplly_join(const ack_sync_teamcopy_aplly_join& m) { manager().ackJoinRoom(m); }
void hander_notify_fighting_team_someone_join(const notify_fighting_team_someone_join& m) {
  manager().notifyJoinRoom(m);
}
void hander_ack_fighting_team_leave(const ack_fighting_team_leave& m) { manager().ackLeaveRoom(m); }
void hander_notify_fighting_team_someone_leave(const notify_fighting_team_someone_leave& m) {
  manager().notifyLeaveRoom(m);
}
void hander_ack_fighting_team_kick_someone_out(const ack_fighting_team_kick_someone_out& m) {
  manager().ackKickPlayer(m);
}
void hander_notify_fighting_team_be_kick_out(const notify_fighting_team_be_kick_out& m) {
  manager().notifyKickPlayer(m);
}
void hander_notify_fighting_team_change(const notify_fighting_team_change& m) { manager().notifyStateChange(m); }
void hander_notify_fighting_team_new_captain(const notify_fighting_team_new_captain& m) {
  manager().notifyCaptainExchange(m);
}
void hander_ack_sync_teamcopy_list(const ack_sync_teamcopy_list& m) { manager().ackRoomList(m); }
void hander_ack_sync_teamcopy_change_scenemod(const ack_sync_teamcopy_change_scenemod& m) {
  manager().notifyReselMap(m);
}
void hander_ack_sync_teamcopy_creatable_sceneModList(const ack_sync_teamcopy_creatable_sceneModList& m) {
  manager().ackCopyList(m);
}
void hander_ack_fighting_team_set_ready(const ack_fighting_team_set_ready& m) { manager().ackReady(m); }
void hander_ack_fighting_team_cancel_ready(const ack_fighting_team_cancel_ready& m) { manager().ackCancelReady(m); }
void hander_notify_sync_teamcopy_listchange(const notify_sync_teamcopy_listchange& m) { manager().notifyRoomList(m); }
void hander_notify_sync_teamcopy_increase(const notify_sync_teamcopy_increase& m) { manager().notifyIncreaseRoom(m); }
void hander_notify_sync_teamcopy_remove(const notify_sync_teamcopy_remove& m) { manager().notifyDecreaseRoom(m); }
void hander_notify_fighting_team_invitation(const notify_fighting_team_invitation& m) {
  manager().notifyInvitePlayer(m);
}
void hander_ack_fighting_team_single_invite_player(const ack_fighting_team_single_invite_player& m) {
  manager().ackSingleInvitePlayer(m);
}
void hander_ack_fighting_team_batch_invite_player(const ack_fighting_team_batch_invite_player& m) {
  manager().ackBatchInvitePlayer(m);
}
void hander_ack_fighting_team_invitation_respond(const ack_fighting_team_invitation_respond& m) {
  manager().ackAnswerInviter(m);
}
void hander_notify_fighting_team_invitation_respond(const notify_fighting_team_invitation_respond& m) {
  manager().notifyAnswerInviter(m);
}
void hander_ack_fighting_team_get_teamInfo(const ack_fighting_team_get_teamInfo& m) { manager().ackBackRoom(m); }
void hander_notify_fighting_team_teamtalking(const notify_fighting_team_teamtalking& m) {
  manager().notifySendMessage(m);
}
void hander_notify_fighting_team_scenemod_change(const notify_fighting_team_scenemod_change& m) {
  manager().notifyAllMapRefresh(m);
}
void hander_ack_teamcopy_info(const ack_teamcopy_info& m) { manager().ackTeamcopyInfo(m); }

/// The copy's award, outside a town: a defeat opens its screen at once, and the roles stop.
void hander_notify_sync_teamcopy_award(const notify_sync_teamcopy_award& notice) {
  // An award that arrives in town is dropped whole: nothing is held and no screen opens.
  if (World::mainRoleIsInTown()) return;
  if (notice.success == 0) showFail("", kPlainDefeat);
  // Kept until lastAreaMonsterClear reads it, because a victory screen has to wait for the last
  // area to be cleared.
  manager().holdAward(notice);
  World::mMainRole->RolesAIStop();
}

// Each hander_ function above stands in this list. A handler for a new packet needs its entry here
// as well as its function.
const GamePacketHandlers<
    hander_ack_sync_teamcopy_create, hander_ack_sync_teamcopy_aplly_join, hander_notify_fighting_team_someone_join,
    hander_ack_fighting_team_leave, hander_notify_fighting_team_someone_leave,
    hander_ack_fighting_team_kick_someone_out, hander_notify_fighting_team_be_kick_out,
    hander_notify_fighting_team_change, hander_notify_fighting_team_new_captain, hander_ack_sync_teamcopy_list,
    hander_ack_sync_teamcopy_change_scenemod, hander_ack_sync_teamcopy_creatable_sceneModList,
    hander_ack_fighting_team_set_ready, hander_ack_fighting_team_cancel_ready, hander_notify_sync_teamcopy_listchange,
    hander_notify_sync_teamcopy_increase, hander_notify_sync_teamcopy_remove, hander_notify_fighting_team_invitation,
    hander_ack_fighting_team_single_invite_player, hander_ack_fighting_team_batch_invite_player,
    hander_ack_fighting_team_invitation_respond, hander_notify_fighting_team_invitation_respond,
    hander_ack_fighting_team_get_teamInfo, hander_notify_fighting_team_teamtalking,
    hander_notify_fighting_team_scenemod_change, hander_ack_teamcopy_info, hander_notify_sync_teamcopy_award>
    handlers;

constexpr SceneType kTeam = SceneType::SyncTeamCopy;
constexpr SceneType kZodiac = SceneType::ZodiacCopy;

/// Whether `type` has a lobby of the rooms.
bool hasLobby(SceneType type) { return type == kTeam || type == kZodiac; }

/// The town HUD's invitation icons, which show one invitation at a time.
void refreshInvitationIcons() {
  // There may be no town HUD at the moment. The invitation itself is kept in the manager, so
  // nothing is lost when there is no icon to refresh.
  if (MainUI* hud = MainUI::current()) hud->showBeInvitedIcon();
}

}  // namespace

// A room id or map id of -1 means none. sceneLeft and ackLeaveRoom test for that value before they
// ask for a room again.
SyncTeamCopyMgr::SyncTeamCopyMgr() {
  setRoomId(-1);
  setLastMapID(-1);
  setIsGomeingAgain(false);
}

// Returns true when `code` is an error, which has then been shown, and false for 0, which is
// success. Answer handlers use it as their guard: a true result ends the handler.
bool SyncTeamCopyMgr::showAllTipsHere(int code) {
  if (code == 0) return false;
  for (const ErrorText& tip : kLobbyTips) {
    if (tip.code == code) {
      uiMgr().showPromptTips(localText(tip.textId));
      return true;
    }
  }
  World::showError(code);
  return true;
}

// A scene without a configuration gives Unknown, so callers can pass on a server's scene id
// without checking it first.
SceneType SyncTeamCopyMgr::kindOf(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

// Gives the lobby that a packet about this scene concerns, or Unknown when the scene has no kind
// of lobby or that lobby is closed. Some callers stop at Unknown, others publish their event with
// it, and it is the kind of neither lobby.
SceneType SyncTeamCopyMgr::openLobbyOf(int sceneId) {
  const SceneType type = kindOf(sceneId);
  return hasLobby(type) && isLobbyOpen(type) ? type : SceneType::Unknown;
}

// Gives null unless the zodiac rooms exist and are under way, so each caller has to test the
// result.
ZodiacRooms* ZodiacRooms::current() { return sFilled && sFilled->isUnderWay() ? sFilled : nullptr; }

// The two kinds keep separate room ids. A zodiac id is dropped when no zodiac event is under way,
// and any other kind of scene changes nothing.
void SyncTeamCopyMgr::setRoomIdOf(SceneType type, int roomId) {
  if (type == SceneType::SyncTeamCopy) setRoomId(roomId);
  if (ZodiacRooms* zodiac = ZodiacRooms::current(); type == SceneType::ZodiacCopy && zodiac) zodiac->setRoomId(roomId);
}

// Opens the lobby and then reports whether it really is open. Callers publish the room's members
// only after a true result, since a lobby hears events only while it is on the stage.
bool SyncTeamCopyMgr::showLobby(SceneType type) {
  if (type == kTeam) showSyncTeamCopy();
  if (type == kZodiac && ZodiacRooms::sFilled) ZodiacRooms::sFilled->showLobby();
  return hasLobby(type) && isLobbyOpen(type);
}

// Requests

void SyncTeamCopyMgr::reqRoomList() { Tcp::send(req_sync_teamcopy_list()); }

void SyncTeamCopyMgr::reqCopyList() { Tcp::send(req_sync_teamcopy_creatable_sceneModList()); }

void SyncTeamCopyMgr::reqCreateRoom(int mapId) {
  // Creating and joining share one lock, so only one of the two can be waiting for its answer.
  // When the lock is refused the request is dropped, not queued. ackCreateRoom and ackJoinRoom
  // release it.
  if (!Utils::lockTcpMsg(RequestLock::TeamCopyCreateOrJoin)) return;
  req_sync_teamcopy_create request;
  request.sceneId = mapId;
  Tcp::send(request);
  // Remembered only once the request has gone out, so an attempt stopped by the lock leaves the
  // former choice. ackLeaveRoom uses this map to make the next room when the player goes again.
  setLastMapID(mapId);
}

void SyncTeamCopyMgr::reqJoinRoom(int roomId) {
  if (!Utils::lockTcpMsg(RequestLock::TeamCopyCreateOrJoin)) return;
  req_sync_teamcopy_aplly_join request;
  request.roomId = roomId;
  Tcp::send(request);
}

void SyncTeamCopyMgr::reqQuickJoin() {
  if (mOpenRooms.empty()) return uiMgr().showPromptTips(localText(kTextNoRoomToJoin));
  // lrand48 never gives a negative number, so the cast keeps its value, and the remainder is a
  // valid index: with 5 open rooms, 13 picks index 3. The empty list has to be ruled out first, as
  // the remainder by 0 is undefined.
  const auto pick = static_cast<std::size_t>(lrand48()) % mOpenRooms.size();
  reqJoinRoom(mOpenRooms[pick].roomId);
}

void SyncTeamCopyMgr::reqReselMap(int mapId) {
  if (!Utils::lockTcpMsg(RequestLock::TeamCopyChangeScene)) return;
  req_sync_teamcopy_change_scenemod request;
  request.sceneId = mapId;
  Tcp::send(request);
}

// Starting sends the same message as getting ready; there is no start request of its own.
void SyncTeamCopyMgr::reqStart() { reqReady(); }

void SyncTeamCopyMgr::reqReady() {
  // The same lock also covers chat messages, so ready and chat hold each other back until
  // ackReady, notifySendMessage or ackBackRoom releases it.
  if (!Utils::lockTcpMsg(RequestLock::TeamCopyRoom)) return;
  Tcp::send(req_fighting_team_set_ready());
}

void SyncTeamCopyMgr::reqCancelReady() { Tcp::send(req_fighting_team_cancel_ready()); }

void SyncTeamCopyMgr::reqKickPlayer(int instId) {
  req_fighting_team_kick_someone_out request;
  request.roleId = instId;
  Tcp::send(request);
}

// The message carries no id, so the argument has no effect: it is always the player who leaves.
void SyncTeamCopyMgr::reqLeaveRoom(int /*roleId*/) { Tcp::send(req_fighting_team_leave()); }

// Asks for the current members of the room that the player was in before the fight. The answer
// comes to ackBackRoom, which opens the lobby and seats them.
void SyncTeamCopyMgr::reqBackRoom(SceneType type) {
  req_fighting_team_get_teamInfo request;
  if (type == SceneType::SyncTeamCopy) request.roomId = getRoomId();
  if (ZodiacRooms* zodiac = ZodiacRooms::current(); type == SceneType::ZodiacCopy && zodiac)
    request.roomId = zodiac->getRoomId();
  Tcp::send(request);
}

void SyncTeamCopyMgr::reqSendMessage(const std::string& text) {
  // The empty text is tested before the lock. In the other order an empty message would take the
  // lock with nothing sent that could release it.
  if (text.empty() || !Utils::lockTcpMsg(RequestLock::TeamCopyRoom)) return;
  req_fighting_team_teamtalking request;
  request.roomId = getRoomId();
  // Both kinds may have a room id at the same time. The open zodiac lobby decides that the message
  // is meant for its room; otherwise the team room's id stays.
  if (ZodiacRooms* zodiac = ZodiacRooms::current(); zodiac && isLobbyOpen(kZodiac))
    request.roomId = zodiac->getRoomId();
  request.text = text;
  Tcp::send(request);
}

// Any kind other than zodiac counts as the team lobby. One chosen player goes out as a single
// invitation, two or more as one batch. The answer to either message releases the lock, and with
// nobody chosen the lock is not taken at all.
void SyncTeamCopyMgr::reqInvitePlayer(SceneType type) {
  const std::vector<int> chosen = lobbyInvitees(type == kZodiac ? kZodiac : kTeam);
  if (chosen.empty() || !Utils::lockTcpMsg(RequestLock::FightingTeamInvite)) return;
  if (chosen.size() == 1) {
    req_fighting_team_single_invite_player request;
    request.roleId = chosen.front();
    Tcp::send(request);
    return;
  }
  req_fighting_team_batch_invite_player request;
  request.roleIds = chosen;
  Tcp::send(request);
}

// Works from the ids that notifyInvitePlayer stored. They outlive the pending flag, which is
// already false by the time the dialog's buttons can be pressed.
void SyncTeamCopyMgr::reqAnswerInviter(int answer) {
  req_fighting_team_invitation_respond request;
  request.roomId = mInvitedRoomId;
  request.inviterId = mInviterId;
  request.accepted = answer;
  Tcp::send(request);
}

void SyncTeamCopyMgr::reqTeamcopyInfo() { Tcp::send(req_teamcopy_info()); }

void SyncTeamCopyMgr::quitTeamCopy() { Tcp::send(req_sync_teamcopy_close_interface()); }

// The room list

LobbyCell SyncTeamCopyMgr::cellOf(const obj_sync_team_info& record) const {
  LobbyCell cell{
      .name = record.roomName, .memberCount = record.memberCount, .roomId = record.roomId, .sceneId = record.sceneId};
  // Without a configuration the minimum level keeps its default. The callers here check the scene
  // first, so a cell that reaches the lists has its real level.
  if (const SceneCfgDef* scene = SceneCfg::getCfg(record.sceneId)) cell.minLevel = scene->getMinLevel();
  return cell;
}

// Level is tested before seats: for a player of level 30, a room of minimum level 40 goes to the
// other rooms however many members it has. A room without members belongs to no list, and the null
// result tells the caller to leave it out.
std::vector<LobbyCell>* SyncTeamCopyMgr::listOf(const LobbyCell& cell) {
  if (cell.memberCount <= 0) return nullptr;
  if (ownLevel() < cell.minLevel) return &mOtherRooms;
  return cell.memberCount < kSeats ? &mOpenRooms : &mFullRooms;
}

void SyncTeamCopyMgr::pushRoom(const LobbyCell& cell) {
  std::vector<LobbyCell>* rooms = listOf(cell);
  if (!rooms) return;
  // Where sorting the list again would put it: after the rooms of its level.
  const auto order = rooms == &mOtherRooms ? byMinLevelUp : byMinLevelDown;
  // Rooms of levels 50, 40, 40 and 30 take a new one of level 40 at index 3, just before the 30.
  // This relies on the list being sorted by the same order already, as upper_bound searches by
  // halves.
  rooms->insert(std::upper_bound(rooms->begin(), rooms->end(), cell, order), cell);
}

// For a whole batch, sorting once at the end is cheaper than a sorted insertion for each room. The
// stable sort keeps rooms of one level in the order in which the server sent them.
void SyncTeamCopyMgr::pushRooms(std::vector<LobbyCell> cells) {
  for (LobbyCell& cell : cells) {
    if (std::vector<LobbyCell>* rooms = listOf(cell)) rooms->push_back(std::move(cell));
  }
  // Open and full rooms run from the highest minimum level down. The rooms that the player is too
  // low for run upwards, so the ones nearest to the player's reach come first.
  std::stable_sort(mOpenRooms.begin(), mOpenRooms.end(), byMinLevelDown);
  std::stable_sort(mFullRooms.begin(), mFullRooms.end(), byMinLevelDown);
  std::stable_sort(mOtherRooms.begin(), mOtherRooms.end(), byMinLevelUp);
}

// All three lists are searched, as the caller knows only the id and not which list the room was
// sorted into. An unknown id changes nothing.
void SyncTeamCopyMgr::purgeRoom(int roomId) {
  for (std::vector<LobbyCell>* rooms : {&mOpenRooms, &mFullRooms, &mOtherRooms}) {
    const auto found =
        std::find_if(rooms->begin(), rooms->end(), [roomId](const LobbyCell& c) { return c.roomId == roomId; });
    if (found != rooms->end()) rooms->erase(found);
  }
}

void SyncTeamCopyMgr::clearAllRoom() {
  mOpenRooms.clear();
  mFullRooms.clear();
  mOtherRooms.clear();
}

// Treats the three lists as one: open, then full, then other rooms. With 2 open and 3 full rooms,
// index 4 passes the open ones, leaves 2 and gives the third full room. The pointer leads into the
// list itself, so it is valid only until the lists change.
const LobbyCell* SyncTeamCopyMgr::getLobbyCellByIdx(int index) const {
  if (index < 0) return nullptr;
  auto rest = static_cast<std::size_t>(index);
  for (const std::vector<LobbyCell>* rooms : {&mOpenRooms, &mFullRooms, &mOtherRooms}) {
    if (rest < rooms->size()) return &(*rooms)[rest];
    rest -= rooms->size();
  }
  return nullptr;
}

void SyncTeamCopyMgr::ackRoomList(const ack_sync_teamcopy_list& answer) {
  // The answer is ignored unless the team lobby shows its room list or its room.
  if (const int panel = lobbyPanel(kTeam); panel != RoomLobby::kRoomList && panel != RoomLobby::kRoom) return;
  clearAllRoom();
  std::vector<LobbyCell> cells;
  for (const obj_sync_team_info& record : answer.rooms) {
    // A room whose scene has no configuration is left out, as it would have neither a known level
    // nor a kind.
    if (SceneCfg::getCfg(record.sceneId)) cells.push_back(cellOf(record));
  }
  pushRooms(std::move(cells));
  events::publish(TeamRoomCountArrived{answer.roomInfoCount});
  events::publish(TeamRoomsArrived{});
}

void SyncTeamCopyMgr::notifyIncreaseRoom(const notify_sync_teamcopy_increase& notice) {
  if (isLobbyOpen(kTeam) && SceneCfg::getCfg(notice.room.sceneId)) pushRoom(cellOf(notice.room));
}

void SyncTeamCopyMgr::notifyRoomList(const notify_sync_teamcopy_listchange& notice) {
  if (!isLobbyOpen(kTeam) || !SceneCfg::getCfg(notice.room.sceneId)) return;
  // Removed and sorted in again, because a new member count can move the room to another list:
  // from 2 to 3 members in a room of three seats, it goes from open to full. With a count of 0 it
  // is only removed.
  purgeRoom(notice.room.roomId);
  pushRoom(cellOf(notice.room));
}

void SyncTeamCopyMgr::notifyDecreaseRoom(const notify_sync_teamcopy_remove& notice) {
  if (isLobbyOpen(kTeam)) purgeRoom(notice.roomId);
}

// Choosing the copy, creating and joining

void SyncTeamCopyMgr::ackCopyList(const ack_sync_teamcopy_creatable_sceneModList& answer) {
  events::publish(TeamCopiesArrived{answer.sceneIds});
}

void SyncTeamCopyMgr::ackCreateRoom(const ack_sync_teamcopy_create& answer) {
  // Released before the error test, so that a refused request does not leave creating and joining
  // locked.
  Utils::unLockTcpMsg(RequestLock::TeamCopyCreateOrJoin);
  if (showAllTipsHere(answer.errorCode)) return;
  // The last step of going again. sceneLeft asks to leave the old room, ackLeaveRoom then asks for
  // a new one with the same map, and here the results close and the player returns to town. The
  // lobby must be open before the map and the count are published, or nobody would hear them.
  if (getIsGomeingAgain()) {
    closeBattleResults();
    if (!World::mainRoleIsInTown()) coreSide().copyBackToTown();
    showSyncTeamCopy();
    events::publish(TeamMapChosen{getLastMapID()});
    events::publish(TeamRoomCountArrived{answer.roomInfoCount});
  }
  setIsGomeingAgain(false);
  if (!isLobbyOpen(kTeam)) return;
  events::publish(TeamRoomMade{});
  setRoomId(answer.roomId);
}

void SyncTeamCopyMgr::ackJoinRoom(const ack_sync_teamcopy_aplly_join& answer) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyCreateOrJoin);
  if (showAllTipsHere(answer.errorCode) || !SceneCfg::getCfg(answer.sceneId)) return;
  // Needs the team lobby to be open already, unlike ackAnswerInviter, which opens a lobby itself
  // because an invitation can be accepted from outside.
  if (!isLobbyOpen(kTeam)) return;
  events::publish(LobbyRoomEntered{.lobby = kTeam, .sceneId = answer.sceneId, .members = answer.members});
  setRoomId(answer.roomId);
  insertSystemNews(localText(kTextJoined, World::mMainRole->getName()), SceneType::SyncTeamCopy);
}

void SyncTeamCopyMgr::notifyReselMap(const ack_sync_teamcopy_change_scenemod& answer) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyChangeScene);
  if (showAllTipsHere(answer.errorCode)) return;
  if (!isLobbyOpen(kTeam)) return;
  // The captain chose the copy in another panel, so the lobby goes back to the room.
  if (isLobbyCaptain(kTeam)) events::publish(LobbyPanelWanted{kTeam, RoomLobby::kRoom});
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  // Published even when the scene is unknown, so listeners must accept a null scene. Only the chat
  // line needs its name and is left out then.
  events::publish(LobbyCopyShown{kTeam, scene});
  if (scene) insertSystemNews(localText(kTextCopyChanged, scene->name), SceneType::SyncTeamCopy);
}

void SyncTeamCopyMgr::notifyAllMapRefresh(const notify_fighting_team_scenemod_change& notice) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyChangeScene);
  const SceneCfgDef* scene = SceneCfg::getCfg(notice.sceneId);
  const SceneType lobby = openLobbyOf(notice.sceneId);
  if (!scene || lobby == SceneType::Unknown) return;
  // The captain already has the change from the answer to the captain's own request, so the chat
  // line here is for the other members. A zodiac captain gets nothing at all, a team captain still
  // gets the copy and the room panel.
  const bool captain = isLobbyCaptain(lobby);
  if (lobby == kZodiac) {
    if (captain) return;
    events::publish(LobbyCopyShown{kZodiac, scene});
    return insertSystemNews(localText(kTextZodiacChanged, scene->name), kZodiac);
  }
  events::publish(LobbyCopyShown{kTeam, scene});
  if (captain) return events::publish(LobbyPanelWanted{kTeam, RoomLobby::kRoom});
  insertSystemNews(localText(kTextCopyChanged, scene->name), SceneType::SyncTeamCopy);
}

void SyncTeamCopyMgr::notifyJoinRoom(const notify_fighting_team_someone_join& notice) {
  const SceneType lobby = openLobbyOf(notice.sceneId);
  if (lobby == SceneType::Unknown) return;
  events::publish(LobbySeatTaken{lobby, notice.member});
  insertSystemNews(localText(kTextJoined, notice.member.name), kindOf(notice.sceneId));
}

// Ready, start and state

void SyncTeamCopyMgr::ackReady(const ack_fighting_team_set_ready& answer) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyRoom);
  // The lobby is found before the error test because a refusal is published too, and the lobby can
  // then react to its ready request having failed.
  const SceneType lobby = openLobbyOf(answer.sceneId);
  if (showAllTipsHere(answer.errorCode)) return events::publish(LobbyReadyRefused{lobby});
  events::publish(LobbyOwnReadyChanged{lobby, true});
}

void SyncTeamCopyMgr::ackCancelReady(const ack_fighting_team_cancel_ready& answer) {
  if (showAllTipsHere(answer.errorCode)) return;
  events::publish(LobbyOwnReadyChanged{openLobbyOf(answer.sceneId), false});
}

void SyncTeamCopyMgr::notifyStateChange(const notify_fighting_team_change& notice) {
  events::publish(LobbySeatChanged{openLobbyOf(notice.sceneId), notice.member});
}

void SyncTeamCopyMgr::notifyCaptainExchange(const notify_fighting_team_new_captain& notice) {
  events::publish(LobbyCaptainChanged{openLobbyOf(notice.sceneId), notice.captainId});
  // Not tied to an open lobby: the new captain is told wherever the player is.
  if (notice.captainId == ownId()) uiMgr().showPromptTips(localText(kTextNowCaptain));
}

// Leaving and kicking

void SyncTeamCopyMgr::ackLeaveRoom(const ack_fighting_team_leave& answer) {
  if (showAllTipsHere(answer.errorCode)) return;
  const SceneType type = kindOf(answer.sceneId);
  if (type == SceneType::ZodiacCopy) {
    if (ZodiacRooms* zodiac = ZodiacRooms::current()) {
      // When the player goes again, leaving the old room is only the first half: a new room with
      // the last map is asked for at once. The old id is cleared here, and the new one comes later
      // with the answer to that request.
      if (zodiac->getIsGomeingAgain()) {
        if (zodiac->getLastMapID() != -1) zodiac->reqCreateRoom(zodiac->getLastMapID());
        zodiac->setRoomId(-1);
      }
      if (isLobbyOpen(kZodiac)) {
        events::publish(LobbyRoomLeft{kZodiac});
        zodiac->setRoomId(-1);
      }
    }
    return;
  }
  // The same steps as for the zodiac rooms above, with the team room's own flag, map and id.
  // Without a last map no room is asked for, but the old id is still cleared.
  if (getIsGomeingAgain()) {
    if (getLastMapID() != -1) reqCreateRoom(getLastMapID());
    setRoomId(-1);
  }
  if (isLobbyOpen(kTeam)) {
    events::publish(LobbyRoomLeft{kTeam});
    setRoomId(-1);
  }
}

void SyncTeamCopyMgr::notifyLeaveRoom(const notify_fighting_team_someone_leave& notice) {
  const SceneType type = kindOf(notice.sceneId);
  if (type == SceneType::Unknown) return;
  // Cleared before the test for an open lobby. Otherwise a player who left while the lobby was
  // closed would keep the id, and sceneLeft would ask for that room again.
  if (notice.roleId == ownId()) setRoomIdOf(type, -1);
  const SceneType lobby = openLobbyOf(notice.sceneId);
  if (lobby == SceneType::Unknown) return;
  events::publish(LobbySeatLeft{lobby, notice.roleId});
  insertSystemNews(localText(kTextLeft, notice.name), type);
}

void SyncTeamCopyMgr::ackKickPlayer(const ack_fighting_team_kick_someone_out& answer) {
  // Only an error matters here. The seat is emptied by notifyKickPlayer.
  showAllTipsHere(answer.errorCode);
}

void SyncTeamCopyMgr::notifyKickPlayer(const notify_fighting_team_be_kick_out& notice) {
  const SceneType lobby = openLobbyOf(notice.sceneId);
  if (lobby == SceneType::Unknown) return;
  if (notice.roleId == ownId()) {
    // The room id stays: the lobby only shows the room list again.
    events::publish(LobbyRoomLeft{lobby});
    return uiMgr().showPromptTips(localText(kTextKicked));
  }
  events::publish(LobbySeatLeft{lobby, notice.roleId});
  insertSystemNews(localText(kTextLeft, notice.name), kindOf(notice.sceneId));
}

// Back to the room after a fight

void SyncTeamCopyMgr::ackBackRoom(const ack_fighting_team_get_teamInfo& answer) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyRoom);
  if (showAllTipsHere(answer.errorCode)) return;
  // The order matters: first back to town, then the lobby, then the members. LobbyRoomEntered
  // reaches the lobby only when it is already on the stage.
  if (!World::mainRoleIsInTown()) coreSide().copyBackToTown();
  const SceneType type = kindOf(answer.sceneId);
  if (!showLobby(type)) return;
  events::publish(LobbyRoomEntered{.lobby = type, .sceneId = answer.sceneId, .members = answer.members});
  if (ZodiacRooms* zodiac = ZodiacRooms::current(); type == SceneType::ZodiacCopy && zodiac)
    zodiac->offerUnclaimedAward();
}

void SyncTeamCopyMgr::ackTeamcopyInfo(const ack_teamcopy_info& answer) {
  events::publish(TeamRoomCountArrived{answer.roomInfoCount});
}

// Ends what belonged to the fight and picks the way back. Going again comes first and leaves the
// old room. Otherwise a kept room id asks for that room's members, and without one the lobby opens
// on its own.
void SyncTeamCopyMgr::sceneLeft(SceneType type) {
  mMainRoleDead = false;
  mPartnerPanels.clear();
  if (type == SceneType::SyncTeamCopy) {
    if (getIsGomeingAgain()) return reqLeaveRoom(ownId());
    if (getRoomId() != -1) {
      reqBackRoom(type);
      return reqTeamcopyInfo();
    }
    return showSyncTeamCopy();
  }
  ZodiacRooms* zodiac = ZodiacRooms::current();
  if (type != SceneType::ZodiacCopy || !zodiac) return;
  if (zodiac->getIsGomeingAgain()) return reqLeaveRoom(ownId());
  // Unlike the team room, which compares with -1, this asks for an id above 0, so 0 counts as no
  // room too. Here ackBackRoom offers the unclaimed award once the room is shown; without a room
  // it is offered just below.
  if (zodiac->getRoomId() > 0) return reqBackRoom(type);
  zodiac->showLobby();
  zodiac->offerUnclaimedAward();
}

// Invitations

void SyncTeamCopyMgr::ackSingleInvitePlayer(const ack_fighting_team_single_invite_player& answer) {
  Utils::unLockTcpMsg(RequestLock::FightingTeamInvite);
  if (showAllTipsHere(answer.errorCode)) return;
  uiMgr().showPromptTips(localText(kTextInvited), true);
  events::publish(LobbyPanelWanted{openLobbyOf(answer.sceneId), RoomLobby::kRoom});
}

void SyncTeamCopyMgr::ackBatchInvitePlayer(const ack_fighting_team_batch_invite_player& answer) {
  Utils::unLockTcpMsg(RequestLock::FightingTeamInvite);
  if (showAllTipsHere(answer.errorCode)) return;
  uiMgr().showPromptTips(localText(kTextInvited), true);
  events::publish(LobbyPanelWanted{openLobbyOf(answer.sceneId), RoomLobby::kRoom});
}

// There is place for one invitation only: a new one overwrites the room, scene and inviter of the
// one before.
void SyncTeamCopyMgr::notifyInvitePlayer(const notify_fighting_team_invitation& notice) {
  mInvitationPending = true;
  mInviterId = notice.inviterId;
  mInviterName = notice.inviterName;
  mInvitedRoomId = notice.roomId;
  mInvitedSceneId = notice.sceneId;
  refreshInvitationIcons();
}

void SyncTeamCopyMgr::clearInvitation() {
  mInvitationPending = false;
  refreshInvitationIcons();
}

void SyncTeamCopyMgr::showInviteRespond() {
  const SceneCfgDef* scene = SceneCfg::getCfg(mInvitedSceneId);
  // The invitation stops being pending when its dialog opens, not when it is answered, so the icon
  // goes at once. This also happens when the scene is unknown and no dialog can be shown.
  mInvitationPending = false;
  refreshInvitationIcons();
  if (!scene) return;
  const int textId = scene->getSceneType() == SceneType::ZodiacCopy ? kTextZodiacInvitation : kTextTeamInvitation;
  uiMgr().showCommonDialogForSyncCopy(localText(textId, mInviterName), scene->name,
                                      &SyncTeamCopyRespondEvent::callBackAgree,
                                      &SyncTeamCopyRespondEvent::callBackRefuse, localText(kTextJoin),
                                      localText(kTextRefuse), kInviteColour, kInviteFontSize);
}

void SyncTeamCopyRespondEvent::callBackAgree() {
  uiMgr().closeCommonDialog();
  manager().reqAnswerInviter(kAgree);
}

void SyncTeamCopyRespondEvent::callBackRefuse() {
  uiMgr().closeCommonDialog();
  manager().reqAnswerInviter(kRefuse);
}

void SyncTeamCopyMgr::ackAnswerInviter(const ack_fighting_team_invitation_respond& answer) {
  // A refusal needs nothing further. Only an accepted invitation leads into the room.
  if (showAllTipsHere(answer.errorCode) || answer.accepted == 0) return;
  const SceneType type = kindOf(answer.sceneId);
  if (!showLobby(type)) return;
  events::publish(LobbyRoomEntered{.lobby = type, .sceneId = answer.sceneId, .members = answer.members});
  setRoomIdOf(type, answer.roomId);
  insertSystemNews(localText(kTextJoined, World::mMainRole->getName()), type);
}

const GuildMemberData* SyncTeamCopyMgr::getGuildMemberDataByIndex(int index) const {
  return index >= 0 && index < getGuildMemberCount() ? &mGuildMembers[static_cast<std::size_t>(index)] : nullptr;
}

const obj_friendRoleinfo* SyncTeamCopyMgr::getFriendMemberDataByIndex(int index) const {
  return index >= 0 && index < getFriendMemberCount() ? &mFriends[static_cast<std::size_t>(index)] : nullptr;
}

// Leaves out the player and everyone who is already a friend, so that a person listed in the
// friends tab does not appear in the guild tab as well.
void SyncTeamCopyMgr::hodeGuildMembers(const std::vector<GuildMemberData>& members) {
  mGuildMembers.clear();
  const FriendsMgr* friends = World::mMainRole ? World::mMainRole->mFriendsMgr : nullptr;
  for (const GuildMemberData& member : members) {
    if (member.roleId == ownId() || (friends && friends->getFrinedInfo(member.roleId))) continue;
    mGuildMembers.push_back(member);
  }
  // The row type is written out because a lambda does not let the compiler deduce the type of a
  // function pointer parameter. An offline time of 0 means online.
  sortForInvitation<GuildMemberData>(mGuildMembers, [](const GuildMemberData& m) { return m.offlineTime == 0; });
}

void SyncTeamCopyMgr::hodeFriendMembers(const std::vector<obj_friendRoleinfo>& friends) {
  mFriends.clear();
  // From A, robot R1, B and robot R2, the list keeps A, B and R2. The exchange runs only for
  // robots, since the test before it stops for anyone else; it gives false for the first robot and
  // true from then on.
  bool robotLeftOut = false;
  for (const obj_friendRoleinfo& one : friends) {
    // Only the first robot friend stays out.
    if (one.robot == 1 && !std::exchange(robotLeftOut, true)) continue;
    mFriends.push_back(one);
  }
  sortForInvitation<obj_friendRoleinfo>(mFriends, [](const obj_friendRoleinfo& f) { return f.online == 1; });
}

// The room's chat

std::string SyncTeamCopyMgr::getFinalString(const std::string& name, const std::string& text, int senderId) {
  // The player's own messages carry the word for "me" in place of the name.
  const std::string shown = senderId == ownId() ? localText(kTextMe) : name;
  // The tag stands between name and text, so only the bracketed name is blue. The message after it
  // takes the line's default colour, which createChatLineWithData sets to white.
  return "[" + shown + "]  " + colourTag({91, 156, 217}) + text;
}

// Wraps the text to the chat's width and puts it into a line node that knows its own height. A
// label 30 high stands at 25 in a line of 35. Gives null when no label could be made.
Node* SyncTeamCopyMgr::createChatLineWithData(const std::string& text) {
  float height = 0;
  Node* label = UIMgr::createSomeColorWrapLabel(text, kChatFontSize, kChatWidth, color::kWhite, &height);
  if (!label) return nullptr;
  auto* line = make<SyncTeamCopyChatData>();
  label->setPosition({0, height - 5});
  line->addChild(label);
  line->setHeight(height + 5);
  return line;
}

void SyncTeamCopyMgr::insertChatNews(const std::string& text, SceneType type) {
  events::publish(LobbyChatLine{type == kZodiac ? kZodiac : kTeam, text});
}

void SyncTeamCopyMgr::insertSystemNews(const std::string& text, SceneType type) {
  // The tag comes after the text and so makes the whole line yellow, which sets it apart from the
  // members' messages.
  insertChatNews(text + colourTag({255, 255, 0}), type);
}

void SyncTeamCopyMgr::notifySendMessage(const notify_fighting_team_teamtalking& notice) {
  // Ends the lock that reqSendMessage took: the talk request has no answer packet of its own among
  // the handlers, so the message coming round to the room does that work.
  Utils::unLockTcpMsg(RequestLock::TeamCopyRoom);
  insertChatNews(getFinalString(notice.senderName, notice.text, notice.senderId), kindOf(notice.sceneId));
}

// The fight

void SyncTeamCopyMgr::createPartnerHpUI(const LivingObject* partner) {
  FightingUI* hud = FightingUI::current();
  if (!partner || !hud || mPartnerPanels.size() >= kSeats) return;
  // The first partner gets the first panel, later ones the second. The partner's id is added only
  // at the end, so an empty list here means that this is the first.
  Node* panel = hud->getChildByTag(mPartnerPanels.empty() ? kFirstPanel : kSecondPanel);
  if (!panel) return;
  Node* place = panel->getChildByTag(kBarPlace);
  // A panel is part of the HUD and may still hold a bar from earlier use. Without this it would
  // have two nodes with the same tag.
  panel->removeChildByTag(kBar);
  if (ProgressBar* bar = UIMgr::createCProgressTimer("PlayHPProgress", place ? place->getPosition() : Point{}, panel)) {
    bar->setTag(kBar);
    bar->setScale(0.5f, 0.7f);
    bar->setPercentage(100);
  }
  // Tags 1602 to 1606, so the head, the dead mark and the level are included, but the name at 1607
  // is not.
  for (int tag = kBarPlace + 1; tag <= kLevel; ++tag) {
    if (Node* child = panel->getChildByTag(tag)) child->setDepth(1);
  }
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(partner->getTpltID());
  if (auto* head = dynamic_cast<Sprite*>(panel->getChildByTag(kHead)); head && tplt) head->setImage(tplt->headimage);
  if (Node* dead = panel->getChildByTag(kDeadMark)) dead->setVisible(false);
  if (auto* level = dynamic_cast<Label*>(panel->getChildByTag(kLevel))) {
    level->setString(Utils::makeStr("%d", partner->getLvl()));
  }
  if (auto* name = dynamic_cast<Label*>(panel->getChildByTag(kName))) name->setString(partner->getName());
  panel->setVisible(true);
  mPartnerPanels.push_back(partner->getSyncID());
}

void SyncTeamCopyMgr::partnerHpPro(const LivingObject* partner) {
  FightingUI* hud = FightingUI::current();
  if (!partner || !hud || mPartnerPanels.empty() || mPartnerPanels.size() > 2) return;
  // A partner who is not the first in the list is looked for in the second panel.
  Node* panel = hud->getChildByTag(mPartnerPanels.front() == partner->getSyncID() ? kFirstPanel : kSecondPanel);
  if (!panel) return;
  // Both numbers become floats before the division, which keeps the fraction: 250 of 1000 gives
  // 25. A maximum of 0 leaves the bar as it is and avoids a division by zero.
  if (auto* bar = dynamic_cast<ProgressBar*>(panel->getChildByTag(kBar)); bar && partner->getMaxHp() != 0) {
    bar->setPercentage(static_cast<float>(partner->getHp()) * 100.0f / static_cast<float>(partner->getMaxHp()));
  }
  // The mark is only ever switched on here. createPartnerHpUI hides it when the panel is filled
  // anew.
  if (Node* dead = panel->getChildByTag(kDeadMark); dead && partner->getHp() <= 0) dead->setVisible(true);
}

void SyncTeamCopyMgr::deletePartnerHpUI(const LivingObject* partner) {
  FightingUI* hud = FightingUI::current();
  if (!partner || !hud || mPartnerPanels.empty()) return;
  Node* panel = hud->getChildByTag(mPartnerPanels.front() == partner->getSyncID() ? kFirstPanel : kSecondPanel);
  // The panel is hidden but the partner's id stays in the list. Were the first id removed, the
  // second partner would move to the front, and updates would go to the wrong panel. sceneLeft
  // empties the list.
  if (panel) panel->setVisible(false);
}

void SyncTeamCopyMgr::mainRoleDead() {
  World::setState(GameState::Playing);  // the fight goes on, seen through a partner
  // Stays set until sceneLeft clears it for the next fight.
  mMainRoleDead = true;
  FightingUI* hud = FightingUI::current();
  if (hud && World::mSyncFightingMgr && World::mSyncFightingMgr->getMyParter()) hud->showWatchOthersFightTips();
}

LivingObject* SyncTeamCopyMgr::changeCameraObj() const {
  // Null when there is no synchronised fight or no partner to look at.
  return World::mSyncFightingMgr ? World::mSyncFightingMgr->getMyParter() : nullptr;
}

bool SyncTeamCopyMgr::isLastArea() { return World::mMapLayer && World::mMapLayer->isLastArea(); }

// Opens the pass screen and fills it with the award. Needs a main role, whose fight statistics the
// screen shows.
void SyncTeamCopyMgr::showVictory(SceneType type, const obj_copyaward& award, int zodiacPoints) {
  MainRole& role = *World::mMainRole;
  // An award comes in two forms, as number fields and as a text that can hold both items and
  // amounts. The amounts are added kind by kind: 100 experience in the field and 50 in the text
  // show as 150. The sums saturate, so a huge award stops at the limit and does not wrap round.
  auto [items, fromText] = rewardContentsOf(award.awardText);
  const RewardStruct totals{.exp = saturatedSum(award.exp, fromText.exp),
                            .gold = saturatedSum(award.gold, fromText.gold),
                            .batpoint = saturatedSum(award.battlePoint, fromText.batpoint),
                            .consval = saturatedSum(award.constellVal, fromText.consval),
                            .petexp = saturatedSum(award.petExp, fromText.petexp)};
  showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true,
           type != role.getSceneType());
  // Only after showPass, which has just read the count of hits taken; resetting first would show
  // 0.
  role.ResetBeHitStatistic();
  setPassAwards(std::move(items), totals, zodiacPoints);
}

// Chooses the closing screen from the held award: the failure screen for a defeat, a pass screen
// with empty awards when the copy gave no reward, else the victory with its award. The award
// notice must have been held before this runs.
void SyncTeamCopyMgr::lastAreaMonsterClear() {
  uiMgr().closeCommonDialog();
  if (mHeldAward.success == 0) return showFail("", kPlainDefeat);
  MainRole& role = *World::mMainRole;
  if (mHeldAward.rewarded == 0) {
    showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true, false);
    role.ResetBeHitStatistic();
    setPassAwards({}, {});
    return;
  }
  const obj_copyaward& award = mHeldAward.award;
  // With both of these fields at 0 no screen is opened here.
  if (award.secondNumber == 0 && award.cardId == 0) return;
  showVictory(SceneType::SyncTeamCopy, award, 0);
}

void SyncTeamCopyMgr::syncTeamCopyGiveUP() {
  if (World::mSyncFightingMgr) World::mSyncFightingMgr->reqLeaveSyncScene();
}
