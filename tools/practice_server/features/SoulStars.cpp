// Soul-star skills: activating, raising and equipping them with items from the bag. What lasts is each star's level,
// stage and slot.

#include <algorithm>

#include "config/role/SoulStarSkillDataCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/SoulStar.h"

namespace practice {
namespace {

// Keeps a character's stars as JSON under "soulStars", by skill id, and answers each request with
// the changed star or a refusal. A star must be activated before it can be raised or equipped.
// Steps that cost items make every other check first and pay last, then write the star. This value
// marks a star that sits in no slot; real slots count from 1.
constexpr int kNotEquipped = -1;

Json::Value& starsOf(Session& session) { return session.character().saved["soulStars"]; }

obj_soulstar_skill recordOf(const Json::Value& star, int skillId) {
  // A star without a saved slot counts as not equipped. The values go in by position, so their
  // order must match the record's fields.
  return {skillId, star["level"].asInt(), star["stage"].asInt(), star.get("slot", kNotEquipped).asInt()};
}

int openSlots(const Character& character) { return SoulStarSkillDataMgr::getOpenEquipSkillCountByLvl(character.level); }

/// Takes what the step needs; a step without an item is free. False when the bag holds too little.
bool pay(Session& session, const std::vector<DataItemDef>& needs) {
  std::vector<ItemGroup> items;
  for (const DataItemDef& need : needs) {
    // An id of 0 or a count of 0 stands for no item, and such entries are dropped before the bag
    // is asked.
    if (need.id != 0 && need.count > 0) items.emplace_back(need.id, need.count);
  }
  return takeItems(session, items);
}

void list(Session& session, const req_soulstar_skill_list&) {
  ack_soulstar_skill_list answer;
  for (const std::string& key : starsOf(session).getMemberNames()) {
    // The keys were written by std::to_string in activate, so they turn back into the ids.
    answer.skills.push_back(recordOf(starsOf(session)[key], std::stoi(key)));
  }
  session.send(answer);
}

void activate(Session& session, const req_active_soulstar_skill& request) {
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(request.skillId);
  const std::string key = std::to_string(request.skillId);
  // The order matters: paying takes the items, so it comes only after the skill is known and not
  // yet owned. A refused request for a star already owned costs nothing.
  if (!data || starsOf(session).isMember(key) || !pay(session, data->activationUpNeedItem)) {
    return session.answer<ack_active_soulstar_skill>(ErrorCode::Refused);
  }
  Json::Value& star = starsOf(session)[key];
  star["level"] = 1;
  star["stage"] = 1;
  star["slot"] = kNotEquipped;
  ack_active_soulstar_skill answer;
  answer.skill = recordOf(star, request.skillId);
  session.send(answer);
}

// Serves both levels and stages: `what` is the member to raise and also chooses the cost and the
// limit, so it must be "level" or "stage".
template <typename Answer>
void raise(Session& session, int skillId, const char* what) {
  const SoulStarSkillData* data = SoulStarSkillDataMgr::getSoulStarSkillData(skillId);
  const std::string key = std::to_string(skillId);
  if (!data || !starsOf(session).isMember(key)) return session.answer<Answer>(ErrorCode::Refused);
  Json::Value& star = starsOf(session)[key];
  const bool isStage = std::string_view(what) == "stage";
  const int next = star[what].asInt() + 1;
  // The price is looked up for the value to be reached, not for the present one.
  const DataItemDef need = isStage ? SoulStarSkillDataMgr::getStageUpNeedItem(skillId, next)
                                   : SoulStarSkillDataMgr::getLvlUpNeedItem(skillId, next);
  // The limit is tested before paying: with a maximum of 10, a star at 10 would go to 11 and is
  // refused with the bag untouched.
  if (next > (isStage ? data->maxStage : data->maxLvl) || !pay(session, {need}))
    return session.answer<Answer>(ErrorCode::Refused);
  star[what] = next;
  Answer answer;
  answer.skill = recordOf(star, skillId);
  session.send(answer);
}

void levelUp(Session& session, const req_uplvl_soulstar_skill& request) {
  raise<ack_uplvl_soulstar_skill>(session, request.skillId, "level");
}

void stageUp(Session& session, const req_upstage_soulstar_skill& request) {
  raise<ack_upstage_soulstar_skill>(session, request.skillId, "stage");
}

/// Whatever sat in the slot leaves it.
void equip(Session& session, const req_equip_soulstar_skill& request) {
  const std::string key = std::to_string(request.skillId);
  if (!starsOf(session).isMember(key) || request.slot < 1 || request.slot > openSlots(session.character())) {
    return session.answer<ack_equip_soulstar_skill>(ErrorCode::Refused);
  }
  // Clearing the slot first keeps it to one star. With A in slot 1 and B in slot 2, equipping B in
  // 1 sets A to -1 and B to 1, and slot 2 is left empty.
  for (Json::Value& star : starsOf(session)) {
    if (star["slot"].asInt() == request.slot) star["slot"] = kNotEquipped;
  }
  Json::Value& star = starsOf(session)[key];
  star["slot"] = request.slot;
  ack_equip_soulstar_skill answer;
  answer.skill = recordOf(star, request.skillId);
  session.send(answer);
}

void unequip(Session& session, const req_unequip_soulstar_skill& request) {
  ack_unequip_soulstar_skill answer;
  answer.slot = request.slot;
  // Stays a refusal unless the loop finds a star in the slot. The slot is echoed either way.
  answer.errorCode = ErrorCode::Refused;
  for (Json::Value& star : starsOf(session)) {
    if (star["slot"].asInt() != request.slot) continue;
    star["slot"] = kNotEquipped;
    answer.errorCode = 0;
  }
  session.send(answer);
}

const Feature kSoulStars([](Routes& routes) {
  routes.on(list);
  routes.on(activate);
  routes.on(levelUp);
  routes.on(stageUp);
  routes.on(equip);
  routes.on(unequip);
});

}  // namespace
}  // namespace practice
