// Which timed activities are open: the practice world keeps a fixed few, each open all day unless its row of the
// activities' table gives its hours, and tells a playing client as one opens or closes.

#include "practice_server/features/Activities.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string>

#include "common/Clock.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "practice_server/Feature.h"
#include "protocol/messages/Activity.h"

namespace practice {
namespace {

constexpr int kOpen = 1;
constexpr int kClosed = 0;

/// The world boss, the print copy, the pet match, the pet camp, the hired allies, the underground, the statue, the
/// mystical copies, the pet arena, the quiz, the pet trials, the guild's training and treasure fight, the gift catcher,
/// the tower and the real-time arena.
constexpr int kOpenActivities[] = {2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 19, 42, 43, 44, 65, 61};

/// "hh:mm" as minutes of the day; -1 for another text.
int minutesOf(const std::string& text) {
  int hour = 0;
  int minute = 0;
  return std::sscanf(text.c_str(), " %d:%d", &hour, &minute) == 2 ? hour * 60 + minute : -1;
}

/// Whether the windows of "12:00-14:00, 19:00-21:00" hold the minute of the day; true for a text without any.
bool windowsHold(const std::string& hours, int minute) {
  bool windowed = false;
  for (const std::string& window : StringTokenizer(hours, ",;")) {
    const std::size_t dash = window.find('-');
    const int begin = dash == std::string::npos ? -1 : minutesOf(window.substr(0, dash));
    const int end = dash == std::string::npos ? -1 : minutesOf(window.substr(dash + 1));
    if (begin < 0 || end < 0) continue;
    windowed = true;
    if (begin <= minute && minute < end) return true;
  }
  return !windowed;
}

int minuteOfDay() {
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 60 + local.tm_min;
}

bool openNow(int id, int minute) {
  if (std::find(std::begin(kOpenActivities), std::end(kOpenActivities), id) == std::end(kOpenActivities)) return false;
  const ActivityCfgDef* row = ActivityCfg::getCfg(id);
  return !row || windowsHold(row->time_info, minute);
}

/// What the client was last told of each activity, by its place in kOpenActivities.
struct Told {
  bool sent = false;
  bool open[std::size(kOpenActivities)] = {};
};

void listActivities(Session& session, const req_get_act_stats&) {
  ack_get_act_stats answer;
  answer.serverTime = static_cast<int>(Clock::now());
  Told& told = session.state<Told>();
  const int minute = minuteOfDay();
  for (std::size_t i = 0; i < std::size(kOpenActivities); ++i) {
    told.open[i] = openNow(kOpenActivities[i], minute);
    obj_actstat state;
    state.activityId = kOpenActivities[i];
    state.state = told.open[i] ? kOpen : kClosed;
    answer.states.push_back(state);
  }
  told.sent = true;
  session.send(answer);
}

/// An activity that opened or closed since the client was told.
void tellChanges(Session& session) {
  Told& told = session.state<Told>();
  if (!told.sent) return;
  const int minute = minuteOfDay();
  for (std::size_t i = 0; i < std::size(kOpenActivities); ++i) {
    const bool open = openNow(kOpenActivities[i], minute);
    if (open == told.open[i]) continue;
    told.open[i] = open;
    ack_update_act_stats notice;
    notice.activityId = kOpenActivities[i];
    notice.state = open ? kOpen : kClosed;
    session.send(notice);
  }
}

const Feature feature([](Routes& routes) {
  routes.on(listActivities);
  routes.onTick.push_back(tellChanges);
});

}  // namespace

bool isActivityOpen(int activityId) { return openNow(activityId, minuteOfDay()); }

}  // namespace practice
