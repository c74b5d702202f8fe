/*
 * Loads sets of reward cards, draws from them by weight and rolls separate extra drops. Cards and
 * drops are numbered from 1 in the file and towards callers, but from 0 in the vectors, so the
 * code shifts by one at each crossing. RandomCard reports what came as numbers, which getAwards
 * can turn back into reward commands.
 */
#include "config/pve/FlopCardCfg.h"

#include <cstdint>
#include <numeric>

#include "common/Random.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

void collectItemIds(const std::string& text, std::set<std::string>& ids) {
  for (const std::string& command : StrSpilt(text, ";")) {
    const std::vector<std::string> words = StrSpilt(command, " ");
    // Takes just commands of two words that begin with "item" and have a star: "item 1001*5" adds
    // 1001, and other commands add nothing.
    if (words.size() != 2 || words[0] != "item") continue;
    if (const std::size_t star = words[1].find('*'); star != std::string::npos) ids.insert(words[1].substr(0, star));
  }
}

}  // namespace

std::vector<std::string> flopcard::getAwards(int card, const std::vector<int>& dropHits) const {
  if (card <= 0 || card > std::ssize(rewards)) return {};
  std::vector<std::string> commands = StrSpilt(rewards[card - 1], ";");
  for (const int drop : dropHits) commands.push_back(itemAt(drops, drop - 1LL));
  return commands;
}

void flopcardMgr::LoadFile(const std::string& path) {
  mCards.clear();
  for (const Section& row : Table(path)) {
    flopcard cards{
        .id = row.integer("id"),
        .name = row.text("name"),
        .cardnum = row.count("cardnum"),
        .chooseNum = row.count("chooseNum", 1),
        .dropnum = row.count("dropnum"),
    };
    for (int card = 1; card <= cards.cardnum; ++card) {
      // Weights and rewards grow together, once for each card, so one index fits both.
      cards.weights.push_back(saturatedInt(row.real(numbered("pro", card))));
      collectItemIds(cards.rewards.emplace_back(row.text(numbered("rewards", card))), cards.itemIds);
    }
    for (int drop = 1; drop <= cards.dropnum; ++drop) {
      cards.dropprops.push_back(row.real(numbered("dropprop", drop)));
      collectItemIds(cards.drops.emplace_back(row.text(numbered("drop", drop))), cards.itemIds);
    }
    // A later row with the same id replaces the earlier one.
    mCards[cards.id] = cards;
  }
}

const flopcard* flopcardMgr::Find(int id) const {
  const auto found = mCards.find(id);
  return found == mCards.end() ? nullptr : &found->second;
}

std::string flopcardMgr::RandomCard(int id, int& chosen, std::vector<int>& dropHits, std::string& dropText,
                                    float bonus) const {
  dropText.clear();
  const flopcard* cards = Find(id);
  if (!cards) return {};

  std::string result;
  // Summed in 64 bits, so large weights do not overflow. Without any weight no card is drawn and
  // `chosen` keeps the caller's value, but the drops are still rolled.
  const bool canDraw = std::accumulate(cards->weights.begin(), cards->weights.end(), std::int64_t{0}) > 0;
  for (int pick = 1; canDraw && pick <= cards->chooseNum; ++pick) {
    // Each pick draws from the full weights, so one card can come up more than once.
    chosen = getRand(cards->weights) + 1;
    result += cards->rewards[chosen - 1] + (pick < cards->chooseNum ? ";" : "");
  }
  for (int drop = 0; drop < cards->dropnum; ++drop) {
    // The bonus is a share of the chance itself: 0.2 with a bonus of 0.5 becomes 0.3, and the drop
    // comes when the roll is below that. Each drop has its own roll, so several can come together.
    if (cards->dropprops[drop] + cards->dropprops[drop] * bonus <= Random::unit()) continue;
    dropHits.push_back(drop + 1);
    result += ";" + cards->drops[drop];
    dropText += cards->drops[drop] + ";";
  }
  return result;
}
