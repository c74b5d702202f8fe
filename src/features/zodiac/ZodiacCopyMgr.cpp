/*
 * Keeps the client's picture of the zodiac copies, their rooms and a run's award, and talks to the
 * server about them. A request only sends a message; the reply arrives later at a free handler,
 * which passes it to the manager under mCurrent. The manager then rewrites its lists or award
 * fields, and in many cases publishes an event, so that screens need not be called from here.
 * Rooms live in three sorted lists chosen by level and free seats, while zodiacs live in one list
 * rebuilt whole from each answer. For a run's end, the points notice has to come before the award
 * notice, because the award notice reads the flag and the points that the former left behind.
 */
#include "features/zodiac/ZodiacCopyMgr.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/pve/ZodiacCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/zodiac/Zodiac.h"
#include "features/zodiac/ZodiacEvents.h"
#include "hooks/Events.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Ids for localText. kTextPoints is filled with the points, and kTextAwardBody with the points and
// then the progress, so the texts must take their arguments in that order.
enum TextId {
  kTextPoints = 68345,
  kTextAwardTitle = 68346,
  kTextAwardBody = 68347,
  kTextGiveUp = 68348,
  kTextTake = 68349,
  kTextTaken = 68343,
  kTextGivenUp = 68344,
};

constexpr int kPlainDefeat = 10;
// Compared with the notice's `held`, while the two below are compared with the answer's `claim`.
// The latter match the 1 and 0 that settleAward sends.
constexpr int kClaimRequest = 1;
constexpr int kClaimed = 1;
constexpr int kGivenUp = 0;
// Indexed by degree, 0 to 4: degree 2 gives 68332. The first id stands apart from the run of the
// others, so an id cannot be worked out as a base plus the degree.
constexpr int kDegreeTexts[] = {68459, 68331, 68332, 68333, 68334};

// Dereferences mCurrent without a test, so it may be called only while a game is under way.
ZodiacCopyMgr& manager() { return *ZodiacCopyMgr::mCurrent; }
SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }
// Without a main role the level is 0, and listOf then puts a room with a minimum level above 0
// among the other rooms.
int ownLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

// Both orders compare strictly, so rooms of the same level count as equal and keep the order in
// which they came, in pushRoom as in pushRooms.
bool byMinLevelDown(const RoomCell& a, const RoomCell& b) { return a.minLevel > b.minLevel; }
bool byMinLevelUp(const RoomCell& a, const RoomCell& b) { return a.minLevel < b.minLevel; }

void hander_ack_sync_zodiaccopy_getTeamList(const ack_sync_zodiaccopy_getTeamList& m) { manager().ackRoomList(m); }
void hander_notify_sync_zodiaccopy_teamListChange(const notify_sync_zodiaccopy_teamListChange& m) {
  manager().notifyRoomList(m);
}
void hander_notify_sync_zodiaccopy_increase(const notify_sync_zodiaccopy_increase& m) {
  manager().notifyIncreaseRoom(m);
}
void hander_notify_sync_zodiaccopy_remove(const notify_sync_zodiaccopy_remove& m) { manager().notifyDecreaseRoom(m); }
void hander_ack_sync_zodiaccopy_list(const ack_sync_zodiaccopy_list& m) { manager().ackZodiacList(m); }
void hander_ack_sync_zodiaccopy_changeScenemod(const ack_sync_zodiaccopy_changeScenemod& m) {
  manager().ackResetMap(m);
}
void hander_ack_sync_zodiaccopy_create(const ack_sync_zodiaccopy_create& m) { manager().ackCreateRoom(m); }
void hander_ack_sync_zodiaccopy_apply_join(const ack_sync_zodiaccopy_apply_join& m) { manager().ackJoinRoom(m); }
void hander_ack_sync_zodiaccopy_resetProcess(const ack_sync_zodiaccopy_resetProcess& m) {
  manager().ackResetzodiaccopyProcess(m);
}
void hander_notify_sync_zodiaccopy_pointsaward(const notify_sync_zodiaccopy_pointsaward& m) {
  manager().holdAwardPoints(m);
}
void hander_ack_sync_zodiaccopy_get_award(const ack_sync_zodiaccopy_get_award& m) {
  manager().ackZoidacCopyGetAward(m);
}
void hander_notify_sync_zodiaccopy_process(const notify_sync_zodiaccopy_process& m) {
  manager().notifyZodiaccopyProcess(m);
}

/// The copy's award, outside a town: a defeat offers the award that waits or opens its screen, a success settles
/// through the battle HUD a moment later.
void hander_notify_sync_zodiaccopy_award(const notify_sync_zodiaccopy_award& notice) {
  // In a town the notice is dropped before it is held, so mHeldAward keeps what it had.
  if (World::mainRoleIsInTown()) return;
  FightingUI* hud = FightingUI::current();
  if (hud) hud->closeShowPvpTimer();
  // Held before the branches, because showSettlementResult reads mHeldAward when the HUD calls
  // back, after this notice is gone.
  manager().holdAward(notice);
  if (notice.success == 0) {
    // Set by an earlier points notice through holdAwardPoints; with it, the choice to take or give
    // up replaces the defeat screen.
    if (manager().mUnclaimedAward) {
      manager().offerUnclaimedAward();
    } else {
      showFail("", kPlainDefeat);
    }
  } else if (hud) {
    // The callback captures nothing: it looks the manager up when it runs, not now.
    hud->showZodiacCopyResult([] { manager().showSettlementResult(); });
  }
  World::mMainRole->RolesAIStop();
}

// The handlers sit in an unnamed namespace and nothing else here refers to them, so a new one must
// be added to this list to be reached.
const GamePacketHandlers<
    hander_ack_sync_zodiaccopy_getTeamList, hander_notify_sync_zodiaccopy_teamListChange,
    hander_notify_sync_zodiaccopy_increase, hander_notify_sync_zodiaccopy_remove, hander_ack_sync_zodiaccopy_list,
    hander_ack_sync_zodiaccopy_changeScenemod, hander_ack_sync_zodiaccopy_create, hander_ack_sync_zodiaccopy_apply_join,
    hander_ack_sync_zodiaccopy_resetProcess, hander_notify_sync_zodiaccopy_pointsaward,
    hander_ack_sync_zodiaccopy_get_award, hander_notify_sync_zodiaccopy_process, hander_notify_sync_zodiaccopy_award>
    handlers;

}  // namespace

// A last map id of -1 means that no room has been asked for yet.
ZodiacCopyMgr::ZodiacCopyMgr() {
  setRoomId(0);
  setLastMapID(-1);
  setIsGomeingAgain(false);
}

// Requests

void ZodiacCopyMgr::reqRoomList() { Tcp::send(req_sync_zodiaccopy_getTeamList()); }

void ZodiacCopyMgr::reqZodiacList() { Tcp::send(req_sync_zodiaccopy_list()); }

void ZodiacCopyMgr::reqCreateRoom(int mapId) {
  req_sync_zodiaccopy_create request;
  request.sceneId = mapId;
  Tcp::send(request);
  // Noted on sending, not on the answer, so that ackCreateRoom can name this map when the player
  // goes again.
  setLastMapID(mapId);
}

void ZodiacCopyMgr::reqJoinRoom(int roomId) {
  req_sync_zodiaccopy_apply_join request;
  request.roomId = roomId;
  Tcp::send(request);
}

// Asks to change the copy of the room the player is in: the message carries the new scene but no
// room id. The progress of a copy is reset by the next request instead.
void ZodiacCopyMgr::reqResetMap(int mapId) {
  req_sync_zodiaccopy_changeScenemod request;
  request.sceneId = mapId;
  Tcp::send(request);
}

void ZodiacCopyMgr::reqResetzodiaccopyProcess(int copyId) {
  req_sync_zodiaccopy_resetProcess request;
  request.copyId = copyId;
  Tcp::send(request);
}

void ZodiacCopyMgr::reqZoidacCopyGetAward(int claim) {
  req_sync_zodiaccopy_get_award request;
  request.claim = claim;
  Tcp::send(request);
}

// The zodiacs

ZodiacInfo ZodiacCopyMgr::infoOf(int zodiacId, bool open, const std::vector<obj_zodiaccopy_info>& copies,
                                 const std::vector<std::size_t>& own) const {
  // Joins the config's row with the server's records. An id without a row gives an empty record:
  // id 0, not open, no copies.
  ZodiacInfo info;
  const ZodiacCfgDef* row = ZodiacCfg::getZodiacById(zodiacId);
  if (!row) return info;
  info = {.zodiacId = row->zodiacId,
          .orderIndex = row->zodiacIdIndex,
          .name = row->zodiacName,
          .desc = row->zodiacDesc,
          .icon = row->zodiacIcon,
          .open = open};
  for (const std::size_t index : own) {
    const obj_zodiaccopy_info& record = copies[index];
    ZodiacCopyInfo copy{.copyId = record.copyId, .progress = record.progress, .resetsLeft = record.resetsLeft};
    // Without a config row the copy is still listed with the server's progress and resets, but
    // with degree 0, no description and cost 0.
    if (const ZodiacCopyDef* copyRow = ZodiacCfg::getZodiacCopyById(record.copyId)) {
      copy.difficultyDegree = copyRow->difficultyDegree;
      copy.difficultyDesc = copyRow->difficultyDesc;
      copy.resetCost = copyRow->resetCopyProcessRmb;
    }
    info.copies.push_back(copy);
  }
  return info;
}

// Replaces the whole list, so pointers and references into the old one do not outlive this call.
// Open zodiacs come first and closed ones after, each group sorted by its order index. With open 5
// (index 4) and 2 (index 1), and closed 3 (index 2), the list reads 2, 5, 3.
void ZodiacCopyMgr::ackZodiacList(const ack_sync_zodiaccopy_list& answer) {
  mZodiacs.clear();
  // The copies of each zodiac, in the answer's order, found once for the whole answer.
  std::unordered_map<int, std::vector<std::size_t>> copiesOf;
  for (std::size_t index = 0; index < answer.copies.size(); ++index)
    copiesOf[answer.copies[index].zodiacId].push_back(index);
  // A named empty list lets both arms of the conditional below be lvalues, so infoOf gets a
  // reference and no vector is copied.
  const std::vector<std::size_t> none;
  const auto byOrder = [](const ZodiacInfo& a, const ZodiacInfo& b) { return a.orderIndex < b.orderIndex; };
  // A zodiac that a list names again is listed once, where it came first: a zodiac is one card, and its copies are
  // kept once however often the server names it.
  const auto zodiacsOf = [&](const std::vector<int>& ids, bool open) {
    std::vector<ZodiacInfo> zodiacs;
    std::unordered_set<int> seen;
    for (const int id : ids) {
      if (!seen.insert(id).second) continue;
      const auto own = copiesOf.find(id);
      zodiacs.push_back(infoOf(id, open, answer.copies, own == copiesOf.end() ? none : own->second));
    }
    std::stable_sort(zodiacs.begin(), zodiacs.end(), byOrder);
    return zodiacs;
  };
  mZodiacs = zodiacsOf(answer.openZodiacIds, true);
  std::vector<ZodiacInfo> closed = zodiacsOf(answer.closedZodiacIds, false);
  mZodiacs.insert(mZodiacs.end(), std::make_move_iterator(closed.begin()), std::make_move_iterator(closed.end()));
  // Published last, so that a listener that reads the list finds it complete.
  events::publish(ZodiacListChanged{});
}

// Returns a copy, so changing it leaves the list as it was. An unknown id gives an empty record
// with id 0.
ZodiacInfo ZodiacCopyMgr::getZodiacInfoById(int zodiacId) const {
  for (const ZodiacInfo& zodiac : mZodiacs) {
    if (zodiac.zodiacId == zodiacId) return zodiac;
  }
  return {};
}

ZodiacCopyInfo ZodiacCopyMgr::getZodiacCopyInfo(const std::vector<ZodiacCopyInfo>& copies, int copyId) {
  for (const ZodiacCopyInfo& copy : copies) {
    if (copy.copyId == copyId) return copy;
  }
  return {};
}

// An unknown zodiac has no copies, so it ends in the same empty answer as a missing degree.
ZodiacCopyInfo ZodiacCopyMgr::copyAtDegree(int zodiacId, int degree) const {
  const ZodiacInfo zodiac = getZodiacInfoById(zodiacId);
  for (const ZodiacCopyInfo& copy : zodiac.copies) {
    if (copy.difficultyDegree == degree) return copy;
  }
  return {};
}

bool ZodiacCopyMgr::getZodiacInfoByCopyId(int copyId, ZodiacInfo& zodiac, ZodiacCopyInfo& copy) const {
  for (const ZodiacInfo& each : mZodiacs) {
    for (const ZodiacCopyInfo& one : each.copies) {
      if (one.copyId != copyId) continue;
      zodiac = each;
      copy = one;
      return true;
    }
  }
  return false;
}

// True once one copy of the zodiac has progress other than 0. For an unknown zodiac the list is
// empty and any_of gives false.
bool ZodiacCopyMgr::isSelectAnDiffZodiacCopy(int zodiacId) const {
  const ZodiacInfo zodiac = getZodiacInfoById(zodiacId);
  return std::any_of(zodiac.copies.begin(), zodiac.copies.end(),
                     [](const ZodiacCopyInfo& copy) { return copy.progress != 0; });
}

std::string ZodiacCopyMgr::getDiffDescByCopyDegree(int degree) {
  // The degree comes from outside and is used as an index, so both ends are checked; -1 or 5 gives
  // an empty text.
  if (degree < 0 || degree >= static_cast<int>(std::size(kDegreeTexts))) return "";
  return localText(kDegreeTexts[degree]);
}

// Changes the stored number only and publishes nothing; telling the screens is left to the caller.
// An unknown copy id changes nothing.
void ZodiacCopyMgr::takeProgress(int copyId, int progress) {
  for (ZodiacInfo& zodiac : mZodiacs) {
    for (ZodiacCopyInfo& copy : zodiac.copies) {
      if (copy.copyId == copyId) copy.progress = progress;
    }
  }
}

void ZodiacCopyMgr::notifyZodiaccopyProcess(const notify_sync_zodiaccopy_process& notice) {
  // Stored before the scene is looked up, so the progress is kept even when the missing scene
  // stops the event. The copy's id serves as the scene's id here.
  takeProgress(notice.copyId, notice.progress);
  const SceneCfgDef* scene = SceneCfg::getCfg(notice.copyId);
  if (!scene) return;
  ZodiacInfo zodiac;
  ZodiacCopyInfo copy;
  // When no listed zodiac has the copy, `zodiac` stays empty and the event carries zodiacId 0;
  // ofZodiac tells listeners whether that id means anything.
  const bool ofZodiac = getZodiacInfoByCopyId(notice.copyId, zodiac, copy);
  events::publish(ZodiacProgressChanged{.scene = scene, .ofZodiac = ofZodiac, .zodiacId = zodiac.zodiacId});
}

// The remaining resets come from the answer, but the progress is set to 0 here.
void ZodiacCopyMgr::refreshZodiacInfoList(const ack_sync_zodiaccopy_resetProcess& answer) {
  for (ZodiacInfo& zodiac : mZodiacs) {
    for (ZodiacCopyInfo& copy : zodiac.copies) {
      if (copy.copyId != answer.copyId) continue;
      copy.progress = 0;
      copy.resetsLeft = answer.resetsLeft;
    }
  }
}

void ZodiacCopyMgr::ackResetzodiaccopyProcess(const ack_sync_zodiaccopy_resetProcess& answer) {
  // A refused reset leaves progress and resets untouched and publishes nothing.
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  refreshZodiacInfoList(answer);
  ZodiacInfo zodiac;
  ZodiacCopyInfo copy;
  if (getZodiacInfoByCopyId(answer.copyId, zodiac, copy)) events::publish(ZodiacProgressReset{zodiac.zodiacId});
}

// Rooms

RoomCell ZodiacCopyMgr::cellOf(const obj_sync_zodiaccopy_team_info& record) const {
  // The room's scene id also serves as its copy id in the zodiac config. Without a scene row the
  // minimum level stays 0, so listOf never finds the room above the player's level.
  RoomCell cell{.roomId = record.roomId, .roomValue = record.roomValue, .sceneId = record.sceneId};
  if (const SceneCfgDef* scene = SceneCfg::getCfg(record.sceneId)) cell.minLevel = scene->getMinLevel();
  if (const ZodiacCopyDef* copy = ZodiacCfg::getZodiacCopyById(record.sceneId)) {
    cell.difficultyDegree = copy->difficultyDegree;
  }
  // The three lists run side by side; a member is read only where all three have it.
  const std::size_t members =
      std::min({record.memberIds.size(), record.memberNames.size(), record.memberValues.size(), std::size_t{kSeats}});
  // With 3 ids, 2 names and 3 values, 2 members are read. The count also stops at kSeats, so a
  // longer record cannot overfill the cell.
  for (std::size_t i = 0; i < members; ++i) {
    cell.members.push_back({.memberId = record.memberIds[i],
                            .name = record.memberNames[i],
                            .value = record.memberValues[i],
                            .captain = record.memberIds[i] == record.captainId});
  }
  return cell;
}

// The level is tested before the seats, so a full room above the player's level goes to the other
// rooms. At level 50, a room from 60 goes there; one from 40 is open with 2 members and full with
// 3. The choice is made when the room is pushed, and a later change of level does not move it.
std::vector<RoomCell>* ZodiacCopyMgr::listOf(const RoomCell& cell) {
  if (cell.members.empty()) return nullptr;
  if (ownLevel() < cell.minLevel) return &mOtherRooms;
  return cell.members.size() < kSeats ? &mOpenRooms : &mFullRooms;
}

// Does not look for the room's id in the lists, so a room that replaces its older record must be
// purged first.
void ZodiacCopyMgr::pushRoom(const RoomCell& cell) {
  std::vector<RoomCell>* rooms = listOf(cell);
  if (!rooms) return;
  // Where sorting the list again would put it: after the rooms of its level.
  const auto order = rooms == &mOtherRooms ? byMinLevelUp : byMinLevelDown;
  // With open rooms of levels 60, 40, 40, 20, a new one of 40 goes in at index 3, before the 20.
  rooms->insert(std::upper_bound(rooms->begin(), rooms->end(), cell, order), cell);
}

// Takes the cells by value so that they can be moved into their lists. The stable sorts come after
// the appending and keep the order of arrival within a level.
void ZodiacCopyMgr::pushRooms(std::vector<RoomCell> cells) {
  for (RoomCell& cell : cells) {
    if (std::vector<RoomCell>* rooms = listOf(cell)) rooms->push_back(std::move(cell));
  }
  std::stable_sort(mOpenRooms.begin(), mOpenRooms.end(), byMinLevelDown);
  std::stable_sort(mFullRooms.begin(), mFullRooms.end(), byMinLevelDown);
  std::stable_sort(mOtherRooms.begin(), mOtherRooms.end(), byMinLevelUp);
}

// Looks through all three lists, because the caller knows only the id and not which list the room
// was put in.
void ZodiacCopyMgr::purgeRoom(int roomId) {
  for (std::vector<RoomCell>* rooms : {&mOpenRooms, &mFullRooms, &mOtherRooms}) {
    const auto found =
        std::find_if(rooms->begin(), rooms->end(), [roomId](const RoomCell& cell) { return cell.roomId == roomId; });
    if (found != rooms->end()) rooms->erase(found);
  }
}

void ZodiacCopyMgr::clearRoomDatas() {
  mOpenRooms.clear();
  mFullRooms.clear();
  mOtherRooms.clear();
}

// Treats the three lists as one run: open, full, other. With sizes 2, 1 and 4, index 3 becomes 1
// after the open rooms and 0 after the full ones, which is the first of the other rooms. The
// pointer holds only until the lists next change.
const RoomCell* ZodiacCopyMgr::getLobbyCellByIdx(int index) const {
  if (index < 0) return nullptr;
  auto rest = static_cast<std::size_t>(index);
  for (const std::vector<RoomCell>* rooms : {&mOpenRooms, &mFullRooms, &mOtherRooms}) {
    if (rest < rooms->size()) return &(*rooms)[rest];
    rest -= rooms->size();
  }
  return nullptr;
}

// A room without members is never stored, so 0 means that the room is not listed.
int ZodiacCopyMgr::getTeamMemberSizeByRoomId(int roomId) const {
  for (const std::vector<RoomCell>* rooms : {&mOpenRooms, &mFullRooms, &mOtherRooms}) {
    for (const RoomCell& cell : *rooms) {
      if (cell.roomId == roomId) return static_cast<int>(cell.members.size());
    }
  }
  return 0;
}

void ZodiacCopyMgr::ackRoomList(const ack_sync_zodiaccopy_getTeamList& answer) {
  // An answer that comes when the lobby no longer keeps rooms is dropped, and the lists stay as
  // they were.
  if (!zodiacLobbyKeepsRooms()) return;
  clearRoomDatas();
  std::vector<RoomCell> cells;
  cells.reserve(answer.rooms.size());
  for (const obj_sync_zodiaccopy_team_info& record : answer.rooms) cells.push_back(cellOf(record));
  pushRooms(std::move(cells));
}

void ZodiacCopyMgr::notifyIncreaseRoom(const notify_sync_zodiaccopy_increase& notice) {
  if (isZodiacCopyUIOpen()) pushRoom(cellOf(notice.room));
}

void ZodiacCopyMgr::notifyRoomList(const notify_sync_zodiaccopy_teamListChange& notice) {
  if (!isZodiacCopyUIOpen()) return;
  // Taken out and put back rather than changed in place, since the change may move the room: a
  // third member takes it from the open to the full rooms. If the new record has no members, the
  // room simply goes.
  purgeRoom(notice.room.roomId);
  pushRoom(cellOf(notice.room));
}

void ZodiacCopyMgr::notifyDecreaseRoom(const notify_sync_zodiaccopy_remove& notice) {
  if (isZodiacCopyUIOpen()) purgeRoom(notice.roomId);
}

void ZodiacCopyMgr::ackCreateRoom(const ack_sync_zodiaccopy_create& answer) {
  if (SyncTeamCopyMgr::showAllTipsHere(answer.errorCode)) return;
  // When the player goes again, the lobby is opened here, before the test below that would
  // otherwise drop the answer. The results are closed and the town is reached first, and the map
  // event carries the id noted by reqCreateRoom.
  if (getIsGomeingAgain()) {
    closeBattleResults();
    if (!World::mainRoleIsInTown()) coreSide().copyBackToTown();
    showZodiacCopyUI();
    events::publish(ZodiacMapChosen{getLastMapID()});
  }
  setIsGomeingAgain(false);
  if (!isZodiacCopyUIOpen()) return;
  // Stored before the event, so that a listener can already read the new room's id.
  setRoomId(answer.roomId);
  events::publish(ZodiacRoomMade{});
}

void ZodiacCopyMgr::ackJoinRoom(const ack_sync_zodiaccopy_apply_join& answer) {
  if (SyncTeamCopyMgr::showAllTipsHere(answer.errorCode)) return;
  // An answer that comes after the lobby has closed, or names a scene without a config row, is
  // dropped; the room id then stays as it was.
  if (!isZodiacCopyUIOpen() || !SceneCfg::getCfg(answer.sceneId)) return;
  events::publish(ZodiacRoomJoined{.sceneId = answer.sceneId, .members = answer.members});
  setRoomId(answer.roomId);
  rooms().insertSystemNews(localText(kTextJoined, World::mMainRole->getName()), SceneType::ZodiacCopy);
}

void ZodiacCopyMgr::ackResetMap(const ack_sync_zodiaccopy_changeScenemod& answer) {
  // A refused change keeps the room's copy; the room's buttons come back.
  if (answer.errorCode != 0) {
    SyncTeamCopyMgr::showAllTipsHere(answer.errorCode);
    events::publish(ZodiacRoomChangeRefused{});
    return;
  }
  if (!isZodiacCopyUIOpen()) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  // Published even when the scene has no config row, so listeners must accept a null scene. Only
  // the news line needs the name and is left out then.
  events::publish(ZodiacRoomCopyChanged{scene});
  if (scene) rooms().insertSystemNews(localText(kTextZodiacChanged, scene->name), SceneType::ZodiacCopy);
}

// Awards

void ZodiacCopyMgr::holdAwardPoints(const notify_sync_zodiaccopy_pointsaward& notice) {
  // Takes two kinds of notice. One with `held` at 1 only marks an award as waiting; another with
  // points above 0 shows them and records the copy's progress. In both cases the points and
  // progress replace the earlier ones and are not added to them.
  if (notice.held == kClaimRequest) {
    mUnclaimedAward = true;
  } else if (notice.points > 0) {
    uiMgr().showPromptTips(localText(kTextPoints, notice.points), true);
    takeProgress(notice.copyId, notice.progress);
  }
  mAwardPoints = notice.points;
  mAwardProgress = notice.progress;
}

void ZodiacCopyMgr::offerUnclaimedAward() {
  if (!mUnclaimedAward) return;
  // A common dialog that is still open is closed first, to make way for this one. The two
  // callbacks and the two labels run in the same order, give up and then take, and must be changed
  // together.
  uiMgr().closeCommonDialog();
  uiMgr().showCommonDialog(
      localText(kTextAwardTitle), localText(kTextAwardBody, mAwardPoints, mAwardProgress),
      [] { CommonDialogPerform::giveUpZodiacCopyAward(); }, [] { CommonDialogPerform::getZodiacCopyAward(); },
      localText(kTextGiveUp), localText(kTextTake));
}

// Clearing the flag makes a later offerUnclaimedAward return at once, so the same award is not
// offered again.
void ZodiacCopyMgr::settleAward(bool take) {
  uiMgr().closeCommonDialog();
  mAwardPoints = 0;
  mAwardProgress = 0;
  mUnclaimedAward = false;
  reqZoidacCopyGetAward(take ? 1 : 0);
  // The team's run is given up only while the player still stands in a zodiac copy; elsewhere the
  // answer to the server is enough.
  if (World::mMainRole && World::mMainRole->getSceneType() == SceneType::ZodiacCopy) rooms().syncTeamCopyGiveUP();
}

void ZodiacCopyMgr::ackZoidacCopyGetAward(const ack_sync_zodiaccopy_get_award& answer) {
  if (answer.claim == kClaimed) uiMgr().showPromptTips(localText(kTextTaken), true);
  if (answer.claim == kGivenUp) uiMgr().showPromptTips(localText(kTextGivenUp), true);
}

// Chooses the screen from the award held earlier: a defeat, a pass with points only, or a victory
// with the award's cards. Needs the main role to exist.
void ZodiacCopyMgr::showSettlementResult() {
  MainRole& role = *World::mMainRole;
  if (mHeldAward.success == 0) {
    showFail("", kPlainDefeat);
  } else if (mHeldAward.rewarded == 0) {
    showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true, false);
    // Reset only after showPass has read the hits taken.
    role.ResetBeHitStatistic();
    setPassAwards({}, {}, mAwardPoints);
  } else {
    const obj_copyaward& award = mHeldAward.award;
    // An award with neither a second number nor a card has nothing to show, so no victory screen
    // opens.
    if (award.secondNumber == 0 && award.cardId == 0) return;
    rooms().showVictory(SceneType::ZodiacCopy, award, mAwardPoints);
  }
  // Cleared last, since the screens above are given the points.
  mAwardPoints = 0;
}
