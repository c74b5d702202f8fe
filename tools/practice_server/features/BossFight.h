#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace practice {

class Session;

// The fights of the boss halls, the world boss's and the guild boss's: one boss that the server owns, which comes out
// a while after the player, the others who strike it beside the player, a damage ranking, and the kill. The world
// boss's feature runs the fight; each boss says who takes part and what its end gives.

enum BossKind { kWorldBoss = 0, kGuildBoss = 1 };
enum BossEnterError { kBossNotOut = 1, kBossDead = 2, kAlreadyIn = 3, kNoGuild = 4 };

/// One who fights beside the player, played by the server: it deals its damage once a second.
struct BossHelper {
  int roleId = 0;
  std::string name;
  int templateId = 1;
  int level = 1;
  int hp = 1;
  int attack = 0;
  int defence = 0;
  int hit = 0;
  int dodge = 0;
  int crit = 0;
  int damagePerSecond = 0;
  std::int64_t dealt = 0;
};

/// The fight that the character is in; a hall of 0 is none.
struct BossFight {
  int kind = kWorldBoss;
  int hall = 0;
  int boss = 0;   ///< the monster
  int level = 0;  ///< of a guild boss, which its feeding raised
  std::int64_t bossHp = 1;
  int reviveSeconds = 0;
  int secondsUntilBoss = 0;
  int fightSeconds = 0;       ///< from the boss's coming out; then it gets away
  int hoursOf = 0;            ///< the activity whose hours end the fight too, if sooner; 0 for none
  std::size_t shownRows = 0;  ///< of the ranking; 0 for all
  std::time_t bossAt = 0;     ///< when the boss comes out
  std::time_t lastTick = 0;   ///< the helpers' last blow
  bool announced = false;
  bool over = false;
  bool changed = false;
  std::int64_t own = 0;
  std::vector<BossHelper> helpers;
};

/// The player's place in the fight's damage ranking, from 1; ties go to the player.
int rankOf(const BossFight& fight);

/// Opens the guild boss's fight for the character, or gives the reason why not (`BossEnterError`).
int openGuildBossFight(Session& session, BossFight& fight);
/// The guild boss has fallen, by `lastBlow`'s hand: its awards are given and the player is told.
void guildBossFallen(Session& session, const BossFight& fight, const std::string& lastBlow);

}  // namespace practice
