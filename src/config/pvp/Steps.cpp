/*
 * Ties the loaders of this directory to their files in one table, built when the program
 * initialises its static objects. Each entry has a step number, or the mark that keeps it out of
 * start-up, then the function and the file names it receives. A loader that needs more than paths
 * gets a small wrapper.
 */
#include "config/Cfgable.h"
#include "config/LoadSteps.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/pvp/ElectionCfg.h"
#include "config/pvp/KingsWarCfg.h"
#include "config/pvp/PvpCfg.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/pvp/ServerGroupCfg.h"
#include "config/pvp/SyncPvpCfg.h"

namespace {

constexpr const char* kStoreTexts = "synarena_exchangeMultiLanguage.ini";

// onlyIf receives the function itself, not its result, which leaves the moment of the check to
// LoadStep.
bool hasStoreTexts() { return Cfgable::exists(kStoreTexts); }

// The member load needs an object and a list kind besides the path, so this wrapper supplies both
// and leaves a function of the path alone.
void loadRechargeGroups(const std::string& path) { g_RechargeRankListGroupCfg.load(path, 0); }

// File names must stand in the order of the loader's parameters: SyncPVPManager::load takes the
// model table first and the awards second.
const LoadSteps kSteps{
    {15, PvpCfg::load, "pvp.ini"},
    {17, CrossServiceWarCfg::load, "CrossServiceWar.ini"},
    {42, MilitaryCfg::load, "synarena_military.ini"},
    LoadStep(43, SynPvpStoreCfgML::load, kStoreTexts).onlyIf(hasStoreTexts),
    {44, SynPvpStoreCfg::load, "synarena_exchange.ini"},
    {52, CrossServiceWarWorshipCfg::load, "CrossServiceWorship.ini"},
    {53, CrossServiceWarRankingserviceCfg::load, "rankingservice.ini"},
    {54, CrossServiceWarRankingsimpleCfg::load, "rankingsimple.ini"},
    {55, CsPvpGroupCfg::load, "csPvpGroupCfg.ini"},
    {61, SyncPVPManager::load, "SyncPVPMatchingModel.ini", "SyncPVPAccuAwards.ini"},
    {116, KingsWarCfgMgr::load, "KingsWarlevel.ini", "KingsWarLevelList.ini", "KingsWarList.ini"},
    {117, PvpStoreCfg::load, "pvp_exchange.ini"},
    {127, ElectionDataMgr::loadHoldVoteAndCastVoteFile, "holdVoteList.ini", "castVoteList.ini",
     "crossServerElectionVoteAwards.ini", "voteNumArward.ini"},
    {133, SynPvpFuntionCfg::load, "synpvpfunction.ini"},
    {134, DailyPvpCfgMgr::load, "dailyPvp.ini", "dailyPvpAward.ini"},
    {LoadStep::kNotAtStartUp, CsDragonTrialGroupCfg::load, "csDragonTrialGroup.ini"},
    {LoadStep::kNotAtStartUp, CsDragonTrialRankingCfg::load, "csDragonTrialRanking.ini"},
    {LoadStep::kNotAtStartUp, ElectionSystemCfg::load, "electionSystem.ini"},
    {LoadStep::kNotAtStartUp, PvpStoreCfgML::load, "pvp_exchangeMultiLanguage.ini"},
    {LoadStep::kNotAtStartUp, loadRechargeGroups, "rechargeRankListGroup.ini"},
    {LoadStep::kNotAtStartUp, VariousPVPSuppressCfg::load, "VariousPVPSuppress.ini"},
};

}  // namespace
