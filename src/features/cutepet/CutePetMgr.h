#pragma once

#include <memory>
#include <vector>

#include "protocol/records/Pet.h"

class BackBag;
struct ack_cutepetBag;
struct notify_cutepetBag;

/// Told when the server agreed to a change of a cute pet, for the alliance screen that shows the pets. `index` is
/// the pet's row for a take-on or take-off; `bonusKind` the feeding's bonus (1 common, 2 super) when it gave no level.
struct CutePetChanged {
  enum What { kActivated, kTakenOn, kTakenOff, kFed, kLevelled, kStageFailed, kStageRaised };
  What what = kActivated;
  int modelId = 0;
  int index = 0;
  int bonusKind = 0;
};

/// The player's cute pets, the companions that follow the hero: the owned ones, the one taken on, and the bag of
/// their materials. It asks the server and takes its answers; what it changes, it changes when the server agrees.
/// Main thread only.
class CutePetMgr {
 public:
  /// The cute pets of the game under way; null while there is none.
  static inline CutePetMgr* mCurrent = nullptr;

  /// Grids of the materials' bag until the server says how many.
  static constexpr int kBagGrids = 84;

  CutePetMgr();
  ~CutePetMgr();

  // Requests

  static void reqCutePetList();
  static void reqActivateCutpet(int modelId);
  /// `index` is the mode row's "index".
  static void reqTakeonCutpet(int modelId, int index);
  static void reqTakeoffCutpet(int index);
  /// One feeding.
  static void reqCutepetLvlUp(int modelId);
  /// Feeding all the materials at hand.
  static void reqCutepetAllLvlUp(int modelId);
  static void reqCutepetStageUp(int modelId);
  static void reqCutepetBag();
  static void reqCutepetBagSort();

  // Answers, with a result of 0

  /// The one taken on is made and follows the hero; of two taken on, the later.
  void ackCutePetList(const std::vector<cute_pet_info>& list);
  void ackActivateCutpet(int modelId, const std::vector<cute_pet_info>& list);
  void ackTakeonCutpet(int modelId, int index);
  /// The cute pet leaves the hero, whether its screen is open or not.
  void ackTakeoffCutpet(int index);
  /// `bonusKind` 1 or 2 tells a lucky feeding, common or super.
  void ackCutepetLvlUp(int modelId, int level, int exp, bool levelled, int bonusKind);
  void ackCutepetAllLvlUp(int modelId, int level, int exp, bool levelled);
  /// The stage held already: the chance is kept. A higher stage: stage and chance are kept, the pet is made anew if
  /// it is taken on, and the tower forgets its choices of the model. A lower one changes nothing.
  void ackCutepetStageUp(int modelId, int stage, float chance);
  /// Grids at or beyond the count are skipped; a count below 0 reads as 0.
  void ackCutepetBag(const ack_cutepetBag& answer);
  void notifyCutepetBag(const notify_cutepetBag& notice);

  // Queries

  bool isActiveCutePet(int modelId) const;
  bool isOwnerCutePet(int modelId, int stage) const;
  /// The last owned one of the model; an empty record (model 0) when none is owned.
  cute_pet_info findWakeCutePetDatasById(int modelId) const;
  /// The first one taken on; an empty record when none is.
  cute_pet_info getActiveCutePet() const;
  const std::vector<cute_pet_info>& getWakeCutePetDatas() const { return mCutePets; }
  int getTakenOnModelId() const { return mTakenOnModelId; }
  /// The battle force of a mode at a level, from its row's properties; 0 without a row.
  static int calCutePetPro(int modelId, int level);
  /// That of every owned one at its level.
  int calAllCutePetPro() const;

  /// What activating a cute pet asks of the player, as the server last told: the friendship and the alliances.
  void setRoleValues(int friendship, int allianceCount);
  int getFriendship() const { return mFriendship; }
  int getAllianceCount() const { return mAllianceCount; }
  BackBag& bag() const { return *mBag; }

 private:
  /// Makes the creature of the cute pet and gives it to the hero.
  static void followHero(const cute_pet_info& pet);

  std::vector<cute_pet_info> mCutePets;
  int mTakenOnModelId = 0;
  int mFriendship = 0;
  int mAllianceCount = 0;
  std::unique_ptr<BackBag> mBag;
};
