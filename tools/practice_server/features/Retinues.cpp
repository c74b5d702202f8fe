// The character's retinues: the roster, summoning with its cool-down, composing, levels and stars, the spirit speak,
// the retinue skills and the retinue material bag. A new character starts with a wise owl and a few materials; all of
// it is kept in saved["retinues"].

#include "practice_server/features/Retinues.h"

#include <algorithm>
#include <ctime>

#include "common/Clock.h"
#include "common/Random.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/GridBag.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Retinue.h"

namespace practice {
namespace {

// Answers the client's retinue requests from one JSON state per character, which the handlers
// share and which fills in as it is read. A handler looks up the saved entry and the config row,
// refuses with a nonzero code before anything is spent, then changes the state and answers.
// Changes to the material bag gather in one notice, sent ahead of the answer, so the client's bag
// is up to date when the answer arrives. Stats are never saved: they are worked out from model,
// level and star whenever a record is sent. The functions at the end serve other features and send
// nothing.
enum Error { kRefused = 1, kCoolingDown = 2, kNoDiamonds = 3, kNoneLeft = 4, kShort = 5, kNoSuchRetinue = 6 };

constexpr int kBagGrids = 200;
constexpr int kPaidSummonsPerDay = 5;
constexpr int kPositions = 4;
constexpr int kStarterModel = 1;
constexpr std::pair<int, int> kStarterMaterials[] = {{117, 3}, {163, 6}, {164, 4}, {161, 2}};

// The non-const operator[] creates a missing member as null, which reads as 0 or as an empty list.
// That is why most of the state needs no setup before its first use.
Json::Value& stateOf(Character& character) { return character.saved["retinues"]; }
Json::Value& rosterOf(Character& character) { return stateOf(character)["list"]; }
// The bag is a short-lived view over the saved JSON. What is done through it lands in the
// character's state, so several views of one bag may be made in turn.
GridBag bagOf(Character& character) { return GridBag(stateOf(character)["bag"], kBagGrids, true); }

// Integer division drops the level, which a skill id carries as its remainder. Two ids belong to
// the same skill exactly when their families are equal.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

// Points into the saved roster, so writing through the result changes the character. Null when no
// retinue has the id; 0 is never found, as newRetinue counts from 1.
Json::Value* findRetinue(Character& character, int id) {
  for (Json::Value& retinue : rosterOf(character)) {
    if (retinue["id"].asInt() == id) return &retinue;
  }
  return nullptr;
}

// The bag

int countOf(Character& character, int itemId) { return bagOf(character).count(itemId); }

/// Adds to a stack of the item, or to the first empty grid. False when there is none.
bool putItem(Character& character, int itemId, int count, notify_retinue_bag& notice) {
  return bagOf(character).put(itemId, count, notice.changes);
}

/// Takes up to `count`; returns how many it took.
int takeItem(Character& character, int itemId, int count, notify_retinue_bag& notice) {
  return bagOf(character).take(itemId, count, notice.changes);
}

// Sends every grid, unlike the change notices, which carry only what a put, take or clear touched.
void sendBag(Session& session) {
  ack_get_retinue_bag answer;
  answer.gridCount = kBagGrids;
  answer.items = bagOf(session.character()).items();
  session.send(answer);
}

// Retinues

int expNeededOf(const Json::Value& retinue, const RetinueModDef& model) {
  // The cap is the lower of the model's own and the one its stars allow, so a star may open
  // further levels. At the cap the result is 0, which callers read as "no more levels". Below it
  // the need grows with the level: a bexp of 50 asks 150 at level 3.
  const int level = retinue["level"].asInt();
  if (level >= std::min(model.maxlvl, RetinueCfg::calRetinueMaxLvl(retinue["star"].asInt()))) return 0;
  return model.bexp * level;
}

// 0 means that the model has all its stars. The division rounds down: with a bstarexp of 10 the
// first star takes 10 * 1 / 4 = 2 materials and the second 10 * 2 / 4 = 5.
int starNeededOf(const Json::Value& retinue, const RetinueModDef& model) {
  const int star = retinue["star"].asInt();
  return star >= model.maxstar ? 0 : model.bstarexp * (star + 1) / 4;
}

// The one place where stats are derived, used for the client's records, the spirit speak and
// fightingRetinueAttack alike, so a formula changed here changes all of them.
obj_retinue_info recordOf(const Json::Value& retinue) {
  obj_retinue_info record;
  record.retinueId = retinue["id"].asInt();
  record.modelId = retinue["model"].asInt();
  record.fighting = retinue["fighting"].asInt();
  record.level = retinue["level"].asInt();
  record.star = retinue["star"].asInt();
  record.exp = retinue["exp"].asInt();
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(record.modelId);
  // Without a config row, only the saved fields are filled in and the stats keep their defaults.
  if (!model) return record;
  // One star weighs as much as five levels. Level 10 with 2 stars gives a growth of 20, hence 40
  // more attack, 20 more defence and 200 more hp than the model's base.
  const int growth = record.level + 5 * record.star;
  record.expNeeded = expNeededOf(retinue, *model);
  record.starMaterialsNeeded = starNeededOf(retinue, *model);
  record.attack = model->batk + 2 * growth;
  record.defence = model->bdef + growth;
  record.hp = model->bhp + 10 * growth;
  record.hit = model->bhit + 0.1f * static_cast<float>(record.star);
  record.crit = model->bcri + 0.1f * static_cast<float>(record.star);
  record.dodge = model->bdodge + 0.1f * static_cast<float>(record.star);
  record.propKind = model->getPropStrength() + 10 * growth;
  return record;
}

// Appends to the roster and returns the saved entry itself, so a caller may still adjust it, as
// addRetinue does with the level.
Json::Value& newRetinue(Character& character, int modelId) {
  // The last id is saved apart from the roster, so numbering does not depend on what the roster
  // holds. The first retinue gets 1, which leaves 0 free to mean "none" in the spirit slots.
  Json::Value& lastId = stateOf(character)["lastId"];
  lastId = lastId.asInt() + 1;
  Json::Value retinue;
  retinue["id"] = lastId.asInt();
  retinue["model"] = modelId;
  retinue["level"] = 1;
  retinue["star"] = 0;
  retinue["exp"] = 0;
  retinue["fighting"] = 0;
  return rosterOf(character).append(retinue);
}

void tellRetinue(Session& session, const Json::Value& retinue) {
  notify_retinue_info notice;
  notice.retinue = recordOf(retinue);
  session.send(notice);
}

// Runs while the character is being made, with no session to tell, so the bag notice is filled and
// dropped.
void giveStarterRetinue(Character& character) {
  newRetinue(character, kStarterModel);
  notify_retinue_bag ignored;
  for (const auto& [itemId, count] : kStarterMaterials) putItem(character, itemId, count, ignored);
}

void listRetinues(Session& session, const req_get_retinues_info&) {
  ack_get_retinues_info answer;
  for (const Json::Value& retinue : rosterOf(session.character())) answer.retinues.push_back(recordOf(retinue));
  session.send(answer);
}

// Saves which retinue fights. The answer repeats the request, with any nonzero flag turned into 1.
void useRetinue(Session& session, const req_use_retinue& request) {
  ack_use_retinue answer;
  answer.retinueId = request.retinueId;
  answer.fighting = request.fighting != 0 ? 1 : 0;
  Json::Value* chosen = findRetinue(session.character(), request.retinueId);
  answer.errorCode = chosen ? 0 : kNoSuchRetinue;
  if (chosen) {
    // Clearing every flag before setting the chosen one keeps at most one retinue fighting, which
    // fightingRetinueAttack relies on when it stops at the first. An unknown id leaves the flags
    // as they were.
    for (Json::Value& retinue : rosterOf(session.character())) retinue["fighting"] = 0;
    (*chosen)["fighting"] = answer.fighting;
  }
  session.send(answer);
}

// Turns the model's materials into a level 1 retinue. A model that is already in the roster is
// refused.
void composeRetinue(Session& session, const req_compose_retinue& request) {
  Character& character = session.character();
  ack_compose_retinue answer;
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(request.modelId);
  const bool owned = std::ranges::any_of(
      rosterOf(character), [&](const Json::Value& retinue) { return retinue["model"].asInt() == request.modelId; });
  // Every material is checked before the first is taken, so a refusal leaves the bag untouched.
  // The test of model guards the read of its list.
  const bool enough = model && std::ranges::all_of(model->materials, [&](const ItemCell& material) {
                        return countOf(character, material.itemId) >= material.count;
                      });
  if (!model || owned || !enough) {
    // kShort is kept for a known model that is not yet owned; an unknown or owned one gets
    // kRefused even when materials are lacking too.
    answer.errorCode = !model || owned ? kRefused : kShort;
    return session.send(answer);
  }
  notify_retinue_bag changes;
  for (const ItemCell& material : model->materials) takeItem(character, material.itemId, material.count, changes);
  answer.retinue = recordOf(newRetinue(character, request.modelId));
  session.send(changes);
  session.send(answer);
}

// Spends one item per request, though its experience may carry the retinue through several levels.
void levelUp(Session& session, const req_retinue_lvlup& request) {
  Character& character = session.character();
  ack_retinue_lvlup answer;
  Json::Value* retinue = findRetinue(character, request.retinueId);
  const RetinueModDef* model = retinue ? RetinueCfg::getRetinueModCfg((*retinue)["model"].asInt()) : nullptr;
  const ItemCfgDef* item = ItemCfg::getCfg(request.itemId);
  // True only when the retinue, its model and the item row all exist, so the dereferences below
  // rest on it.
  const bool usable = model && item && model->checkRetinueLvlupMaterial(request.itemId);
  // The order of the tests matters: expNeededOf may run only once usable has proved the pointers.
  // A retinue at its cap is answered with kShort, like a missing item, and no item is used up.
  if (!usable || expNeededOf(*retinue, *model) == 0 || countOf(character, request.itemId) == 0) {
    answer.errorCode = usable ? kShort : kRefused;
    return session.send(answer);
  }
  notify_retinue_bag changes;
  takeItem(character, request.itemId, 1, changes);
  // An item whose row gives no positive exp still counts for 1.
  int exp = (*retinue)["exp"].asInt() + std::max(item->ReadInt("exp"), 1);
  // The need is worked out anew after each level, as it rises with the level and drops to 0 at the
  // cap, which ends the loop. With a bexp of 50, level 1 and 170 exp: 50 leads to level 2 with 120
  // left, 100 to level 3 with 20 left, and the 150 now needed stops it. At the cap the remainder
  // is dropped.
  for (int needed = expNeededOf(*retinue, *model); needed > 0 && exp >= needed;
       needed = expNeededOf(*retinue, *model)) {
    exp -= needed;
    (*retinue)["level"] = (*retinue)["level"].asInt() + 1;
  }
  (*retinue)["exp"] = expNeededOf(*retinue, *model) == 0 ? 0 : exp;
  tellRetinue(session, *retinue);
  session.send(changes);
  session.send(answer);
}

// Raises the retinue by one star, paid from several kinds of material counted together.
void starUp(Session& session, const req_retinue_starup& request) {
  Character& character = session.character();
  ack_retinue_starup answer;
  Json::Value* retinue = findRetinue(character, request.retinueId);
  const RetinueModDef* model = retinue ? RetinueCfg::getRetinueModCfg((*retinue)["model"].asInt()) : nullptr;
  // 0 stands for an unknown retinue or model as well as for one with all its stars; each of these
  // is refused below.
  const int needed = model ? starNeededOf(*retinue, *model) : 0;
  std::vector<int> materials;
  if (model) {  // the universal ones go first: the model's own also compose it
    materials = model->uni_star_up_material;
    for (const ItemCell& material : model->materials) materials.push_back(material.itemId);
  }
  // The kinds are added up, so no single one has to cover the need.
  int held = 0;
  for (const int itemId : materials) held += countOf(character, itemId);
  if (needed == 0 || held < needed) {
    answer.errorCode = needed == 0 ? kRefused : kShort;
    return session.send(answer);
  }
  notify_retinue_bag changes;
  // Each take is limited to what is still missing, in the order of the list. When 5 are needed,
  // with 3 universal ones and 4 of the model's own held, 3 and then 2 are taken, and 2 of its own
  // remain.
  int left = needed;
  for (const int itemId : materials) left -= takeItem(character, itemId, left, changes);
  (*retinue)["star"] = (*retinue)["star"].asInt() + 1;
  tellRetinue(session, *retinue);
  session.send(changes);
  session.send(answer);
}

// Summoning

void sendSummonState(Session& session) {
  Json::Value& state = stateOf(session.character());
  // Testing for the member rather than for 0 tells an allowance never set from one that is used
  // up.
  if (!state.isMember("paidLeft")) state["paidLeft"] = kPaidSummonsPerDay;
  if (!state.isMember("removalsLeft")) state["removalsLeft"] = RetinueCfg::getRetinueSummonResetTimes();
  notify_retinue_summon_info notice;
  // freeAt is the moment when the next free summon is allowed. A past or unset one would give a
  // negative number, so it is cut off at 0.
  notice.coolDownSeconds = static_cast<int>(std::max<std::int64_t>(state["freeAt"].asInt64() - Clock::now(), 0));
  notice.removalsLeft = state["removalsLeft"].asInt();
  notice.paidSummonsLeft = state["paidLeft"].asInt();
  // The price goes by the number of paid summons already made: 0 with all 5 left, 2 with 3 left.
  notice.paidSummonCost = RetinueCfg::getRetinueRmbSummonCost(kPaidSummonsPerDay - notice.paidSummonsLeft);
  notice.removalCost = RetinueCfg::getRetinueSummonResetCost();
  session.send(notice);
}

void askSummonState(Session& session, const req_get_retinue_summon_info&) { sendSummonState(session); }

// A free summon waits for the cool-down and starts it again; a paid one ignores it, leaves it as
// it is and uses up one of the paid summons.
void summon(Session& session, const req_retinue_summon& request) {
  Character& character = session.character();
  Json::Value& state = stateOf(character);
  ack_retinue_summon answer;
  const RetinueSummonDef* row = RetinueCfg::getRetinueSummonCfg(request.summonId);
  const int cost = RetinueCfg::getRetinueRmbSummonCost(kPaidSummonsPerDay - state["paidLeft"].asInt());
  // The first refusal that applies is the one reported. The test for an empty award list also
  // protects the random pick below, which needs at least one award to choose from.
  if (!row || character.level < row->openLvl || row->awards.empty()) {
    answer.errorCode = kRefused;
  } else if (request.paid == 0 && state["freeAt"].asInt64() > Clock::now()) {
    answer.errorCode = kCoolingDown;
  } else if (request.paid != 0 && state["paidLeft"].asInt() <= 0) {
    answer.errorCode = kNoneLeft;
  } else if (request.paid != 0 && character.rmb < cost) {
    answer.errorCode = kNoDiamonds;
  }
  if (answer.errorCode != 0) return session.send(answer);

  // Every award once, and a second helping of one of them.
  notify_retinue_bag changes;
  std::vector<std::string> given;
  // The index of the award given twice: with counts 5, 2 and 1 and an extra of 1, the character
  // gets 5, 4 and 1.
  const int extra = Random::between(0, static_cast<int>(row->awards.size()) - 1);
  for (int i = 0; i < static_cast<int>(row->awards.size()); ++i) {
    const ItemGroup& award = row->awards[static_cast<std::size_t>(i)];
    const int count = award.count * (i == extra ? 2 : 1);
    // Only what found room in the bag is named in the award text.
    if (putItem(character, award.itemId, count, changes)) {
      given.push_back("item " + std::to_string(award.itemId) + "*" + std::to_string(count));
    }
  }
  if (request.paid != 0) {
    state["paidLeft"] = state["paidLeft"].asInt() - 1;
    giveRmb(session, -cost);
  } else {
    state["freeAt"] = static_cast<Json::Int64>(Clock::now() + RetinueCfg::getRetinueCommonData().cooldown);
  }
  // Joins the parts with semicolons and none at the ends, as in "item 117*3;item 163*6".
  std::string text;
  for (const std::string& part : given) text += (text.empty() ? "" : ";") + part;
  answer.awardText = text;
  session.send(changes);
  session.send(answer);
  sendSummonState(session);
}

// Pays to make the next summon free at once. With no cool-down running, or no removals left, it
// answers kNoneLeft and takes nothing.
void endCoolDown(Session& session, const req_remove_retinue_summon_cooldown&) {
  Character& character = session.character();
  Json::Value& state = stateOf(character);
  const int cost = RetinueCfg::getRetinueSummonResetCost();
  ack_remove_retinue_summon_cooldown answer;
  if (state["freeAt"].asInt64() <= Clock::now() || state["removalsLeft"].asInt() <= 0) {
    answer.errorCode = kNoneLeft;
  } else if (character.rmb < cost) {
    answer.errorCode = kNoDiamonds;
  } else {
    state["freeAt"] = 0;
    state["removalsLeft"] = state["removalsLeft"].asInt() - 1;
    giveRmb(session, -cost);
  }
  session.send(answer);
  // The fresh state follows the answer only on success; a refusal changed nothing that the client
  // would need to hear.
  if (answer.errorCode == 0) sendSummonState(session);
}

// The bag

void askBag(Session& session, const req_get_retinue_bag&) { sendBag(session); }

// Sorting may move any grid, so the whole bag follows the answer instead of a list of changes.
void sortBag(Session& session, const req_sort_retinuebag&) {
  bagOf(session.character()).sort();
  session.send(ack_sort_retinuebag{});
  sendBag(session);
}

// Melts the chosen grids down into one product. Each item is worth its factor times its count, so
// 3 of an item with factor 10 yield 30.
void convert(Session& session, const req_convert_materials& request) {
  Character& character = session.character();
  GridBag bag = bagOf(character);
  notify_retinue_bag changes;
  int yield = 0;
  for (const int grid : request.gridIndexes) {
    // A filled grid is a pair of item id and count; anything of another size is passed over. The
    // range test has to come before the grid is read.
    if (grid < 0 || grid >= kBagGrids || bag.grid(grid).size() != 2) continue;
    const ItemCfgDef* row = ItemCfg::getCfg(bag.grid(grid)[0].asInt());
    const int factor = row ? row->ReadInt("factor") : 0;
    // Items without a positive factor cannot be converted and stay in the bag, while the other
    // chosen grids still go through.
    if (factor <= 0) continue;
    // The count has to be read before the grid is cleared.
    yield += factor * bag.grid(grid)[1].asInt();
    bag.clear(grid, changes.changes);
  }
  ack_convert_materials answer;
  const int product = RetinueCfg::getRetinueCommonData().transformId;
  // The product is put in after the grids are cleared, so it can use the room they leave. With
  // nothing converted, putItem is not called and the request is refused.
  answer.errorCode = yield > 0 && putItem(character, product, yield, changes) ? 0 : kRefused;
  if (!changes.changes.empty()) session.send(changes);
  session.send(answer);
}

// Skills

Json::Value& skillsOf(Character& character) { return stateOf(character)["skills"]; }
// Always gives three slots, with 0 for an empty one; a missing or misshapen list is replaced by
// three empty slots, so callers may index 0 to 2.
Json::Value& equippedOf(Character& character) {
  Json::Value& equipped = stateOf(character)["equipped"];
  if (!equipped.isArray() || equipped.size() != 3) {
    equipped = Json::arrayValue;
    for (int slot = 0; slot < 3; ++slot) equipped.append(0);
  }
  return equipped;
}

// Splits a saved id into its family and its level; an empty slot's 0 becomes 0 and 0.
obj_retinue_skillInfo skillRecordOf(int skillId) { return {familyOf(skillId), skillId % SKILLID_MOD_FACTOR}; }

void listSkills(Session& session, const req_get_retinue_skills&) {
  ack_get_retinue_skills answer;
  for (const Json::Value& skill : skillsOf(session.character())) answer.skills.push_back(skillRecordOf(skill.asInt()));
  session.send(answer);
}

// Empty slots are sent too, so that a record's place in the list is its slot.
void listEquipped(Session& session, const req_get_retinue_equiped_skills&) {
  ack_get_retinue_equiped_skills answer;
  for (const Json::Value& skill : equippedOf(session.character()))
    answer.skills.push_back(skillRecordOf(skill.asInt()));
  session.send(answer);
}

// Learns a skill or raises it by one level. The list holds one id per family, and the level is
// part of that id, so a raise replaces the entry.
void studySkill(Session& session, const req_study_retinue_skill& request) {
  Character& character = session.character();
  ack_study_retinue_skill answer;
  answer.baseSkillId = request.baseSkillId;
  answer.level = request.level;
  const RetinueSkillDef* row = RetinueCfg::getRetinueSkillCfg(familyOf(request.baseSkillId));
  Json::Value* learned = nullptr;
  for (Json::Value& skill : skillsOf(character)) {
    if (familyOf(skill.asInt()) == familyOf(request.baseSkillId)) learned = &skill;
  }
  // An unlearned skill counts as level 0, so the same rule, exactly one level above the current
  // one, covers learning and raising.
  const int current = learned ? learned->asInt() % SKILLID_MOD_FACTOR : 0;
  const ItemCell material = row ? row->getUpgMaterial(request.level) : ItemCell();
  if (!row || request.level != current + 1 || request.level > row->max_lvl) {
    answer.errorCode = kRefused;
  } else if (countOf(character, material.itemId) < material.count) {
    answer.errorCode = kShort;
  }
  if (answer.errorCode != 0) return session.send(answer);
  notify_retinue_bag changes;
  if (material.count > 0) takeItem(character, material.itemId, material.count, changes);
  const int id = familyOf(request.baseSkillId) + request.level;
  if (learned) {
    *learned = id;
  } else {
    skillsOf(character).append(id);
  }
  // The slots hold whole ids, level included, so an equipped skill has to follow its new level;
  // otherwise the slot would name an id that is no longer in the learned list. Empty slots are
  // left alone.
  for (Json::Value& slot : equippedOf(character)) {
    if (slot.asInt() != 0 && familyOf(slot.asInt()) == familyOf(id)) slot = id;
  }
  if (!changes.changes.empty()) session.send(changes);
  session.send(answer);
}

void equipSkill(Session& session, const req_equip_retinue_skill& request) {
  Character& character = session.character();
  ack_equip_retinue_skill answer;
  answer.slot = request.slot;
  answer.skillId = request.skillId;
  const bool learned = std::ranges::any_of(skillsOf(character),
                                           [&](const Json::Value& skill) { return skill.asInt() == request.skillId; });
  // The id must match a learned one, level included; 0 needs no match, as it empties the slot. The
  // slot is checked before it is used as an index.
  if (request.slot < 0 || request.slot >= 3 || (request.skillId != 0 && !learned)) {
    answer.errorCode = kRefused;
  } else {
    equippedOf(character)[request.slot] = request.skillId;
  }
  session.send(answer);
}

// The spirit speak

Json::Value& spiritOf(Character& character, int rowId) {
  // Each row of the spirit speak has its own entry, keyed by the row id as text. It is made on
  // first access, even by a mere listing, with no pet and every slot at 0.
  Json::Value& entry = stateOf(character)["spirit"][std::to_string(rowId)];
  if (!entry.isMember("slots")) {
    entry["pet"] = 0;
    for (int pos = 0; pos < kPositions; ++pos) entry["slots"].append(0);
  }
  return entry;
}

// Adds up what the retinues bound to a row contribute, strengthened by the bound pet.
obj_spiritspeak_info spiritRecordOf(Character& character, int rowId) {
  Json::Value& entry = spiritOf(character, rowId);
  obj_spiritspeak_info record;
  record.spiritSpeakId = rowId;
  record.petId = entry["pet"].asInt();
  // The factor is 1 without a pet, and the pet's coefficient is added to it: 0.5 makes 1.5. A pet
  // no longer in the list, or without a config row, adds nothing.
  float coef = 1;
  for (const Json::Value& pet : character.saved["pets"]["list"]) {
    const PetCfgDef* row = pet["id"].asInt() == record.petId ? PetCfg::getCfg(pet["template"].asInt()) : nullptr;
    if (row) coef += row->getSpiritSpeakCoef();
  }
  for (const Json::Value& slot : entry["slots"]) {
    // The id is sent even when it is 0 or its retinue is gone, so the list keeps one entry per
    // position.
    record.retinueIds.push_back(slot.asInt());
    const Json::Value* retinue = findRetinue(character, slot.asInt());
    if (!retinue) continue;
    const obj_retinue_info bound = recordOf(*retinue);
    // Half of each stat counts, and a quarter of the hp: at a factor of 1.5, an attack of 100
    // gives 75 and an hp of 400 gives 150. Whole-number stats are cut per retinue before adding,
    // so two with 41 attack give 20 + 20 at a factor of 1.
    record.attack += static_cast<int>(static_cast<float>(bound.attack) * coef / 2);
    record.defence += static_cast<int>(static_cast<float>(bound.defence) * coef / 2);
    record.hp += static_cast<int>(static_cast<float>(bound.hp) * coef / 4);
    record.hit += bound.hit * coef / 2;
    record.dodge += bound.dodge * coef / 2;
    record.crit += bound.crit * coef / 2;
  }
  return record;
}

void listSpirits(Session& session, const req_get_spiritspeak_info&) {
  std::vector<const SpiritSpeakDef*> rows;
  RetinueCfg::getAllSpiritSpeakCfg(rows);
  ack_get_spiritspeak_info answer;
  for (const SpiritSpeakDef* row : rows) answer.steps.push_back(spiritRecordOf(session.character(), row->id));
  session.send(answer);
}

// One request serves two purposes: a negative position binds the pet, any other binds a retinue to
// that slot. An id of 0 unbinds in both cases.
void bindSpirit(Session& session, const req_do_spiritspeak& request) {
  Character& character = session.character();
  ack_do_spiritspeak answer;
  const SpiritSpeakDef* row = RetinueCfg::getSpiritSpeakCfg(request.spiritSpeakId);
  if (!row) {
    answer.errorCode = kRefused;
    return session.send(answer);
  }
  Json::Value& entry = spiritOf(character, row->id);
  if (request.position < 0) {
    // The pet must be among the character's own, which are kept outside the retinue state.
    const bool owned = request.petId == 0 ||
                       std::ranges::any_of(character.saved["pets"]["list"],
                                           [&](const Json::Value& pet) { return pet["id"].asInt() == request.petId; });
    if (owned) entry["pet"] = request.petId;
    answer.errorCode = owned ? 0 : kRefused;
  } else {
    const Json::Value* retinue = request.retinueId != 0 ? findRetinue(character, request.retinueId) : nullptr;
    const RetinueModDef* model = retinue ? RetinueCfg::getRetinueModCfg((*retinue)["model"].asInt()) : nullptr;
    // A retinue goes only where its model belongs: the step must be the row's and the position the
    // one asked for.
    const bool fits =
        request.retinueId == 0 || (model && model->steps == row->retinue_step && model->position == request.position);
    // Emptying a slot fits at any position, so the upper bound needs its own test; without it the
    // write below would lengthen the slot list.
    if (request.position >= kPositions || !fits) {
      answer.errorCode = kRefused;
    } else {
      entry["slots"][request.position] = request.retinueId;
    }
  }
  // Refusals from here on carry the step as it stands, so the client can show the true binding
  // again.
  answer.step = spiritRecordOf(character, row->id);
  session.send(answer);
}

// Ties the handlers to their requests. giveStarterRetinue goes to onCreate instead, as it answers
// no request.
const Feature feature([](Routes& routes) {
  routes.on(listRetinues);
  routes.on(useRetinue);
  routes.on(composeRetinue);
  routes.on(levelUp);
  routes.on(starUp);
  routes.on(askSummonState);
  routes.on(summon);
  routes.on(endCoolDown);
  routes.on(askBag);
  routes.on(sortBag);
  routes.on(convert);
  routes.on(listSkills);
  routes.on(listEquipped);
  routes.on(studySkill);
  routes.on(equipSkill);
  routes.on(listSpirits);
  routes.on(bindSpirit);
  routes.onCreate.push_back(giveStarterRetinue);
});

}  // namespace

// The level is stored as given, and a model already owned is added again, so the caller decides on
// both. A level at or above the cap simply needs no more experience.
int addRetinue(Character& character, int modelId, int level) {
  Json::Value& retinue = newRetinue(character, modelId);
  retinue["level"] = level;
  return retinue["id"].asInt();
}

// The notice is dropped, so a client already in play sees the new material only when the bag is
// next sent.
bool addRetinueMaterial(Character& character, int itemId, int count) {
  notify_retinue_bag ignored;
  return putItem(character, itemId, count, ignored);
}

// The character is const here, so a missing member reads as null and is not created; a character
// without retinues gives 0.
int fightingRetinueAttack(const Character& character) {
  for (const Json::Value& retinue : character.saved["retinues"]["list"]) {
    if (retinue["fighting"].asInt() != 0) return recordOf(retinue).attack;
  }
  return 0;
}

// Cool-down, allowances, skills, spirit bindings and the last id go as well, so ids start again
// from 1 and no binding is left that points to an old one.
void removeAllRetinues(Character& character) { character.saved["retinues"] = Json::objectValue; }

}  // namespace practice
