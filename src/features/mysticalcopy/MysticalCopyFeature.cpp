// The one place that joins the mystical copies to the game.

#include "app/game/Game.h"
#include "common/Format.h"
#include "engine/base/Diagnostics.h"
#include "features/activity/ActivityUI.h"
#include "features/mysticalcopy/FailAwardUI.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "hooks/Feature.h"
#include "hooks/TimedCopyEvents.h"
#include "hooks/WaveCopyEvents.h"

namespace {

MysticalCopyMgr*& manager() { return Game::mActivityMgr->mMysticalCopyMgr; }

bool inMysticalCopy() { return Game::getMainRoleSceneType() == SceneType::MysticalCopy; }

}  // namespace

void ActivityUI::playMysticalCopy() { manager()->reqGetCopyIndex(); }

ZORQ_FEATURE(MysticalCopy) {
  feature.manager(
      +[]() -> MysticalCopyMgr*& { return manager(); }, ManagerRank::MysticalCopy);
  feature.outsideTown<MysticalCopyTipsUI>(ScreenPlace::Battle);
  feature.outsideTown<FailAwardUI>(ScreenPlace::Battle);
  feature.on<TimeMonsterKilled>([](const TimeMonsterKilled&) {
    if (inMysticalCopy()) manager()->stopReciprocal();
  });
  feature.on<MysticalBossDialogEnded>([](const MysticalBossDialogEnded&) { manager()->dialogEnd(); });
  feature.on<MysticalCopyRoleFell>([](const MysticalCopyRoleFell&) { manager()->mysticalCopyDead(); });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::MysticalCopy)) manager()->mysticalCopyGiveUp();
  });
}
