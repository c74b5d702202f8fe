/*
 * Asks the server for ranking pages and keeps the answers in boards that are read by index. The
 * packet handlers hand each answer to RankMgr::mCurrent, which finds the board through boardOf,
 * appends the rows and publishes an event. Pages must come in order, since one that does not start
 * right after the last held row is dropped; clearRankData empties a board so that it can be filled
 * again from rank 1. Some boards across the servers also have open flags, captions and top-three
 * looks, reached through crossServerStateOf.
 */
#include "features/rank/RankMgr.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "features/rank/Rank.h"
#include "features/rank/RankEvents.h"
#include "hooks/ElectionEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kPageMode = 6;        // what the server asks for in every page request
constexpr int kOfPlayer = 23;       // the role-data answer that an inspection waits for
constexpr int kOfPet = 24;          // the pet-data answer
constexpr int kDefaultQuality = 1;  // of a pet row that is not there
constexpr int kTopThreePlaces = 3;

std::string jobNameOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  if (tplt) return tplt->job_name;
  Log::warn("ranking row of an unknown role template {}", templateId);
  return {};
}

void hander_ack_getPaihangData(const ack_getPaihangData& answer) {
  RankMgr::mCurrent->ackPersonRankDatas(
      answer.sortType, answer.rows, answer.firstRank, answer.unused2, answer.arenaRank,
      answer.rankType == 1 ? RankType::CrossServer : RankType::Server, answer.ownRank);
}

void hander_ack_getPetPaihangData(const ack_getPetPaihangData& answer) {
  RankMgr::mCurrent->ackPetRankDatas(answer.rows, answer.firstRank, answer.unused2,
                                     answer.rankType == 1 ? RankType::CrossServer : RankType::Server, answer.ownRank);
}

void hander_ack_checkCrossServiceRankListOpen(const ack_checkCrossServiceRankListOpen& answer) {
  RankMgr::mCurrent->ackCheckCrossServerRankListOpen(answer.sortTypes, answer.openFlags, answer.topThreeFlags,
                                                     answer.captions);
}

void hander_ack_crossServiceRankListTopThreeFashion(const ack_crossServiceRankListTopThreeFashion& answer) {
  RankMgr::mCurrent->ackCrossServiceRoleFashion(answer.looks, answer.sortType);
}

const GamePacketHandlers<hander_ack_getPaihangData, hander_ack_getPetPaihangData,
                         hander_ack_checkCrossServiceRankListOpen, hander_ack_crossServiceRankListTopThreeFashion>
    handlers;

}  // namespace

// Requests

void RankMgr::reqRankDatas(SortType sort, int first, int last, RankType scope) {
  req_getPaihangData request;
  request.sortType = static_cast<int>(sort);
  request.mode = kPageMode;
  request.rankType = static_cast<int>(scope);
  request.firstRank = first;
  request.lastRank = last;
  Tcp::send(request);
}

void RankMgr::reqCheckCrossServiceRankListOpen(const std::vector<int>& sorts) {
  req_checkCrossServiceRankListOpen request;
  request.sortTypes = sorts;
  Tcp::send(request);
}

// `kind` may be a board's sort or one of the looks constants such as kAllianceLooks; the sort type
// of the answer decides in ackCrossServiceRoleFashion who receives the looks.
void RankMgr::reqCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind) {
  req_crossServiceRankListTopThreeFashion request;
  request.looks = records;
  request.sortType = kind;
  Tcp::send(request);
  events::publish(CrossServerLooksAsked{kind});
}

void RankMgr::reqCrossServerPersonAttribute(int serverId, int roleId) {
  req_get_role_data request;
  request.roleId = roleId;
  request.flag = 0;
  request.serverId = serverId;
  Tcp::send(request);
  coreSide().setMsgType(kOfPlayer);
  uiMgr().showWritingNetWorkDialog();
}

// Takes the pet first and the server second, the reverse of reqCrossServerPersonAttribute; both
// are ints, so swapped arguments still compile.
void RankMgr::reqCrossServerPetAttribute(int petId, int serverId) {
  req_get_pet_data request;
  request.petId = petId;
  request.serverId = serverId;
  Tcp::send(request);
  coreSide().setMsgType(kOfPet);
  uiMgr().showWritingNetWorkDialog();
}

// Answers

void RankMgr::ackPersonRankDatas(int sort, const std::vector<obj_paihangdata>& rows, int first, int, int arenaRank,
                                 RankType scope, int myRank) {
  // Stored even when the rows are dropped below, because the arena board has no rank field of its
  // own and myRank falls back on this one.
  mMyArenaRank = arenaRank;
  const auto kind = static_cast<SortType>(sort);
  if (kind == SortType::Pet) return;  // pet pages come in an answer of their own
  const std::optional<Board> board = boardOf(kind, scope);
  if (!board) return;
  // Set before the page check, so that a page that is dropped still updates the player's own rank.
  if (board->myRank) *board->myRank = myRank;
  // With 20 rows held, only a page whose first rank is 21 gets in; a repeat of the first page does
  // not, so its rows are not doubled.
  std::vector<RankData>& list = *board->rows;
  // A page that does not continue the board, or would pass its hundredth row, is dropped.
  if (first != std::ssize(list) + 1 || first == kMostRows + 1) return;
  const bool wasEmpty = list.empty();
  const bool crossServer = scope == RankType::CrossServer;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const obj_paihangdata& record = rows[i];
    RankData row;
    row.objId = record.roleId;
    // On this server's boards the rank is counted from the page's start, so the fifth row of a
    // page from 21 gets 25; across the servers the record brings its own.
    row.rank = crossServer ? record.rank : first + static_cast<int>(i);
    row.name = record.name;
    row.kindName = jobNameOf(record.templateId);
    row.value1 = record.value1;
    row.value2 = record.value2;
    row.flag = record.flag != 0 ? 1 : 0;
    if (crossServer) {
      row.serverId = record.serverId;
      row.value3 = record.value3;
      row.value4 = record.value4;
      row.serverName = record.serverName;
    }
    list.push_back(std::move(row));
  }
  tellScreen(kind, scope, wasEmpty, first, static_cast<int>(list.size()));
}

void RankMgr::ackPetRankDatas(const std::vector<obj_Petpaihangdata>& rows, int first, int, RankType scope, int myRank) {
  // The optional is dereferenced unchecked because boardOf has a pet board for either scope, with
  // pointers to its rank and qualities; a change there must keep this.
  const Board board = *boardOf(SortType::Pet, scope);
  *board.myRank = myRank;
  std::vector<RankData>& list = *board.rows;
  if (first != std::ssize(list) + 1 || first == kMostRows + 1) return;
  const bool wasEmpty = list.empty();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const obj_Petpaihangdata& record = rows[i];
    RankData row;
    row.objId = record.petId;
    // Counted from the page's start in both scopes, unlike the rows of roles.
    row.rank = first + static_cast<int>(i);
    row.name = record.ownerName;
    const PetCfgDef* pet = PetCfg::getCfg(record.templateId);
    if (pet) {
      row.kindName = pet->name;
    } else {
      Log::warn("ranking row of an unknown pet template {}", record.templateId);
    }
    row.value1 = record.value1;
    row.value2 = record.value2;
    row.serverId = record.serverId;
    row.serverName = record.serverName;
    list.push_back(std::move(row));
    // One quality for each row, in the same order, so that one index serves both lists. A pet of
    // an unknown template gets the default, since leaving it out would shift all later ones.
    board.qualities->push_back(pet ? pet->getQua() : kDefaultQuality);
  }
  tellScreen(SortType::Pet, scope, wasEmpty, first, static_cast<int>(list.size()));
}

void RankMgr::tellScreen(SortType sort, RankType scope, bool wasEmpty, int first, int size) {
  events::publish(RankRowsArrived{.sort = sort, .scope = scope, .wasEmpty = wasEmpty, .first = first, .size = size});
}

void RankMgr::ackCheckCrossServerRankListOpen(const std::vector<int>& sorts, const std::vector<int>& openFlags,
                                              const std::vector<int>& topThreeFlags,
                                              const std::vector<std::string>& captions) {
  // The four lists are parallel, and the shortest decides: with lengths 4, 4, 3 and 4, three
  // entries are looked at.
  const std::size_t count = std::min({sorts.size(), openFlags.size(), topThreeFlags.size(), captions.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<CrossServerState> state = crossServerStateOf(static_cast<SortType>(sorts[i]));
    if (!state) continue;
    *state->open = openFlags[i];
    *state->caption = captions[i];
    if (state->topThree) *state->topThree = topThreeFlags[i];  // the pet board never shows figures
  }
  // Comes last, so that the flags and captions are stored before the screen opens.
  showRankUICrossSever();
}

void RankMgr::ackCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind) {
  if (records.empty()) return;
  switch (kind) {
    // The event points at the answer's own list, so a listener has to copy what it wants to keep.
    case kDragonTrialLooks:
    case kAllianceLooks: return events::publish(CrossServerLooksArrived{kind, &records});
    case kElectionLooks: return events::publish(ElectionLooksArrived{records});
    default: takeTopThreeLooks(records, kind);
  }
}

void RankMgr::takeTopThreeLooks(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind) {
  for (const obj_crossServiceRoleFashion_info& record : records) {
    const auto same =
        std::find_if(mTopThreeFashions.begin(), mTopThreeFashions.end(),
                     [&](const obj_crossServiceRoleFashion_info& each) { return each.roleId == record.roleId; });
    if (same != mTopThreeFashions.end()) {
      *same = record;
    } else {
      mTopThreeFashions.push_back(record);
    }
    const auto sort = static_cast<SortType>(kind);
    // Sent for each record, and not at all while the board has no rows; the looks are kept all the
    // same, and topThreeFashion finds them later.
    if (getDataSizeByType(sort, RankType::CrossServer) != 0) events::publish(RankTopLooksArrived{sort});
  }
}

// Reading the boards

const RankData* RankMgr::rowOf(const std::vector<RankData>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// Maps a sort to its members in one place, for readers and writers alike; the const_cast lets
// const methods use it, and they must not write through the pointers. Only battle force and pets
// have a list for each scope; the others return the same board for both. A number from the server
// that matches no case yields nullopt.
std::optional<RankMgr::Board> RankMgr::boardOf(SortType sort, RankType scope) const {
  auto& self = const_cast<RankMgr&>(*this);
  const bool crossServer = scope == RankType::CrossServer;
  switch (sort) {
    case SortType::BattleForce:
      if (crossServer) return Board{&self.mCsFightList, nullptr, &self.mMyCsFightRank};
      return Board{&self.mFightList, nullptr, &self.mMyFightRank};
    case SortType::Level: return Board{&self.mLevelList, nullptr, &self.mMyLevelRank};
    case SortType::Pet:
      if (crossServer) return Board{&self.mCsPetList, &self.mCsPetQualities, &self.mMyCsPetRank};
      return Board{&self.mPetList, &self.mPetQualities, &self.mMyPetRank};
    case SortType::Arena: return Board{&self.mArenaList, nullptr, nullptr};
    case SortType::Recharge: return Board{&self.mCsChargeList, nullptr, &self.mMyChargeRank};
    case SortType::Consumption: return Board{&self.mCsConsumeList, nullptr, &self.mMyConsumeRank};
  }
  return std::nullopt;
}

std::optional<RankMgr::CrossServerState> RankMgr::crossServerStateOf(SortType sort) const {
  auto& self = const_cast<RankMgr&>(*this);
  switch (sort) {
    case SortType::BattleForce:
      return CrossServerState{&self.mCsOpen1, &self.mCsCaption1, &self.mCsTopThree1, &self.mFashionAsked1};
    // The last two pointers are null here, so users of this state have to test topThree and asked.
    case SortType::Pet: return CrossServerState{&self.mCsOpen3, &self.mCsCaption3, nullptr, nullptr};
    case SortType::Recharge:
      return CrossServerState{&self.mCsOpen5, &self.mCsCaption5, &self.mCsTopThree5, &self.mFashionAsked5};
    case SortType::Consumption:
      return CrossServerState{&self.mCsOpen6, &self.mCsCaption6, &self.mCsTopThree6, &self.mFashionAsked6};
    default: return std::nullopt;
  }
}

// The index counts from 0. The pointer leads into the board's vector, so a further page or
// clearRankData can leave it dangling.
const RankData* RankMgr::rowAt(SortType sort, RankType scope, int index) const {
  const std::optional<Board> board = boardOf(sort, scope);
  return board ? rowOf(*board->rows, index) : nullptr;
}

int RankMgr::getQualityColorByIndex(int index) const {
  return index >= 0 && index < std::ssize(mPetQualities) ? mPetQualities[static_cast<std::size_t>(index)]
                                                         : kDefaultQuality;
}

int RankMgr::getCrossServerQualityColorByIndex(int index) const {
  return index >= 0 && index < std::ssize(mCsPetQualities) ? mCsPetQualities[static_cast<std::size_t>(index)]
                                                           : kDefaultQuality;
}

int RankMgr::getDataSizeByType(SortType sort, RankType scope) const {
  const std::optional<Board> board = boardOf(sort, scope);
  return board ? static_cast<int>(board->rows->size()) : 0;
}

void RankMgr::clearRankData(SortType sort, RankType scope) {
  // Goes out before the rows are removed, and also for a sort that has no board. The player's own
  // rank is left as it was.
  events::publish(RankBoardCleared{sort});
  const std::optional<Board> board = boardOf(sort, scope);
  if (!board) return;
  board->rows->clear();
  if (board->qualities) board->qualities->clear();
}

int RankMgr::myRank(SortType sort, RankType scope) const {
  const std::optional<Board> board = boardOf(sort, scope);
  // The fallback serves the arena and also any sort without a board.
  return board && board->myRank ? *board->myRank : mMyArenaRank;
}

bool RankMgr::isCrossServerOpen(SortType sort) const {
  const std::optional<CrossServerState> state = crossServerStateOf(sort);
  return state && *state->open != 0;
}

const std::string& RankMgr::crossServerCaption(SortType sort) const {
  // Static, because the method returns a reference that has to outlive the call.
  static const std::string kNone;
  const std::optional<CrossServerState> state = crossServerStateOf(sort);
  return state ? *state->caption : kNone;
}

bool RankMgr::hasTopThree(SortType sort) const {
  const std::optional<CrossServerState> state = crossServerStateOf(sort);
  return state && state->topThree && *state->topThree == 1;
}

// Not a plain query: the call marks the place. After clearFashionMarks the first call for place 0
// returns false and the second true. A place outside 0 to 2, or a board without figures, gives
// false and marks nothing.
bool RankMgr::fashionInforHasReq(SortType sort, int place) {
  const std::optional<CrossServerState> state = crossServerStateOf(sort);
  if (!state || !state->asked || place < 0 || place >= kTopThreePlaces) return false;
  int& asked = (*state->asked)[static_cast<std::size_t>(place)];
  return std::exchange(asked, 1) != 0;
}

// Lets the looks be asked for again; the records already received stay in mTopThreeFashions.
void RankMgr::clearFashionMarks() { mFashionAsked1 = mFashionAsked5 = mFashionAsked6 = {}; }

const obj_crossServiceRoleFashion_info* RankMgr::topThreeFashion(int serverId, int roleId) const {
  // When several match, the last one counts.
  const auto found = std::find_if(
      mTopThreeFashions.rbegin(), mTopThreeFashions.rend(),
      [&](const obj_crossServiceRoleFashion_info& each) { return each.roleId == roleId && each.serverId == serverId; });
  // The pointer leads into mTopThreeFashions, and adding the looks of another role can move its
  // elements, so it is for immediate use.
  return found == mTopThreeFashions.rend() ? nullptr : &*found;
}
