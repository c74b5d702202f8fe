// The torture copy: once a day the keepers draw one of the table's copies for the character, who fights it alone
// against monsters or a shadow of the character, scaled to its strength. The fight is the client's; the server draws,
// takes the diamonds of a give-up, checks the copy entered and pays a won fight. What lasts is kept in
// character.saved["tortureCopy"]: today's drawn copy, the day of the last win, the days won in a row and the best
// battle force seen.

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "common/Random.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Copy.h"

namespace practice {
namespace {

enum Error { kRefused = 1, kAlreadyDrawn = 390, kNothingDrawn = 392, kTooFewDiamonds = 393 };

constexpr int kBonusPerDay = 5;  // percent on the character's values for each day won in a row
constexpr int kMostBonusDays = 10;
constexpr const char* kAwards[] = {"gold 800*1;item 103*2", "gold 1200*1;item 104*1"};

/// The fight under way; 0 for none.
struct Fight {
  int sceneId = 0;
};

Json::Value& savedOf(Character& character) { return character.saved["tortureCopy"]; }

/// Today's drawn copy, or 0.
int drawnCopy(const Character& character) {
  const Json::Value& saved = character.saved["tortureCopy"];
  return saved["drawnOn"].asInt() == today() ? saved["drawn"].asInt() : 0;
}

bool wonToday(const Character& character) { return character.saved["tortureCopy"]["wonOn"].asInt() == today(); }

/// Days won in a row; a day missed starts them again.
int daysInARow(const Character& character) {
  const Json::Value& saved = character.saved["tortureCopy"];
  return saved["wonOn"].asInt() >= today() - 1 ? saved["days"].asInt() : 0;
}

std::string awardOf(int copyId) {
  const auto& copies = TortureCopyCfg::copies;
  const auto at = std::find(copies.begin(), copies.end(), copyId);
  const std::size_t index = at == copies.end() ? 0 : static_cast<std::size_t>(at - copies.begin());
  return kAwards[index % std::size(kAwards)];
}

void sendInfo(Session& session, const req_torturecopy_info&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  saved["bestForce"] = std::max(saved["bestForce"].asInt(), battleForceOf(character));
  ack_torturecopy_info answer;
  answer.days = daysInARow(character);
  answer.sceneId = drawnCopy(character);
  // Today's trial won, and none to draw until tomorrow: told as a draw would be refused.
  if (answer.sceneId == 0 && wonToday(character)) answer.errorCode = kAlreadyDrawn;
  answer.valueFactor = 100 + kBonusPerDay * std::min(answer.days, kMostBonusDays);
  answer.awardText = answer.sceneId != 0 ? awardOf(answer.sceneId) : "gold 1*1";
  answer.shownNumber = static_cast<int>(TortureCopyCfg::copies.size());
  answer.marked = answer.days >= kMostBonusDays ? 1 : 0;
  session.send(answer);
}

void draw(Session& session, const req_random_torturecopy&) {
  Character& character = session.character();
  ack_random_torturecopy answer;
  const auto& copies = TortureCopyCfg::copies;
  if (drawnCopy(character) != 0 || wonToday(character)) {
    answer.errorCode = kAlreadyDrawn;
  } else if (copies.empty()) {
    answer.errorCode = kRefused;
  } else {
    answer.sceneId = copies[static_cast<std::size_t>(Random::below(static_cast<int>(copies.size())))];
    Json::Value& saved = savedOf(character);
    saved["drawn"] = answer.sceneId;
    saved["drawnOn"] = today();
  }
  session.send(answer);
}

void giveUp(Session& session, const req_cancel_torturecopy& request) {
  Character& character = session.character();
  ack_cancel_torturecopy answer;
  answer.sceneId = request.sceneId;
  if (drawnCopy(character) == 0 || drawnCopy(character) != request.sceneId) {
    answer.errorCode = kNothingDrawn;
  } else if (character.rmb < TortureCopyCfg::abandon_rmb_cost) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    giveRmb(session, -TortureCopyCfg::abandon_rmb_cost);
    savedOf(character)["drawn"] = 0;
  }
  session.send(answer);
}

/// A shadow of the character, a little weaker than it; the table's factors scale it further.
obj_roleBattleProp shadowOf(const Character& character) {
  obj_roleBattleProp shadow;
  shadow.roleId = 900000 + character.id;
  shadow.maxHp = static_cast<int>(maxHpOf(character) / 2);
  shadow.baseMaxHp = shadow.maxHp;
  shadow.attack = 10 + character.level * 3;
  shadow.defence = 5 + character.level;
  shadow.hit = 10;
  shadow.dodge = 5;
  shadow.crit = 5;
  shadow.battleForce = battleForceOf(character);
  return shadow;
}

void enter(Session& session, const req_enter_torturecopy& request) {
  const Character& character = session.character();
  const SceneCfgDef* copy = SceneCfg::getCfg(request.sceneId);
  ack_enter_torturecopy answer;
  answer.sceneId = request.sceneId;
  if (!copy || copy->getSceneType() != SceneType::TortureCopy || request.sceneId != drawnCopy(character)) {
    answer.errorCode = kRefused;
  } else {
    answer.opponent = shadowOf(character);
    answer.opponentName = "Shadow of " + character.name;
    answer.opponentLevel = character.level;
    answer.hpFactor = TortureCopyCfg::roleHpStrengthenFactor > 0 ? TortureCopyCfg::roleHpStrengthenFactor : 1;
    answer.propFactor = TortureCopyCfg::roleOtherStrengthenFactor > 0 ? TortureCopyCfg::roleOtherStrengthenFactor : 1;
    answer.monsterFactor = 1;
    answer.monsterLevel = character.level;
    if (session.state<Fight>().sceneId == 0) leaveTown(session);
    session.state<Fight>().sceneId = request.sceneId;
  }
  session.send(answer);
}

/// A win pays the copy's award and counts the day; a loss keeps the drawn copy for another try.
void finish(Session& session, const req_finish_torturecopy& request) {
  Character& character = session.character();
  const int sceneId = std::exchange(session.state<Fight>().sceneId, 0);
  ack_finish_torturecopy answer;
  if (sceneId != 0 && request.won != 0 && sceneId == request.sceneId) {
    answer.awardText = awardOf(sceneId);
    giveDrops(session, answer.awardText);
    Json::Value& saved = savedOf(character);
    saved["days"] = daysInARow(character) + 1;
    saved["wonOn"] = today();
    saved["drawn"] = 0;
    answer.won = 1;
  }
  session.send(answer);
  if (sceneId != 0) returnToTown(session);
}

void sendBestForce(Session& session, const req_maxBattleForceInHistory&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  saved["bestForce"] = std::max(saved["bestForce"].asInt(), battleForceOf(character));
  ack_maxBattleForceInHistory answer;
  answer.battleForce = saved["bestForce"].asInt();
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(sendInfo);
  routes.on(draw);
  routes.on(giveUp);
  routes.on(enter);
  routes.on(finish);
  routes.on(sendBestForce);
  routes.onLeave.push_back([](Session& session) { session.state<Fight>().sceneId = 0; });
});

}  // namespace
}  // namespace practice
