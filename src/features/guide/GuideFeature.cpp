// The one place that joins the guidances to the game.

#include "features/GameManagers.h"
#include "features/guide/NewGuildMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Guidance) { feature.manager(GameManagers::mNewGuildMgr, ManagerRank::Guidance); }
