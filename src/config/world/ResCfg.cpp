/*
 * Turns table rows into display resources that are never freed and points `sAllRes` at the latest
 * row for each id. Both tables go through addRow: the resource table section by section, the
 * preload table by section number. A table loaded later therefore takes over the ids it repeats,
 * while pointers handed out earlier stay valid.
 */
#include "config/world/ResCfg.h"

#include <algorithm>
#include <deque>

#include "config/RowStore.h"
#include "config/Table.h"

namespace {

void addRow(const Section& row) {
  static std::deque<ResCfg> everyRow;  // only grows, so no row ever moves
  ResCfg& res = everyRow.emplace_back();
  res.resID = row.integer("resID");
  res.name = row.text("name");
  res.type = row.integer("type");
  res.needPreload = row.flag("needPreload");
  res.needAsynload = row.flag("needAsynload");
  // The fallback is 1 here and 0 in the class, so art without this column counts as facing right.
  // The scales below fall back to 1 likewise, which keeps the natural size.
  res.orient = row.integer("orient", 1);
  res.path = row.text("path");
  res.plist = row.text("plist");
  res.animationNames = row.list("animationName", ",").texts();
  res.anchorOffsetX = row.real("anchorOffsetX");
  res.anchorOffsetY = row.real("anchorOffsetY");
  res.scaleType = row.integer("scaleType");
  res.scaleX = row.real("scaleX", 1);
  res.scaleY = row.real("scaleY", 1);
  res.bbWidth = static_cast<float>(row.integer("bbWidth"));
  res.bbHeight = static_cast<float>(row.integer("bbHeight"));
  res.realHeight = row.integer("realHeight");
  res.attackLightID = row.integer("attackLightID", -1);
  // Overwrites the entry of an earlier row with this id. That row stays in the deque, unreachable
  // through the map but still usable by whoever holds it.
  ResCfg::sAllRes[res.resID] = &res;
}

void addNumberedRows(const Table& table, int count) {
  // Every missing number gives the same row of defaults, so a huge count need not be counted through.
  constexpr int kMostRows = 10'000;
  // Sections are named from "1": a count of 3 reads "1", "2" and "3", and a count of 0 or below
  // reads none.
  for (int number = 1; number <= std::min(count, kMostRows); ++number) addRow(table[std::to_string(number)]);
}

}  // namespace

void ResCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) addRow(row);
}

// The caller gets the shared row itself, so a change made through the pointer is seen by everyone
// who uses this id.
ResCfg* ResCfg::getCfg(int resID) { return valueAt(sAllRes, resID); }

std::string ResCfg::getAnimationName() const { return pickAtRandom(animationNames); }

void PreloadResCfg::load(const std::string& path) {
  const Table table(path);
  // One section holds both the ids for the fields below and the number of resource sections to
  // read from the same table.
  const Section common = table["common"];
  VdovAnuLogoResoures = common.integer("VdovAnuLogoResoures");
  LoadingEffectResId = common.integer("loadingEffect");
  TwLoadingEffectResId_1 = common.integer("TwLoadingEffectResId_1");
  TwLoadingEffectResId_2 = common.integer("TwLoadingEffectResId_2");
  addNumberedRows(table, common.integer("num"));
}
