#pragma once

#include <cstdint>

#include "config/Property.h"

/// How an attack came out, as the floating number shows it.
enum HitKind : int { kMissedHit = 1, kOrdinaryHit = 2, kCriticalHit = 3 };

/// The numbers that a fighter fights with. A plain value that enforces nothing: `Hp` may exceed `MaxHp`.
class BattleProp {
 public:
  ZORQ_PROPERTY(int, Lvl)
  ZORQ_PROPERTY(int64_t, Hp)
  ZORQ_PROPERTY(int64_t, MaxHp)
  ZORQ_PROPERTY(int, OriginMaxHp)
  ZORQ_PROPERTY(int, MaxMp)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(int, BeatCri)   // resistance against the opponent's critical rate
  ZORQ_PROPERTY(int, CriHurt)   // critical damage bonus
  ZORQ_PROPERTY(int, Tenacity)  // reduces the critical damage taken
  ZORQ_PROPERTY(int, HolyHurt)
  ZORQ_PROPERTY(int, HolyDef)
  ZORQ_PROPERTY(int, MoveSpeed)
  ZORQ_PROPERTY(int, HpIncr)  // hit points regained per regeneration tick

  /// Sums every field but the level. Sums that overflow wrap.
  BattleProp& operator+=(const BattleProp& other);

  // The damage that `attacker` deals to this record, the defender. Main thread: they draw from the random source.

  /// Stores the damage of an ordinary attack, at least 1, and tells whether it turned out critical.
  HitKind calDamage(const BattleProp* attacker, int& damage) const;
  /// The damage of an attack known to be critical.
  int calCriDamage(const BattleProp* attacker) const;
  /// The holy damage added to a hit, raised by the fraction `bonus` (0.2 is 20 % more).
  int calHolyDamage(const BattleProp* attacker, float bonus) const;
};

/// The four base attributes, which tables convert into battle properties.
class BaseProp {
 public:
  ZORQ_PROPERTY(int, Stre)
  ZORQ_PROPERTY(int, Inte)
  ZORQ_PROPERTY(int, Phys)
  ZORQ_PROPERTY(int, Capa)

  BaseProp& operator+=(const BaseProp& other);
};
