#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/ItemGroup.h"
#include "config/world/BattleProp.h"

struct obj_fashionCollect_info;
struct obj_bagItem;
struct obj_addordelItem;

/// One material of a collection: how many the collection has, and how many it needs.
class MaterialInfo {
 public:
  ZORQ_PROPERTY(int, MaterialId)
  ZORQ_PROPERTY(int, HasNum)
  ZORQ_PROPERTY(int, NeedNum)
  ZORQ_PROPERTY(bool, IsEnough)  // has equals need
};

/// One collection: a stage of a chain, its materials in the table's order, what it awards and what it adds.
struct FashionCollectInfo {
  int id = 0;
  int kind = 0;
  int stage = 0;
  std::vector<MaterialInfo> materials;
  std::vector<ItemCell> fashions;
  std::vector<ItemCell> gifts;
  BattleProp props;
  bool canCollect = false;
  bool isLastStage = false;  ///< collected, and no stage follows

  bool getCanCollect() const { return canCollect; }
  void setCanCollect(bool can) { canCollect = can; }
};

/// What recycling materials has brought.
class RecycleMaterialInfo {
 public:
  ZORQ_PROPERTY(int, MaxHp)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(int, RecycleLvl)
  ZORQ_PROPERTY(int, RecycleExp)
  ZORQ_PROPERTY(float, RecyclePropParam)
};

/// The request of a put-on: which material of which collection, how many, and the material's place.
struct PutonMaterialInfo {
  int entryId = 0;
  int itemId = 0;
  int count = 0;
  int position = 0;
};

/// The fashion collection: the collections of each kind and the recycling record. It fills the main role's material
/// box from its messages, and collects a collection by itself once its materials are complete. Main thread only.
class FashionCollectMgr {
 public:
  /// The fashion collection of the game under way; null while there is none.
  static inline FashionCollectMgr* mCurrent = nullptr;

  using Entries = std::vector<std::unique_ptr<FashionCollectInfo>>;
  static constexpr int kKinds[] = {1, 2, 3};

  FashionCollectMgr();

  void reqFashionCollectListData();
  void reqCollectFashion(int id);
  void reqMaterialBoxData();
  void reqPutonMaterial(const PutonMaterialInfo& info);
  /// Nothing is sent for an empty list.
  void reqRecycleMaterial(const std::vector<int>& gridIndexes);
  void reqRecycleProp();
  void reqSingleRecycleMaterial(int gridIndex, int count);

  void ackFashionCollectListData(const std::vector<obj_fashionCollect_info>& entries, const std::vector<int>& finished);
  void ntyMaterailDataChange(const obj_fashionCollect_info& entry);
  void ntyAddNewProgress(int previousId, const obj_fashionCollect_info& entry);
  void ackCollectFashion(int errorCode, int lastStage, int id, const std::vector<ItemGroup>& items);
  void ackPutonMaterial(int errorCode);
  void ackMaterialBoxData(int errorCode, const std::vector<obj_bagItem>& items);
  void ntyMaterialBoxData(const std::vector<obj_addordelItem>& changes);
  void ackRecycleMaterial(int errorCode);
  void ackSingleRecycleMaterial(int errorCode);
  void ntyRecycleProp(const RecycleMaterialInfo& record);
  void notifyNextStageFashionData() {}
  void ntyDeleteProgress() {}

  /// An empty list for a kind that is not 1, 2 or 3.
  const Entries& getFashionCollectVecsByType(int kind) const;
  /// Null for an index outside the kind's list.
  const FashionCollectInfo* getFashionCollectInfoByIndexAndType(int kind, int index) const;
  /// -1 when the kind has no such id.
  int findFashionCollectInfoIndex(int kind, int id) const;
  FashionCollectInfo* getFashionCollectInfoData(int id) const;
  BattleProp getFashionCollectProps(int id) const;
  std::vector<MaterialInfo> getMaterialsData(int id) const;
  std::vector<ItemCell> getFashionProductGift(int id) const;
  /// Those that the main role may wear: of its job or any, and of its sex or any.
  std::vector<ItemCell> selectFashionProductByJobAndSex(const std::vector<ItemCell>& items) const;
  std::vector<ItemCell> getFashionProductByJob(int kind, int id) const;
  /// The ids of the kind's collections that award the main role a fashion; the screen lists only these.
  std::vector<int> getJobFashionVec(int kind) const;
  int getFashionCollectVecsSize(int kind) const { return static_cast<int>(getJobFashionVec(kind).size()); }

  bool checkFashionMaterialCanPuton(int id) const;
  bool checkFashionMaterialCanPutonByType(int kind) const;
  bool checkFashionCanPuton() const;
  static bool setMaterialEnoughState(const std::vector<MaterialInfo>& materials);
  void checkFashionMaterialState(int id);
  bool isCanFashionCollect(int id);
  bool checkFashionCanCollectByType(int kind) const;

  const RecycleMaterialInfo* getRecycleData() const { return mRecycle ? &*mRecycle : nullptr; }
  int getOldExp() const { return mOldExp; }
  int getOldLvl() const { return mOldLvl; }
  void setOldExp(int exp) { mOldExp = exp; }
  void setOldLvl(int level) { mOldLvl = level; }

  /// The open screen shows the collection again, if it is the one shown.
  void refreshUiData(int id);

 private:
  /// Null when the table lacks the id.
  static std::unique_ptr<FashionCollectInfo> entryOf(const obj_fashionCollect_info& record);
  void insertInfoMapData(std::unique_ptr<FashionCollectInfo> entry);
  void sortAll();
  Entries* kindList(int kind);

  std::map<int, Entries> mInfoMap;
  std::unique_ptr<RecycleMaterialInfo> mRecycle;
  int mOldExp = 0;
  int mOldLvl = 0;
};
