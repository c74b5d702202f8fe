/*
 * Checks each index and count against limits before the grids are touched, so the other containers
 * can build on it without tests of their own.
 */
#include "core/item/ItemContainer.h"

#include <algorithm>

namespace {

/// Far above any real bag: it keeps a damaged count from taking all memory.
constexpr int kMaxGrids = 10000;

}  // namespace

ItemContainer::ItemContainer(int capacity) { resizeItemContainer(capacity, false); }

const ItemGroup& ItemContainer::getItem(int index) const {
  // Shared by all containers, so a reference can be returned even where there is no grid.
  static const ItemGroup kEmpty;
  return index >= 0 && index < getCapacity() ? mGrids[index] : kEmpty;
}

bool ItemContainer::setItem(int index, ItemGroup item) {
  if (index < 0 || index >= getCapacity()) return false;
  mGrids[index] = std::move(item);
  return true;
}

void ItemContainer::resizeItemContainer(int capacity, bool reset) {
  // A negative capacity gives no grids. Shrinking drops those at the end.
  mGrids.resize(std::clamp(capacity, 0, kMaxGrids));
  if (reset) Clear();
}

void ItemContainer::Clear() { std::fill(mGrids.begin(), mGrids.end(), ItemGroup()); }

void ItemContainer::Store(int roleId, int index) {
  if (index >= 0 && index < getCapacity()) Store(roleId, index, mGrids[index]);
}
