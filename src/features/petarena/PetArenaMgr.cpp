/*
 * Runs the pet arena between server and screen: it sends the requests, keeps the standing,
 * formation and opponent from the answers, and tracks the pets standing in the fight. A round goes
 * from the arena's data to a search, then the start, the scene and the report of the outcome, and
 * each step relies on what the one before stored. Request locks hold back repeated requests for
 * the data, the search and the start, so each path of an answer has to release what was taken. The
 * screen is told of changes through published events.
 */
#include "features/petarena/PetArenaMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "config/pet/PetPvpCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SceneType.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/petarena/PetArena.h"
#include "features/petarena/PetArenaEvents.h"
#include "features/petarena/PetArenaUI.h"
#include "hooks/Events.h"
#include "protocol/messages/PetArena.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum Text {
  kTextFormationSaved = 20701,
  kTextNoPetInFormation = 20702,
  kTextTooFewPoints = 20703,
  kTextBought = 20704,
  kTextNotYourTier = 20705,
};

// The one refusal of a purchase that gets a tip of its own in ackBuyItem; other codes go to the
// general error display.
constexpr int kShopTierTooLow = 104;

}  // namespace

// Requests

void PetArenaMgr::reqGetMyPetList() { Tcp::send(req_get_petpvp_formation{}); }

// Sends nothing while an earlier request is unanswered; the handler of the answer releases the
// lock.
void PetArenaMgr::reqGetPetArenaData() {
  if (!Utils::lockTcpMsg(RequestLock::PetPvpData)) return;
  Tcp::send(req_get_petpvp_data{});
}

void PetArenaMgr::reqEditPetFormation(const std::vector<int>& petIds) {
  req_edit_petpvp_formation request;
  request.petIds = petIds;
  Tcp::send(request);
}

// The formation is checked before the lock is taken. The other way round, a search refused for an
// empty formation would leave the lock held with no answer coming to release it.
void PetArenaMgr::reqSearchPetArenaEnemy(int first, engine::Point at) const {
  if (!isMyPetsInList()) return coreSide().showPromptTips(localText(kTextNoPetInFormation), false, at);
  if (!Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy)) return;
  req_search_petpvp_enemy request;
  request.firstSearch = first;
  Tcp::send(request);
}

void PetArenaMgr::notifyClosePetArenaUI() { Tcp::send(req_end_search_petpvp_enemy{}); }

// Names the opponent stored by the latest search answer, so a search must have succeeded first.
void PetArenaMgr::reqBeginPetArena() const {
  if (!Utils::lockTcpMsg(RequestLock::BeginPetPvp)) return;
  req_begin_petpvp request;
  request.roleId = World::mMainRole->getServerInstID();
  request.enemyId = mEnemyId;
  request.sceneId = kArenaSceneId;
  Tcp::send(request);
}

void PetArenaMgr::reqPetArenaResult(int won) {
  req_commit_petpvp_battle_report request;
  request.won = won;
  Tcp::send(request);
}

void PetArenaMgr::reqBuyItem(int itemId, int count) const {
  if (mPoint < PetPvpRedemptionCfg::consumPoints(itemId)) return failTip(kTextTooFewPoints);
  req_get_item_by_consum_petpvp_point request;
  request.itemId = itemId;
  request.count = count;
  Tcp::send(request);
}

// Answers

void PetArenaMgr::ackGetPetArenaData(const ack_get_petpvp_data& answer) {
  // The return to town comes before the error check, so a player still in the fight's scene leaves
  // it even when the answer is a refusal.
  if (World::getMainRoleSceneType() != SceneType::Town) coreSide().copyBackToTown();
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  mPoint = answer.points;
  mRank = answer.rank;
  mArenaLvl = answer.arenaLevel;
  mPvpTimes = answer.fights;
  mWinTimes = answer.wins;
  mLoseTimes = answer.losses;
  mFormation = answer.formation;
  mHistory = answer.history;
  mPvpLvl = answer.pvpLevel;
  // The screen is opened after the fields are stored and before the awards are published, since it
  // hears events only while it is open. A first award of 0 means that no awards are announced.
  showPetArenaUI();
  if (answer.weekAward1 == 0) return;
  events::publish(PetArenaWeekAwards{answer.weekAward1, answer.weekAward2});
}

void PetArenaMgr::ackEditPetFormation(int result, const std::vector<int>& petIds) {
  if (result != 0) return World::showError(result);
  // The formation is replaced only once the server has accepted it, and by the ids in its answer,
  // so a refused edit leaves the old one standing.
  mFormation = petIds;
  events::publish(PetArenaFormationSaved{});
  successTip(kTextFormationSaved);
}

void PetArenaMgr::ackSearchPetArenaEnemy(const ack_search_petpvp_enemy& answer) {
  if (answer.errorCode != 0) {
    World::showError(answer.errorCode);
    // No countdown and no start follow a failed search, so the lock has to be released here or the
    // player could not search again.
    Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
    return;
  }
  mEnemyPets = answer.enemyPets;
  mEnemyId = answer.enemyId;
  mEnemyValue1 = answer.unused3;
  mEnemyValue2 = answer.unused4;
  mEnemyName = answer.enemyName;
  mEnemyArenaLvl = answer.enemyArenaLevel;
  mEnemyRank = answer.enemyRank;
  // The lock stays held while the opponent is shown: its countdown begins the fight, whose answer lets go of it.
  if (isPetArenaUIOpen()) return events::publish(PetArenaEnemyFound{});
  Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
}

// Runs after the handler has released both locks, so a refused start leaves the player free to
// search again.
void PetArenaMgr::ackBeginPetArena(int result) {
  PetArenaMgr* arena = PetArenaMgr::mCurrent;
  if (!arena) return;
  if (result != 0) {
    World::showError(result);
    // The countdown is over and the opponent's panel has no control of its own: without it the player gets back to
    // the arena and may search again.
    events::publish(PetArenaFightRefused{});
    return;
  }
  arena->enterPetArena();
  events::publish(PetArenaFightBegun{});
}

// The outcome comes from mWon, stored when the report was sent; the answer supplies just the two
// figures. An error is shown, but the tip opens all the same, as its button is the way out of the
// fight.
void PetArenaMgr::ackPetArenaResult(const ack_commit_petpvp_battle_report& answer) const {
  if (answer.errorCode != 0) World::showError(answer.errorCode);
  showPetArenaTipUI(mWon == 1, answer.value, answer.change);
}

void PetArenaMgr::ackBuyItem(int result, int spent) {
  if (result == kShopTierTooLow) return failTip(kTextNotYourTier);
  if (result != 0) return World::showError(result);
  // The subtraction is done in 64 bits and clamped, so that it cannot overflow an int: 50 points
  // less 30 spent leaves 20.
  mPoint = static_cast<int>(std::clamp<int64_t>(int64_t{mPoint} - spent, INT32_MIN, INT32_MAX));
  successTip(kTextBought);
  events::publish(PetArenaPointsChanged{});
}

// The fight

void PetArenaMgr::enterPetArena() {
  // Totals and pets of the previous fight are dropped before the scene is entered, because placing
  // the fighters on the map adds to them anew.
  mMyPetsHp = 0;
  mEnemyPetsHp = 0;
  mMyArenaPets.clear();
  const SceneCfgDef* scene = SceneCfg::getCfg(kArenaSceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", kArenaSceneId);
  CoreSide& game = coreSide();
  // The scene id has to be read before enterScene, while the character still stands in the place
  // to come back to.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(kArenaSceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

// The outcome is stored before the report goes out, since the tip opened by the answer reads it.
void PetArenaMgr::reportOutcome(int won) {
  mWon = won;
  reqPetArenaResult(won);
}

void PetArenaMgr::petArenaWin() { reportOutcome(1); }

void PetArenaMgr::petArenaLose() {
  reportOutcome(0);
  AudioManager::playAudio(AudioManager::sLoseAudioID);
}

// Counts as a loss for the server, but without the sound of a defeat.
void PetArenaMgr::petArenaGiveUp() { reportOutcome(0); }

// Places count from 0, while the map's names count from 1: the map's place 3 asks for
// mFormation[2]. An id of 0 is an empty place and gives null quietly; an id the character does not
// own gives null with a log entry.
PetMonster* PetArenaMgr::formationPet(int place) const {
  if (place < 0 || place >= std::ssize(mFormation) || mFormation[place] == 0 || !World::mMainRole) return nullptr;
  PetMonster* pet = World::mMainRole->getPetByID(mFormation[place]);
  if (!pet) Log::error("the arena formation names pet {}, which the character does not have", mFormation[place]);
  return pet;
}

// The map's name 11 is index 0 here. The pointer leads into mEnemyPets, so it must not be kept
// past the next search answer, which replaces the list.
const obj_petBattleProp* PetArenaMgr::enemyPet(int index) const {
  if (index < 0 || index >= std::ssize(mEnemyPets) || mEnemyPets[index].petId == 0) return nullptr;
  return &mEnemyPets[index];
}

void PetArenaMgr::addMyArenaPet(PetMonster* pet) {
  if (pet) mMyArenaPets.emplace_back(pet);
}

// Pets that no longer exist are skipped and negative life counts as 0, so lives of 120, -5 and 80
// give 200. A sum of 0 is what tells the feature that the fight is lost.
int PetArenaMgr::getMyPetsHP() const {
  int64_t sum = 0;
  for (const engine::Weak<PetMonster>& pet : mMyArenaPets) {
    if (pet) sum += std::max<int64_t>(pet->getHp(), 0);
  }
  return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

// Sums the living monsters of the character's present scene instead of a list of its own, so it
// gives 0 when there is no character or scene.
int PetArenaMgr::getEnemyPetsHP() {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return 0;
  int64_t sum = 0;
  for (GameObject* object : scene->getObjsByType(ObjType::Monster)) {
    const auto* monster = dynamic_cast<Monster*>(object);
    if (monster && !monster->isDead()) sum += std::max<int64_t>(monster->getHp(), 0);
  }
  return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

void PetArenaMgr::takePetsOutOfScene() {
  const PetMonster* battlePet = World::mMainRole ? World::mMainRole->getPet() : nullptr;
  for (const engine::Weak<PetMonster>& weak : mMyArenaPets) {
    PetMonster* pet = weak.get();
    // The pet that the character has out as his own battle pet stays in the scene, even if it
    // fought in the arena.
    if (!pet || pet == battlePet) continue;
    pet->MonsterAIStop();
    SceneManager::objLeaveScene(pet);
    pet->activeBoneAnimation();
    pet->deleteSkillColdingCellList();
    pet->deleterefreshHpSchedule();
  }
  // With the list emptied, a second call does nothing. That matters because both the result tip's
  // button and the leaving of the copy call this.
  mMyArenaPets.clear();
}

// Queries

bool PetArenaMgr::isMyPetsInList() const {
  return std::any_of(mFormation.begin(), mFormation.end(), [](int id) { return id != 0; });
}

// Empty places hold 0, so without the first test a pet id of 0 would be found in a formation with
// a gap.
bool PetArenaMgr::isInFormation(int petId) const {
  return petId != 0 && std::find(mFormation.begin(), mFormation.end(), petId) != mFormation.end();
}

namespace {

PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }

void hander_ack_get_petpvp_data(const ack_get_petpvp_data& answer) {
  arena().ackGetPetArenaData(answer);
  // Released here and not in ackGetPetArenaData, which returns early on an error or when there are
  // no awards.
  Utils::unLockTcpMsg(RequestLock::PetPvpData);
}

void hander_ack_edit_petpvp_formation(const ack_edit_petpvp_formation& answer) {
  arena().ackEditPetFormation(answer.errorCode, answer.petIds);
}

void hander_ack_search_petpvp_enemy(const ack_search_petpvp_enemy& answer) { arena().ackSearchPetArenaEnemy(answer); }

// The start lets go of its own lock first, then of the search's, whatever its code.
void hander_ack_begin_petpvp(const ack_begin_petpvp& answer) {
  Utils::unLockTcpMsg(RequestLock::BeginPetPvp);
  Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
  PetArenaMgr::ackBeginPetArena(answer.errorCode);
}

void hander_ack_commit_petpvp_battle_report(const ack_commit_petpvp_battle_report& answer) {
  arena().ackPetArenaResult(answer);
}

void hander_ack_get_item_by_consum_petpvp_point(const ack_get_item_by_consum_petpvp_point& answer) {
  arena().ackBuyItem(answer.errorCode, answer.pointsSpent);
}

const GamePacketHandlers<hander_ack_get_petpvp_data, hander_ack_edit_petpvp_formation, hander_ack_search_petpvp_enemy,
                         hander_ack_begin_petpvp, hander_ack_commit_petpvp_battle_report,
                         hander_ack_get_item_by_consum_petpvp_point>
    handlers;

}  // namespace
