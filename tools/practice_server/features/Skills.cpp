// Learning skills and putting them on the buttons. A skill may be learned up to the character's level. Its first level
// is free; each higher one costs its gold and battle points.

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "common/Numbers.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SkillCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Skill.h"

namespace practice {
namespace {

constexpr int kButtons = 4;

/// The learned id of each skill, by its number.
Json::Value& learned(Session& session) { return session.character().saved["skills"]; }
/// The number of the skill on each button; 0 for none.
Json::Value& button(Session& session, int slot) { return session.character().saved["skillButtons"][slot]; }

std::string keyOf(int skillId) { return std::to_string(skillId / SKILLID_MOD_FACTOR); }

/// 0 when it is not learned.
int learnedId(Session& session, int skillId) { return learned(session).get(keyOf(skillId), 0).asInt(); }

bool isButton(int slot) { return slot >= 0 && slot < kButtons; }

void listSkills(Session& session, const req_get_player_skill_table&) {
  ack_get_player_skill_table answer;
  for (const Json::Value& id : learned(session)) answer.skillIds.push_back(id.asInt());
  session.send(answer);
}

void listButtons(Session& session, const req_equiped_skill_list&) {
  ack_equiped_skill_list answer;
  for (int slot = 0; slot < kButtons; ++slot) {
    const int skillId = learnedId(session, button(session, slot).asInt() * SKILLID_MOD_FACTOR);
    if (skillId == 0) continue;
    obj_equiped_skill& skill = answer.skills.emplace_back();
    skill.skillId = skillId;
    skill.slotIndex = slot;
  }
  session.send(answer);
}

struct Cost {
  std::int64_t gold = 0;
  int battlePoints = 0;
};

/// What the levels after `present` up to `target` cost; false when one of them has no row or needs a higher level.
bool costOf(int present, int target, int roleLevel, Cost& cost) {
  for (int skillId = std::max(present, target - target % SKILLID_MOD_FACTOR) + 1; skillId <= target; ++skillId) {
    const SkillCfgDef* row = SkillCfg::getCfg(skillId);
    if (!row || row->getLearnLvl() > roleLevel) return false;
    if (skillId % SKILLID_MOD_FACTOR == 1) continue;
    cost.gold += row->getNeedGold();
    cost.battlePoints += row->getBattlePoint();
  }
  return true;
}

/// One request may raise several levels. A refusal names the level that the character has.
void study(Session& session, const req_study_skill& request) {
  const int present = learnedId(session, request.skillId);
  Cost cost;
  ack_study_skill answer;
  if (request.skillId > present && costOf(present, request.skillId, session.character().level, cost) &&
      cost.gold <= session.character().gold && cost.battlePoints <= battlePointsOf(session.character())) {
    learned(session)[keyOf(request.skillId)] = answer.skillId = request.skillId;
    if (cost.gold != 0) giveGold(session, -cost.gold);
    if (cost.battlePoints != 0) giveBattlePoints(session, -cost.battlePoints);
  } else {
    answer.errorCode = ErrorCode::Refused;
    answer.skillId = std::max(present, request.skillId - request.skillId % SKILLID_MOD_FACTOR);
  }
  session.send(answer);
}

void equip(Session& session, const req_equip_skill& request) {
  ack_equip_skill answer;
  answer.skillId = request.skillId;
  answer.slotIndex = request.slotIndex;
  if (isButton(request.slotIndex) && button(session, request.slotIndex).asInt() == 0 &&
      learnedId(session, request.skillId) != 0) {
    button(session, request.slotIndex) = request.skillId / SKILLID_MOD_FACTOR;
  } else {
    answer.errorCode = ErrorCode::Refused;
  }
  session.send(answer);
}

void unequip(Session& session, const req_unequip_skill& request) {
  ack_unequip_skill answer;
  answer.slotIndex = request.slotIndex;
  if (isButton(request.slotIndex)) {
    button(session, request.slotIndex) = 0;
  } else {
    answer.errorCode = ErrorCode::Refused;
  }
  session.send(answer);
}

/// The client learns the other basic skills by itself.
void teachAngerSkill(Character& character) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(character.roleType);
  if (!tplt) return;
  for (const int skillId : tplt->skill_list) {
    const SkillCfgDef* first = SkillCfg::getCfg(skillId + 1);
    if (first && first->getSKillType() == SkillType::Anger) character.saved["skills"][keyOf(skillId)] = skillId + 1;
  }
}

/// In a file of the first form, every job's anger skill was its number 4, taught as the hero was made; the warrior's
/// Shield Bash was his 7, and the other jobs had no 6. Now a warrior's anger skill is his 7 and Shield Bash his 4; the
/// others' anger skill is their 6 and their 4 a new skill, which starts unlearned, as the client learns the basic
/// skills by itself. A hero that lacks the old 4, or already knows a new 6, was numbered so already.
///
/// A warrior of either numbering may know both his 4 and his 7; as an anger skill is never put on a button, the buttons
/// tell them apart. His 4 on a button is the new Shield Bash; his 7 learned but on no button is the new anger skill,
/// taught as every hero of the present numbering is made. Only a warrior whose 7 is on a button, or who lacks it, was
/// saved in the first numbering.
void renumberFirstFormSkills(Character& character, int fromForm) {
  if (fromForm >= 2) return;
  Json::Value& skills = character.saved["skills"];
  if (!skills.isObject()) return;
  const Json::Value& buttons = std::as_const(character.saved)["skillButtons"];
  const auto onAButton = [&](int number) {
    return buttons.isArray() && std::any_of(buttons.begin(), buttons.end(), [&](const Json::Value& onButton) {
             return onButton.isInt() && onButton.asInt() == number;
           });
  };
  constexpr int kWarrior = 1;
  constexpr int kJobs = 4;
  std::map<int, int> moves;  // old number to new
  for (int job = kWarrior; job <= kJobs; ++job) {
    const int fourth = job * 100 + 4;
    const int anger = job * 100 + (job == kWarrior ? 7 : 6);
    if (!skills.isMember(std::to_string(fourth))) continue;
    if (job != kWarrior && skills.isMember(std::to_string(anger))) continue;
    if (job == kWarrior && (onAButton(fourth) || (skills.isMember(std::to_string(anger)) && !onAButton(anger)))) {
      continue;
    }
    moves[fourth] = anger;
    if (job == kWarrior) moves[anger] = fourth;
  }
  if (moves.empty()) return;
  const auto moved = [&](int number) {
    const auto move = moves.find(number);
    return move == moves.end() ? number : move->second;
  };
  Json::Value renumbered(Json::objectValue);
  for (const std::string& key : skills.getMemberNames()) {
    const int id = skills[key].asInt();
    const int number = moved(id / SKILLID_MOD_FACTOR);
    renumbered[std::to_string(number)] = number * SKILLID_MOD_FACTOR + id % SKILLID_MOD_FACTOR;
  }
  skills = std::move(renumbered);
  if (!character.saved.isMember("skillButtons")) return;
  for (Json::Value& onButton : character.saved["skillButtons"]) onButton = moved(onButton.asInt());
}

const Feature kSkills([](Routes& routes) {
  routes.onCreate.push_back(teachAngerSkill);
  routes.onUpgrade.push_back(renumberFirstFormSkills);
  routes.on(listSkills);
  routes.on(listButtons);
  routes.on(study);
  routes.on(equip);
  routes.on(unequip);
});

}  // namespace
}  // namespace practice
