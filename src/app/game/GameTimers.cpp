/*
 * Runs the clocks that the game object keeps on the engine's scheduler, together with the checks
 * on the server link. The callbacks do little themselves: they count seconds, publish events or
 * hand on to a manager. The link check is a pair that shares mAwaitingLinkAnswer and mLinkAskedAt:
 * updateLinkStateReq sends the question and notes when the wait began, and updateLinkStateRespond
 * sends the player back to the login if that wait is overdue.
 */
#include "app/game/FatalAlert.h"
#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/bag/Bag.h"
#include "features/retinue/Retinue.h"
#include "features/social/Social.h"
#include "features/wardrobe/Wardrobe.h"
#include "hooks/Events.h"
#include "hooks/Feature.h"
#include "hooks/FunEvents.h"
#include "hooks/KingsWarEvents.h"
#include "hooks/RequestLockEvents.h"
#include "protocol/messages/Link.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr float kEverySecond = 1;
constexpr float kKingsWarResultDelay = 0.8f;  // the won siege's or breakout's last blow is seen first
constexpr int kTextNoAnswer = 11601;

}  // namespace

void Game::startPerSecTimer() { schedule(&Game::perSecTimer, kEverySecond); }

void Game::stopPerSecTimer() { unschedule(&Game::perSecTimer); }

void Game::perSecTimer() {
  // The features' work (Feature::everySecond), which is each one's own to check the scene: the hall of fame's
  // FamousDungeMgr::perSecTimer in a FamousDungeon, the challenge's ChallengeMgr::refreshLabel in a Challenge.
  Feature::tickEverySecond();
}

void Game::startAnyTimer(float interval) { schedule(&Game::anyTimerRun, interval); }

void Game::stopAnyTimer() { unschedule(&Game::anyTimerRun); }

void Game::anyTimerRun(float dt) {
  // The timer goes on firing in other scenes, but the ping is shown in synchronised ones alone.
  if (isSynchronised(getMainRoleSceneType())) mSyncFightingMgr->showPing(dt);
}

void Game::startRecordNetworkStuck(float delay) { scheduleOnce(&Game::recordNetworkStuckTimeUp, delay); }

void Game::endRecordNetworkStuck() { unschedule(&Game::recordNetworkStuckTimeUp); }

void Game::recordNetworkStuckTimeUp() { mSyncFightingMgr->networkStucked(); }

void Game::startTitleTimer() {
  mTitleTimeCount = 0;
  mIsOpenTitleTimer = true;
  schedule(&Game::titleTimer, kEverySecond);
}

void Game::stopTitleTimer() {
  mIsOpenTitleTimer = false;
  unschedule(&Game::titleTimer);
}

void Game::titleTimer() {
  ++mTitleTimeCount;
  if (mMainRole) mMainRole->checkTitleIsExpire();
}

void Game::startFashionSchedule() {
  mFashTimerCount = 0;
  schedule(&Game::freshfashionUsingTimer, kEverySecond);
}

void Game::freshfashionUsingTimer() {
  ++mFashTimerCount;
  // The seconds count on while the bag is closed, so a bag first found open at the 40th tick
  // passes 40, not 1.
  if (isBagOpen()) WardrobeMgr::mCurrent->checkFashionRemainderTimer(mFashTimerCount);
}

void Game::startTwistEggSchedule(int serverTime) {
  // The count is seeded by the caller and then carried on locally: after a start with 1000 the
  // first event carries 1001. Cancelling first lets a second start replace the running timer.
  unschedule(&Game::updateTwistEggTimer);
  mTwistEggServerTimer = serverTime;
  schedule(&Game::updateTwistEggTimer, kEverySecond);
}

void Game::updateTwistEggTimer() {
  ++mTwistEggServerTimer;
  events::publish(TwistEggSecondPassed{mTwistEggServerTimer});
}

void Game::startRetinueSchedule(int coolDown) {
  unschedule(&Game::updateRetinueTimer);
  if (RetinueMgr::mCurrent) RetinueMgr::mCurrent->setRetinueCoolDownTime(coolDown);
  schedule(&Game::updateRetinueTimer, kEverySecond);
}

void Game::updateRetinueTimer() {
  if (RetinueMgr::mCurrent) RetinueMgr::mCurrent->tickCoolDown();
}

void Game::startFreshKingsWarsMonster() {
  stopFreshKingsWarsMonster();
  schedule(&Game::freshFreshKingsWardMonsterSchedule, kEverySecond);
  mKingsWarsScheduleExist = true;
}

void Game::stopFreshKingsWarsMonster() {
  unschedule(&Game::freshFreshKingsWardMonsterSchedule);
  mKingsWarsScheduleExist = false;
}

void Game::freshFreshKingsWardMonsterSchedule(float dt) { events::publish(KingsWarWavesDue{static_cast<int>(dt)}); }

void Game::startReqKingsWarResultSchedule() {
  unschedule(&Game::refreshReqKingsWarResult);
  // Listeners answer through a pointer to this local, so they must write it during the publish and
  // not keep the pointer. If none does, the result is asked for at once.
  bool later = false;
  events::publish(KingsWarResultTimingAsked{&later});
  if (later) return scheduleOnce(&Game::refreshReqKingsWarResult, kKingsWarResultDelay);
  refreshReqKingsWarResult();
}

void Game::refreshReqKingsWarResult() { events::publish(KingsWarResultDue{}); }

// The direct call counts as the first tick: with a sWorldChatCd of 10 the count is 1 at once and
// reaches 10 nine seconds later. The timer is scheduled before it, so that with a limit of 1 or
// less that call can already cancel it.
void Game::startWaitingSchedule() {
  mTimerCount = 0;
  schedule(&Game::refreshWaitingTimer, kEverySecond);
  refreshWaitingTimer();
}

void Game::refreshWaitingTimer() {
  ++mTimerCount;
  if (roleCanSendWorldMessage()) unschedule(&Game::refreshWaitingTimer);
  showChatCountdown(mTimerCount);
}

bool Game::roleCanSendWorldMessage() const { return mTimerCount >= SeparateValues::sWorldChatCd; }

void Game::updateLinkStateReq() {
  const std::time_t now = Clock::now();
  if (!LinkStateCheckCfg::mIsCheckON || GameCfg::isOffline()) return;
  if (static_cast<float>(now - mLinkCheckedAt) < LinkStateCheckCfg::mCheckReqDelta) return;

  // The time is noted even when the flag below holds the check back, so the next try waits a full
  // mCheckReqDelta.
  mLinkCheckedAt = now;
  if (!Tcp::mIsCheckReqHandle) return;
  Tcp::send(req_linkStateCheck());
  Tcp::mIsCheckReqHandle = false;
  // The wait counts from the oldest unanswered check, or a busy player would never learn of a dead link.
  if (!std::exchange(mAwaitingLinkAnswer, true)) mLinkAskedAt = now;
}

void Game::updateLinkStateRespond() {
  if (!LinkStateCheckCfg::mIsCheckON || !mAwaitingLinkAnswer) return;
  if (!LinkStateCheckCfg::isOverdue(static_cast<float>(Clock::now() - mLinkAskedAt))) return;
  // The answer may have come and wait its turn. Other messages do not count: a link that floods may still be dead.
  if (Tcp::hasPendingPacket(ack_linkStateCheck::kKey)) return;

  // Cleared before the alert, so that later calls return early and the same wait does not raise it
  // twice.
  mAwaitingLinkAnswer = false;
  Tcp::mIsCheckReqHandle = false;
  alertAndReturnToLogin(kTextLinkLost);
}

void Game::updateRequestLocks() {
  // One tip covers however many locks ran out together, while the event hands listeners the whole
  // list.
  std::vector<RequestLock> overdue = Utils::releaseOverdueTcpMsgLocks();
  if (overdue.empty()) return;
  failTip(kTextNoAnswer);
  events::publish(RequestLocksLetGo{std::move(overdue)});
}
