/*
 * Loads the rules, tiers and rank awards of the pet arena, and the goods sold for its points. The
 * tier words tie the tables together: they name the sections of the rules table and mark the tier
 * that an item needs. Several lookups depend on the order in which rows were stored, so the tiers
 * must stay lowest first and the formation steps ascending.
 */
#include "config/pet/PetPvpCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Saturating.h"
#include "engine/base/Diagnostics.h"

namespace {

// Lowest first. load stores the tiers in this order, and calPlayerPetpvpType walks them backwards
// to try the highest first.
constexpr PetPvpType kTiers[] = {PetPvpType::Bronze, PetPvpType::Silver, PetPvpType::Golden};

// An item "10:3" means 3 pets from level 10 on. An item with fewer than two numbers is reported
// and left out, while the rest are still read.
std::vector<PetPvpCfgDef::FormationStep> readFormationSteps(const FieldList& list) {
  std::vector<PetPvpCfgDef::FormationStep> steps;
  for (const Field item : list) {
    const FieldList numbers = item.split(":");
    if (numbers.size() < 2) {
      engine::reportFault("petpvp.ini pets_count formate error");
      continue;
    }
    steps.push_back({.level = numbers[0].strict(), .size = numbers[1].strict()});
  }
  return steps;
}

PetPvpSectionCfg readTier(const Section& row, PetPvpType type) {
  return {
      .minCups = row.integer("min_cups"),
      .minPercent = row.real("min_percent"),
      .formationSize = row.integer("formation_size"),
      .loseCups = row.integer("lose_cups"),
      .winHigherCups = row.integer("win_higher_cups"),
      .winLowerCups = row.integer("win_lower_cups"),
      .fixCups = row.integer("fix_cups"),
      .type = type,
      .fixAwardPoint = row.integer("fix_award_point"),
      .rankAdditionCoef = row.real("rank_addition_coef", 1),
      .searchEnemyCost = row.integer("search_enemy_cost"),
      .desc = row.localised("desc"),
      .iconName = row.text("icon_name"),
      .itemList = row.text("item_list"),
      .name = row.localised("name"),
  };
}

}  // namespace

// These words are also section names in the rules table, so changing one changes which section
// load reads.
std::string petPvpType2String(PetPvpType type) {
  switch (type) {
    case PetPvpType::Bronze: return "bronze";
    case PetPvpType::Silver: return "silver";
    case PetPvpType::Golden: return "golden";
    default: return {};
  }
}

// Searches the tiers by their words, so the two conversions cannot drift apart. An empty or
// unknown word gives None.
PetPvpType string2PetPvpType(std::string_view word) {
  for (const PetPvpType tier : kTiers) {
    if (word == petPvpType2String(tier)) return tier;
  }
  return PetPvpType::None;
}

void PetPvpCfg::load(const std::string& path) {
  const Table table(path);
  const Section global = table["global"];
  mCfgData = {
      .losePoints = global.integer("lose_points"),
      .winPoints = global.integer("win_points"),
      .awardTimes = global.integer("award_times"),
      .enemyPoints = global.integer("enemy_points"),
      .openLvl = global.integer("open_lvl"),
      .petMaxhpCoef = global.real("pet_maxhp_coef", 1),
      .limitCups = global.integer("limit_cups"),
      .petsCount = readFormationSteps(global.list("pets_count")),
      .enterTimes = global.integer("enter_times"),
  };

  mSectionsInfo.clear();
  for (const PetPvpType tier : kTiers) mSectionsInfo.push_back(readTier(table[petPvpType2String(tier)], tier));

  // "award_parts" counts the boundaries of the bands: one more than there are bands.
  mRankAward.clear();
  // With 5 boundaries, the loop reads parts 1 to 4.
  for (int part = 1, boundaries = global.count("award_parts"); part < boundaries; ++part) {
    const Section row = table[numbered("awardpart", part)];
    mRankAward.emplace_back(row, row.list("give_points").stricts());
  }
}

const PetPvpSectionCfg* PetPvpCfg::getPetPvpSectionCfg(PetPvpType type) {
  return findRow(mSectionsInfo, &PetPvpSectionCfg::type, type);
}

// Later steps overwrite earlier ones, so they must ascend by level. With 1:2, 10:3 and 20:4, level
// 15 gives 3.
int PetPvpCfg::getPetFormSize(int level) {
  int size = 0;
  for (const auto& step : mCfgData.petsCount) {
    if (step.level <= level) size = step.size;
  }
  return size;
}

// When several steps have the same size, the last one wins.
int PetPvpCfg::getPetFormLvl(int size) {
  int level = 0;
  for (const auto& step : mCfgData.petsCount) {
    if (step.size == size) level = step.level;
  }
  return level;
}

int PetPvpCfg::getRankAward(int rank) {
  // The search below ends at end() - 1, which does not exist for an empty list.
  if (mRankAward.empty()) {
    Log::error("PetPvpCfg error");
    return 0;
  }
  const auto holdsRank = [rank](const PetPvpAwardDef& band) { return band.ranks.contains(rank); };
  // Stopping one band early makes a failed search return the last band instead of end(), so the
  // result can be dereferenced either way.
  const auto bandOrLast = std::find_if(mRankAward.begin(), mRankAward.end() - 1, holdsRank);
  const int* points = bandOrLast->awardOf(rank);
  return points ? *points : 0;
}

// The shares add up from the top. With 100 players and shares of 0.25 for gold and 0.5 for silver,
// gold reaches down to rank 25 and silver to rank 75. A player at rank 10 who lacks the cups for
// gold is still tried for silver.
PetPvpType PetPvpCfg::calPlayerPetpvpType(int cups, int rank, int playerCount) {
  // Counting at least one player keeps the shares from collapsing to nothing when the count is 0.
  const auto players = static_cast<float>(std::max(playerCount, 1));
  int lowestRank = 0;
  for (auto tier = mSectionsInfo.rbegin(); tier != mSectionsInfo.rend(); ++tier) {
    lowestRank = saturatedInt(static_cast<float>(lowestRank) + players * tier->minPercent);
    if (rank <= lowestRank && cups >= tier->minCups) return tier->type;
  }
  // Bronze is also the answer when its own share or cups are not met.
  return PetPvpType::Bronze;
}

void PetPvpRedemptionCfg::load(const std::string& path) {
  mItems.clear();
  mSectionItems.clear();
  for (const Section& row : Table(path)) {
    const PetPvpItem item{
        .id = row.integer("id"),
        .name = row.localised("name"),
        .consumPoints = row.integer("consum_points"),
        .needDan = string2PetPvpType(row["need_dan"].view()),
        .desc = row.localised("desc"),
    };
    mItems.keepFirst(item.id, item);
    // The tier lists hold their own copies of the items; an item whose tier word is unknown is
    // filed under None.
    mSectionItems.edit(item.needDan).push_back(item);
  }
}

// The -1 tells a missing item from one that costs 0.
int PetPvpRedemptionCfg::consumPoints(int id) {
  const PetPvpItem* item = mItems.find(id);
  return item ? item->consumPoints : -1;
}

std::string PetPvpRedemptionCfg::getItemName(int id) {
  const PetPvpItem* item = mItems.find(id);
  return item ? item->name : std::string();
}

// The pointers lead into the stored tier list, so they must not be kept across a reload.
std::vector<const PetPvpItem*> PetPvpRedemptionCfg::getItems(PetPvpType type) {
  const std::vector<PetPvpItem>* items = mSectionItems.find(type);
  return items ? pointersTo(*items) : std::vector<const PetPvpItem*>();
}
