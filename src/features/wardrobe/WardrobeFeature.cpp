// The one place that joins the wardrobe to the game.

#include "core/World.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "protocol/messages/Fashion.h"
#include "tcp/Tcp.h"

ZORQ_FEATURE(Wardrobe) {
  feature.manager(WardrobeMgr::mCurrent, ManagerRank::Wardrobe);
  feature.startUp(BurstRank::Wardrobe, [] { Tcp::send(req_wardrobe_info()); });
  feature.on<WeaponReplaced>([](const WeaponReplaced& replaced) {
    // A weapon fashion that shows stays on the model; wear() reads the real weapon again once the
    // default returns.
    if (WardrobeMgr::mCurrent->roleIsclothedWeaponFashion()) return;
    // Also reached under a town body, since the check above is then false.
    World::mMainRole->changeCloth(BodyPart::Weapon, PlayerEquip::weaponModelOf(replaced.itemId));
  });
}
