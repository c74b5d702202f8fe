// The one place that joins the mounts to the game.

#include "app/game/Game.h"
#include "config/role/MountsCfg.h"
#include "features/mount/MountMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "uilogic/UIMgr.h"

namespace {
constexpr int kAppearanceType = 33;
}

ZORQ_FEATURE(Mount) {
  feature.manager(Game::mMountMgr, ManagerRank::Mount);
  feature.startUp(BurstRank::Mounts, [] {
    Game::mMountMgr->reqMountsCrystalSoulSystemBattlePro();
    Game::mMountMgr->reqMountsCrystalSoulSystemFootPrints();
    Game::mMountMgr->reqMountsDeficientsCrytal();
    Game::mMountMgr->reqMountsBag();
  });
  feature.startUp(BurstRank::MountProperties, [] { Game::mMountMgr->reqMountsPropInfo(); });
  // A mount appearance used, or the level that opens the mounts, changes the mount's record.
  feature.on<ItemUsed>([](const ItemUsed& used) {
    if (used.itemType == kAppearanceType) Game::mMountMgr->reqMountsPropInfo();
  });
  feature.on<LevelReached>([](const LevelReached& reached) {
    if (reached.level == MountsStageCfg::getMountsSysOpenLvl()) Game::mMountMgr->reqMountsPropInfo();
  });
  feature.button({.handler = "onMenuItemMountsSysClicked", .action = [] { uiMgr().showMountUI(); }});
}
