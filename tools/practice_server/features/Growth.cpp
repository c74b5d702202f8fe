// A character's level, balances and properties.

#include "practice_server/features/Growth.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/Json.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Constellations.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Wings.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// The two codes with which buyEnergy refuses before it looks at the price.
constexpr int kNoPurchaseLeft = 51;
constexpr int kEnergyFull = 82;
constexpr int kVipLevel = 0;  // the practice server grants no VIP levels

// The row is dereferenced unchecked, so the character's job and level must have one; giveExp stops
// raising the level at the table's highest.
const RoleCfgDef& levelOf(const Character& character) {
  return *RoleCfg::getCfg(RoleType2Job(character.roleType), character.level);
}

/// What strengthening and fusion make of a worn piece's own numbers, reckoned as the client reckons them.
float factorOf(const ItemCfgDef& piece, const std::string& instanceData) {
  Json::Value data;
  // Data that does not parse, or is no object, leaves the piece at its plain numbers.
  if (!qzJsonSafeParse(instanceData, data) || !data.isObject()) return 1;
  const int star = data["star"].asInt();
  // Outside the MultipleEquipDrop setting only the star counts, and the piece's level, quality and
  // part are not looked at.
  if (GameFunctionCfg::functionData.equip != FunctionType::MultipleEquipDrop) return StarCfg::getEffect(star);
  const int level = piece.ReadInt("lvl");
  const int quality = piece.ReadInt("qua");
  const int part = piece.ReadInt("part");
  // The two effects multiply: 1.2 for the star and 1.5 for the fusion make 1.8.
  return StarCfgNew::getEffect(star, level, quality, part) *
         EquipFusionCfg::getFusionEffect(data["fusionlvl"].asInt(), level, quality, part);
}

// Today's number as text, because JSON members are named by strings; both the purchases and the
// energy used are kept under it.
std::string day() { return std::to_string(today()); }

// A day without an entry reads as 0, so the count starts afresh each day with no reset.
int energyPurchasesOf(const Character& character) { return character.saved["energyPurchases"][day()].asInt(); }

void buyEnergy(Session& session, const req_buy_fat&) {
  catchUpWithTime(session);
  Character& character = session.character();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(kVipLevel);
  // With a limit of 3, earlier purchases of 0, 1 and 2 pass and 3 is refused. Without a row for
  // the level the limit is 0 and nothing can be bought.
  if (energyPurchasesOf(character) >= (vip ? vip->fatbuytimes : 0)) {
    return session.answer<ack_buy_fat>(kNoPurchaseLeft);
  }
  // Only the energy before the purchase is compared. giveEnergy has no upper bound, so 99 of 100
  // may still buy 50 and end at 149.
  if (character.energy >= levelOf(character).getEnerge()) return session.answer<ack_buy_fat>(kEnergyFull);

  ack_buy_fat answer;
  // The price depends on how many were bought today, and costType is handed over to be filled, so
  // this must run before the currency is chosen.
  answer.cost = BuyCfg::getCost(BuyType::Energy, energyPurchasesOf(character), answer.costType);
  const bool inRmb = answer.costType == kCostRmb;
  if (answer.cost > (inRmb ? character.rmb : character.gold)) {
    return session.answer<ack_buy_fat>(inRmb ? PurchaseError::TooFewDiamonds : PurchaseError::TooLittleGold);
  }

  // Counted before the clear below, which would wipe today's number too. Clearing first leaves a
  // single day in the save.
  answer.boughtTimes = energyPurchasesOf(character) + 1;
  character.saved["energyPurchases"].clear();
  character.saved["energyPurchases"][day()] = answer.boughtTimes;
  // The balance and energy notices go out here, ahead of the answer itself.
  inRmb ? giveRmb(session, -answer.cost) : giveGold(session, -answer.cost);
  giveEnergy(session, BuyCfg::getAddpoint(BuyType::Energy));
  session.send(answer);
}

const Feature kGrowth([](Routes& routes) {
  routes.on(buyEnergy);
  routes.onEnter.push_back(sendProperties);
  routes.onSavedRecord.push_back(
      [](const Character& character, ack_getrolesave& record) { record.fatBuyTimes = energyPurchasesOf(character); });
});

}  // namespace

// Starts from the level's row, adds the worn pieces, then the cheer bonus. Pieces raise only
// health, attack and defence. Nothing is cached, so each call reckons from the current save.
BattleProp propertiesOf(const Character& character) {
  const RoleCfgDef& level = levelOf(character);
  BattleProp total;
  total.setMaxHp(level.getHp());
  total.setAtk(level.getAtk());
  total.setDef(level.getDef());
  total.setHit(level.getHit());
  total.setDodge(level.getDodge());
  total.setCri(level.getCri());
  // In single precision, truncated after each piece, as the client adds them up.
  for (Json::ArrayIndex slot = 0; slot < character.saved["worn"].size(); ++slot) {
    // A slot whose number has no item row adds nothing.
    const ItemCfgDef* piece = ItemCfg::getCfg(character.saved["worn"][slot].asInt());
    if (!piece) continue;
    const float factor = factorOf(*piece, wornData(character, static_cast<int>(slot)));
    // The factor raises the piece's value alone, not the sum so far: 1000 health and a piece of
    // 105 at 1.1 give 1115.5, kept as 1115 before the next piece.
    const auto raised = [factor](auto current, auto value) {
      return static_cast<float>(current) + static_cast<float>(value) * factor;
    };
    // Health is held in 64 bits and is only truncated, while attack and defence go through
    // saturatedInt.
    total.setMaxHp(static_cast<std::int64_t>(raised(total.getMaxHp(), piece->battleProp.getMaxHp())));
    total.setAtk(saturatedInt(raised(total.getAtk(), piece->battleProp.getAtk())));
    total.setDef(saturatedInt(raised(total.getDef(), piece->battleProp.getDef())));
  }
  // Added last, so no piece's factor touches it.
  total += cheerBonusOf(character);
  return total;
}

void giveExp(Session& session, std::int64_t amount) {
  Character& character = session.character();
  // A negative amount can empty the experience but never lowers the level.
  character.exp = std::max<std::int64_t>(character.exp + amount, 0);
  const int before = character.level;
  // The row is looked up anew on each turn, as the level has changed. If levels 1 and 2 need 100
  // and 150, 270 experience at level 1 ends as 20 at level 3. At the highest level it simply piles
  // up.
  while (character.level < RoleCfg::getMaxRoleLvl() && character.exp >= levelOf(character).getExp()) {
    character.exp -= levelOf(character).getExp();
    notify_lvl_up notice;
    notice.level = ++character.level;
    session.send(notice);
  }
  // Runs once however many levels were gained; the hooks get the level before and the one reached.
  if (character.level != before) {
    sendProperties(session);
    for (const auto& hook : session.server().routes().onLevelUp) hook(session, before, character.level);
  }

  syn_exp notice;
  // What is left after the level-ups, sent even when no level was gained.
  notice.exp = character.exp;
  session.send(notice);
}

// A negative amount takes gold. A shortfall is cut to 0 without a word, so a caller who charges
// must compare the balance first, as buyEnergy does.
void giveGold(Session& session, std::int64_t amount) {
  notify_syn_gold notice;
  notice.gold = session.character().gold = std::max<std::int64_t>(session.character().gold + amount, 0);
  session.send(notice);
}

void giveRmb(Session& session, int amount) {
  notify_syn_rmb notice;
  // Kept in an int, so the sum saturates instead of overflowing before it is held at 0 or more.
  notice.rmb = session.character().rmb = std::max(saturatedSum(session.character().rmb, amount), 0);
  session.send(notice);
}

int battlePointsOf(const Character& character) { return character.saved["battlePoints"].asInt(); }

// Changes the save without telling the client; giveBattlePoints does both.
void addBattlePoints(Character& character, int amount) {
  character.saved["battlePoints"] = std::max(saturatedSum(battlePointsOf(character), amount), 0);
}

void giveBattlePoints(Session& session, int amount) {
  addBattlePoints(session.character(), amount);
  notify_syn_batpoint notice;
  notice.battlePoint = battlePointsOf(session.character());
  session.send(notice);
}

void giveEnergy(Session& session, int amount) {
  Character& character = session.character();
  const int before = character.energy;
  notify_syn_fat notice;
  notice.fat = character.energy = std::max(saturatedSum(before, amount), 0);
  // What the copies and fights take is counted by the day, for the offers that reward the energy used. Only the days
  // that an offer may still count are kept, so that the save stays small; a day after today is one that the clock
  // was moved back over, and goes too.
  if (character.energy < before) {
    Json::Value& used = character.saved["energyUsed"];
    // Anything but an object is replaced, since member names can only be asked of an object.
    if (!used.isObject()) used = Json::objectValue;
    const int sofar = used[day()].asInt();
    // With 7 days kept and today being 100, the first is 94, so 94 to 100 stay.
    const int first = today() - (kDaysOfEnergyUsedKept - 1);
    // The names come as a copy, so removing members does not disturb the loop.
    for (const std::string& kept : used.getMemberNames()) {
      const int keptDay = std::atoi(kept.c_str());
      if (keptDay < first || keptDay > today()) used.removeMember(kept);
    }
    // Counts what was really lost after the floor at 0: taking 8 from 5 adds 5.
    used[day()] = saturatedSum(sofar, before - character.energy);
  }
  session.send(notice);
}

// Both firstDay and today count. Days that giveEnergy has already dropped add nothing, so a
// firstDay before the kept span gives only what remains.
int energyUsedSince(const Character& character, int firstDay) {
  const Json::Value& used = character.saved["energyUsed"];
  if (!used.isObject()) return 0;
  int total = 0;
  for (const std::string& kept : used.getMemberNames()) {
    const int keptDay = std::atoi(kept.c_str());
    if (keptDay >= firstDay && keptDay <= today()) total = saturatedSum(total, used[kept].asInt());
  }
  return total;
}

// Rows of kind a, id 5, count 2 and kind b, id 7, count 1, taken 3 times, give "a 5*6;b 7*3". No
// rows give an empty text.
std::string rewardTextOf(const std::vector<DataItemDef>& rows, int times) {
  std::string text;
  for (const DataItemDef& row : rows) {
    text +=
        (text.empty() ? "" : ";") + row.kind + " " + std::to_string(row.id) + "*" + std::to_string(row.count * times);
  }
  return text;
}

bool giveReward(Session& session, const std::string& reward) {
  const auto [items, totals] = rewardContentsOf(reward);
  // Items go first because they alone can be refused; on false no balance has been touched.
  if (!giveItems(session, items)) return false;

  // Parts that are zero are skipped, so the client gets no notice for them.
  if (totals.gold != 0) giveGold(session, totals.gold);
  if (totals.rmb != 0) giveRmb(session, totals.rmb);
  if (totals.fat != 0) giveEnergy(session, totals.fat);
  if (totals.exp != 0) giveExp(session, totals.exp);
  if (totals.batpoint != 0) giveBattlePoints(session, totals.batpoint);
  if (totals.consval != 0) giveStarPoints(session, totals.consval);
  if (totals.wingrefmat != 0) giveWingMaterial(session, totals.wingrefmat);
  return true;
}

void sendProperties(Session& session) {
  const RoleCfgDef& level = levelOf(session.character());
  const BattleProp total = propertiesOf(session.character());
  notify_role_prop_info notice;
  notice.physique = level.getPhys();
  notice.capacity = level.getCapa();
  notice.intelligence = level.getInte();
  notice.strength = level.getStre();
  // Health is 64 bits wide in the total but an int in the notice, hence the saturation; both
  // fields carry the same full value.
  notice.maxHp = notice.baseMaxHp = saturatedInt(total.getMaxHp());
  notice.attack = total.getAtk();
  notice.defence = total.getDef();
  notice.hit = total.getHit();
  notice.dodge = total.getDodge();
  notice.crit = total.getCri();
  notice.critDamage = level.getCriHurt();
  // Reckoned from the same total as in battleForceOf, so the two agree.
  notice.battleForce = calcObjBattleForce(&total);
  session.send(notice);
}

std::int64_t maxHpOf(const Character& character) { return propertiesOf(character).getMaxHp(); }

int battleForceOf(const Character& character) {
  const BattleProp total = propertiesOf(character);
  return calcObjBattleForce(&total);
}

}  // namespace practice
