// The one place that joins the dungeons and the statue defence to the game.

#include "config/world/SceneType.h"
#include "features/GameManagers.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/DungeonsUI.h"
#include "hooks/CopyEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "hooks/WaveCopyEvents.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kDefendStatue = static_cast<int>(SceneType::DefendStatue);

}  // namespace

ZORQ_FEATURE(Dungeons) {
  feature.manager(
      +[]() -> DefendStatueMgr*& { return GameManagers::mActivityMgr->mDefendStatueMgr; }, ManagerRank::DefendStatue);
  feature.on<WaveCopyWavesAsked>([](const WaveCopyWavesAsked& asked) {
    if (asked.sceneType == kDefendStatue)
      *asked.lastWave = GameManagers::mActivityMgr->mDefendStatueMgr->lastWaveLaunched();
  });
  feature.on<EnergyBought>([](const EnergyBought&) {
    if (DungeonsUI* open = uiMgr().find<DungeonsUI>()) open->showFatValue();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::DefendStatue) GameManagers::mActivityMgr->mDefendStatueMgr->monsterWaveCleared();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == kDefendStatue) GameManagers::mActivityMgr->mDefendStatueMgr->defendGiveUp();
  });
}
