/*
 * Reads the title table into memory and answers searches over it. HonorCfg::read first fills
 * typeIds, the map from type names to type numbers, then turns every other section into a HonorDef
 * in honorDefs. The lookups by type, key or app share one filter, appendIf, and hand out pointers
 * into honorDefs, so such pointers must not be kept across another read. HonorCfgMgr::load has to
 * run before the shared sTitleCfg has any titles to give.
 */
#include "config/role/HonorCfg.h"

#include <algorithm>

#include "config/Cfgable.h"
#include "config/Table.h"

namespace {

constexpr const char* kCompanionFile = "honorMultiLanguage.ini";
// This section holds the lists of types, not a title, so the loop over titles has to pass it by.
constexpr const char* kTypeSection = "50000";

// Both in the order of their enumerations, from 1.
constexpr std::string_view kKeyNames[] = {
    "eHonorKey_Gold",
    "eHonorKey_Kill",
    "eHonorKey_Lvl",
    "eHonorKey_EquipQua",
    "eHonorKey_EquipLvl",
    "eHonorKey_EquipStone",
    "eHonorKey_Cons",
    "eHonorKey_Power",
    "eHonorKey_Copy",
    "eHonorKey_Ill",
    "eHonorKey_Constrib",
    "eHonorKey_Exploit",
    "eHonorKey_Prestige",
    "eHonorKey_BossRankOne",
    "eHonorKey_BossLast",
    "eHonorKey_PvpKill",
    "eHonorKey_PvpRankOne",
    "eHonorKey_Gambler",
    "eHonorKey_PetPvpRankOne",
    "eHonorKey_PetPvpKill",
    "eHonorKey_UseItem",
    "eHonorKey_GuildMasterTreasurecopy",
    "eHonorKey_GuildTreasurecopy",
    "eHonorKey_SynPvpRank",
    "eHonorKey_CastVote",
    "eHonorKey_HoldVote",
};
constexpr std::string_view kAppNames[] = {"eHonorApp_WorldTalk", "eHonorApp_OnlineTips"};
// Ties the number of names to the last enumerator. It can't notice two names in the wrong order,
// which would give titles each other's keys.
static_assert(std::size(kKeyNames) == eHonorKey_HoldVote);

/// The name's place, from 1; 0 for an unknown one.
int numberOf(std::span<const std::string_view> names, Field name) {
  // "eHonorKey_Kill" stands at offset 1 and gives 2, the value of its enumerator. An unknown name
  // gives 0, which is the None value of both enumerations.
  const auto found = std::find(names.begin(), names.end(), name.view());
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

void readBonuses(const Section& row, HonorDef& def) {
  // Passes the value through unchanged and sets hasProp on the way, so a bonus read without it
  // would not count. The auto parameter keeps real bonuses such as 0.5 from being cut to whole
  // numbers. The flag is never set back, so def must come in fresh.
  const auto noted = [&](auto bonus) {
    if (bonus != 0) def.hasProp = true;
    return bonus;
  };
  def.setAddMaxFat(noted(row.integer("addMaxFat")));
  def.setAtk(noted(row.integer("atk")));
  def.setDef(noted(row.integer("def")));
  def.setAddMaxHp(noted(row.integer("addMaxHp")));
  def.setHit(noted(row.real("hit")));
  def.setDodge(noted(row.real("dodge")));
  def.setCri(noted(row.real("cri")));
  def.setStre(noted(row.integer("stre")));
  def.setInte(noted(row.integer("inte")));
  def.setPhys(noted(row.integer("phys")));
  def.setCapa(noted(row.integer("capa")));
  def.setBeatCri(noted(row.integer("beatCri")));
  def.setCriHurt(noted(row.integer("criHurt")));
  def.setTenacity(noted(row.integer("tenacity")));
  def.setHolyDef(noted(row.integer("holyDef")));
  def.setHolyHurt(noted(row.integer("holyHurt")));
}

HonorDef readTitle(const Section& row) {
  HonorDef def;
  def.id = row.integer("id");
  def.type = static_cast<eHonorType>(row["type"].strict());
  def.name = row.localised("name");
  def.needNum = row.integer("needNum");
  def.keyName = row.text("key");
  // A name outside the list becomes eHonorKey_None, while keyName still holds the text as written.
  def.key = static_cast<eHonorKey>(numberOf(kKeyNames, row["key"]));
  // An unknown app name enters the set as eHonorApp_None, and repeated names collapse into one
  // entry.
  for (const Field app : row.list("app")) def.app.insert(static_cast<eHonorApp>(numberOf(kAppNames, app)));
  def.order = row.integer("order");
  def.cond = row.text("cond");
  // The split conditions are matched whole, so a search for "1" does not hit a title whose
  // condition is "10".
  for (const Field condition : row.list("cond")) def.condSet.insert(condition.text());
  def.icon = row.text("icon");
  def.resourcesId = row.list("resourcesId").stricts();
  def.effectiveTime = row.integer("effectiveTime");
  def.desc = row.localised("desc");
  def.show = row.integer("show");
  readBonuses(row, def);
  return def;
}

void readTypes(const Section& section, std::map<std::string, eHonorType>& typeIds) {
  const FieldList ids = section.list("typeid");
  const FieldList names = section.list("typename");
  // Names and numbers pair up by position: the second name takes the second number. The names set
  // the length, so surplus numbers are ignored, and a name that is already known keeps its number.
  for (std::size_t i = 0; i < names.size(); ++i)
    typeIds.try_emplace(names[i].text(), static_cast<eHonorType>(ids[i].atoi()));
}

template <typename Predicate>
void appendIf(const RowStore<HonorDef>& titles, HonorCfg::Rows& rows, Predicate matches) {
  // The binding must stay a reference, because the address of def outlives the loop; a copy would
  // leave dangling pointers in rows.
  for (const auto& [id, def] : titles) {
    if (matches(def)) rows.push_back(&def);
  }
}

}  // namespace

void HonorCfg::read(const Table& table) {
  const Section types = table[kTypeSection];
  if (types.has("typeid") && types.has("typename")) {
    readTypes(types, typeIds);
  } else if (Cfgable::exists(kCompanionFile)) {
    // The temporary Table lives until readTypes has returned, and the map keeps its own strings,
    // so nothing points into the table afterwards.
    readTypes(Table(Cfgable::getFullFilePath(kCompanionFile))[kTypeSection], typeIds);
  }

  honorDefs.clear();
  for (const Section& row : table) {
    // When two sections carry the same id, the first one counts.
    if (row.name() != kTypeSection) honorDefs.keepFirst(row.integer("id"), readTitle(row));
  }
}

const HonorDef* HonorCfg::getCfg(int id) const {
  const HonorDef* def = honorDefs.find(id);
  // The fallback is a member, so the pointer stays good as long as this object does.
  return def ? def : &invalidDef;
}

void HonorCfg::getCfg(eHonorType type, Rows& rows) const {
  appendIf(honorDefs, rows, [&](const HonorDef& def) { return def.type == type; });
}

// Indexing the map is what enters an unknown name, and that is why this overload can't be const.
// The name then also turns up in getTypeCfg if no alphabetically earlier name has type 0.
void HonorCfg::getCfg(const std::string& typeName, Rows& rows) { getCfg(typeIds[typeName], rows); }

void HonorCfg::getCfg(eHonorKey key, const std::string& condition, Rows& rows) const {
  appendIf(honorDefs, rows, [&](const HonorDef& def) {
    return def.key == key && (condition.empty() || def.condSet.contains(condition));
  });
}

void HonorCfg::getCfg(eHonorKey key, int amount, Rows& rows) const {
  // With titles that need 100 and 500, an amount of 300 appends only the first.
  appendIf(honorDefs, rows, [&](const HonorDef& def) { return def.key == key && def.needNum <= amount; });
}

void HonorCfg::getCfg(eHonorApp app, Rows& rows) const {
  appendIf(honorDefs, rows, [&](const HonorDef& def) { return def.app.contains(app); });
}

std::string HonorCfg::getTypeName(eHonorType type) const {
  // The map is ordered by name, so of several names for one type the alphabetically first is
  // returned. A type without a name gives an empty string.
  for (const auto& [name, id] : typeIds) {
    if (id == type) return name;
  }
  return {};
}

void HonorCfg::getTypeCfg(std::vector<std::string>& names) const {
  // Turning the map round sorts by type and keeps the same name per type that getTypeName returns.
  // From a=2, b=1, c=1 it keeps 1=b and 2=a, and appends b, then a.
  std::map<eHonorType, std::string> byType;
  for (const auto& [name, type] : typeIds) byType.try_emplace(type, name);
  for (const auto& [type, name] : byType) names.push_back(name);
}

void HonorCfgMgr::load() { sTitleCfg.read(Table(Cfgable::getFullFilePath("honor.ini"))); }

eHonorType HonorCfgMgr::getTypeIdByName(const std::string& name) { return valueAt(sTitleCfg.typeIds, name); }
