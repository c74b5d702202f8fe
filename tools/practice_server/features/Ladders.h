#pragma once

// What the practice world's ladders share (the arena's and the cross-server war's): the robots that hold every rank
// no player holds, and the stored record that a challenged robot fights with.

#include <optional>
#include <string>
#include <vector>

#include "practice_server/Store.h"
#include "protocol/records/Pet.h"

namespace practice::ladder {

/// The level of the robot at a rank: around the character's own, never below 1.
int robotLevel(int rank, const Character& character);
/// The battle force of a robot of that level, grown with the character's hit points.
int robotForce(int level, const Character& character);
/// The ranks above `rank` that may be challenged, nearest first, `space` apart (at least 1), at most `shown` of them.
std::vector<int> ranksAbove(int rank, int space, int shown);
/// A stored opponent a little weaker than the character, so that a fair fight is won.
obj_roleBattleProp fairRecord(int roleId, int battleForce, const Character& character);

/// A robot as another player sees it when looking at it.
struct Robot {
  int roleId = 0;
  std::string name;
  int serverId = 0;
  int templateId = 1;
  int level = 1;
  int battleForce = 0;
};
/// Tells the ladder's robot of `roleId` in `character`'s world, or none when the ladder has no such robot.
using RobotFinder = std::optional<Robot> (*)(int roleId, const Character& character);
/// A ladder whose robots may be looked at, from its feature's start.
void whenRobotsLookedAt(RobotFinder finder);
/// The robot of `roleId` of whichever ladder has it.
std::optional<Robot> findRobot(int roleId, const Character& character);

}  // namespace practice::ladder
