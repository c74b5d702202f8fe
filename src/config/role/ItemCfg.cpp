/*
 * Loads the item files that an index table names, together with their optional text companions,
 * into static stores that all lookups share. Each item keeps its section as text, and the Read
 * methods convert a value each time it is asked for. A display text may lead from the item through
 * its fileName back to ItemCfg's companion texts, so those must be loaded before such a text is
 * read. The searches walk the whole store and convert as they go, so their cost grows with the
 * number of items.
 */
#include "config/role/ItemCfg.h"

#include <fmt/format.h>
#include <algorithm>

#include "common/StringTokenizer.h"
#include "config/Cfgable.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

// Only these keys may fall back to a numbered text; for others a missing key gives the default at
// once.
constexpr std::string_view kTextKeys[] = {"name", "desc", "job_name", "tarname", "reminder"};
constexpr std::string_view kShopItemFile = "ticket";

// The result points into item.values and is good only while the item lives and the entry stays.
// `found` is written on both outcomes, so a caller need not preset it.
const std::string* findValue(const ItemCfgDef& item, const std::string& key, bool* found) {
  const auto entry = item.values.find(key);
  const bool present = entry != item.values.end();
  if (found) *found = present;
  return present ? &entry->second : nullptr;
}

ItemCfgDef readItem(const Section& row, const std::string& fileName) {
  ItemCfgDef item;
  item.id = row.name().atoi();
  item.qua = row.integer("qua");
  item.stack = row.integer("stack");
  item.fileName = fileName;
  for (const std::string& key : row.keys()) item.values[key] = row.text(key);
  // Must follow the loop above, since it reads the bonuses out of values; run earlier, it would
  // set them all to 0.
  item.readBattleProp();
  return item;
}

}  // namespace

int ItemCfgDef::ReadInt(const std::string& key, int defaultValue, bool* found) const {
  const std::string* value = findValue(*this, key, found);
  // The default stands in for a missing key only. A key that is there but malformed gives 0, even
  // when the default is something else.
  return value ? Field(*value).strict() : defaultValue;
}

float ItemCfgDef::ReadFloat(const std::string& key, float defaultValue, bool* found) const {
  const std::string* value = findValue(*this, key, found);
  return value ? Field(*value).atof() : defaultValue;
}

std::string ItemCfgDef::ReadStr(const std::string& key, const std::string& defaultValue, bool* found) const {
  if (const std::string* value = findValue(*this, key, found)) return *value;
  if (std::find(std::begin(kTextKeys), std::end(kTextKeys), key) == std::end(kTextKeys)) return defaultValue;

  // This second search overwrites `found`, so it ends up true when only the numbered form is
  // there. For example, "name" missing and "name_id" set to 7 gives text 7 of the item file's
  // companion.
  const std::string* number = findValue(*this, key + "_id", found);
  if (!number) return defaultValue;
  const MultiLgItemCfgDef* texts = ItemCfg::getMulitLgCfg(fileName);
  // With a number but no companion file the result is empty, not the default.
  return texts ? texts->getMultiLgDesc(Field(*number).atoi()) : std::string();
}

std::string ItemCfgDef::shownDesc() const {
  std::string desc = ReadStr("desc");
  std::ranges::replace(desc, '*', '\n');
  return desc;
}

std::string ItemCfgDef::laterDescParts() const {
  const std::vector<std::string> parts = StrSpilt(ReadStr("desc"), "*");
  std::string later;
  // The line break goes in front of the third part and later ones, so the result never starts with
  // one: "A*B*C" gives "B", a break, "C".
  for (std::size_t part = 1; part < parts.size(); ++part) later += (part > 1 ? "\n" : "") + parts[part];
  return later;
}

std::string ItemCfgDef::getFullName() const { return fmt::format("{}_{}", ReadInt("id"), ReadStr("name")); }

void ItemCfgDef::readBattleProp() {
  battleProp.setAtk(ReadInt("atk"));
  battleProp.setDef(ReadInt("def"));
  battleProp.setMaxHp(ReadInt("hp"));
  battleProp.setHit(ReadFloat("hit"));
  battleProp.setDodge(ReadFloat("dodge"));
  battleProp.setCri(ReadFloat("cri"));
  battleProp.setBeatCri(ReadInt("beatCri"));
  battleProp.setCriHurt(ReadInt("criHurt"));
  battleProp.setTenacity(ReadInt("tenacity"));
  battleProp.setHolyHurt(ReadInt("holyHurt"));
  battleProp.setHolyDef(ReadInt("holyDef"));
}

std::string MultiLgItemCfgDef::getMultiLgDesc(int number) const { return valueAt(descs, number); }

RowStore<ItemCfgDef> ItemCfg::cfg;
RowStore<MultiLgItemCfgDef, std::string> ItemCfg::multiLgCfg;
std::vector<int> ItemCfg::shopPropsCfg;

void ItemCfg::load(const std::string& path) {
  cfg.clear();
  multiLgCfg.clear();
  shopPropsCfg.clear();
  for (const Section& file : Table(path)) {
    // An interval of "100-200" takes the ids 100 to 199; the end itself is left out, so the next
    // file can start at 200.
    const FieldList interval = file.list("idinterval", "-");
    loadItemFile(file.name().text(), interval[0].atoi(), interval[1].atoi());
    loadTextFile(file.name().text());
  }
  // The ids were gathered in file order; this puts them in ascending order.
  std::sort(shopPropsCfg.begin(), shopPropsCfg.end());
}

void ItemCfg::loadItemFile(const std::string& name, int firstId, int endId) {
  for (const Section& row : Table(Cfgable::getFullFilePath(name + ".ini"))) {
    const int id = row.name().atoi();
    // Comparing the name with the number written back drops sections that aren't a plain id: "007"
    // fails because 7 is written "7".
    if (id < firstId || id >= endId || row.name() != std::to_string(id)) continue;
    const ItemCfgDef item = readItem(row, name);
    cfg.keepFirst(id, item);
    if (name == kShopItemFile && item.ReadInt("is_shopping") == 1) shopPropsCfg.push_back(id);
  }
}

void ItemCfg::loadTextFile(const std::string& name) {
  const std::string file = name + "MultiLanguage.ini";
  // Leaving before the edit means that a file without a companion gets no entry, which ReadStr
  // then meets as null.
  if (!Cfgable::exists(file)) return;
  MultiLgItemCfgDef& texts = multiLgCfg.edit(name);
  for (const Section& row : Table(Cfgable::getFullFilePath(file)))
    texts.descs.try_emplace(row.name().atoi(), row.text("desc"));
}

const ItemCfgDef* ItemCfg::getCfg(int id) { return cfg.find(id); }

const MultiLgItemCfgDef* ItemCfg::getMulitLgCfg(const std::string& fileName) { return multiLgCfg.find(fileName); }

// An unknown id, or an item without a type, reads as 0 and so is no equipment.
bool ItemCfg::IsEquip(int id) { return readInt(id, "type", 0) == kItemTypeEquip; }

int ItemCfg::readInt(int id, const std::string& key, int defaultValue) {
  const ItemCfgDef* item = getCfg(id);
  return item ? item->ReadInt(key, defaultValue) : defaultValue;
}

std::vector<int> ItemCfg::getItemsByType(int type) {
  std::vector<int> ids;
  for (const auto& [id, item] : cfg) {
    if (item.ReadInt("type") == type) ids.push_back(id);
  }
  return ids;
}

int ItemCfg::getPotionID() { return itemAt(getItemsByType(kItemTypePotion), 0, -1); }

int ItemCfg::getSkillBooksByQua(int qua, bool isCommon, int bookType) {
  // For a common book the quality argument is ignored: asking for quality 3 may return a common
  // book of quality 1.
  const ItemCfgDef* book = cfg.findIf([&](const ItemCfgDef& item) {
    return item.ReadInt("type") == kItemTypeSkillBook && (item.ReadInt("is_commonskill") != 0) == isCommon &&
           item.ReadInt("skill_book_type") == bookType && (isCommon || item.ReadInt("qua") == qua);
  });
  return book ? book->id : -1;
}

int ItemCfg::getNewItemId(int lvl, int part, int qua, int job) {
  const ItemCfgDef* match = cfg.findIf([&](const ItemCfgDef& item) {
    // An item without "is_initial" reads as 0 there and so counts as no starting equipment.
    return item.ReadInt("lvl") == lvl && item.ReadInt("job") == job && item.ReadInt("part") == part &&
           item.ReadInt("qua") == qua && item.ReadInt("is_initial") == 0;
  });
  // Nothing found is 0 here, but -1 in the searches for potions and skill books.
  return match ? match->id : 0;
}
