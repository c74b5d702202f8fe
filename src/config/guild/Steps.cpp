#include "config/LoadSteps.h"
#include "config/guild/AllianceCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/guild/GuildTreasureCfg.h"

namespace {

const LoadSteps kSteps{
    {81, GuildCfgMgr::load},
    {136, AllianceSysCfg::load, "AllianceSysCfg.ini"},
    {137, AllianceMosaicCfg::load, "AllianceMosaic.ini"},
    {LoadStep::kNotAtStartUp, AllianceRankAwardCfg::load, "AllianceRankAwardCfg.ini"},
    {LoadStep::kNotAtStartUp, GuildChampaGoodsCfg::load},
    {LoadStep::kNotAtStartUp, GuildTreasureFightCfg::load, "guildTreasureFight.ini"},
    {LoadStep::kNotAtStartUp, TreasureListCfg::load, "treasureCopyList.ini"},
};

}  // namespace
