// The election's overview as the HUD's button opens it, and its rank screen on the candidates of the second office,
// with the practice world's rivals and one name of percent signs; and the red packet of a vote-count award that
// another's votes handed out, as its icon opens it.

#include "app/game/Game.h"
#include "features/election/Election.h"
#include "features/election/ElectionMgr.h"
#include "features/election/RedPacket.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(ElectionUI) { ElectionMgr::mCurrent->openOverview(); }

ZORQ_SWEEP_OPENER(ElectionRankUI) {
  ElectionMgr& election = *ElectionMgr::mCurrent;
  election.mRequestMode = ElectionMgr::kRankScreen;
  election.mRankScreenList = ElectionMgr::kCandidates;
  election.mRankScreenOffice = 2;
  election.mCurrentElection = ElectionMgr::kRunning;
  election.reqGetVotesRankList();
}

ZORQ_SWEEP_OPENER(RedPacketAwardUI) {
  ElectionMgr::mCurrent->notifyCrossServerElectionRoleVoteNumAwardNotify({920004, "龍騎士龍騎士", 2});
  openRedPacket();
}
