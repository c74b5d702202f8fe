// A screen's page arrows lead only to pages there are: the one back goes on the first page, the one on at the last,
// and each comes back as soon as a page turns away from its end.

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceUI.h"
#include "features/charge/ChargeActivityUI.h"
#include "features/charge/FirstChargeUI.h"
#include "features/charge/VipUI.h"
#include "features/constellation/StarUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/guild/GuildUI.h"
#include "features/guildactivity/GuildShop.h"
#include "features/kingswar/KingsWarsUI.h"
#include "features/merchant/HelperUI.h"
#include "features/merchant/TicketActivityUI.h"
#include "features/teamcopy/RoomLobby.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "features/welfare/LoginAwardUI.h"
#include "features/wing/WingUI.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "features/zodiac/ZodiacStoreUI.h"
#include "practice_server/features/Bag.h"
#include "protocol/records/Shop.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PagedScrollViews.h"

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
  std::function<int()> page;                              ///< from 1
  std::function<void(practice::Character&)> outfit = {};  ///< what the hero has besides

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

/// From the HUD's grid of feature buttons.
template <class Screen>
std::function<void(Journey&)> openedFromTheGrid(const char* handler, const char* what) {
  return [handler, what](Journey& journey) {
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(0.5f);
    openedBy<Screen>(handler, what)(journey);
  };
}

/// The alliance screen, then its tab; the bonds' page and the ranks' page have arrows of the same names.
std::function<void(Journey&)> allianceTab(const char* tab) {
  return [tab](Journey& journey) {
    openedFromTheGrid<AllianceUI>("onMenuItemAllianceSysClicked", "the alliance")(journey);
    journey.waitForAnswers();
    if (tab) press(journey, tab);
  };
}

template <int kPage>
engine::Node* alliancePage() {
  return test::findByTags(*uiMgr().find<AllianceUI>(), {kPage});
}

/// The page that the "n/m" under a list of the alliance says.
template <int kPage, int kNumbers>
int alliancePageNumber() {
  return std::stoi(test::textAt(*alliancePage<kPage>(), {kNumbers, 100, 1}));
}

/// A room's lobby, at its list of rooms, from the trials.
template <class Lobby>
std::function<void(Journey&)> roomList(int activity, const char* what) {
  return [activity, what](Journey& journey) {
    press(journey, "OnMenuItemEquipPetclicked");
    journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
    journey.stage().step(2);
    if (!test::findByHandler(*uiMgr().find<OrdinaryActivityUI>(), "onDescAwardTouchUpInsideClicked", activity)) {
      press(journey, "onMenuItemRightClicked");
      journey.stage().run(0.5f);
    }
    press(journey, "onDescAwardTouchUpInsideClicked", activity);
    press(journey, "onMenuItemGoToActivityClicked");
    journey.waitUntil(
        [] { return uiMgr().find<Lobby>() && uiMgr().find<Lobby>()->getOperateMdle() == RoomLobby::kRoomList; }, what);
    journey.waitForAnswers();
  };
}

/// The copy cards of a room's lobby, as a player makes a room.
template <class Lobby>
std::function<void(Journey&)> copyChoice(int activity, const char* what) {
  return [activity, what](Journey& journey) {
    roomList<Lobby>(activity, what)(journey);
    journey.tapHandler("onMenuItemCreateRoomClick");
    journey.waitUntil([] { return uiMgr().find<Lobby>()->getOperateMdle() == RoomLobby::kCopyChoice; }, what);
    journey.waitForAnswers();
  };
}

constexpr int kTeamCopies = 11;  // the trials' activity of the team copies
constexpr int kZodiacs = 41;
constexpr int kSealedWoodsPass = 907;

/// One of the wing screen's paged lists, which carries its own arrows.
template <ScrollViewBase* (WingUI::*kList)() const>
engine::Node* wingList() {
  return (uiMgr().find<WingUI>()->*kList)();
}

template <ScrollViewBase* (WingUI::*kList)() const>
int wingListPage() {
  return (uiMgr().find<WingUI>()->*kList)()->getCurrentPage();
}

/// Both wings of the table owned; the first of them has two colours.
void ownsBothWings(practice::Character& character) {
  character.saved["wings"]["owned"]["1"]["star"] = 0;
  character.saved["wings"]["owned"]["2"]["star"] = 0;
}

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
    {"AllianceBonds",  // no ally yet: one page
     allianceTab(nullptr), alliancePage<3000>, "onAlliancePageUpClicked", "onAlliancePageDownClicked", 1,
     alliancePageNumber<3000, 3005>},
    {"AllianceRanks",  // seven players: one full page
     allianceTab("onMenuItemAllianceRankClicked"), alliancePage<5000>, "onAlliancePageUpClicked",
     "onAlliancePageDownClicked", 1, alliancePageNumber<5000, 5005>},
    {"AllianceMosaic", allianceTab("onMenuItemOathOfAllianceClicked"), shown<AllianceUI>,
     "onCoalitionMosaicLeftClicked", "onCoalitionMosaicRightClicked", 1,
     [] { return uiMgr().find<AllianceUI>()->mosaicPage(); }},
    {"TeamCopies",  // a single copy: one page
     copyChoice<SyncTeamCopyUI>(kTeamCopies, "the team copies' cards"), shown<SyncTeamCopyUI>,
     "onMenuItemPageLeftClick", "onMenuItemPageRightClick", 1,
     [] { return uiMgr().find<SyncTeamCopyUI>()->currentPage(); }},
    {"Zodiacs",  // a single zodiac: one page
     copyChoice<ZodiacCopyUI>(kZodiacs, "the zodiacs' cards"), shown<ZodiacCopyUI>, "onMenuItemPageLeftClick",
     "onMenuItemPageRightClick", 1, [] { return uiMgr().find<ZodiacCopyUI>()->currentPage(); }},
    {"Helper", openedBy<HelperUI>("onMenuItemHelperClicked", "the helper"), shown<HelperUI>, "onMenuItemPreClicked",
     "onMenuItemNextClicked", 2, [] { return uiMgr().find<HelperUI>()->menuPage(); }},
    {"GuildActivities",  // three activities: one page
     [](Journey& journey) {
       test::foundGuild(journey, "Oakheart");
       press(journey, "onGuildActivityClicked");
     },
     shown<GuildUI>, "onActivityLeftClicked", "onActivityRightClicked", 1,
     [] { return uiMgr().find<GuildUI>()->activityPage(); },
     [](practice::Character& character) { character.gold = 50000; }},
    {"Tickets",  // two copies of a ticket: one page
     [](Journey& journey) {
       constexpr int kShops = 5;  // the helper's topic
       openedBy<HelperUI>("onMenuItemHelperClicked", "the helper")(journey);
       press(journey, "onMenuItemNextClicked");
       press(journey, "onReceiveTouchUpInsideClicked", 2000 + kShops);
       journey.waitUntil([] { return uiMgr().find<HelperUI>()->contentCount() > 0; }, "the helper's shops");
       journey.tapText("The Sealed Woods");
       journey.waitUntil([] { return uiMgr().find<TicketActivityUI>() != nullptr; }, "the limited copies");
     },
     shown<TicketActivityUI>, "onMenuItemLeftClicked", "onMenuItemRightClicked", 1,
     [] { return uiMgr().find<TicketActivityUI>()->currentPage(); },
     [](practice::Character& character) {
       practice::fillBag(character, {{kSealedWoodsPass, 1}});
       character.energy = 100;  // a held count of three figures, on the lower corner brackets' line
     }},
    {"WingList",  // two wings: one page
     openedFromTheGrid<WingUI>("onMenuItemWingsClicked", "the wings"), wingList<&WingUI::allWingsView>,
     ScrollViewBase::kArrowBack, ScrollViewBase::kArrowOn, 1, wingListPage<&WingUI::allWingsView>, ownsBothWings},
    {"WingColours",  // two colours: one page
     openedFromTheGrid<WingUI>("onMenuItemWingsClicked", "the wings"), wingList<&WingUI::colourView>,
     ScrollViewBase::kArrowBack, ScrollViewBase::kArrowOn, 1, wingListPage<&WingUI::colourView>, ownsBothWings},
    {"ZodiacStore",  // three goods, one of them sold out: one page
     [](Journey& journey) {
       constexpr int kStoreTab = 1001;
       roomList<ZodiacCopyUI>(kZodiacs, "the zodiacs' rooms")(journey);
       press(journey, "onMenuItemPropertyClicked", kStoreTab);
       journey.waitUntil([] { return uiMgr().find<ZodiacStoreUI>() && uiMgr().find<ZodiacStoreUI>()->goodsView(); },
                         "the zodiac store");
     },
     shown<ZodiacStoreUI>, ScrollViewBase::kArrowBack, ScrollViewBase::kArrowOn, 1,
     [] { return uiMgr().find<ZodiacStoreUI>()->goodsView()->getCurrentPage(); },
     [](practice::Character& character) {
       constexpr Json::Int64 kNotRestockedSoon = 4102444800;  // 2100
       Json::Value& stock = character.saved["zodiacStore"];
       for (const int goods : {101, 103, 104}) stock["goods"].append(goods);
       stock["bought"].append(103);
       stock["refreshAt"] = kNotRestockedSoon;
     }},
    {"GuildShop",  // a new guild's three goods drawn and the table's four others: two pages
     [](Journey& journey) {
       test::foundGuild(journey, "Oakheart");
       press(journey, "onMenuItemShopClick");
       journey.waitUntil([] { return uiMgr().find<GuildShop>() && uiMgr().find<GuildShop>()->scrollView(); },
                         "the guild shop's goods");
     },
     shown<GuildShop>, "onMenuItemLeftClick", "onMenuItemRightClick", 2,
     [] { return uiMgr().find<GuildShop>()->getCurPage(); },
     [](practice::Character& character) { character.gold = 50000; }},
};

/// The row's screen opened by taps in `window`, for a hero of level 30 fitted out as the row asks, its answers in.
void openByTaps(Journey& journey, const PagedScreen& paged, engine::Size window) {
  journey.setWindowSize(window);
  journey.addCharacter({.name = "Robin", .level = 30}, paged.outfit);
  journey.enterTown();
  paged.open(journey);
  journey.waitForAnswers();
  journey.stage().run(0.5f);
}

class PageArrows : public Journey, public WithParamInterface<std::tuple<PagedScreen, engine::Size>> {
 protected:
  /// The arrow as a player sees it: null when it is not on the screen.
  engine::Node* shown(const char* handler) {
    engine::Node& screen = *std::get<0>(GetParam()).screen();
    engine::Node* arrow = test::findByHandler(screen, handler);
    return arrow && test::isOnScreen(*arrow) ? arrow : nullptr;
  }
};

TEST_P(PageArrows, LeadOnlyToPagesThereAre) {
  const auto& [paged, window] = GetParam();
  openByTaps(*this, paged, window);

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
                           return test::sizeName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

/// The arrows of a screen as they stand, shown or not: the arrow back waits hidden on the first page.
std::vector<engine::Node*> arrowsOf(engine::Node& screen, const PagedScreen& paged) {
  std::vector<engine::Node*> arrows;
  for (const char* handler : {paged.back, paged.on}) {
    for (engine::Node* node : test::allNodes(screen)) {
      const auto* item = dynamic_cast<engine::MenuItem*>(node);
      if (item && item->getHandlerName() == handler) arrows.push_back(node);
    }
  }
  return arrows;
}

const PagedScreen& pagedScreen(const char* name) {
  return *std::ranges::find_if(kScreens, [name](const PagedScreen& paged) { return std::string(paged.name) == name; });
}

// The arrows stand inside the gilt of the window's frame at both sizes: the constellations' arrow on lay across the
// frame's right border in the narrow window, the helper's up arrow on its top border, and the VIP screen's arrow on
// across its right border.
TEST_F(Journey, PageArrowsLieInsideTheFrameOfTheWindow) {
  constexpr float kGilt = 20;  // the frame's drawn border
  addCharacter({.name = "Robin", .level = 30});
  for (const char* name : {"Constellations", "Helper", "Vip"}) {
    const PagedScreen& paged = pagedScreen(name);
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, window.width, window.height));
      setWindowSize(window);
      enterTown();
      paged.open(*this);
      engine::Node& screen = *paged.screen();
      const engine::Node* frame = nullptr;
      for (engine::Node* node : test::allNodes(screen)) {
        if (dynamic_cast<engine::NineSlice*>(node) && test::isOnScreen(*node) && node->getContentSize().width >= 900) {
          frame = node;
        }
      }
      ASSERT_NE(frame, nullptr) << "the window's frame";
      const engine::Rect inside = frame->getWorldBoundingBox();
      const auto arrows = arrowsOf(screen, paged);
      ASSERT_EQ(arrows.size(), 2u);
      for (const engine::Node* arrow : arrows) {
        const engine::Rect box = arrow->getWorldBoundingBox();
        EXPECT_GE(box.minX(), inside.minX() + kGilt);
        EXPECT_LE(box.maxX(), inside.maxX() - kGilt);
        EXPECT_GE(box.minY(), inside.minY() + kGilt);
        EXPECT_LE(box.maxY(), inside.maxY() - kGilt);
      }
      stage().savePng(fmt::format("page-arrows/{}-arrows-{}.png", name, static_cast<int>(window.width)));
      press(*this, "onMenuItemCloseClicked");
      waitUntil([&paged] { return paged.screen() == nullptr; }, "the town again");
    }
  }
}

// The helper's topics turn up and down: the arrow that a page shows stands where the other page's stood across, the
// arrow back over the arrow on (they stood side by side, so that a finger on the spot of the one met nothing).
TEST_F(Journey, PageArrowsOfTheHelperKeepOnePlaceAcrossFromPageToPage) {
  const PagedScreen& paged = pagedScreen("Helper");
  addCharacter({.name = "Robin", .level = 30});
  const auto middleX = [](const engine::Node& arrow) {
    const engine::Rect box = arrow.getWorldBoundingBox();
    return (box.minX() + box.maxX()) / 2;
  };
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    paged.open(*this);
    waitForAnswers();
    engine::Node& screen = *paged.screen();
    engine::Node* on = test::findByHandler(screen, paged.on);
    ASSERT_TRUE(on && test::isOnScreen(*on));
    const float across = middleX(*on);
    stage().tap(*on);
    stage().run(0.5f);
    ASSERT_EQ(paged.page(), 2);
    engine::Node* back = test::findByHandler(screen, paged.back);
    ASSERT_TRUE(back && test::isOnScreen(*back));
    EXPECT_NEAR(middleX(*back), across, 1);
    EXPECT_GE(back->getWorldBoundingBox().minY(), on->getWorldBoundingBox().maxY());
    press(*this, "onMenuItemCloseClicked");
    waitUntil([&paged] { return paged.screen() == nullptr; }, "the town again");
  }
}

class CopyCards : public Journey, public WithParamInterface<std::tuple<const char*, engine::Size>> {};

// A copy card's texts keep off the card's corner brackets: its name off the upper ones, however long it is
// ("Whispering Woods" ran over them), and a held count of three figures off the lower ones ("x100" touched them); the
// activity's line above the cards keeps clear of their tops; and every text reads on the light cards.
TEST_P(CopyCards, NamesKeepOffTheCornerBrackets) {
  constexpr float kClear = 2;
  constexpr float kBracketBelowTop = 7;  // the brackets stand inside the card's edge
  const auto& [name, window] = GetParam();
  const PagedScreen& paged = pagedScreen(name);
  openByTaps(*this, paged, window);
  engine::Node& screen = *paged.screen();
  std::vector<engine::Rect> brackets;
  float bracketsTop = 0;
  for (engine::Node* node : test::allNodes(screen)) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && test::isOnScreen(*node) && sprite->getImageName() == "BGconer_for_TicketUI.png") {
      brackets.push_back(node->getWorldBoundingBox());
      bracketsTop = std::max(bracketsTop, node->getWorldBoundingBox().maxY());
    }
  }
  ASSERT_GE(std::ranges::count_if(
                brackets, [bracketsTop](const engine::Rect& bracket) { return bracket.maxY() >= bracketsTop - 1; }),
            2)
      << "the upper corner brackets";
  int names = 0;
  for (engine::Node* node : test::allNodes(screen)) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*node) || label->getString().find_first_not_of(' ') == std::string::npos) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    for (const engine::Rect& bracket : brackets) {
      const bool apart = box.maxX() + kClear <= bracket.minX() || bracket.maxX() + kClear <= box.minX() ||
                         box.maxY() <= bracket.minY() || bracket.maxY() <= box.minY();
      EXPECT_TRUE(apart) << '"' << label->getString() << "\" lies on a corner bracket";
    }
    if (label->getString() == "Moonlit Wolf Hunt" || label->getString() == "The Sunken Keep") ++names;
    if (label->getString() == "Only a pass opens the way.") {
      EXPECT_GE(box.minY(), bracketsTop + kBracketBelowTop + 8) << "the activity's line over the cards' tops";
    }
  }
  EXPECT_GE(names, 1) << "a long name among the cards";
  EXPECT_THAT(test::textFitFindings(screen, name, {}, {.contrast = true}), IsEmpty())
      << "the held count in red or green on the light card";
  stage().savePng(fmt::format("page-arrows/{}-cards-{}.png", name, static_cast<int>(window.width)));
}

INSTANTIATE_TEST_SUITE_P(Screens, CopyCards,
                         Combine(Values("Tickets", "TeamCopies"),
                                 Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const TestParamInfo<std::tuple<const char*, engine::Size>>& info) {
                           return test::sizeName(std::get<0>(info.param), std::get<1>(info.param));
                         });

class StoreCards : public Journey, public WithParamInterface<std::tuple<const char*, engine::Size>> {};

/// The grey covers of the store's cards that reach past their card's gilt, each by its box in the window.
std::vector<std::string> coversPastTheirCards(engine::Node& screen) {
  constexpr float kGilt = 2;
  const auto slices = [&screen](const char* image) {
    std::vector<engine::Rect> boxes;
    for (engine::Node* node : test::allNodes(screen)) {
      const auto* slice = dynamic_cast<engine::NineSlice*>(node);
      if (slice && slice->getFrame() && slice->getFrame()->getName() == image && test::isOnScreen(*node))
        boxes.push_back(node->getWorldBoundingBox());
    }
    return boxes;
  };
  std::vector<std::string> past;
  const std::vector<engine::Rect> cards = slices("AllianceBG.png");
  for (const engine::Rect& cover : slices("gray_for_dieing.png")) {
    const auto card =
        std::ranges::find_if(cards, [&](const engine::Rect& box) { return box.contains(cover.center()); });
    if (card == cards.end()) continue;
    const engine::Rect inside(card->minX() + kGilt, card->minY() + kGilt, card->size.width - 2 * kGilt,
                              card->size.height - 2 * kGilt);
    if (cover.minX() < inside.minX() || cover.maxX() > inside.maxX() || cover.minY() < inside.minY() ||
        cover.maxY() > inside.maxY()) {
      past.push_back(fmt::format("({}, {})-({}, {})", cover.minX(), cover.minY(), cover.maxX(), cover.maxY()));
    }
  }
  return past;
}

// Every goods' name on a store's dark cards reads in its quality's colour, on a card that is open and on one that is
// greyed, whose name lies over the grey; and the grey covers its card inside the gilt.
TEST_P(StoreCards, NameEveryGoodsReadably) {
  const auto& [name, window] = GetParam();
  const PagedScreen& paged = pagedScreen(name);
  openByTaps(*this, paged, window);
  EXPECT_THAT(test::faintQualityNames(stage(), *paged.screen()), IsEmpty());
  EXPECT_THAT(test::textFitFindings(*paged.screen(), name, {}, {.frames = true}), IsEmpty());
  EXPECT_THAT(coversPastTheirCards(*paged.screen()), IsEmpty());
  stage().savePng(fmt::format("stores/{}-{}.png", name, static_cast<int>(window.width)));
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreCards,
                         Combine(Values("ZodiacStore", "GuildShop"),
                                 Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const TestParamInfo<std::tuple<const char*, engine::Size>>& info) {
                           return test::sizeName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
