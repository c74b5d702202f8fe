/*
 * Fills static stores from two files, one with the numbered lists that offer mystical copies and
 * one with each copy's monsters, boss and awards. A scene id leads to its list through an index
 * built while the lists load; a list leads back to its scene ids by splitting its stored text
 * again. Selections pass from the static class to the copy's own definition, which hands over
 * everything or draws for each monster and the boss. Each load clears its stores first, so the
 * closed lists stay empty until findNoOpenList runs again.
 */
#include "config/pve/MysticalCopyCfg.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/Table.h"

namespace {

/// A period is written as a product, such as "7 * 24 * 3600".
int readProduct(Field text) {
  // Starting from 1, "7 * 24 * 3600" gives 7, then 168, then 604800; a text without factors gives
  // 1. Saturation keeps a huge period from overflowing.
  int product = 1;
  for (const Field factor : text.split("* \t", EmptyItems::Skip)) product = saturatedProduct(product, factor.strict());
  return product;
}

MysticalMonsterDef readBoss(const Section& row) {
  MysticalMonsterDef boss{.existTime = row.integer("bossexisttime"), .dialogId = row.integer("dialog_id")};
  // Only a list of exactly three numbers is taken. Otherwise monsterId stays 0, while existTime
  // and dialogId keep what was read.
  if (const FieldList items = row.list("mysticalboss"); items.size() == 3) {
    boss.monsterId = items[0].strict();
    boss.param1 = items[1].strict();
    boss.param2 = items[2].strict();
  }
  return boss;
}

MysticalCopyDef readCopy(const Section& row) {
  MysticalCopyDef copy{
      .bossAppearProp = row.integer("bossappearprops"),
      .minLv = row.integer("minLv"),
      .boss = readBoss(row),
      .bossAward = row.text("bossaward"),
      .monster_discount = row.list("monster_discount").atofs(),
      .boss_discount = row.list("boss_discount").atofs(),
  };
  // Each pass adds one monster and one chance, because the draw later pairs the two vectors by
  // position.
  for (int n = 1, monsters = row.count("monstercount"); n <= monsters; ++n) {
    const FieldList items = row.list(numbered("monster", n));
    copy.monsters.push_back({
        .monsterId = items[0].strict(),
        .existTime = row.integer(numbered("existtime", n)),
        .param1 = items[1].strict(),
        .param2 = items[2].strict(),
        .param3 = items[3].strict(),
    });
    copy.appearProps.push_back(row.integer(numbered("appearprops", n)));
  }
  for (int n = 1, awards = row.count("awardnum"); n <= awards; ++n) {
    copy.awards.push_back(row.text(numbered("award", n)));
    copy.awardProps.push_back(row.integer(numbered("awardprop", n)));
  }
  return copy;
}

/// A draw that equals the chance passes, so a chance of 0 still passes once in a hundred.
bool appears(int percent, float discount) {
  // A chance of 60 with a discount of 0.5 passes for draws from 0 to 30.
  return static_cast<float>(Random::below(100)) <= static_cast<float>(percent) * discount;
}

}  // namespace

std::vector<int> MysticalCopyListCfgDef::getOpenDays() const {
  std::vector<int> days = Field(day).split().stricts();
  std::erase_if(days, [](int number) { return number <= 0; });
  return days;
}

void MysticalCopyListCfg::load(const std::string& path) {
  m_copylist.clear();
  mCopyId2Index.clear();
  m_noOpenCopyList.clear();

  const Table table(path);
  const Section global = table["global"];
  listcount = global.count("listcount");
  replacePeriod = readProduct(global["replace_period"]);
  activeGroup = global.integer("active_group");
  copyCountPerGroup = global.integer("copys_pergroup");
  existTime = global.integer("copy_existsec");

  for (int index = 1; index <= listcount; ++index) {
    const Section row = table[std::to_string(index)];
    const MysticalCopyListCfgDef def{
        .copylist = row.text("copylist"),
        .icon = row.text("icon"),
        .listname = row.localised("listname"),
        .day = row.text("day"),
        .openLvl = row.integer("openLvl"),
        .copyType = row.integer("copyType"),
    };
    m_copylist.keepLast(index, def);
    // Lists are visited in ascending order, so a copy in lists 2 and 5 ends up mapped to 5.
    setmCopyId2Index(index, def.copylist);
  }
}

void MysticalCopyListCfg::setmCopyId2Index(int index, const std::string& copylist) {
  for (const int copyId : Field(copylist).split().atois()) mCopyId2Index.keepLast(copyId, index);
}

std::vector<int> MysticalCopyListCfg::getCopyID(int index) {
  const MysticalCopyListCfgDef* def = getCfg(index);
  return def ? Field(def->copylist).split().atois() : std::vector<int>();
}

int MysticalCopyListCfg::getIndexFromCopyId(int copyId) {
  const int* index = mCopyId2Index.find(copyId);
  return index ? *index : 0;
}

void MysticalCopyListCfg::findNoOpenList(const std::vector<int>& open) {
  std::vector<int> lists = m_copylist.keys();
  // Rotating comes before erasing, while the first open list can still be found. With lists 1 to 5
  // and 3 and 4 open, the order becomes 3, 4, 5, 1, 2, and erasing leaves 5, 1, 2. An unknown
  // first list leaves the order unchanged; with none open, front() must not be called and all
  // lists stay.
  if (!open.empty()) std::rotate(lists.begin(), std::find(lists.begin(), lists.end(), open.front()), lists.end());
  for (const int index : open) std::erase(lists, index);
  m_noOpenCopyList = std::move(lists);
}

float MysticalCopyDef::getDiscount(int entries) const {
  // With discounts 1, 0.8 and 0.5, a player with 1 entry gets 0.8 and one with 7 gets the last,
  // 0.5. A negative count or an empty list leaves the chances as configured.
  return entries < 0 || monster_discount.empty() ? 1 : *findItemOrLast(monster_discount, entries);
}

void MysticalCopyDef::getMysticalMonsters(std::vector<MysticalMonsterDef>& out, MysticalMonsterDef& bossOut) const {
  out.insert(out.end(), monsters.begin(), monsters.end());
  bossOut = boss;
}

void MysticalCopyDef::getMysticalMonsters(int entries, std::vector<MysticalMonsterDef>& out,
                                          MysticalMonsterDef& bossOut) const {
  const float discount = getDiscount(entries);
  // Appends exactly one element for each configured monster, so positions still match the
  // configuration after the draw.
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    out.push_back(appears(appearProps[i], discount) ? monsters[i] : MysticalMonsterDef());
  }
  if (appears(bossAppearProp, discount)) {
    bossOut = boss;
  } else {
    // The other fields of bossOut keep what the caller passed in, so monsterId has to be tested
    // before they are used.
    bossOut.monsterId = 0;
  }
}

void MysticalCopyCfg::load(const std::string& path) {
  m_MysticalCopyData.clear();
  for (const Section& row : Table(path)) {
    // Sections whose name gives no positive number are skipped before their contents are read.
    if (const int copyId = row.name().strict(); copyId > 0) m_MysticalCopyData.keepLast(copyId, readCopy(row));
  }
}

void MysticalCopyCfg::getMysticalMonsters(int copyId, std::vector<MysticalMonsterDef>& out, MysticalMonsterDef& boss) {
  if (const MysticalCopyDef* copy = getcfg(copyId)) copy->getMysticalMonsters(out, boss);
}

void MysticalCopyCfg::getMysticalMonsters(int copyId, int entries, std::vector<MysticalMonsterDef>& out,
                                          MysticalMonsterDef& boss) {
  if (const MysticalCopyDef* copy = getcfg(copyId)) copy->getMysticalMonsters(entries, out, boss);
}

void MysticalCopyCfg::getMysticalMonsterIds(int copyId, int entries, bool all, std::vector<int>& ids,
                                            MysticalMonsterDef& boss) {
  std::vector<MysticalMonsterDef> monsters;
  if (all) {
    getMysticalMonsters(copyId, monsters, boss);
  } else {
    getMysticalMonsters(copyId, entries, monsters, boss);
  }
  // A monster that failed its draw adds a 0 here, so ids from a draw can contain zeros. When all
  // is set, entries has no effect.
  for (const MysticalMonsterDef& monster : monsters) ids.push_back(monster.monsterId);
}
