// The one place that joins the dungeons and the statue defence to the game.

#include "config/world/SceneType.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/friendcopy/FriendCopyMgrs.h"
#include "features/teamup/TeamWithFriends.h"
#include "hooks/CopyEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "hooks/TestToolEvents.h"
#include "hooks/WaveCopyEvents.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kDefendStatue = static_cast<int>(SceneType::DefendStatue);

}  // namespace

ZORQ_FEATURE(Dungeons) {
  addActivityHubEntry(11, [](int) { GameManagers::mActivityMgr->mDefendStatueMgr->reqDefendStatueTimes(); });
  feature.manager(
      +[]() -> DefendStatueMgr*& { return GameManagers::mActivityMgr->mDefendStatueMgr; }, ManagerRank::DefendStatue);
  feature.on<WaveCopyWavesAsked>([](const WaveCopyWavesAsked& asked) {
    if (asked.sceneType == kDefendStatue)
      *asked.lastWave = GameManagers::mActivityMgr->mDefendStatueMgr->lastWaveLaunched();
  });
  feature.on<EnergyBought>([](const EnergyBought&) {
    if (DungeonsUI* open = uiMgr().find<DungeonsUI>()) open->showFatValue();
  });
  feature.on<FriendDungeonsReset>([](const FriendDungeonsReset&) {
    if (DungeonsUI* open = uiMgr().find<DungeonsUI>()) open->refreshDungeonsUI();
  });
  feature.on<TeamUpDungeonWanted>([](const TeamUpDungeonWanted& wanted) {
    if (const DungeonsUI* open = uiMgr().find<DungeonsUI>()) *wanted.dungeonId = open->dungeonId();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::DefendStatue) GameManagers::mActivityMgr->mDefendStatueMgr->monsterWaveCleared();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == kDefendStatue) GameManagers::mActivityMgr->mDefendStatueMgr->defendGiveUp();
  });
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed& pass) {
    if (pass.type == SceneType::DefendStatue) GameManagers::mActivityMgr->mDefendStatueMgr->passAtOnce(pass.waves);
  });
}
