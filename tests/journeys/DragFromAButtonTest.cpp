// Buttons that ride on something a finger scrolls or turns: a press on one that drags it along and lifts on the button
// again scrolls and takes nothing, nor says why the button is grey; a plain tap of the same button still answers.

#include <functional>
#include <ostream>
#include <tuple>

#include <fmt/core.h>

#include "common/MultiLanguageAdapter.h"
#include "engine/widgets/TableView.h"
#include "features/charge/MonthCardUI.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "protocol/messages/Charge.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kClaimButton = 2001;
constexpr int kDailyQuestType = 4;
constexpr int kTextDayToCome = 66334;

engine::TableView* monthDays() { return uiMgr().find<MonthCardUI>()->table()->tableView(); }

engine::Node* dayTake(int dayIndex) { return test::findByTags(*monthDays()->getContainer(), {dayIndex, kClaimButton}); }

struct Ride {
  const char* name;
  /// Opens the screen from the town by taps.
  std::function<void(Journey&)> open;
  std::function<engine::Node*()> button;
  /// Where the finger goes from the button.
  engine::Point way;
  /// What the drag moves: an offset or a page.
  std::function<float()> moved;
  /// Grows by what a tap of the button does: a request sent, a tip shown, a screen opened.
  std::function<int(Journey&)> answered;
  /// Brings the button back under a tap after the drag, by taps; nothing where it stays in sight.
  std::function<void(Journey&)> back;
};

void PrintTo(const Ride& ride, std::ostream* out) { *out << ride.name; }

void openMonthCard(Journey& journey) {
  press(journey, "onMenuItemMonthCardClicked");
  journey.waitUntil([] { return uiMgr().find<MonthCardUI>() != nullptr; }, "the month card");
  journey.waitForAnswers();
}

const Ride kRides[] = {
    {"MonthCardTake",
     openMonthCard,
     [] { return dayTake(1001); },
     {0, 60},
     [] { return monthDays()->getContentOffset().y; },
     [](Journey& journey) {
       return static_cast<int>(journey.server().received<req_month_recharge_get_award>().size());
     },
     nullptr},
    {"MonthCardGreyTake",
     openMonthCard,
     [] { return dayTake(1002); },
     {0, 60},
     [] { return monthDays()->getContentOffset().y; },
     [](Journey& journey) { return journey.shows(localText(kTextDayToCome)) ? 1 : 0; },
     nullptr},
    {"ScheduleGo",
     [](Journey& journey) {
       press(journey, "onMenuItemDailyScheduleClicked");
       journey.waitUntil([] { return uiMgr().find<DailyScheduleUI>() != nullptr; }, "the daily schedule");
       journey.waitForAnswers();
     },
     [] { return test::findByHandler(*uiMgr().find<DailyScheduleUI>(), "onMenuItemClicked", kDailyQuestType); },
     {-500, 0},
     [] { return static_cast<float>(uiMgr().find<DailyScheduleUI>()->currentPage()); },
     [](Journey&) { return uiMgr().find<DailyTaskUI>() != nullptr ? 1 : 0; },
     [](Journey& journey) { press(journey, "onMenuItemLeftClicked"); }},
};

class DragFromAButton : public Journey, public WithParamInterface<std::tuple<Ride, engine::Size>> {};

TEST_P(DragFromAButton, ScrollsAndTakesNothingWhileATapStillAnswers) {
  const auto& [ride, window] = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  ride.open(*this);
  engine::Node* button = ride.button();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(test::isOnScreen(*button));

  // The finger comes down on the button, carries it along, rests, and lifts where the button has come with it.
  const float before = ride.moved();
  const int answers = ride.answered(*this);
  const engine::Point from = button->getWorldPosition();
  constexpr int kSteps = 8;
  stage().touchDown(from);
  stage().step();
  for (int step = 1; step <= kSteps; ++step) {
    stage().touchMove(from + ride.way * (static_cast<float>(step) / kSteps));
    stage().step();
  }
  stage().run(0.3f);
  stage().touchUp(from + ride.way);
  stage().run(1);
  waitForAnswers();
  EXPECT_NE(ride.moved(), before) << "the drag scrolls";
  EXPECT_EQ(ride.answered(*this), answers) << "the drag is no tap";

  if (ride.back) ride.back(*this);
  stage().run(1);
  button = ride.button();
  ASSERT_NE(button, nullptr);
  stage().tap(*button);
  stage().run(0.5f);
  waitForAnswers();
  EXPECT_EQ(ride.answered(*this), answers + 1) << "a plain tap answers";
}

INSTANTIATE_TEST_SUITE_P(Screens, DragFromAButton,
                         Combine(ValuesIn(kRides), Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const TestParamInfo<std::tuple<Ride, engine::Size>>& info) {
                           return test::sizeName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
