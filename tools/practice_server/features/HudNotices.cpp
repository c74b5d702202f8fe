// The notices that the world sends a player unasked, which wait on the town HUD: on the hour, a hero of another
// server wakes the player's boss, if it sleeps.

#include <ctime>

#include "common/Clock.h"
#include "practice_server/Feature.h"
#include "practice_server/features/WakeBoss.h"

namespace practice {
namespace {

constexpr std::time_t kSecondsPerHour = 60 * 60;

/// The hour of the server's clock at which this session last looked.
struct NoticeHour {
  std::time_t hour = -1;
};

void lookAtTheHour(Session& session) {
  NoticeHour& seen = session.state<NoticeHour>();
  const std::time_t hour = Clock::now() / kSecondsPerHour;
  if (seen.hour < 0) seen.hour = hour;
  if (hour == seen.hour) return;
  seen.hour = hour;
  wakeBossByAnother(session);
}

const Feature feature([](Routes& routes) { routes.onTick.push_back(lookAtTheHour); });

}  // namespace
}  // namespace practice
