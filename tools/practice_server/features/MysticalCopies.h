#pragma once

#include <string>
#include <vector>

struct SceneCfgDef;

namespace practice {

struct Character;
class Session;

/// What a cleared run of a mystical copy brings.
struct MysticalRunAward {
  int gold = 0;
  int exp = 0;
  std::vector<std::string> awards;  ///< the reward commands given
  std::string awardText;            ///< the same, joined into one reward command
};

/// Gives the character what a cleared run of the mystical copy brings, a played run and each run of a sweep alike: its
/// scene row's gold and experience and the copy's own awards (not the drops that the scene lists, which the copy's
/// screen shows as what may come). Nothing for a scene that is no mystical copy.
MysticalRunAward giveClearedMysticalRun(Session& session, const SceneCfgDef& scene);

/// Whether the mystical copies take anyone now: on the days of their row in the activities' table only.
bool mysticalCopiesOpen();

/// Counts one more of the character's entries of the day: each entry is one, and each run of a sweep.
void countMysticalEntry(Character& character);

}  // namespace practice
