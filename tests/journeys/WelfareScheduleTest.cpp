// The daily schedule and the daily quests: a box of the day's points, the way to the daily quest, giving it up, and
// what the server refuses or sends oddly.

#include <cmath>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "config/event/TypeNames.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "features/fun/TwistEggUI.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildUI.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/TeamCopies.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Quest.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/HudBeneath.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"

using namespace testing;
using test::hasControlAt;
using test::hudButtons;
using test::hudButtonsReachedThrough;
using test::Journey;
using test::openScreens;

namespace {

constexpr int kFirstBox = 1;
constexpr int kDailyQuestType = 4;
constexpr int kDailyQuest = 9001;

DailyScheduleUI* schedule() { return uiMgr().find<DailyScheduleUI>(); }
DailyTaskUI* dailyTask() { return uiMgr().find<DailyTaskUI>(); }
DailyScheduleMgr& manager() { return *DailyScheduleMgr::mCurrent; }

/// Forty points today, and a daily quest under way.
void busyDay(practice::Character& character) {
  Json::Value& saved = character.saved["welfare"]["schedule"];
  saved["day"] = practice::today();
  saved["points"] = 40;
  saved["taken"] = Json::arrayValue;
  Json::Value& book = character.saved["quests"];
  book["doing"][std::to_string(kDailyQuest)] = Json::arrayValue;
  book["doing"][std::to_string(kDailyQuest)].append(0);
  book["daily"] = 1;
}

const Journey::Hero kHero{.name = "Robin", .level = 5};

void openSchedule(Journey& journey) {
  press(journey, "onMenuItemDailyScheduleClicked");
  journey.waitUntil([] { return schedule() != nullptr; }, "the daily schedule");
  journey.waitForAnswers();
}

engine::Node* box(int awardId) { return test::findByTags(*schedule(), {1000, awardId}); }

Json::Value savedSchedule(Journey& journey) {
  Json::Value saved;
  journey.server().withSession(
      [&](practice::Session& session) { saved = session.character().saved["welfare"]["schedule"]; });
  return saved;
}

TEST_F(Journey, WelfareScheduleOpensABoxAndLeadsToTheDailyQuest) {
  addCharacter(kHero, busyDay);
  enterTown();
  openSchedule(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"40", "Elite Copies", "Daily Quest", "20", "60"}));
  EXPECT_TRUE(test::findByTags(*schedule(), {1000, kFirstBox + DailyScheduleUI::kGlowTagShift}) != nullptr);
  stage().savePng("schedule.png");

  stage().tap(*box(kFirstBox));
  waitForAnswers();
  EXPECT_TRUE(shows("You got: 300 Gold")) << "the box's gold, as an award reads";
  EXPECT_EQ(savedSchedule(*this)["taken"][0].asInt(), kFirstBox);
  EXPECT_EQ(test::findByTags(*schedule(), {1000, kFirstBox + DailyScheduleUI::kGlowTagShift}), nullptr);
  stage().tap(*box(kFirstBox));  // taken: it describes itself now
  EXPECT_THAT(server().received<req_get_daily_schedule_award>(), SizeIs(1));

  press(*this, "onMenuItemClicked", kDailyQuestType);
  waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  EXPECT_THAT(texts(), IsSupersetOf({"Gate Wolves", "1/10"}));
  stage().savePng("dailytask.png");
  // Given up, it makes way for the day's next.
  press(*this, "onMenuItemGiveUpDailyTaskClicked");
  waitForAnswers();
  EXPECT_NE(dailyTask()->currentQuest(), kDailyQuest);
  EXPECT_TRUE(shows("2/10"));

  // The schedule comes back when the daily quests close, until its own close button ends it.
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return schedule() != nullptr; }, "the daily schedule again");
  press(*this, "onMenuItemCloseClicked");
  waitForAnswers();
  EXPECT_EQ(schedule(), nullptr);
  EXPECT_FALSE(manager().mReopen);
}

// A hero who left the schedule for the daily quest and then fights a team copy comes back to the team room, and the
// schedule does not open over it.
TEST_F(Journey, WelfareScheduleStaysShutOnTheWayBackFromATeamCopy) {
  constexpr int kKeep = 505001;
  constexpr int kRaid = 11;  // the trials' activity of the team copies
  addCharacter({.name = "Robin", .level = 20}, busyDay);
  enterTown();
  openSchedule(*this);
  press(*this, "onMenuItemClicked", kDailyQuestType);
  waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  press(*this, "onMenuItemGoDailyTaskClicked");
  waitUntil([] { return dailyTask() == nullptr; }, "on the way to the daily quest");
  ASSERT_TRUE(manager().mReopen) << "the schedule comes back when it is next due";

  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  stage().step(2);
  press(*this, "onDescAwardTouchUpInsideClicked", kRaid);
  press(*this, "onMenuItemGoToActivityClicked");
  const auto lobby = [] { return uiMgr().find<SyncTeamCopyUI>(); };
  waitUntil([&] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the lobby");
  waitForAnswers();
  tapHandler("onMenuItemCreateRoomClick");
  waitForAnswers();
  waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies");
  tapHandler("onEventTouchUpInside", kKeep);
  waitForAnswers();
  waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
  {
    const auto held = server().server().lock();
    const int roomId = SyncTeamCopyMgr::mCurrent->getRoomId();
    ASSERT_TRUE(practice::partnerJoins(server().server(), roomId, "Marian"));
    practice::partnerReady(server().server(), roomId, "Marian");
  }
  waitForAnswers();
  const std::size_t asked = server().received<req_daily_schedule_list>().size();
  tapHandler("onMenuItemStartClick");
  waitUntil([] { return Game::mMainRole->getSceneID() == kKeep && !Game::mIsSwitchingScene; }, "the fight");
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, "schedule-team-victory.png");
  waitUntil([&] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the room after the fight");
  waitForAnswers();
  stage().run(1);
  EXPECT_EQ(schedule(), nullptr) << "the room stays in front";
  EXPECT_EQ(server().received<req_daily_schedule_list>().size(), asked) << "the town asks for no schedule on the way";
}

// In the narrow window the page arrows stand inside the window's frame, not on it.
TEST_F(Journey, WelfareScheduleArrowsStayInsideTheFrameIn960x640) {
  setWindowSize({960, 640});
  addCharacter(kHero, busyDay);
  enterTown();
  openSchedule(*this);
  engine::Node* frame = nullptr;
  for (engine::Node* node : test::allNodes(*schedule())) {
    if (dynamic_cast<engine::NineSlice*>(node) && node->getContentSize().width >= 900) frame = node;
  }
  ASSERT_NE(frame, nullptr) << "the window's frame";
  constexpr float kBorder = 10;  // the frame's drawn edge
  const engine::Rect inside = frame->getWorldBoundingBox();
  // Each arrow where it stands, shown or not: the one back waits hidden on the first page.
  int arrows = 0;
  for (engine::Node* node : test::allNodes(*schedule())) {
    const auto* arrow = dynamic_cast<engine::MenuItem*>(node);
    if (!arrow) continue;
    const std::string& handler = arrow->getHandlerName();
    if (handler != "onMenuItemLeftClicked" && handler != "onMenuItemRightClicked") continue;
    ++arrows;
    const engine::Rect box = arrow->getWorldBoundingBox();
    EXPECT_GE(box.minX(), inside.minX() + kBorder) << handler;
    EXPECT_LE(box.maxX(), inside.maxX() - kBorder) << handler;
  }
  EXPECT_EQ(arrows, 2);
}

// The bar of the day's points lies on a track of its whole length, so that its empty part shows how far is left.
TEST_F(Journey, WelfareScheduleBarLiesOnATrack) {
  addCharacter(kHero, busyDay);
  enterTown();
  openSchedule(*this);
  engine::ProgressBar* bar = test::findByType<engine::ProgressBar>(*schedule());
  ASSERT_NE(bar, nullptr);
  const engine::Rect length = bar->getWorldBoundingBox();
  std::optional<engine::Rect> track;
  for (engine::Node* node : test::allNodes(*schedule())) {
    if (node == bar || !test::isOnScreen(*node)) continue;
    if (!dynamic_cast<engine::NineSlice*>(node) && !dynamic_cast<engine::Sprite*>(node)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.contains(length.origin) && box.contains({length.maxX(), length.maxY()}) &&
        box.size.width <= length.size.width + 40 && box.size.height <= length.size.height + 20)
      track = box;
  }
  stage().savePng("schedule-bar.png");
  EXPECT_TRUE(track.has_value()) << "a track under the bar from " << length.minX() << " to " << length.maxX();
}

// A card not open now, as the world boss's outside its hour, is shaded within its own frame, clear of the boxes above.
TEST_F(Journey, WelfareScheduleShadesAClosedCardWithinItsFrameIn960x640) {
  setWindowSize({960, 640});
  addCharacter({.name = "Robin", .level = 12}, busyDay);
  enterTown();
  openSchedule(*this);
  press(*this, "onMenuItemRightClicked");  // the world boss's card, on the second page
  stage().run(1);
  stage().savePng("schedule-closed-960.png");
  int shaded = 0;
  for (engine::Node* node : test::allNodes(*schedule())) {
    if (node->getTag() != 20017 || !node->isVisible()) continue;
    ++shaded;
    // The finished card's frame, hidden here, has the card's size and place.
    const engine::Node* card = node->getParent()->getChildByTag(20016);
    ASSERT_NE(card, nullptr);
    const engine::Rect frame = card->getWorldBoundingBox();
    const engine::Rect shade = node->getWorldBoundingBox();
    EXPECT_GE(shade.minY(), frame.minY());
    EXPECT_LE(shade.maxY(), frame.maxY());
    EXPECT_GE(shade.minX(), frame.minX());
    EXPECT_LE(shade.maxX(), frame.maxX());
  }
  EXPECT_GE(shaded, 1) << "a card closed now";
}

// In the narrow window the description of the last card of a page opens left of its icon, within the window, as a
// closed card's shade leaves its rows to be read.
TEST_F(Journey, WelfareScheduleDescribesTheLastCardOfAPageWithinTheWindowIn960x640) {
  setWindowSize({960, 640});
  addCharacter({.name = "Robin", .level = 10});  // four cards open at noon, and the world boss's closed after them
  enterTown();
  openSchedule(*this);
  CItemButton* last = nullptr;
  for (engine::Node* node : test::allNodes(*schedule())) {
    auto* icon = dynamic_cast<CItemButton*>(node);
    if (icon && schedule()->strip()->getWorldBoundingBox().contains(icon->getWorldPosition()) &&
        (!last || icon->getWorldPosition().x > last->getWorldPosition().x)) {
      last = icon;
    }
  }
  ASSERT_NE(last, nullptr);
  stage().tap(*last);
  stage().run(0.5f);
  stage().savePng("schedule-description-960.png");
  const engine::Node* panel = test::findByTags(*schedule(), {4000, 4005});
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->getChildren().empty());
  const engine::Rect picture = panel->getChildren().front()->getWorldBoundingBox();
  EXPECT_GE(picture.minX(), 0);
  EXPECT_LE(picture.maxX(), 960) << "the description opens left of the icon";
  EXPECT_THAT(test::textFitFindings(*schedule(), "DailyScheduleUI", {}), IsEmpty());

  press(*this, "onMenuItemHideClicked");
  press(*this, "onMenuItemRightClicked");  // the world boss's card, closed
  stage().run(1);
  stage().savePng("schedule-closed-card-960.png");
  EXPECT_THAT(test::textFitFindings(*schedule(), "DailyScheduleUI", {}), IsEmpty());
}

// An egg drawn from the schedule's capsules counts on their card when the schedule comes back.
TEST_F(Journey, WelfareScheduleCountsTheCapsulesDrawnFromIt) {
  constexpr int kCopperEgg = 2;  // free now, for gold afterwards
  const int capsules = getDailyScheduleTypeByName("capsuleToy");
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) { character.gold = 100000; });
  enterTown();
  openSchedule(*this);
  EXPECT_THAT(texts(), Not(Contains("1/3")));
  press(*this, "onMenuItemClicked", capsules);
  waitUntil([] { return uiMgr().find<TwistEggUI>() != nullptr; }, "the capsules");
  TwistEggUI& eggs = *uiMgr().find<TwistEggUI>();
  stage().run(1.5f);  // the machines' clock says what is free
  press(*this, fmt::format("onMenuItemType{}Clicked", kCopperEgg));
  press(*this, "onMenuItemOnceTwistEggClicked");
  waitUntil(
      [&] {
        return eggs.results().size() == 1 && test::findByTags(eggs, {3000, 3100, 2000})->isVisible();
      },
      "the egg to open");
  press(*this, "onMenuItemOnceCloseClicked");
  press(*this, "onMenuItemCloseClicked", 5001);
  waitUntil([] { return schedule() != nullptr; }, "the daily schedule again");
  waitForAnswers();
  EXPECT_EQ(savedSchedule(*this)["done"][std::to_string(capsules)].asInt(), 1);
  EXPECT_THAT(texts(), Contains("1/3")) << "the capsules' card";
}

// A shortcut whose screen closes back to town ends the schedule's return. The guild boss's Go leads a hero without a
// guild to the guild list; closed, or left for the hall of a guild founded there and that hall closed, it leaves him in
// town, and the bag opened and closed afterwards does not bring the schedule back.
class ScheduleShortcut : public Journey, public WithParamInterface<bool> {};

TEST_P(ScheduleShortcut, WelfareScheduleStaysAwayAfterItClosedBackToTown) {
  const bool founds = GetParam();
  setWindowSize({960, 640});
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) { character.gold = 100000; });
  enterTown();
  openSchedule(*this);
  const int guildBoss = getDailyScheduleTypeByName("guildBoss");
  const auto go = [&] { return test::findByHandler(*schedule(), "onMenuItemClicked", guildBoss); };
  const auto onPage = [&] {
    return go() && schedule()->strip()->getWorldBoundingBox().contains(go()->getWorldPosition());
  };
  for (int page = 0; page < schedule()->pageCount() && !onPage(); ++page) press(*this, "onMenuItemRightClicked");
  ASSERT_TRUE(onPage()) << "the guild boss's card";
  stage().tap(*go());
  waitUntil([] { return isGuildListOpen(); }, "the guild list");
  waitForAnswers();
  if (founds) {
    press(*this, "onMenuItemCreateClicked");
    test::typeInto(stage(), test::findByType<engine::EditBox>(*uiMgr().find<GuildCreate>()), "Sherwood");
    waitForAnswers();
    press(*this, "onMenuItemCreateClick");
    waitUntil([] { return uiMgr().find<GuildUI>() != nullptr; }, "the new guild's hall");
    waitForAnswers();
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return uiMgr().find<GuildUI>() == nullptr; }, "back in town");
  } else {
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return !isGuildListOpen(); }, "back in town");
  }
  waitForAnswers();
  EXPECT_EQ(schedule(), nullptr);
  const std::size_t asked = server().received<req_daily_schedule_list>().size();

  press(*this, "onMenuItemPeopleClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<BagUI>() == nullptr; }, "the bag to close");
  waitForAnswers();
  stage().run(1);
  EXPECT_EQ(schedule(), nullptr) << "the schedule stays away";
  EXPECT_EQ(server().received<req_daily_schedule_list>().size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Guild, ScheduleShortcut, Values(false, true),
                         [](const TestParamInfo<bool>& info) { return info.param ? "HallClosed" : "ListClosed"; });

/// The caption on the row of the label that reads `value` under `root`: the nearest text left of it.
std::string captionOf(engine::Node& root, const std::string& value) {
  const engine::Node* shown = test::findByText(root, value);
  if (!shown) return "(no " + value + ")";
  const engine::Rect box = shown->getWorldBoundingBox();
  std::string caption;
  float nearest = 0;
  for (engine::Node* node : test::allNodes(root)) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label == shown || !test::isOnScreen(*label)) continue;
    const engine::Rect other = label->getWorldBoundingBox();
    if (std::abs(other.center().y - box.center().y) > 4 || other.maxX() > box.minX()) continue;
    if (caption.empty() || other.maxX() > nearest) {
      caption = label->getString();
      nearest = other.maxX();
    }
  }
  return caption;
}

// The daily quest's card counts the quests handed in today, which give the day's points, and the daily quests' page
// the quests taken today, of ten; each says which, so that a quest taken and not yet handed in reads as both.
class ScheduleFigures : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(ScheduleFigures, WelfareScheduleAndTheDailyQuestsSayWhatEachCounts) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
    busyDay(character);
    character.saved["quests"]["doing"][std::to_string(kDailyQuest)][0] = 1;  // won, to be handed in
  });
  enterTown();
  openSchedule(*this);
  engine::Node* card = test::findByHandler(*schedule(), "onMenuItemClicked", kDailyQuestType)->getParent()->getParent();
  EXPECT_EQ(captionOf(*card, "0/3"), "Handed in");
  EXPECT_THAT(test::textFitFindings(*schedule(), "DailyScheduleUI", {}), IsEmpty());
  const int width = static_cast<int>(GetParam().width);
  stage().savePng(fmt::format("schedule-daily-quest-{}.png", width));
  press(*this, "onMenuItemClicked", kDailyQuestType);
  waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  EXPECT_EQ(captionOf(*dailyTask(), "1/10"), "Taken today");
  EXPECT_THAT(test::textFitFindings(*dailyTask(), "DailyTaskUI", {}), IsEmpty());
  stage().savePng(fmt::format("dailytask-taken-today-{}.png", width));

  // Handed in, it counts on the card; the next, which the Elder has at once, is the day's second taken.
  press(*this, "onMenuItemAcceptDailyTaskClicked");
  waitUntil([] { return dailyTask()->currentQuest() != kDailyQuest && dailyTask()->currentQuest() != 0; },
            "the day's next daily quest");
  EXPECT_EQ(captionOf(*dailyTask(), "2/10"), "Taken today");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return schedule() != nullptr; }, "the daily schedule again");
  waitForAnswers();
  card = test::findByHandler(*schedule(), "onMenuItemClicked", kDailyQuestType)->getParent()->getParent();
  EXPECT_EQ(captionOf(*card, "1/3"), "Handed in");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleFigures, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// A tap on the schedule reaches nothing of the town's HUD under it: not on the window's empty foot, where the HUD's
// expand button lies (a player's tap there after the world boss's description spread the HUD's buttons unseen, and
// the next, on the schedule, opened the pets' album), nor anywhere else that the schedule has no control of its own.
class ScheduleOverTheHud : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(ScheduleOverTheHud, WelfareScheduleKeepsItsTapsFromTheHudUnderIt) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 20});
  enterTown();
  openSchedule(*this);
  const int worldBoss = getDailyScheduleTypeByName("worldBoss");
  const auto icon = [&]() -> engine::Node* {
    for (engine::Node* node : test::allNodes(*schedule())) {
      if (dynamic_cast<CItemButton*>(node) && node->getTag() == worldBoss &&
          schedule()->strip()->getWorldBoundingBox().contains(node->getWorldPosition())) {
        return node;
      }
    }
    return nullptr;
  };
  for (int page = 0; page < schedule()->pageCount() && !icon(); ++page) press(*this, "onMenuItemRightClicked");
  ASSERT_NE(icon(), nullptr) << "the world boss's card";
  stage().tap(*icon());
  stage().run(0.5f);
  ASSERT_TRUE(test::isOnScreen(*test::findByTags(*schedule(), {4000, 4005}))) << "the world boss's description";

  const auto onTheSchedule = [](engine::Point at) { return hasControlAt(*schedule(), at); };
  const auto buttons = hudButtons();
  const auto screens = openScreens();
  const auto hand = std::find_if(buttons.begin(), buttons.end(),
                                 [](const auto& button) { return button.first == "onMenuItemHandClicked"; });
  ASSERT_NE(hand, buttons.end());
  ASSERT_FALSE(onTheSchedule(hand->second)) << "the expand button lies under the window's empty foot";
  stage().tap(hand->second);
  stage().run(1);
  EXPECT_EQ(hudButtons(), buttons) << "the HUD's buttons stay folded";
  EXPECT_FALSE(test::isOnScreen(*test::findByTags(*schedule(), {4000, 4005})))
      << "the description stays up after a touch beside it";

  EXPECT_THAT(hudButtonsReachedThrough(*this, [] { return schedule(); }), IsEmpty());
  ASSERT_NE(schedule(), nullptr);

  // The schedule's own controls still answer: a drag across a card turns the page and its count, whether it starts
  // on the card's rows of figures or on its icon, which keeps its description shut; and the guild boss's Go, beside
  // the world boss's card, leads a hero without a guild to the guild list.
  const int page = schedule()->currentPage();
  const engine::Point figures = icon()->getWorldPosition() - engine::Point(0, 60);
  ASSERT_FALSE(onTheSchedule(figures));
  for (const engine::Point from : {figures, icon()->getWorldPosition()}) {
    SCOPED_TRACE(from == figures ? "from the figures" : "from the icon");
    stage().drag(from, from + engine::Point(500, 0));
    stage().run(1);
    EXPECT_EQ(schedule()->currentPage(), page - 1);
    const engine::Node* shownDot = test::findByTags(*schedule(), {3000, 3001, 100, 100});
    const engine::Node* pageDot = test::findByTags(*schedule(), {3000, 3001, 100, 1000 + page - 1});
    ASSERT_TRUE(shownDot && pageDot);
    EXPECT_EQ(shownDot->getPosition(), pageDot->getPosition()) << "the page count";
    EXPECT_EQ(schedule()->strip()->getContentOffset().x, -DailyScheduleContainer::kPageSize.width * (page - 1))
        << "the strip rests on the page that its count shows";
    EXPECT_FALSE(test::isOnScreen(*test::findByTags(*schedule(), {4000, 4005}))) << "the icon's description";
    press(*this, "onMenuItemRightClicked");
    ASSERT_EQ(schedule()->currentPage(), page);
  }
  // A description shown goes as an arrow turns the page from under it.
  stage().tap(*icon());
  stage().run(0.5f);
  ASSERT_TRUE(test::isOnScreen(*test::findByTags(*schedule(), {4000, 4005})));
  press(*this, "onMenuItemLeftClicked");
  EXPECT_FALSE(test::isOnScreen(*test::findByTags(*schedule(), {4000, 4005})))
      << "the description stays up as the page turns";
  press(*this, "onMenuItemRightClicked");
  stage().tap(*test::findByHandler(*schedule(), "onMenuItemClicked", getDailyScheduleTypeByName("guildBoss")));
  waitUntil([] { return isGuildListOpen(); }, "the guild list");
}

// The daily quests, which the schedule's Go opens over the HUD too, keep their taps from it as well.
TEST_P(ScheduleOverTheHud, WelfareScheduleDailyQuestsKeepTheirTapsFromTheHudUnderThem) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 20}, busyDay);
  enterTown();
  openSchedule(*this);
  press(*this, "onMenuItemClicked", kDailyQuestType);
  waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  EXPECT_THAT(hudButtonsReachedThrough(*this, [] { return dailyTask(); }), IsEmpty());
  ASSERT_NE(dailyTask(), nullptr);
  press(*this, "onMenuItemGiveUpDailyTaskClicked");  // its own buttons still answer
  EXPECT_NE(dailyTask()->currentQuest(), kDailyQuest);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleOverTheHud, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

TEST_F(Journey, WelfareScheduleLosesNothingWhenTheServerRefuses) {
  addCharacter(kHero, busyDay);
  enterTown();
  server().intercept<req_get_daily_schedule_award>(
      [](practice::Session& session, const req_get_daily_schedule_award& request) {
        ack_get_daily_schedule_award answer;
        answer.errorCode = 17;
        answer.award_id = request.award_id;
        session.send(answer);
      });
  openSchedule(*this);
  stage().tap(*box(kFirstBox));
  waitForAnswers();
  EXPECT_TRUE(shows("Your bag is too full"));
  EXPECT_TRUE(manager().getScheduleAwardByID(kFirstBox)->canTake);
  EXPECT_TRUE(test::findByTags(*schedule(), {1000, kFirstBox + DailyScheduleUI::kGlowTagShift}) != nullptr);
  EXPECT_EQ(savedSchedule(*this)["taken"].size(), 0U);
}

TEST_F(Journey, WelfareScheduleBearsOddRowsAndAnswers) {
  const char* const names[] = {"dailyQuest", "dungeon",        "guildDonate", "answer",   "mysteriousShop",
                               "teamCopy",   "mysteriousCopy", "eliteCopy",   "worldBoss"};
  std::string rows;
  for (int id = 1; id <= 9; ++id) {
    rows += "[" + std::to_string(id) + "]\nid=" + std::to_string(id) + "\nname=" + names[id - 1] +
            "\ntitle=每日%s任务 100%\ndesc=Do it %d time\nprogress=2\npoint=5;5;5;5;5;5;5\nicon=item_901\n\n";
  }
  overrideTable("DailySchedule.ini", rows);
  overrideTable("DailyScheduleAward.ini", "");
  addCharacter(kHero);
  enterTown();

  ack_daily_schedule_list odd;
  odd.point = 2147483647;
  odd.taken_award_ids = {404, -1};
  odd.schedule_infos.resize(3);
  odd.schedule_infos[0].schedule_type = 99;
  odd.schedule_infos[1].schedule_type = kDailyQuestType;
  odd.schedule_infos[1].done_times = 5;
  server().intercept<req_daily_schedule_list>([odd](practice::Session& session, const req_daily_schedule_list&) {
    ack_daily_schedule_list answer = odd;
    session.send(answer);
  });
  openSchedule(*this);
  EXPECT_EQ(manager().getScheduleEventListSize(), 9);
  EXPECT_EQ(schedule()->pageCount(), 3);
  EXPECT_THAT(texts(), Contains("每日%s任务 100%"));
  EXPECT_EQ(test::findByHandler(*schedule(), "onMenuItemLeftClicked"), nullptr) << "no page before the first";
  EXPECT_EQ(schedule()->currentPage(), 0);
  press(*this, "onMenuItemRightClicked");
  press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(test::findByHandler(*schedule(), "onMenuItemRightClicked"), nullptr) << "no page after the last";
  EXPECT_EQ(schedule()->currentPage(), 2);
  // Finished, and listed last; done more often than the card asks, it reads its most.
  EXPECT_THAT(texts(), Contains("2/2"));
  EXPECT_THAT(texts(), Not(Contains("5/2")));
  EXPECT_FALSE(manager().isCanGetDailyScheduleAward());
}

}  // namespace

// Each box, taken, says what it gave; touched again, its panel of rewards stands off the title's ribbon, within the
// window's frame, and is no larger than its rows need, whether the box stands in the middle of the bar or at its end.
TEST_F(Journey, WelfareScheduleBoxesSayWhatTheyGaveAndShowItClearOfTheTitle) {
  addCharacter(kHero, [](practice::Character& character) {
    busyDay(character);
    character.saved["welfare"]["schedule"]["points"] = 60;
  });
  enterTown();
  openSchedule(*this);
  const struct {
    int awardId;
    const char* told;
    int rows;
  } boxes[] = {{kFirstBox, "You got: 300 Gold", 1}, {kFirstBox + 1, "You got: 5 Diamonds, Energy Tonic*1", 2}};
  for (const auto& taken : boxes) {
    SCOPED_TRACE(taken.told);
    stage().tap(*box(taken.awardId));
    waitForAnswers();
    EXPECT_TRUE(shows(taken.told));

    stage().tap(*box(taken.awardId));
    auto* panel = test::findByType<engine::NineSlice>(*test::findByTags(*schedule(), {5000, 5002}));
    ASSERT_NE(panel, nullptr);
    const engine::Rect shown = panel->getWorldBoundingBox();
    EXPECT_FALSE(shown.intersects(test::titleRibbon(*schedule())->getWorldBoundingBox()))
        << "the panel at " << shown.minX() << "," << shown.minY() << " size " << shown.size.width << "x"
        << shown.size.height;
    EXPECT_THAT(test::panelFaults(*schedule(), 60), IsEmpty()) << "within the window's frame, over no card";
    EXPECT_LE(shown.size.height, 40.f * taken.rows + 40) << "a panel no taller than its rows";
    for (engine::Node* piece : test::allNodes(*test::findByTags(*schedule(), {5000, 5003}))) {
      const engine::Rect drawn = piece->getWorldBoundingBox();
      if (drawn.size.width <= 0) continue;
      EXPECT_TRUE(shown.contains(drawn.origin) && shown.contains({drawn.maxX(), drawn.maxY()}))
          << "its rewards inside it";
    }
    EXPECT_TRUE(test::findByText(*schedule(), taken.rows == 1 ? "* 300 " : "* 5 ") != nullptr);
    for (const engine::Node* piece : test::findByTags(*schedule(), {1000})->getChildren()) {
      if (!dynamic_cast<const engine::ProgressBar*>(piece) && !dynamic_cast<const engine::NineSlice*>(piece)) continue;
      const engine::Rect bar = piece->getWorldBoundingBox();
      EXPECT_FALSE(shown.intersects(bar))
          << "the panel from y " << shown.minY() << " over the bar's top at y " << bar.maxY();
    }
    stage().tap(*panel);  // it hides on a touch
    EXPECT_FALSE(test::isOnScreen(*panel));
  }

  // It goes on a touch beside it as well, on bare ground; the strip and its arrows hear that touch too.
  stage().tap(*box(kFirstBox));
  auto* panel = test::findByType<engine::NineSlice>(*test::findByTags(*schedule(), {5000, 5002}));
  ASSERT_TRUE(panel && test::isOnScreen(*panel));
  stage().tap(test::findByTags(*schedule(), {1000, 1001})->getWorldBoundingBox().center() - engine::Point(0, 40));
  ASSERT_NE(schedule(), nullptr);
  EXPECT_FALSE(test::isOnScreen(*panel)) << "the panel stays up after a touch on bare ground";
}
