// Signs of life: the link check, and the server's clock, whose silence the client takes for a lost link.

#include "protocol/messages/Link.h"
#include "common/Clock.h"
#include "practice_server/Feature.h"

namespace practice {
namespace {

/// In seconds; the client allows 63.
constexpr double kClockInterval = 30;

struct ClockState {
  double sentAt = 0;
};

void sendClock(Session& session) {
  syn_server_time notice;
  notice.serverTime = static_cast<int>(Clock::now());
  session.send(notice);
  session.state<ClockState>().sentAt = Clock::monotonicSeconds();
}

void repeatClock(Session& session) {
  if (Clock::monotonicSeconds() - session.state<ClockState>().sentAt >= kClockInterval) sendClock(session);
}

void answerLinkCheck(Session& session, const req_linkStateCheck&) { session.send(ack_linkStateCheck()); }

const Feature kLink([](Routes& routes) {
  routes.on(answerLinkCheck, Sender::Anyone);
  routes.onEnter.push_back(sendClock);
  routes.onTick.push_back(repeatClock);
});

}  // namespace
}  // namespace practice
