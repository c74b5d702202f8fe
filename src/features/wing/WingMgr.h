#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/records/Growth.h"

struct ack_wings_get_data;
struct ack_wingsRefinement_info;
struct ack_wingBaptizeInfo;

/// The wings that the role owns, the worn one, the cheer level, and the refinement and baptism state. It sends the wing
/// requests and takes the answers that succeeded; it changes its state only when the server agrees, and redraws the
/// wing screen when one is open. No request is locked: a second press is a second request. Main thread only.
class WingMgr {
 public:
  /// The wings of the game under way; null while there is none.
  static inline WingMgr* mCurrent = nullptr;

  WingMgr();

  // Wings (WingMgr.cpp)

  void reqWingsGetData();
  /// Nothing calls it; the server's answer does nothing.
  void reqWingsLvlup();
  void reqWingsStarup(int wingId);
  void reqWingsGuardSmelting(int count);
  /// A wing id of 0 takes the wing out of the slot instead.
  void reqWingsGuardSetwing(int wingId, int slot);
  void reqWingsGuardRemovewing(int slot);
  void reqWingsEquip(int wingId);
  void reqWingsUnequip();
  /// A dye id of 0 gives the wing its own colour again.
  void reqWingsDyeing(int wingId, int dyeId);

  void ackWingsGetData(const ack_wings_get_data& answer);
  void ackWingsLvlup() {}
  void ackWingsStarup(int flag, const obj_wing_info& wing);
  void ackWingsGuardSmelting(int level);
  void ackWingsGuardSetwing(int slot, int wingId);
  void ackWingsGuardRemovewing(int slot);
  void ackWingsEquip(int wingId);
  void ackWingsUnequip(int wingId);
  void ackWingsDyeing(int wingId, int dyeId);
  void notifyGetNewWings(const obj_wing_info& wing);
  void notifyWingsUseResult(int itemId, int flag);

  /// Null when the role lacks it.
  const obj_wing_info* getOwnWingByModID(int wingId) const;
  /// The model of the worn wings in their dye; 0 when none is worn, or it is not owned or has no row.
  int getCurrentWingsResID() const;
  /// The same for any wing; the undyed model of one that is not owned.
  int getWingsResIDByWingsId(int wingId) const;

  const std::vector<std::unique_ptr<obj_wing_info>>& ownedWings() const { return mWings; }
  int wornWing() const { return mWornWing; }
  int wornWingDye() const { return mWornDye; }
  int cheerLevel() const { return mGuardLvl; }
  bool isLoaded() const { return mLoaded == 1; }

  // Refinement and baptism (WingMgrRefinement.cpp)

  /// Every caller passes -1.
  void reqWingsRefinementInfo(int partId);
  void reqWingsRefinementStageLvlUp();
  void reqWingsRefinementPartLvlUp(int partId, int useAmulet);
  void reqWingsRefinementMaterials();
  /// One flag a baptism line, 1 for a locked one.
  void reqWingBaptize(int wingId, int type, const std::vector<int>& slotFlags);
  void reqWingBaptizeReplace(int wingId);
  void reqWingBaptizeGiveUp(int wingId);
  void reqWingBaptizeInfo(int wingId);

  void ackWingsRefinementInfo(const ack_wingsRefinement_info& answer);
  void ackWingsRefinementStageLvlUp();
  void ackWingsRefinementPartLvlUp(int success, int secondFlag);
  void ackWingsRefinementMaterials(int count);
  void ackWingBaptize() {}
  void ackWingBaptizeReplace(const obj_wing_info& wing);
  void ackWingBaptizeGiveUp() {}
  void ackWingBaptizeInfo(const ack_wingBaptizeInfo& answer);

  /// 0 for a part that is not listed.
  int getPartsLvlByPartId(int partId) const;
  int getPartStatusByPartId(int partId) const;
  /// Whether every listed part with a row stands at its top level, below or at the top stage.
  bool canWingsUpStageLvl() const;
  /// One line for each bonus above 0.
  static std::vector<std::string> getAddPro(const obj_battle_prop& props);
  int getHasBaptizeResultDataByWingid(int wingId) const;
  std::vector<int> getLockOfUIInfoByWingid(int wingId) const;
  std::vector<const obj_wing_baptizeSlot*> getCurreentProByWingid(int wingId) const;
  std::vector<const obj_wing_baptizeSlot*> getBaptizeProByWingid(int wingId) const;

  int refinementStage() const { return mRefinementStage; }
  int refinementFigure() const { return mRefinementFigure; }
  const std::vector<std::unique_ptr<obj_wingsPart_info>>& refinementParts() const { return mParts; }
  const std::vector<std::string>& refinementTexts() const { return mRefinementTexts; }
  const std::vector<std::unique_ptr<obj_wing_baptizeCount>>& baptizeCounts() const { return mBaptizeCounts; }

  /// While 1 the screen asks before a lock changes, or before a baptism over a result not yet decided on.
  int mLockTipFlag = 1;
  int mBaptizeConfirmFlag = 1;

 private:
  using Slots = std::vector<std::unique_ptr<obj_wing_baptizeSlot>>;

  void replaceOwned(const obj_wing_info& wing);
  void keep(const obj_wing_info& wing);
  static std::vector<const obj_wing_baptizeSlot*> view(const std::map<int, Slots>& slots, int wingId);

  std::vector<std::unique_ptr<obj_wing_info>> mWings;
  /// The first of `mWings` of each wing id, so that each cell of a long list finds its wing at once.
  std::unordered_map<int, obj_wing_info*> mWingById;
  int mWornWing = 0;
  int mWornDye = 0;
  int mGuardLvl = 0;
  int mGuardValue = 0;  // carried, not read
  int mLoaded = 0;

  int mRefinementStage = 0;
  int mRefinementFigure = 0;
  std::vector<std::unique_ptr<obj_wingsPart_info>> mParts;
  std::vector<std::string> mRefinementTexts;
  std::map<int, int> mHasBaptizeResult;
  std::vector<std::unique_ptr<obj_wing_baptizeCount>> mBaptizeCounts;
  std::map<int, std::vector<int>> mLocks;
  std::map<int, Slots> mCurrentSlots;
  std::map<int, Slots> mNewSlots;
};
