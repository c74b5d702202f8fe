// The server's answers about the main role's skills.

#include <algorithm>
#include <limits>

#include "config/world/SkillCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RedDots.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Skill.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kTextStudyFailed = 66623;
constexpr int kTextLevelTooLow = 10852;
constexpr int kTextNotEquipped = 68919;
constexpr int kTextNotUnequipped = 68920;
constexpr int kSkillButtons = 4;
constexpr int kSkillNumbersPerJob = 100;
constexpr int kAngerLevelCycle = 10;

bool isAngerSkill(int skillId) {
  const SkillCfgDef* row = skillId % SKILLID_MOD_FACTOR != 0 ? SkillCfg::getCfg(skillId) : nullptr;
  return row && row->getSKillType() == SkillType::Anger;
}

void learnBasicSkills(MainRole& role) {
  if (role.checkHasAutoLearnSkillCanLearn()) role.autoLearn4InitiativeSkills();
}

void refreshLearnableMark() { RedDots::refresh("skill"); }

/// The study refusal's words: that the role's level is below what the level after `skillId` (the level that the
/// server keeps) asks for, when it is, so that a tap on the upgrade button says why; else the general refusal.
int refusalTextOf(const MainRole& role, int skillId) {
  // An id from the answer may be any number: the last one has no level after it.
  const SkillCfgDef* next = skillId < std::numeric_limits<int>::max() ? SkillCfg::getCfg(skillId + 1) : nullptr;
  return next && role.getLvl() < next->getLearnLvl() ? kTextLevelTooLow : kTextStudyFailed;
}

/// Off while the answer to a skill that the game put on by itself is awaited.
bool gShowsEquipTip = true;

/// -1 when all buttons are taken.
int getEquipSkillPos(const MainRole& role) {
  for (int slot = 0; slot < kSkillButtons; ++slot) {
    const auto isOnSlot = [&](const RoleEquipSkill& skill) { return skill.getIndex() == slot; };
    if (std::none_of(role.mEquipSkills.begin(), role.mEquipSkills.end(), isOnSlot)) return slot;
  }
  return -1;
}

/// Puts a basic skill that has just been learned on a free button.
void equipNewSkill(MainRole& role, int skillId) {
  const int number = skillId / SKILLID_MOD_FACTOR % kSkillNumbersPerJob;
  if (skillId % SKILLID_MOD_FACTOR != 1 || number > kSkillButtons) return;
  const int slot = getEquipSkillPos(role);
  if (slot < 0) return;

  req_equip_skill request;
  request.skillId = skillId;
  request.slotIndex = slot;
  Tcp::send(request);
  gShowsEquipTip = false;
  learnBasicSkills(role);
  role.setSkillGuideVec(skillId);
}

void hander_ack_study_skill(const ack_study_skill& answer) {
  MainRole& role = *World::mMainRole;
  const int skillId = answer.skillId;
  role.mMayStudySkill = true;
  if (answer.errorCode != 0) {
    role.setSkillLvlByServer(skillId);
    bool explained = false;
    events::publish(SkillStudyRefused{skillId, &explained});
    if (!explained) failTip(refusalTextOf(role, skillId));
    // The skill screen redraws the skill as a study would, without its tip of success.
    events::publish(SkillLevelChanged{skillId, false});
    return;
  }
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (!row) return;

  role.setSkillLvlByServer(skillId);
  role.setNewEquipSkill(skillId);
  role.calcPlayerProp(SceneType::Town);
  events::publish(SkillLevelChanged{skillId, true});
  if (const SkillType type = row->getSKillType(); type == SkillType::Initiative || type == SkillType::Passive) {
    events::publish(SkillLearned{skillId, type == SkillType::Passive});
  }
  refreshLearnableMark();

  if (row->getSKillType() == SkillType::Anger) {
    role.mHasAngerSkill = true;
    if (skillId % kAngerLevelCycle == 1) {
      role.addAnger(role.getMaxAnger());
      role.setSkillGuideVec(skillId);
    }
  }
  equipNewSkill(role, skillId);
}

void hander_ack_get_player_skill_table(const ack_get_player_skill_table& answer) {
  MainRole& role = *World::mMainRole;
  for (const int skillId : answer.skillIds) {
    if (skillId == 0) continue;
    role.setSkillLvlByServer(skillId);
    events::publish(SkillLevelChanged{skillId, false});
  }
  role.calcPlayerProp(SceneType::Town);
  role.mHasSkillTable = true;
  refreshLearnableMark();
  learnBasicSkills(role);
  role.mHasAngerSkill = std::any_of(role.mSkillList.begin(), role.mSkillList.end(), isAngerSkill);
}

void hander_ack_equip_skill(const ack_equip_skill& answer) {
  Utils::unLockTcpMsg(RequestLock::EquipSkill);
  if (tipIfError(answer.errorCode, {}, kTextNotEquipped)) return;
  World::mMainRole->mEquipSkills.emplace_back(answer.skillId, answer.slotIndex);
  events::publish(EquippedSkillsChanged{answer.skillId, answer.slotIndex, true, !std::exchange(gShowsEquipTip, true)});
}

void hander_ack_unequip_skill(const ack_unequip_skill& answer) {
  Utils::unLockTcpMsg(RequestLock::UnequipSkill);
  if (tipIfError(answer.errorCode, {}, kTextNotUnequipped)) return;
  std::vector<RoleEquipSkill>& equipped = World::mMainRole->mEquipSkills;
  const auto removed = std::find_if(equipped.begin(), equipped.end(),
                                    [&](const RoleEquipSkill& skill) { return skill.getIndex() == answer.slotIndex; });
  if (removed == equipped.end()) return;
  const int skillId = removed->getSkillid();
  equipped.erase(removed);
  events::publish(EquippedSkillsChanged{skillId, answer.slotIndex, false, false});
}

void hander_ack_equiped_skill_list(const ack_equiped_skill_list& answer) {
  if (answer.errorCode != 0) return;
  std::vector<RoleEquipSkill>& equipped = World::mMainRole->mEquipSkills;
  equipped.clear();
  for (const obj_equiped_skill& skill : answer.skills) {
    if (skill.skillId != 0) equipped.emplace_back(skill.skillId, skill.slotIndex);
  }
  events::publish(EquippedSkillsChanged{});
}

const GamePacketHandlers<hander_ack_study_skill, hander_ack_get_player_skill_table, hander_ack_equip_skill,
                         hander_ack_unequip_skill, hander_ack_equiped_skill_list>
    handlers;

}  // namespace
