// The one place that joins the dungeons and the statue defence to the game.

#include "config/world/SceneType.h"
#include "features/activity/Activity.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/Dungeon.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/friendcopy/FriendCopy.h"
#include "hooks/CopyEvents.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "hooks/TestToolEvents.h"
#include "hooks/WaveCopyEvents.h"
#include "uilogic/UIMgr.h"

namespace {

// As a number, because some of the events below carry their scene type as an int and others as a
// SceneType.
constexpr int kDefendStatue = static_cast<int>(SceneType::DefendStatue);

}  // namespace

ZORQ_FEATURE(Dungeons) {
  // The same 11 as kStatueActivity in DefendStatueMgr.cpp; the two must change together. This only
  // asks for the entries left, and the list opens when the answer arrives.
  addActivityHubEntry(11, [](int) { DefendStatueMgr::mCurrent->reqDefendStatueTimes(); });
  feature.manager(DefendStatueMgr::mCurrent, ManagerRank::DefendStatue);
  feature.on<DungeonsWanted>([](const DungeonsWanted& wanted) { showDungeonsUI(wanted.kind); });
  feature.on<DungeonCopyEntered>([](const DungeonCopyEntered&) { closeDungeonsUI(); });
  feature.on<WaveCopyWavesAsked>([](const WaveCopyWavesAsked& asked) {
    // Written for the statue defence alone, so an answer for another kind of copy is left as it
    // is.
    if (asked.sceneType == kDefendStatue) *asked.lastWave = DefendStatueMgr::mCurrent->lastWaveLaunched();
  });
  feature.on<EnergyBought>([](const EnergyBought&) {
    if (DungeonsUI* open = uiMgr().find<DungeonsUI>()) open->showFatValue();
  });
  feature.on<DungeonStateChanged>([](const DungeonStateChanged& changed) {
    DungeonsUI* open = uiMgr().find<DungeonsUI>();
    // Records may change while another kind's list is open, which has no such cards to redraw.
    if (open && open->sceneType() == SceneType::Dungeon) open->setDungeonsShow(changed.dungeonId);
  });
  feature.on<FriendDungeonsReset>([](const FriendDungeonsReset&) {
    // No check of the kind is needed here: refreshDungeonsUI returns unless the friend dungeons
    // are listed.
    if (DungeonsUI* open = uiMgr().find<DungeonsUI>()) open->refreshDungeonsUI();
  });
  feature.on<TeamUpDungeonWanted>([](const TeamUpDungeonWanted& wanted) {
    if (const DungeonsUI* open = uiMgr().find<DungeonsUI>()) *wanted.dungeonId = open->dungeonId();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    // Comes for every cleared wave, not just the last; the manager decides whether to launch
    // another or to end the copy.
    if (cleared.type == SceneType::DefendStatue) DefendStatueMgr::mCurrent->monsterWaveCleared();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    // Ends the defence as lost, counting the waves before the current one.
    if (given.sceneType == kDefendStatue) DefendStatueMgr::mCurrent->defendGiveUp();
  });
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed& pass) {
    if (pass.type == SceneType::DefendStatue) DefendStatueMgr::mCurrent->passAtOnce(pass.waves);
  });
}
