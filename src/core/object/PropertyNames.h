// The numbers of the property names in the text table, as the rises of a character or a pet show them.

#pragma once

enum PropertyName {
  kTextAttack = 11072,
  kTextDefence = 11074,
  kTextHit = 11076,
  kTextDodge = 11077,
  kTextCritical = 11078,
  kTextStrength = 11079,
  kTextIntelligence = 11080,
  kTextPhysique = 11081,
  kTextCapacity = 11082,
  kTextBattleForce = 66119,
  kTextMaxHp = 66120,
  kTextCriticalResistance = 68383,
  kTextCriticalDamage = 68384,
  kTextTenacity = 68385,
  kTextHolyDamage = 68386,
  kTextHolyDefence = 68387,
};
