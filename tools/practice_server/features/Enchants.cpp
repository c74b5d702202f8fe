// Weapon enchanting: random tries and chosen steps, paid with enchant dust and enchant gold. Each try or step brings
// two points of experience. What lasts is the balances, each enchantment's level and experience, and the one that is
// worn.

#include <algorithm>

#include "common/Random.h"
#include "config/role/WeaponEnchantCfg.h"
#include "practice_server/Feature.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// The handlers read enchantment states out of the character's saved JSON, change copies of them
// and write them back with store. Both paying handlers grow the states through grow, charge the
// balances through spend, answer, and then let wearTheBest compare the stored states; so store has
// to come before that last call. choose sets the worn enchantment directly and charges nothing.
// Refusals are answered before any balance or level changes. The Feature at the end ties the
// handlers to the routes and sets up new characters.
constexpr int kFirstDust = 30;
constexpr int kFirstGold = 30;
constexpr int kExpPerTry = 2;
constexpr int kNoDust = 1;
constexpr int kNoGold = 2;
constexpr int kAtTop = 3;
constexpr int kRefused = 4;

// The mutable overload inserts "enchant" when it is missing. The const one below inserts nothing,
// and a missing balance then reads as null, which asInt turns into 0.
Json::Value& saved(Session& session) { return session.character().saved["enchant"]; }
const Json::Value& saved(const Character& character) { return character.saved["enchant"]; }

// An enchantment that was never tried has no level or exp member, so it comes back as level 0 with
// 0 experience. The result is a copy: changes last only through store.
obj_enchant_info stateOf(Session& session, int enchantId) {
  const Json::Value& state = saved(session)["states"][std::to_string(enchantId)];
  return {enchantId, state["level"].asInt(), state["exp"].asInt()};
}

void store(Session& session, const obj_enchant_info& state) {
  Json::Value& stored = saved(session)["states"][std::to_string(state.enchantId)];
  stored["level"] = state.level;
  stored["exp"] = state.exp;
}

// Also false for an id without a config row, which is what lets grow dereference the row unchecked
// after this test.
bool isBelowTop(const obj_enchant_info& state) {
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(state.enchantId);
  return row && state.level < row->lvl;
}

/// Adds the experience and the levels that it pays for.
void grow(obj_enchant_info& state) {
  const WeaponEnchantCfgDef& row = *WeaponEnchantCfg::getWeaponEnchantCfgDef(state.enchantId);
  // Experience is what remains after the last level paid for. If level 2 costs 6, a state at level
  // 1 with 5 experience goes to 7, pays 6 and ends at level 2 with 1. One call can pay for several
  // levels.
  state.exp += kExpPerTry;
  while (state.level < row.lvl && state.exp >= row.getCost(state.level + 1)) state.exp -= row.getCost(++state.level);
  if (state.level >= row.lvl) state.exp = 0;
}

// Does not check that the balance covers the amount; callers limit it first. The notice carries
// the new balance, not the difference.
void spend(Session& session, const char* what, int amount) {
  Json::Value& balance = saved(session)[what];
  balance = balance.asInt() - amount;
  // Compared as a string_view because == on two char pointers would compare addresses.
  if (std::string_view(what) == "dust") {
    notify_syn_enchantDust notice;
    notice.enchantDust = balance.asInt();
    session.send(notice);
  } else {
    notify_syn_enchantGold notice;
    notice.enchantGold = balance.asInt();
    session.send(notice);
  }
}

std::vector<int> enchantIds() {
  std::vector<int> ids;
  for (const auto& [id, row] : WeaponEnchantCfg::getEnchantCfgData()) ids.push_back(id);
  return ids;
}

/// The highest level wins, and of equal levels the one with more experience; the worn one changes when another wins.
void wearTheBest(Session& session) {
  obj_enchant_info best;
  for (const int id : enchantIds()) {
    const obj_enchant_info state = stateOf(session, id);
    if (state.level > best.level || (state.level == best.level && state.exp > best.exp)) best = state;
  }
  // At level 0 there is no winner yet, so nothing is worn, even if some experience has been
  // gained.
  if (best.level == 0) return;
  Json::Value& worn = saved(session)["worn"];
  // Experience alone sends no notice: the client hears of a new id or a new level.
  if (worn["id"].asInt() == best.enchantId && worn["level"].asInt() == best.level) return;
  worn["id"] = best.enchantId;
  worn["level"] = best.level;
  notify_current_enchant notice;
  notice.enchantId = best.enchantId;
  notice.level = best.level;
  session.send(notice);
}

void list(Session& session, const req_enchant_list&) {
  ack_enchant_list answer;
  for (const int id : enchantIds()) answer.enchants.push_back(stateOf(session, id));
  session.send(answer);
}

void randomly(Session& session, const req_random_enchant& request) {
  if (saved(session)["dust"].asInt() <= 0) return session.answer<ack_random_enchant>(kNoDust);
  std::vector<int> open;
  for (const int id : enchantIds()) {
    if (isBelowTop(stateOf(session, id))) open.push_back(id);
  }
  if (open.empty()) return session.answer<ack_random_enchant>(kAtTop);
  // The dust check above keeps the upper bound at 1 or more, as clamp needs. With 4 dust, a count
  // of 10 becomes 4 tries and a count of 0 becomes 1.
  const int tries = std::clamp(request.count, 1, saved(session)["dust"].asInt());
  // Working copies for this request. A second hit on the same enchantment must build on the first,
  // and the saved state does not change until the loop is over.
  std::map<int, obj_enchant_info> changed;
  for (int done = 0; done < tries; ++done) {
    const int id = open[Random::below(static_cast<int>(open.size()))];
    obj_enchant_info state = changed.contains(id) ? changed[id] : stateOf(session, id);
    // The open list is not rebuilt between tries, so a draw can hit an enchantment that reached
    // its top earlier in the loop. Such a try changes nothing but is still part of the dust spent
    // below.
    if (!isBelowTop(state)) continue;
    grow(state);
    changed[id] = state;
  }
  spend(session, "dust", tries);
  ack_random_enchant answer;
  for (const auto& [id, state] : changed) {
    store(session, state);
    answer.enchants.push_back(state);
  }
  session.send(answer);
  wearTheBest(session);
}

void chosen(Session& session, const req_sure_enchant& request) {
  obj_enchant_info state = stateOf(session, request.enchantId);
  if (!WeaponEnchantCfg::getWeaponEnchantCfgDef(request.enchantId) || request.count <= 0) {
    return session.answer<ack_sure_enchant>(kRefused);
  }
  if (!isBelowTop(state)) return session.answer<ack_sure_enchant>(kAtTop);
  if (saved(session)["dust"].asInt() <= 0) return session.answer<ack_sure_enchant>(kNoDust);
  if (saved(session)["gold"].asInt() <= 0) return session.answer<ack_sure_enchant>(kNoGold);
  // Both balances are at least 1 here, so at least one step follows. A count of 10 with 8 dust and
  // 5 gold gives 5 steps.
  const int steps = std::min({request.count, saved(session)["dust"].asInt(), saved(session)["gold"].asInt()});
  int done = 0;
  // Stops early at the top level, and the price follows the steps really made: 3 of 5 possible
  // steps cost 3 dust and 3 gold.
  for (; done < steps && isBelowTop(state); ++done) grow(state);
  store(session, state);
  spend(session, "dust", done);
  spend(session, "gold", done);
  ack_sure_enchant answer;
  answer.enchants.push_back(state);
  session.send(answer);
  wearTheBest(session);
}

/// Only an enchantment at its top level can be worn.
void choose(Session& session, const req_choose_enchant& request) {
  const obj_enchant_info state = stateOf(session, request.enchantId);
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(request.enchantId);
  if (!row || state.level < row->lvl) return session.answer<ack_choose_enchant>(kRefused);
  // This choice stands until wearTheBest next runs after a try or a step and finds a different
  // winner.
  Json::Value& worn = saved(session)["worn"];
  worn["id"] = state.enchantId;
  worn["level"] = state.level;
  session.answer<ack_choose_enchant>();
  notify_current_enchant notice;
  notice.enchantId = state.enchantId;
  notice.level = state.level;
  session.send(notice);
}

const Feature kEnchants([](Routes& routes) {
  // States and the worn entry are not created here; while missing they read as 0.
  routes.onCreate.push_back([](Character& character) {
    character.saved["enchant"]["dust"] = kFirstDust;
    character.saved["enchant"]["gold"] = kFirstGold;
  });
  routes.onSavedRecord.push_back([](const Character& character, ack_getrolesave& record) {
    record.enchantDust = saved(character)["dust"].asInt();
    record.enchantGold = saved(character)["gold"].asInt();
  });
  // Worn id 0 means that nothing is worn yet, and then no notice goes out on entering.
  routes.onEnter.push_back([](Session& session) {
    const Json::Value& worn = saved(session)["worn"];
    if (worn["id"].asInt() == 0) return;
    notify_current_enchant notice;
    notice.enchantId = worn["id"].asInt();
    notice.level = worn["level"].asInt();
    session.send(notice);
  });
  routes.on(list);
  routes.on(randomly);
  routes.on(chosen);
  routes.on(choose);
});

}  // namespace
}  // namespace practice
