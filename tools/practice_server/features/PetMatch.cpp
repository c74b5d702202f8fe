// The pet match: eight pets run a knockout bracket on the server's clock, and a character may back one of them, once
// a match, with gold or diamonds. A match begins when the character first looks at it: three minutes of wagers, a
// minute for each round, a minute of the champion, a minute before the next. The bracket follows from the match's
// number alone. What lasts is kept in character.saved["petMatch"]: the wager of the current match, whether its thief
// was hired, and (for a world that wants them) the names of the runners.

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "config/event/ActivityCfg.h"
#include "config/event/PetCasinoCfg.h"
#include "config/event/TypeNames.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Welfare.h"
#include "protocol/messages/PetArena.h"

namespace practice {
namespace {

enum Status { kRunning = 0 };
enum WagerError {
  kDone = 0,
  kClosed = 1,
  kWageredAlready = 2,
  kTooLittleGold = 3,
  kTooFewDiamonds = 4,
  kNoSuchPet = 5
};
enum ThiefError { kNotNow = 1, kHiredAlready = 2 };
enum Currency { kDiamonds = 1, kGold = 2 };
constexpr int kActivity = 5;  // the pet match's row of the activities' table

constexpr int kRunners = 8;
constexpr std::time_t kWagering = 180;
constexpr std::time_t kRound = 60;
constexpr int kRounds = 3;
constexpr std::time_t kChampionShown = 120;
constexpr std::time_t kMatchLength = kWagering + (kRounds - 1) * kRound + kChampionShown;
constexpr int kTemplates[] = {1, 2, 3};
constexpr const char* kNames[kRunners] = {"Ember", "Frost", "Hoot", "Blaze", "Nimbus", "Pebble", "Sable", "Zephyr"};
constexpr int kFirstPetId = 101;

/// When the first match of this session began.
struct MatchClock {
  std::time_t origin = 0;
};

struct Moment {
  int match = 0;           ///< the number of the match under way, from 0
  std::time_t into = 0;    ///< seconds since it began
  std::time_t begins = 0;  ///< when it began
};

Moment momentOf(Session& session) {
  MatchClock& clock = session.state<MatchClock>();
  const std::time_t now = Clock::now();
  if (clock.origin == 0) clock.origin = now;
  const std::time_t since = now - clock.origin;
  const int match = static_cast<int>(since / kMatchLength);
  return {match, since % kMatchLength, clock.origin + match * kMatchLength};
}

/// The rounds played: 0 while the wagers are open, 3 once the champion is known.
int roundsPlayed(std::time_t into) {
  if (into < kWagering) return 0;
  return static_cast<int>(std::min<std::time_t>((into - kWagering) / kRound + 1, kRounds));
}

int petIdOf(int runner) { return kFirstPetId + runner; }

/// The runners who reach each tier, by their place among the eight: every pair's winner follows from the match's
/// number.
std::vector<std::vector<int>> bracketOf(int match) {
  std::vector<std::vector<int>> tiers{{0, 1, 2, 3, 4, 5, 6, 7}};
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int>& last = tiers.back();
    std::vector<int> next;
    for (size_t pair = 0; pair + 1 < last.size(); pair += 2) {
      next.push_back((match + round + static_cast<int>(pair / 2)) % 2 == 0 ? last[pair] : last[pair + 1]);
    }
    tiers.push_back(next);
  }
  return tiers;
}

Json::Value& savedOf(Character& character) { return character.saved["petMatch"]; }

/// The wagers on a runner: a few from the other players, and the character's own.
int wagersOn(Character& character, const Moment& moment, int runner) {
  const Json::Value& wager = savedOf(character)["wager"];
  const bool mine = wager["match"].asInt() == moment.match && wager["pet"].asInt() == petIdOf(runner);
  return (runner * 7 + moment.match * 3) % 13 + (mine ? 1 : 0);
}

std::string tierText(Character& character, const Moment& moment, const std::vector<int>& runners) {
  std::string text;
  for (const int runner : runners) {
    if (!text.empty()) text += ';';
    text += std::to_string(petIdOf(runner)) + ':' + std::to_string(wagersOn(character, moment, runner));
  }
  return text;
}

/// Seconds to the end of each stage: the wait for the match (over at once: a match begins when the last one ends),
/// the first matches, the second, the final, and the champion's time before the next match. A stage that is over is
/// below 0, never 0 again, so that the client asks once as each ends.
std::vector<int> stageTimes(const Moment& moment) {
  const std::time_t ends[] = {0, kWagering, kWagering + kRound, kWagering + 2 * kRound, kMatchLength};
  std::vector<int> times;
  for (const std::time_t end : ends) {
    const std::time_t left = end - moment.into;
    times.push_back(left > 0 ? static_cast<int>(left) : -1);
  }
  return times;
}

void sendStatus(Session& session, const req_activity_pet_casino_status&) {
  Character& character = session.character();
  const Moment moment = momentOf(session);
  ack_activity_pet_casino_status answer;
  answer.errorCode = kRunning;
  const Json::Value& names = savedOf(character)["names"];
  for (int runner = 0; runner < kRunners; ++runner) {
    obj_casino_pet pet;
    pet.petId = petIdOf(runner);
    pet.templateId = kTemplates[runner % std::size(kTemplates)];
    pet.caption = runner < static_cast<int>(names.size()) ? names[runner].asString() : kNames[runner];
    pet.name = pet.caption;
    answer.pets.push_back(pet);
  }
  const std::vector<std::vector<int>> tiers = bracketOf(moment.match);
  for (int tier = 0; tier <= roundsPlayed(moment.into); ++tier) {
    answer.tierTexts.push_back(tierText(character, moment, tiers[static_cast<size_t>(tier)]));
  }
  const Json::Value& saved = savedOf(character);
  const Json::Value& wager = saved["wager"];
  if (wager["match"].asInt() == moment.match && wager.isMember("pet")) {
    answer.wagerPetId = wager["pet"].asInt();
    answer.wagerAmount = wager["amount"].asInt();
  }
  answer.thiefOffered = roundsPlayed(moment.into) >= 1 && saved["thief"].asInt() != moment.match + 1 ? 1 : 0;
  answer.stageSeconds = stageTimes(moment);
  session.send(answer);
}

int refusal(Session& session, const Moment& moment, const req_activity_pet_casino_wager& request) {
  Character& character = session.character();
  // Below the level of its row of the activities' table a character may watch, not wager.
  if (const ActivityCfgDef* row = ActivityCfg::getActivityData(kActivity); row && character.level < row->lvl) {
    return kClosed;
  }
  if (roundsPlayed(moment.into) > 0) return kClosed;
  const Json::Value& wager = savedOf(character)["wager"];
  if (wager["match"].asInt() == moment.match && wager.isMember("pet")) return kWageredAlready;
  if (request.petId < petIdOf(0) || request.petId > petIdOf(kRunners - 1)) return kNoSuchPet;
  const tagActivityPetCosinoCfg* table = ActivityPetCosinoCfgMgr::getcfg();
  const ActivityPetCosinoWagerLevel* row = table ? table->getWager(character.level) : nullptr;
  const std::vector<int>* amounts = !row ? nullptr : request.currency == kGold ? &row->gold : &row->rmb;
  if (!amounts || request.currency < kDiamonds || request.currency > kGold ||
      std::find(amounts->begin(), amounts->end(), request.amount) == amounts->end() || request.amount <= 0) {
    return kClosed;
  }
  if (request.currency == kGold && character.gold < request.amount) return kTooLittleGold;
  if (request.currency == kDiamonds && character.rmb < request.amount) return kTooFewDiamonds;
  return kDone;
}

void wager(Session& session, const req_activity_pet_casino_wager& request) {
  const Moment moment = momentOf(session);
  ack_activity_pet_casino_wager answer;
  answer.errorCode = refusal(session, moment, request);
  answer.petId = request.petId;
  answer.amount = request.amount;
  if (answer.errorCode == kDone) {
    if (request.currency == kGold) giveGold(session, -request.amount);
    if (request.currency == kDiamonds) giveRmb(session, -request.amount);
    Json::Value& saved = savedOf(session.character())["wager"];
    saved["match"] = moment.match;
    saved["pet"] = request.petId;
    saved["amount"] = request.amount;
    saved["currency"] = request.currency;
  }
  session.send(answer);
  if (answer.errorCode == kDone) countScheduleActivity(session, getDailyScheduleTypeByName("petMatch"));
}

void hireThief(Session& session, const req_activity_pet_casino_thief&) {
  const Moment moment = momentOf(session);
  Json::Value& saved = savedOf(session.character());
  ack_activity_pet_casino_thief answer;
  if (roundsPlayed(moment.into) == 0) {
    answer.errorCode = kNotNow;
  } else if (saved["thief"].asInt() == moment.match + 1) {
    answer.errorCode = kHiredAlready;
  } else {
    saved["thief"] = moment.match + 1;
  }
  session.send(answer);
}

void sendHistory(Session& session, const req_activity_pet_casino_current_history&) {
  const Moment moment = momentOf(session);
  ack_activity_pet_casino_current_history answer;
  answer.history = tierText(session.character(), moment, bracketOf(moment.match).front());
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(sendStatus);
  routes.on(wager);
  routes.on(hireThief);
  routes.on(sendHistory);
});

}  // namespace
}  // namespace practice
