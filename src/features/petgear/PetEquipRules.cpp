/*
 * Turns an item row into the attribute lines of the pet screen. Both row builders go through one
 * template, which walks the manager's attribute names in order, reads each value from the item row
 * and drops what is not above 0; they differ only in the function that formats a line. The percent
 * they take is the kind that effPercentAt finds for a level. PetSystemMgr::mCurrent must exist
 * when rows are built, since the names come from it.
 */
#include "features/petgear/PetEquipRules.h"

#include <cmath>

#include "common/Format.h"
#include "common/Saturating.h"
#include "config/pet/PetEquipCfg.h"
#include "config/role/ItemCfg.h"
#include "features/petgear/PetSystemMgr.h"

namespace petequip {
namespace {

template <typename Row>
std::vector<std::string> rowsOf(const ItemCfgDef& item, Row row) {
  std::vector<std::string> keys;
  std::vector<std::string> names;
  PetSystemMgr::mCurrent->getAttributeNameVec(keys, names);
  std::vector<std::string> rows;
  for (std::size_t index = 0; index < keys.size(); ++index) {
    // Hit, dodge and the critical chance are decimals, as the equipment reads them, and are shown in tenths.
    const std::string& key = keys[index];
    // The call with 1 serves as a question: 10 comes back for the tenfold keys and 1 for the rest.
    const bool inTenths = PetSystemMgr::setAttrivalueForShow(1, key) != 1;
    const double value = inTenths ? item.ReadFloat(key) * 10.0 : item.ReadInt(key);
    // Rounded before the cast, because a single-precision 0.7 times ten falls just short of 7 and
    // a plain cut would show 6.
    const int shown = inTenths ? saturatedInt(std::round(value)) : saturatedInt(value);
    if (shown > 0) rows.push_back(row(names[index], shown));
  }
  return rows;
}

}  // namespace

int effPercentAt(int level) {
  const PetEquipIntensifyDef* row = level > 0 ? PetEquipIntensifyCfg::getPetEquipIntensifyDefByLvl(level) : nullptr;
  return row ? row->effPercent : 0;
}

int strengtheningBonus(int shown, int percent) {
  const float product = static_cast<float>(shown) * (static_cast<float>(percent) / 100.0f);
  return static_cast<int>(static_cast<double>(product) + 0.9);
}

int strengthenedValue(int shown, int percent) {
  // Reckoned in double throughout, so it is not always `shown` plus strengtheningBonus: 10 at 1 %
  // makes 11 here and a bonus of 0 there. 5 at 10 % is 6.4, cut to 6.
  return static_cast<int>(shown + static_cast<double>(shown) * percent / 100.0 + 0.9);
}

std::vector<std::string> attributeRows(const ItemCfgDef& row, int percent) {
  return rowsOf(row, [&](const std::string& name, int shown) {
    const int bonus = strengtheningBonus(shown, percent);
    return bonus >= 1 ? Utils::makeStr("%s+%d(+%d)", name, shown, bonus) : Utils::makeStr("%s+%d", name, shown);
  });
}

std::vector<std::string> strengthenedRows(const ItemCfgDef& row, int percent) {
  return rowsOf(row, [&](const std::string& name, int shown) {
    return Utils::makeStr("%s+%d", name, strengthenedValue(shown, percent));
  });
}

}  // namespace petequip
