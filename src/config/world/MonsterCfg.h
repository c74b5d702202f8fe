#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"

enum MonsterType : int { kPlainMonster = 0, kLongRangeMonster = 1, kShortRangeMonster = 2, kBossMonster = 3 };

/// A skill that a monster may cast.
struct MonsterSkills {
  ZORQ_PROPERTY(int, Skillid)  // a full skill id
  ZORQ_PROPERTY(int, Rol)      // its weight in the choice among the monster's skills
};

/// A monster or pet: its own numbers, and the look and behaviour of its template.
/// Distances are scene points, times seconds, chances percent.
struct MonsterCfgDef {
  ZORQ_PROPERTY(int, Lvl)
  ZORQ_PROPERTY(int, WalkSpeed)  // 0: never moves
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, Dodge)
  ZORQ_PROPERTY(int, BeatCri)
  ZORQ_PROPERTY(int, CriHurt)
  ZORQ_PROPERTY(int, Tenacity)
  ZORQ_PROPERTY(int, HolyHurt)
  ZORQ_PROPERTY(int, HolyDef)
  ZORQ_PROPERTY(int, PerAnger)    // the anger that killing it gives
  ZORQ_PROPERTY(int, GrowthType)  // a pet's key in the growth table
  ZORQ_PROPERTY(int, OrientFixed)
  bool isArmor = false;  ///< hits do not make it flinch
  MonsterType monsterType = kPlainMonster;

  std::string name;
  int resID = 0;
  std::string monsterImg;
  std::string monsterHead;
  int degree = 0;  ///< picks the frame of the head icon
  ZORQ_PROPERTY(int, Invisible)
  ZORQ_PROPERTY(float, Death_duration)  // until it starts to fade

  ZORQ_PROPERTY(float, Actionperiod)  // between two decisions
  ZORQ_PROPERTY(float, Vision)
  ZORQ_PROPERTY(float, PatrolLength)
  ZORQ_PROPERTY(int, FollowProbality)
  ZORQ_PROPERTY(int, HangAround)        // the chance to wander instead of engaging
  ZORQ_PROPERTY(float, ChangingRoundX)  // the range of a wander step
  ZORQ_PROPERTY(float, ChangingRoundY)

  ZORQ_PROPERTY(float, AtkProbality)
  ZORQ_PROPERTY(float, AtkPeriod)
  ZORQ_PROPERTY(int, AtkSpeed)
  ZORQ_PROPERTY(float, AtkRangeX)
  ZORQ_PROPERTY(float, AtkRangeY)
  ZORQ_PROPERTY(float, AtkRectOrigX)
  ZORQ_PROPERTY(float, AtkRectOrigY)
  ZORQ_PROPERTY(float, BeAtkRangeX)  // the area in which it can be hit
  ZORQ_PROPERTY(float, BeAtkRangeY)
  ZORQ_PROPERTY(float, BeAtkOffSetX)
  ZORQ_PROPERTY(float, BeAtkOffSetY)
  std::vector<float> attackDelayTimes;  ///< for each step of the combo, from the start of its animation to the hit

  ZORQ_PROPERTY(float, SkillRangeX)
  ZORQ_PROPERTY(float, SkillRangeY)
  std::vector<MonsterSkills> skills;
  int castSkillRol = 0;  ///< the chance to try a skill

  std::vector<int> attackAudios;
  std::vector<int> hittedAudios;
  std::vector<int> attackScreamAudios;
  std::vector<int> hittedScreamAudios;
  int deadAudio = 0;
  int koScreamAudio = 0;
};

/// "monster_property.ini" joined with "monster_tplt.ini".
class MonsterCfg {
 public:
  /// A monster whose template is missing is logged and left out.
  static void load(const std::string& propertyPath, const std::string& templatePath);

  static const MonsterCfgDef* getCfg(int id);
  /// A monster that uses the template, or 0.
  static int getAnyMonsterID(int tpltId);
  /// The head icon of every visible monster, by ascending id, with repeats.
  static std::vector<std::string> getAllMonsterHeadIcon();
  static MonsterType stringToMonsterType(std::string_view word);

  static inline RowStore<MonsterCfgDef> cfg;
  static inline std::map<int, int> tpltDatas;  ///< template id to the last monster loaded with it
};
