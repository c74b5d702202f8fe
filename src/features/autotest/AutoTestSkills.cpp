// The skill and star runs of the test tool: one request a step, and the server's answer calls the next step until
// nothing is left to raise or a requirement is not met.

#include <map>

#include "common/Log.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/ConstellationCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/autotest/AutoTestTexts.h"
#include "features/autotest/AutoTestUI.h"
#include "features/constellation/Constellation.h"
#include "features/guild/Guild.h"
#include "features/pet/Pet.h"
#include "features/skills/Skills.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Skill.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace autotest;

namespace {

// Four chains raise skills and stars; a step reads the hero's present state, sends at most one
// request and returns, and the answer's event calls the step again. Little is carried over between
// steps: mAutoSkillType for role skills, operatType and mSelectedPetSkillIndex for pet skills.
// Role and guild skills take the first candidate that passes the checks of level and cost, the
// constellation has a single next step, and pet skills take turns by slot. Skill ids carry their
// level in the last two digits, so adding 1 to an id names the next level.
enum TextId {
  kTextRaising = 71760,
  kTextAllLearned = 71761,
  kTextNoGold = 71762,
  kTextNoBattlePoints = 71763,
  kTextLayer = 71764,
  kTextStep = 71765,
  kTextStarsFull = 71766,
  kTextNoStarValue = 71767,
  kTextNoPet = 71768,
  kTextPetSkillsDone = 71769,
  kTextGuildBattlePoints = 11880,
  kTextGuildContribution = 11881,
  kTextPetGold = 12630,
};

constexpr int kLevelDigits = 100;
// Equal to kLastIndex but a different thing: this is the step count that completes a page, the
// other the index of the last page in a stage.
constexpr int kStepsPerPage = 12;
constexpr int kLastIndex = 12;
constexpr int kLastStarStep = 10;
constexpr int kPetSlots = 3;
constexpr int kBookFirst = 400000;
constexpr int kBookSpan = 10000;
enum BookType { kRaisingBook = 0, kLearningBook = 1 };

MainRole& role() { return *World::mMainRole; }

// Id 4507 splits into level 7 and family 4500. An id ending in 00 is level 0, a skill still to be
// learned.
int levelOf(int skillId) { return skillId % kLevelDigits; }
int familyOf(int skillId) { return skillId - levelOf(skillId); }

}  // namespace

// Role skills

void AutoTestUI::onMenuItemActiveSkillClicked() {
  mAutoSkillType = kActiveSkills;
  autoGetSkillStype(mAutoSkillType);
}

void AutoTestUI::onMenuItemPassiveSkillClicked() {
  mAutoSkillType = kPassiveSkills;
  autoGetSkillStype(mAutoSkillType);
}

void AutoTestUI::autoGetSkillStype(int kind) {
  // Only the two kinds of the buttons have a list.
  if (kind != kActiveSkills && kind != kPassiveSkills) return;
  successTip(kTextRaising);
  const std::vector<int> skills = kind == kActiveSkills ? activeSkillList() : passiveSkillList();
  for (const int skill : skills) {
    // At level 0 the row of level 1 is read instead, 4501 for 4500, while 4507 reads its own.
    // Either way the request below asks for skill + 1.
    const SkillCfgDef* row = SkillCfg::getCfg(levelOf(skill) == 0 ? skill + 1 : skill);
    // A skill at its highest level, or one that fails the checks, is passed over and the next in
    // the list gets its chance.
    if (!row || row->getMaxLvl() == levelOf(skill) || !checkSkillType(skill)) continue;
    req_study_skill request;
    request.skillId = skill + 1;
    Tcp::send(request);
    return;
  }
  successTip(kTextAllLearned);
}

// Judges the row of the next level. Lacking just one of gold and battle points shows its tip;
// lacking both is silent, and so is a hero level that is too low. The comma expressions show the
// tip first and then return false.
bool AutoTestUI::checkSkillType(int skillId) {
  const SkillCfgDef* next = SkillCfg::getCfg(skillId + 1);
  if (!next) return false;
  const bool gold = role().getGold() >= next->getNeedGold();
  const bool points = role().getBattlePoint() >= next->getBattlePoint();
  if (!gold && !points) return false;
  if (!gold) return successTip(kTextNoGold), false;
  if (!points) return successTip(kTextNoBattlePoints), false;
  return role().getLvl() >= next->getLearnLvl();
}

// Guild skills

void AutoTestUI::autoGuildSkill() {
  successTip(kTextRaising);
  std::vector<int> skills = GuildCfgMgr::getSkillIdVec();
  const std::vector<int>& learned = role().mGuildSkillList;
  // Each family that the hero has learned carries the hero's level, the others level 0.
  for (size_t i = 0; i < skills.size() && !learned.empty(); ++i) {
    // Ids match when they agree apart from the last two digits: 704 replaces 700, since both give
    // 7 when divided by 100.
    for (size_t j = 0; j < learned.size(); ++j) {
      Log::debug("skills[{}]={}, roleSkills[{}]={}", i, skills[i], j, learned[j]);
      if (skills[i] / kLevelDigits == learned[j] / kLevelDigits) {
        skills[i] = learned[j];
        break;
      }
    }
  }
  for (const int skill : skills) {
    const int family = familyOf(skill);
    // This is the row of the level to be reached, so with 704 it is level 5 of family 700; no such
    // row means the skill is skipped.
    const GuildSkillDef* row = GuildCfgMgr::getSkillDef(family, levelOf(skill) + 1);
    if (!row || levelOf(skill) == row->max_lvl || !checkGuildSkillType(family, row)) continue;
    req_upgrade_guild_skill request;
    // Guild requests name the family, 700 in that case, where role skill requests name the id to
    // reach.
    request.baseSkillId = family;
    Tcp::send(request);
    return;
  }
  successTip(kTextAllLearned);
}

// Battle points, contribution and guild level are tested in that order and the first shortfall
// ends the check. Only the guild level fails without a tip; without a guild room it counts as 0.
bool AutoTestUI::checkGuildSkillType(int /*familyId*/, const GuildSkillDef* row) {
  if (role().getBattlePoint() < row->need_battle_point) return successTip(kTextGuildBattlePoints), false;
  if (role().mGuildContribution < row->need_gongxian) return successTip(kTextGuildContribution), false;
  const GuildRoomMgr* room = GuildRoomMgr::mCurrent;
  const int guildLevel =
      room ? calGuildLevel(static_cast<float>(room->mData.wealth), static_cast<float>(room->mData.construction)) : 0;
  return guildLevel >= row->guild_lvl;
}

// The constellation

void AutoTestUI::onHandleCsonstellation() {
  const ConstellationMgr* stars = role().mConstellationMgr;
  // A hero without a constellation manager gets an empty record, and a record whose page has no
  // config row starts from index 1.
  const Constellation record = stars ? stars->getMaxConstellatoinData() : Constellation{};
  const ConstellCfgDef* page = ConstellationCfg::getCfg(record.constellId);
  mAutoIndex = page ? page->index : 1;
  mAutomStagelvl = record.starStep;
  mAutoSetp = record.starLvl;
  Log::debug("mAutoIndex={}, mAutomStagelvl={}, mAutoSetp={}", mAutoIndex, mAutomStagelvl, mAutoSetp);
  // The tip shows the position as recorded, before a completed page is rolled over below.
  successTip(localText(kTextLayer, mAutoIndex) + "\n" + localText(kTextStep, mAutoSetp));

  // A completed page leads to the next one at step 0: index 5 goes on to index 6, and index 12 at
  // stage 3 goes on to index 1 at stage 4. Index 12 at stage 10 is the end.
  if (mAutoSetp == kStepsPerPage) {
    mAutoSetp = 0;
    if (mAutoIndex != kLastIndex) {
      ++mAutoIndex;
    } else if (mAutomStagelvl == kLastStarStep) {
      return successTip(kTextStarsFull);
    } else {
      mAutoIndex = 1;
      ++mAutomStagelvl;
    }
  }
  const ConstellCfgDef* next = ConstellationCfg::getCfgByIndex(mAutoIndex, mAutomStagelvl);
  // mAutoSetp counts finished steps, so it is also the zero-based place of the next one: after 4
  // steps, steps[4] is due. The range must be tested before the next line uses it as an index.
  if (!next || mAutoSetp < 0 || mAutoSetp >= std::ssize(next->steps)) return failTip(kTextNoStarValue);
  if (role().getConstellVal() < next->steps[mAutoSetp].getCons()) return failTip(kTextNoStarValue);
  req_constellupg request;
  request.constellId = next->id;
  Tcp::send(request);
}

// Pet skills

void AutoTestUI::onMenuItemPetSkillClicked() {
  // Any value not above 0 makes the first step begin at slot 1.
  mSelectedPetSkillIndex = -1;
  operatType = kPetSkills;
  upNextPetSkill();
}

// Slot n of the run is element n - 1 here, learned skills before locked ones. Locked ids are cut
// down to their family, and upNextPetSkill recognises a locked skill by that level 0.
std::vector<int> AutoTestUI::petSkillList(const PetMonster& pet) {
  std::vector<int> skills;
  for (const MonsterSkills& skill : pet.mSkills) skills.push_back(skill.getSkillid());
  for (const int locked : pet.mLockedSkills) skills.push_back(familyOf(locked));
  return skills;
}

void AutoTestUI::upNextPetSkill() {
  // The books of the bag, the first cell of each kind counting.
  std::map<int, int> books;
  for (const ItemGroup& cell : walkedBag()) {
    if (cell.itemId - kBookFirst >= 0 && cell.itemId - kBookFirst < kBookSpan)
      books.try_emplace(cell.itemId, cell.count);
  }
  const PetMonster* pet = role().getActivedPet();
  if (!pet) return failTip(kTextNoPet);
  const std::vector<int> skills = petSkillList(*pet);
  // Gives the row of the skill's next level, or null when the slot has no skill, the row is not
  // found or petSkillCanLevelUp refuses. The length test protects the index: with two skills, slot
  // 3 stops there.
  const auto raisable = [&](int slot) -> const SkillCfgDef* {
    if (slot > std::ssize(skills)) return nullptr;
    bool found = false;
    const SkillCfgDef* row = SkillCfg::getCfg(skills[slot - 1] + 1, found);
    return found && petSkillCanLevelUp(pet, slot, skills, row) ? row : nullptr;
  };
  bool any = false;
  // Looks at the slots before moving on, so the closing tip appears only when none can be raised,
  // not when the gold or book checks below stop a raisable one.
  for (int slot = 1; slot <= kPetSlots; ++slot) any = any || raisable(slot) != nullptr;
  if (!any) return failTip(kTextPetSkillsDone);

  // Each slot is tried once a step, from the one after the last tried.
  for (int tried = 0; tried < kPetSlots; ++tried) {
    // Runs from -1 to 1, then 2, 3 and 1 again. The slot is saved before the checks, so a skipped
    // slot does not hold up the next step and the raises go round the pet's skills.
    const int slot = mSelectedPetSkillIndex <= 0 ? 1 : mSelectedPetSkillIndex % kPetSlots + 1;
    mSelectedPetSkillIndex = slot;
    const SkillCfgDef* row = raisable(slot);
    if (!row) continue;
    // Too little gold ends the step at once, whereas a missing book further down only moves on to
    // the next slot.
    if (!petGoldSuffices(row->getNeedGold())) return failTip(kTextPetGold);
    const int skill = skills[slot - 1];
    const bool locked = levelOf(skill) == 0;
    const int book =
        ItemCfg::getSkillBooksByQua(pet->mQuality, row->getPetSkillType() != 0, locked ? kLearningBook : kRaisingBook);
    const auto held = books.find(book);
    if (held == books.end() || held->second < 1) continue;
    // The lock is taken only for a request that goes; one still unanswered ends the step.
    if (!Utils::lockTcpMsg(locked ? RequestLock::PetUnlockSkill : RequestLock::PetStudySkill)) return;
    // Learning and raising are separate requests with the same fields. Both name the id to reach:
    // a locked 500 asks for 501, a learned 503 for 504.
    if (locked) {
      req_pet_unlock_skill request;
      request.petId = pet->getServerInstID();
      request.skillId = skill + 1;
      request.bookItemIds = {book};
      Tcp::send(request);
    } else {
      req_pet_study_skill request;
      request.petId = pet->getServerInstID();
      request.skillId = skill + 1;
      request.bookItemIds = {book};
      Tcp::send(request);
    }
    return;
  }
}
