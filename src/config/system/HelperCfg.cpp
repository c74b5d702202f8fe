/*
 * Reads one table into the two lists behind the help screen: the section "Button" gives the menus,
 * and the other sections each give an entry. An entry belongs to the menu whose id equals its
 * Btn_id, and that match is made when a list is asked for, not while loading. A load replaces both
 * lists, so pointers handed out earlier must not be kept across it.
 */
#include "config/system/HelperCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

namespace {

constexpr std::string_view kMenuSection = "Button";

std::vector<HelperMenuDef> readMenus(const Section& section) {
  const std::string names = section.localised("Btn_name");
  const FieldList ids = section.list("Btn_id");
  std::vector<HelperMenuDef> menus;
  // The size before the push is the position of the name being added, so names and ids pair up by
  // order: the second name is read while one menu is stored and takes ids[1].
  for (const Field name : Field(names).split(";")) menus.push_back({name.text(), ids[menus.size()].atoi()});
  return menus;
}

HelperCfgDef readEntry(const Section& row) {
  return {
      .id = row.integer("id"),
      .Activity_name = row.localised("Activity_name"),
      .Activity_head = row.text("Activity_head"),
      .Open_time = row.localised("Open_time"),
      .Explanation = row.localised("Explanation"),
      .Comments_name = row.localised("Comments_name"),
      .Btn_id = row.integer("Btn_id"),
      .Comments_lvl = row.integer("Comments_lvl"),
      .Limit_lvl = row.integer("Limit_lvl"),
      .Goto_Activity = row.integer("Goto_Activity"),
      .scaling_head = static_cast<float>(row.integer("scaling_head", 1)),
  };
}

}  // namespace

void HelperCfg::load(const std::string& path) {
  const Table table(path);
  mHelperMenus = readMenus(table[kMenuSection]);
  mHelperCfgs.clear();
  for (const Section& row : table) {
    // The menus' section sits in the same table and would otherwise turn up as an entry.
    if (row.name() != kMenuSection) mHelperCfgs.push_back(readEntry(row));
  }
}

int HelperCfg::getHelperMenuSize() { return static_cast<int>(mHelperMenus.size()); }

const HelperMenuDef* HelperCfg::getHelperMenuById(int index) { return findItem(mHelperMenus, index); }

std::vector<const HelperCfgDef*> HelperCfg::getHelperCfgListByType(int type) {
  std::vector<const HelperCfgDef*> entries;
  for (const HelperCfgDef& entry : mHelperCfgs) {
    if (entry.Btn_id == type) entries.push_back(&entry);
  }
  return entries;
}
