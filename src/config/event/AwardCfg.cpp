#include "config/event/AwardCfg.h"

#include "config/Table.h"

namespace {

std::vector<FriendAdditAward> readParts(const Table& table, std::string_view prefix, int count) {
  std::vector<FriendAdditAward> parts;
  for (int number = 1; number <= count; ++number) {
    const Section part = table[numbered(prefix, number)];
    parts.push_back({
        .xiaxian = part["xiaxian"].strict(),
        .shangxian = part["shangxian"].strict(),
        .is_shuzu = part["is_shuzu"].strict() != 0,
        .coef = part.list("coef").atofs(),
    });
  }
  return parts;
}

float coefficient(const std::vector<FriendAdditAward>& parts, long long count) {
  for (const FriendAdditAward& part : parts) {
    if (count <= part.shangxian) return itemAt(part.coef, part.is_shuzu ? count - part.xiaxian : 0);
  }
  return 0;
}

}  // namespace

void ShareAwardCfg::load(const std::string& path) {
  const Table table(path);
  const Section root = table["root"];
  sfirstAward = root.text("award_firstTime");
  sIsWeekly = root.flag("is_weekly");
  sWeeklyAward = root.text("award_weekly");
  sCycleTime = root.integer("cycleTime");
  sDailyAward = root.text("award_daily");
}

void KoreaLevelAwardCfg::load(const std::string& path) {
  const Table table(path);
  const Section award = table["korea_msg_award"];
  mAward = award.text("awards");
  mLevel = award.integer("lvl", kDefaultLevel);
  mMsgUrl = award.text("url_google");
}

void FriendRewardCfg::load(const std::string& path) {
  const Table table(path);
  mRanges = table["rankranges"].list("ranges").stricts();
  mRankAward.clear();
  for (int range = 1; range < std::ssize(mRanges); ++range) {
    const Section row = table[numbered("awardpart", range)];
    mRankAward.push_back({
        .reward = row.real("reward"),
        .reward_gold = row.real("reward_gold"),
        .reward_exp = row.real("reward_exp"),
        .reward_battlepoint = row.real("reward_battlepoint"),
        .reward_petexp = row.real("reward_petexp"),
        .xiaxian = row.integer("xiaxian"),
        .shangxian = row.integer("shangxian"),
    });
  }
}

const FriendRewardDef* FriendRewardCfg::getRankAward(int rank) {
  for (std::size_t range = 1; range < mRanges.size(); ++range) {
    if (rank <= mRanges[range]) return &mRankAward[range - 1];
  }
  return findItem(mRankAward, 0);
}

void FriendAwardCoefCfg::load(const std::string& path) {
  const Table table(path);
  friend_coef = readParts(table, "awardpart", table["global"].count("count"));
  intimacy_coef = readParts(table, "intimacy_part", table["global"].count("intimacy_parts"));
}

float FriendAwardCoefCfg::getFriendsCountCoef(int friends) { return coefficient(friend_coef, friends); }

float FriendAwardCoefCfg::getFriendsIntimacyCoef(int intimacy) { return coefficient(intimacy_coef, intimacy); }
