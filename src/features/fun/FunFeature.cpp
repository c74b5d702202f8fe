// The one place that joins the entertainment hub and its pastimes to the game.

#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/FunnyActUI.h"
#include "features/fun/LotteryMgr.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TwistEggMgr.h"
#include "hooks/DayEvents.h"
#include "hooks/Feature.h"
#include "hooks/FunEvents.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Property.h"
#include "uilogic/UIMgr.h"

namespace {

DiceGameMgr*& diceSlot() { return GameManagers::mActivityMgr->mDiceGameMgr; }
FunnyActStateMgr*& statesSlot() { return GameManagers::mActivityMgr->mFunnyActStateMgr; }

}  // namespace

ZORQ_FEATURE(Fun) {
  addActivityHubEntry(3, [](int) { uiMgr().showLotteryUI(); });
  addActivityHubEntry(18, [](int) { FunnyActUI::goFunny_Dice(); });
  feature.manager(GameManagers::mLotteryMgr, ManagerRank::Lottery);
  feature.manager(GameManagers::mTwistEggMgr, ManagerRank::TwistEgg);
  feature.manager(GameManagers::mTreviMgr, ManagerRank::Trevi);
  feature.manager(
      +[]() -> DiceGameMgr*& { return diceSlot(); }, ManagerRank::DiceGame);
  feature.manager(
      +[]() -> FunnyActStateMgr*& { return statesSlot(); }, ManagerRank::FunnyActState);
  feature.startUp(BurstRank::Trevi, [] { GameManagers::mTreviMgr->reqTreviFreeTimes(); });
  feature.startUp(BurstRank::TwistEgg, [] { GameManagers::mTwistEggMgr->reqTwistEggStatus(); });
  feature.button({.handler = "onMenuItementertainmentClicked",
                  .action = [] { uiMgr().showFunnyActUI(); },
                  .steps = kStandFirst,
                  .arrow = "happyAct"});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) { fun::funnyActFreePlayEffect(); });
  feature.on<LevelReached>([](const LevelReached&) {
    if (FunnyActStateMgr* marks = fun::states()) {
      marks->reqMoneyTreeState();
      marks->mIsMoneyTreeReq = false;
    }
  });
  feature.on<DayRefreshed>([](const DayRefreshed& refreshed) {
    FunnyActStateMgr* marks = fun::states();
    if (!marks || !refreshed.day) return;
    marks->moneyTreeFree(refreshed.day->moneyTreeTimes);
    marks->lotteryFree(refreshed.day->lotteryTimes, 0);
    fun::funnyActFreePlayEffect();
  });
  feature.on<TwistEggSecondPassed>([](const TwistEggSecondPassed&) {
    if (GameManagers::mTwistEggMgr) GameManagers::mTwistEggMgr->freshTwistEggInfo();
    if (FunnyActStateMgr* marks = fun::states()) marks->capsuleToyFree();
  });
}
