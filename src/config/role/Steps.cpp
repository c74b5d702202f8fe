/*
 * Names the loaders of one config area, each with a step number and the ini files that it reads.
 * Steps 10, 11 and 12 carry a condition, which picks one of two ways of reading the equipment
 * tables. The entries marked kNotAtStartUp have no number of their own, and two entries name no
 * file at all. The functions do the reading; this list only ties them to paths.
 */
#include "config/LoadSteps.h"
#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/ColorTables.h"
#include "config/role/ConstellationCfg.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipChangeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/EquipResonanceCfg.h"
#include "config/role/FashionCollectCfg.h"
#include "config/role/HonorCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/ItemChangeCfg.h"
#include "config/role/ItemToGoldCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/RetinueCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleAwardCfg.h"
#include "config/role/RoleBattleForceCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/role/SynthesisCfg.h"
#include "config/role/WardrobeCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/system/GameFunctionCfg.h"

namespace {

// Reads GameFunctionCfg::functionData at the moment of the call, so that field must have its final
// value before steps 10 to 12 are decided. The steps get the function itself rather than its
// result, which lets the question wait until it is asked.
bool equipmentDrops() { return GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop; }

// The paths of an entry must stand in the order of its loader's parameters: step 120 gives
// wingsmod.ini to wingPath, wingsstar.ini to starPath and so on. They are all strings, so the
// compiler can't notice a swap. Steps 10 and 12 both name Strengthen.ini but have opposite
// conditions: when equipment drops, StarCfgNew and EquipFusionCfg apply, otherwise StarCfg does.
const LoadSteps kSteps{
    {6, RoleCfg::load, "role.ini"},
    {9, ItemCfg::load, "item.ini"},
    LoadStep(10, StarCfgNew::load, "Strengthen.ini", "strengthen_cost.ini").onlyIf(equipmentDrops),
    LoadStep(11, EquipFusionCfg::load, "fuse_cost.ini").onlyIf(equipmentDrops),
    LoadStep(12, StarCfg::load, "Strengthen.ini").onlyIf([] { return !equipmentDrops(); }),
    {13, ConstellationCfg::load, "Constellation.ini"},
    {63, RoleTpltCfg::load, "role_tplt.ini"},
    {72, QualityColorCfg::load, "color.ini"},
    {76, EquipResonanceCfg::load, "equip_resonance.ini"},
    {82, HonorCfgMgr::load},
    {97, WardrobeCfg::load, "wardrobe.ini"},
    {100, EquipmodeCorrespondedColor::load, "equipmodeCorrespondedColor.ini"},
    {103, WeaponEnchantCfg::load, "weaponEnchants.ini"},
    {104, FashionCollectCfg::load, "fashionCollect.ini"},
    {105, FashionMaterialRecycleCfg::load, "fashionCollect_reclaim.ini"},
    {108, SynthesisCfg::load, "synthesis.ini"},
    {110, ActivateBagGridsCfg::load, "activatebaggrids.ini"},
    {113, RoleAwardCfgMgr::load, "roleaward.ini"},
    {114, RoleAwakeCfg::load, "roleawake.ini"},
    {115, EquipBaptizeCfg::load, "equipBaptizeSlot.ini", "equipBaptizeAttri.ini"},
    {118, RetinueCfg::load, "retinuemod.ini", "retinue_skill.ini", "retinue_summon.ini", "spirit_speak.ini",
     "retinue_common.ini"},
    {120, WingsFunction::loadAll, "wingsmod.ini", "wingsstar.ini", "wingscheer.ini", "WingBaptize.ini",
     "WingBaptizeCommon.ini"},
    {122, WingsRefinementCfgMgr::loadAllRefinementCfg, "wingsstage.ini", "wingspart.ini", "wingseffscale.ini"},
    {123, MountsCfgMgr::loadAllCfg, "mountslvl.ini", "mountsStage.ini", "mountsInfo.ini", "MountsField.ini",
     "MountsHole.ini", "MountsCrySoulSystem.ini"},
    {132, SoulStarSkillDataMgr::load, "soulStarSkill.ini"},
    {135, RoleBattleForceCfg::load, "roleBattleForceDesc.ini"},
    {LoadStep::kNotAtStartUp, ColorCfg::load, "tagColor.ini"},
    {LoadStep::kNotAtStartUp, EquipChangeCfg::load, "equipChange.ini"},
    {LoadStep::kNotAtStartUp, ItemChangeCfgMgr::load},
    {LoadStep::kNotAtStartUp, ItemToGoldCfg::load, "itemToGold.ini"},
};

}  // namespace
