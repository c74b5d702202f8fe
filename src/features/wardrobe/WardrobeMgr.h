#pragma once

#include <map>
#include <vector>

#include "armature/ChangeClothUtils.h"
#include "config/Property.h"

struct ack_puton_fashion;
struct ack_takeoff_fashion;
struct ack_wardrobe_info;
struct obj_fashion_info;

/// Told when an outfit of the wardrobe changed: the bag's list of outfits shows its cell anew.
struct WardrobeFashionChanged {
  int fashionId = 0;
};

/// Told as the wardrobe's level and experience arrive, while the manager still holds the old ones: the bag counts
/// from those up to these.
struct WardrobeLevelArriving {
  int level = 0;
  int exp = 0;
};

/// Told once the manager holds the wardrobe's new level and experience.
struct WardrobeLevelChanged {
  int level = 0;
  int exp = 0;
};

/// One outfit of the wardrobe. As it is constructed, it stands for none.
struct FashionData {
  enum State { kOwned = 0, kExpired = 1, kNotOwned = 2 };
  enum SortKey { kSortOriginal = 0, kSortOwned = 2, kSortExpired = 3, kSortNotOwned = 10 };
  static constexpr int kNeverExpires = -1;

  bool operator==(const FashionData&) const = default;

  int id = 0;  ///< of its item
  State state = kNotOwned;
  int expiry = kNeverExpires;  ///< in seconds, on the clock of coreSide().getFashTimerCount()
  SortKey sortKey = kSortNotOwned;
};

/// The outfits that the main role could wear as its body, its weapon and its town body; which of them it owns, and
/// which it wears. Any other body part has none. Main thread only.
class WardrobeMgr {
 public:
  /// The wardrobe of the game under way; null while there is none.
  static inline WardrobeMgr* mCurrent = nullptr;

  /// For the job and sex of the character that is being played.
  WardrobeMgr();
  WardrobeMgr(ObjJob job, ObjSex sex);

  static std::vector<int> getAllFashionID();
  /// The body that such a character starts with, or 0.
  static int getOriginalFashion(ObjJob job, ObjSex sex);
  /// The look of the main role's real weapon.
  static int getWeapModelByMainRole();
  static FashionData getFashinDataByObjFasionInfo(const obj_fashion_info& info);

  ZORQ_PROPERTY(int, CurrentBodyFashion)
  ZORQ_PROPERTY(int, CurrentWeaponFashion)
  ZORQ_PROPERTY(int, CurrentCityBodyFashion)  // 0 for none
  ZORQ_PROPERTY(int, WardrobeLvl)
  ZORQ_PROPERTY(int, WardrobeExp)

  /// By rank: the default first, then those owned, those expired, and those not owned; among equals, as they were.
  void sortFashionData(BodyPart part);
  int getFashionModelCount(BodyPart part) const;
  FashionData getFashionDataByIndex(int index, BodyPart part) const;
  FashionData getFashionByID(int id) const;
  /// -1 when the part has no such outfit.
  int getIndexByFashion(int id, BodyPart part) const;
  /// Those that are owned, without the two that every character starts with.
  std::vector<int> getAlleCollectingFashion() const;

  int getWearedFashionID(BodyPart part) const;
  /// Leaves the look alone. 0 stands for the part's default.
  void setWearedFashionID(int id, BodyPart part);
  /// Whether an outfit is seen in place of the real weapon.
  bool roleIsclothedWeaponFashion() const;
  /// Wears it, and changes the main role's look.
  void rolechangeCloth(int id, BodyPart part);
  /// The same, but a new body is not handed the weapon.
  void synPvpRoleChangeCloth(int id, BodyPart part);

  void reqWardrobeInfo();
  /// These two are dropped while one of their kind is unanswered.
  void reqPutonFashion(int id, BodyPart part);
  void reqTakeoffFashion(BodyPart part);

  void ackWardrobeInfo(const ack_wardrobe_info& answer);
  void ackPutonFashion(const ack_puton_fashion& answer);
  void ackTakeoffFashion(const ack_takeoff_fashion& answer);
  /// The expiry of these two counts from now.
  void notifyAddFashion(const obj_fashion_info& info);
  void notifyFreshFashion(const obj_fashion_info& info) { notifyAddFashion(info); }
  void notifyExpireFashion(const std::vector<int>& ids);
  void notifyWardrobeLvl(int level, int exp);

  /// Outfits that the main role cannot wear are ignored.
  void setFashionListFromServer(const std::vector<obj_fashion_info>& infos);
  void freshSingleFashion(const FashionData& data, BodyPart part);

  /// Redraws the outfits whose time left, as shown in days or hours, changes at `now`.
  void checkFashionRemainderTimer(int now) const;
  static bool remainderChangesAt(const FashionData& fashion, int now);

 private:
  void initFashionList(ObjJob job, ObjSex sex);
  void setFashionDataFromSever(const std::vector<FashionData>& fashions, BodyPart part);
  const std::vector<FashionData>& listOf(BodyPart part) const;
  int defaultOf(BodyPart part) const;
  bool wearsTownBody() const { return mCurrentCityBodyFashion > 0; }

  void wear(int id, BodyPart part, bool redrawWeapon);
  void choose(int id, BodyPart part);
  void putOn(int id, BodyPart part);
  void expireAway(int id);
  void expireInTown(int id);
  void undress(BodyPart part);

  std::map<BodyPart, std::vector<FashionData>> mFashions;
};
