// The one place that joins the tower to the game.

#include "core/World.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/vientianetower/VientianeTower.h"
#include "features/vientianetower/VientianeTowerCopyMgr.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

namespace {

VientianeTowerCopyMgr& manager() { return *VientianeTowerCopyMgr::mCurrent; }

bool inTower(SceneType type) { return type == SceneType::VientianeTower; }

}  // namespace

ZORQ_FEATURE(VientianeTower) {
  addActivityHubEntry(65, [](int) {
    parkActivityHub();
    showVientianeTowerCopyUI();
  });
  feature.manager(VientianeTowerCopyMgr::mCurrent, ManagerRank::VientianeTowerCopy);
  feature.startUp(BurstRank::VientianeTowerCopy, [] { manager().reqVientianeTowerCopyInfo(); });
  // Each end of a floor is reported; the answer opens the portal or shows the award panel.
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (inTower(cleared.type)) manager().reqEnterVientianeTowerResult(1, 0);
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeated) {
    if (inTower(defeated.type)) manager().reqEnterVientianeTowerResult(0, 0);
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (!inTower(World::getMainRoleSceneType())) return;
    manager().awardSentByMail();
    if (mailed.told) *mailed.told = true;  // the award panel tells it, open or as it opens
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::VientianeTower)) {
      manager().reqEnterVientianeTowerResult(given.won ? 1 : 0, 1);
    }
  });
}
