#pragma once

enum class eGroupType : int {
  None = 0,  ///< never a target, never an ally
  Player = 100,
  Enemy = 200,
};

/// Whether it counts as an ally for the group skills of its camp.
enum class eTeamMateAffect : int { No = 0, Yes = 1 };

/// Whether other camps may attack it.
enum class eEnemyBeAtk : int { No = 0, Yes = 1 };

/// The camp of a creature. Synchronised scenes go by its group id instead.
struct GroupInfor {
  eGroupType groupType = eGroupType::None;
  eTeamMateAffect teamMateAffect = eTeamMateAffect::Yes;
  eEnemyBeAtk enemyBeAtk = eEnemyBeAtk::Yes;

  bool operator==(const GroupInfor&) const = default;
};
