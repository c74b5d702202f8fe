#include "practice_server/features/CopyDrops.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/Random.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/Cfgable.h"
#include "config/pve/FlopCardCfg.h"
#include "practice_server/Store.h"

namespace practice {
namespace {

/// Each table file is read once; a server given other content reads its own.
const flopcardMgr& cardsOf(const std::string& path) {
  static std::mutex guard;
  static std::map<std::string, flopcardMgr> byFile;
  const std::scoped_lock lock(guard);
  auto [read, isNew] = byFile.try_emplace(path);
  if (isNew) read->second.LoadFile(path);
  return read->second;
}

}  // namespace

std::string chanceDropsOf(Character& character, int copyId) {
  const flopcard* cards = cardsOf(Cfgable::getFullFilePath("flopcard.ini")).Find(copyId);
  if (!cards) return {};
  std::string reward;
  Json::Value& counts = character.saved["copyDrops"][std::to_string(copyId)];
  for (std::size_t drop = 0; drop < cards->drops.size(); ++drop) {
    // The count starts at 0 rather than at random, so that a run's drops are the same in every replay.
    Json::Value& count = counts[static_cast<Json::ArrayIndex>(drop)];
    int runs = count.asInt();
    const bool falls = !cards->drops[drop].empty() && randomHit(cards->dropprops[drop], runs);
    count = runs;
    if (falls) reward += (reward.empty() ? "" : ";") + cards->drops[drop];
  }
  return reward;
}

bool fallsByChance(int copyId, int itemId) {
  const flopcard* cards = cardsOf(Cfgable::getFullFilePath("flopcard.ini")).Find(copyId);
  if (!cards) return false;
  return std::any_of(cards->drops.begin(), cards->drops.end(), [itemId](const std::string& drop) {
    std::vector<ItemGroup> items;
    rewardsCmds2ItemArray(StrSpilt(drop, ";"), items);
    return std::any_of(items.begin(), items.end(), [itemId](const ItemGroup& item) { return item.itemId == itemId; });
  });
}

}  // namespace practice
