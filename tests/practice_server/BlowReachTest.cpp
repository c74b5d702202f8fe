#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "common/Numbers.h"
#include "config/Cfgable.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/SkillCfg.h"
#include "core/combat/Damage.h"
#include "core/object/Monster.h"
#include "core/object/PetMonster.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"
#include "practice_server/Store.h"
#include "practice_server/features/BlowReach.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Retinues.h"
#include "support/game/Battlefield.h"

namespace {

class BlowReach : public test::Battlefield {
 protected:
  /// A boss that takes every blow whole: no defence, no tenacity, no resistance to a critical or a holy blow.
  Monster* addBossWithoutDefence() {
    Monster* boss = addMonster({600, 200}, kOgre);
    boss->setDef(0);
    boss->setTenacity(0);
    boss->setBeatCri(0);
    boss->setHolyDef(0);
    return boss;
  }
};

bool hurts(SkillAffect kind) {
  return kind == SkillAffect::HurtHitted || kind == SkillAffect::HurtKnockBack || kind == SkillAffect::HurtKnockDown ||
         kind == SkillAffect::HurtFireExplosion || kind == SkillAffect::HurtPoisoned;
}

// The boss halls cut a reported blow to what one blow of the hero can deal. An honest one is never cut: the hardest
// blows that the game's own damage rules deal, with every attack bonus of his job's skills, lasting or running, each
// blow critical, over enough draws to meet the top of the spread, against a target without defence, stay within it.
// Every job, at the first level of the world boss and at the highest.
TEST_F(BlowReach, HoldsTheHardestBlowsOfEveryJob) {
  SkillCfgData skills;
  skills.load(Cfgable::getFullFilePath("skill.ini"), Cfgable::getFullFilePath("skillEffects.ini"));
  Monster* boss = addBossWithoutDefence();
  constexpr int kDraws = 3000;  // each spread's step is missed by all of them once in 10^13
  for (const int roleType : {1, 2, 3, 7}) {
    for (const int level : {10, 30}) {
      practice::Character hero;
      hero.roleType = roleType;
      hero.level = level;
      const std::int64_t reach = practice::blowReachOf(hero);
      SCOPED_TRACE(fmt::format("role type {} at level {}, a reach of {}", roleType, level, reach));
      const BattleProp own = practice::propertiesOf(hero);
      MainRole& fighter = *player();
      fighter.setLvl(level);
      fighter.setAtk(own.getAtk());
      fighter.setCriHurt(RoleCfg::getCfg(RoleType2Job(roleType), level)->getCriHurt());  // as the client is told
      fighter.setHolyHurt(own.getHolyHurt());
      fighter.setCri(1'000'000);  // every blow critical
      boss->setLvl(level);

      std::vector<const SkillEffectVal*> blows;
      std::vector<const SkillEffectVal*> bonuses;
      const auto owner = static_cast<SkillOwner>(RoleType2Job(roleType) + 1);
      std::map<int, const SkillCfgDef*> learned;  // each skill at the highest level that his allows
      for (const auto& [id, skill] : skills.records()) {
        if (skill.Owner == owner && skill.getLearnLvl() <= level) learned[id / SKILLID_MOD_FACTOR] = &skill;
      }
      for (const auto& [number, skill] : learned) {
        for (const SkillEffectVal& effect : skill->Effects) {
          if (hurts(effect.Affect)) blows.push_back(&effect);
          if (effect.Affect == SkillAffect::BuffChangeAttack || effect.Affect == SkillAffect::IncrAtkForever)
            bonuses.push_back(&effect);
        }
      }
      ASSERT_FALSE(blows.empty());
      for (const SkillEffectVal* bonus : bonuses) fighter.changeAtk(bonus->getAffectFloat(), bonus->getAffectValue());

      int hardest = 0;
      for (int draw = 0; draw < kDraws; ++draw) {
        int plain = 0;
        boss->calDamage(&fighter, plain);
        hardest = std::max({hardest, plain, boss->calCriDamage(&fighter)});
        for (const SkillEffectVal* effect : blows) {
          int damage = 0;
          ASSERT_EQ(GetSkillDamageValue(&fighter, boss, effect, damage), HitType::Critical);
          hardest = std::max(hardest, damage + boss->calHolyDamage(&fighter, effect->getAffectFloat()));
        }
      }
      EXPECT_LE(hardest, reach);
      EXPECT_GT(hardest, reach * 9 / 10) << "a reach far above the hardest blow bounds little";
      for (const SkillEffectVal* bonus : bonuses) fighter.resumeAtk(bonus->getAffectFloat(), bonus->getAffectValue());
    }
  }
}

// An honest blow of a pet is never cut either. The client fights with the figures and the skills that the server
// tells it of its pets, so the hardest blows of a pet made from what the practice world tells, every skill of its kind
// learned, each blow critical, stay within the reach of its owner, a hero of the first level whose own blows reach
// less. Every kind of pet, at the first level of the world boss and at the highest.
TEST_F(BlowReach, HoldsTheHardestBlowsOfEveryPet) {
  Monster* boss = addBossWithoutDefence();
  constexpr int kDraws = 3000;
  ASSERT_NE(PetCfg::getCfg(1), nullptr);
  for (int templateId = 1; const PetCfgDef* kind = PetCfg::getCfg(templateId); ++templateId) {
    for (const int level : {10, 30}) {
      practice::Character owner;
      owner.roleType = 1;
      owner.level = 1;
      practice::addPet(owner, templateId, 24);
      Json::Value& record = owner.saved["pets"]["list"][0];
      record["level"] = level;
      record["skills"] = Json::arrayValue;
      for (const int skillId : kind->skills) record["skills"].append(skillId);
      const std::int64_t reach = practice::blowReachOf(owner);
      SCOPED_TRACE(fmt::format("{} at level {}, a reach of {}", kind->name, level, reach));
      const obj_petBattleProp props = practice::petBattleProps(owner, record);
      PetMonster* pet = PetMonster::create(props);
      ASSERT_NE(pet, nullptr);
      player()->addPet(pet);
      pet->setCri(1'000'000);  // every blow critical
      boss->setLvl(level);

      std::vector<const SkillEffectVal*> blows;
      for (const int skillId : props.skillIds) {
        const SkillCfgDef* skill = SkillCfg::getCfg(skillId);
        ASSERT_NE(skill, nullptr) << skillId;
        for (const SkillEffectVal& effect : skill->Effects) {
          if (hurts(effect.Affect)) blows.push_back(&effect);
        }
      }
      int hardest = 0;
      for (int draw = 0; draw < kDraws; ++draw) {
        int plain = 0;
        boss->calDamage(pet, plain);
        hardest = std::max({hardest, plain, boss->calCriDamage(pet)});
        for (const SkillEffectVal* effect : blows) {
          int damage = 0;
          GetSkillDamageValue(pet, boss, effect, damage);
          hardest = std::max(hardest, damage + boss->calHolyDamage(pet, effect->getAffectFloat()));
        }
      }
      EXPECT_LE(hardest, reach);
      EXPECT_GT(hardest, reach * 9 / 10) << "the owner's reach, not his pet's, or one far above the hardest blow";
    }
  }
}

// A retinue's hits count in a dragon run, which bounds them by the reach of the hero's side: the hardest blows of a
// retinue at its last level and star, with the attack that the practice world tells of it, each blow critical, stay
// within it, beside a hero of the first level whose own blows reach less. Its skills heal and raise, and strike no one.
TEST_F(BlowReach, HoldsTheHardestBlowsOfAFightingRetinue) {
  Monster* boss = addBossWithoutDefence();
  constexpr int kDraws = 3000;
  constexpr int kModel = 1;
  practice::Character owner;
  owner.roleType = 1;
  owner.level = 1;
  const int id = practice::addRetinue(owner, kModel, 30);
  for (Json::Value& retinue : owner.saved["retinues"]["list"]) {
    retinue["star"] = 2;
    retinue["fighting"] = 1;
  }
  const std::int64_t reach = practice::sideBlowReachOf(owner);
  EXPECT_GT(reach, practice::blowReachOf(owner)) << "the retinue strikes harder than its hero";
  obj_retinueBattleProp props;
  props.retinueId = id;
  props.modelId = kModel;
  props.level = 30;
  props.attack = practice::fightingRetinueAttack(owner);
  ASSERT_GT(props.attack, 0);
  RetinueObjInScene* retinue = RetinueObjInScene::create(props);
  ASSERT_NE(retinue, nullptr);
  player()->setRetinueBiologyInScene(retinue);
  retinue->setCri(1'000'000);  // every blow critical
  int hardest = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    int plain = 0;
    boss->calDamage(retinue, plain);
    hardest = std::max({hardest, plain, boss->calCriDamage(retinue)});
  }
  EXPECT_LE(hardest, reach) << "a reach of " << reach;
  EXPECT_GT(hardest, 0);
}

}  // namespace
