#pragma once

/// What a scene object is; fixed when it is made.
enum class ObjType : int {
  None = 0,
  Role = 1,  ///< another player's character
  MainRole = 2,
  Monster = 3,
  Pet = 4,
  Statue = 5,
  Retinue = 6,
  MortarArmy = 7,
  CutePet = 8,
  Npc = 9,
  Portal = 10,
  WordNumberEffect = 11,
  FlyEffect = 12,
  HitEffect = 13,
  SkillEffect = 14,
  UIEffect = 15,
};
