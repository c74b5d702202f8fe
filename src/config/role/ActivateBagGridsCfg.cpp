/*
 * Keeps the page prices in one list, whose length is the highest page.
 */
#include "config/role/ActivateBagGridsCfg.h"

#include <climits>

#include "config/RowStore.h"
#include "config/Table.h"

void ActivateBagGridsCfg::load(const std::string& path) { activateCost = Table(path)["root"].list("needrmb").atois(); }

// Page 1 is item 0; the long long keeps page - 1 from overflowing.
int ActivateBagGridsCfg::getCfg(int page) { return itemAt(activateCost, page - 1LL, INT_MAX); }

int ActivateBagGridsCfg::getMaxPage() { return static_cast<int>(activateCost.size()); }
