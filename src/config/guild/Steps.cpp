#include "config/LoadSteps.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/guild/GuildTreasureCfg.h"

namespace {

const LoadSteps kSteps{
    {81, GuildCfgMgr::load},
    {LoadStep::kNotAtStartUp, GuildChampaGoodsCfg::load},
    {LoadStep::kNotAtStartUp, GuildTreasureFightCfg::load, "guildTreasureFight.ini"},
    {LoadStep::kNotAtStartUp, TreasureListCfg::load, "treasureCopyList.ini"},
};

}  // namespace
