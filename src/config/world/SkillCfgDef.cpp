/*
 * Turns the words of the data files into enum values. Three of the four lookups take the value
 * from the word's place in a table, counted from 1, so the order of the words must follow the
 * enum. The target types are bits and are compared one by one instead.
 */
#include "config/world/SkillCfgDef.h"

#include "config/Words.h"

SkillOwner StringToSkillOwner(std::string_view word) {
  constexpr std::string_view kWords[] = {"warrior", "mage", "assassin", "eragon"};
  return enumOfWord<SkillOwner>(kWords, word);
}

SkillType stringToSkillType(std::string_view word) {
  constexpr std::string_view kWords[] = {"passive", "initiative", "anger", "trigger"};
  return enumOfWord<SkillType>(kWords, word);
}

// "for_self" needs no line of its own: it shares the last return with empty and unknown words.
SkillAffectTargetType StringToSkillTargetType(std::string_view word) {
  if (word == "for_enemies") return kForEnemies;
  if (word == "for_self_group") return kForSelfGroup;
  if (word == "for_pet") return kForPet;
  if (word == "for_active_everyobj") return kForActiveEveryObj;
  if (word == "for_passive_everyobj") return kForPassiveEveryObj;
  return kForSelf;
}

// For instance, "buff_change_dogge" stands 24th and gives BuffChangeDodge (24). The static_assert
// compares only the number of words with the last enum value, so a new kind needs its word at the
// same place in both lists; two swapped words would still compile.
SkillAffect StringToSkillAffect(std::string_view word) {
  // clang-format off
  static constexpr std::string_view kWords[] = {
      "skill_rush", "skill_static_effect", "skill_fly_once", "skill_fly_continue", "skill_buff_effect",
      "skill_new_body", "skill_movable_new_body_attack", "lock_target_effect", "balance_hp_effect", "shake_screen",
      "hurt_hitted", "hurt_knock_back", "hurt_knock_down", "hurt_dizzy", "hurt_fire_explosion",
      "hurt_poisoned", "silence_effect", "control_effect", "constraint_effect", "buff_incr_hp",
      "buff_reducehp_byper", "buff_suck_blood", "buff_change_attack", "buff_change_dogge", "buff_change_cir",
      "buff_change_def", "buff_change_hit", "buff_change_beatcri", "buff_change_crihurt", "buff_change_tenacity",
      "buff_change_holyhurt", "buff_change_holydef", "buff_change_speed", "incr_atk_forever", "incr_def_forever",
      "incr_maxhp_forever", "incr_hit_forever", "incr_dodge_forever", "incr_cri_forever", "incr_speed_forever",
      "incr_hpincr_forever", "incr_stre_forever", "incr_inte_forever", "incr_phys_forever", "incr_capa_forever",
  };
  // clang-format on
  static_assert(std::size(kWords) == static_cast<std::size_t>(SkillAffect::IncrCapaForever));
  return enumOfWord<SkillAffect>(kWords, word);
}
