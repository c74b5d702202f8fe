// The one place that joins the mounts to the game.

#include "config/role/MountsCfg.h"
#include "features/GameManagers.h"
#include "features/mount/MountMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "uilogic/UIMgr.h"

namespace {
constexpr int kAppearanceType = 33;
}

ZORQ_FEATURE(Mount) {
  feature.manager(GameManagers::mMountMgr, ManagerRank::Mount);
  feature.startUp(BurstRank::Mounts, [] {
    GameManagers::mMountMgr->reqMountsCrystalSoulSystemBattlePro();
    GameManagers::mMountMgr->reqMountsCrystalSoulSystemFootPrints();
    GameManagers::mMountMgr->reqMountsDeficientsCrytal();
    GameManagers::mMountMgr->reqMountsBag();
  });
  feature.startUp(BurstRank::MountProperties, [] { GameManagers::mMountMgr->reqMountsPropInfo(); });
  // A mount appearance used, or the level that opens the mounts, changes the mount's record.
  feature.on<ItemUsed>([](const ItemUsed& used) {
    if (used.itemType == kAppearanceType) GameManagers::mMountMgr->reqMountsPropInfo();
  });
  feature.on<LevelReached>([](const LevelReached& reached) {
    if (reached.level == MountsStageCfg::getMountsSysOpenLvl()) GameManagers::mMountMgr->reqMountsPropInfo();
  });
  feature.button({.handler = "onMenuItemMountsSysClicked", .action = [] { uiMgr().showMountUI(); }});
}
