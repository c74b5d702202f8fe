// The one place that joins the kings' war to the game, and its way in from the trials screen.

#include "core/World.h"
#include "core/object/ScenePlacing.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/kingswar/KingsWar.h"
#include "features/kingswar/KingsWarObjects.h"
#include "features/kingswar/KingsWarsChooseUI.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "features/kingswar/KingsWarsUI.h"
#include "graph/MapLayer.h"
#include "graph/MapObject.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/KingsWarEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

KingsWarsMgr* manager() { return KingsWarsMgr::mCurrent; }

// Relies on the order of SceneType: every war level must lie between these two values, and no
// other scene may, or the handlers below would take in the wrong fights.
bool isKingsWar(SceneType type) { return type >= SceneType::KingsWarSiege && type <= SceneType::KingsWarFourth; }
bool isKingsWar(int type) { return isKingsWar(static_cast<SceneType>(type)); }

/// Which of the war's screens opens once the hero is back in town, if any.
enum class Reopen { kNone, kByProgress, kChain };
// Set when the result panel is left and used up on the next arrival in town, so the wish outlives
// the scene change between them.
Reopen sReopen = Reopen::kNone;

/// The chain while a level of the war is under way, else the war list.
void openByProgress() {
  // Dereferences the manager unchecked; callers make sure it exists first.
  if (manager()->hasLevelUnderWay()) {
    showKingsWarsChooseUI();
  } else {
    showKingsWarsUI();
  }
}

void placeMortarArmy(const GameManagers::MapObject& object) {
  // The map object's name property holds the monster's id as a number.
  const int monsterId = mapNumber(object, "name");
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  MainRole* role = World::mMainRole;
  // The row gives the figure's resource and the role becomes the target; without either, nothing
  // is placed.
  if (!row || !role) return;
  auto* mortar = engine::make<MortarArmyObj>(ObjType::MortarArmy, row->resID);
  mortar->MonsterInit(monsterId);
  mortar->setTarget(role);
  placeInScene(*mortar, mapPosition(object));
  // Started last: the update does no collision check without a target, and it sets off on its walk
  // from the position it has been placed at.
  mortar->MonsterAIStart();
}

void placeObstruction(const GameManagers::MapObject& object) {
  constexpr GroupInfor kStandsInTheWay{eGroupType::Enemy, eTeamMateAffect::No, eEnemyBeAtk::Yes};
  const int monsterId = mapNumber(object, "name");
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  if (!row || !World::mMainRole) return;
  auto* obstruction = engine::make<ObstructionsObj>(ObjType::Monster, row->resID);
  obstruction->MonsterInit(monsterId);
  const engine::Point place = mapPosition(object);
  // The area comes from the map position, looked up before the obstruction joins the scene.
  obstruction->mAreaRect = World::mMapLayer->getArea(place);
  obstruction->setGroupInfor(kStandsInTheWay);
  placeInScene(*obstruction, place);
  obstruction->stronglyRunAnimation(ObstructionsObj::kWhole);
}

}  // namespace

ZORQ_FEATURE(KingsWars) {
  // The trials open the war's screens once its progress is in; until then their go button may be pressed again.
  addTrialEntry(kTrialKingsWar, [](int) {
    KingsWarsMgr* kingsWar = manager();
    // Without a manager the button is merely released; with one whose data isn't in, the data is
    // also asked for again, so a later press can open the screen.
    if (!kingsWar || !kingsWar->DataReceived) {
      if (kingsWar) kingsWar->reqGetKingsWarData();
      return letTrialGoAgain();
    }
    openByProgress();
  });
  feature.manager(KingsWarsMgr::mCurrent, ManagerRank::KingsWars);
  feature.startUp(BurstRank::KingsWars, [] { manager()->reqGetKingsWarData(); });
  feature.on<DayRefreshed>([](const DayRefreshed&) {
    if (manager()) manager()->resetKingsWarsData();
  });

  // The fight
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (!manager()) return;
    if (entered.sceneType == static_cast<int>(SceneType::KingsWarFourth)) manager()->createMonsterBoss();
    // Other scenes leave the pending wish untouched; it waits until the town is entered.
    if (entered.sceneType != static_cast<int>(SceneType::Town) || sReopen == Reopen::kNone) return;
    // Taking the value and resetting it in one step keeps later visits to town from opening the
    // war's screens again.
    const Reopen reopen = std::exchange(sReopen, Reopen::kNone);
    if (reopen == Reopen::kChain) return showKingsWarsChooseUI();
    // Progress is judged now, on arrival, not when the panel was left, so an answer that came in
    // between counts.
    openByProgress();
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::KingsWarThird && manager()) {
      // The third level's monsters also come in delayed waves, so its HUD gets the manager's count
      // of them.
      built.hud->showRemainingMonster(manager()->DelayMonsterCount);
    }
  });
  feature.on<KingsWarMapObjectPlaced>([](const KingsWarMapObjectPlaced& placed) {
    if (!manager() || !placed.object) return;
    if (placed.kind == KingsWarMapObjectPlaced::kMortarArmy) return placeMortarArmy(*placed.object);
    // Any kind other than the mortar army is placed as an obstruction.
    placeObstruction(*placed.object);
  });
  feature.on<KingsWarWavesDue>([](const KingsWarWavesDue& due) {
    if (manager()) manager()->createDelayMonster(due.seconds);
  });
  feature.on<LastMonsterFell>([](const LastMonsterFell& fell) {
    if (!isKingsWar(fell.type) || !manager()) return;
    if (fell.type == SceneType::KingsWarThird) {
      manager()->countWaveMonsterDown();
      // In the third level the last monster on the field may fall while waves are still due. The
      // flag is only narrowed: true becomes false until all delayed monsters are created, and a
      // false set elsewhere stays false.
      if (fell.endsFight) *fell.endsFight = *fell.endsFight && manager()->allDelayMonsterIsCreate();
    }
    // Runs for every war level, the third included, after its wave count is brought up to date.
    manager()->startFreshMonster();
  });
  feature.on<AreaClearedAsked>([](const AreaClearedAsked& asked) {
    // The same gate as for the end of the fight: in the third level the hero may not move on while
    // delayed monsters are still to be created.
    if (asked.type == SceneType::KingsWarThird && manager() && asked.moveOn) {
      *asked.moveOn = *asked.moveOn && manager()->allDelayMonsterIsCreate();
    }
  });

  // The end of a level
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    // The siege is left out because ObstructionsObj::death reports that win itself when the
    // obstruction falls; reporting here too could ask for the result twice.
    if (isKingsWar(cleared.type) && cleared.type != SceneType::KingsWarSiege && manager()) {
      manager()->reqKingswarBattleResult(true);
    }
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (isKingsWar(defeat.type) && manager()) manager()->reqKingswarBattleResult(false);
  });
  feature.on<ModeTimerRanOut>([](const ModeTimerRanOut& ran) {
    // In the breaking-out level the timer running out isn't reported as a defeat; in the other war
    // levels it is.
    if (isKingsWar(ran.type) && ran.type != SceneType::KingsWarBreakingOut && manager()) {
      manager()->reqKingswarBattleResult(false);
    }
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (isKingsWar(given.sceneType) && manager()) manager()->reqKingswarBattleResult(false);
  });
  feature.on<KingsWarResultTimingAsked>([](const KingsWarResultTimingAsked& asked) {
    const SceneType type = World::getMainRoleSceneType();
    const bool slowEnd = type == SceneType::KingsWarSiege || type == SceneType::KingsWarBreakingOut;
    // Overwrites the asker's flag. A won siege gives true, a lost siege false, and a won third
    // level false, since only the siege and the breaking-out level end slowly.
    if (asked.later && manager()) *asked.later = slowEnd && manager()->getIsWin();
  });
  feature.on<KingsWarResultDue>([](const KingsWarResultDue&) {
    if (manager()) manager()->sendKingswarBattleResult();
  });
  // Only notes the choice, as the hero is still in the level; the SceneEntered handler acts on it.
  // After a win the progress decides between chain and list, after a loss the chain opens
  // directly.
  feature.on<KingsWarPanelLeft>(
      [](const KingsWarPanelLeft& left) { sReopen = left.won ? Reopen::kByProgress : Reopen::kChain; });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    // Goes by the scene the main role is in at that moment; award mails arriving elsewhere are
    // left alone.
    if (isKingsWar(World::getMainRoleSceneType())) holdAwardMailedForThePass(mailed);
  });
}
