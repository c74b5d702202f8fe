/*
 * Counts, plans, applies and sorts the contents of a bag made of grids. The planning methods
 * record the full content of each grid they touch, so UpdateBackBag() can carry a plan out by
 * writing the changes in the same order; a grid may occur twice, and its last entry is the final
 * one. Sort() skips planning and rewrites the grids directly.
 */
#include "core/item/BackBag.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "common/Saturating.h"
#include "config/role/ItemCfg.h"

namespace {

bool isEmpty(const ItemGroup& grid) { return grid.itemId < 1; }

// The floor of 1 lets each fresh stack take something. With a limit of 0, Sort() would add empty
// stacks until it gave up.
int stackLimit(int itemId) { return std::max(ItemCfg::readInt(itemId, "stack", 1), 1); }

/// Moves as much of `remaining` onto the stack as fits.
void topUp(ItemGroup& stack, int limit, int& remaining) {
  // Callers pass a stack below its limit; an overfull one would make `moved` negative. With limit
  // 99, count 95 and 10 remaining, 4 move and 6 are left.
  const int moved = static_cast<int>(std::min<std::int64_t>(std::int64_t{limit} - stack.count, remaining));
  stack.count += moved;
  remaining -= moved;
}

}  // namespace

int BackBag::GetItemNum(int itemId) const {
  // Summed in 64 bits so that large stacks cannot overflow before the total is cut to int.
  std::int64_t total = 0;
  for (const ItemGroup& grid : mGrids) {
    if (grid.itemId == itemId) total += grid.count;
  }
  return saturatedInt(total);
}

int BackBag::EmptyGridAmount() const { return static_cast<int>(std::count_if(mGrids.begin(), mGrids.end(), isEmpty)); }

void BackBag::GetTypeItems(int type, std::vector<ItemGroup>& items) const {
  for (const ItemGroup& grid : mGrids) {
    const ItemCfgDef* row = ItemCfg::getCfg(grid.itemId);
    if (row && row->ReadInt("type") == type) addItem(items, grid);
  }
}

void BackBag::UpdateBackBag(const std::vector<BagGrid>& changes) {
  for (const BagGrid& change : changes) setItem(change.index, change.item);
}

void BackBag::UpdateBackBag(const std::vector<BagGrid>& changes, std::vector<int>& indexes) {
  for (const BagGrid& change : changes) {
    const bool isListed = std::find(indexes.begin(), indexes.end(), change.index) != indexes.end();
    // setItem() has to stay first in the condition: behind isListed it would be skipped for a
    // listed index, and the change would be lost.
    if (setItem(change.index, change.item) && !isListed) indexes.push_back(change.index);
  }
}

// Both plans are made on a copy of the grids, so that an item which is listed twice meets its own earlier changes.

bool BackBag::PreAddItems(const std::vector<ItemGroup>& items, std::vector<BagGrid>& changes) const {
  std::vector<ItemGroup> grids = mGrids;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    if (!row) continue;
    const int limit = stackLimit(item.itemId);
    int remaining = item.count;
    const auto fill = [&](int index) {
      topUp(grids[index], limit, remaining);
      changes.push_back({row->ReadInt("type"), index, grids[index]});
    };

    // Open stacks are filled before empty grids are used. With limit 10 and one stack of 8, adding
    // 15 gives 10, then new stacks of 10 and 3.
    for (int index = 0; index < getCapacity() && remaining > 0; ++index) {
      if (grids[index].itemId == item.itemId && grids[index].count < limit) fill(index);
    }
    for (int index = 0; index < getCapacity() && remaining > 0; ++index) {
      if (!isEmpty(grids[index])) continue;
      grids[index] = {item.itemId, 0, item.flag, item.text};
      fill(index);
    }
    if (remaining > 0) return false;
  }
  return true;
}

bool BackBag::PreDelItems(const std::vector<ItemGroup>& items, std::vector<BagGrid>& changes) const {
  std::vector<ItemGroup> grids = mGrids;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    if (!row) continue;
    int remaining = item.count;
    for (int index = 0; index < getCapacity() && remaining > 0; ++index) {
      ItemGroup& grid = grids[index];
      if (grid.itemId != item.itemId) continue;
      // The loop condition keeps `remaining` above 0, as the clamp needs. Taking 5 from grids of 3
      // and 4 empties the first and leaves 2 in the second.
      const int taken = std::clamp(grid.count, 0, remaining);
      remaining -= taken;
      grid.count -= taken;
      if (grid.count <= 0) grid = {};
      changes.push_back({row->ReadInt("type"), index, grid});
    }
    if (remaining > 0) return false;
  }
  return true;
}

bool BackBag::SafePreDelItem(const std::vector<int>& itemIds, std::vector<BagGrid>& changes) const {
  std::vector<ItemGroup> items;
  for (const int itemId : itemIds) addItem(items, ItemGroup(itemId, 1));
  return PreDelItems(items, changes);
}

void BackBag::Sort(std::vector<int>& indexes) {
  std::vector<ItemGroup> stacks;
  for (const ItemGroup& grid : mGrids) {
    if (grid.itemId == 0) continue;
    const int limit = stackLimit(grid.itemId);
    int remaining = std::max(grid.count, 0);
    // One search is enough: a new stack of an id is opened only once the earlier ones are full, so
    // at most one has room. With limit 10, grids of 7, 6 and 25 become 10, 10, 10 and 8.
    const auto open = std::find_if(stacks.begin(), stacks.end(), [&](const ItemGroup& stack) {
      return stack.itemId == grid.itemId && stack.count < limit;
    });
    if (open != stacks.end()) topUp(*open, limit, remaining);
    while (remaining > 0) {
      // The grids are still untouched here, so giving up leaves the bag as it was.
      if (stacks.size() == mGrids.size()) return;
      topUp(stacks.emplace_back(grid.itemId, 0, grid.flag, grid.text), limit, remaining);
    }
  }

  std::stable_sort(stacks.begin(), stacks.end(), [](const ItemGroup& a, const ItemGroup& b) {
    return std::tie(a.itemId, a.count) > std::tie(b.itemId, b.count);
  });
  const int stackCount = static_cast<int>(stacks.size());
  for (int index = 0; index < getCapacity(); ++index) {
    // Grids that were empty and stay empty are not listed. A grid that receives a stack is listed
    // even if its content is the same as before.
    if (index >= stackCount && mGrids[index].itemId == 0) continue;
    mGrids[index] = index < stackCount ? std::move(stacks[index]) : ItemGroup();
    indexes.push_back(index);
  }
}

std::unique_ptr<MaterialBoxForFashion> MaterialBoxForFashion::Create(int capacity) {
  return capacity > 0 ? std::make_unique<MaterialBoxForFashion>(capacity) : nullptr;
}
