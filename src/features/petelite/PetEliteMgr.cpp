/*
 * Keeps the line-up of pets for the pet elite copy, from the choice in the copy chooser to the end
 * of a run. Server answers arrive in the handlers at the top, which pass them to the current
 * manager; the list and the fought pets open the chooser, and touches there change the line-up.
 * Entering sends the line-up under a request lock that the answer releases, and an accepted entry
 * clears the screens and changes the scene. During the run each fall marks its pet dead, and the
 * run is lost once no chosen pet is alive. The line-up holds ids and flags only, so pet objects
 * are looked up at the main role whenever they are needed.
 */
#include "features/petelite/PetEliteMgr.h"

#include <algorithm>
#include <iterator>

#include "common/Format.h"
#include "common/Log.h"
#include "config/shop/BuyCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "config/world/SceneType.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum Text {
  kTextBought = 66098,
  kTextNoPetLeft = 66286,
  kTextChooseAPet = 66339,
  kTextNoEntriesLeft = 66085,
  kTextCannotEnter = 69823,
};

// The refusals with a tip of their own. Any other code but 0 goes to the common error display.
enum EnterError { kRefused = 1, kNoEntriesLeft = 44 };

constexpr int kPlainDefeat = 10;  // the count that the failure panel shows

// Must not be called while there is no current manager, as it does not test for one.
PetEliteMgr& petElite() { return *PetEliteMgr::mCurrent; }

// The chooser is opened first because taking over the list ends in a refresh of the chooser's
// pets.
void hander_ack_get_petidlist_copy(const ack_get_petidlist_copy& answer) {
  Utils::unLockTcpMsg(RequestLock::PetEliteCopyList);
  PetEliteMgr::openPetEliteChooser();
  petElite().ackShowPetEliteUI(answer);
}

// The fought pets are stored before the chooser opens, so that they are known once it shows.
// Either this answer or the list may come first, since opening an open chooser does nothing.
void hander_ack_petelite_fightpetlist(const ack_petelite_fightpetlist& answer) {
  petElite().fillHasFightedPet(answer.petIds);
  PetEliteMgr::openPetEliteChooser();
}

void hander_ack_enter_petelite_copy(const ack_enter_petelite_copy& answer) {
  petElite().ackIntoPetEliteCopy(answer.errorCode, answer.sceneId);
}

/// The chooser's count of entries follows the server's notice of the entries left; the answer tells the purchases made
/// today. A refusal that the table lacks is shown as the server's error, and stores nothing.
void hander_ack_buy_petelitetimes(const ack_buy_petelitetimes& answer) {
  if (!tellEntryPurchase(answer.errorCode, answer.costType, answer.cost, kTextBought)) return;
  World::mMainRole->setPetEliteBuyTimes(answer.boughtTimes);
}

// Nothing else here refers to the handlers, so a new one must be added to this list to be reached.
const GamePacketHandlers<hander_ack_get_petidlist_copy, hander_ack_petelite_fightpetlist,
                         hander_ack_enter_petelite_copy, hander_ack_buy_petelitetimes>
    handlers;

}  // namespace

// The limits have to be in ascending order. With limits of 30 and 50, level 29 needs 1 pet, levels
// 30 to 49 need 2, and level 50 needs 3.
int PetEliteMgr::petsNeededAt(int level) {
  const auto& limits = SeparateValues::sPetEliteLimitLv;
  if (level < limits[0]) return 1;
  return level >= limits[1] ? 3 : 2;
}

// Requests

void PetEliteMgr::reqShowPetEliteUI() {
  if (!Utils::lockTcpMsg(RequestLock::PetEliteCopyList)) return;
  Tcp::send(req_get_petidlist_copy{});
}

// Not a plain question: when it returns true the lock is held, and the caller has to send the
// request whose answer releases it.
bool PetEliteMgr::readyIntoPetElitetCopy(int /*sceneId*/, int /*again*/) {
  return Utils::lockTcpMsg(RequestLock::EnterPetEliteCopy);
}

void PetEliteMgr::reqIntoPetEliteCopy(int sceneId, bool again) {
  // Must stay ahead of the lock. Returning after it was taken would leave it held with no answer
  // on the way to release it.
  if (mCurPetList.empty()) return failTip(kTextChooseAPet);
  if (!readyIntoPetElitetCopy(sceneId, again)) return;
  req_enter_petelite_copy request;
  for (const PetEliteInfor& pet : mCurPetList) request.petIds.push_back(pet.PetId);
  request.sceneId = sceneId;
  request.again = again;
  // The event carries the address of the local request's ids, so it comes after they are filled
  // in, and a listener must not keep the pointer.
  events::publish(TestToolPetEliteEntered{&request.petIds});
  Tcp::send(request);
}

void PetEliteMgr::reqLeavePetEliteCopy(bool success, int stars, int sceneId, int kills) {
  req_finish_petelite_copy request;
  request.cleared = success;
  request.stars = stars;
  request.sceneId = sceneId;
  request.monstersKilled = kills;
  Tcp::send(request);
}

// Answers

void PetEliteMgr::openPetEliteChooser() {
  // Two different answers lead here, and the second must not stop the role or build the chooser
  // again.
  if (isCopyChooserOpen()) return;
  CoreSide& game = coreSide();
  if (game.getIsFindingPath()) game.setIsFindingPath(false);
  MainRole& role = *World::mMainRole;
  role.stand("stand");
  game.setLastTownId(role.getSceneID());
  showCopyChooserOnAll(SceneType::PetEliteCopy, role.getPetEliteTimes());
}

void PetEliteMgr::ackShowPetEliteUI(const ack_get_petidlist_copy& answer) {
  mCurPetList.clear();
  // A pet named twice is chosen once: a line-up that sent it twice would be refused, with no place to take it out.
  for (const int id : answer.petIds) {
    // The test runs against the list being built: ids 7, 9, 7 give a line-up of 7, 9.
    if (!bHaveThisPet(id)) mCurPetList.push_back({.PetId = id, .PetIsDead = false});
  }
  mPetNeedNum = petsNeededAt(World::mMainRole->getLvl());
  refreshChooserIcons();
}

void PetEliteMgr::ackIntoPetEliteCopy(int result, int sceneId) {
  // Comes before every return, since a refusal that kept the lock would block all later entries.
  Utils::unLockTcpMsg(RequestLock::EnterPetEliteCopy);
  // Every refusal tells the player why; the common table knows neither of these two.
  if (result == kRefused) return failTip(kTextCannotEnter);
  if (result == kNoEntriesLeft) return failTip(kTextNoEntriesLeft);
  if (result != 0) return World::showError(result);
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Checked before any screen is closed, so that a missing row leaves the player where they were.
  if (!scene) return engine::reportFault("scene.ini has no row {}", sceneId);
  closeBattleResults();
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  CoreSide& game = coreSide();
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

// Choosing

void PetEliteMgr::refreshChooserIcons() { refreshChooserPets(); }

// The order of the line-up counts: it sets the order of the ids sent, the skill panels and the pet
// that the camera follows. A pet taken out and chosen again goes to the end, so touching 4 twice
// turns 4, 8 into 8, 4.
void PetEliteMgr::holdPetBeFight(int petId) {
  if (!isCopyChooserOpen()) return;
  const auto chosen = std::find_if(mCurPetList.begin(), mCurPetList.end(),
                                   [petId](const PetEliteInfor& pet) { return pet.PetId == petId; });
  if (chosen == mCurPetList.end()) {
    mCurPetList.push_back({.PetId = petId, .PetIsDead = false});
    return refreshChooserIcons();
  }
  mCurPetList.erase(chosen);
  refreshChooserIcons();
  if (mCurPetList.empty()) failTip(kTextNoPetLeft);
}

// Recomputed on each call because the role's level may have changed since the list came.
bool PetEliteMgr::choosePetIsMore() {
  mPetNeedNum = petsNeededAt(World::mMainRole->getLvl());
  return getCurPetListSize() >= mPetNeedNum;
}

bool PetEliteMgr::bHaveThisPet(int petId) const { return find(petId) != nullptr; }

bool PetEliteMgr::petHasFighted(int petId) const {
  return std::find(mFoughtPetList.begin(), mFoughtPetList.end(), petId) != mFoughtPetList.end();
}

// The run

PetMonster* PetEliteMgr::getPetBeFight(int index) const {
  // The role is tested too, as it may be absent when this is asked.
  if (index < 0 || index >= getCurPetListSize() || !World::mMainRole) return nullptr;
  const int id = mCurPetList[static_cast<size_t>(index)].PetId;
  PetMonster* pet = World::mMainRole->getPetByID(id);
  if (!pet) Log::error("the chosen pet {} is no longer the character's", id);
  return pet;
}

bool PetEliteMgr::petIsDead(int petId) const {
  const PetEliteInfor* pet = find(petId);
  return !pet || pet->PetIsDead;
}

void PetEliteMgr::setPetDeadedState(int petId) {
  if (PetEliteInfor* pet = find(petId)) pet->PetIsDead = true;
}

void PetEliteMgr::clearPetDeadState() {
  for (PetEliteInfor& pet : mCurPetList) pet.PetIsDead = false;
}

// One dead and one living pet give false, two dead ones true. An empty line-up gives true, because
// none_of holds for an empty range.
bool PetEliteMgr::petEliteActivityIsFail() const {
  return std::none_of(mCurPetList.begin(), mCurPetList.end(), [](const PetEliteInfor& pet) { return !pet.PetIsDead; });
}

PetMonster* PetEliteMgr::getCameraControlObj() const {
  for (int i = 0; i < getCurPetListSize(); ++i) {
    // The flag is tested first, so dead pets are passed over without a lookup.
    if (mCurPetList[static_cast<size_t>(i)].PetIsDead) continue;
    if (PetMonster* pet = getPetBeFight(i)) return pet;
  }
  return nullptr;
}

void PetEliteMgr::takePetsOutOfScene() const {
  const PetMonster* battlePet = World::mMainRole ? World::mMainRole->getPet() : nullptr;
  for (int i = 0; i < getCurPetListSize(); ++i) {
    PetMonster* pet = getPetBeFight(i);
    if (!pet) continue;
    // Stands before the test for the battle pet because that pet needs it as well; the steps after
    // the test are for the others only.
    pet->setIsUnhurtState(false);
    if (pet == battlePet) continue;
    pet->MonsterAIStop();
    SceneManager::objLeaveScene(pet);
    pet->activeBoneAnimation();
    pet->deleteSkillColdingCellList();
    pet->deleterefreshHpSchedule();
  }
}

void PetEliteMgr::petFell(int petId) {
  // The flag has to be set before the test below, or the last pet's fall would not end the run.
  setPetDeadedState(petId);
  if (!petEliteActivityIsFail()) return;
  const GameState state = World::getState();
  // A run already decided stays so: a pet that falls after the win does not turn it into a defeat.
  if (state == GameState::Won || state == GameState::Lost) return;
  uiMgr().closeCommonDialog();
  World::setState(GameState::Lost);
  showFail("", kPlainDefeat);
}

// The pointer leads into the vector and holds only until a pet is added or taken out, or the list
// is replaced.
PetEliteInfor* PetEliteMgr::find(int petId) {
  const auto found = std::find_if(mCurPetList.begin(), mCurPetList.end(),
                                  [petId](const PetEliteInfor& pet) { return pet.PetId == petId; });
  return found != mCurPetList.end() ? &*found : nullptr;
}

// The cast only shares the search; the other overload changes nothing, and the result is const
// again.
const PetEliteInfor* PetEliteMgr::find(int petId) const { return const_cast<PetEliteMgr*>(this)->find(petId); }
