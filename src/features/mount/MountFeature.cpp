// The one place that joins the mounts to the game.

#include "config/role/MountsCfg.h"
#include "features/bag/Bag.h"
#include "features/mount/Mount.h"
#include "features/mount/MountMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"

namespace {
constexpr int kAppearanceType = 33;
}

ZORQ_FEATURE(Mount) {
  feature.manager(MountMgr::mCurrent, ManagerRank::Mount);
  feature.startUp(BurstRank::Mounts, [] {
    // These four answers fill the battle forces, footprints, lacking crystals and bag. The mount
    // record has a rank of its own below, and the mount screen stays shut until it comes.
    MountMgr::mCurrent->reqMountsCrystalSoulSystemBattlePro();
    MountMgr::mCurrent->reqMountsCrystalSoulSystemFootPrints();
    MountMgr::mCurrent->reqMountsDeficientsCrytal();
    MountMgr::mCurrent->reqMountsBag();
  });
  feature.startUp(BurstRank::MountProperties, [] { MountMgr::mCurrent->reqMountsPropInfo(); });
  // A mount appearance used, or the level that opens the mounts, changes the mount's record.
  feature.on<ItemUsed>([](const ItemUsed& used) {
    if (used.itemType == kAppearanceType) MountMgr::mCurrent->reqMountsPropInfo();
  });
  feature.on<LevelReached>([](const LevelReached& reached) {
    // Only the exact level asks: with an opening level of 30, reaching 31 sends nothing.
    if (reached.level == MountsStageCfg::getMountsSysOpenLvl()) MountMgr::mCurrent->reqMountsPropInfo();
  });
  feature.button({.handler = "onMenuItemMountsSysClicked", .action = [] { showMountUI(); }});
  feature.on<MountItemUsed>([](const MountItemUsed&) { showMountUI(); });
  feature.on<MountFootPrintTicketUsed>([](const MountFootPrintTicketUsed& used) {
    // Set only on success, so whoever published the event can tell an opened screen from a refusal
    // while the mounts have not come.
    if (showMountFootPrints()) *used.opened = true;
  });
}
