/*
 * Loads the award pages and finds pages and awards by id. mPages owns the pages, while `awards`
 * holds pointers to them in an order that callers may change, and the lookups walk that second
 * list.
 */
#include "config/role/RoleAwardCfg.h"

#include <set>

#include "common/Log.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

RoleAwardCfgDef readPage(const Section& row, std::set<int>& seenIds) {
  RoleAwardCfgDef page;
  page.pageId = row.integer("pageId");
  page.days = row.integer("days");
  const FieldList texts = row.list("awards");
  const FieldList vipLvls = row.list("vipLv");
  const FieldList ids = row.list("ids");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const RoleAwardItemDef item{.id = ids[i].strict(), .vipLv = vipLvls[i].strict(), .award = texts[i].text()};
    // The set is shared by all pages of a load, so a repeated id is noticed across pages too. The
    // repeated award is still kept, and a lookup returns the first one it meets.
    if (!seenIds.insert(item.id).second) Log::error(" roleaward.ini 有重复的奖励id: {} in day: {}", item.id, page.days);
    page.roleAwardItems.push_back(item);
  }
  return page;
}

}  // namespace

const RoleAwardItemDef* RoleAwardCfgDef::getRoleAwardItemDefByid(int itemId) const {
  return findRow(roleAwardItems, &RoleAwardItemDef::id, itemId);
}

void RoleAwardCfgMgr::load(const std::string& path) {
  awards.clear();
  mPages.clear();
  std::set<int> seenIds;
  for (const Section& row : Table(path)) mPages.push_back(readPage(row, seenIds));
  // Pointers are taken only once all pages are in, because push_back may move the pages.
  awards = pointersTo(mPages);
  if (awards.empty()) Log::info("not exist config ------ {}", path);
}

const RoleAwardCfgDef* RoleAwardCfgMgr::getRoleAwardCfgDefByid(int pageId) {
  for (const RoleAwardCfgDef* page : awards) {
    if (page->pageId == pageId) return page;
  }
  return nullptr;
}

const RoleAwardItemDef* RoleAwardCfgMgr::getRoleAwardItemDefByRoleAwardItemId(int itemId) {
  for (const RoleAwardCfgDef* page : awards) {
    if (const RoleAwardItemDef* item = page->getRoleAwardItemDefByid(itemId)) return item;
  }
  return nullptr;
}
