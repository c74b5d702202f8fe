// The one place that joins the guidances to the game.

#include "app/game/Game.h"
#include "features/guide/NewGuildMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Guidance) { feature.manager(Game::mNewGuildMgr, ManagerRank::Guidance); }
