// The one place that joins the wardrobe to the game.

#include "app/game/Game.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "hooks/Feature.h"
#include "protocol/messages/Fashion.h"
#include "tcp/Tcp.h"

ZORQ_FEATURE(Wardrobe) {
  feature.manager(Game::mWardrobeMgr, ManagerRank::Wardrobe);
  feature.startUp(BurstRank::Wardrobe, [] { Tcp::send(req_wardrobe_info()); });
}
