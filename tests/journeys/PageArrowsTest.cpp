// A screen's page arrows lead only to pages there are: the one back goes on the first page, the one on at the last,
// and each comes back as soon as a page turns away from its end.

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <fmt/core.h>

#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/charge/ChargeActivityUI.h"
#include "features/charge/FirstChargeUI.h"
#include "features/charge/VipUI.h"
#include "features/constellation/StarUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/kingswar/KingsWarsUI.h"
#include "features/welfare/LoginAwardUI.h"
#include "protocol/records/Shop.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

struct PagedScreen {
  const char* name;
  std::function<void(Journey&)> open;
  std::function<engine::Node*()> screen;
  const char* back;
  const char* on;
  int pages;
  std::function<int()> page;  ///< from 1

  friend std::ostream& operator<<(std::ostream& out, const PagedScreen& paged) { return out << paged.name; }
};

/// A screen that a button of the HUD opens, and the screen while it shows.
template <class Screen>
std::function<void(Journey&)> openedBy(const char* handler, const char* what) {
  return [handler, what](Journey& journey) {
    press(journey, handler);
    journey.waitUntil([] { return uiMgr().find<Screen>() != nullptr; }, what);
  };
}

template <class Screen>
engine::Node* shown() {
  return uiMgr().find<Screen>();
}

constexpr float kStarPageWidth = 820;

const PagedScreen kScreens[] = {
    {"Schedule", openedBy<DailyScheduleUI>("onMenuItemDailyScheduleClicked", "the daily schedule"),
     shown<DailyScheduleUI>, "onMenuItemLeftClicked", "onMenuItemRightClicked", 2,
     [] { return uiMgr().find<DailyScheduleUI>()->currentPage() + 1; }},
    {"GrowthAwards",
     [](Journey& journey) {
       press(journey, "onMenuItemAwardClicked");
       journey.waitUntil([] { return uiMgr().find<LoginAwardUI>() != nullptr; }, "the award centre");
       press(journey, "onMenuItemRoleAwardClicked");
     },
     [] { return static_cast<engine::Node*>(uiMgr().find<LoginAwardUI>()); }, "onMenuItemPreClicked",
     "onMenuItemNextClicked", 3,
     [] {
       return std::stoi(test::textAt(*uiMgr().find<LoginAwardUI>(), {1300, 1302}));
     }},
    {"Constellations",
     [](Journey& journey) {
       journey.tapHandler("onMenuItemHandClicked");
       journey.stage().run(0.5f);
       press(journey, "onMenuItemStarUPClicked");
       journey.waitUntil([] { return uiMgr().find<StarUI>() && uiMgr().find<StarUI>()->listView(); },
                         "the constellations");
     },
     [] { return static_cast<engine::Node*>(uiMgr().find<StarUI>()); }, "onMenuItemPreClicked", "onMenuItemNextClicked",
     2,
     [] { return 1 + static_cast<int>(-uiMgr().find<StarUI>()->listView()->getContentOffset().x / kStarPageWidth); }},
    {"Vip", openedBy<VipUI>("onMenuItemVipClicked", "the VIP screen"), shown<VipUI>, "onMenuItemLeftClicked",
     "onMenuItemRightClicked", 5, [] { return uiMgr().find<VipUI>()->currentPage(); }},
    {"ActivityHub", openedBy<ActivityUI>("onMenuItemActivityClicked", "the activity hub"), shown<ActivityUI>,
     "onMenuItemLeftClicked", "onMenuItemRightClicked", 3, [] { return uiMgr().find<ActivityUI>()->currentPage(); }},
    {"Trials",
     [](Journey& journey) {
       press(journey, "OnMenuItemEquipPetclicked");
       journey.waitUntil(
           [] {
             const auto* trials = uiMgr().find<OrdinaryActivityUI>();
             return trials && trials->container() && trials->container()->getParent();
           },
           "the trials' grid");
     },
     [] { return static_cast<engine::Node*>(uiMgr().find<OrdinaryActivityUI>()); }, "onMenuItemLeftClicked",
     "onMenuItemRightClicked", 2, [] { return uiMgr().find<OrdinaryActivityUI>()->currentPage(); }},
    {"VipGifts", openedBy<FirstChargeUI>("onMenuItemVipBagClicked", "the VIP gifts"), shown<FirstChargeUI>,
     "onMenuItemLeftClicked", "onMenuItemRightClicked", 5, [] { return uiMgr().find<FirstChargeUI>()->page() + 1; }},
    {"GroupBuy", openedBy<ChargeActivityUI>("onMenuItemChargeActClicked", "the offers"), shown<ChargeActivityUI>,
     "onMenuItemPreClicked", "onMenuItemNextClicked", 2,
     [] { return uiMgr().find<ChargeActivityUI>()->getCurPageAward() + 1; }},
    {"KingsWar",  // a single war: one page, and no arrow at all
     [](Journey& journey) {
       constexpr int kKingsWar = 45;
       press(journey, "OnMenuItemEquipPetclicked");
       journey.waitUntil(
           [] { return uiMgr().find<OrdinaryActivityUI>() && uiMgr().find<OrdinaryActivityUI>()->container(); },
           "the trials' grid");
       if (!test::findByHandler(*uiMgr().find<OrdinaryActivityUI>(), "onDescAwardTouchUpInsideClicked", kKingsWar)) {
         press(journey, "onMenuItemRightClicked");
       }
       press(journey, "onDescAwardTouchUpInsideClicked", kKingsWar);
       press(journey, "onMenuItemGoToActivityClicked");
       journey.waitUntil([] { return uiMgr().find<KingsWarsUI>() != nullptr; }, "the kings' war");
     },
     [] { return static_cast<engine::Node*>(uiMgr().find<KingsWarsUI>()); }, "onMenuItemPreClicked",
     "onMenuItemNextClicked", 1, [] { return uiMgr().find<KingsWarsUI>()->currentPage(); }},
};

class PageArrows : public Journey, public WithParamInterface<std::tuple<PagedScreen, engine::Size>> {
 protected:
  /// The arrow as a player sees it: null when it is not on the screen.
  engine::Node* shown(const char* handler) {
    engine::Node* arrow = test::findByHandler(*std::get<0>(GetParam()).screen(), handler);
    return arrow && test::isOnScreen(*arrow) ? arrow : nullptr;
  }
};

TEST_P(PageArrows, LeadOnlyToPagesThereAre) {
  const auto& [paged, window] = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  paged.open(*this);
  waitForAnswers();
  stage().run(0.5f);

  // Forth to the last page by the arrow on, then back to the first by the arrow back.
  for (int page = 1; page <= paged.pages; ++page) {
    SCOPED_TRACE(fmt::format("page {} of {}", page, paged.pages));
    ASSERT_EQ(paged.page(), page);
    EXPECT_EQ(shown(paged.back) != nullptr, page > 1);
    engine::Node* on = shown(paged.on);
    EXPECT_EQ(on != nullptr, page < paged.pages);
    if (!on) break;
    stage().tap(*on);
    stage().run(0.5f);
  }
  ASSERT_EQ(paged.page(), paged.pages);
  stage().savePng(fmt::format("page-arrows/{}-last-{}.png", paged.name, static_cast<int>(window.width)));
  for (int page = paged.pages; page > 1; --page) {
    engine::Node* back = shown(paged.back);
    ASSERT_NE(back, nullptr) << "page " << page;
    stage().tap(*back);
    stage().run(0.5f);
    EXPECT_EQ(paged.page(), page - 1);
    EXPECT_NE(shown(paged.on), nullptr) << "page " << page - 1;
  }
  EXPECT_EQ(shown(paged.back), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageArrows,
                         Combine(ValuesIn(kScreens), Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const TestParamInfo<std::tuple<PagedScreen, engine::Size>>& info) {
                           return fmt::format("{}At{}", std::get<0>(info.param).name,
                                              static_cast<int>(std::get<1>(info.param).width));
                         });

}  // namespace
