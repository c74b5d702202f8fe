#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/item/ItemContainer.h"

/// A bag. The player's own has no grids until the server has sent it.
class BackBag : public ItemContainer {
 public:
  using ItemContainer::ItemContainer;
  static std::unique_ptr<BackBag> Create(int capacity) { return std::make_unique<BackBag>(capacity); }

  std::string GetName() const override { return "BackBag"; }

  /// The most grids that a bag screen shows, 25 pages: a count from the server beyond it is cut to it.
  static constexpr int kMostGrids = 500;
  static int boundGrids(int grids) { return std::clamp(grids, 0, kMostGrids); }

  /// Those that the bag screen shows, open or not.
  int getTotalGrids() const { return mTotalGrids; }
  void setTotalGrids(int grids) { mTotalGrids = boundGrids(grids); }
  /// Those that have been bought.
  int getActivatedGrids() const { return mActivatedGrids; }
  void setActivatedGrids(int grids) { mActivatedGrids = boundGrids(grids); }

  int GetItemNum(int itemId) const;
  int EmptyGridAmount() const;
  /// Adds the items of a type to `items`, one entry for each id.
  void GetTypeItems(int type, std::vector<ItemGroup>& items) const;

  void UpdateBackBag(int index, const ItemGroup& item) { setItem(index, item); }
  void UpdateBackBag(const std::vector<BagGrid>& changes);
  /// Also lists each changed index, once.
  void UpdateBackBag(const std::vector<BagGrid>& changes, std::vector<int>& indexes);

  // Planning: these append the changes that it would take, and change nothing. They skip unknown items. When the bag
  // has too little room or too few items they give false, with the changes planned so far.

  bool PreAddItems(const std::vector<ItemGroup>& items, std::vector<BagGrid>& changes) const;
  bool PreDelItems(const std::vector<ItemGroup>& items, std::vector<BagGrid>& changes) const;
  /// One item for each id listed.
  bool SafePreDelItem(const std::vector<int>& itemIds, std::vector<BagGrid>& changes) const;

  /// Packs the stacks to the front, the highest id and the fullest first, and appends the indexes that it wrote.
  /// Changes nothing when overfull stacks, once split, would not fit.
  void Sort(std::vector<int>& indexes);

 private:
  int mTotalGrids = 0;
  int mActivatedGrids = 0;
};

/// The materials of the fashion collection.
class MaterialBoxForFashion : public BackBag {
 public:
  using BackBag::BackBag;
  /// Null for no grids.
  static std::unique_ptr<MaterialBoxForFashion> Create(int capacity);

  std::string GetName() const override { return "FashionMaterialBox"; }
};
