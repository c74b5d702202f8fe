// The answers and notices of the pastimes: the money tree, the lottery wheel, the dice, the twist eggs and the
// wishing well.

#include "config/event/LotteryCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/LotteryMgr.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TwistEggMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Lottery.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

// The text ids given to failTip. Where the balance is too small, the currency of the draw or roll
// picks between two of them.
enum TextId {
  kTextTreeRefused = 40103,
  kTextShakeRefused = 40104,
  kTextDrawTooFewGold = 40107,
  kTextNoDrawsLeft = 40108,
  kTextNoDrawsAtTopVip = 40109,
  kTextDrawClosed = 40110,
  kTextDrawRefused = 40111,
  kTextDrawTooFewDiamonds = 40127,
  kTextNoRollsLeft = 40016,
  kTextRollTooFewDiamonds = 60036,
  kTextRollTooFewGold = 13401,
};

// Without a main character the level counts as 0.
int vipLevel() { return World::mMainRole ? World::mMainRole->getVipLvl() : 0; }

// The money tree

void hander_ack_moneytreestate(const ack_moneytreestate& answer) {
  // The mark is renewed by each good answer, but the panel opens only if mIsMoneyTreeReq is set
  // and the HUD stands, so a state asked for in the background stays silent.
  FunnyActStateMgr* marks = fun::states();
  if (answer.errorCode != 0) {
    failTip(kTextTreeRefused);
  } else if (marks) {
    marks->moneyTreeFree(answer.usesToday);
    // which opens nothing while the tree is open already
    if (marks->mIsMoneyTreeReq && MainUI::current()) showAdventureAwardUI(answer.usesToday);
  }
  // Refused or not, the answer ends the request. A return added above this line would leave
  // MoneyTreeBox locked.
  Utils::unLockTcpMsg(RequestLock::MoneyTreeBox);
  fun::funnyActFreePlayEffect();
}

// usesToday is the day's total and not an increase, so it goes to the mark as it is: with 3 free
// shakes, a total of 2 keeps the mark and a total of 3 clears it.
void hander_ack_moneytreeop(const ack_moneytreeop& answer) {
  if (answer.errorCode != 0) {
    failTip(kTextShakeRefused);
  } else {
    events::publish(MoneyTreeShaken{answer.usesToday});
    if (FunnyActStateMgr* marks = fun::states()) marks->moneyTreeFree(answer.usesToday);
  }
  Utils::unLockTcpMsg(RequestLock::MoneyTreeOp);
}

// The lottery wheel

void hander_ack_lotterystate(const ack_lotterystate& answer) {
  // The mark follows every state that comes, while the wheel is told only if the state was asked
  // for and its screen is open. The event refers to the answer's own history, so a listener that
  // keeps the history must copy it.
  FunnyActStateMgr* marks = fun::states();
  if (marks) marks->lotteryFree(answer.freeDrawsUsed, answer.extraDraws);
  if (marks && marks->mIsLotteryReq && isLotteryUIOpen()) {
    events::publish(LotteryStateArrived{.freeDrawsUsed = answer.freeDrawsUsed,
                                        .paidDraws = answer.paidDraws,
                                        .extraDraws = answer.extraDraws,
                                        .history = answer.history,
                                        .nextPrize = answer.nextPrize,
                                        .cycleDraws = answer.cycleDraws});
    Tcp::send(req_lottery_lucky_player());
  }
  fun::funnyActFreePlayEffect();
}

// Changes nothing: the wheel is told of draws and refusals by hander_ack_n_lottery.
void hander_ack_lottery(const ack_lottery&) {}

void hander_ack_n_lottery(const ack_n_lottery& answer) {
  // The cost stands for the open screen as well: with the wheel closed there is none, and the
  // answer is dropped without a tip. Once past this line, exactly one of LotteryDrawn and
  // LotteryDrawRefused is published, which lets the wheel finish its turn.
  const std::optional<int> cost = shownLotteryCost();
  if (!cost) return;
  if (answer.errorCode == 0) {
    return events::publish(LotteryDrawn{.draws = answer.draws,
                                        .prizePosition = answer.prizePosition,
                                        .prizes = answer.prizes,
                                        .nextPrize = answer.nextPrize});
  }
  switch (answer.errorCode) {
    // The answer names no currency, so the tip follows what the open wheel charges. A cost that is
    // neither gold nor diamonds gives no tip, but the refusal is still published below.
    case 1:
      if (*cost == kCostGold) failTip(kTextDrawTooFewGold);
      if (*cost == kCostRmb) failTip(kTextDrawTooFewDiamonds);
      break;
    // Below the top VIP level one text is shown, at the top another: if the top were 10, level 9
    // would get kTextNoDrawsLeft and level 10 kTextNoDrawsAtTopVip.
    case 2: failTip(vipLevel() < VipPrivilegeCfg::getMaxLvl() ? kTextNoDrawsLeft : kTextNoDrawsAtTopVip); break;
    case 3: failTip(kTextDrawClosed); break;
    default: failTip(kTextDrawRefused); break;
  }
  events::publish(LotteryDrawRefused{});
}

void hander_ack_lottery_lucky_player(const ack_lottery_lucky_player& answer) {
  if (LotteryMgr::mCurrent) LotteryMgr::mCurrent->ackLotteryLuckyItemData(answer);
}

// The dice

void hander_ack_dice_lottery_state(const ack_dice_lottery_state& answer) {
  DiceGameMgr* dice = fun::dice();
  FunnyActStateMgr* marks = fun::states();
  if (!dice || !marks) return;
  // A state that was asked for in order to enter hands over the piece's cell and the history too;
  // otherwise only the count of used rolls is taken.
  if (marks->mIsDiceReq) {
    dice->ackEnterDiceGame(answer.freeRollsUsed, answer.gridIndex, answer.history);
  } else {
    dice->mUsedTimes = answer.freeRollsUsed;
  }
  // diceGameFree reads the free rolls back from DiceGameMgr, so it has to come after the answer
  // has been handed over.
  marks->diceGameFree();
  fun::funnyActFreePlayEffect();
}

void hander_ack_dice_lottery(const ack_dice_lottery& answer) {
  DiceGameMgr* dice = fun::dice();
  if (!dice) return;
  // A granted roll leaves here, so the refusal at the end is published for error codes other than
  // 0 only.
  if (answer.errorCode == 0) return dice->ackRollDice(answer.gridIndex);
  if (answer.errorCode == 2) failTip(kTextNoRollsLeft);
  if (answer.errorCode == 1) {
    // The currency of a roll depends on the rolls already used, so needRmg is asked for it with
    // mUsedTimes. The 0 it starts from matches neither currency and would show no tip.
    int kind = 0;
    DiceLotteryCfgMgr::needRmg(dice->mUsedTimes, kind);
    if (kind == kCostRmb) failTip(kTextRollTooFewDiamonds);
    if (kind == kCostGold) failTip(kTextRollTooFewGold);
  }
  // Whatever the refusal, the die stops and another roll may be tried.
  events::publish(DiceRollRefused{});
}

// The twist eggs

void hander_ack_twistegg_info(const ack_twistegg_info& answer) {
  // The twist eggs' answers go whole to TwistEggMgr, refusals included, and are dropped while
  // there is no manager.
  if (TwistEggMgr::mCurrent) TwistEggMgr::mCurrent->ackTwistEggStatus(answer);
}

void hander_ack_twistegg_get(const ack_twistegg_get& answer) {
  if (TwistEggMgr::mCurrent) TwistEggMgr::mCurrent->ackOnceTwistEgg(answer);
}

void hander_ack_twistegg_eventwist(const ack_twistegg_eventwist& answer) {
  if (TwistEggMgr::mCurrent) TwistEggMgr::mCurrent->ackTenTwistEgg(answer);
}

// The notice's content isn't read: it only makes the manager ask for the machines again, and
// hander_ack_twistegg_info takes the answer.
void hander_notify_twistegg_activity(const notify_twistegg_activity&) {
  if (TwistEggMgr::mCurrent) TwistEggMgr::mCurrent->reqTwistEggStatus();
}

// The wishing well

void hander_ack_wishing_well_wish_once(const ack_wishing_well_wish_once& answer) {
  // As with the twist eggs, no error code is looked at here; TreviMgr gets the whole answer.
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->ackLotteryOnceAwardDatas(answer);
}

void hander_ack_wishing_well_wish_n(const ack_wishing_well_wish_n& answer) {
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->ackLotteryTenAwardDatas(answer);
}

void hander_ack_wishing_well_get_data(const ack_wishing_well_get_data& answer) {
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->ackCSLotteryAwardDatas(answer);
}

void hander_ack_wishing_well_get_role_data(const ack_wishing_well_get_role_data& answer) {
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->ackMyLotteryAwardDatas(answer);
}

void hander_notify_wishing_act_times(const notify_wishing_act_times& notice) {
  if (TreviMgr::mCurrent) TreviMgr::mCurrent->ntyActTimes(notice);
}

// The handlers are local to this file and are reached through this list alone, so a new one must
// be named here as well as written above.
const GamePacketHandlers<
    hander_ack_moneytreestate, hander_ack_moneytreeop, hander_ack_lotterystate, hander_ack_lottery,
    hander_ack_n_lottery, hander_ack_lottery_lucky_player, hander_ack_dice_lottery_state, hander_ack_dice_lottery,
    hander_ack_twistegg_info, hander_ack_twistegg_get, hander_ack_twistegg_eventwist, hander_notify_twistegg_activity,
    hander_ack_wishing_well_wish_once, hander_ack_wishing_well_wish_n, hander_ack_wishing_well_get_data,
    hander_ack_wishing_well_get_role_data, hander_notify_wishing_act_times>
    handlers;

}  // namespace
