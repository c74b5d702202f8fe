// The free awards of every day: the queen's blessing of energy at fixed hours.

#include <algorithm>
#include <string>

#include "common/Clock.h"
#include "config/event/QueenBlessCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Award.h"

namespace practice {
namespace {

enum BlessingError { kNoBlessingNow = 1, kCollectedAlready = 2 };

/// Today's collected periods, forgotten when a new day begins.
Json::Value& blessingsOf(Character& character) {
  Json::Value& saved = character.saved["welfare"]["blessing"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["collected"] = Json::arrayValue;
  }
  return saved["collected"];
}

bool isCollected(const Json::Value& collected, int period) {
  return std::ranges::any_of(collected, [&](const Json::Value& id) { return id.asInt() == period; });
}

/// The period of now, if it has not been collected today.
const QueenBlessTimeItem* waitingBlessing(Character& character) {
  const QueenBlessTimeItem* period = QueenBlessCfg::isDuringTime(Clock::now());
  if (!period || isCollected(blessingsOf(character), period->id)) return nullptr;
  return period;
}

int energyOf(const QueenBlessTimeItem& period) { return period.award_fats.empty() ? 0 : period.award_fats.front(); }

void sendBlessingStatus(Session& session) {
  ack_daily_get_fat_status answer;
  const QueenBlessTimeItem* waiting = waitingBlessing(session.character());
  answer.status = waiting ? 1 : 0;
  answer.fat = waiting ? energyOf(*waiting) : 0;
  for (const Json::Value& id : blessingsOf(session.character())) {
    if (!answer.collectedPeriods.empty()) answer.collectedPeriods += ";";
    answer.collectedPeriods += id.asString();
  }
  session.send(answer);
}

void blessingStatus(Session& session, const req_daily_get_fat_status&) { sendBlessingStatus(session); }

void collectBlessing(Session& session, const req_daily_get_fat&) {
  Character& character = session.character();
  const QueenBlessTimeItem* period = QueenBlessCfg::isDuringTime(Clock::now());
  if (!period) return session.answer<ack_daily_get_fat>(kNoBlessingNow);
  if (isCollected(blessingsOf(character), period->id)) return session.answer<ack_daily_get_fat>(kCollectedAlready);
  blessingsOf(character).append(period->id);
  giveEnergy(session, energyOf(*period));
  session.answer<ack_daily_get_fat>();
}

const Feature feature([](Routes& routes) {
  routes.on(blessingStatus);
  routes.on(collectBlessing);
});

}  // namespace
}  // namespace practice
