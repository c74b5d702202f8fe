// What the ranking manager keeps of the pages that the server sends: only pages that continue a board, up to its
// hundredth row; the own rank even from a page it drops; and each top-three look asked for once.

#include <gmock/gmock.h>

#include "features/rank/RankMgr.h"

namespace {

// Builds rows as the server would send them, numbered upwards from `first`. The role id is 1000
// plus the rank, so a kept row can still be traced to its record. The flag of 7 differs on purpose
// from the 1 that the manager is expected to keep.
std::vector<obj_paihangdata> page(int first, int count) {
  std::vector<obj_paihangdata> rows;
  for (int rank = first; rank < first + count; ++rank) {
    obj_paihangdata row;
    row.rank = rank;
    row.name = "Hero " + std::to_string(rank);
    row.roleId = 1000 + rank;
    row.flag = 7;
    rows.push_back(row);
  }
  return rows;
}

TEST(RankBoards, OnlyAPageThatContinuesTheBoardIsKept) {
  RankMgr ranks;
  ranks.ackPersonRankDatas(1, page(1, 10), 1, 0, -1, RankType::CrossServer, 55);
  // The board holds ten rows, so only a page from 11 would continue it. This one starts at 21 and
  // its rows are dropped, yet its last argument, 56, still replaces 55 as the own rank.
  ranks.ackPersonRankDatas(1, page(21, 10), 21, 0, -1, RankType::CrossServer, 56);  // 11-20 has not come
  EXPECT_EQ(ranks.getDataSizeByType(SortType::BattleForce, RankType::CrossServer), 10);
  EXPECT_EQ(ranks.myRank(SortType::BattleForce, RankType::CrossServer), 56) << "the own rank of a dropped page counts";
  ranks.ackPersonRankDatas(1, page(11, 10), 11, 0, -1, RankType::CrossServer, 56);
  // With twenty rows held the next page must start at 21. A repeated first page is therefore
  // dropped and neither doubles the rows nor starts the board again.
  ranks.ackPersonRankDatas(1, page(1, 10), 1, 0, -1, RankType::CrossServer, 56);  // the second of a refresh's pairs
  EXPECT_EQ(ranks.getDataSizeByType(SortType::BattleForce, RankType::CrossServer), 20);
  EXPECT_EQ(ranks.getDataSizeByType(SortType::BattleForce, RankType::Server), 0) << "the scopes are apart";
  // The index counts from 0, so 12 is the row of rank 13, whose role is 1013. With twenty rows the
  // last valid index is 19.
  const RankData* row = ranks.getCrossSeverFightRankByIndex(12);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->objId, 1013);
  EXPECT_EQ(row->flag, 1);
  EXPECT_EQ(ranks.getCrossSeverFightRankByIndex(20), nullptr);
  EXPECT_EQ(ranks.getCrossSeverFightRankByIndex(-1), nullptr);
}

TEST(RankBoards, ABoardStopsAtItsHundredthRow) {
  RankMgr ranks;
  // Ten pages, from 1, 11 and so on up to 91, fill exactly a hundred rows.
  for (int first = 1; first <= 91; first += 10) ranks.ackPersonRankDatas(2, page(first, 10), first, 0, -1, {}, 3);
  // Rank 101 does follow the hundredth row, so only the limit can refuse this page.
  ranks.ackPersonRankDatas(2, page(101, 10), 101, 0, -1, RankType::Server, 3);
  EXPECT_EQ(ranks.getDataSizeByType(SortType::Level, RankType::Server), 100);
  // A server page numbers its rows from its first rank, whatever the records say.
  ranks.clearRankData(SortType::Level, RankType::Server);
  // On the emptied board a page from 1 continues again. Its second record claims rank 40 but is
  // kept as 2, the first rank plus its place in the page.
  std::vector<obj_paihangdata> rows = page(1, 2);
  rows[1].rank = 40;
  ranks.ackPersonRankDatas(2, rows, 1, 0, -1, RankType::Server, 3);
  EXPECT_EQ(ranks.getLevelDataByIndex(1)->rank, 2);
}

TEST(RankBoards, SortsOutsideTheBoardsChangeNothing) {
  RankMgr ranks;
  // Sort 9 belongs to no board, so its three rows go nowhere, but the 12 is still stored as the
  // arena rank.
  ranks.ackPersonRankDatas(9, page(1, 3), 1, 0, 12, RankType::Server, 4);
  for (int sort = 1; sort <= 6; ++sort) {
    EXPECT_EQ(ranks.getDataSizeByType(static_cast<SortType>(sort), RankType::Server), 0);
    EXPECT_EQ(ranks.getDataSizeByType(static_cast<SortType>(sort), RankType::CrossServer), 0);
  }
  EXPECT_EQ(ranks.mMyArenaRank, 12) << "every person page carries the arena rank";
  // No row stands behind either index here, and both colour lookups fall back to 1.
  EXPECT_EQ(ranks.getQualityColorByIndex(-1), 1);
  EXPECT_EQ(ranks.getCrossServerQualityColorByIndex(0), 1);
}

TEST(RankBoards, EachTopThreeLookIsAskedForOnceUntilTheMarksClear) {
  RankMgr ranks;
  // The call both asks and marks: the first answers false and sets the mark, so the next one for
  // the same board and place answers true.
  EXPECT_FALSE(ranks.fashionInforHasReq(SortType::BattleForce, 0));
  EXPECT_TRUE(ranks.fashionInforHasReq(SortType::BattleForce, 0));
  EXPECT_FALSE(ranks.fashionInforHasReq(SortType::Recharge, 0)) << "each board has marks of its own";
  EXPECT_FALSE(ranks.fashionInforHasReq(SortType::Pet, 0));
  EXPECT_FALSE(ranks.fashionInforHasReq(SortType::Pet, 0)) << "the pet board has no figures";
  ranks.clearFashionMarks();
  EXPECT_FALSE(ranks.fashionInforHasReq(SortType::BattleForce, 0));
}

TEST(RankBoards, ALookReplacesTheOneOfTheSameRole) {
  RankMgr ranks;
  obj_crossServiceRoleFashion_info look{};
  look.serverId = 2;
  look.roleId = 77;
  look.bodyFashionId = 3001;
  // The two answers carry different second arguments, 1 and 5, yet share one list. The same server
  // and role therefore leave one entry, holding the later body fashion.
  ranks.ackCrossServiceRoleFashion({look}, 1);
  look.bodyFashionId = 3003;
  ranks.ackCrossServiceRoleFashion({look}, 5);
  ASSERT_EQ(ranks.topThreeFashions().size(), 1u);
  EXPECT_EQ(ranks.topThreeFashion(2, 77)->bodyFashionId, 3003);
  EXPECT_EQ(ranks.topThreeFashion(3, 77), nullptr) << "a role is known by its server too";
  // Looks of this kind belong to the dragon trial's own three places, which keep role 0 here.
  ranks.ackCrossServiceRoleFashion({look}, RankMgr::kDragonTrialLooks);  // no trial screen: nothing
  EXPECT_EQ(ranks.dragonTopThree()[0].roleId, 0);
}

}  // namespace
