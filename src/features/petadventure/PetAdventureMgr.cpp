/*
 * Carries a run from the request to enter, through the pet's time in the scene, to the report of
 * its end. Packet handlers pass the server's answers to the current manager or store them on the
 * character. An entry request takes a lock which the answer releases; an accepted entry changes
 * the scene, and the fighting pet joins once the character is there. mFightPetId and mIsRobotPet
 * belong together, since the flag decides whether the id names an own pet or a robot's template.
 * The rented robot is made on joining the scene from a record that the server sent earlier.
 */
#include "features/petadventure/PetAdventureMgr.h"

#include <algorithm>
#include <iterator>

#include "common/Format.h"
#include "common/Log.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "features/petadventure/PetAdventureEvents.h"
#include "features/petadventure/PetAdventureUI.h"
#include "features/petelite/PetElite.h"
#include "hooks/Events.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum Text {
  kTextBought = 66685,
  kTextNoRunsLeft = 66686,
  kTextCannotEnter = 69823,
  kTextNoRentsLeft = 69824,
};

// Refusals that have a text of their own; other codes are shown through World::showError.
enum EnterError { kRefused = 1, kNoRunsLeft = 44, kNoRentsLeft = 45 };

constexpr int kNameFontSize = 22;

PetAdventureMgr* adventure() { return PetAdventureMgr::mCurrent; }

void hander_ack_begin_petAdventure(const ack_begin_petAdventure& answer) {
  if (PetAdventureMgr* manager = adventure()) manager->ackEnterPetAdventureCopy(answer.errorCode, answer.sceneId);
}

void hander_ack_petadventure_temporaryactcopy_time(const ack_petadventure_temporaryactcopy_time& answer) {
  if (PetAdventureMgr* manager = adventure()) manager->getPetAdventureTemporaryActCopy(answer.serverTime);
}

void hander_notify_petAdventurerRobotPet_prop_info(const notify_petAdventurerRobotPet_prop_info& notice) {
  if (PetAdventureMgr* manager = adventure()) manager->setRentedPetProp(notice.pet);
}

void hander_notify_syn_petadventuretimes(const notify_syn_petadventuretimes& notice) {
  if (!World::mMainRole) return;
  // Stored before it is published, so a listener that reads the character finds the new number.
  World::mMainRole->setPetAdventureTimes(notice.times);
  events::publish(PetAdventuresLeft{notice.times});
}

void hander_notify_syn_petadventurerobotpetrenttimesremain(
    const notify_syn_petadventurerobotpetrenttimesremain& notice) {
  if (World::mMainRole) World::mMainRole->setPetAdventureRobotPetTimes(notice.times);
}

/// The entries left follow in the server's notice; this tells the purchases made today. A refusal that the table lacks
/// is shown as the server's error, and stores nothing.
void hander_ack_buy_petadventuretimes(const ack_buy_petadventuretimes& answer) {
  if (!tellEntryPurchase(answer.errorCode, answer.costType, answer.cost, kTextBought)) return;
  if (World::mMainRole) World::mMainRole->setPetAdventureBuyTimes(answer.boughtTimes);
}

const GamePacketHandlers<hander_ack_begin_petAdventure, hander_ack_petadventure_temporaryactcopy_time,
                         hander_notify_petAdventurerRobotPet_prop_info, hander_notify_syn_petadventuretimes,
                         hander_notify_syn_petadventurerobotpetrenttimesremain, hander_ack_buy_petadventuretimes>
    handlers;

// Gives 0 for an entry that cannot be selected and for a pet that is no longer found, so such
// entries sort behind those with any positive force.
int forceOf(const CurPetData& entry) {
  if (!entry.selectable || !World::mMainRole) return 0;
  const PetMonster* pet = World::mMainRole->getPetByID(entry.petInstId);
  return pet ? pet->getBattleForce() : 0;
}

}  // namespace

// Recommendation outweighs force: a recommended pet of 500 comes before another of 900. With equal
// force the entry that cannot be selected goes first. Two entries alike in all three compare false
// both ways, which std::sort requires.
bool CurPetCompare::operator()(const CurPetData& a, const CurPetData& b) const {
  if (a.recommended != b.recommended) return a.recommended;
  const int forceA = forceOf(a);
  const int forceB = forceOf(b);
  if (forceA != forceB) return forceA > forceB;
  return !a.selectable && b.selectable;
}

// Requests

void PetAdventureMgr::reqEnterPetAdventureCopy(int sceneId, int petId, int again, int rented) {
  // A second tap before the answer ends here and sends nothing; ackEnterPetAdventureCopy releases
  // the lock.
  if (!Utils::lockTcpMsg(RequestLock::BeginPetAdventure)) return;
  req_begin_petAdventure request;
  request.sceneId = sceneId;
  request.petId = petId;
  request.again = again;
  request.rented = rented;
  Tcp::send(request);
}

void PetAdventureMgr::reqFinishPetAdventureCopy(int sceneId, int stars, int kills, int success, int rented) {
  req_finish_petAdventure request;
  request.sceneId = sceneId;
  request.rented = rented;
  // Read from the present choice, not passed in, so the report has to be sent before anything
  // changes mFightPetId, as comeAgain does after a rental.
  request.petId = mFightPetId;
  request.stars = stars;
  request.monstersKilled = kills;
  request.cleared = success;
  Tcp::send(request);
}

void PetAdventureMgr::reqServerTime() { Tcp::send(req_petadventure_temporaryactcopy_time{}); }

// Answers

void PetAdventureMgr::ackEnterPetAdventureCopy(int result, int sceneId) {
  // The manager lets go of the last run's robot on any answer; addFigtingPetToScene makes the next
  // one.
  mRentedPet = nullptr;
  // Released before the result is looked at, so that the player can try again after a refusal.
  Utils::unLockTcpMsg(RequestLock::BeginPetAdventure);
  // The player is told why; the screen, the choice and the entries stay as they were.
  constexpr ErrorText kRefusals[] = {
      {kRefused, kTextCannotEnter}, {kNoRunsLeft, kTextNoRunsLeft}, {kNoRentsLeft, kTextNoRentsLeft}};
  if (result != 0) {
    const auto* listed = std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                      [result](const ErrorText& refusal) { return refusal.code == result; });
    // Code 44 finds its row and shows the text about runs; a code that is not listed, such as 7,
    // goes to showError.
    return listed != std::end(kRefusals) ? failTip(listed->textId) : World::showError(result);
  }
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Tested before any layer is closed, so a missing row leaves the player on the present screen.
  if (!scene) return engine::reportFault("scene.ini has no row {}", sceneId);
  closeBattleResults();
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  CoreSide& game = coreSide();
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

// The run

PetMonster* PetAdventureMgr::getFightingPet() const {
  // A rental never falls back to an own pet: the result is null until the robot has been created.
  if (mIsRobotPet) return mRentedPet.get();
  if (mFightPetId == 0 || !World::mMainRole) return nullptr;
  return World::mMainRole->getPetByID(mFightPetId);
}

void PetAdventureMgr::addFigtingPetToScene() {
  MainRole* role = World::mMainRole;
  if (!role) return;
  PetMonster* pet = nullptr;
  if (mIsRobotPet) {
    // Built from the record kept by setRentedPetProp, so the server's notice must have arrived
    // before the scene is joined.
    mRentedPet = PetMonster::create(mRentedPetProp);
    pet = mRentedPet.get();
    if (!pet) {
      Log::error("the robot pet of template {} has no rows", mRentedPetProp.templateId);
      return;
    }
    pet->setOriginalSpeed(static_cast<int>(pet->getSpeed()));
  } else {
    pet = getFightingPet();
  }
  if (!pet) return;
  // Owner, state, scene id and visibility are set first, because objJoinScene is handed nothing
  // but the pet.
  pet->setOwner(role);
  pet->resetPetState();
  pet->setSceneID(role->getSceneID());
  pet->setIsNeedShow(true);
  pet->setVisible(true);
  SceneManager::objJoinScene(pet);
  pet->showNameOverHead(UIMgr::getColorfromInI(pet->mQuality), kNameFontSize);
  pet->starIncrHP();
  pet->setGroupInfor(eGroupType::Player, eTeamMateAffect::Yes, eEnemyBeAtk::Yes);
}

void PetAdventureMgr::activeFightingPetBoneAnimation() {
  if (mIsRobotPet) return;
  PetMonster* pet = getFightingPet();
  // The battle pet is passed over and stays in the scene.
  if (!pet || pet->getIsBattlePet()) return;
  // The AI is stopped before the pet leaves the scene; its cooldown list and its timer for
  // restoring health are removed after that.
  pet->MonsterAIStop();
  SceneManager::objLeaveScene(pet);
  pet->activeBoneAnimation();
  pet->deleteSkillColdingCellList();
  pet->deleterefreshHpSchedule();
}

void PetAdventureMgr::comeAgain(int sceneId) {
  // Runs while mIsRobotPet still describes the run that ended. With the flag already cleared, the
  // robot's template id would be looked up as an own pet's instance id.
  activeFightingPetBoneAnimation();
  if (mIsRobotPet) {
    // A rental is for one run: the next goes with the first pet of the character's own.
    getBattleDescPetList(sceneId);
    mIsRobotPet = false;
    // The list is sorted, so its first entry is the strongest recommended pet, or the strongest of
    // the others if none is recommended; 0 means that the character has no pet.
    mFightPetId = mBattlePetList.empty() ? 0 : mBattlePetList.front().petInstId;
  }
  // The 1 marks a repeated run, and the 0 says that the pet is not rented, which holds here in
  // either case.
  reqEnterPetAdventureCopy(sceneId, mFightPetId, 1, 0);
}

// Raises each grown stat of the robot's table row by growth * e and has the battle force worked
// out from the result. With a robot growth of 2 and a template rate of 1.5, e is 3, so an attack
// of 100 with a growth of 20 becomes 160.
int PetAdventureMgr::getPetAdventureRobotPetBattale(int sceneId, int petTpltId) {
  const PetAdventureRobotPetsForRentCfgDef* robot =
      PetAdventureRobotPetsForRentCfg::getPetAdventurePetRobotCfgDef(sceneId);
  const PetCfgDef* tplt = PetCfg::getCfg(petTpltId);
  const MonsterCfgDef* monster = tplt ? MonsterCfg::getCfg(tplt->getMonsterTpltID()) : nullptr;
  // A missing pet template leaves monster null as well, so this test also covers the later use of
  // tplt.
  if (!robot || !monster) {
    Log::error("no robot of pet {} for the pet adventure {}", petTpltId, sceneId);
    return 0;
  }
  const BattleProp& base = robot->prop;
  const PetGrowthVal growth = PetCfg::getGrowthVal(monster->getGrowthType(), base.getLvl());
  const float e = static_cast<float>(robot->growth) * tplt->getGrowthRate();
  // Works on a copy, which keeps the table row unchanged and carries over the values that do not
  // grow, such as the level.
  BattleProp prop = base;
  // The cast cuts the fraction off: 110.5 becomes 110.
  prop.setAtk(static_cast<int>(static_cast<float>(base.getAtk()) + growth.atk * e));
  prop.setDef(static_cast<int>(static_cast<float>(base.getDef()) + growth.def * e));
  prop.setMaxHp(static_cast<int64_t>(static_cast<float>(base.getMaxHp()) + growth.hp * e));
  prop.setHit(base.getHit() + growth.hit * e);
  prop.setDodge(base.getDodge() + growth.dodge * e);
  prop.setCri(base.getCri() + growth.cri * e);
  prop.setBeatCri(static_cast<int>(static_cast<float>(base.getBeatCri()) + growth.beatCri * e));
  prop.setCriHurt(static_cast<int>(static_cast<float>(base.getCriHurt()) + growth.criHurt * e));
  prop.setTenacity(static_cast<int>(static_cast<float>(base.getTenacity()) + growth.tenacity * e));
  prop.setHolyHurt(static_cast<int>(static_cast<float>(base.getHolyHurt()) + growth.holyHurt * e));
  prop.setHolyDef(static_cast<int>(static_cast<float>(base.getHolyDef()) + growth.holyDef * e));
  return calcPetBattleForce(&prop);
}

// Rebuilds the list from nothing; without a character it stays empty.
void PetAdventureMgr::getBattleDescPetList(int sceneId) {
  mBattlePetList.clear();
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const std::vector<int> recommended = PetAdventureCfg::getCurPetAdventureData(sceneId);
  // Each own pet of a recommended template gets an entry, so two pets of one template give two
  // entries.
  for (const int tpltId : recommended) {
    for (const auto& pet : role->getPetList()) {
      if (pet && pet->mPetTpltID == tpltId) mBattlePetList.push_back({pet->getServerInstID(), tpltId, true, true});
    }
  }
  // The remaining pets follow with template 0, which marks them as not recommended.
  for (const auto& pet : role->getPetList()) {
    if (pet && std::find(recommended.begin(), recommended.end(), pet->mPetTpltID) == recommended.end())
      mBattlePetList.push_back({pet->getServerInstID(), 0, true, false});
  }
  // Decides the final order: within each group force counts, not the order in which the entries
  // were added. std::sort promises no order among entries that compare equal.
  std::sort(mBattlePetList.begin(), mBattlePetList.end(), CurPetCompare());
}
