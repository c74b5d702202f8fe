/*
 * Derives a ladder robot's level, force and fighting record from the character's own, so none of
 * them is stored here. Finders registered through whenRobotsLookedAt are asked in order by
 * findRobot, and the first to know the role id answers.
 */
#include "practice_server/features/Ladders.h"

#include <algorithm>

#include "practice_server/features/Growth.h"

namespace practice::ladder {

// At level 10, ranks 3, 4 and 5 give levels 9, 10 and 11.
int robotLevel(int rank, const Character& character) { return std::max(1, character.level - 1 + rank % 3); }

int robotForce(int level, const Character& character) { return static_cast<int>(maxHpOf(character) / 12) + level * 90; }

std::vector<int> ranksAbove(int rank, int space, int shown) {
  space = std::max(space, 1);
  std::vector<int> ranks;
  // Rank 10 with a space of 3 gives 7, 4 and 1; rank 1 gives none.
  for (int above = rank - space; above >= 1 && std::ssize(ranks) < shown; above -= space) ranks.push_back(above);
  return ranks;
}

obj_roleBattleProp fairRecord(int roleId, int battleForce, const Character& character) {
  obj_roleBattleProp record;
  record.roleId = roleId;
  record.maxHp = static_cast<int>(maxHpOf(character) / 2);
  record.baseMaxHp = record.maxHp;
  record.attack = 8 + character.level * 3;
  record.defence = 4 + character.level;
  record.hit = 10;
  record.dodge = 5;
  record.crit = 5;
  record.battleForce = battleForce;
  return record;
}

namespace {

// Built on the first call, so a finder can be registered even while other files' statics are still
// being set up.
std::vector<RobotFinder>& finders() {
  static std::vector<RobotFinder> all;
  return all;
}

}  // namespace

void whenRobotsLookedAt(RobotFinder finder) { finders().push_back(finder); }

std::optional<Robot> findRobot(int roleId, const Character& character) {
  for (const RobotFinder finder : finders()) {
    if (std::optional<Robot> robot = finder(roleId, character)) return robot;
  }
  return std::nullopt;
}

}  // namespace practice::ladder
