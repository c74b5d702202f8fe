#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/widgets/Handler.h"

namespace engine {
class Node;
}

// The pieces that the arena's ladder and the cross-server war's ladder share: the opponents' cards, the fight log and
// the cool-down's clock.

/// What an opponent's card shows.
struct LadderCard {
  std::string name;
  int level = 0;
  int templateId = 0;
  int rank = 0;
  int battleForce = 0;
};

/// A fight of the log: whom, who challenged (1 the player), who won, and the rank after it, which was kept (0), rose
/// (1) or fell.
struct LadderLogLine {
  std::string opponentName;
  int outcome = 0;
  int initiator = 0;
  int rank = 0;
  int rankChange = 0;
};

template <typename Opponent>
LadderCard ladderCardOf(const Opponent& opponent) {
  return {opponent.name, opponent.level, opponent.templateId, opponent.rank, opponent.battleForce};
}

template <typename Line>
std::vector<LadderLogLine> ladderLogOf(const std::vector<Line>& log) {
  std::vector<LadderLogLine> lines;
  for (const Line& line : log) {
    lines.push_back({line.opponentName, line.outcome, line.initiator, line.rank, line.rankChange});
  }
  return lines;
}

namespace ladder {

/// The log's node; the card at `position` (from 1) is this plus the position.
inline constexpr int kLogTag = 10000;
/// As many cards as the ladder has room for: three rows of three.
inline constexpr int kMostCards = 9;

/// The cards of a row of the ladder.
inline constexpr int kCardsInARow = 3;

/// Adds the card of `position` (from 1) to `parent`, three to a row, with a button tagged `position` that calls
/// `onTap`.
void addCard(engine::Node& parent, int position, const LadderCard& card, engine::MenuHandler onTap);
/// Sets the names of the cards under `parent` in one type, once the cards are added: a long name sets the others
/// smaller with it, so that the cards read as one grid.
void fitNames(engine::Node& parent);
/// Replaces the log under `parent`, at `place`.
void showLog(engine::Node& parent, const std::vector<LadderLogLine>& log, engine::Point place);
/// "04:07" for 247 seconds; minutes past 99 in full.
std::string clockText(int seconds);

}  // namespace ladder
