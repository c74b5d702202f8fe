#pragma once

#include <json/value.h>

#include <vector>

#include "protocol/records/Item.h"

namespace practice {

/// A bag of materials in a character's save, apart from the hero's own: a number of grids, each an [item, count] pair
/// or an empty array. What it changes it lists as the changes of the bag's notice.
class GridBag {
 public:
  /// The bag kept under `slot`, made anew and empty when it has not that many grids. `flagged` bags mark their items
  /// and changes as the client's retinue bag expects.
  GridBag(Json::Value& slot, int grids, bool flagged = false);

  int count(int itemId) const;
  /// Adds to a stack of the item, or else to the first empty grid; false when there is none.
  bool put(int itemId, int count, std::vector<obj_addordelItem>& changes);
  /// Takes up to `count`, from the first grids; how many it took.
  int take(int itemId, int count, std::vector<obj_addordelItem>& changes);
  /// Empties one grid.
  void clear(int grid, std::vector<obj_addordelItem>& changes);
  /// The stacks in order of their items, from the first grid on.
  void sort();
  /// The grids that hold something, as the bag's answer lists them.
  std::vector<obj_bagItem> items() const;

  int grids() const { return mGrids; }
  const Json::Value& grid(int index) const { return mBag[index]; }

 private:
  void addChange(int grid, std::vector<obj_addordelItem>& changes) const;

  Json::Value& mBag;
  int mGrids;
  bool mFlagged;
};

}  // namespace practice
