#pragma once

#include <vector>

class PetMonster;
struct ack_get_petidlist_copy;

/// One pet chosen for the pet elite copy. Copied by value.
struct PetEliteInfor {
  int getPetId() const { return PetId; }
  void setPetId(int id) { PetId = id; }
  bool getPetIsDead() const { return PetIsDead; }
  void setPetIsDead(bool dead) { PetIsDead = dead; }

  int PetId = 0;           ///< the pet's instance id among the player's pets
  bool PetIsDead = false;  ///< the pet has died in the current run
};

/// The pet elite copy, fought by the player's pets alone: which pets the player has chosen in the copy chooser, which
/// have fought already, which have died in the current run; and the requests that list, enter and finish the copies.
/// The chosen pets change when the server's list arrives and when the player touches a pet in the chooser; the run
/// begins when the server agrees to the entry. Main thread only.
class PetEliteMgr {
 public:
  /// The pet elite copy of the game under way; null while there is none.
  static inline PetEliteMgr* mCurrent = nullptr;

  /// The pets needed for a character of `level`: 1 below the first of the two limit levels, 3 from the second on,
  /// else 2.
  static int petsNeededAt(int level);

  int getPetNeedNum() const { return mPetNeedNum; }
  void setPetNeedNum(int count) { mPetNeedNum = count; }
  const std::vector<PetEliteInfor>& getCurPetList() const { return mCurPetList; }
  int getCurPetListSize() const { return static_cast<int>(mCurPetList.size()); }
  const std::vector<int>& fightedPets() const { return mFoughtPetList; }

  // Requests. Each is dropped while an earlier one of its kind waits for its answer.

  /// Asks for the pets last chosen; the answer opens the chooser.
  void reqShowPetEliteUI();
  /// Sends the chosen pets, in their order. With none chosen, a tip and nothing sent.
  void reqIntoPetEliteCopy(int sceneId, bool again);
  /// Only takes the entry's lock: false when an entry is in flight.
  bool readyIntoPetElitetCopy(int sceneId, int again);
  void reqLeavePetEliteCopy(bool success, int stars, int sceneId, int kills);

  // Answers

  /// Replaces the chosen pets with the server's, all alive.
  void ackShowPetEliteUI(const ack_get_petidlist_copy& answer);
  void fillHasFightedPet(const std::vector<int>& petIds) { mFoughtPetList = petIds; }
  /// A refusal is shown and changes nothing; else the copy is entered at its entry point.
  void ackIntoPetEliteCopy(int result, int sceneId);
  /// Opens the copy chooser on every pet elite copy, unless it is open.
  static void openPetEliteChooser();

  // Choosing, in the open chooser

  /// Takes a chosen pet out, or chooses one more. Nothing when the chooser is closed.
  void holdPetBeFight(int petId);
  /// Recomputes the number needed; true when that many are chosen, and no more may be.
  bool choosePetIsMore();
  bool bHaveThisPet(int petId) const;
  bool petHasFighted(int petId) const;

  // The run

  /// The character's pet for the chosen pet at `index`; null past the list or for a pet that the character no
  /// longer has.
  PetMonster* getPetBeFight(int index) const;
  /// True also for a pet that is not chosen.
  bool petIsDead(int petId) const;
  void setPetDeadedState(int petId);
  void clearPetDeadState();
  /// True when no chosen pet is alive, also when none is chosen.
  bool petEliteActivityIsFail() const;
  /// The first chosen pet alive that the character has, which the camera follows; null when none.
  PetMonster* getCameraControlObj() const;
  /// As a run ends: the chosen pets flinch again, and all but the battle pet stop, leave the scene, get their
  /// skeleton's timer back and forget their cool-downs and regeneration.
  void takePetsOutOfScene() const;
  /// One of the chosen pets fell: the run is lost, and its failure panel opens, when none is left standing.
  void petFell(int petId);

 private:
  PetEliteInfor* find(int petId);
  const PetEliteInfor* find(int petId) const;
  static void refreshChooserIcons();

  int mPetNeedNum = 1;
  std::vector<int> mFoughtPetList;
  std::vector<PetEliteInfor> mCurPetList;
};
