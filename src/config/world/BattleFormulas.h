#pragma once

class BattleProp;

/// The battle force that screens show for a property set.
int calcObjBattleForce(const BattleProp* prop);

/// The smaller figure that a pet counts for.
int calcPetBattleForce(const BattleProp* prop);

/// base × (1 + factor × e^(−x / scale)).
int pvpHpMultipleAdFormula(int base, int x, float factor, float scale);

/// The hit points after a heal in a fight between players, not yet capped at `maxHp`: the stronger the healed
/// character, the smaller the share of `percent` that it gets.
int pvpBackBloodFormula(float hp, float maxHp, float percent, int flat, int battleForce, float ratio1, float ratio2);

/// 0 warrior, 1 mage, 2 assassin, 3 eragon; 6 for a role type outside 1 to 8.
int RoleType2Job(int roleType);

/// 0 boy, 1 girl.
int RoleType2Sex(int roleType);
