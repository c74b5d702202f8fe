/*
 * Lists the loaders of the dungeon and boss tables, pairing each with a number or kNotAtStartUp
 * and with the file or files it reads. The entries name the loaders without calling them. The list
 * takes effect through the construction of one constant, which no other file can refer to by name.
 */
#include "config/LoadSteps.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/pve/CopyExtraAwardCfg.h"
#include "config/pve/DragonTrialCfg.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/FamousCfg.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/pve/SyncTeamCopyCfg.h"
#include "config/pve/TimeLimitKillCopyCfg.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/pve/VientianeTowerCfg.h"
#include "config/pve/WakeBossCfg.h"
#include "config/pve/WaveCfg.h"
#include "config/pve/WorldBossCfg.h"
#include "config/pve/ZodiacCfg.h"

namespace {

// ZodiacCfg, DragonTrialCfg and CatcherGiftCfgMgr are given two files, whose order must match the
// parameters of their loaders. MysticalCopyListCfg::load stands under two numbers with the same
// file. It clears its stores first, so a second run replaces the lists instead of adding to them,
// but it also empties the closed lists that findNoOpenList worked out.
const LoadSteps kSteps{
    {8, DungeonCfg::load, "dungeon.ini"},
    {30, DefendStatueCfg::load, "defendstatue.ini"},
    {38, FamousCfg::load, "famousdunge.ini"},
    {39, FamousDataCfg::load, "famousdata.ini"},
    {47, SyncTeamCopyFunctionCfg::load, "SyncTeamCopyFunction.ini"},
    {56, ZodiacStoreCfg::load, "zodiacstore.ini"},
    {57, ZodiacCommonCfg::load, "zodiaccommon.ini"},
    {70, VientianeTowerCfg::load, "vientianeTower.ini"},
    {71, VientianeTowerAwardCfg::load, "vientianeTowerAward.ini"},
    {79, MysticalCopyListCfg::load, "mysticalcopylist.ini"},
    {89, TimeLimitKillCopyCfg::load, "time_limit_activity.ini"},
    {90, ChallengeCfg::load, "guildTrain.ini"},
    {106, MysticalCopyListCfg::load, "mysticalcopylist.ini"},
    {107, MysticalCopyCfg::load, "mysticalcopy.ini"},
    {119, TortureCopyCfg::load, "torturecopy.ini"},
    {121, ZodiacCfg::load, "zodiacList.ini", "zodiacCopy.ini"},
    {124, DragonTrialCfg::load, "dragonTrialBless.ini", "dragonTrialProgressAward.ini"},
    {128, WakeBossStoreCfg::load, "wakeBossStore.ini"},
    {129, WakeBossCfg::load, "wakeBossCfg.ini"},
    {130, WakeBossWakeAwardCfg::load, "wakeBossWakeAward.ini"},
    {131, CatcherGiftCfgMgr::load, "catcherGiftEffect.ini", "catcherGiftCopy.ini"},
    {LoadStep::kNotAtStartUp, CopyExtraAwardCfg::load, "copyExtraAwardConfig.ini"},
    {LoadStep::kNotAtStartUp, SyncTeamCopyCfg::load, "SyncTeamCopy.ini"},
    {LoadStep::kNotAtStartUp, TortureAwardCfg::load, "tortureaward.ini"},
    {LoadStep::kNotAtStartUp, _WakeBossSystemCfg::load, "wakeBossSystem.ini"},
    {LoadStep::kNotAtStartUp, WorldBossCfg::load, "worldBoss.ini"},
};

}  // namespace
