#pragma once

#include <utility>
#include <vector>

#include "config/RowStore.h"
#include "config/Table.h"

/// The awards of a run of ranks: a section "awardpart<n>" of an arena's table.
template <typename Award>
struct RankBand {
  RankBand() = default;
  RankBand(const Section& row, std::vector<Award> awards)
      : ranks{row["xiaxian"].strict(), row["shangxian"].strict()},
        awardPerRank(row["is_shuzu"].strict() != 0),
        awards(std::move(awards)) {}

  /// Null for a band without awards. A rank that has no award of its own gets the last.
  const Award* awardOf(int rank) const {
    return findItemOrLast(awards, awardPerRank ? static_cast<long long>(rank) - ranks.low : 0);
  }

  IntRange ranks;
  bool awardPerRank = false;  ///< otherwise the first award holds for the whole band
  std::vector<Award> awards;
};
