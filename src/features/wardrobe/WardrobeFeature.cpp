// The one place that joins the wardrobe to the game.

#include "app/game/Game.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "protocol/messages/Fashion.h"
#include "tcp/Tcp.h"

ZORQ_FEATURE(Wardrobe) {
  feature.manager(Game::mWardrobeMgr, ManagerRank::Wardrobe);
  feature.startUp(BurstRank::Wardrobe, [] { Tcp::send(req_wardrobe_info()); });
  feature.on<WeaponReplaced>([](const WeaponReplaced& replaced) {
    if (Game::mWardrobeMgr->roleIsclothedWeaponFashion()) return;
    Game::mMainRole->changeCloth(BodyPart::Weapon, PlayerEquip::weaponModelOf(replaced.itemId));
  });
}
