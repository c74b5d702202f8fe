/*
 * Keeps a bag of item stacks inside a JSON array that belongs to the save, writing through a
 * reference so that every edit lands in the save at once. A grid is either an [item, count] pair
 * or an empty array, and the methods keep to those two shapes. Putting, taking and clearing append
 * the new state of each grid they touch to the caller's list, while sorting lists nothing.
 */
#include "practice_server/features/GridBag.h"

#include <algorithm>
#include <utility>

namespace practice {

namespace {

// An empty grid has size 0, so this test has to come before any read of [0] or [1].
bool holds(const Json::Value& grid) { return grid.size() == 2; }

}  // namespace

GridBag::GridBag(Json::Value& slot, int grids, bool flagged) : mBag(slot), mGrids(grids), mFlagged(flagged) {
  // A bag with another number of grids is replaced whole, and its contents go with it.
  if (mBag.isArray() && static_cast<int>(mBag.size()) == mGrids) return;
  mBag = Json::arrayValue;
  for (int grid = 0; grid < mGrids; ++grid) mBag.append(Json::Value(Json::arrayValue));
}

int GridBag::count(int itemId) const {
  int count = 0;
  for (const Json::Value& grid : mBag) {
    if (holds(grid) && grid[0].asInt() == itemId) count += grid[1].asInt();
  }
  return count;
}

// Reads the grid as it now stands, so call it after the write; the count is the new total, not the
// difference.
void GridBag::addChange(int grid, std::vector<obj_addordelItem>& changes) const {
  const Json::Value& slot = mBag[grid];
  obj_addordelItem change;
  change.gridIndex = grid;
  change.itemId = holds(slot) ? slot[0].asInt() : 0;
  change.count = holds(slot) ? slot[1].asInt() : 0;
  if (mFlagged) {
    change.changeKind = change.itemId > 0 ? 1 : 0;
    change.flag = 1;
  }
  changes.push_back(change);
}

bool GridBag::put(int itemId, int count, std::vector<obj_addordelItem>& changes) {
  int empty = -1;
  for (int grid = 0; grid < mGrids; ++grid) {
    Json::Value& slot = mBag[grid];
    if (holds(slot) && slot[0].asInt() == itemId) {
      slot[1] = slot[1].asInt() + count;
      addChange(grid, changes);
      return true;
    }
    // The first empty grid is only remembered, because a later grid may already hold the item.
    if (!holds(slot) && empty < 0) empty = grid;
  }
  if (empty < 0) return false;
  Json::Value slot(Json::arrayValue);
  slot.append(itemId);
  slot.append(count);
  mBag[empty] = slot;
  addChange(empty, changes);
  return true;
}

int GridBag::take(int itemId, int count, std::vector<obj_addordelItem>& changes) {
  int taken = 0;
  for (int grid = 0; grid < mGrids && taken < count; ++grid) {
    Json::Value& slot = mBag[grid];
    if (!holds(slot) || slot[0].asInt() != itemId) continue;
    // Taking 5 from stacks of 3 and 4 takes 3, then 2, and leaves 2 in the second.
    const int here = std::min(slot[1].asInt(), count - taken);
    taken += here;
    slot[1] = slot[1].asInt() - here;
    // A used-up stack becomes an empty array again, so that put can fill the grid.
    if (slot[1].asInt() <= 0) slot = Json::Value(Json::arrayValue);
    addChange(grid, changes);
  }
  return taken;
}

void GridBag::clear(int grid, std::vector<obj_addordelItem>& changes) {
  mBag[grid] = Json::Value(Json::arrayValue);
  addChange(grid, changes);
}

void GridBag::sort() {
  std::vector<std::pair<int, int>> stacks;
  for (const Json::Value& slot : mBag) {
    if (holds(slot)) stacks.emplace_back(slot[0].asInt(), slot[1].asInt());
  }
  // Orders by item, then by count; stacks of the same item stay separate.
  std::ranges::sort(stacks);
  for (int grid = 0; grid < mGrids; ++grid) {
    Json::Value slot(Json::arrayValue);
    if (grid < static_cast<int>(stacks.size())) {
      slot.append(stacks[static_cast<std::size_t>(grid)].first);
      slot.append(stacks[static_cast<std::size_t>(grid)].second);
    }
    mBag[grid] = slot;
  }
}

std::vector<obj_bagItem> GridBag::items() const {
  std::vector<obj_bagItem> items;
  for (int grid = 0; grid < mGrids; ++grid) {
    const Json::Value& slot = mBag[grid];
    if (!holds(slot)) continue;
    obj_bagItem item;
    item.gridIndex = grid;
    item.itemId = slot[0].asInt();
    item.count = slot[1].asInt();
    if (mFlagged) item.flag = 1;
    items.push_back(item);
  }
  return items;
}

}  // namespace practice
