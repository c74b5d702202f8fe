/*
 * Builds the record of one piece from two independent sources: the JSON text of the stack gives
 * its levels and stones, the row of the item table its name and attributes. Both public functions
 * end in readShared, which copies id, flag and text before it looks for the row, so these are set
 * even for an unknown item. If one source fails, the other is still read.
 */
#include "core/item/EquipInfo.h"

#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "core/item/InstanceData.h"

namespace {

constexpr int kEveryJobInTable = -1;

/// Fills what both kinds of equipment have, and gives the item's row.
const ItemCfgDef* readShared(const ItemGroup& item, EquipInfo& info) {
  info.itemId = item.itemId;
  info.flag = item.flag;
  info.text = item.text;

  const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
  if (!row) return nullptr;
  info.name = row->ReadStr("name");
  info.qua = row->ReadInt("qua");
  info.part = row->ReadInt("part");
  info.setDef(row->ReadInt("def"));
  info.setAtk(row->ReadInt("atk"));
  info.setMaxhp(row->ReadInt("hp"));
  info.setMaxmp(row->ReadInt("mp"));
  info.setHit(row->ReadFloat("hit"));
  info.setDodge(row->ReadFloat("dodge"));
  info.setBeatCri(row->ReadInt("beatCri"));
  info.setCriHurt(row->ReadInt("criHurt"));
  info.setTenacity(row->ReadInt("tenacity"));
  info.setHolyHurt(row->ReadInt("holyHurt"));
  info.setHolyDef(row->ReadInt("holyDef"));
  return row;
}

}  // namespace

void GetEquipInfo(const ItemGroup& item, EquipInfo& info) {
  if (const InstanceData data(item.text); data.isValid()) {
    info.star = data.get(InstanceData::kStar);
    info.starExp = data.get(InstanceData::kStarExp);
    info.fusionLvl = data.get(InstanceData::kFusionLevel);
    // Holes count from 1 in the instance data and from 0 in the array: "stone3" goes to stones[2].
    for (int hole = 1; hole <= EquipInfo::kStoneHoles; ++hole) info.stones[hole - 1] = data.stone(hole);
  }

  if (const ItemCfgDef* row = readShared(item, info)) {
    const int job = row->ReadInt("job", kEveryJobInTable);
    // Only -1 is translated; another number is taken as the enum's own value.
    info.job = job == kEveryJobInTable ? ObjJob::Any : static_cast<ObjJob>(job);
    info.price = saturatedInt(row->ReadFloat("price"));
    info.model = row->ReadInt("model");
  }
}

void GetPetEquipInfo(const ItemGroup& item, EquipInfo& info) {
  if (const InstanceData data(item.text); data.isValid()) info.intensifyLvl = data.get(InstanceData::kIntensifyLevel);
  readShared(item, info);
}
