/*
 * Holds the client's state of the guild treasure fight and turns server answers into what the
 * screens show. Requests leave through Tcp; the packet handlers bring the answers, which update
 * the fields here and then reach the lobby by an event or the battle HUD by a direct call. The
 * room list is sorted by room number and grows by pages, each of which has to start where the list
 * ends. IsServerResponse is raised when an entry request goes out and lowered by most refusals or
 * by the next lobby answer. When a room is left, the lobby is asked for again if the activity is
 * open.
 */
#include "features/guildactivity/TreasureFightMgr.h"

#include <algorithm>
#include <cstdint>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/TreasureFightEvents.h"
#include "features/guildactivity/TreasureFightUI.h"
#include "features/guildactivity/TreasureResultUIs.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum TextId {
  kTextActivityClosed = 66291,
  kTextEntered = 66292,
  kTextRoomFull = 66293,
  kTextNoRoom = 66294,
  kTextNotInGuild = 66295,
  kTextNoRoomFree = 66296,
  kTextTooLate = 66297,
  kTextLevelTooLow = 66298,
  kTextDead = 66299,
  kTextKilled = 66300,
  kTextAssisted = 66301,
  kTextKilledNpc = 66302,
  kTextAssistedNpc = 66303,
};
// kClosed is tested on the lobby's answer; the other codes are refusals of a room entry, shared by
// the direct and the quick one.
enum ErrorCode {
  kClosed = 91,
  kLevelLow = 131,
  kNoRoom = 181,
  kRoomFull = 182,
  kNoRoomFree = 183,
  kTooLate = 184,
  kNotInGuild = 185,
  kDead = 187,
};
// The hub entry registered at the end of this file writes the same number out, so the two have to
// change together.
constexpr int kTreasureActivity = 43;
/// The lobby's countdown stops this much before the server's.
constexpr int kActivityLead = 5;

bool inTreasureRoom() { return World::getMainRoleSceneType() == SceneType::GuildTreasureFight; }

void centreTip(const std::string& text) {
  uiMgr().showPromptTips(text, true, {World::getWidth() / 2, World::getHeight() / 2}, false, false);
}

SyncFightingMgr* syncFights() { return World::mSyncFightingMgr; }

}  // namespace

// The braces fill the struct in the order its fields are declared. Most of them are ints, so a
// field moved in the header without the same move here would still compile and put values in the
// wrong place.
TreasureFightRoomInfo TreasureFightRoomInfo::of(const obj_treasure_scene& record) {
  return {record.roomNumber, record.roomId,  record.unused3,   record.maxPlayers, record.playerCount,
          record.marked,     record.unused8, record.houseKind, record.sceneName};
}

TreasureRoleInfo TreasureRoleInfo::of(const obj_treasurecopy_player_result& record) {
  return {record.place, record.name, record.points, record.kills};
}

// Slot positions are indexed by the place of a house on its page, 0 to 7. House images are indexed
// by kind minus one, so kind 4 is the last of them.
TreasureFightMgr::TreasureFightMgr()
    : mSlotPositions{{{102, 257}, {187, 82}, {298, 211}, {399, 105}, {514, 234}, {625, 106}, {735, 256}, {840, 119}}},
      mHouseImages{"House_1.png", "House_2.png", "House_3.png", "House_3_top.png"} {}

// Requests

void TreasureFightMgr::reqEnterTreasureFightActUI() { Tcp::send(req_enter_guild_treasurefight_activity{}); }

void TreasureFightMgr::reqLeaveTreasureFightActUI() { Tcp::send(req_leave_guild_treasure_activity{}); }

// Both ends are list indices counted from 0 and both are included: the lobby opens with 0 to 7,
// which is one page of eight.
void TreasureFightMgr::reqGetTreasureFightCopyData(int first, int last) {
  req_get_treasure_copy_data request;
  request.firstIndex = first;
  request.lastIndex = last;
  Tcp::send(request);
}

void TreasureFightMgr::reqEnterTreasureFightCopy(int roomId) {
  // Raised before the request goes out, so that a second tap finds it set. This method does not
  // test the flag itself; a caller has to check that it is 0 first, as the lobby does.
  IsServerResponse = 1;
  req_enter_guild_treasurecopy request;
  request.roomId = roomId;
  Tcp::send(request);
}

void TreasureFightMgr::reqQuickEnterTreasureFightCopy() {
  IsServerResponse = 1;
  Tcp::send(req_quick_enter_guild_treasurecopy{});
}

void TreasureFightMgr::reqRankData() { Tcp::send(req_sync_treasurefight_rank_data{}); }

void TreasureFightMgr::reqTreasurecopyGetFightingPoints() { Tcp::send(req_treasurecopy_get_fighting_points{}); }

void TreasureFightMgr::reqTreasurecopyGetGuildRank() { Tcp::send(req_treasurecopy_get_guild_rank{}); }

void TreasureFightMgr::reqTreasurecopyGetPalyerKillerRank() { Tcp::send(req_treasurecopy_get_palyer_killer_rank{}); }

// Answers

void TreasureFightMgr::ackEnterTreasureFightActUI(const ack_enter_guild_treasurefight_activity& answer) {
  // A closed activity has no lobby to return to, so a player still standing in a treasure room is
  // sent to town, with the score screen closed first.
  if (answer.errorCode == kClosed) {
    failTip(kTextActivityClosed);
    if (inTreasureRoom()) {
      closeTreasureScoreUI();
      coreSide().copyBackToTown();
    }
    return;
  }
  // Any other error leaves the points, the entry flag and the scene as they are, and opens no
  // lobby.
  if (answer.errorCode != 0) return;
  // The lobby can be asked for from inside a room, after a death or on leaving; the room's scene
  // is then left before the lobby is shown.
  if (inTreasureRoom()) coreSide().copyBackToTown();
  // The fields are filled before the lobby is shown, because its figures and both of its
  // countdowns are read from them.
  CurPoint = answer.points;
  GuildPoint = answer.guildPoints;
  Rank = answer.rank;
  ResurgenceTime = answer.reviveSeconds;
  // With 600 seconds left on the server the lobby counts down from 595.
  mActivitySeconds = saturatedDifference(answer.secondsLeft, kActivityLead);
  // A successful entry leaves the flag at 1, so it is lowered here; otherwise the houses of the
  // reopened lobby would not respond.
  IsServerResponse = 0;
  showTreasureFightUI();
}

void TreasureFightMgr::ackGetTreasureFightCopyData(const ack_get_treasure_copy_data& answer) {
  if (answer.errorCode != 0) return;
  // Stored before the index is compared, so that even a page dropped below can report that the
  // list is complete.
  IsGetall = answer.complete;
  // A page is taken only if it starts at the end of the list. With 8 rooms held, a page from 8 is
  // appended; if the same page comes again, 16 rooms are held, 8 no longer matches and no room is
  // doubled.
  if (answer.firstIndex != getRoomListVecSize()) return;
  for (const obj_treasure_scene& record : answer.rooms) mRooms.push_back(TreasureFightRoomInfo::of(record));
  sortTreasureFightRoomData();
  // Published for an empty page too: the lobby builds its table on this event, and so has one even
  // when there are no rooms.
  events::publish(TreasureRoomsAdded{answer.firstIndex, static_cast<int>(answer.rooms.size())});
}

bool TreasureFightMgr::roomTableShown() const { return isTreasureRoomTableShown(); }

void TreasureFightMgr::notifyTreasureFightNewRoomOpen(const notify_guild_new_treasurecopy& notice) {
  // Without a table there is nothing to keep up to date: the lobby empties the list and asks for
  // it from the start each time it is entered.
  if (!roomTableShown()) return;
  const TreasureFightRoomInfo room = TreasureFightRoomInfo::of(notice.room);
  abandonOrUpdateNewRoomInfo(room.roomNumber, room);
  events::publish(TreasureRoomsChanged{});
}

void TreasureFightMgr::abandonOrUpdateNewRoomInfo(int roomNumber, const TreasureFightRoomInfo& room) {
  // With no room held there is no last one to continue: the first room is taken.
  const std::int64_t last = mRooms.empty() ? 0 : mRooms.back().roomNumber;
  // With 12 as the last number held, only 13 is appended. A room further on would leave a gap in
  // the list, and its length is what the next page is asked by.
  if (roomNumber != last + 1) return;  // wide, so that a server's largest number is no overflow
  mRooms.push_back(room);
  sortTreasureFightRoomData();
}

void TreasureFightMgr::notifyTreasureFightCopyDataChange(const notify_guild_treasurecopy_change& notice) {
  if (!roomTableShown()) return;
  const TreasureFightRoomInfo room = TreasureFightRoomInfo::of(notice.room);
  updateRoomInfoByIndex(room.roomNumber, room);
  events::publish(TreasureRoomsChanged{});
}

// The lookup is by room number and not by position in the list, so a change finds its room
// wherever the sort has put it.
void TreasureFightMgr::updateRoomInfoByIndex(int roomNumber, const TreasureFightRoomInfo& room) {
  const auto held = std::find_if(mRooms.begin(), mRooms.end(), [roomNumber](const TreasureFightRoomInfo& one) {
    return one.roomNumber == roomNumber;
  });
  if (held != mRooms.end()) {
    *held = room;
  } else {
    // A number not held yet is added at the end, and the sort below brings it to its place.
    mRooms.push_back(room);
  }
  sortTreasureFightRoomData();
}

// These are the lobby's figures, announced by an event. The same three fields are also written by
// ackTreasurecopyGetFightingPoints, which serves the battle HUD inside a room.
void TreasureFightMgr::notifyTreasureFightInfoChange(const notify_guild_treasurefight_data_change& notice) {
  CurPoint = notice.points;
  GuildPoint = notice.guildPoints;
  Rank = notice.rank;
  events::publish(TreasureFightInfoChanged{});
}

void TreasureFightMgr::ackTreasurecopyGetFightingPoints(const ack_treasurecopy_get_fighting_points& answer) {
  if (!inTreasureRoom()) return;
  CurPoint = answer.points;
  GuildPoint = answer.guildPoints;
  Rank = answer.rank;
  const FightingUI* hud = FightingUI::current();
  // The values are kept in any case, but drawn only if the points panel is the one showing, so
  // that a late answer does not replace a ranking the player has opened.
  if (hud && hud->treasurePanel() == FightingUI::TreasurePanel::Points) showTreasureFightPoint();
}

void TreasureFightMgr::showTreasureFightPoint() const {
  if (FightingUI* hud = FightingUI::current()) hud->showTreasureFightPoint(CurPoint, GuildPoint, Rank, mKillStreak);
}

// Orders by falling points, and equal points keep the order they came in, since a record goes
// before the first one with fewer points. From 30, 50, 30 the second goes in front of the first,
// and the third finds nothing lower and goes to the end.
void TreasureFightMgr::sortRank(const std::vector<obj_treasurecopy_player_result>& records) {
  mFightRanking.clear();
  for (const obj_treasurecopy_player_result& record : records) {
    const auto lower =
        std::find_if(mFightRanking.begin(), mFightRanking.end(),
                     [&](const obj_treasurecopy_player_result& held) { return held.points < record.points; });
    mFightRanking.insert(lower, record);
  }
}

void TreasureFightMgr::ackRankData(const ack_sync_treasurefight_rank_data& answer) {
  if (!inTreasureRoom()) return;
  sortRank(answer.ranking);
  if (FightingUI* hud = FightingUI::current()) hud->showTreasureFightRank(getRankName(), getRankPoint());
  // The points are asked for once the ranking has come, so entering a room starts a chain: rank
  // request, rank answer, points request, points answer.
  reqTreasurecopyGetFightingPoints();
}

std::vector<int> TreasureFightMgr::getRankPoint() const {
  std::vector<int> points;
  for (const obj_treasurecopy_player_result& record : mFightRanking) points.push_back(record.points);
  return points;
}

std::vector<std::string> TreasureFightMgr::getRankName() const {
  std::vector<std::string> names;
  for (const obj_treasurecopy_player_result& record : mFightRanking) {
    // The name comes from the synchronised fight by sync id, with the record's own name as the
    // fallback without one. Names and points walk the same list, so entry i of one belongs to
    // entry i of the other.
    names.push_back(syncFights() ? syncFights()->getName4SyncID(record.syncId) : record.name);
  }
  return names;
}

void TreasureFightMgr::ntyTreasureFightKillPlayer(const notify_sync_treasurefight_kill_player& notice) {
  SyncFightingMgr* fights = syncFights();
  if (!fights) return;
  const std::string victim = fights->getName4SyncID(notice.victimSyncId);
  const std::string killer = fights->getName4SyncID(notice.killerSyncId);
  // The player's own death is tested before the kill and the assists, and returns, so one notice
  // leads to one message at most.
  if (fights->isMyself(notice.victimSyncId)) {
    // With the score screen open a death brings up no detail, and the streak is left as it was.
    if (isTreasureScoreUIOpen()) return;
    showTreasureFightDeadDetailUI(killer);
    if (FightingUI* hud = FightingUI::current()) hud->showDeadDetail();
    mKillStreak = 0;
    return;
  }
  if (fights->isMyself(notice.killerSyncId)) {
    centreTip(localText(kTextKilled, victim, notice.points));
    // The streak is the server's count, taken over rather than added up here. It is drawn at the
    // next showTreasureFightPoint.
    mKillStreak = notice.killStreak;
    return;
  }
  // Ids and points are parallel lists matched by index. With ids 7 and 9 and the single value 5,
  // player 7 is shown 5 and player 9 is shown 0. The first match ends the search.
  for (std::size_t index = 0; index < notice.assistSyncIds.size(); ++index) {
    if (!fights->isMyself(notice.assistSyncIds[index])) continue;
    // An assistant without points of its own shows none.
    const int points = index < notice.assistPoints.size() ? notice.assistPoints[index] : 0;
    return centreTip(localText(kTextAssisted, victim, points));
  }
}

void TreasureFightMgr::ntyTreasureFightKillNpc(const notify_sync_treasurefight_kill_npc& notice) {
  SyncFightingMgr* fights = syncFights();
  if (!fights) return;
  // A killed NPC does not touch the streak, which follows kills of players and the player's own
  // death.
  if (fights->isMyself(notice.killerSyncId)) return centreTip(localText(kTextKilledNpc, notice.points));
  for (std::size_t index = 0; index < notice.assistSyncIds.size(); ++index) {
    if (!fights->isMyself(notice.assistSyncIds[index])) continue;
    const int points = index < notice.assistPoints.size() ? notice.assistPoints[index] : 0;
    return centreTip(localText(kTextAssistedNpc, points));
  }
}

void TreasureFightMgr::ackTreasurecopyGetGuildRank(const ack_treasurecopy_get_guild_rank& answer) {
  mGuildRanking.clear();
  for (const obj_treasurecopy_guildresult& record : answer.ranking) {
    mGuildRanking.push_back({record.place, record.guildName, record.points});
  }
  // The ranking is stored before this test, so it is up to date even when there is no HUD to draw
  // it. Rows keep the order of the answer.
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  std::vector<std::pair<std::string, int>> rows;
  for (const TreasureGuildResult& guild : mGuildRanking) rows.emplace_back(guild.guildName, guild.points);
  hud->showTreasureGuildRank(rows, World::mMainRole ? World::mMainRole->mGuildName : std::string());
}

void TreasureFightMgr::ackTreasurecopyGetPalyerKillerRank(const ack_treasurecopy_get_palyer_killer_rank& answer) {
  mKillerRanking.clear();
  for (const obj_treasurecopy_player_result& record : answer.ranking) {
    mKillerRanking.push_back(TreasureRoleInfo::of(record));
  }
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  std::vector<std::pair<std::string, int>> rows;
  // Kills are the figure shown in this table, although each entry carries points as well.
  for (const TreasureRoleInfo& player : mKillerRanking) rows.emplace_back(player.name, player.kills);
  hud->showTreasureKillRank(rows);
}

void TreasureFightMgr::ackEnterTreasureFightCopy(const ack_enter_guild_treasurecopy& answer) {
  // Lowering the flag with the tip lets the player try another room at once.
  const auto refuse = [this](int textId) {
    failTip(textId);
    IsServerResponse = 0;
  };
  switch (answer.errorCode) {
    case 0:
      // The name is looked up in the list held here, so a room that is not in it gives a single
      // space. The flag stays at 1 after success, until the lobby answers again.
      mRoomName = findSceneName(answer.roomId);
      successTip(kTextEntered, mRoomName);
      break;
    case kLevelLow: return refuse(kTextLevelTooLow);
    case kNoRoom: return refuse(kTextNoRoom);
    case kRoomFull: return refuse(kTextRoomFull);
    case kNoRoomFree: return refuse(kTextNoRoomFree);
    case kTooLate: return refuse(kTextTooLate);
    case kNotInGuild: return refuse(kTextNotInGuild);
    case kDead: return refuse(kTextDead);
    default: tipIfError(answer.errorCode); break;
  }
}

void TreasureFightMgr::ackQuickEnterTreasureFightCopy(const ack_quick_enter_guild_treasurecopy& answer) {
  const auto refuse = [this](int textId) {
    failTip(textId);
    IsServerResponse = 0;
  };
  switch (answer.errorCode) {
    case 0:
      // In a quick entry the server picks the room, so its id is known only from this answer.
      mRoomName = findSceneName(answer.roomId);
      successTip(kTextEntered, mRoomName);
      break;
    case kLevelLow: return refuse(kTextLevelTooLow);
    case kNoRoom: return failTip(kTextNoRoom);  // the flag stays: the server finds a room by itself
    case kRoomFull: return refuse(kTextRoomFull);
    case kTooLate: return refuse(kTextTooLate);
    case kNotInGuild: IsServerResponse = 0; return failTip(kTextNotInGuild);
    case kDead: return refuse(kTextDead);
    default: break;  // 183 and codes not listed keep the flag
  }
}

// Queries

int TreasureFightMgr::getRoomListSize() const {
  // No rooms give 1 page, 8 give 2 and 9 give 3. The extra page holds no rooms, and the lobby
  // draws its slots as empty.
  const int rooms = getRoomListVecSize();
  return rooms / kRoomsPerPage + (rooms % kRoomsPerPage != 0 ? 1 : 0) + 1;
}

std::vector<TreasureFightRoomInfo> TreasureFightMgr::getRoomInfoByCellIndex(int page) const {
  std::vector<TreasureFightRoomInfo> rooms;
  // Page 1 of a list of 10 gives the rooms at 8 and 9, so the last page can be shorter than eight.
  // A page past the end gives an empty list.
  for (int index = page * kRoomsPerPage; index < (page + 1) * kRoomsPerPage && index < getRoomListVecSize(); ++index) {
    // Skips the indices of a negative page, which would read in front of the list.
    if (index >= 0) rooms.push_back(mRooms[index]);
  }
  return rooms;
}

TreasureFightRoomInfo TreasureFightMgr::getRoomInfoByIndex(int index) const {
  return index >= 0 && index < getRoomListVecSize() ? mRooms[index] : TreasureFightRoomInfo{};
}

std::string TreasureFightMgr::findSceneName(int roomId) const {
  const auto found = std::find_if(mRooms.begin(), mRooms.end(),
                                  [roomId](const TreasureFightRoomInfo& room) { return room.roomId == roomId; });
  return found == mRooms.end() ? " " : found->name;
}

engine::Point TreasureFightMgr::findRoomPos(int slot) const {
  // The second remainder keeps a negative slot inside the array: -1 leaves -1, plus 8 is 7, and 7
  // is the slot used. Slot 10 becomes 2.
  return mSlotPositions[((slot % kRoomsPerPage) + kRoomsPerPage) % kRoomsPerPage];
}

std::string TreasureFightMgr::findRoomImg(int kind) const {
  // A kind outside 1 to 4, such as 0 or 5, gets the first house.
  return kind >= 1 && kind <= 4 ? mHouseImages[kind - 1] : mHouseImages[0];
}

void TreasureFightMgr::clearRoomData() {
  mRooms.clear();
  // The event makes the lobby drop its table; the next page of rooms that is accepted builds a new
  // one.
  events::publish(TreasureRoomsCleared{});
}

void TreasureFightMgr::sortTreasureFightRoomData() {
  std::sort(mRooms.begin(), mRooms.end(),
            [](const TreasureFightRoomInfo& a, const TreasureFightRoomInfo& b) { return a.roomNumber < b.roomNumber; });
}

// The room's scene

void TreasureFightMgr::enterTreasureFightScene() {
  // The streak is reset before the panel is drawn, so that a new room does not open with the count
  // of the previous one.
  mKillStreak = 0;
  showTreasureFightPoint();
  reqRankData();
}

void TreasureFightMgr::treasureFightGiveUp() {
  if (SyncFightingMgr* fights = syncFights()) fights->reqLeaveSyncScene();
}

void TreasureFightMgr::quitOrDeadCallBack() {
  const ActivityEffectMgr* effects = ActivityEffectMgr::mCurrent;
  const std::vector<int> guild = effects ? effects->getGuildActivityIds() : std::vector<int>{};
  // The activity counts as open if it is in either place: the general list or the guild's own.
  // Without an effects manager it counts as closed.
  const bool open = effects && (effects->isOpenActivity(kTreasureActivity) ||
                                std::find(guild.begin(), guild.end(), kTreasureActivity) != guild.end());
  // The scene is not left here: the answer to this request does that, and sends the player to town
  // if the activity has closed in the meantime.
  if (open) return reqEnterTreasureFightActUI();
  if (inTreasureRoom()) {
    closeTreasureScoreUI();
    coreSide().copyBackToTown();
  }
}

// The activity hub's Go of the activities that this file runs.
[[maybe_unused]] const bool kHubEntries = [] {
  addActivityHubEntry(43, [](int) {
    // The entry is registered during static initialisation, when no fight exists yet, so the
    // manager is read when the entry is used and not when it is made.
    if (TreasureFightMgr* fights = TreasureFightMgr::mCurrent) fights->reqEnterTreasureFightActUI();
  });
  return true;
}();
