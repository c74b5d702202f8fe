/*
 * Reads the dragon trial's blessings and damage awards, and draws copy awards by weight. The
 * damage awards are stored twice, in a map for lookup by id and in a sorted vector for finding
 * those that a rise in damage passes. Lookups hand out pointers into these stores, so none may be
 * kept across another load.
 */
#include "config/pve/DragonTrialCfg.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/Table.h"

namespace {

bool dragonTrialProgressCmp(const DragonTrialProgressAward& a, const DragonTrialProgressAward& b) {
  return a.damageAmount < b.damageAmount;
}

}  // namespace

std::string DragonTrialCopyAward::getDragonTrialCopyAwardItem() const {
  std::vector<int> weights;
  int total = 0;
  for (const Candidate& candidate : awardItems) {
    weights.push_back(candidate.weight);
    // Saturates, so large weights cannot wrap the total to a negative number and make the row look
    // empty.
    total = saturatedSum(total, candidate.weight);
  }
  // The test also covers a row without candidates, so no draw is made from an empty list.
  return total > 0 ? awardItems[getRand(weights)].item : std::string();
}

void DragonTrialCfg::load(const std::string& blessPath, const std::string& progressPath) {
  const Table blessings(blessPath);
  mLimitTime = blessings["common"].integer("limitTime");
  dragonTrialBlessDefVec.clear();
  for (const Section& row : blessings) {
    // This section holds the time limit read above and is not a blessing.
    if (row.name() == "common") continue;
    dragonTrialBlessDefVec.push_back({
        .copyId = row.integer("copyId"),
        .attriCnName = row.text("attriCnName"),
        .attriName = row.text("attriName"),
        .personalBlessAdd = row.real("personalBlessAdd"),
        .guildBlessAdd = row.real("guildBlessAdd"),
    });
  }

  dragonTrialProgressAwardMap.clear();
  sDraGonTrialProgressAwardData.clear();
  for (const Section& row : Table(progressPath)) {
    const DragonTrialProgressAward award{
        .progressAwardId = row.integer("progressAwardId"),
        .progressAwardName = row.text("progressAwardName"),
        .damageAmount = row.integer("damageAmount"),
        .awardIcon = row.text("awardIcon"),
        .progressaward = row.text("progressaward"),
    };
    // Of two awards with one id the map has the later, while the vector below has both.
    dragonTrialProgressAwardMap.keepLast(award.progressAwardId, award);
    sDraGonTrialProgressAwardData.push_back(award);
  }
  // Stable, so awards for equal damage stay in file order.
  std::stable_sort(sDraGonTrialProgressAwardData.begin(), sDraGonTrialProgressAwardData.end(), dragonTrialProgressCmp);
}

const DragonTrialBlessDef* DragonTrialCfg::getDragonTrialBlessDefByCopyId(int copyId) {
  return findRow(dragonTrialBlessDefVec, &DragonTrialBlessDef::copyId, copyId);
}

const DragonTrialProgressAward* DragonTrialCfg::getDragonTrialProgressAward(int progressAwardId) {
  return dragonTrialProgressAwardMap.find(progressAwardId);
}

std::vector<const DragonTrialProgressAward*> DragonTrialCfg::getProgressAward(std::int64_t from, std::int64_t to) {
  std::vector<const DragonTrialProgressAward*> reached;
  for (const DragonTrialProgressAward& award : sDraGonTrialProgressAwardData) {
    // Open below and closed above, so successive calls give no award twice. With awards at 100,
    // 200 and 300, going from 100 to 300 returns 200 and 300, and a next call from 300 leaves 300
    // out.
    if (from < award.damageAmount && award.damageAmount <= to) reached.push_back(&award);
  }
  return reached;
}

std::vector<std::string> DragonTrialCfg::getDragonTrialCopyAwardsByCopyId(int copyId) {
  std::vector<std::string> awards;
  for (const DragonTrialCopyAward& row : dragonTrialCopyAwardVec) {
    if (row.copyId == copyId) awards.push_back(row.getDragonTrialCopyAwardItem());
  }
  return awards;
}
