/*
 * Counts seconds on from the last server time and measures the server's silence as the distance
 * between the two, while a second timer sends the running count back in each heartbeat.
 */
#include "app/game/MainRolePropCheck.h"

#include "app/game/FatalAlert.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"

MainRolePropCheck::MainRolePropCheck() {
  schedule(&MainRolePropCheck::sendHeartBeat, AntiClientCheatCfg::sHeatBeatIntervalTime);
}

void MainRolePropCheck::sendHeartBeat() {
  req_client_heart_beat beat;
  beat.serverTime = mTimeStamp;
  Tcp::mIsCheckLinkState = false;  // it is no request that the link check should follow up
  Tcp::send(beat);
  Tcp::mIsCheckLinkState = true;
}

void MainRolePropCheck::saveServerTimeStamp(int serverTime) {
  unschedule(&MainRolePropCheck::increaseTimeStamp);
  mTimeStamp = mLastServerTimer = serverTime;
  schedule(&MainRolePropCheck::increaseTimeStamp, 1);
}

void MainRolePropCheck::increaseTimeStamp() {
  // Stopping at the largest int avoids signed overflow. With mLastServerTimer at 100 and
  // mTimeStamp at 130, the silence is 30 seconds.
  if (mTimeStamp < std::numeric_limits<int>::max()) ++mTimeStamp;
  const auto silence = static_cast<float>(mTimeStamp - mLastServerTimer);
  const float limit = AntiClientCheatCfg::sSyncClientInterval + AntiClientCheatCfg::sCommunicationTime;
  if (GameCfg::isOpenNetworkTimeout && silence > limit) alertAndReturnToLogin(kTextLinkLost);
}
