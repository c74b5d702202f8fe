// The one place that joins the hall of fame to the game, and its ways in from the activity screens.

#include "config/pve/FamousCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/famoushall/FamousDungeMgr.h"
#include "features/quest/Quest.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr float kEverySecond = 1;
constexpr int kHallActivity = 15;  // the hall's row of the activities, whose level and hours every list keeps

FamousDungeMgr*& manager() { return FamousDungeMgr::mCurrent; }

/// The trials list the hall every day: they ask the rule of its activity, which the activity hub asks before its Go.
void enterFromTheTrials(int) {
  if (activityentry::mayEnter(kHallActivity)) manager()->reqFamousDungeData();
}

bool inHall() { return World::getMainRoleSceneType() == SceneType::FamousDungeon && manager(); }

/// The battle HUD as the hall's fight begins: the bars, the wave's name and its countdown.
void setUpHud() {
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  hud->setPlayHP();
  if (const PetMonster* pet = World::mMainRole->getPet()) hud->setPetHP(pet->getHp(), pet->getMaxHp());
  const FamousDungeCfgDef* wave = manager()->getFamousDungeCfgDef(-1);
  hud->setSceneName(wave ? wave->dunge_name : std::string());
  manager()->createTimer();
}

}  // namespace

ZORQ_FEATURE(FamousHall) {
  addTrialEntry(kTrialFamousHall, enterFromTheTrials);
  addActivityHubEntry(kHallActivity, [](int) { manager()->reqFamousDungeData(); });
  feature.manager(FamousDungeMgr::mCurrent, ManagerRank::FamousDunge);
  feature.button({.handler = "onMenuItemFamousHallClicked",
                  .action = [] { manager()->reqFamousDungeData(); },
                  .steps = kStandFirst,
                  .arrow = "famousHall"});
  feature.on<FamousHallLed>([](const FamousHallLed&) { manager()->reqFamousDungeData(); });
  feature.everySecond([] {
    if (inHall()) manager()->perSecTimer(kEverySecond);
  });
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType == static_cast<int>(SceneType::FamousDungeon) && manager()) setUpHud();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type != SceneType::FamousDungeon || !inHall()) return;
    manager()->famousDungeWin();
    RoleQuestMgr& quests = *World::mMainRole->mRoleQuestMgr;
    if (const int wave = manager()->getCurWave(); quests.checkFinishFamousHall(wave))
      quests.finishFamousHallQuest(wave);
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& fell) {
    if (fell.type == SceneType::FamousDungeon && inHall()) manager()->famousDungeFail();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::FamousDungeon) && inHall()) manager()->famousDungeGiveUp();
  });
}
