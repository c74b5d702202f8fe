/*
 * Fills two icon tables, one a plain list that a lottery kind indexes, the other split into
 * groups. The lookups in the groups go through getuiIconDatasByType, so a group without rows acts
 * as an empty one for all of them.
 */
#include "config/system/IconCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

bool IconCfg::load(const std::string& path) {
  iconf.clear();
  for (const Section& row : Table(path)) iconf.push_back({row.integer("type"), row.text("icon")});
  return true;
}

// The kind selects by position and the row's own type is not consulted, so the order of the rows
// matters: Rmb, which is 2, takes the third.
std::string IconCfg::getImgName(enLotteryItemType kind) { return itemAt(iconf, static_cast<int>(kind)).icon; }

bool UiIconSortCfg::load(const std::string& path) {
  uiIconDatas.clear();
  for (const Section& row : Table(path)) {
    const UiIconSortCfgDef icon{row.integer("ID"), row.text("image"), row.integer("type")};
    uiIconDatas[icon.type].push_back(icon);
  }
  return true;
}

int UiIconSortCfg::getDataSize(int group) { return static_cast<int>(getuiIconDatasByType(group).size()); }

bool UiIconSortCfg::findUiIconByString(int group, const std::string& image) {
  return getUiIconData(group, image) != nullptr;
}

const UiIconSortCfgDef* UiIconSortCfg::getUiIconData(int group, const std::string& image) {
  for (const UiIconSortCfgDef* icon : getuiIconDatasByType(group)) {
    if (icon->image == image) return icon;
  }
  return nullptr;
}

std::vector<const UiIconSortCfgDef*> UiIconSortCfg::getuiIconDatasByType(int group) {
  // Unlike operator[], find adds no empty group for an unknown number.
  const auto found = uiIconDatas.find(group);
  if (found == uiIconDatas.end()) return {};
  return pointersTo(found->second);
}
