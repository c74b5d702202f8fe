/*
 * Keeps the client's picture of the tower and exchanges it with the server. The packet handlers at
 * the top pass their answers to the current manager, which stores what they bring and publishes
 * events where an open screen has to redraw. A climb starts with the enter request, goes on with
 * an answer that moves the hero into the floor's scene, and ends with the floor's result, which
 * opens either the portal or the award panel. The rankings grow at the end of their lists, and a
 * page's flag stays set from its request until the list is cleared.
 */
#include "features/vientianetower/VientianeTowerCopyMgr.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/VientianeTowerCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/vientianetower/VientianeTowerEvents.h"
#include "hooks/Events.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId { kTextAllPassed = 68604 };
/// The server's refusal of a climb when every floor of the difficulty is passed.
constexpr int kErrorAllPassed = 2;

// Dereferences without a test, so the handlers below need a game under way.
VientianeTowerCopyMgr& manager() { return *VientianeTowerCopyMgr::mCurrent; }

void hander_ack_vientianeTower_copy_info(const ack_vientianeTower_copy_info& answer) {
  manager().ackVientianeTowerCopyInfo(answer);
}

void hander_notify_vientianeTower_copy_fresh(const notify_vientianeTower_copy_fresh&) {
  manager().notifyVientianeTowerCopyFresh();
}

void hander_notify_vientianeTower_copy_active_end(const notify_vientianeTower_copy_active_end&) {
  manager().notifyVientianeTowerCopyActiveEnd();
}

void hander_ack_enter_vientianeTower_copy(const ack_enter_vientianeTower_copy& answer) {
  manager().ackEnterVientianeTowerCopy(answer);
}

void hander_ack_enter_vientianeTower_result(const ack_enter_vientianeTower_result& answer) {
  manager().ackEnterVientianeTowerResult(answer);
}

void hander_ack_vientianeTowerCopy_role_rank(const ack_vientianeTowerCopy_role_rank& answer) {
  manager().addRoleRankData(answer);
}

void hander_ack_vientianeTowerCopy_server_rank(const ack_vientianeTowerCopy_server_rank& answer) {
  manager().addServerRankData(answer);
}

// The handlers are template arguments and so free functions. Each looks up the manager as its
// packet arrives, so a new mCurrent needs no new registration.
const GamePacketHandlers<hander_ack_vientianeTower_copy_info, hander_notify_vientianeTower_copy_fresh,
                         hander_notify_vientianeTower_copy_active_end, hander_ack_enter_vientianeTower_copy,
                         hander_ack_enter_vientianeTower_result, hander_ack_vientianeTowerCopy_role_rank,
                         hander_ack_vientianeTowerCopy_server_rank>
    handlers;

}  // namespace

// Requests

void VientianeTowerCopyMgr::reqVientianeTowerCopyInfo() { Tcp::send(req_vientianeTower_copy_info()); }

void VientianeTowerCopyMgr::reqEnterVientianeTowerCopy(int difficulty, int petId, int petStage) {
  const VientianeTowerCfgDef* row = VientianeTowerCfg::getVientianeTowerCfgDefBy_difficulty(difficulty);
  if (!row) return;
  if (getSceneidByDifficulty(difficulty, *row) == -1) uiMgr().showPromptTips(localText(kTextAllPassed));
  // Held from here until ackEnterVientianeTowerCopy releases it. When the lock is refused nothing
  // is sent, so repeated taps do not start two climbs.
  if (!Utils::lockTcpMsg(RequestLock::EnterVientianeTower)) return;
  req_enter_vientianeTower_copy request;
  request.difficulty = difficulty;
  request.cutePetId = petId;
  request.cutePetStage = petStage;
  Tcp::send(request);
}

void VientianeTowerCopyMgr::reqEnterVientianeTowerResult(int cleared, int left) {
  req_enter_vientianeTower_result request;
  request.cleared = cleared;
  request.leaving = left;
  Tcp::send(request);
}

void VientianeTowerCopyMgr::reqRoleRankData(int first, int last) {
  req_vientianeTowerCopy_role_rank request;
  request.firstRank = first;
  request.lastRank = last;
  Tcp::send(request);
}

void VientianeTowerCopyMgr::reqServerRankData(int first, int last) {
  req_vientianeTowerCopy_server_rank request;
  request.firstRank = first;
  request.lastRank = last;
  Tcp::send(request);
}

// The tower's state

void VientianeTowerCopyMgr::ackVientianeTowerCopyInfo(const ack_vientianeTower_copy_info& answer) {
  // The list is replaced whole, not merged, and before the event, because the screen reads the
  // floors back from the manager.
  TowerCells = answer.cells;
  RemainderTimes = answer.timesLeft;
  events::publish(TowerDifficultiesChanged{});
}

void VientianeTowerCopyMgr::notifyVientianeTowerCopyFresh() {
  // With the list empty, getVientianeDataByDifficulty gives a default cell for every difficulty.
  // The pets chosen and the tries left are kept.
  TowerCells.clear();
  events::publish(TowerDifficultiesChanged{});
}

void VientianeTowerCopyMgr::notifyVientianeTowerCopyActiveEnd() { World::setState(GameState::Lost); }

vientiane_tower_cell VientianeTowerCopyMgr::getVientianeDataByDifficulty(int difficulty) const {
  const auto found = std::find_if(TowerCells.begin(), TowerCells.end(), [difficulty](const vientiane_tower_cell& cell) {
    return cell.difficulty == difficulty;
  });
  // Returns a copy, and a default cell for a difficulty not seen yet, so callers read floorsPassed
  // without a test.
  return found == TowerCells.end() ? vientiane_tower_cell{} : *found;
}

int VientianeTowerCopyMgr::getAllPassTimes() const {
  int total = 0;
  // Adds up all difficulties, since awardFloorsLeft sets one common limit against them: 3 and 5
  // floors passed count as 8.
  for (const vientiane_tower_cell& cell : TowerCells) total += cell.floorsPassed;
  return total;
}

void VientianeTowerCopyMgr::changeVientianeTowerCell(const vientiane_tower_cell& cell) {
  for (vientiane_tower_cell& known : TowerCells) {
    if (known.difficulty == cell.difficulty) {
      // Only the floors are taken over, and in place, so the cells keep their order. A difficulty
      // not seen before goes to the end.
      known.floorsPassed = cell.floorsPassed;
      return;
    }
  }
  TowerCells.push_back(cell);
}

int VientianeTowerCopyMgr::getSceneidByDifficulty(int difficulty, const VientianeTowerCfgDef& row) const {
  // Reaching the limit already counts as passed: with a max_layer of 30, 30 floors give -1 and 29
  // still give the first scene.
  return getVientianeDataByDifficulty(difficulty).floorsPassed >= row.max_layer ? -1 : row.first_scene;
}

int VientianeTowerCopyMgr::awardFloorsLeft() const {
  // With a limit of 20 and 23 floors passed the difference is -3, which becomes 0.
  return std::max(VientianeTowerCfg::_common_fight_has_award_layer - getAllPassTimes(), 0);
}

// A climb

void VientianeTowerCopyMgr::ackEnterVientianeTowerCopy(const ack_enter_vientianeTower_copy& answer) {
  // Released before anything can return, so that a refusal or a scene without its row does not
  // block the next try.
  Utils::unLockTcpMsg(RequestLock::EnterVientianeTower);
  if (tipIfError(answer.errorCode, {{kErrorAllPassed, kTextAllPassed}})) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) {
    // Without its row the floor has no entry point: the player stays where they are.
    Log::error("tower: scene {} has no row", answer.sceneId);
    return;
  }
  CurrentDifficulty = answer.difficulty;
  // A note left from an earlier floor must not show up on this floor's award panel.
  mAwardMailed = false;
  CoreSide& game = coreSide();
  game.setIsFirstInVientianeTower(true);
  // Only a hero who comes from town is halted and has that town recorded. Going on from one floor
  // to the next leaves the last town as it was.
  if (MainRole* role = World::mMainRole; role && World::mainRoleIsInTown()) {
    game.setIsFindingPath(false);
    role->stand("stand");
    game.setLastTownId(role->getSceneID());
  }
  game.enterScene(answer.sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

void VientianeTowerCopyMgr::ackEnterVientianeTowerResult(const ack_enter_vientianeTower_result& answer) {
  // The tries are stored and published ahead of the error test, so a refused result still brings
  // the count up to date.
  RemainderTimes = answer.timesLeft;
  events::publish(TowerTriesChanged{});
  if (tipIfError(answer.errorCode)) return;
  // All three conditions are needed for the portal. A floor that was not cleared goes to the award
  // panel, as does one that shows an award or ends the run.
  if (answer.cleared == 1 && answer.showsAward == 0 && answer.endsRun == 0) {
    coreSide().checkOpenPortal(answer.sceneId, 0);  // a cleared floor with more to climb
  } else {
    int floors = 0;
    if (answer.showsFloor != 0) {
      // The last two digits of the scene id are the floor: a scene 30107 gives 7. If that floor
      // was not cleared, 6 are shown, and the test for more than 0 keeps the count from going
      // negative.
      floors = answer.sceneId % 100;
      if (floors > 0 && answer.cleared == 0) --floors;
    }
    std::vector<ItemGroup> items;
    for (const obj_catchergift_item& award : answer.awards) items.emplace_back(award.itemId, award.count);
    showCityAwardUI(true);
    setCityAwards(floors, items, answer.showsFloor, awardFloorsLeft(), answer.awardValue, 0, true);
    // Reads and clears the note in one step, so it is told once. It comes after the panel has been
    // opened and filled.
    if (std::exchange(mAwardMailed, false)) tellCityAwardMailed();
  }
  // Reached by both branches but not after an error, which leaves the known floors untouched.
  changeVientianeTowerCell(answer.cell);
}

// An open panel is told at once. If tellCityAwardMailed returns false, the flag keeps the news for
// ackEnterVientianeTowerResult.
void VientianeTowerCopyMgr::awardSentByMail() {
  // The server tells it before the floor's result, which opens the panel.
  if (!tellCityAwardMailed()) mAwardMailed = true;
}

// The pets

std::optional<TowerPetChoice> VientianeTowerCopyMgr::getChooseCutePetRecords(int difficulty) const {
  const auto found = ChosenCutePets.find(difficulty);
  if (found == ChosenCutePets.end()) return std::nullopt;
  return found->second;
}

void VientianeTowerCopyMgr::changeChooseCutePetRecords(int difficulty, const TowerPetChoice& pet) {
  ChosenCutePets[difficulty] = pet;
}

void VientianeTowerCopyMgr::detectionAndDelCutePetRecords(int petId) {
  // Goes through every entry, because one pet may be chosen for several difficulties. The stage is
  // not compared, so the model goes at whatever stage it was chosen.
  std::erase_if(ChosenCutePets, [petId](const auto& entry) { return entry.second.modelId == petId; });
}

// The rankings

void VientianeTowerCopyMgr::addRoleRankData(const ack_vientianeTowerCopy_role_rank& answer) {
  // The size before the insertion is the index of the first new row, the size after it is one past
  // the last: 10 rows held and 10 more arriving publish 10 and 20.
  const int from = getRoleRankDatasSize();
  RoleRankList.insert(RoleRankList.end(), answer.rows.begin(), answer.rows.end());
  OwnRank = answer.ownRank;
  events::publish(TowerPlayerRanksAdded{from, getRoleRankDatasSize()});
}

void VientianeTowerCopyMgr::addServerRankData(const ack_vientianeTowerCopy_server_rank& answer) {
  const int from = getServerRankDatasSize();
  ServerRankList.insert(ServerRankList.end(), answer.rows.begin(), answer.rows.end());
  events::publish(TowerServerRanksAdded{from, getServerRankDatasSize()});
}

const obj_vientiane_paihangdata* VientianeTowerCopyMgr::getRoleRankDataByIndex(int index) const {
  // Points into the list, which may move when rows are added and is emptied by a clear. Use the
  // row at once and do not keep the pointer.
  return index >= 0 && index < getRoleRankDatasSize() ? &RoleRankList[static_cast<std::size_t>(index)] : nullptr;
}

const server_vientiane_paihangdata* VientianeTowerCopyMgr::getServerRankDatasByIndex(int index) const {
  return index >= 0 && index < getServerRankDatasSize() ? &ServerRankList[static_cast<std::size_t>(index)] : nullptr;
}

void VientianeTowerCopyMgr::clearRoleRankData() {
  RoleRankList.clear();
  // The flags go with the rows; if they stayed set, askNextRankPage would take the pages as
  // already asked and the emptied list would not fill again.
  RoleRankPageAsked.assign(kPageFlags, 0);
}

void VientianeTowerCopyMgr::clearServerRankData() {
  ServerRankList.clear();
  ServerRankPageAsked.assign(kPageFlags, 0);
}

void VientianeTowerCopyMgr::clearRankData() {
  clearRoleRankData();
  clearServerRankData();
}

void VientianeTowerCopyMgr::askNextRankPage(bool role) {
  const int size = role ? getRoleRankDatasSize() : getServerRankDatasSize();
  std::vector<int>& asked = role ? RoleRankPageAsked : ServerRankPageAsked;
  // Page only below the ranking's size, and only within the flags: answers of odd sizes never land past them.
  const int flag = size / kRankPage;
  if (size >= mRankMaxData || flag >= kPageFlags || asked[static_cast<std::size_t>(flag)] != 0) return;
  // Set before the request, so drawing the last row again while the answer is on its way asks
  // nothing. An answer without rows leaves the size and thus the flag unchanged, which ends the
  // asking at the ranking's end.
  asked[static_cast<std::size_t>(flag)] = 1;
  if (role) {
    // Ranks count from 1 and indexes from 0, so after 20 rows the next rank to ask for is 21.
    reqRoleRankData(size + 1, size + 1 + kRankPage);
  } else {
    reqServerRankData(size + 1, size + 1 + kRankPage);
  }
}
