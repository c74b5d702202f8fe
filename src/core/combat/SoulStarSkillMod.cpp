/*
 * Decides which passive skills fire on a combat event, and times the affects running on a
 * creature. init() loads the skills with no cooldown; onEvent() maps the event to the triggers it
 * can satisfy, tests cooldown, triggers and chance, and returns copies of the skills that fire. To
 * start an affect, call setSkillAffectDuration() first and setSkillAffectCallBack() second,
 * because the first wipes the callbacks. update() counts cooldowns and affects down and reverts an
 * affect when its time reaches zero.
 */
#include "core/combat/SoulStarSkillMod.h"

#include <algorithm>
#include <array>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "core/object/LivingObject.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr int kCertainWeight = 1000;
constexpr float kWeightPerPercent = 10;

// The words of the table, in the order of their enumerations.
constexpr std::string_view kTriggerNames[] = {
    "underHpPercent", "bePetAtk",   "beRoleAtk",          "bePetRoleAtk", "beAtk", "atkPet",
    "atkRole",        "atkPetRole", "aboveHpHurtPercent", "petDie",       "unHit", "rolePetBeAtk"};
constexpr std::string_view kTargetNames[] = {"pet",         "owner",           "pet_owner", "enemy_pet",
                                             "enemy_owner", "enemy_pet_owner", "friend"};
constexpr std::string_view kAffectNames[] = {"invincible",  "addDodge",     "reboundHurt", "silence",
                                             "ignore_hurt", "reduce_hurt",  "rebirth",     "cure",
                                             "addHit",      "transferHurt", "addSpeed",    "reduceSpeed"};

// Turns a word into an enumerator by its position: "beAtk", at index 4 of the triggers, becomes
// the value four after `first`. Each table must therefore follow its enumeration without gaps,
// beginning at `first`. A word that is not in the table gives `unknown`.
template <typename Enum>
Enum parse(std::span<const std::string_view> names, Enum first, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? Enum::unknown : static_cast<Enum>(static_cast<int>(first) + (found - names.begin()));
}

// Lists the triggers that an event can satisfy. As a skill needs all of its triggers in this list,
// one that asks for both atkPet and beAtk cannot fire: no event accepts the two together.
std::vector<SkillTriggerType> acceptedTriggers(SkillAtkEventType event) {
  using enum SkillTriggerType;
  switch (event) {
    case SkillAtkEventType::atkPet: return {atkPet, atkPetRole, underHpPercent};
    case SkillAtkEventType::atkRole: return {atkRole, atkPetRole, underHpPercent};
    case SkillAtkEventType::bePetAtk:
      return {bePetAtk, bePetRoleAtk, beAtk, underHpPercent, aboveHpHurtPercent, rolePetBeAtk};
    case SkillAtkEventType::beRoleAtk:
      return {beRoleAtk, bePetRoleAtk, beAtk, underHpPercent, aboveHpHurtPercent, rolePetBeAtk};
    case SkillAtkEventType::beMonsterAtk: return {beAtk, underHpPercent, aboveHpHurtPercent, rolePetBeAtk};
    case SkillAtkEventType::petDie: return {petDie};
    case SkillAtkEventType::unHit: return {unHit};
    case SkillAtkEventType::roleBeAtk: return {rolePetBeAtk};
  }
  return {};
}

/// Every trigger of the skill must be met.
bool isTriggered(const SoulStarSkillObj& skill, const std::vector<SkillTriggerType>& accepted, float hpRatio,
                 float hurtRatio) {
  // A skill without triggers passes, which leaves only cooldown and chance to decide.
  for (const auto& [trigger, percent] : skill.triggers) {
    if (std::find(accepted.begin(), accepted.end(), trigger) == accepted.end()) return false;
    // The limit itself does not count: at 25 percent, 249 of 1000 HP passes and 250 does not. The
    // hurt test below is strict as well, the other way round.
    if (trigger == SkillTriggerType::underHpPercent && hpRatio >= percent / 100.0) return false;
    if (trigger == SkillTriggerType::aboveHpHurtPercent && hurtRatio <= percent / 100.0) return false;
  }
  return true;
}

// The percent becomes a weight out of 1000: 12.5 gives the weights 875 and 125, and a result of 1
// stands for the second. The clamp keeps both weights from going negative when the percent is
// below 0 or above 100.
bool rollChance(float percent) {
  const int weight = std::clamp(saturatedInt(percent * kWeightPerPercent), 0, kCertainWeight);
  return getRand(std::array{kCertainWeight - weight, weight}) == 1;
}

// Stops at exactly 0, which update() relies on to notice the end of an affect: 100 ms less 0.25 s
// gives 0, not -150.
int countedDown(int milliseconds, float seconds) {
  return std::max(0, saturatedInt(static_cast<float>(milliseconds) - seconds * kMillisecondsPerSecond));
}

}  // namespace

SoulStarSkillMod::SoulStarSkillMod() { initSkillAffectDuration(); }

SkillTriggerType SoulStarSkillMod::parseSkillTriggerType(std::string_view name) {
  return parse(kTriggerNames, SkillTriggerType::underHpPercent, name);
}

SkillTargetType SoulStarSkillMod::parseSkillTargetType(std::string_view name) {
  return parse(kTargetNames, SkillTargetType::pet, name);
}

SkillAffectType SoulStarSkillMod::parseSkillAffectType(std::string_view name) {
  return parse(kAffectNames, SkillAffectType::invincible, name);
}

void SoulStarSkillMod::initSkillAffectDuration() {
  // The setters look types up and never insert, so a type without an entry here is ignored. As
  // entries are not added or erased later, a callback may start an affect while update() or
  // clearBuff() is walking the map.
  for (std::string_view name : kAffectNames) mAffects[parseSkillAffectType(name)] = {};
}

void SoulStarSkillMod::init(const std::vector<SoulStarSkillParam>& params) {
  initSkillList(params);
  initSkillCD(params);
}

void SoulStarSkillMod::initSkillList(const std::vector<SoulStarSkillParam>& params) {
  mSkills.clear();
  for (const SoulStarSkillParam& param : params) {
    const auto* data = SoulStarSkillDataMgr::getSoulStarSkillData(param.skillId);
    const auto* row = SoulStarSkillDataMgr::getSoulStarSkillDataDef(param.skillId, param.stage, param.lvl);
    if (!data || !row) continue;

    SoulStarSkillObj& skill = mSkills.emplace_back();
    skill.skillId = data->skillID;
    skill.name = data->skillName;
    skill.effectResId = data->effect_res;
    skill.effectPosition = data->effect_resPos;
    skill.key1 = row->stage;
    skill.key2 = row->lvl;
    for (const auto& [name, parameter] : row->triggerParams) {
      const SkillTriggerType trigger = parseSkillTriggerType(name);
      // An unknown trigger is left out, and the skill then depends on its remaining ones.
      if (trigger != SkillTriggerType::unknown) skill.triggers[trigger] = parameter;
    }
    skill.probability = row->triggerProbability;
    skill.cooldown = row->cd;
    skill.targetType = parseSkillTargetType(row->skillTargetType);
    skill.affectType = parseSkillAffectType(row->skillAffectType);
    skill.affectValue = row->affectValue;
    skill.affectDuration = row->affectDuration;
  }
}

void SoulStarSkillMod::initSkillCD(const std::vector<SoulStarSkillParam>& params) {
  mCooldowns.clear();
  // Cooldowns are kept by skill id alone, so entries of one skill at different stages or levels
  // share a single cooldown.
  for (const SoulStarSkillParam& param : params) setSkillCD(param.skillId, 0);
}

std::vector<SoulStarSkillObj> SoulStarSkillMod::onEvent(SkillAtkEventType event, int maxHp, int hp, int hurt) {
  if (mSkills.empty()) return {};
  const std::vector<SkillTriggerType> accepted = acceptedTriggers(event);
  if (accepted.empty()) return {};
  return getTriggerSkills(accepted, maxHp, hp, hurt);
}

std::vector<SoulStarSkillObj> SoulStarSkillMod::getTriggerSkills(const std::vector<SkillTriggerType>& accepted,
                                                                 int maxHp, int hp, int hurt) {
  // Divides as double because int by int would drop the fraction: 30 of 100 would give 0 instead
  // of 0.3.
  const auto hpRatio = static_cast<float>(static_cast<double>(hp) / maxHp);
  const auto hurtRatio = static_cast<float>(static_cast<double>(hurt) / maxHp);
  std::vector<SoulStarSkillObj> fired;
  for (const SoulStarSkillObj& skill : mSkills) {
    if (mCooldowns[skill.skillId] > 0 || !isTriggered(skill, accepted, hpRatio, hurtRatio)) continue;
    // Rolled only for a skill that is ready and triggered. A failed roll sets no cooldown, so the
    // next event may try again.
    if (!rollChance(skill.probability)) continue;
    // Set within the loop, so a second entry with the same skill id already finds it cooling. A
    // cooldown of 1.5 seconds is stored as 1500.
    setSkillCD(skill.skillId, saturatedInt(skill.cooldown * kMillisecondsPerSecond));
    fired.push_back(skill);
  }
  return fired;
}

void SoulStarSkillMod::update(float seconds) {
  for (auto& [type, affect] : mAffects) {
    // Skipping idle entries makes the disarm below run once, in the step where the time reaches 0.
    if (affect.milliseconds == 0) continue;
    affect.milliseconds = countedDown(affect.milliseconds, seconds);
    if (affect.milliseconds == 0) disarm(affect, true);
  }
  for (auto& [skillId, cooldown] : mCooldowns) cooldown = countedDown(cooldown, seconds);
}

void SoulStarSkillMod::disarm(Affect& affect, bool revert) {
  // A callback may start the next affect of this type, so the entry is free before they run.
  const Affect old = affect;
  // Keeps time, factor and value but drops the target, graphic and callbacks. A second disarm then
  // finds no target and does nothing, so an affect that clearBuff() has undone is not undone again
  // when its time runs out.
  affect = {.milliseconds = old.milliseconds, .factor = old.factor, .value = old.value};

  LivingObject* target = old.target;
  if (!target) return;
  // Reads the copy, since the entry may hold a new affect as soon as a callback has run.
  if (revert && old.revert) (target->*old.revert)(old.factor, old.value);
  if (old.graphic && old.remove) (target->*old.remove)(old.graphic);
}

void SoulStarSkillMod::clearBuff() {
  for (auto& [type, affect] : mAffects) disarm(affect, affect.milliseconds > 0);
}

void SoulStarSkillMod::setSkillAffectDuration(SkillAffectType type, int milliseconds, float factor, int value) {
  const auto found = mAffects.find(type);
  if (found == mAffects.end()) return;
  Affect& affect = found->second;
  // Must come before the assignment, so that the old affect is reverted with its own factor and
  // value. If it has no time left, only its graphic is removed.
  disarm(affect, affect.milliseconds > 0);
  affect = {.milliseconds = milliseconds, .factor = factor, .value = value};
}

void SoulStarSkillMod::setSkillAffectCallBack(SkillAffectType type, LivingObject* target, SoulStarRevert revert,
                                              engine::Node* graphic, SoulStarRemove remove) {
  const auto found = mAffects.find(type);
  if (found == mAffects.end()) return;
  Affect& affect = found->second;
  affect.target = target;
  affect.graphic = graphic;
  affect.remove = remove;
  affect.revert = revert;
}

int SoulStarSkillMod::getSkillAffectDuration(SkillAffectType type) const {
  const auto found = mAffects.find(type);
  return found == mAffects.end() ? 0 : found->second.milliseconds;
}

// The factor outlasts the affect, because disarm() keeps it. Use getSkillAffectDuration() to learn
// whether time is left.
float SoulStarSkillMod::getSkillAffectPercentFactor(SkillAffectType type) const {
  const auto found = mAffects.find(type);
  return found == mAffects.end() ? 0 : found->second.factor;
}

std::map<SkillAffectType, SoulStarSkillMod::Affect> SoulStarSkillMod::getSkillAffectDurations() const {
  // An affect undone by clearBuff() stays in this list until its time runs out, but with a null
  // target.
  auto running = mAffects;
  std::erase_if(running, [](const auto& entry) { return entry.second.milliseconds <= 0; });
  return running;
}
