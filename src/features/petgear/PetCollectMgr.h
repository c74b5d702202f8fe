#pragma once

#include <array>
#include <vector>

#include "config/pet/IllustrationsCfg.h"

/// Whether a reward of the album waits: nothing yet, ready to claim, or claimed.
enum class IllustrationsState : int { None = 0, Claimable = 1, Claimed = 2 };

/// What the player has of one pet of the album.
struct IllustraData {
  static constexpr int kQualities = 3;
  static constexpr int kRewards = 4;  ///< one for each quality, and the last for all three

  int mId = 0;                               ///< the pet's monster template, the id of its album row
  std::array<int, kQualities> mCollected{};  ///< 1 where a pet of that quality has been had
  std::array<IllustrationsState, kRewards> mAwardStates{};

  int collectedCount() const;
  bool hasClaimable() const;
};

struct obj_illustrationsInfo;

/// The album of pets: one record for each pet that the server reported, in the order it came. The server fills it
/// after the login and tells each pet of a new quality; the album screen claims the rewards through it. Main thread.
class PetCollectMgr {
 public:
  /// The pet album of the game under way; null while there is none.
  static inline PetCollectMgr* mCurrent = nullptr;

  void reqIllustrationsList(int type);
  /// Sends nothing while a claim is unanswered.
  void reqIllustrationsReward(int id, int column);

  /// Appends the records: lists are not merged.
  void ackIllustrationsList(const std::vector<obj_illustrationsInfo>& list);
  /// A column outside 0 to 3 shows the tip and changes nothing.
  void ackIllustrationsReward(int id, int column, int result);
  /// A pet of that quality (0 to 2) arrived. Another quality is logged and changes nothing.
  void notifyIllustrationsReward(int id, int quality);

  IllustraData* getPetCollectInforByID(int id);
  std::vector<IllustraData> getAllPetCollectData() const { return mData; }
  /// The records whose album row is of that type, in list order.
  std::vector<IllustraData*> getPetCollectDatasByType(IllustrationsType type);
  bool checkHasPetCollectAwardByType(IllustrationsType type);
  bool checkHasPetCollectAward() const;

 private:
  std::vector<IllustraData> mData;
};
