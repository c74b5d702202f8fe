// The activity hub: opened from the town's activity button with the server's open activities.

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Quiz.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

enum Activity {
  kWorldBoss = 2,
  kPrintCopy = 4,
  kFriendDungeons = 6,
  kHallOfFame = 15,
  kStatue = 11,
  kUnderground = 9,
  kQuiz = 14,
  kGuildTraining = 42,
  kTreasureFight = 43,
  kTower = 65,
};
constexpr int kWoods = 503001;
constexpr engine::Point kGate{1832, 215};  // the town's gate to the copies

ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
ActivityEffectMgr& effects() { return *ActivityEffectMgr::mCurrent; }

bool goIsEnabled() { return test::findByTags<engine::MenuItem>(*hub(), {1400, 1410, 1411})->isEnabled(); }
bool goIsShown() { return test::isOnScreen(*test::findByTags(*hub(), {1400, 1410, 1411})); }

std::string descriptionTitle() { return test::findByTags<engine::Label>(*hub(), {1400, 1401})->getString(); }

void openHub(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
}

obj_actstat stateOf(int id, int state) {
  obj_actstat record;
  record.activityId = id;
  record.state = state;
  return record;
}

ack_update_act_stats changeOf(int id, int state) {
  ack_update_act_stats notice;
  notice.activityId = id;
  notice.state = state;
  return notice;
}

Journey::Hero levelTwelve() { return {.name = "Robin", .level = 12}; }

// The list these journeys were drawn for: the gift catcher, the tower and the pets' trials and arena closed, and the
// hired allies above the hero's level, so that the underground stays on the first page; and the statue, open, above
// the hero's level, on the last.
void answerTheFirstList(Journey& journey) {
  journey.overrideValue("activity.ini", "8", "lvl", "13");
  journey.overrideValue("activity.ini", "11", "lvl", "15");
  journey.server().intercept<req_get_act_stats>([](practice::Session& session, const req_get_act_stats&) {
    ack_get_act_stats answer;
    for (const int id : {2, 4, 5, 7, 8, 11, 12, 14, 42}) answer.states.push_back(stateOf(id, 1));
    session.send(answer);
  });
}

}  // namespace

TEST_F(Journey, ActivityHubOpensFromTheTownAndGuardsItsGoButton) {
  addCharacter(levelTwelve());
  answerTheFirstList(*this);
  enterTown();
  // The list asked for as the game begins opens nothing.
  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(ActivityEffectMgr::mCurrent->isOpenActivity(kWorldBoss));

  openHub(*this);
  EXPECT_THAT(server().received<req_get_act_stats>(), SizeIs(2));
  EXPECT_TRUE(MainUI::current()->getPositionX() >= 3000);
  // The featured open activity comes first and is selected.
  EXPECT_EQ(hub()->selectedActivity(), kWorldBoss);
  EXPECT_EQ(descriptionTitle(), "World Boss");
  EXPECT_THAT(texts(), IsSupersetOf({"Level 10", "20:00-20:30", "Gold, battle points and a prize for the top three",
                                     "Print Copy"}));
  EXPECT_TRUE(goIsEnabled());
  EXPECT_EQ(hub()->pageCount(), 3);
  stage().savePng("activity-hub.png");

  // A finger dragged inside a cell selects nothing; a swipe across the grid turns the page, and one back returns.
  const auto cellAt = [](int id) {
    return test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", id)->getWorldPosition();
  };
  stage().drag(cellAt(kUnderground), cellAt(kUnderground) + engine::Point{12, 0}, 4);
  stage().step(30);
  EXPECT_EQ(hub()->selectedActivity(), kWorldBoss);
  EXPECT_EQ(hub()->currentPage(), 1);
  const engine::Point middle = cellAt(kPrintCopy);
  stage().drag(middle, middle - engine::Point{500, 0});
  stage().step(30);
  EXPECT_EQ(hub()->currentPage(), 2);
  // A page turned chooses its first activity, whose description and go button replace those of the page left.
  EXPECT_EQ(hub()->selectedActivity(), kHallOfFame);
  EXPECT_EQ(descriptionTitle(), "Hall of Fame");
  stage().drag(middle, middle + engine::Point{500, 0});
  stage().step(30);
  EXPECT_EQ(hub()->currentPage(), 1);
  EXPECT_EQ(hub()->selectedActivity(), kWorldBoss);
  EXPECT_TRUE(goIsEnabled());
  EXPECT_TRUE(test::isOnScreen(*test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", kWorldBoss)));

  // A closed activity: its go button is off, and pressing it anyway only tells why.
  press(*this, "onDescAwardTouchUpInsideClicked", kUnderground);
  EXPECT_EQ(descriptionTitle(), "Dungeons");
  EXPECT_FALSE(goIsEnabled());
  press(*this, "onMenuItemClosedActivityClicked");
  EXPECT_TRUE(shows("Not open now. Hours: All day"));

  // An open one: the quiz opens in the hub's place, and closing it leads back to the town.
  press(*this, "onDescAwardTouchUpInsideClicked", kQuiz);
  EXPECT_TRUE(goIsEnabled());
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_THAT(server().received<req_answerinfo_get>(), SizeIs(1));
  waitUntil([] { return uiMgr().isOpen("DailyAnswer"); }, "the daily quiz");
  EXPECT_EQ(hub(), nullptr);
  press(*this, "onMenuItemCloseClicked");
  openHub(*this);

  // The last page holds the open statue, above the hero's level; on the last page the arrow on is gone.
  for (const auto& [page, first] : std::initializer_list<std::pair<int, int>>{{2, kHallOfFame}, {3, kFriendDungeons}}) {
    press(*this, "onMenuItemRightClicked");
    EXPECT_EQ(hub()->currentPage(), page);
    EXPECT_EQ(hub()->selectedActivity(), first);
  }
  EXPECT_EQ(test::findByHandler(*hub(), "onMenuItemRightClicked"), nullptr);
  EXPECT_EQ(descriptionTitle(), "Friend Dungeons");
  press(*this, "onDescAwardTouchUpInsideClicked", kStatue);
  EXPECT_EQ(descriptionTitle(), "Defend the Statue");
  EXPECT_TRUE(goIsEnabled());
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_TRUE(shows("Reach level 15 to join this activity."));
  press(*this, "onMenuItemLeftClicked");
  press(*this, "onMenuItemLeftClicked");
  EXPECT_EQ(hub()->currentPage(), 1);

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(hub(), nullptr);
  EXPECT_LT(MainUI::current()->getPositionX(), 3000);
  // The lock was let go: the button asks again (the login's, and one for each of the hub's three openings).
  openHub(*this);
  EXPECT_THAT(server().received<req_get_act_stats>(), SizeIs(4));
}

// An activity whose feature is still to come offers no go button once the hero has its level; one that is built does.
TEST_F(Journey, ActivityHubOffersNoGoButtonForWhatIsStillToCome) {
  addCharacter({.level = 25});
  Clock::set(test::onTheFirstDayAt(20, 5));  // the world boss's hours, which keep it on the first page
  enterTown();
  openHub(*this);
  constexpr int kGuildTraining = 42;
  press(*this, "onDescAwardTouchUpInsideClicked", kGuildTraining);
  EXPECT_EQ(descriptionTitle(), "Guild Training");
  EXPECT_FALSE(goIsShown());
  press(*this, "onDescAwardTouchUpInsideClicked", kWorldBoss);
  EXPECT_TRUE(goIsShown());
}

TEST_F(Journey, ActivityHubFollowsTheServersChanges) {
  addCharacter(levelTwelve());
  answerTheFirstList(*this);
  enterTown();
  openHub(*this);
  press(*this, "onDescAwardTouchUpInsideClicked", kUnderground);
  EXPECT_FALSE(goIsEnabled());

  // It opens: the grid is built again, the underground still chosen.
  server().push(changeOf(kUnderground, 2));
  waitUntil([] { return hub()->checkActivityIsOpenById(kUnderground); }, "the underground to open");
  EXPECT_EQ(hub()->selectedActivity(), kUnderground);
  EXPECT_TRUE(ActivityEffectMgr::mCurrent->isOpenActivity(kUnderground));

  // It closes: the go button now only tells why.
  server().push(changeOf(kWorldBoss, 0));
  waitUntil([] { return !hub()->checkActivityIsOpenById(kWorldBoss); }, "the world boss to close");
  press(*this, "onDescAwardTouchUpInsideClicked", kWorldBoss);
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_TRUE(shows("Not open now. Hours: 20:00-20:30"));
  EXPECT_FALSE(ActivityEffectMgr::mCurrent->isOpenActivity(kWorldBoss));

  // An id that is no activity changes nothing.
  server().push(changeOf(999, 1));
  waitForAnswers();
  EXPECT_FALSE(hub()->checkActivityIsOpenById(999));
}

TEST_F(Journey, ActivityHubTakesOddLists) {
  overrideValue("activity.ini", "2", "name", "世界 100% Boss");
  addCharacter(levelTwelve());
  enterTown();
  // Unknown ids, an id twice, and an activity whose state is not "open".
  server().intercept<req_get_act_stats>([](practice::Session& session, const req_get_act_stats&) {
    ack_get_act_stats answer;
    answer.serverTime = 0;
    answer.states = {stateOf(999, 1), stateOf(kWorldBoss, 1), stateOf(kWorldBoss, 1), stateOf(kPrintCopy, 2)};
    session.send(answer);
  });
  openHub(*this);
  EXPECT_EQ(hub()->getOpenActivity(), (std::vector<int>{kWorldBoss, kWorldBoss}));
  EXPECT_EQ(descriptionTitle(), "世界 100% Boss");
  // A close takes one of the two away; the other keeps it open.
  server().push(changeOf(kWorldBoss, 0));
  waitForAnswers();
  EXPECT_EQ(hub()->getOpenActivity(), std::vector<int>{kWorldBoss});
  EXPECT_TRUE(effects().isOpenActivity(kWorldBoss));
  // The clock counts from the server's time, one second on.
  EXPECT_TRUE(shows(UIMgr::getSystemWeek(1) + " " + UIMgr::getSystemTime(1)));
  press(*this, "onDescAwardTouchUpInsideClicked", kPrintCopy);
  EXPECT_FALSE(goIsEnabled());
  press(*this, "onMenuItemCloseClicked");

  // An answer that never comes holds the button's lock: pressing again asks nothing.
  server().intercept<req_get_act_stats>([](practice::Session&, const req_get_act_stats&) {});
  press(*this, "onMenuItemActivityClicked");
  press(*this, "onMenuItemActivityClicked");
  EXPECT_THAT(server().received<req_get_act_stats>(), SizeIs(3));
  EXPECT_EQ(hub(), nullptr);
}

TEST_F(Journey, ActivityHubClockFitsOnTheDayOfTheLongestName) {
  setWindowSize({960, 640});  // the narrower of the two windows
  addCharacter(levelTwelve());
  enterTown();
  // The weekday of the longest name, at wide digits; the clock shows a second later.
  constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
  constexpr std::time_t kEvening = 20 * 60 * 60 + 8 * 60 + 8;
  std::time_t widest = kEvening;
  for (std::time_t day = 0; day < 7; ++day) {
    if (UIMgr::getSystemWeek(day * kDay + kEvening + 1).size() > UIMgr::getSystemWeek(widest + 1).size()) {
      widest = day * kDay + kEvening;
    }
  }
  server().intercept<req_get_act_stats>([widest](practice::Session& session, const req_get_act_stats&) {
    ack_get_act_stats answer;
    answer.serverTime = static_cast<int>(widest);
    answer.states = {stateOf(kWorldBoss, 1)};
    session.send(answer);
  });
  openHub(*this);
  ASSERT_TRUE(shows(UIMgr::getSystemWeek(widest + 1) + " " + UIMgr::getSystemTime(widest + 1)));
  EXPECT_THAT(test::textFitFindings(*hub(), "ActivityUI", {}), IsEmpty());
  // Drawn after the close button, the clock is not cut by it, but it must not run into it either.
  const engine::Rect clock = test::findByTags(*hub(), {1500, 1501})->getWorldBoundingBox();
  const engine::Rect close = test::findByHandler(*hub(), "onMenuItemCloseClicked")->getWorldBoundingBox();
  EXPECT_FALSE(clock.intersects(close)) << testing::PrintToString(clock) << " " << testing::PrintToString(close);
  stage().savePng("activity-hub-clock-960x640.png");
}

TEST_F(Journey, ActivityHubListThatComesOnceTheHeroLeftTownOpensNothing) {
  addCharacter(levelTwelve());
  enterTown();
  // The list asked for as the game begins names the guild's training and treasure fight, guild activities too.
  EXPECT_THAT(effects().getGuildActivityIds(), ElementsAre(kGuildTraining, kTreasureFight));
  // The button's answer is slow, and the hero goes through the gate into a copy meanwhile.
  const auto slow = std::make_shared<bool>(true);
  server().intercept<req_get_act_stats>([slow](practice::Session& session, const req_get_act_stats&) {
    if (*slow) return;
    ack_get_act_stats answer;
    answer.states = {stateOf(kWorldBoss, 1)};
    session.send(answer);
  });
  press(*this, "onMenuItemActivityClicked");
  Game::mMainRole->walkTo(kGate, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight in the woods");

  // It comes there: the open activities follow it, no hub opens, and the guild's list stays as it was.
  ack_get_act_stats late;
  late.states = {stateOf(kPrintCopy, 1)};
  server().push(late);
  waitForAnswers();
  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(effects().isOpenActivity(kPrintCopy));
  EXPECT_FALSE(effects().isOpenActivity(kWorldBoss));
  EXPECT_THAT(effects().getGuildActivityIds(), ElementsAre(kGuildTraining, kTreasureFight));

  // Back in town the button asks again, for its lock was let go.
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  *slow = false;
  openHub(*this);
  EXPECT_THAT(server().received<req_get_act_stats>(), SizeIs(3));
  EXPECT_EQ(hub()->getOpenActivity(), std::vector<int>{kWorldBoss});
}

TEST_F(Journey, ActivityHubWithoutRowsShowsNoCells) {
  overrideTable("activity.ini", "");
  addCharacter(levelTwelve());
  enterTown();
  openHub(*this);
  EXPECT_EQ(hub()->pageCount(), 0);
  EXPECT_EQ(hub()->selectedActivity(), ActivityUI::kNoActivity);
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_THAT(server().received<req_answerinfo_get>(), IsEmpty());
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(hub(), nullptr);
}

class ActivityHubCells : public Journey, public WithParamInterface<engine::Size> {};

/// The buttons of the cells on the grid's current page, tagged with their activities.
std::vector<engine::Node*> cellButtonsInView() {
  std::vector<engine::Node*> buttons;
  for (engine::Node* node : test::allNodes(*hub())) {
    const auto* button = dynamic_cast<engine::Control*>(node);
    if (button && button->hasHandlerNamed("onDescAwardTouchUpInsideClicked") && test::isOnScreen(*node))
      buttons.push_back(node);
  }
  return buttons;
}

const engine::Node* pictureOf(engine::Node& root, const std::string& image) {
  for (engine::Node* node : test::allNodes(root)) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    const auto* slice = dynamic_cast<const engine::NineSlice*>(node);
    if ((sprite && sprite->getImageName() == image) ||
        (slice && slice->getFrame() && slice->getFrame()->getName() == image))
      return node;
  }
  return nullptr;
}

// Each cell's name and kind keep clear of the gold ring around its icon and inside the selection's halo, whichever cell
// is selected, at both window widths: a name too long for its room takes a second line, never the art beside it.
TEST_P(ActivityHubCells, NamesKeepClearOfTheIconsRingAndTheSelection) {
  constexpr float kClearance = 2;
  constexpr float kShine = 10;  // how far the selection's shining border reaches into its box
  setWindowSize(GetParam());
  addCharacter({.level = 30});  // the tower's level, with the longest name
  enterTown();
  openHub(*this);
  const std::string size = fmt::format("{}x{}", GetParam().width, GetParam().height);
  bool sawTower = false;
  for (int page = 1; page <= hub()->pageCount(); ++page) {
    if (page > 1) press(*this, "onMenuItemRightClicked");
    for (engine::Node* button : cellButtonsInView()) {
      const int id = button->getTag();
      engine::Node* cell = button->getParent();
      press(*this, "onDescAwardTouchUpInsideClicked", id);
      const engine::Rect ring = pictureOf(*cell, "Activity_Option_pngframe.png")->getWorldBoundingBox();
      const engine::Rect halo = pictureOf(*hub(), "StarUp_Selected.png")->getWorldBoundingBox();
      const engine::Rect frame = pictureOf(*cell, "TaskOptionBG.png")->getWorldBoundingBox();
      for (engine::Node* child : cell->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (!label || !label->isVisible()) continue;
        const auto ink = test::inkInWindow(*label);
        if (!ink) continue;
        EXPECT_GE(ink->minX(), ring.maxX() + kClearance) << label->getString() << " at " << size;
        EXPECT_LE(ink->maxX(), halo.maxX() - kShine - kClearance) << label->getString() << " at " << size;
        EXPECT_GE(ink->minY(), frame.minY() + kShine) << label->getString() << " at " << size;
        EXPECT_LE(ink->maxY(), frame.maxY() - kShine) << label->getString() << " at " << size;
        // About the type of the others: a long name takes a second line rather than shrinking out of reading.
        constexpr float kReadable = 0.85f;
        const engine::Label oneLine(label->getString(), label->getFontName(), label->getFontSize());
        EXPECT_GE(label->getContentSize().height, kReadable * oneLine.getContentSize().height * label->getLineCount())
            << label->getString() << " set in smaller type at " << size;
        EXPECT_FALSE(label->isCut()) << label->getString() << " at " << size;
      }
      if (id == kGuildTraining) stage().savePng("activity-hub-guild-training-" + size + ".png");
      if (id == kTower) {
        sawTower = true;
        stage().savePng("activity-hub-tower-" + size + ".png");
      }
    }
  }
  EXPECT_TRUE(sawTower);
  EXPECT_THAT(test::textFitFindings(*hub(), "ActivityUI", {}), IsEmpty());
}

/// How light a screenshot is where a shine around a cell would lie: the lightest of the lines along the left and
/// bottom edges of `card`, from its edge to 12 pixels inside, each line's light the average of its pixels, 0 to 255.
float edgeLight(const engine::Image& image, const engine::Rect& card) {
  constexpr float kDeepest = 12;
  float lightest = 0;
  for (float inset = 1; inset <= kDeepest; ++inset) {
    float sum = 0;
    int count = 0;
    const auto add = [&](engine::Point point) {
      const engine::Color colour = test::colorAt(image, point);
      sum += (static_cast<float>(colour.r) + static_cast<float>(colour.g) + static_cast<float>(colour.b)) / 3;
      ++count;
    };
    for (float x = card.minX() + card.size.width * 0.2f; x < card.maxX() - card.size.width * 0.2f; x += 2) {
      add({x, card.minY() + inset});
    }
    for (float y = card.minY() + card.size.height * 0.2f; y < card.maxY() - card.size.height * 0.2f; y += 2) {
      add({card.minX() + inset, y});
    }
    lightest = std::max(lightest, sum / static_cast<float>(count));
  }
  return lightest;
}

// When an activity opens, the list sorts again (the open ones first) under the player's eyes: the activity he chose
// stays chosen, its page comes into view and its cell alone is lit; a cell that blinks while its activity is open
// does not shine as the chosen one does.
TEST_P(ActivityHubCells, KeepTheChosenOneLitAndInViewWhenTheListSortsAgain) {
  constexpr float kLikeAPlainCell = 12;  // of 255
  constexpr int kPetCamp = 7;
  constexpr int kMystical = 12;
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 14});
  // Open activities fill the first page; the world boss, closed, stands on a later one.
  server().intercept<req_get_act_stats>([](practice::Session& session, const req_get_act_stats&) {
    ack_get_act_stats answer;
    const int opened[] = {kPrintCopy, 8, kUnderground, kStatue, kMystical, kQuiz};
    for (const int id : opened) answer.states.push_back(stateOf(id, 1));
    session.send(answer);
  });
  const auto cellOf = [](int id) -> engine::Node* {  // on the page in view
    for (engine::Node* button : cellButtonsInView()) {
      if (button->getTag() == id) return button->getParent();
    }
    return nullptr;
  };
  enterTown();
  openHub(*this);
  while (!cellOf(kWorldBoss) && hub()->currentPage() < hub()->pageCount()) press(*this, "onMenuItemRightClicked");
  ASSERT_GT(hub()->currentPage(), 1);
  press(*this, "onDescAwardTouchUpInsideClicked", kWorldBoss);
  ASSERT_EQ(descriptionTitle(), "World Boss");

  const auto expectLit = [&](int id, const std::string& title) {
    EXPECT_EQ(hub()->selectedActivity(), id);
    EXPECT_EQ(descriptionTitle(), title);
    engine::Node* cell = cellOf(id);
    ASSERT_NE(cell, nullptr) << title << " out of view";
    const engine::Node* halo = pictureOf(*hub(), "StarUp_Selected.png");
    ASSERT_TRUE(test::isOnScreen(*halo)) << "no cell lit";
    EXPECT_TRUE(
        pictureOf(*cell, "TaskOptionBG.png")->getWorldBoundingBox().contains(halo->getWorldBoundingBox().center()))
        << "the shine is not on " << title;
  };

  // At its hour the world boss opens and comes first: still chosen, on the first page, and lit.
  server().push(changeOf(kWorldBoss, 1));
  waitUntil([] { return hub()->checkActivityIsOpenById(kWorldBoss); }, "the world boss to open");
  stage().step();
  expectLit(kWorldBoss, "World Boss");
  EXPECT_EQ(hub()->currentPage(), 1);
  stage().savePng(fmt::format("activity-hub-resorted-{}.png", test::sizeName(GetParam())));

  // The statue blinks while open; its cell's edges stay as a plain cell's, the chosen one's shine.
  const engine::Image picture = stage().screenshot();
  const auto light = [&](int id) {
    engine::Node* cell = cellOf(id);
    if (!cell) ADD_FAILURE() << id << " out of view";
    return cell ? edgeLight(picture, pictureOf(*cell, "TaskOptionBG.png")->getWorldBoundingBox()) : 0.f;
  };
  EXPECT_NEAR(light(kStatue), light(kPrintCopy), kLikeAPlainCell) << "the statue's cell shines as if chosen";
  EXPECT_GT(light(kWorldBoss), light(kPrintCopy) + kLikeAPlainCell) << "the chosen cell does not shine";

  // A choice that the sort moves to the next page follows it there: the pet camp opens before the last of the first.
  press(*this, "onDescAwardTouchUpInsideClicked", kMystical);
  server().push(changeOf(kPetCamp, 1));
  waitUntil([] { return hub()->checkActivityIsOpenById(kPetCamp); }, "the pet camp to open");
  stage().step();
  expectLit(kMystical, "Mystical Copies");
  EXPECT_EQ(hub()->currentPage(), 2);
}

INSTANTIATE_TEST_SUITE_P(Journey, ActivityHubCells, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A card reads its kind over its name; a name that begins with its kind, as the quiz's, does not say the kind twice.
// The kind reads as a tag of its own, not as the first of the name's lines, in a colour of its own, over a name of
// two lines too. The description still gives the whole name.
TEST_F(Journey, ActivityHubCardsSayTheirKindOnce) {
  addCharacter(levelTwelve());
  Clock::set(test::onTheFirstDayAt(15, 30));  // in the quiz's hours
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openHub(*this);
    const auto cardOf = [](int id) {
      std::vector<std::string> lines;
      engine::Node* button = test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", id);
      if (!button) return lines;
      std::vector<const engine::Label*> shown;
      for (engine::Node* child : button->getParent()->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && label->isVisible()) shown.push_back(label);
      }
      std::ranges::sort(shown, std::greater{}, [](const engine::Label* label) { return label->getPositionY(); });
      for (const engine::Label* label : shown) lines.push_back(label->getString());
      return lines;
    };
    EXPECT_THAT(cardOf(kQuiz), ElementsAre("Daily", "Quiz"));
    int cards = 0;
    int twoLines = 0;
    for (int id = 1; id <= 100; ++id) {
      const std::vector<std::string> card = cardOf(id);
      if (card.size() != 2) continue;
      ++cards;
      EXPECT_FALSE(card[1].starts_with(card[0] + " ")) << card[0] << " / " << card[1];
      engine::Node* cell = test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", id)->getParent();
      engine::Label* kind = nullptr;
      engine::Label* name = nullptr;
      for (engine::Node* child : cell->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->isVisible()) (label->getString() == card[0] ? kind : name) = label;
      }
      ASSERT_TRUE(kind && name);
      EXPECT_NE(kind->getColor(), name->getColor()) << card[0] << " / " << card[1] << " in one colour";
      if (name->getLineCount() > 1) ++twoLines;
    }
    EXPECT_GT(cards, 3) << "cards with a kind and a name";
    EXPECT_GT(twoLines, 0) << "cards whose name takes two lines";
    press(*this, "onDescAwardTouchUpInsideClicked", kQuiz);
    EXPECT_EQ(descriptionTitle(), "Daily Quiz");
    EXPECT_THAT(test::textFitFindings(*hub(), "ActivityUI", {}), IsEmpty());
    stage().savePng(fmt::format("activity-hub-cards-{}.png", size.width));
    press(*this, "onMenuItemCloseClicked");
  }
}
