#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "protocol/records/Pet.h"

class PetMonster;
struct ack_get_petpvp_data;
struct ack_search_petpvp_enemy;
struct ack_commit_petpvp_battle_report;

/// The pet arena: the player's standing, the formation of pets that fights there, the opponent found by the last
/// search and the pets of the fight under way. It asks the server, applies its answers, enters the arena and tells the
/// outcome. The state changes when the server agrees, so a refusal loses nothing. Main thread only.
class PetArenaMgr {
 public:
  /// The pet arena of the game under way; null while there is none.
  static inline PetArenaMgr* mCurrent = nullptr;

  static constexpr int kArenaSceneId = 501222;

  virtual ~PetArenaMgr() = default;

  // Requests. One with a lock is dropped while an earlier one of its kind waits for its answer.

  /// The formation, in the burst after the login; its answer is not read.
  static void reqGetMyPetList();
  /// Opens the arena screen with fresh data.
  static void reqGetPetArenaData();
  static void reqEditPetFormation(const std::vector<int>& petIds);
  /// `first` is 1 from the arena screen. With no pet in the formation, a tip asked at `at`, over the button pressed
  /// (the window's middle by default), and nothing sent.
  void reqSearchPetArenaEnemy(int first, engine::Point at = {}) const;
  /// The opponent panel is gone: the server stops holding the opponent.
  static void notifyClosePetArenaUI();
  void reqBeginPetArena() const;
  static void reqPetArenaResult(int won);
  /// With fewer points than the item's price, a tip and nothing sent.
  void reqBuyItem(int itemId, int count) const;

  // Answers

  void ackGetPetArenaData(const ack_get_petpvp_data& answer);
  void ackEditPetFormation(int result, const std::vector<int>& petIds);
  void ackSearchPetArenaEnemy(const ack_search_petpvp_enemy& answer);
  static void ackBeginPetArena(int result);
  void ackPetArenaResult(const ack_commit_petpvp_battle_report& answer) const;
  void ackBuyItem(int result, int spent);

  // The fight

  /// Into the arena scene, from the town that is remembered as the way back.
  void enterPetArena();
  void petArenaWin();
  void petArenaLose();
  void petArenaGiveUp();
  /// The character's pet that stands at formation place `place` (from 0); null for an empty place, one past the
  /// formation, or a pet that the character no longer has.
  PetMonster* formationPet(int place) const;
  /// The opponent's pet at `index` of the search answer; null past the list or for an empty record.
  const obj_petBattleProp* enemyPet(int index) const;
  void addMyArenaPet(PetMonster* pet);
  const std::vector<engine::Weak<PetMonster>>& myArenaPets() const { return mMyArenaPets; }
  /// The player's pets in the fight, the fallen ones included.
  int getMyPetsHP() const;
  /// The monsters of the main character's scene that stand.
  static int getEnemyPetsHP();
  /// As the fight ends: the placed pets leave the scene, and all but the battle pet stop.
  void takePetsOutOfScene();

  // Queries

  bool isMyPetsInList() const;
  /// Whether the pet stands in the formation.
  bool isInFormation(int petId) const;

  int getPoint() const { return mPoint; }
  void setPoint(int points) { mPoint = points; }
  int getRank() const { return mRank; }
  void setRank(int rank) { mRank = rank; }
  int getEnemyRank() const { return mEnemyRank; }
  void setEnemyRank(int rank) { mEnemyRank = rank; }
  int getArenaLvl() const { return mArenaLvl; }
  void setArenaLvl(int level) { mArenaLvl = level; }
  int getPvptimes() const { return mPvpTimes; }
  void setPvptimes(int times) { mPvpTimes = times; }
  int getWintimes() const { return mWinTimes; }
  void setWintimes(int times) { mWinTimes = times; }
  int getLosetimes() const { return mLoseTimes; }
  void setLosetimes(int times) { mLoseTimes = times; }
  int getPvpLvl() const { return mPvpLvl; }
  void setPvpLvl(int level) { mPvpLvl = level; }
  const std::vector<int>& getFormation() const { return mFormation; }
  const std::vector<int>& getHistory() const { return mHistory; }
  int getEnemyId() const { return mEnemyId; }
  const std::string& getEnemyName() const { return mEnemyName; }
  /// The opponent's arena tier.
  int getEnemyArenaLvl() const { return mEnemyArenaLvl; }
  const std::vector<obj_petBattleProp>& getEnemyPets() const { return mEnemyPets; }
  int getWon() const { return mWon; }
  int getMyAllPetsHP() const { return mMyPetsHp; }
  void setMyAllPetsHP(int hp) { mMyPetsHp = hp; }
  int getEnemyAllPetsHP() const { return mEnemyPetsHp; }
  void setEnemyAllPetsHP(int hp) { mEnemyPetsHp = hp; }

 private:
  void reportOutcome(int won);

  int mPoint = 0;
  int mRank = 0;
  int mEnemyRank = 0;
  int mArenaLvl = 0;
  int mPvpTimes = 0;
  int mWinTimes = 0;
  int mLoseTimes = 0;
  int mPvpLvl = 0;
  std::vector<int> mFormation;  ///< pet ids by place; 0 for an empty place
  std::vector<int> mHistory;    ///< the last fights' point changes, as the server keeps them
  int mEnemyId = 0;
  int mEnemyValue1 = 0;
  std::string mEnemyName;
  int mEnemyValue2 = 0;
  int mEnemyArenaLvl = 0;
  int mWon = 0;
  std::vector<obj_petBattleProp> mEnemyPets;
  std::vector<engine::Weak<PetMonster>> mMyArenaPets;
  int mMyPetsHp = 0;
  int mEnemyPetsHp = 0;
};
