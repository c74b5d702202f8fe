#pragma once

#include <string>
#include <utility>
#include <vector>

/// A stack of one item: the unit of rewards and of bag grids.
struct ItemGroup {
  ItemGroup() = default;
  ItemGroup(int itemId, int count, int flag = 1, std::string text = {})
      : itemId(itemId), count(count), flag(flag), text(std::move(text)) {}

  bool operator==(const ItemGroup&) const = default;

  int itemId = 0;
  int count = 0;
  int flag = 1;
  std::string text;  ///< The item's instance data as JSON; empty for a plain stack.
};

/// One entry of an item list in a table row.
struct ItemCell {
  ItemCell() = default;
  ItemCell(int itemId, int count, std::string text = {}) : itemId(itemId), count(count), text(std::move(text)) {}

  bool operator==(const ItemCell&) const = default;

  int itemId = 0;
  int count = 0;
  std::string text;
};

/// One entry of a reward or cost list of a generated table, written "kind id*count".
struct DataItemDef {
  bool operator==(const DataItemDef&) const = default;

  std::string kind;
  int id = 0;
  int count = 0;
};

/// Adds the count to the first entry of the same item and returns 1, or appends a new entry and returns 0.
int addItem(std::vector<ItemGroup>& list, const ItemGroup& group);
int addItem(std::vector<ItemGroup>& list, const DataItemDef& item);

/// Adds every group of `source` to `target`, as `addItem` does.
void mergeItems(const std::vector<ItemGroup>& source, std::vector<ItemGroup>& target);
