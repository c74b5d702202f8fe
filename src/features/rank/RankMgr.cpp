#include "features/rank/RankMgr.h"

#include <algorithm>

#include "app/game/Game.h"
#include "app/game/GamePacketHandlers.h"
#include "common/Log.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "features/dragontrial/DragonTrialDamageRankTableView.h"
#include "features/dragontrial/DragonTrialMgr.h"
#include "features/dragontrial/DragonTrialUI.h"
#include "features/rank/RankTableView.h"
#include "features/rank/RankUI.h"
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

RankUI* screen() { return uiMgr().find<RankUI>(); }

std::string jobNameOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  if (tplt) return tplt->job_name;
  Log::warn("ranking row of an unknown role template {}", templateId);
  return {};
}

void hander_ack_getPaihangData(const ack_getPaihangData& answer) {
  Game::mRankMgr->ackPersonRankDatas(answer.sortType, answer.rows, answer.firstRank, answer.unused2, answer.arenaRank,
                                     answer.rankType == 1 ? RankType::CrossServer : RankType::Server, answer.ownRank);
}

void hander_ack_getPetPaihangData(const ack_getPetPaihangData& answer) {
  Game::mRankMgr->ackPetRankDatas(answer.rows, answer.firstRank, answer.unused2,
                                  answer.rankType == 1 ? RankType::CrossServer : RankType::Server, answer.ownRank);
}

void hander_ack_checkCrossServiceRankListOpen(const ack_checkCrossServiceRankListOpen& answer) {
  Game::mRankMgr->ackCheckCrossServerRankListOpen(answer.sortTypes, answer.openFlags, answer.topThreeFlags,
                                                  answer.captions);
}

void hander_ack_crossServiceRankListTopThreeFashion(const ack_crossServiceRankListTopThreeFashion& answer) {
  Game::mRankMgr->ackCrossServiceRoleFashion(answer.looks, answer.sortType);
}

const GamePacketHandlers<hander_ack_getPaihangData, hander_ack_getPetPaihangData,
                         hander_ack_checkCrossServiceRankListOpen, hander_ack_crossServiceRankListTopThreeFashion>
    handlers;

}  // namespace

RankMgr::RankMgr() {
  for (obj_crossServiceRoleFashion_info& record : mDragonTopThree) record = {};
}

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

void RankMgr::reqCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind) {
  req_crossServiceRankListTopThreeFashion request;
  request.looks = records;
  request.sortType = kind;
  Tcp::send(request);
  if (DragonTrialUI* trial = uiMgr().find<DragonTrialUI>()) trial->mFashionRequested = true;
}

void RankMgr::reqCrossServerPersonAttribute(int serverId, int roleId) {
  req_get_role_data request;
  request.roleId = roleId;
  request.flag = 0;
  request.serverId = serverId;
  Tcp::send(request);
  Game::current()->setMsgType(kOfPlayer);
  uiMgr().showWritingNetWorkDialog();
}

void RankMgr::reqCrossServerPetAttribute(int petId, int serverId) {
  req_get_pet_data request;
  request.petId = petId;
  request.serverId = serverId;
  Tcp::send(request);
  Game::current()->setMsgType(kOfPet);
  uiMgr().showWritingNetWorkDialog();
}

// Answers

void RankMgr::ackPersonRankDatas(int sort, const std::vector<obj_paihangdata>& rows, int first, int, int arenaRank,
                                 RankType scope, int myRank) {
  mMyArenaRank = arenaRank;
  const auto kind = static_cast<SortType>(sort);
  if (kind == SortType::Pet) return;  // pet pages come in an answer of their own
  Board* board = boardOf(kind, scope);
  if (!board) return;
  // The arena board keeps its own rank in mMyArenaRank only.
  if (kind != SortType::Arena) board->myRank = myRank;
  // A page that does not continue the board, or would pass its hundredth row, is dropped.
  if (first != std::ssize(board->rows) + 1 || first == kMostRows + 1) return;
  const bool wasEmpty = board->rows.empty();
  const bool crossServer = scope == RankType::CrossServer;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const obj_paihangdata& record = rows[i];
    RankData row;
    row.objId = record.roleId;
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
    board->rows.push_back(std::move(row));
  }
  tellScreen(kind, scope, wasEmpty, first, static_cast<int>(board->rows.size()));
}

void RankMgr::ackPetRankDatas(const std::vector<obj_Petpaihangdata>& rows, int first, int, RankType scope, int myRank) {
  Board& board = scope == RankType::CrossServer ? mCsPet : mPet;
  board.myRank = myRank;
  if (first != std::ssize(board.rows) + 1 || first == kMostRows + 1) return;
  const bool wasEmpty = board.rows.empty();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const obj_Petpaihangdata& record = rows[i];
    RankData row;
    row.objId = record.petId;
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
    board.rows.push_back(std::move(row));
    board.qualities.push_back(pet ? pet->getQua() : kDefaultQuality);
  }
  tellScreen(SortType::Pet, scope, wasEmpty, first, static_cast<int>(board.rows.size()));
}

void RankMgr::tellScreen(SortType sort, RankType scope, bool wasEmpty, int first, int size) {
  RankUI* open = screen();
  if (!open || open->mRankType != static_cast<int>(scope)) return;
  if (wasEmpty) open->showMyRank(sort);
  if (RankTableView* table = open->tableOf(sort)) table->addDatas(first - 1, size);
  open->showMyPvpRank();
}

void RankMgr::ackCheckCrossServerRankListOpen(const std::vector<int>& sorts, const std::vector<int>& openFlags,
                                              const std::vector<int>& topThreeFlags,
                                              const std::vector<std::string>& captions) {
  const std::size_t count = std::min({sorts.size(), openFlags.size(), topThreeFlags.size(), captions.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const auto sort = static_cast<SortType>(sorts[i]);
    CrossServerState* state = crossServerStateOf(sort);
    if (!state) continue;
    state->open = openFlags[i];
    state->caption = captions[i];
    // The pet board never shows figures.
    if (sort != SortType::Pet) state->topThree = topThreeFlags[i];
  }
  uiMgr().showRankUICrossSever();
}

void RankMgr::ackCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind) {
  if (records.empty()) return;
  switch (kind) {
    case kDragonTrialLooks: takeDragonTrialLooks(records); return;
    case kElectionLooks:
      // TODO(ElectionMgr::addFashionDataToCache, ElectionRankUI::showModel, ElectionUI::createElectionRankOneModel):
      // cache each record's eight look values under (server, role), and draw the first vote row's and rank one's.
      return;
    case kAllianceLooks:
      // TODO(AllianceMgr, AllianceUI::setModelShowUI): append each record to its looks, and redraw the models.
      return;
    default: takeTopThreeLooks(records, kind);
  }
}

void RankMgr::takeDragonTrialLooks(const std::vector<obj_crossServiceRoleFashion_info>& records) {
  DragonTrialUI* trial = uiMgr().find<DragonTrialUI>();
  if (!trial) return;
  for (const obj_crossServiceRoleFashion_info& record : records) {
    const int rank = getIndexByRoleID(record.roleId);
    if (rank < 1 || rank > kTopThreePlaces) continue;
    mDragonTopThree[static_cast<std::size_t>(rank - 1)] = record;
  }
  if (trial->mRankTable && trial->mRankTable->table()) trial->mRankTable->table()->updateCellAtIndex(0);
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
    RankUI* open = screen();
    if (!open || open->mRankType != static_cast<int>(RankType::CrossServer)) continue;
    if (getDataSizeByType(sort, RankType::CrossServer) == 0) continue;
    if (RankTableView* table = open->tableOf(sort)) table->refreshFirstRow();
  }
}

// Reading the boards

const RankData* RankMgr::rowOf(const std::vector<RankData>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

RankMgr::Board* RankMgr::boardOf(SortType sort, RankType scope) {
  return const_cast<Board*>(std::as_const(*this).boardOf(sort, scope));
}

const RankMgr::Board* RankMgr::boardOf(SortType sort, RankType scope) const {
  const bool crossServer = scope == RankType::CrossServer;
  switch (sort) {
    case SortType::BattleForce: return crossServer ? &mCsFight : &mFight;
    case SortType::Level: return &mLevel;
    case SortType::Pet: return crossServer ? &mCsPet : &mPet;
    case SortType::Arena: return &mArena;
    case SortType::Recharge: return &mCsCharge;
    case SortType::Consumption: return &mCsConsume;
  }
  return nullptr;
}

RankMgr::CrossServerState* RankMgr::crossServerStateOf(SortType sort) {
  return const_cast<CrossServerState*>(std::as_const(*this).crossServerStateOf(sort));
}

const RankMgr::CrossServerState* RankMgr::crossServerStateOf(SortType sort) const {
  switch (sort) {
    case SortType::BattleForce: return &mCs1;
    case SortType::Pet: return &mCs3;
    case SortType::Recharge: return &mCs5;
    case SortType::Consumption: return &mCs6;
    default: return nullptr;
  }
}

const RankData* RankMgr::rowAt(SortType sort, RankType scope, int index) const {
  const Board* board = boardOf(sort, scope);
  return board ? rowOf(board->rows, index) : nullptr;
}

int RankMgr::getQualityColorByIndex(int index) const {
  return index >= 0 && index < std::ssize(mPet.qualities) ? mPet.qualities[static_cast<std::size_t>(index)]
                                                          : kDefaultQuality;
}

int RankMgr::getCrossServerQualityColorByIndex(int index) const {
  return index >= 0 && index < std::ssize(mCsPet.qualities) ? mCsPet.qualities[static_cast<std::size_t>(index)]
                                                            : kDefaultQuality;
}

int RankMgr::getDataSizeByType(SortType sort, RankType scope) const {
  const Board* board = boardOf(sort, scope);
  return board ? static_cast<int>(board->rows.size()) : 0;
}

void RankMgr::clearRankData(SortType sort, RankType scope) {
  if (RankUI* open = screen()) open->deleteAllData(sort);
  Board* board = boardOf(sort, scope);
  if (!board) return;
  board->rows.clear();
  board->qualities.clear();
}

int RankMgr::myRank(SortType sort, RankType scope) const {
  if (sort == SortType::Arena) return mMyArenaRank;
  const Board* board = boardOf(sort, scope);
  return board ? board->myRank : mMyArenaRank;
}

bool RankMgr::isCrossServerOpen(SortType sort) const {
  const CrossServerState* state = crossServerStateOf(sort);
  return state && state->open != 0;
}

const std::string& RankMgr::crossServerCaption(SortType sort) const {
  static const std::string kNone;
  const CrossServerState* state = crossServerStateOf(sort);
  return state ? state->caption : kNone;
}

bool RankMgr::hasTopThree(SortType sort) const {
  const CrossServerState* state = crossServerStateOf(sort);
  return state && state->topThree == 1;
}

bool RankMgr::fashionInforHasReq(SortType sort, int place) {
  if (sort == SortType::Pet || place < 0 || place >= kTopThreePlaces) return false;
  CrossServerState* state = crossServerStateOf(sort);
  if (!state) return false;
  const bool asked = state->asked[static_cast<std::size_t>(place)];
  state->asked[static_cast<std::size_t>(place)] = true;
  return asked;
}

void RankMgr::clearFashionMarks() {
  for (CrossServerState* state : {&mCs1, &mCs5, &mCs6}) state->asked = {};
}

const obj_crossServiceRoleFashion_info* RankMgr::topThreeFashion(int serverId, int roleId) const {
  // When several match, the last one counts.
  const auto found = std::find_if(
      mTopThreeFashions.rbegin(), mTopThreeFashions.rend(),
      [&](const obj_crossServiceRoleFashion_info& each) { return each.roleId == roleId && each.serverId == serverId; });
  return found == mTopThreeFashions.rend() ? nullptr : &*found;
}

int getIndexByRoleID(int roleId) {
  if (!Game::mDragonTrialMgr) return 0;
  for (const CSDamageData& row : Game::mDragonTrialMgr->DamageRankList) {
    if (row.RoleKey == roleId) return row.RankNo;
  }
  return 0;
}
