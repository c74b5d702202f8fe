// The one place that joins the entertainment hub and its pastimes to the game.

#include "features/activity/Activity.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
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

// Gives the game the pastimes' managers, ways in and event handlers. The lambdas capture nothing,
// so a manager they use is looked up when they run.
ZORQ_FEATURE(Fun) {
  addActivityHubEntry(3, [](int) { showLotteryUI(); });
  // Goes through goFunny_Dice and not showDiceGameUI, because the dice game may first have to ask
  // the server to enter.
  addActivityHubEntry(18, [](int) { goFunny_Dice(); });
  feature.manager(LotteryMgr::mCurrent, ManagerRank::Lottery);
  feature.manager(TwistEggMgr::mCurrent, ManagerRank::TwistEgg);
  feature.manager(TreviMgr::mCurrent, ManagerRank::Trevi);
  feature.manager(DiceGameMgr::mCurrent, ManagerRank::DiceGame);
  feature.manager(FunnyActStateMgr::mCurrent, ManagerRank::FunnyActState);
  feature.on<TwistEggWanted>([](const TwistEggWanted&) { showTwistEggUI(); });
  feature.startUp(BurstRank::Trevi, [] { TreviMgr::mCurrent->reqTreviFreeTimes(); });
  feature.startUp(BurstRank::TwistEgg, [] { TwistEggMgr::mCurrent->reqTwistEggStatus(); });
  feature.button({.handler = "onMenuItementertainmentClicked",
                  .action = [] { showFunnyActUI(); },
                  .steps = kStandFirst,
                  .arrow = "happyAct"});
  // An answer that came before the HUD stood could set its mark but found no MainUI to light, so
  // the button is worked out again here.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) { fun::funnyActFreePlayEffect(); });
  feature.on<LevelReached>([](const LevelReached&) {
    if (FunnyActStateMgr* marks = fun::states()) {
      // The free shakes depend on the level, so the state is asked for anew. With the flag then
      // lowered, the answer renews the mark without opening the tree's panel.
      marks->reqMoneyTreeState();
      marks->mIsMoneyTreeReq = false;
    }
  });
  feature.on<DayRefreshed>([](const DayRefreshed& refreshed) {
    FunnyActStateMgr* marks = fun::states();
    if (!marks || !refreshed.day) return;
    marks->moneyTreeFree(refreshed.day->moneyTreeTimes);
    // No extra draws are counted here; a lottery state answer sets the mark again with its own
    // count of them.
    marks->lotteryFree(refreshed.day->lotteryTimes, 0);
    fun::funnyActFreePlayEffect();
  });
  feature.on<TwistEggSecondPassed>([](const TwistEggSecondPassed&) {
    if (TwistEggMgr::mCurrent) TwistEggMgr::mCurrent->freshTwistEggInfo();
    if (FunnyActStateMgr* marks = fun::states()) marks->capsuleToyFree();
  });
}
