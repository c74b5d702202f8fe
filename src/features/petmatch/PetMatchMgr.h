#pragma once

#include <string>
#include <vector>

struct obj_casino_pet;

/// One pet of the pet match, as the server describes it and as the match screen places it. Copied by value.
struct CasinoPet {
  int mPetId = 0;        ///< the pet's id in the match; the key of every lookup
  int mTemplateId = 0;   ///< its row of the pet table, whose monster gives the picture
  std::string mCaption;  ///< the first text of the record: what the caption under its place shows
  std::string mName;     ///< the second text: the name that the wager prompt shows, with colour codes
  int mExtra = 0;        ///< the record's fifth field, kept as it came
  int mShownPetId = 0;
  std::string mShownName;
  int mWagerCount = 0;  ///< the wagers that it has drawn
  std::string mShownDetail;
  int mEntrantSlot = -1;  ///< its place in the first round, from 0; -1 until the screen places it
};

/// The pet match: the pets of the current bracket, the requests of the match screen, and their answers, which go to
/// that screen while it is open. Main thread only.
class PetMatchMgr {
 public:
  /// The pet match of the game under way; null while there is none.
  static inline PetMatchMgr* mCurrent = nullptr;

  enum Currency { kDiamonds = 1, kGold = 2 };

  virtual ~PetMatchMgr() = default;

  static void reqPetMatchDatas();
  static void reqPetMatchCasinoWager(int petId, int amount, int currency);
  static void reqPetMatchCasinoThief();
  static void reqCurrentHistory();

  /// Status 0 appends the pets (a second answer appends again) and lays the match out on the open screen; 1 and 2
  /// tell the open screen that the match has not begun or that there is none today.
  void ackPetDatas(int status, const std::vector<obj_casino_pet>& pets, const std::vector<std::string>& rounds,
                   int myPet, int myAmount, const std::vector<int>& times, int flag);
  static void ackPetMatchCasinoWager(int result, int petId, int amount);
  static void ackPetMatchCasinoThief(int result);
  /// "pet:count" pairs separated by ";": each count goes to the last record of its pet. Others are skipped.
  void ackCurrentHistory(const std::string& text);

  /// Null for an index outside the list.
  CasinoPet* getPetMatchDataByIndex(int index);
  /// The LAST record of that pet, or null.
  CasinoPet* getPetMatchDataByPetId(int petId);
  /// The position of the FIRST record of that pet, or -1.
  int getPetMatchDataIndex(int petId) const;
  int getPetMatchDataSize() const { return static_cast<int>(mPets.size()); }
  void clearData() { mPets.clear(); }

 private:
  std::vector<CasinoPet> mPets;  ///< in the order of arrival
};
