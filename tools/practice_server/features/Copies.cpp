// Normal and elite copies: the entry with its cost, and the award of a run. The fight itself is the client's.

#include <algorithm>

#include "common/Rewards.h"
#include "config/Field.h"
#include "config/event/TypeNames.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/CopyDrops.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/FriendCopies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Makeprint.h"
#include "practice_server/features/MysticalCopies.h"
#include "practice_server/features/PetCopies.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Social.h"
#include "practice_server/features/Town.h"
#include "practice_server/features/Welfare.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error {
  kSweepFailed = -1,
  kNoEntriesLeft = 44,
  kNotPassed = 63,
};
constexpr int kMostSweeps = 3;
constexpr int kSweptStars = 3;
constexpr int kPassed = 2;
constexpr int kAccepted = 1;
constexpr int kFirstBattlePoints = 10;  // a new hero's, before any copy's award

/// The copy that the character is in; 0 for none.
struct Run {
  int sceneId = 0;
};

int eliteRunsToday(const Character& character) {
  const Json::Value& runs = character.saved["eliteRuns"];
  return runs["day"].asInt() == today() ? runs["count"].asInt() : 0;
}

/// Today's elite runs bought with diamonds.
int eliteRunsBought(const Character& character) { return todaysCount(character.saved["elitePurchases"], "bought"); }

int eliteRunsLeft(const Character& character) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(character.roleType);
  const RoleCfgDef* level = tplt ? RoleCfg::getCfg(tplt->job, character.level) : nullptr;
  return level ? std::max(level->getElitefreeTimes() + eliteRunsBought(character) - eliteRunsToday(character), 0) : 0;
}

void tellEliteRuns(Session& session) {
  notify_syn_elitetimes notice;
  notice.times = eliteRunsLeft(session.character());
  session.send(notice);
}

void spendEliteRun(Session& session) {
  Character& character = session.character();
  const int count = eliteRunsToday(character) + 1;
  character.saved["eliteRuns"]["day"] = today();
  character.saved["eliteRuns"]["count"] = count;
  tellEliteRuns(session);
  countScheduleActivity(session, getDailyScheduleTypeByName("eliteCopy"));
}

int refusal(const Character& character, const SceneCfgDef* copy, SceneType type) {
  if (!copy || copy->getSceneType() != type) return ErrorCode::Refused;
  if (character.level < copy->getMinLevel()) return ErrorCode::LevelTooLow;
  if (type == SceneType::NormalCopy && copy->preCopy > character.saved["lastCopy"].asInt())
    return ErrorCode::PreviousCopyOpen;
  if (type == SceneType::EliteCopy && eliteRunsLeft(character) == 0) return ErrorCode::Refused;
  return character.energy < copy->energyConsumption ? ErrorCode::NoEnergy : 0;
}

template <typename Answer>
void enter(Session& session, int sceneId, SceneType type) {
  const SceneCfgDef* copy = SceneCfg::getCfg(sceneId);
  Answer answer;
  answer.sceneId = sceneId;
  answer.errorCode = refusal(session.character(), copy, type);
  if (answer.errorCode == 0) {
    if (type == SceneType::EliteCopy) spendEliteRun(session);
    startCopyRun(session, *copy);
  }
  session.send(answer);
}

void enterNormal(Session& session, const req_enter_general_copy& request) {
  enter<ack_enter_general_copy>(session, request.sceneId, SceneType::NormalCopy);
}

void enterElite(Session& session, const req_enter_elitecopy& request) {
  enter<ack_enter_elitecopy>(session, request.sceneId, SceneType::EliteCopy);
}

/// The passed copies of a kind that keeps them by id, as the record of a character; null for another kind.
const char* passedKey(SceneType type) {
  switch (type) {
    case SceneType::EliteCopy: return "eliteCopies";
    case SceneType::MysticalCopy: return "mysticalCopies";
    case SceneType::HireCopy: return "hireCopies";  // won beside a friend, and then swept with one
    default: return nullptr;
  }
}

}  // namespace

void rememberPassed(Character& character, const SceneCfgDef& copy) {
  if (const char* key = passedKey(copy.getSceneType())) {
    character.saved[key][std::to_string(copy.getSceneID())] = copy.getSceneID();
  } else if (copy.getSceneType() == SceneType::BlueprintCopy) {
    clearPrintCopy(character, copy.getSceneID());
  } else if (copy.getSceneType() == SceneType::NormalCopy) {
    // The main line's progress: another kind of copy, whose ids lie beyond, would open every copy of it.
    character.saved["lastCopy"] = std::max(character.saved["lastCopy"].asInt(), copy.getSceneID());
  }
}

namespace {

/// The gems among the drops, which an elite copy's victory counts in a row of its own.
int gemsAmong(const std::vector<ItemGroup>& drops) {
  int gems = 0;
  for (const ItemGroup& drop : drops) {
    const ItemCfgDef* item = ItemCfg::getCfg(drop.itemId);
    if (item && item->ReadInt("type") == kGemType) gems += drop.count;
  }
  return gems;
}

/// Gives the character the award of one run, and tells what it was.
obj_copyaward runAward(Session& session, const SceneCfgDef& copy, int stars) {
  obj_copyaward award;
  award.cardId = copy.getSceneID();
  award.gold = copy.copyGold;
  award.exp = copy.copyExp;
  award.battlePoint = copy.copyBattlePoint;
  if (copy.getSceneType() == SceneType::EliteCopy) award.copyFigure = gemsAmong(dropsOf(copy, stars));
  award.awardText = runDropsOf(session.character(), copy, stars);
  giveDrops(session, award.awardText);
  giveGold(session, award.gold);
  giveExp(session, award.exp);
  award.petExp = givePetExp(session, copy.petExp);
  giveBattlePoints(session, award.battlePoint);
  return award;
}

/// A swept run of a mystical copy brings what a cleared run played brings.
obj_copyaward mysticalRunAward(Session& session, const SceneCfgDef& copy) {
  const MysticalRunAward given = giveClearedMysticalRun(session, copy);
  obj_copyaward award;
  award.cardId = copy.getSceneID();
  award.gold = given.gold;
  award.exp = given.exp;
  award.awardText = given.awardText;
  return award;
}

void award(Session& session, const SceneCfgDef& copy, int stars) {
  notify_flopcard notice;
  notice.award = runAward(session, copy, stars);
  session.send(notice);
}

void finish(Session& session, const req_finishcopy& request) {
  const int sceneId = std::exchange(session.state<Run>().sceneId, 0);
  const bool passed = request.outcome == kPassed;
  ack_finishcopy answer;
  answer.result = !passed || (sceneId != 0 && sceneId == request.sceneId) ? kAccepted : 0;
  session.send(answer);
  if (passed && answer.result == kAccepted) {
    rememberPassed(session.character(), *SceneCfg::getCfg(sceneId));
    recordQuestRun(session.character(), sceneId, request.stars, request.maxCombo);
    award(session, *SceneCfg::getCfg(sceneId), request.stars);
    // A team copy won beside a friend brings the two closer, as its card promises.
    if (SceneCfg::getCfg(sceneId)->getSceneType() == SceneType::HireCopy)
      befriendCloser(session, lastTeamCopyPartner(session.character()));
  }
  if (sceneId != 0) returnToTown(session);
}

bool hasPassed(const Character& character, const SceneCfgDef& copy) {
  if (copy.getSceneType() == SceneType::BlueprintCopy) return printCopyPassed(character, copy.getSceneID());
  if (const char* key = passedKey(copy.getSceneType())) {
    return character.saved[key].isMember(std::to_string(copy.getSceneID()));
  }
  return copy.getSceneType() == SceneType::NormalCopy && character.saved["lastCopy"].asInt() >= copy.getSceneID();
}

/// Why the request may not sweep the copy; 0 when it may.
int sweepRefusal(Character& character, const SceneCfgDef* copy, const req_hang_up& request) {
  const int times = request.times;
  if (!copy || times < 1 || times > kMostSweeps) return kSweepFailed;
  if (!hasPassed(character, *copy)) return kNotPassed;
  if (character.level < copy->getMinLevel()) return ErrorCode::LevelTooLow;
  // A team copy is swept as it is played: once, beside a friend who has not fought beside the hero today.
  if (copy->getSceneType() == SceneType::HireCopy) {
    if (times > 1) return kSweepFailed;
    if (const int refusal = teamCopyPartnerRefusal(character, request.friendId); refusal != 0) return refusal;
  }
  // A mystical copy is swept on the days on which it may be entered only.
  if (copy->getSceneType() == SceneType::MysticalCopy && !mysticalCopiesOpen()) return ErrorCode::NotOpen;
  if (copy->getSceneType() == SceneType::EliteCopy && eliteRunsLeft(character) < times) return kNoEntriesLeft;
  // A print copy is swept once, and not again before its reset.
  if (copy->getSceneType() == SceneType::BlueprintCopy &&
      (times > 1 || printCopyCleared(character, copy->getSceneID())))
    return kNoEntriesLeft;
  return character.energy < copy->energyConsumption * times ? ErrorCode::NoEnergy : 0;
}

/// Runs a passed copy `times` over, each for its energy and with the award of a three-star run.
void sweep(Session& session, const req_hang_up& request) {
  const SceneCfgDef* copy = SceneCfg::getCfg(request.sceneId);
  ack_hang_up answer;
  answer.sceneId = request.sceneId;
  answer.count = request.times;
  answer.errorCode = sweepRefusal(session.character(), copy, request);
  for (int run = 0; answer.errorCode == 0 && run < request.times; ++run) {
    giveEnergy(session, -copy->energyConsumption);
    if (copy->getSceneType() == SceneType::EliteCopy) spendEliteRun(session);
    if (copy->getSceneType() == SceneType::HireCopy) {
      recordTeamCopyPartner(session.character(), request.friendId);
      befriendCloser(session, request.friendId);
    }
    if (copy->getSceneType() == SceneType::MysticalCopy) countMysticalEntry(session.character());
    recordQuestSweep(session.character(), copy->getSceneID());
    answer.awards.push_back(copy->getSceneType() == SceneType::MysticalCopy ? mysticalRunAward(session, *copy)
                                                                            : runAward(session, *copy, kSweptStars));
  }
  if (answer.errorCode == 0 && copy->getSceneType() == SceneType::BlueprintCopy)
    clearPrintCopy(session.character(), copy->getSceneID());
  session.send(answer);
}

void listSweepable(Session& session, const req_get_can_hangup_copys&) {
  const Character& character = session.character();
  ack_get_can_hangup_copys answer;
  if (const int last = character.saved["lastCopy"].asInt(); last != 0) answer.sceneIds.push_back(last);
  for (const SceneType type : {SceneType::EliteCopy, SceneType::MysticalCopy, SceneType::HireCopy}) {
    for (const Json::Value& id : character.saved[passedKey(type)]) answer.sceneIds.push_back(id.asInt());
  }
  for (const Json::Value& id : character.saved["makeprint"]["passed"]) answer.sceneIds.push_back(id.asInt());
  session.send(answer);
}

/// More of today's elite runs, as many as the VIP level lets a character buy.
void buyEliteRuns(Session& session, const req_buy_elitetimes& request) {
  Character& character = session.character();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  ack_buy_elitetimes answer;
  fillPurchase(answer, buyEntries(session, character.saved["elitePurchases"], request.count,
                                  vip ? vip->elitebuytimes : 0, BuyType::EliteCopy));
  session.send(answer);
  if (answer.errorCode == 0) tellEliteRuns(session);
}

void addToRecord(const Character& character, ack_getrolesave& record) {
  record.lastFinishCopy = character.saved["lastCopy"].asInt();
  record.battlePoint = battlePointsOf(character);
  record.eliteTimes = eliteRunsLeft(character);
  record.eliteBuyTimes = eliteRunsBought(character);
  for (const Json::Value& id : character.saved["eliteCopies"]) record.finishedEliteCopies.push_back(id.asInt());
}

const Feature kCopies([](Routes& routes) {
  routes.on(enterNormal);
  routes.on(enterElite);
  routes.on(buyEliteRuns);
  routes.on(finish);
  routes.on(sweep);
  routes.on(listSweepable);
  routes.onCreate.push_back([](Character& character) { addBattlePoints(character, kFirstBattlePoints); });
  routes.onSavedRecord.push_back(addToRecord);
  routes.onNewDay.push_back(tellEliteRuns);
});

}  // namespace

std::vector<ItemGroup> dropsOf(const SceneCfgDef& copy, int stars) {
  std::vector<ItemGroup> items;
  for (const int itemId : Field(copy.fallItem).split().atois()) {
    // What the copy's list names among its chance drops falls by its share, not on every run.
    if (itemId != 0 && !fallsByChance(copy.getSceneID(), itemId)) items.emplace_back(itemId, stars >= 5 ? 2 : 1);
  }
  return items;
}

std::string lootOf(const SceneCfgDef& copy, int stars) { return items2String(dropsOf(copy, stars)); }

std::string runDropsOf(Character& character, const SceneCfgDef& copy, int stars) {
  std::string drops = lootOf(copy, stars);
  if (const std::string chance = chanceDropsOf(character, copy.getSceneID()); !chance.empty())
    drops += (drops.empty() ? "" : ";") + chance;
  return drops;
}

void giveDrops(Session& session, const std::string& drops) {
  // A drop is never lost: the chance drops' counts go on as if it had fallen into the bag, and a pass may fall but once
  // in many runs.
  giveOrMail(session, drops,
             {.sender = "The Quartermaster",
              .title = "Your spoils",
              .body = "Your bag had no room for what you won on your last run, so we sent it on to you here."});
}

void startCopyRun(Session& session, const SceneCfgDef& copy) {
  giveEnergy(session, -copy.energyConsumption);
  leaveTown(session);
  session.state<Run>().sceneId = copy.getSceneID();
}

}  // namespace practice
