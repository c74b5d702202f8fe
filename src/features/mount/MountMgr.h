#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graph/Graph.h"
#include "protocol/records/Growth.h"

class BackBag;
struct ack_mounts_prop_info;
struct ack_mounts_eat_exp_medicine;
struct ack_mounts_eat_exp_medicine_once_down;
struct ack_mountsBag;
struct notify_mountsBag;
struct ack_mountsFieldCrySoulInfo;
struct notify_mountsFieldCrySoulInfo;
struct ack_mountsCrystalSoulSystem_footprints;
struct notify_mountsCrystalSoulSystem_footprint_change;
struct ack_use_footprint;

/// One crystal-soul mount as the mount screen lists it.
struct MountList {
  int id = 0;
  std::string icon;
  bool unlocked = false;
  bool inUse = false;  ///< its footprint is the one worn
};

struct MountFootPrintInfo {
  int footprintId = 0;
  bool on = false;
  int value = 0;  ///< how far the player has come towards it
};

/// Told when the server counted the crystals that the character lacks: the screens that show the count read it again.
struct DeficientCrystalsChanged {};

/// The mount, its fashions, the mount bag of crystal souls, the holes of the field shown, the battle force of each
/// crystal-soul mount and the footprints. It sends the mount requests, takes the answers, redraws the mount screen
/// while it is open and shows the ridden mount and its footprints on the main role. It changes its state only when the
/// server agrees. No request is locked. Main thread only.
class MountMgr {
 public:
  /// The mounts of the game under way; null while there is none.
  static inline MountMgr* mCurrent = nullptr;

  static constexpr int sMaterialStateCount = 5;
  static constexpr int kBagGrids = 84;

  MountMgr();
  ~MountMgr();

  void reqMountsPropInfo();
  /// (1, the stage's mount) rides it, (0, 0) gets off.
  void reqMountsEquip(int ride, int mountId);
  void reqMountsEatExpMedicine(int itemId, int count);
  void reqMountsStageUp();
  void reqMountsChangeMountsid(int mountId);
  void reqMountsEatExpMedicineOnceDown();
  void reqMountsBag();
  void reqMountsBagSort();
  void reqMountsDeficientsCrytal();
  /// The qualities whose flag is set, ascending.
  void reqMountsCrystalSoulDecomposeByQuas();
  void reqMountsCrystalSoulDecompose(int bagIndex);
  void reqMountsCrystalSoulSystemBattlePro();
  void reqMountsCrystalSoulSystemFootPrints();
  void reqUseFootprint(int systemId);
  /// The holes of a field of a crystal-soul mount.
  static void reqFieldCrySoulInfo(int systemId, int fieldId);

  void ackMountsPropInfo(const ack_mounts_prop_info& answer);
  void ackMountsEquip(int errorCode, int ride, int mountId);
  void ackMountsEatExpMedicine(const ack_mounts_eat_exp_medicine& answer);
  void ackMountsEatExpMedicineOnceDown(const ack_mounts_eat_exp_medicine_once_down& answer);
  void ackMountsStageUp(const obj_mounts_info& mount);
  void ackMountsChangeMountsid(int mountId);
  void notifyMountsFashionExpire(int riding);
  void ackMountsBag(const ack_mountsBag& answer);
  void notifyMountsBag(const notify_mountsBag& notice);
  void ackMountsDeficientCrystal(int count);
  void ackMountsFieldCrySoulInfo(const ack_mountsFieldCrySoulInfo& answer);
  void notifyMountsFieldCrySoulInfo(const notify_mountsFieldCrySoulInfo& notice);
  void ackCrystalSoulLoad(int errorCode);
  void ackCrystalSoulUnload(int errorCode);
  void ackOpenHole(int errorCode);
  void ackBattleForces(const std::vector<obj_mountsCrystalSoulSystem_battleForce>& forces);
  void notifyBattleForce(const obj_mountsCrystalSoulSystem_battleForce& force);
  void ackFootprints(const ack_mountsCrystalSoulSystem_footprints& answer);
  void notifyFootprintChange(const notify_mountsCrystalSoulSystem_footprint_change& notice);
  void ackUseFootprint(const ack_use_footprint& answer);

  const obj_mounts_fashion* findMountsFashionDataById(int id) const;
  bool hasCheckedQua() const;
  /// False outside 1 to 5.
  bool getMountMaterialStateByIndex(int quality) const;
  /// Kept in the settings; a quality outside 1 to 5 changes nothing.
  void saveMountMaterialStateByIndex(int quality, bool on);
  static bool getMountMaterialStateFromSetting(int quality);
  /// Rebuilds the list of crystal-soul mounts: the unlocked first, each group by descending id.
  const std::vector<MountList>& getMountList();
  /// Null when it has none.
  const MountFootPrintInfo* footprintOf(int footprintId) const;
  /// 0 when it has none.
  int battleForceOf(int systemId) const;
  /// After a footprint changed: which entries wear it now.
  void refreshListInUse();

  const obj_mounts_info& mount() const { return mMount; }
  bool isReceived() const { return mReceived; }
  const std::vector<obj_mounts_fashion>& fashions() const { return mFashions; }
  BackBag& bag() const { return *mBag; }
  const std::vector<MountList>& mountList() const { return mMountList; }
  int currentSystem() const { return mCurSystemId; }
  int currentField() const { return mCurFieldId; }
  const std::vector<obj_mounts_hole>& holes() const { return mHoles; }
  const std::vector<MountFootPrintInfo>& footprints() const { return mFootprints; }
  int footprintInUse() const { return mFootprintInUse; }
  int deficientCrystals() const { return mDeficientCrystals; }

 private:
  void loadMountMaterialState();
  void showRideEffect(bool itemsToo) const;
  void applyFootprintRecord(const obj_mountsCrySoulSystem_footprint& record);
  void restartTrail() const;

  obj_mounts_info mMount{};
  bool mReceived = false;
  std::vector<obj_mounts_fashion> mFashions;  // a timed one holds when it ends, on coreSide().getFashTimerCount()
  std::unique_ptr<BackBag> mBag;
  std::vector<bool> mQualities;
  std::vector<MountList> mMountList;
  int mCurSystemId = 0;
  int mCurFieldId = 0;
  std::vector<obj_mounts_hole> mHoles;
  std::map<int, int> mBattleForces;
  std::vector<MountFootPrintInfo> mFootprints;
  int mFootprintInUse = 0;
  int mDeficientCrystals = 0;
};

/// One footprint mark, which has itself deleted when its animation has played.
class MountEffect : public Graph {
 public:
  static MountEffect* create(int resId, ObjType type, int arg);
  using Graph::Graph;

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
};
