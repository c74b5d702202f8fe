#include "common/ItemGroup.h"

#include "common/Saturating.h"

int addItem(std::vector<ItemGroup>& list, const ItemGroup& group) {
  for (ItemGroup& entry : list) {
    if (entry.itemId != group.itemId) continue;
    entry.count = saturatedSum(entry.count, group.count);
    return 1;
  }
  list.push_back(group);
  return 0;
}

int addItem(std::vector<ItemGroup>& list, const DataItemDef& item) {
  return addItem(list, ItemGroup(item.id, item.count));
}

void mergeItems(const std::vector<ItemGroup>& source, std::vector<ItemGroup>& target) {
  for (const ItemGroup& group : source) addItem(target, group);
}
