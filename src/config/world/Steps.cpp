/*
 * Ties each settings loader to its data files and to a step of the loading, as one constant list.
 */
#include "config/LoadSteps.h"
#include "config/world/AudioCfg.h"
#include "config/world/AutoBattleCfg.h"
#include "config/world/DamageCalCfg.h"
#include "config/world/Md5VerifyCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/NewbieCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/NpcDialogMgr.h"
#include "config/world/PortalCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "config/world/StateMutexCfg.h"

namespace {

// Nothing here uses kSteps by name, so its construction is what hands the entries over. Where a
// loader takes two files, their names stand in the order of its parameters: SkillCfg::load gets
// the skills first, then the effects.
const LoadSteps kSteps{
    {LoadStep::kNotAtStartUp, PreloadResCfg::load, "preloadResource.ini"},
    {3, Md5VerifyCfg::load, "skeletonVerify.ini"},
    {5, SceneCfg::load, "scene.ini"},
    {7, SkillCfg::load, "skill.ini", "skillEffects.ini"},
    {31, ResCfg::load, "resources.ini"},
    {32, AudioCfg::load, "audios.ini"},
    {62, StateMutexCfg::load, "state_mutex.ini"},
    {64, SeparateResIDs::load, "separate_res_ids.ini"},
    {67, MonsterCfg::load, "monster_property.ini", "monster_tplt.ini"},
    {68, NpcCfg::load, "npc.ini"},
    {69, NewbieCfg::load, "newbie.ini"},
    {73, NpcDialogMgr::LoadFile, "npcdialog.ini"},
    {74, PortalCfg::load, "portal.ini"},
    {92, autoBattleCfg::load, "autofight.ini"},
    {126, DamageCalCfg::load, "dmgCoefficient.ini"},
};

}  // namespace
