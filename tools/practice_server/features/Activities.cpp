// Which timed activities are open: the practice world keeps a fixed few, each open all day and every day unless its
// row of the activities' table names its days or gives its hours, and tells a playing client as one opens or closes.
// The row's text is what the hub, the schedule and a refusal show the player, so all of them say what the server does.

#include "practice_server/features/Activities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>

#include "common/Clock.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "practice_server/Feature.h"
#include "protocol/messages/Activity.h"

namespace practice {
namespace {

constexpr int kOpen = 1;
constexpr int kClosed = 0;

/// The pet dungeons, the world boss, the print copy, the pet match, the pet camp, the hired allies, the underground,
/// the statue, the mystical copies, the pet arena, the quiz, the hall of fame, the pet trials, the guild's training and
/// treasure fight, the gift catcher, the tower, the real-time arena and the friend dungeons.
constexpr int kOpenActivities[] = {1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 19, 42, 43, 44, 65, 61, 6};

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

constexpr std::array<const char*, 7> kDayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                  "thursday", "friday", "saturday"};  // by std::tm's tm_wday
constexpr unsigned kEveryDay = (1U << kDayNames.size()) - 1;

/// The days that "Monday, Wednesday, Friday" or "Sat and Sun, 21:00" names, whole or by their first three letters, as
/// bits by std::tm's tm_wday; every day for a text that names none.
unsigned daysOf(const std::string& text) {
  unsigned days = 0;
  std::string word;
  const auto take = [&] {
    for (std::size_t day = 0; day < kDayNames.size(); ++day) {
      const std::string_view name = kDayNames[day];
      if (word == name || (word.size() == 3 && name.starts_with(word))) days |= 1U << day;
    }
    word.clear();
  };
  for (const char letter : text) {
    if (std::isalpha(static_cast<unsigned char>(letter))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else {
      take();
    }
  }
  take();
  return days != 0 ? days : kEveryDay;
}

std::tm localNow() {
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

bool openNow(int id, const std::tm& local) {
  if (std::find(std::begin(kOpenActivities), std::end(kOpenActivities), id) == std::end(kOpenActivities)) return false;
  const ActivityCfgDef* row = ActivityCfg::getCfg(id);
  if (!row) return true;
  return (daysOf(row->time_info) & (1U << local.tm_wday)) != 0 &&
         windowsHold(row->time_info, local.tm_hour * 60 + local.tm_min);
}

/// What the client was last told of each activity, by its place in kOpenActivities.
struct Told {
  bool sent = false;
  bool open[std::size(kOpenActivities)] = {};
  /// The minute, since the epoch, at which the client was last told or the changes last looked for: an activity opens
  /// and closes on the minute, so a tick within the same minute has nothing to tell.
  std::time_t minute = -1;
};

std::time_t minuteOf(std::time_t time) { return time / 60; }

void listActivities(Session& session, const req_get_act_stats&) {
  ack_get_act_stats answer;
  answer.serverTime = static_cast<int>(Clock::now());
  Told& told = session.state<Told>();
  const std::tm local = localNow();
  for (std::size_t i = 0; i < std::size(kOpenActivities); ++i) {
    told.open[i] = openNow(kOpenActivities[i], local);
    obj_actstat state;
    state.activityId = kOpenActivities[i];
    state.state = told.open[i] ? kOpen : kClosed;
    answer.states.push_back(state);
  }
  told.sent = true;
  told.minute = minuteOf(Clock::now());
  session.send(answer);
}

/// An activity that opened or closed since the client was told.
void tellChanges(Session& session) {
  Told& told = session.state<Told>();
  if (!told.sent) return;
  const std::time_t minute = minuteOf(Clock::now());
  if (minute == told.minute) return;
  told.minute = minute;
  const std::tm local = localNow();
  for (std::size_t i = 0; i < std::size(kOpenActivities); ++i) {
    const bool open = openNow(kOpenActivities[i], local);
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

bool isActivityOpen(int activityId) { return openNow(activityId, localNow()); }

}  // namespace practice
