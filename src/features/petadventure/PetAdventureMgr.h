#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "protocol/records/Pet.h"

class PetMonster;

/// One pet offered for a run, as the copies' again-after-a-rental takes it. Copied by value.
struct CurPetData {
  int petInstId = 0;          ///< the pet's instance id among the player's pets
  int recommendedTpltId = 0;  ///< the recommended template that it matched; 0 for a pet that is not recommended
  bool selectable = true;
  bool recommended = false;
};

/// The order of the offered pets: the recommended first, then by battle force, strongest first.
struct CurPetCompare {
  bool operator()(const CurPetData& a, const CurPetData& b) const;
};

/// The pet adventure: copies fought by the character beside one pet, its own or a robot rented for the run. It holds
/// the copy and the pet that the adventure screen chose, the server's time for the activity copies, and the rented
/// robot; it asks to enter and to finish a copy and puts the fighting pet into the copy's scene. The choice changes
/// when the screen writes it; a run begins when the server agrees to the entry. Main thread only.
class PetAdventureMgr {
 public:
  /// The pet adventure of the game under way; null while there is none.
  static inline PetAdventureMgr* mCurrent = nullptr;

  // Requests

  /// Dropped while an earlier entry waits for its answer.
  void reqEnterPetAdventureCopy(int sceneId, int petId, int again, int rented);
  /// Tells how a run ended; the chosen pet goes with it.
  void reqFinishPetAdventureCopy(int sceneId, int stars, int kills, int success, int rented);
  /// Asks for the server's time, which decides the activity copies that are open.
  static void reqServerTime();

  // Answers

  /// A refusal is shown and changes nothing; else the copy is entered at its entry point.
  void ackEnterPetAdventureCopy(int result, int sceneId);
  void getPetAdventureTemporaryActCopy(int serverTime) { mServerTime = serverTime; }
  void setRentedPetProp(const obj_petBattleProp& record) { mRentedPetProp = record; }

  // The run

  /// The rented robot, else the character's chosen pet; null for none.
  PetMonster* getFightingPet() const;
  /// As the copy's scene is entered: the fighting pet joins the character's side. Nothing without one.
  void addFigtingPetToScene();
  /// As the run ends: a pet of the character's other than its battle pet leaves the scene and gets its skeleton's
  /// timer back. Nothing for a rented robot.
  void activeFightingPetBoneAnimation();
  /// The victory panel's "again": the same copy with the same pet, or after a rental with the first own pet.
  void comeAgain(int sceneId);

  /// The battle force that the screen shows for the robot of `petTpltId` rented in `sceneId`; 0 without its rows.
  static int getPetAdventureRobotPetBattale(int sceneId, int petTpltId);
  /// The character's pets offered for `sceneId`: those of its recommended templates, in their order, then the rest.
  void getBattleDescPetList(int sceneId);
  const std::vector<CurPetData>& battlePets() const { return mBattlePetList; }

  int mAdventureSceneId = 0;  ///< the copy chosen on the screen
  int mFightPetId = 0;        ///< an own pet's instance id, or the robot's pet template id when mIsRobotPet; 0 for none
  int mServerTime = 0;
  bool mIsRobotPet = false;

 private:
  std::vector<CurPetData> mBattlePetList;
  obj_petBattleProp mRentedPetProp;
  engine::Handle<PetMonster> mRentedPet;
};
