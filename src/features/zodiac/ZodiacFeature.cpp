// The one place that joins the zodiac copies and their store to the game.

#include "features/GameManagers.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "features/zodiac/ZodiacStoreMgr.h"
#include "features/zodiac/ZodiacStoreUI.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/DialogEvents.h"
#include "hooks/Feature.h"
#include "hooks/TeamRoomEvents.h"
#include "uilogic/UIMgr.h"

void OrdinaryActivityUI::playZodiacCopy() { uiMgr().showZodiacCopyUI(); }

ZORQ_FEATURE(ZodiacCopy) {
  feature.manager(GameManagers::mZodiacCopyMgr, ManagerRank::ZodiacCopy);
  feature.manager(GameManagers::mZodiacStoreMgr, ManagerRank::ZodiacStore);
  feature.startUp(BurstRank::ZodiacCopy, [] { GameManagers::mZodiacCopyMgr->reqZodiacList(); });
  feature.on<SyncLastAreaCleared>([](const SyncLastAreaCleared& cleared) {
    if (cleared.type == SceneType::ZodiacCopy) GameManagers::mZodiacCopyMgr->lastAreaMonsterClear();
  });
  feature.on<ZodiacAwardChosen>(
      [](const ZodiacAwardChosen& chosen) { GameManagers::mZodiacCopyMgr->settleAward(chosen.take); });
  feature.on<ZodiacResetConfirmed>([](const ZodiacResetConfirmed&) {
    GameManagers::mZodiacCopyMgr->reqResetzodiaccopyProcess(GameManagers::mZodiacCopyMgr->mResetCopyId);
  });
  // A new room of the team copies for the zodiac copy just played.
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != SceneType::ZodiacCopy || !GameManagers::mZodiacCopyMgr) return;
    GameManagers::mZodiacCopyMgr->setLastMapID(again.sceneId);
    GameManagers::mZodiacCopyMgr->setIsGomeingAgain(true);
    GameManagers::mActivityMgr->mSyncTeamCopyMgr->syncTeamCopyGiveUP();
  });
}
