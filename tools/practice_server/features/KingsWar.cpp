// The kings' war: the player picks one of a war's three level lists and fights its levels in order. The first try of a
// level costs its gold and king cards, a retry only its retry gold; a won level pays its awards and opens the next.
// What lasts: the war and list chosen, the levels taken and entered (both start again each day), and the king cards.

#include <string>
#include <utility>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"
#include "config/Field.h"
#include "config/pvp/KingsWarCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/KingsWar.h"

namespace practice {
namespace {

enum Error { kNoSuchList = 1, kTooLow = 2, kWarUnderWay = 3, kAllTaken = 4, kNoGold = 14, kNoCards = 5 };

constexpr int kStartingCards = 3;   // a new character's king cards
constexpr int kCardsForALevel = 1;  // each level taken gives one back
constexpr int kLevelGold = 300;
constexpr int kLevelExp = 200;

/// The level under way; 0 while none is.
struct Fight {
  int levelId = 0;
};

Json::Value& savedOf(Character& character) {
  Json::Value& saved = character.saved["kingsWar"];
  if (!saved.isMember("cards")) saved["cards"] = kStartingCards;
  return saved;
}

void tellCards(Session& session) {
  notify_kingswar_kingscard notice;
  notice.kingCards = savedOf(session.character())["cards"].asInt();
  session.send(notice);
}

void getData(Session& session, const req_kingswar_get_data&) {
  Json::Value& saved = savedOf(session.character());
  ack_kingswar_get_data answer;
  obj_kingswar_info record;
  record.warId = saved["war"].asInt();
  record.levelListId = saved["list"].asInt();
  record.lastLevelIndex = saved["entered"].asInt();
  record.levelsTaken = saved["taken"].asInt();
  answer.wars.push_back(record);
  answer.kingCards = saved["cards"].asInt();
  session.send(answer);
}

/// Why the level cannot be entered, or 0.
int refusal(const Character& character, Json::Value& saved, const KingsWarDef* war, const KingsWarLevelList* list) {
  if (!war || !list) return kNoSuchList;
  bool ofThisWar = false;
  for (const KingsWarLevelList* each : war->war_list) ofThisWar = ofThisWar || each == list;
  if (!ofThisWar) return kNoSuchList;
  if (character.level < list->enter_level) return kTooLow;
  // A war under way holds its list until it is finished or the day is over.
  if (saved["entered"].asInt() != 0 && (saved["war"].asInt() != war->war_id || saved["list"].asInt() != list->list_id))
    return kWarUnderWay;
  const auto taken = static_cast<std::size_t>(saved["taken"].asInt());
  if (taken >= list->level_list.size() || !list->level_list[taken]) return kAllTaken;
  return 0;
}

void enter(Session& session, const req_kingswar_begin_battle& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const KingsWarDef* war = KingsWarCfgMgr::getWarDef(request.warId);
  const KingsWarLevelList* list = KingsWarCfgMgr::getKingsWarLevelList(request.levelListId);
  ack_kingswar_begin_battle answer;
  answer.errorCode = refusal(character, saved, war, list);
  const int taken = saved["taken"].asInt();
  const bool firstTry = taken == saved["entered"].asInt();
  const KingsWarLevel* level = answer.errorCode == 0 ? list->level_list[static_cast<std::size_t>(taken)] : nullptr;
  if (level) {
    const int gold = firstTry ? level->cost_gold : level->retry_cost_gold;
    const int cards = firstTry ? level->cost_kings_card : 0;
    if (character.gold < gold)
      answer.errorCode = kNoGold;
    else if (saved["cards"].asInt() < cards)
      answer.errorCode = kNoCards;
    if (answer.errorCode == 0) {
      giveGold(session, -gold);
      saved["cards"] = saved["cards"].asInt() - cards;
      if (cards != 0) tellCards(session);
    }
  }
  if (answer.errorCode != 0) return session.send(answer);

  saved["war"] = war->war_id;
  saved["list"] = list->list_id;
  saved["entered"] = taken + 1;
  session.state<Fight>().levelId = level->level_id;
  answer.sceneId = level->scene_id;
  for (const KingsWarMonster& wave : level->monsters) {
    answer.waves.push_back({wave.monster_id, wave.delay, wave.interval, wave.count, wave.waves, wave.x, wave.y});
  }
  if (!level->bosses.empty()) {
    const KingsWarLevel::Boss& boss = level->bosses.front();
    answer.boss = {boss.id, boss.x, boss.y};
  }
  leaveTown(session);
  session.send(answer);
}

void result(Session& session, const req_kingswar_battle_result& request) {
  const int levelId = std::exchange(session.state<Fight>().levelId, 0);
  const KingsWarLevel* level = KingsWarCfgMgr::getKingsWarLevel(levelId);
  ack_kingswar_battle_result answer;
  answer.won = level && request.won != 0 ? 1 : 0;
  if (answer.won != 0) {
    Json::Value& saved = savedOf(session.character());
    saved["taken"] = saved["taken"].asInt() + 1;
    saved["cards"] = saved["cards"].asInt() + kCardsForALevel;
    std::vector<ItemGroup> items;
    for (const int itemId : Field(level->award_des).split().atois()) {
      if (itemId != 0) items.emplace_back(itemId, 1);
    }
    answer.award.awardText = items2String(items);
    giveDrops(session, answer.award.awardText);
    answer.award.cardId = level->level_id;
    answer.award.gold = kLevelGold;
    answer.award.exp = kLevelExp;
    giveGold(session, kLevelGold);
    giveExp(session, kLevelExp);
    tellCards(session);
  }
  if (levelId != 0) returnToTown(session);
  session.send(answer);
}

void newDay(Session& session) {
  Json::Value& saved = savedOf(session.character());
  for (const char* key : {"war", "list", "taken", "entered"}) saved[key] = 0;
}

const Feature feature([](Routes& routes) {
  routes.on(getData);
  routes.on(enter);
  routes.on(result);
  routes.onNewDay.push_back(newDay);
});

}  // namespace
}  // namespace practice
