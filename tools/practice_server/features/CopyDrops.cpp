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
#include "config/Table.h"
#include "practice_server/Store.h"

namespace practice {
namespace {

struct ChanceDrop {
  std::string reward;
  float share = 0;
};

std::map<int, std::vector<ChanceDrop>> readDrops(const std::string& path) {
  std::map<int, std::vector<ChanceDrop>> read;
  for (const Section& row : Table(path)) {
    std::vector<ChanceDrop>& drops = read[row.integer("id")];
    for (int n = 1, count = row.count("dropnum"); n <= count; ++n) {
      const std::string number = std::to_string(n);
      drops.push_back({row.text("drop" + number), row.real("dropprop" + number)});
    }
  }
  return read;
}

/// Each table file is read once; a server given other content reads its own.
const std::map<int, std::vector<ChanceDrop>>& dropsByCopy() {
  static std::mutex guard;
  static std::map<std::string, std::map<int, std::vector<ChanceDrop>>> byFile;
  const std::string path = Cfgable::getFullFilePath("flopcard.ini");
  const std::scoped_lock lock(guard);
  auto [read, isNew] = byFile.try_emplace(path);
  if (isNew) read->second = readDrops(path);
  return read->second;
}

}  // namespace

std::string chanceDropsOf(Character& character, int copyId) {
  const auto found = dropsByCopy().find(copyId);
  if (found == dropsByCopy().end()) return {};
  std::string reward;
  Json::Value& counts = character.saved["copyDrops"][std::to_string(copyId)];
  for (std::size_t drop = 0; drop < found->second.size(); ++drop) {
    // The count starts at 0 rather than at random, so that a run's drops are the same in every replay.
    Json::Value& count = counts[static_cast<Json::ArrayIndex>(drop)];
    int runs = count.asInt();
    const bool falls = !found->second[drop].reward.empty() && randomHit(found->second[drop].share, runs);
    count = runs;
    if (falls) reward += (reward.empty() ? "" : ";") + found->second[drop].reward;
  }
  return reward;
}

bool fallsByChance(int copyId, int itemId) {
  const auto found = dropsByCopy().find(copyId);
  if (found == dropsByCopy().end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [itemId](const ChanceDrop& drop) {
    std::vector<ItemGroup> items;
    rewardsCmds2ItemArray(StrSpilt(drop.reward, ";"), items);
    return std::any_of(items.begin(), items.end(), [itemId](const ItemGroup& item) { return item.itemId == itemId; });
  });
}

}  // namespace practice
