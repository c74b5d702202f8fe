// Which timed activities are open: the practice world keeps a fixed few open all day.

#include "common/Clock.h"
#include "practice_server/Feature.h"
#include "protocol/messages/Activity.h"

namespace practice {
namespace {

constexpr int kOpen = 1;

/// The world boss, the print copy, the pet match, the pet camp, the hired allies, the underground, the statue, the
/// mystical copies, the pet arena, the quiz, the pet trials, the guild's training and treasure fight, the gift catcher,
/// the tower and the real-time arena.
constexpr int kOpenActivities[] = {2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 19, 42, 43, 44, 65, 61};

void listActivities(Session& session, const req_get_act_stats&) {
  ack_get_act_stats answer;
  answer.serverTime = static_cast<int>(Clock::now());
  for (const int id : kOpenActivities) {
    obj_actstat state;
    state.activityId = id;
    state.state = kOpen;
    answer.states.push_back(state);
  }
  session.send(answer);
}

const Feature feature([](Routes& routes) { routes.on(listActivities); });

}  // namespace
}  // namespace practice
