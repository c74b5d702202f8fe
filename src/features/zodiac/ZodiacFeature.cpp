// The one place that joins the zodiac copies and their store to the game.

#include "app/game/Game.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "features/zodiac/ZodiacStoreMgr.h"
#include "features/zodiac/ZodiacStoreUI.h"
#include "hooks/DialogEvents.h"
#include "hooks/Feature.h"
#include "hooks/TeamRoomEvents.h"
#include "uilogic/UIMgr.h"

void OrdinaryActivityUI::playZodiacCopy() { uiMgr().showZodiacCopyUI(); }

ZORQ_FEATURE(ZodiacCopy) {
  feature.manager(Game::mZodiacCopyMgr, ManagerRank::ZodiacCopy);
  feature.manager(Game::mZodiacStoreMgr, ManagerRank::ZodiacStore);
  feature.startUp(BurstRank::ZodiacCopy, [] { Game::mZodiacCopyMgr->reqZodiacList(); });
  feature.on<SyncLastAreaCleared>([](const SyncLastAreaCleared& cleared) {
    if (cleared.type == SceneType::ZodiacCopy) Game::mZodiacCopyMgr->lastAreaMonsterClear();
  });
  feature.on<ZodiacAwardChosen>(
      [](const ZodiacAwardChosen& chosen) { Game::mZodiacCopyMgr->settleAward(chosen.take); });
  feature.on<ZodiacResetConfirmed>([](const ZodiacResetConfirmed&) {
    Game::mZodiacCopyMgr->reqResetzodiaccopyProcess(Game::mZodiacCopyMgr->mResetCopyId);
  });
}
