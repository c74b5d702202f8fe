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

namespace {

/// The zodiac copy's rooms, as the team copies' rooms manager asks for them.
class RoomsOfTheZodiacCopy final : public ZodiacRooms {
 public:
  int getRoomId() const override { return copy().getRoomId(); }
  void setRoomId(int roomId) override { copy().setRoomId(roomId); }
  bool getIsGomeingAgain() const override { return copy().getIsGomeingAgain(); }
  int getLastMapID() const override { return copy().getLastMapID(); }
  void reqCreateRoom(int mapId) override { copy().reqCreateRoom(mapId); }
  void offerUnclaimedAward() override { copy().offerUnclaimedAward(); }

 private:
  static ZodiacCopyMgr& copy() { return *GameManagers::mZodiacCopyMgr; }
};

RoomsOfTheZodiacCopy gRooms;

}  // namespace

void OrdinaryActivityUI::playZodiacCopy() { uiMgr().showZodiacCopyUI(); }

ZORQ_FEATURE(ZodiacCopy) {
  ZodiacRooms::sFilled = &gRooms;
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
