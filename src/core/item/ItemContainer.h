#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"

/// A change to one grid, planned or received.
struct BagGrid {
  bool operator==(const BagGrid&) const = default;

  int type = 0;  ///< of the item, in the item table
  int index = 0;
  ItemGroup item;  ///< what the grid holds afterwards
};

/// A row of grids that each hold one stack. A grid whose item id is below 1 is empty. The server decides every change,
/// and so supplies the indexes: one outside the container reads as an empty grid, and cannot be written.
class ItemContainer {
 public:
  explicit ItemContainer(int capacity = 0);
  virtual ~ItemContainer() = default;

  virtual std::string GetName() const = 0;

  int getCapacity() const { return static_cast<int>(mGrids.size()); }
  const std::vector<ItemGroup>& getGrids() const { return mGrids; }
  const ItemGroup& getItem(int index) const;
  /// False when there is no such grid.
  bool setItem(int index, ItemGroup item);

  /// Without `reset` the grids that stay keep their contents.
  void resizeItemContainer(int capacity, bool reset);
  /// Empties every grid.
  void Clear();

  /// Where a container would be read and saved. The server keeps them all, so the client's do nothing.
  virtual void Load(int /*roleId*/) {}
  virtual void Store(int roleId, int index);
  virtual void Store(int /*roleId*/, std::vector<int>& /*indexes*/) {}
  virtual void Store(int /*roleId*/, const std::vector<BagGrid>& /*changes*/) {}
  virtual void Store(int /*roleId*/, int /*index*/, const ItemGroup& /*item*/) {}

 protected:
  std::vector<ItemGroup> mGrids;
};
