/*
 * Answers questions about outfit items straight from the item table, with no state kept between
 * calls. The search for a starting outfit runs over the outfits in turn and combines the other
 * queries, so a change to one of them can change what a character first wears.
 */
#include "core/role/Outfits.h"

#include <string>

#include "config/role/ItemCfg.h"

namespace outfits {

namespace {

constexpr int kOutfitItemType = 19;

template <typename Kind>
bool suits(int itemId, const char* key, Kind kind) {
  // Any doubles as the fallback, so a row that gives no value under the key suits everybody.
  const auto wanted = static_cast<Kind>(ItemCfg::readInt(itemId, key, static_cast<int>(Kind::Any)));
  return wanted == Kind::Any || wanted == kind;
}

}  // namespace

std::vector<int> all() { return ItemCfg::getItemsByType(kOutfitItemType); }

BodyPart partOf(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  const std::string name = item ? item->ReadStr("body_part") : "";
  if (name == "whole_body") return BodyPart::WholeBody;
  if (name == "weapon") return BodyPart::Weapon;
  return name == "city_body" ? BodyPart::TownBody : BodyPart::None;
}

bool isOriginal(int itemId) { return ItemCfg::readInt(itemId, "isoriginal", 0) == 1; }

bool isFor(int itemId, ObjJob job, ObjSex sex) {
  return ItemCfg::readInt(itemId, "template", 0) == itemId && suits(itemId, "job", job) && suits(itemId, "sex", sex);
}

int originalWholeBody(ObjJob job, ObjSex sex) {
  for (const int id : all()) {
    if (isOriginal(id) && isFor(id, job, sex) && partOf(id) == BodyPart::WholeBody) return id;
  }
  return 0;
}

}  // namespace outfits
