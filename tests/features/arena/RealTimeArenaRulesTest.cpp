// What the real-time arena's manager works out alone: the fight's result in either order, the duel invitations one per
// inviter and answered newest first, the ranking's paging and the accumulated awards' order.

#include <gmock/gmock.h>

#include "config/pvp/SyncPvpCfg.h"
#include "config/world/AudioCfg.h"
#include "features/arena/SynArenaMgr.h"
#include "protocol/messages/RealPvp.h"
#include "tcp/RequestLock.h"

using testing::ElementsAre;

namespace {

notify_duel_invite_notice invitation(int inviterId, const std::string& name, int number) {
  notify_duel_invite_notice notice;
  notice.inviterId = inviterId;
  notice.inviterName = name;
  notice.invitationNumber = number;
  return notice;
}

std::vector<std::string> namesOf(const SynArenaMgr& arena) {
  std::vector<std::string> names;
  for (const _DuleApplyData& apply : arena.applies()) names.push_back(apply.inviterName);
  return names;
}

TEST(RealTimeArenaRules, AResultIsShownOnceWhicheverComesFirstTheEndOrTheNotice) {
  AudioCfg::sAllAudios.clear();  // a result plays its sound, whose file is not here
  notify_realpvp_fighting_result won;
  won.won = 1;
  won.firstFigure = 20;
  won.secondFigure = 10;

  SynArenaMgr early;  // the notice first: kept until the scene ends
  early.keepPvpResultData(won);
  EXPECT_TRUE(early.hasKeptResult());
  early.showPvpResult();
  EXPECT_FALSE(early.hasKeptResult());
  early.showPvpResult();  // a second end shows nothing more, and waits for a next result
  early.keepDuelResultData(notify_duel_result());
  EXPECT_FALSE(early.hasKeptResult()) << "the waiting end shows it at once";

  SynArenaMgr late;  // the end first: the notice is shown as it comes
  late.showPvpResult();
  EXPECT_FALSE(late.hasKeptResult());
  late.keepPvpResultData(won);
  EXPECT_FALSE(late.hasKeptResult());
  EXPECT_FALSE(late.isDuelResult());
}

TEST(RealTimeArenaRules, InvitationsKeepOnePerInviterAndTheNewestIsAnsweredFirst) {
  SynArenaMgr arena;
  arena.notifyBeInvitedPk(invitation(7, "Fen", 1));
  arena.notifyBeInvitedPk(invitation(8, "火狐 100% %s", 2));
  arena.notifyBeInvitedPk(invitation(7, "Fen the Second", 3));
  EXPECT_THAT(namesOf(arena), ElementsAre("Fen the Second", "火狐 100% %s")) << "replaced in place";
  ASSERT_TRUE(arena.getFirstDuleApply().has_value());
  EXPECT_EQ(arena.getFirstDuleApply()->inviterId, 8) << "the one that arrived last";

  ack_duel_invite_respond declined;  // the answer to a decline
  arena.ackInviteResult(declined);
  EXPECT_THAT(namesOf(arena), ElementsAre("Fen the Second")) << "the earlier one is still pending";
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));

  notify_duel_invite_cancel cancelled;
  cancelled.inviterId = 7;
  arena.notifyCancelPK(cancelled);
  EXPECT_FALSE(arena.isStillApply());
  EXPECT_FALSE(arena.getFirstDuleApply().has_value());

  // Declining with nothing pending sends nothing and leaves the lock free.
  arena.reqCancelToPk();
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
}

TEST(RealTimeArenaRules, AnArenaRequestWaitsForTheOneBeforeIt) {
  SynArenaMgr arena;
  arena.reqStartMatch();
  EXPECT_TRUE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
  EXPECT_FALSE(Utils::lockTcpMsg(RequestLock::RealPvp)) << "a cancel, an exchange or an invitation would wait";
  arena.ackMatchResult();
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
  arena.reqInvitePk(5);
  arena.reqExchangeShopData();
  arena.notifyCancelPK(notify_duel_invite_cancel());  // any notice of the arena frees the lock
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::RealPvp));
}

TEST(RealTimeArenaRules, RankingPagesAreAppendedUntilAShortOneAndARefusedPageIsDropped) {
  SynPvpFuntionCfg::mCfgDef.numPerPage = 2;
  SynArenaMgr arena;
  ack_realpvp_getRanking page;
  page.page = 1;
  page.rows = {{.roleId = 1, .name = "A", .templateId = 1, .score = 9, .rank = 1},
               {.roleId = 2, .name = "B", .templateId = 99, .score = 8, .rank = 2}};
  arena.ackRealPvpGetRankingData(page);
  page.page = 2;
  page.errorCode = 1;
  arena.ackRealPvpGetRankingData(page);
  page.errorCode = 0;
  page.rows.resize(1);
  arena.ackRealPvpGetRankingData(page);
  std::vector<int> ranks;
  for (const _RankData& row : arena.ranking()) ranks.push_back(row.rank);
  EXPECT_THAT(ranks, ElementsAre(1, 2, 1));
}

}  // namespace
