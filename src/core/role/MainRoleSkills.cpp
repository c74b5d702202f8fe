// The main role's lists of skills. The server decides all learning; the client asks, and mirrors the answer.

#include <algorithm>

#include "common/Log.h"
#include "common/Numbers.h"
#include "config/pve/ZodiacCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/world/SkillCfg.h"
#include "core/role/MainRole.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Skill.h"
#include "tcp/Tcp.h"

namespace {

/// The slots 1 to this hold a job's basic active skills.
constexpr int kLastBasicSlot = 4;

// With 1000 as the factor, id 102003 splits into family 102 and level 3. The slot is the last two
// digits of the family, here 2.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR; }
int levelOf(int skillId) { return skillId % SKILLID_MOD_FACTOR; }
int slotOf(int skillId) { return familyOf(skillId) % 100; }

/// A skill that is not learned yet has the type of its first level.
SkillType typeOf(int skillId) {
  // Level 0 has no type of its own to go by, so 102000 is looked up as 102001.
  const SkillCfgDef* row = SkillCfg::getCfg(levelOf(skillId) == 0 ? skillId + 1 : skillId);
  return row ? row->getSKillType() : SkillType::None;
}

// Ignores the level, so an entry is still found after its skill has risen: 102003 finds 102001. No
// match gives the end of the list.
std::vector<int>::iterator findFamily(std::vector<int>& skillIds, int skillId) {
  return std::find_if(skillIds.begin(), skillIds.end(), [=](int id) { return familyOf(id) == familyOf(skillId); });
}

bool contains(const std::vector<int>& skillIds, int skillId) {
  return std::find(skillIds.begin(), skillIds.end(), skillId) != skillIds.end();
}

}  // namespace

void MainRole::resetSkillList() {
  std::vector<AwakeSkillReplace> replacements;
  RoleAwakeCfg::getAlreadySkillReplace(getJob(), getRoleAwakeLvl(), replacements);
  // Matching by family replaces the old skill at whatever level it has. The new id is taken as the
  // table gives it, level included, and keeps the old one's place in the list.
  for (int& skillId : mSkillList) {
    const auto found = std::find_if(replacements.begin(), replacements.end(), [&](const AwakeSkillReplace& pair) {
      return familyOf(pair.oldSkillId) == familyOf(skillId);
    });
    if (found != replacements.end()) skillId = found->newSkillId;
  }
}

void MainRole::setSkillLvlByServer(int skillId) {
  // Changes the level of a skill already listed. A family that the list lacks is ignored, not
  // added.
  if (const auto known = findFamily(mSkillList, skillId); known != mSkillList.end()) *known = skillId;
}

// Searches mSkillList, not the buttons, and for the exact id: the same skill at another level is
// not found. A miss gives mSkillList.end().
std::vector<int>::const_iterator MainRole::FindSkillInEquip(int skillId) const {
  return std::find(mSkillList.begin(), mSkillList.end(), skillId);
}

bool MainRole::checkCanLearn4InitiativeSkills(const SkillCfgDef* level) const {
  // A null row means that there is no such level, so it cannot be learned. Otherwise gold, battle
  // points and character level must all suffice.
  return level && getGold() >= level->getNeedGold() && getBattlePoint() >= level->getBattlePoint() &&
         getLvl() >= level->getLearnLvl();
}

SkillLearnState MainRole::getSkillLearnState(int skillId) const {
  // The costs are those of the next level, whose id is one higher. For 102000 the row of 102001
  // decides between CanLearn and CannotLearn.
  const bool canAffordNext = checkCanLearn4InitiativeSkills(SkillCfg::getCfg(skillId + 1));
  if (levelOf(skillId) == 0) return canAffordNext ? SkillLearnState::CanLearn : SkillLearnState::CannotLearn;

  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  // Tested before the costs count, so a finished skill is reported as AtMaximum and not as one
  // that merely cannot be afforded.
  if (row && levelOf(skillId) == row->getMaxLvl()) return SkillLearnState::AtMaximum;
  return canAffordNext ? SkillLearnState::CanUpgrade : SkillLearnState::CannotUpgrade;
}

bool MainRole::checkHasActiveSKillsCanLearn() const {
  // Until the server has sent the levels, the list holds the template's ids, so the answer stays
  // no. Passive skills are not considered.
  return mHasSkillTable && std::any_of(mSkillList.begin(), mSkillList.end(), [this](int skillId) {
           const SkillType type = typeOf(skillId);
           if (type != SkillType::Initiative && type != SkillType::Anger) return false;
           const SkillLearnState state = getSkillLearnState(skillId);
           return state == SkillLearnState::CanLearn || state == SkillLearnState::CanUpgrade;
         });
}

// On the buttons

void MainRole::setNewEquipSkill(int skillId) {
  for (RoleEquipSkill& equipped : mEquipSkills) {
    // Puts the new level on the button that already holds this family and stops there. A skill on
    // no button changes nothing.
    if (familyOf(equipped.getSkillid()) == familyOf(skillId)) return equipped.setSkillid(skillId);
  }
}

bool MainRole::isEquipSkillById(int skillId) const {
  return std::any_of(mEquipSkills.begin(), mEquipSkills.end(), [=](const RoleEquipSkill& equipped) {
    return familyOf(equipped.getSkillid()) == familyOf(skillId);
  });
}

bool MainRole::isWornByZodiacCopy(int skillId) const {
  const ZodiacCopyDef* copy =
      getSceneType() == SceneType::ZodiacCopy ? ZodiacCfg::getZodiacCopyById(getSceneID()) : nullptr;
  if (!copy) return false;
  // Kept in a local list because findFamily() needs one that it may modify. The scene's id serves
  // as the copy's id.
  std::vector<int> lent = copy->getwearingSkillsByJob(getJob());
  return findFamily(lent, skillId) != lent.end();
}

// Only asks the server. The buttons in mEquipSkills are not touched here.
void MainRole::equipSkill(int skillId, int slot) {
  req_equip_skill request;
  request.skillId = skillId;
  request.slotIndex = slot;
  Tcp::send(request);
}

void MainRole::equipSkillFinish(int /*skillId*/, int /*slot*/, bool success) {
  if (!success) Log::info("装备技能失败！！！");
}

void MainRole::loadEquip(int bagIndex) {
  req_loadEquip request;
  request.bagIndex = bagIndex;
  Tcp::send(request);
}

void MainRole::unloadEquip(int equipIndex) {
  req_unloadEquip request;
  request.equipIndex = equipIndex;
  Tcp::send(request);
}

// Learning the basic skills unasked

bool MainRole::checkHasAutoLearnSkillCanLearn() {
  // Emptied before the first test, so an early return leaves no candidates from an earlier call.
  mAutoLearnSkills.clear();
  if (!mHasSkillTable) return false;
  for (const int skillId : mSkillList) {
    const bool isBasic = slotOf(skillId) >= 1 && slotOf(skillId) <= kLastBasicSlot;
    if (!isBasic || typeOf(skillId) != SkillType::Initiative || contains(mAutoLearnSkills, skillId)) continue;
    // CanLearn arises only at level 0, so skills that could merely be upgraded are left out.
    if (getSkillLearnState(skillId) == SkillLearnState::CanLearn) mAutoLearnSkills.push_back(skillId);
  }
  return !mAutoLearnSkills.empty();
}

void MainRole::autoLearn4InitiativeSkills() {
  for (const int skillId : mAutoLearnSkills) {
    // The state is checked again because gold or battle points may have been spent since the list
    // was made. Once a request is sent, mMayStudySkill turns false and the remaining skills are
    // passed over, so one call sends at most one request.
    if (!mMayStudySkill || getSkillLearnState(skillId) != SkillLearnState::CanLearn) continue;
    req_study_skill request;
    // The list holds the unlearned id, such as 102000, while the request names the level wanted,
    // 102001.
    request.skillId = skillId + 1;
    Tcp::send(request);
    mMayStudySkill = false;
  }
}

// The guide, and the guild's skills

void MainRole::setSkillGuideVec(int skillId) {
  // Only a skill just learned, at level 1, is pointed out, and not again while it is still listed.
  if (levelOf(skillId) != 1 || contains(mSkillGuides, skillId)) return;
  // The first basic skill needs no guide.
  if (slotOf(skillId) > 1 && slotOf(skillId) <= kLastBasicSlot) mSkillGuides.push_back(skillId);
  if (typeOf(skillId) == SkillType::Anger) mSkillGuides.push_back(skillId);
}

void MainRole::removeSkillGuideVec(int skillId) {
  // Goes by family, so a guide set for 102001 is also removed when the skill has meanwhile reached
  // 102003.
  if (const auto guide = findFamily(mSkillGuides, skillId); guide != mSkillGuides.end()) mSkillGuides.erase(guide);
}

void MainRole::changeGuildSkillList(int skillId) {
  // Unlike the job's skills, a guild skill not yet listed is added, so the list grows as the
  // guild's skills are learned.
  if (const auto known = findFamily(mGuildSkillList, skillId); known != mGuildSkillList.end()) {
    *known = skillId;
  } else {
    mGuildSkillList.push_back(skillId);
  }
}
