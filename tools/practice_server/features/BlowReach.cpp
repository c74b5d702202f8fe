// What one blow can deal. The boss halls count the blows that the client reports; a report is cut to what one blow of
// the reporting hero, or of one of his pets, could deal by the game's own damage formulas, so that a client cannot fell
// a boss with one report of any size. The bound is generous where the server cannot know: every skill of his job up
// to his level counts, not only those learned here, and all his attack bonuses at once, so that an honest blow,
// critical or not, is never cut.

#include "practice_server/features/BlowReach.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/Numbers.h"
#include "config/Cfgable.h"
#include "config/role/RetinueCfg.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/DamageCalCfg.h"
#include "config/world/SkillCfg.h"
#include "practice_server/Store.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Retinues.h"

namespace practice {
namespace {

constexpr double kTopOfSpread = 1.05;    // a blow's random spread runs from 0.95 to just under this
constexpr double kPlainCritical = 1.5;   // a critical plain attack's factor, and a skill hit's least
constexpr double kGreatestCritical = 3;  // a critical skill hit's factor never passes this

/// What a fighter's skills can do to one blow: the factor and the flat amount of the strongest hurting effect, and
/// those of all his attack and holy damage bonuses taken together, as if all ran at once.
struct SkillReach {
  double hurtFactor = 1;
  double hurtFlat = 0;
  double attackFactor = 1;
  double attackFlat = 0;
  double holyFactor = 1;
  double holyFlat = 0;

  void add(const SkillCfgDef& skill);
  /// The attack and holy damage bonuses of the hero's skills, which may reach those who fight beside him.
  void takeBonusesOf(const SkillReach& hero);
};

bool hurts(SkillAffect kind) {
  switch (kind) {
    case SkillAffect::HurtHitted:
    case SkillAffect::HurtKnockBack:
    case SkillAffect::HurtKnockDown:
    case SkillAffect::HurtFireExplosion:
    case SkillAffect::HurtPoisoned: return true;
    default: return false;
  }
}

void SkillReach::add(const SkillCfgDef& skill) {
  for (const SkillEffectVal& effect : skill.Effects) {
    const double factor = std::max(effect.getAffectFloat(), 0.0f);
    const double flat = std::max(effect.getAffectValue(), 0);
    if (hurts(effect.Affect)) {
      hurtFactor = std::max(hurtFactor, factor + 1);
      hurtFlat = std::max(hurtFlat, flat);
    } else if (effect.Affect == SkillAffect::BuffChangeAttack || effect.Affect == SkillAffect::IncrAtkForever) {
      attackFactor *= factor + 1;
      attackFlat += flat;
    } else if (effect.Affect == SkillAffect::BuffChangeHolyHurt) {
      holyFactor *= factor + 1;
      holyFlat += flat;
    }
  }
}

void SkillReach::takeBonusesOf(const SkillReach& hero) {
  attackFactor *= hero.attackFactor;
  attackFlat += hero.attackFlat;
  holyFactor *= hero.holyFactor;
  holyFlat += hero.holyFlat;
}

/// Every level of every skill; the tables do not change while the server runs.
const SkillCfgData& allSkills() {
  static const SkillCfgData skills = [] {
    SkillCfgData loaded;
    loaded.load(Cfgable::getFullFilePath("skill.ini"), Cfgable::getFullFilePath("skillEffects.ini"));
    return loaded;
  }();
  return skills;
}

/// The skills of the hero's job, each at the highest level that his own allows. His client learns the basic ones by
/// itself, so what he has learned here is not all that he may strike with.
SkillReach heroSkills(const Character& character) {
  const auto owner = static_cast<SkillOwner>(RoleType2Job(character.roleType) + 1);
  std::map<int, const SkillCfgDef*> highest;  // by skill
  for (const auto& [id, skill] : allSkills().records()) {
    if (skill.Owner != owner || skill.getLearnLvl() > character.level) continue;
    const SkillCfgDef*& kept = highest[id / SKILLID_MOD_FACTOR];
    if (!kept || kept->getSkillID() < skill.getSkillID()) kept = &skill;
  }
  SkillReach reach;
  for (const auto& [number, skill] : highest) reach.add(*skill);
  return reach;
}

SkillReach petSkills(const std::vector<int>& skillIds) {
  SkillReach reach;
  for (const int id : skillIds) {
    if (const SkillCfgDef* skill = SkillCfg::getCfg(id)) reach.add(*skill);
  }
  return reach;
}

/// Every retinue skill at the highest level that a retinue may raise it to, as the server does not follow which of them
/// the fighting one has on.
SkillReach retinueSkills() {
  SkillReach reach;
  for (const RetinueSkillDef* row : RetinueCfg::getAllSkillsCfg().all()) {
    for (const int id : row->skillids) {
      if (const SkillCfgDef* skill = SkillCfg::getCfg(id + row->max_lvl)) reach.add(*skill);
    }
  }
  return reach;
}

/// The greatest factor of a critical blow, which the attacker's critical damage raises above its least.
double criticalOf(int level, int criticalDamage) {
  const DamageCalDef* band = DamageCalCfg::getDataByLvl(level);
  if (!band && !DamageCalCfg::datas.empty()) band = &DamageCalCfg::datas.back();
  if (!band || level <= 0 || band->getActualCriMultiple() <= 0) return kGreatestCritical;
  const double raised = kPlainCritical + static_cast<double>(criticalDamage) / (level * band->getActualCriMultiple());
  return std::clamp(raised, kPlainCritical, kGreatestCritical);
}

/// Before the target's defence takes its share, which only lowers it.
double blowOf(const SkillReach& skills, double attack, double holy, double critical) {
  const double raised = (attack + skills.attackFlat) * skills.attackFactor;
  const double struck = (raised * kTopOfSpread * skills.hurtFactor + skills.hurtFlat) * critical;
  return struck + (holy + skills.holyFlat) * skills.holyFactor * skills.hurtFactor;
}

}  // namespace

std::int64_t blowReachOf(const Character& character) {
  const BattleProp own = propertiesOf(character);
  const SkillReach heros = heroSkills(character);
  // His client is told the critical damage of his level beside the properties.
  const RoleCfgDef* row = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level);
  const int criticalDamage = own.getCriHurt() + (row ? row->getCriHurt() : 0);
  double reach = blowOf(heros, own.getAtk(), own.getHolyHurt(), criticalOf(character.level, criticalDamage));
  for (const Json::Value& pet : character.saved["pets"]["list"]) {
    const obj_petBattleProp props = petBattleProps(character, pet);
    SkillReach skills = petSkills(props.skillIds);
    skills.takeBonusesOf(heros);
    reach = std::max(reach, blowOf(skills, props.attack, props.holyDamage, criticalOf(props.level, props.critDamage)));
  }
  return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(reach)), 1);
}

std::int64_t sideBlowReachOf(const Character& character) {
  const std::int64_t own = blowReachOf(character);
  const int attack = fightingRetinueAttack(character);
  if (attack <= 0) return own;
  SkillReach skills = retinueSkills();
  skills.takeBonusesOf(heroSkills(character));
  // A retinue's critical factor is not told to the client; the greatest of any skill hit bounds it.
  return std::max(own, static_cast<std::int64_t>(std::ceil(blowOf(skills, attack, 0, kGreatestCritical))));
}

std::int64_t reportedBlow(const Character& character, std::int64_t damage) {
  return damage <= 0 ? 0 : std::min(damage, blowReachOf(character));
}

}  // namespace practice
