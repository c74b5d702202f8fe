// The one place that joins the zodiac copies and their store to the game.

#include "features/dailyactivity/DailyActivity.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/zodiac/Zodiac.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacStoreMgr.h"
#include "features/zodiac/ZodiacStoreUI.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/DialogEvents.h"
#include "hooks/Feature.h"
#include "hooks/TeamRoomEvents.h"

namespace {

/// The zodiac copy's rooms, as the team copies' rooms manager asks for them.
class RoomsOfTheZodiacCopy final : public ZodiacRooms {
 public:
  // Reads only the pointer, so it can be asked while there is no manager. The calls that go
  // through copy() follow that pointer unchecked and need this to be true first.
  bool isUnderWay() const override { return ZodiacCopyMgr::mCurrent != nullptr; }
  void showLobby() override { showZodiacCopyUI(); }
  int getRoomId() const override { return copy().getRoomId(); }
  void setRoomId(int roomId) override { copy().setRoomId(roomId); }
  bool getIsGomeingAgain() const override { return copy().getIsGomeingAgain(); }
  int getLastMapID() const override { return copy().getLastMapID(); }
  void reqCreateRoom(int mapId) override { copy().reqCreateRoom(mapId); }
  void offerUnclaimedAward() override { copy().offerUnclaimedAward(); }

 private:
  static ZodiacCopyMgr& copy() { return *ZodiacCopyMgr::mCurrent; }
};

// Keeps no state and looks up the manager at each call, so one object serves however often the
// manager is replaced. Its static life keeps the pointer in `sFilled` valid.
RoomsOfTheZodiacCopy gRooms;

}  // namespace

ZORQ_FEATURE(ZodiacCopy) {
  addTrialEntry(kTrialZodiacCopy, [](int) { showZodiacCopyUI(); });
  ZodiacRooms::sFilled = &gRooms;
  feature.manager(ZodiacCopyMgr::mCurrent, ManagerRank::ZodiacCopy);
  feature.manager(ZodiacStoreMgr::mCurrent, ManagerRank::ZodiacStore);
  feature.startUp(BurstRank::ZodiacCopy, [] { ZodiacCopyMgr::mCurrent->reqZodiacList(); });
  feature.on<SyncLastAreaCleared>([](const SyncLastAreaCleared& cleared) {
    // The event comes for other kinds of scene too; those pass by here.
    if (cleared.type == SceneType::ZodiacCopy) ZodiacCopyMgr::mCurrent->lastAreaMonsterClear();
  });
  feature.on<ZodiacAwardChosen>(
      [](const ZodiacAwardChosen& chosen) { ZodiacCopyMgr::mCurrent->settleAward(chosen.take); });
  feature.on<ZodiacResetConfirmed>([](const ZodiacResetConfirmed&) {
    // The event carries no id, so `mResetCopyId` must already name the copy when the player
    // confirms.
    ZodiacCopyMgr::mCurrent->reqResetzodiaccopyProcess(ZodiacCopyMgr::mCurrent->mResetCopyId);
  });
  // A new room of the team copies for the zodiac copy just played.
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != SceneType::ZodiacCopy || !ZodiacCopyMgr::mCurrent) return;
    // The map and the mark are set before the team copy is given up, so that whatever reads them
    // during the give-up already finds the new values.
    ZodiacCopyMgr::mCurrent->setLastMapID(again.sceneId);
    ZodiacCopyMgr::mCurrent->setIsGomeingAgain(true);
    SyncTeamCopyMgr::mCurrent->syncTeamCopyGiveUP();
  });
}
