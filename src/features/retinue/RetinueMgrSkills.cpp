// The retinue skills: those learned, the three equipped, which the fighting retinue casts, and the skill page's list.

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"
#include "features/retinue/RetinueEvents.h"
#include "features/retinue/RetinueMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Retinue.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId { kTextFirstStudyFailed = 40512, kTextStudyFailed = 40513 };

// A skill id is its base id plus its level. The sum saturates, so oversized numbers in an answer
// stop at the limit of the type instead of overflowing.
int idOf(const obj_retinue_skillInfo& record) { return saturatedSum(record.baseSkillId, record.level); }

}  // namespace

// The integer division drops the level. If the factor were 1000, 12003 would give 12 * 1000 =
// 12000, and 12000 would give itself, so cutting an id twice does no harm.
int RetinueMgr::skillFamily(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

void RetinueMgr::reqOwnSkills() {
  req_get_retinue_skills request;
  Tcp::send(request);
}

void RetinueMgr::reqEquipedSkills() {
  req_get_retinue_equiped_skills request;
  Tcp::send(request);
}

// Any level of the skill may be passed, because its family is what gets sent; the level wanted
// travels in a field of its own.
void RetinueMgr::reqLearnSkill(int skillId, int level) {
  req_study_retinue_skill request;
  request.baseSkillId = skillFamily(skillId);
  request.level = level;
  Tcp::send(request);
}

void RetinueMgr::reqEquipSkill(int skillId, int pos) {
  req_equip_retinue_skill request;
  request.skillId = skillId;
  request.slot = pos;
  Tcp::send(request);
}

// The list is replaced, not added to, so asking again leaves no second copy of a skill.
void RetinueMgr::ackOwnSkills(const ack_get_retinue_skills& answer) {
  mLearned.clear();
  for (const obj_retinue_skillInfo& record : answer.skills) mLearned.push_back(idOf(record));
}

void RetinueMgr::ackEquipedSkills(const ack_get_retinue_equiped_skills& answer) {
  const std::size_t filled = std::min(answer.skills.size(), mEquipped.size());
  for (std::size_t i = 0; i < filled; ++i) mEquipped[i].SkillId = idOf(answer.skills[i]);
}

void RetinueMgr::ackLearnSkill(const ack_study_retinue_skill& answer) {
  if (answer.errorCode != 0) {
    // The second text is also the pets' format with a bonus; a retinue has none to give it, so it stands as written.
    return failTip(answer.level == 1 ? localText(kTextFirstStudyFailed) : localText(kTextStudyFailed));
  }
  // A new level means a new id, so the old id has to be found by family and overwritten wherever
  // it is kept. A skill not found in the learned list is a first study and is appended.
  const int family = skillFamily(answer.baseSkillId);
  const int learned = saturatedSum(family, answer.level);
  bool found = false;
  for (int& skill : mLearned) {
    if (skillFamily(skill) == family) {
      skill = learned;
      found = true;
    }
  }
  if (!found) mLearned.push_back(learned);
  for (RetinueEquipSkill& slot : mEquipped) {
    // An equipped skill rises with the learned one, or the slot would keep the id of the old
    // level. The test for 0 keeps empty slots out of the comparison.
    if (slot.SkillId != 0 && skillFamily(slot.SkillId) == family) slot.SkillId = learned;
  }
  events::publish(RetinueSkillLearned{family});
}

void RetinueMgr::ackEquipSkill(const ack_equip_retinue_skill& answer) {
  // A refused equip must not look equipped: the fighting retinue would cast it.
  constexpr int kTextEquipFailed = 68915;
  if (answer.errorCode != 0) return failTip(kTextEquipFailed);
  // The slot number indexes the array, so one outside 0 to kEquipSlots - 1 is dropped without an
  // event.
  if (answer.slot < 0 || answer.slot >= kEquipSlots) return;
  mEquipped[static_cast<std::size_t>(answer.slot)].SkillId = answer.skillId;
  events::publish(RetinueSkillEquipped{answer.slot});
}

bool RetinueMgr::skillIsExit(int familyId) const {
  return std::ranges::any_of(mLearned, [&](int skill) { return skillFamily(skill) == skillFamily(familyId); });
}

// Builds one entry for each family in the common skills' step 1 that has a config row, in that
// order. An entry is the bare family, which reads as level 0, until a learned skill of the same
// position takes its place with its level.
std::vector<int> RetinueMgr::getSkillUIShowList() const {
  std::vector<int> shown;
  const auto& common = RetinueCfg::getRetinueCommonData().commonSkills;
  const auto firstStep = common.find(1);
  if (firstStep == common.end()) return shown;
  for (const int family : firstStep->second) {
    const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(family);
    if (!row) continue;
    int id = family;
    for (const int skill : mLearned) {
      const RetinueSkillDef* learned = RetinueCfg::getRetinueSkillCfg(skillFamily(skill));
      // There is no break here: when several learned skills share the position, the last one in
      // mLearned is shown.
      if (learned && learned->position == row->position) id = skill;
    }
    shown.push_back(id);
  }
  return shown;
}

void RetinueMgr::checkHasCanSkill() {
  getSkillUIShowList();
  mShowSkillRedNode = false;
}
