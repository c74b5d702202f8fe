// The entertainment hub and its pastimes: the money tree, the lucky wheel, the dice, the twist eggs and the wishing
// well, with the hub's free marks, a refusal by the server and odd data.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "config/event/TwistEggCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/OutlinedLabel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/GameManagers.h"
#include "features/fun/AdventureAwardUI.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/DiceGameUI.h"
#include "features/fun/Fun.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/FunnyActUI.h"
#include "features/fun/LotteryMgr.h"
#include "features/fun/LotteryUI.h"
#include "features/fun/MailNotice.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TreviUI.h"
#include "features/fun/TwistEggUI.h"
#include "features/guide/Guide.h"
#include "graph/Graph.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/HeroLevel.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Session.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/GovernmentEdition.h"
#include "support/game/Guidance.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kCopperEgg = 2;  // the eggs' rows on the screen
constexpr int kPinkEgg = 3;
constexpr int kEggResults = 3000;       // what a draw gave
constexpr float kLargestPicture = 160;  // an award's icon or a button's; a larger picture is a panel's

constexpr const char* kMailed = "Your bag is full. The award was sent by mail.";
constexpr const char* kFreeWishFirst = "Make your free wish first; ten wishes open after it.";

const Journey::Hero kPlayer{.name = "Robin", .level = 20};
/// A level below the one that raises the pink egg's lesson.
const Journey::Hero kBeforeThePinkEgg{.name = "Robin", .level = 19};

void wellOff(practice::Character& character) {
  character.gold = 50000;
  character.rmb = 500;
}

/// Rich enough for every draw, with a bag that holds no more: each prize goes by mail.
void wellOffOnAFullBag(practice::Character& character) {
  wellOff(character);
  practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
}

void openHub(Journey& journey) {
  press(journey, "onMenuItementertainmentClicked");
  journey.waitUntil([] { return uiMgr().find<FunnyActUI>() != nullptr; }, "the entertainment hub");
}

/// Opens the hub and the pastime whose card shows `name`. Four cards fit the row; the fifth is behind the arrow on.
void openPastime(Journey& journey, const std::string& name) {
  openHub(journey);
  if (name == "Wishing Well") {
    journey.tapHandler("onMenuItemRightClicked");
    journey.stage().run(0.2f);
  }
  journey.tapText(name);
  journey.waitForAnswers();
}

bool isFree(int kind) { return fun::states()->checkFunnyActIsCanFreePlay(kind); }

/// Whether the hub's card at that place plays its free effect.
bool cardGlows(int index) {
  engine::TableViewCell* cell = uiMgr().find<FunnyActUI>()->table().tableView()->cellAtIndex(index);
  return cell && test::findByTags(*cell, {100, 100000}) != nullptr;
}

bool enabled(engine::Node& root, std::initializer_list<int> tags) {
  return test::findByTags<engine::MenuItem>(root, tags)->isEnabled();
}

/// The shake button's caption, with the price of a paid shake, stands in the middle of the button.
void expectCaptionCentred(engine::Node& tree, std::initializer_list<int> parts) {
  const engine::Rect button = test::findByTags(tree, {10, 102, 1000})->getWorldBoundingBox();
  float left = button.maxX();
  float right = button.minX();
  for (const int tag : parts) {
    const engine::Rect part = test::findByTags(tree, {10, tag})->getWorldBoundingBox();
    left = std::min(left, part.minX());
    right = std::max(right, part.maxX());
  }
  EXPECT_GE(left, button.minX());
  EXPECT_LE(right, button.maxX());
  EXPECT_NEAR((left + right) / 2, button.center().x, 12) << "the caption of " << parts.size() << " parts";
}

TEST_F(Journey, FunActivityHubLeadsToTheTreeTheWheelAndTheDice) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openHub(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Money Tree", "Lucky Wheel", "Dice", "Capsules"}));
  EXPECT_THAT(uiMgr().find<FunnyActUI>()->activities(), SizeIs(5));
  // Each card's title band lies within the card.
  for (int index = 0; index < 4; ++index) {
    engine::TableViewCell* cell = uiMgr().find<FunnyActUI>()->table().tableView()->cellAtIndex(index);
    ASSERT_NE(cell, nullptr);
    const engine::Rect card = test::findByTags(*cell, {100, 3210})->getWorldBoundingBox();
    for (const int half : {1001, 1002}) {
      const engine::Rect band = test::findByTags(*cell, {100, half})->getWorldBoundingBox();
      EXPECT_GE(band.minX(), card.minX() + 4) << "card " << index;
      EXPECT_LE(band.maxX(), card.maxX() - 4) << "card " << index;
    }
  }
  stage().savePng("fun-hub.png");

  // The money tree: two free shakes at this level, then the mark goes out.
  EXPECT_TRUE(isFree(FunnyActStateMgr::kMoneyTree));
  tapText("Money Tree");
  waitUntil([] { return uiMgr().find<AdventureAwardUI>() != nullptr; }, "the money tree");
  EXPECT_THAT(texts(), IsSupersetOf({"Free shakes left: 2", "Next shake gives 200 gold", "Free shake"}));
  expectCaptionCentred(*uiMgr().find<AdventureAwardUI>(), {103});
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("The tree dropped 200 gold!"));
  EXPECT_EQ(Game::mMainRole->getGold(), gold + 200);
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("Free shakes left: 0"));
  EXPECT_TRUE(shows("Shake"));  // the next shake is paid
  expectCaptionCentred(*uiMgr().find<AdventureAwardUI>(), {103, 104, 105});
  EXPECT_FALSE(isFree(FunnyActStateMgr::kMoneyTree));
  stage().savePng("fun-tree.png");
  press(*this, "onMenuItemCloseClicked");
  openHub(*this);
  EXPECT_FALSE(cardGlows(0)) << "the tree has no free shake left";
  EXPECT_TRUE(cardGlows(1)) << "the wheel has free draws";
  press(*this, "onMenuItemCloseClicked");

  // The lucky wheel: one free draw turns the wheel, and its prize joins the history.
  openPastime(*this, "Lucky Wheel");
  auto* wheel = uiMgr().find<LotteryUI>();
  ASSERT_NE(wheel, nullptr);
  waitUntil([this] { return !server().received<req_lottery_lucky_player>().empty(); }, "the lucky players");
  EXPECT_THAT(texts(), Contains("Marigold"));
  // A cycle of five draws: the first is next, four more follow it.
  EXPECT_EQ(test::textAt(*wheel, {1300, 1900}), "1");
  EXPECT_EQ(test::textAt(*wheel, {1300, 1800}), "4");
  EXPECT_THAT(texts(), IsSupersetOf({"Next draw no.", "More after it"}));
  EXPECT_TRUE(shows("No prizes yet")) << "the empty list of the hero's prizes says so";
  press(*this, "onMenuItemLotteryButtonClicked");
  EXPECT_FALSE(enabled(*wheel, {1300, 1330, 1331}));
  waitUntil(
      [&] {
        return LotteryMgr::mCurrent->getLotteryItemSize() == 1 && enabled(*wheel, {1300, 1330, 1331});
      },
      "the wheel to stop");
  EXPECT_FALSE(shows("No prizes yet")) << "over the prize won";
  stage().savePng("fun-wheel.png");

  // Many at once: the last free draw and the paid ones that the diamonds cover, confirmed on the panel.
  press(*this, "onMenuItemFortenButtonClicked");
  EXPECT_TRUE(shows("Draw many at once?"));
  stage().savePng("fun-wheel-many.png");
  const int rmb = Game::mMainRole->getRmb();
  press(*this, "onMenuItemNLotteryClicked");
  waitUntil(
      [&] {
        return LotteryMgr::mCurrent->getLotteryItemSize() > 1 && enabled(*wheel, {1300, 1330, 1331});
      },
      "the draws of the many");
  EXPECT_LT(Game::mMainRole->getRmb(), rmb);
  press(*this, "onMenuItemCloseClicked");

  // The dice: without a history the hub asks first; a free roll walks the piece and gives the cell's prize.
  openPastime(*this, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  ASSERT_NE(dice, nullptr);
  EXPECT_THAT(server().received<req_dice_lottery_state>(), SizeIs(2));  // the login's and the hub's
  EXPECT_THAT(texts(), Contains("Free roll"));
  // The start says so inside the piece that stands on it.
  const engine::Node* start = test::findByText(*dice, "Start");
  ASSERT_NE(start, nullptr);
  const engine::Rect piece = test::findByTags(*dice, {10001, 1001, 2001})->getWorldBoundingBox();
  const engine::Rect label = start->getWorldBoundingBox();
  EXPECT_TRUE(piece.contains(label.origin) && piece.contains({label.maxX(), label.maxY()}));
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_FALSE(dice->canRoll());
  waitUntil([&] { return dice->canRoll(); }, "the piece to walk");
  EXPECT_EQ(fun::dice()->history().size(), 1u);
  EXPECT_GT(fun::dice()->mCurCell, 0);
  EXPECT_TRUE(shows("You got:"));
  {
    // The prize's line reads as words a space apart, not "You got:Moon Dustx2".
    const engine::Node* got = test::findByText(*dice, "You got:");
    ASSERT_NE(got, nullptr);
    std::vector<engine::Rect> words;
    for (const engine::Node* word : got->getParent()->getChildren()) {
      if (dynamic_cast<const engine::Label*>(word)) words.push_back(word->getWorldBoundingBox());
    }
    std::ranges::sort(words, {}, [](const engine::Rect& box) { return box.minX(); });
    ASSERT_GE(words.size(), 2u);
    for (std::size_t i = 1; i < words.size(); ++i)
      EXPECT_GE(words[i].minX() - words[i - 1].maxX(), 5) << "word " << i << " of the prize's line";
  }
  stage().savePng("fun-dice.png");
  press(*this, "onMenuItemHistoryClicked");
  EXPECT_THAT(texts(), Contains(HasSubstr(" x")));
  const engine::Node* line = test::findByTags<engine::ScrollView>(*dice, {5000})->getContainer()->getChildren().front();
  const engine::Node* title = test::findByText(*test::findByTags(*dice, {10004}), "History");
  ASSERT_NE(title, nullptr);
  EXPECT_LT(line->getWorldBoundingBox().maxY(), title->getWorldBoundingBox().minY())
      << "the lines stand under the title";
  press(*this, "onMenuItemCloseHistoryClicked");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<DiceGameUI>(), nullptr);
}

/// Taps the one guidance tip on the screen, which shows `text` unless that is empty.
void followTip(Journey& journey, const std::string& text) {
  std::vector<ForceGuidanceTips*> tips;
  for (engine::Node* node : test::allNodes(journey.scene())) {
    if (auto* tip = dynamic_cast<ForceGuidanceTips*>(node); tip && tip->isRunning()) tips.push_back(tip);
  }
  ASSERT_THAT(tips, SizeIs(1)) << "before \"" << text << "\", each step's tip goes as the next comes";
  engine::MenuItem* button = test::findByType<engine::MenuItem>(*tips[0]);
  ASSERT_NE(button, nullptr);
  if (!text.empty()) {
    EXPECT_THAT(test::visibleTexts(*tips[0]), Contains(text));
    const engine::Node* bubble = test::findByText(*tips[0], text);
    ASSERT_NE(bubble, nullptr);
    const engine::Rect target = button->getWorldBoundingBox();
    const engine::Rect words = bubble->getWorldBoundingBox();
    const float dx = std::max({words.minX() - target.maxX(), 0.0f, target.minX() - words.maxX()});
    const float dy = std::max({words.minY() - target.maxY(), 0.0f, target.minY() - words.maxY()});
    EXPECT_LT(std::hypot(dx, dy), 150) << "\"" << text << "\" stands by what it points at";
    if (const auto* label = dynamic_cast<const engine::Label*>(bubble)) {
      EXPECT_LE(label->getLineCount(), 2) << "\"" << text << "\" on one line or two";
    }
  }
  // A player taps the middle of what the bubble names, not of the tip's own button.
  const engine::Node* control = test::guidedControl(*tips[0], journey.scene());
  ASSERT_NE(control, nullptr) << "before \"" << text << "\", the tip lies over no control";
  journey.stage().tap(control->getWorldBoundingBox().center());
  journey.stage().run(0.1f);
  journey.waitForAnswers();
}

/// Waits for a single draw's egg to open and its buttons to show.
void waitForTheEgg(Journey& journey) {
  journey.waitUntil(
      [] {
        auto* eggs = uiMgr().find<TwistEggUI>();
        return eggs && eggs->results().size() == 1 && test::findByTags(*eggs, {3000, 3100, 2000})->isVisible();
      },
      "the egg to open");
}

/// Leads from the hub to a single draw of the pink egg, as its tutorial does, and waits for the egg to open.
/// The bubble of the guidance to an egg stands beside the egg's card: its name, its free draw and its price stay in
/// view.
void expectCardInView(TwistEggUI& eggs, int egg) {
  auto* tip = test::findByType<ForceGuidanceTips>(eggs);
  auto* prompt = tip ? test::findByType<NewPromptUI>(*tip) : nullptr;
  const auto* bubble = prompt ? test::findByType<engine::NineSlice>(*prompt) : nullptr;
  ASSERT_NE(bubble, nullptr);
  for (engine::Node* node : test::allNodes(*test::findByTags(eggs, {2000, 2100, egg}))) {
    const auto* text = dynamic_cast<engine::Label*>(node);
    if (!text || !test::isOnScreen(*text) || text->getString().empty()) continue;
    EXPECT_FALSE(bubble->getWorldBoundingBox().intersects(text->getWorldBoundingBox()))
        << "\"" << text->getString() << "\" under the bubble";
  }
}

/// The lesson's copy of the result's Close button writes its word as the button does: the same type, size and outline,
/// at the same size in the window.
void expectCloseCopyReadsAsTheButton(TwistEggUI& eggs) {
  const engine::Label* copy = nullptr;
  const engine::Label* own = nullptr;
  for (engine::Node* node : test::allNodes(eggs)) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label->getString() != "Close" || !test::isOnScreen(*label)) continue;
    bool inTip = false;
    for (const engine::Node* up = label; up && !inTip; up = up->getParent())
      inTip = dynamic_cast<const ForceGuidanceTips*>(up) != nullptr;
    (inTip ? copy : own) = label;
  }
  ASSERT_NE(copy, nullptr) << "the lesson's copy writes the button's word";
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(copy->getFontName(), own->getFontName());
  EXPECT_EQ(copy->getFontSize(), own->getFontSize());
  EXPECT_EQ(dynamic_cast<const engine::OutlinedLabel*>(copy) != nullptr,
            dynamic_cast<const engine::OutlinedLabel*>(own) != nullptr);
  EXPECT_NEAR(copy->getWorldBoundingBox().size.height, own->getWorldBoundingBox().size.height, 1);
  EXPECT_NEAR(copy->getWorldBoundingBox().center().y, own->getWorldBoundingBox().center().y, 2);
}

/// Waits for the one tip of the screen, which shows `text` unless that is empty, and taps it as followTip does.
void followTipWhenUp(Journey& journey, const std::string& text) {
  journey.waitUntil(
      [&] {
        return test::findByType<ForceGuidanceTips>(journey.scene()) != nullptr && (text.empty() || journey.shows(text));
      },
      text.empty() ? "the next tip" : text);
  journey.stage().run(0.5f);  // the screen has come in
  followTip(journey, text);
}

/// The pink egg's lesson as the level that raises it starts it, for a hero a level below: the town points at the
/// festivals, the hub at the capsules' card, the capsules at the pink egg and its free draw; then the egg opens.
void followPinkEggTutorial(Journey& journey) {
  test::riseALevel(journey);
  followTipWhenUp(journey, "Try the capsules here!");  // over the town's festivals button
  followTipWhenUp(journey, "");                        // over the capsules' card
  ASSERT_NE(uiMgr().find<TwistEggUI>(), nullptr);
  expectCardInView(*uiMgr().find<TwistEggUI>(), kPinkEgg);
  followTip(journey, "");  // beside the egg
  EXPECT_EQ(uiMgr().find<TwistEggUI>()->getClickedIndex(), 3);
  followTip(journey, "Draw it here.");
  // The lesson's Close comes with the egg's buttons: up as the capsule fell, a tap on it closed the panel before the
  // prize had shown, and the free draw was spent unseen.
  bool closeBeforeTheEgg = false;
  journey.waitUntil(
      [&] {
        auto* eggs = uiMgr().find<TwistEggUI>();
        if (eggs && eggs->results().size() == 1 && test::findByTags(*eggs, {3000, 3100, 2000})->isVisible())
          return true;
        closeBeforeTheEgg = closeBeforeTheEgg || journey.shows("Close it to go on.");
        return false;
      },
      "the egg to open");
  EXPECT_FALSE(closeBeforeTheEgg) << "the lesson's Close while the capsule fell";
  waitForTheEgg(journey);
}

/// The capsules, open on the egg of row `egg` as a player chooses it: the hub, the capsules, the egg's card. Null
/// where the capsules did not open.
TwistEggUI* openTheEgg(Journey& journey, int egg) {
  openPastime(journey, "Capsules");
  auto* eggs = uiMgr().find<TwistEggUI>();
  if (!eggs) return nullptr;
  press(journey, fmt::format("onMenuItemType{}Clicked", egg));
  journey.stage().run(1.5f);  // the machines' clock says what is free
  EXPECT_EQ(eggs->getClickedIndex(), egg);
  return eggs;
}

/// Plays `play` at each of the two window sizes, from the town, with the capsules open on the copper egg.
void atTheCopperEggAtEachSize(Journey& journey, const std::function<void(TwistEggUI&, engine::Size)>& play) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    journey.setWindowSize(window);
    journey.enterTown();
    TwistEggUI* eggs = openTheEgg(journey, kCopperEgg);
    ASSERT_NE(eggs, nullptr);
    play(*eggs, window);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

/// The pink egg, past its lesson.
TwistEggUI& openThePinkEgg(Journey& journey) {
  TwistEggUI* eggs = openTheEgg(journey, kPinkEgg);
  EXPECT_NE(eggs, nullptr);
  return *eggs;
}

/// The single draw's button of the capsules.
engine::MenuItem& drawOnce(TwistEggUI& eggs) {
  return *test::findByTags<engine::MenuItem>(eggs, {2000, 2200, 2300, 2301});
}

/// The government edition's pink egg past its free draw, as a player finds it: its card says `why`, its Draw rests,
/// and a tap on it asks for nothing.
void expectThePinkEggUnsold(Journey& journey, const std::string& why, const std::string& picture) {
  TwistEggUI& eggs = openThePinkEgg(journey);
  journey.stage().savePng(picture);
  EXPECT_TRUE(journey.shows(why)) << "the card says why";
  EXPECT_FALSE(drawOnce(eggs).isEnabled());
  journey.stage().tap(drawOnce(eggs));
  journey.waitForAnswers();
  EXPECT_THAT(journey.server().received<req_twistegg_get>(), SizeIs(1)) << "the free draw alone";
}

/// Closes the eggs, the hub and the bag, topmost first.
void closeScreens(Journey& journey) {
  if (uiMgr().find<TwistEggUI>()) press(journey, "onMenuItemCloseClicked", 5001);
  for (int left = 2; left > 0 && (uiMgr().find<FunnyActUI>() || uiMgr().isOpen("BagUI")); --left) {
    press(journey, "onMenuItemCloseClicked");
  }
}

/// A client in a window of `window`, in town, and the lucky wheel opened from the hub; null where it did not open.
LotteryUI* openWheelAt(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  openPastime(journey, "Lucky Wheel");
  return uiMgr().find<LotteryUI>();
}

/// A client in a window of `window`, in town, with the dice opened from the hub and its free roll asked; null where the
/// dice did not open.
DiceGameUI* freeRollAt(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  openPastime(journey, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  if (dice) press(journey, "onMenuItemFreeRollClicked");
  return dice;
}

/// The plate of the notice that stands, the full bag's unless `text` says another, whose lines are no more than
/// `mostLines`; null for none.
const engine::Node* mailedPlate(int mostLines, const std::string& text = kMailed) {
  const engine::Node* plate = nullptr;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part;
    if (auto* words = dynamic_cast<engine::Label*>(part); words && words->isVisible() && words->getString() == text) {
      EXPECT_LE(words->getLineCount(), mostLines) << "the notice in " << words->getLineCount() << " lines";
    }
  }
  return plate;
}

/// None of the words and buttons of `root` that show, but the tips', lie under the notice at `tip`.
void expectOverNoWordsOrButtons(engine::Node& root, const engine::Rect& tip) {
  // The tips' layers, the town's lines' among them.
  const auto isTip = [](const engine::Node* part) {
    for (; part; part = part->getParent())
      if (dynamic_cast<const WritingTips*>(part)) return true;
    return false;
  };
  for (engine::Node* node : test::allNodes(root)) {
    const bool words = dynamic_cast<engine::Label*>(node) && !test::visibleTexts(*node).empty();
    if (!(words || dynamic_cast<engine::MenuItem*>(node)) || !test::isOnScreen(*node) || isTip(node)) continue;
    EXPECT_FALSE(node->getWorldBoundingBox().intersects(tip))
        << "the notice at " << PrintToString(tip) << " over "
        << (words ? "\"" + test::visibleTexts(*node).front() + "\"" : std::string("a button")) << " at "
        << PrintToString(node->getWorldBoundingBox());
  }
}

/// Nor do the hero's body and the faces of the town's people that the scene shows.
void expectOffTheFigures(engine::Node& root, const engine::Rect& tip) {
  for (engine::Node* node : test::allNodes(root)) {
    auto* figure = dynamic_cast<Graph*>(node);
    if (!figure || !figure->isRunning() || !figure->isVisibleInTree()) continue;
    const bool hero = figure == Game::mMainRole;
    const engine::Rect body = hero ? figure->getFigureArea() : figure->getHeadArea();
    EXPECT_FALSE(body.size.width > 0 && body.intersects(tip))
        << "the notice at " << PrintToString(tip) << " over " << (hero ? "the hero's body" : "a face") << " at "
        << PrintToString(body);
  }
}

/// The full bag's notice stands inside the screen's window, in a few lines, over none of its words and buttons.
void expectNoticeInsideOverNoWords(engine::Node& screen, engine::Size window) {
  const engine::Node* plate = mailedPlate(4);
  ASSERT_NE(plate, nullptr);
  const engine::Rect tip = plate->getWorldBoundingBox();
  engine::Rect frame;
  for (engine::Node* part : test::allNodes(screen)) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->getContentSize().width > frame.size.width &&
        part->getContentSize().width < static_cast<float>(window.width))
      frame = part->getWorldBoundingBox();
  }
  EXPECT_TRUE(tip.minX() >= frame.minX() && tip.maxX() <= frame.maxX() && tip.minY() >= frame.minY() &&
              tip.maxY() <= frame.maxY())
      << "the notice at " << PrintToString(tip) << " leaves the window at " << PrintToString(frame);
  expectOverNoWordsOrButtons(screen, tip);
}

/// Waits for the full bag's notice (or `text`) that a pastime told as it closed, and expects it to stand over the town
/// as the others': in no more than two lines, over none of the words and buttons shown there, the HUD's, the stick's
/// ring or the names over heads, nor over the hero's body or a face. The dice's once took the closing board's room for
/// its own and stood in four short lines over the hero's name and the HUD's buttons that the dice had parked; the
/// others stood in the window's middle, in one line across the HUD's buttons and the hero's name; and at 960 they all
/// stood over the hero.
void expectNoticeOverTheTown(Journey& journey, const std::string& picture, const std::string& text = kMailed) {
  journey.waitForText(text, 3);
  auto* town = uiMgr().find<MainUI>();
  ASSERT_NE(town, nullptr) << "in town";
  const engine::Node* plate = mailedPlate(2, text);
  ASSERT_NE(plate, nullptr);
  journey.stage().savePng(picture);
  const engine::Rect tip = plate->getWorldBoundingBox();
  expectOverNoWordsOrButtons(*engine::Director::get().getRunningScene(), tip);
  expectOffTheFigures(*engine::Director::get().getRunningScene(), tip);
  const Joystick* stick = town->GetJoyStickPointer();
  ASSERT_NE(stick, nullptr);
  EXPECT_FALSE(stick->ring()->getWorldBoundingBox().intersects(tip))
      << "the notice at " << PrintToString(tip) << " over the stick at "
      << PrintToString(stick->ring()->getWorldBoundingBox());
}

// A draw on a full bag: the wheel's prize shows in the list and the notice that it went by mail comes as the wheel
// stops on it, not as it starts; the notice stands inside the window, under the lists and over none of the words. It
// once came in the first frames, across the turning wheel and over the lucky players.
TEST_F(Journey, FunActivityWheelTellsAPrizeMailedAsItStops) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
    LotteryUI* wheel = openWheelAt(*this, window);
    ASSERT_NE(wheel, nullptr);
    const engine::Node& turning = *test::findByTags(*wheel, {1300, 1310});
    press(*this, "onMenuItemLotteryButtonClicked");
    waitUntil([&] { return turning.getActionCount() > 0; }, "the wheel to turn");
    for (int frames = 0; turning.getActionCount() > 0 && frames < 2000; ++frames) {
      ASSERT_FALSE(shows(kMailed)) << "frame " << frames;
      ASSERT_TRUE(shows("No prizes yet")) << "frame " << frames << ": the prize listed while the wheel turns";
      stage().step();
    }
    ASSERT_EQ(turning.getActionCount(), 0) << "the wheel stops";
    ASSERT_TRUE(shows(kMailed));
    EXPECT_FALSE(shows("No prizes yet"));
    stage().savePng(fmt::format("fun/wheel-mailed-{}.png", window.width));
    expectNoticeInsideOverNoWords(*wheel, window);
    closeScreens(*this);
    server().withSession([](practice::Session& session) { session.character().saved["fun"] = Json::Value(); });
  }
}

// A finger on a prize of the wheel shows its tip: the prize's name and what it is for, each part of the description on
// a line of its own, in a tip that stays inside the window's gilt and off the title's ribbon, at both sizes. The top
// slots' tips, which would reach the ribbon above them, open below the slot.
TEST_F(Journey, FunActivityWheelPrizeTipsReadInLinesUnderTheRibbon) {
  addCharacter(kPlayer, wellOff);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
    LotteryUI* wheel = openWheelAt(*this, window);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(shows("No prizes yet"));
    const engine::Sprite* ribbon = test::titleRibbon(*wheel);
    ASSERT_NE(ribbon, nullptr);
    int slots = 0;
    for (engine::Node* node : test::allNodes(*test::findByTags(*wheel, {1300, 1310, 1320}))) {
      auto* slot = dynamic_cast<CItemButton*>(node);
      if (!slot) continue;
      ++slots;
      const ItemCfgDef* prize = ItemCfg::getCfg(slot->getTag());
      ASSERT_NE(prize, nullptr);
      const engine::Point at = slot->getWorldPosition();
      stage().touchDown(at);
      stage().run(0.3f);
      const std::string desc = test::textAt(*wheel, {1900, 1902});
      EXPECT_EQ(test::textAt(*wheel, {1900, 1901}), prize->ReadStr("name"));
      EXPECT_EQ(desc, prize->shownDesc());
      EXPECT_EQ(desc.find('*'), std::string::npos) << desc;
      const engine::Rect tip = test::findByTags(*wheel, {1900})->getChildren().front()->getWorldBoundingBox();
      EXPECT_LT(tip.maxY(), ribbon->getWorldBoundingBox().minY()) << prize->ReadStr("name");
      EXPECT_THAT(test::textFitFindings(*wheel, "LotteryUI", {}, {.frames = true}), IsEmpty())
          << prize->ReadStr("name");
      if (slots == 1) stage().savePng(fmt::format("fun-wheel-tip-{}.png", window.width));
      stage().touchUp(at);
      press(*this, "onMenuDescEscClicked");
    }
    EXPECT_EQ(slots, 8);
  }
}

/// The hub's arrow with that handler, shown or not.
const engine::MenuItem* arrowOf(const char* handler) {
  for (engine::Node* node : test::allNodes(*uiMgr().find<FunnyActUI>())) {
    const auto* item = dynamic_cast<const engine::MenuItem*>(node);
    if (item && item->getHandlerName() == handler) return item;
  }
  return nullptr;
}

bool arrowShown(const char* handler) {
  const engine::MenuItem* arrow = arrowOf(handler);
  return arrow && test::isOnScreen(*arrow);
}

/// Whether the letters of the hub's card of that name show in the row.
bool cardInView(const std::string& name) {
  auto* label = dynamic_cast<engine::Label*>(test::findByText(*uiMgr().find<FunnyActUI>(), name));
  return label && test::inkInWindow(*label).has_value() && test::isOnScreen(*label);
}

// Five pastimes and four cards in view: an arrow beside the row shows on each side where more cards lie, inside the
// window's gilt and off the cards, and leads to them; a drag to the row's end takes the arrow on away too.
TEST_F(Journey, FunActivityHubShowsAnArrowWhereMoreCardsLie) {
  constexpr float kGilt = 20;  // the window frame's drawn border
  addCharacter(kPlayer, wellOff);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    openHub(*this);
    FunnyActUI& hub = *uiMgr().find<FunnyActUI>();
    ASSERT_EQ(hub.activities().size(), 5u);
    EXPECT_TRUE(cardInView("Money Tree"));
    EXPECT_FALSE(cardInView("Wishing Well"));
    EXPECT_FALSE(arrowShown("onMenuItemLeftClicked"));
    ASSERT_TRUE(arrowShown("onMenuItemRightClicked")) << "nothing shows that a fifth card lies past the row";
    engine::Rect frame;  // the window's, the widest plate of the screen
    for (engine::Node* node : test::allNodes(hub)) {
      if (dynamic_cast<engine::NineSlice*>(node) && node->getWorldBoundingBox().size.width > frame.size.width) {
        frame = node->getWorldBoundingBox();
      }
    }
    const engine::Rect row = hub.table().tableView()->getWorldBoundingBox();
    for (const char* handler : {"onMenuItemLeftClicked", "onMenuItemRightClicked"}) {
      ASSERT_NE(arrowOf(handler), nullptr) << handler;
      const engine::Rect arrow = arrowOf(handler)->getWorldBoundingBox();
      EXPECT_GE(arrow.minX(), frame.minX() + kGilt) << handler;
      EXPECT_LE(arrow.maxX(), frame.maxX() - kGilt) << handler;
      EXPECT_FALSE(arrow.intersects(row)) << handler << " over the cards";
    }
    stage().savePng(fmt::format("fun/hub-arrows-{}.png", test::sizeName(window)));
    tapHandler("onMenuItemRightClicked");
    stage().run(0.2f);
    EXPECT_TRUE(cardInView("Wishing Well"));
    EXPECT_FALSE(arrowShown("onMenuItemRightClicked"));
    EXPECT_TRUE(arrowShown("onMenuItemLeftClicked"));
    tapHandler("onMenuItemLeftClicked");
    stage().run(0.2f);
    EXPECT_TRUE(cardInView("Money Tree"));
    EXPECT_FALSE(arrowShown("onMenuItemLeftClicked"));
    const engine::Point centre = screenCenter();
    stage().drag({centre.x + 300, centre.y}, {centre.x - 300, centre.y});
    stage().run(1);
    EXPECT_TRUE(cardInView("Wishing Well"));
    EXPECT_FALSE(arrowShown("onMenuItemRightClicked")) << "after a drag to the row's end";
    EXPECT_TRUE(arrowShown("onMenuItemLeftClicked"));
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, FunActivityEggsOneAndTenAndAWish) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Capsules");
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  EXPECT_EQ(eggs->getClickedIndex(), 1);  // the fair's egg, while its fair runs
  // Its round of the fair ends as the week does, on the Monday's noon of the journeys six days and a half away.
  waitUntil([this] { return shows("Closes in 6d 11:"); }, "the fair's near end");
  stage().savePng("fun-eggs-fair.png");
  press(*this, "onMenuItemType2Clicked");
  stage().run(1.5f);  // the machines' clock says what is free
  EXPECT_THAT(texts(), Contains("Free now"));
  stage().savePng("fun-eggs.png");

  const auto finished = [&](int panel) { return test::findByTags(*eggs, {3000, panel, 2000})->isVisible(); };
  press(*this, "onMenuItemOnceTwistEggClicked");
  waitUntil([&] { return eggs->results().size() == 1 && finished(3100); }, "the egg to open");
  const engine::Rect bonus = test::findByTags(*eggs, {3000, 3001})->getWorldBoundingBox();
  const engine::Rect pouch = test::findByTags(*eggs, {3000, 3003})->getWorldBoundingBox();
  EXPECT_GE(pouch.minX(), bonus.maxX() - 1) << "the bonus's picture stands after its count, not over it";
  press(*this, "onMenuItemOnceCloseClicked");
  EXPECT_THAT(server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(server().received<req_twistegg_get>()[0].is_free, 1);

  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onMenuItemTenTwistEggClicked");
  waitUntil(
      [&] {
        if (eggs->results().size() == 10 && finished(3200)) return true;
        stage().tap(screenCenter());  // a rare egg waits for a touch
        return false;
      },
      "ten eggs to open");
  EXPECT_EQ(Game::mMainRole->getGold(), gold - 9000);
  stage().savePng("fun-eggs-ten.png");
  press(*this, "onMenuItemTenCloseClicked");

  // Each diamond egg's batch costs what its card says: ten draws at the share of the price that it names.
  for (const int egg : {1, 3, 4}) {
    press(*this, fmt::format("onMenuItemType{}Clicked", egg));
    const int once = std::atoi(test::textAt(*eggs, {2000, 2200, 2205}).c_str());
    const int ten = std::atoi(test::textAt(*eggs, {2000, 2200, 2207}).c_str());
    int tenths = 0;
    ASSERT_EQ(std::sscanf(test::textAt(*eggs, {2000, 2200, 2216}).c_str(), "Batch: %d/10", &tenths), 1) << egg;
    EXPECT_EQ(ten, once * tenths) << "egg " << egg << " at " << tenths << "/10 of ten times " << once;
  }
  press(*this, "onMenuItemCloseClicked");

  // The wishing well: the free wish first, after which the ten button opens too.
  openPastime(*this, "Wishing Well");
  auto* well = uiMgr().find<TreviUI>();
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(isFree(FunnyActStateMgr::kWishingWell));
  EXPECT_FALSE(enabled(*well, {1000, 4000, 4100, 4102}));
  test::tapTags(stage(), *well, {1000, 4000, 4100, 4102});
  EXPECT_TRUE(shows(kFreeWishFirst)) << "the grey ten wishes say why";
  EXPECT_THAT(server().received<req_wishing_well_wish_n>(), IsEmpty());
  EXPECT_TRUE(shows("No wins yet")) << "the empty list of the hero's wins says so";
  press(*this, "onMenuItemOnceLotteryClicked");
  EXPECT_EQ(TreviMgr::mCurrent->mMyAwards.size(), 1u);
  EXPECT_FALSE(shows("No wins yet")) << "over the prize won";
  EXPECT_FALSE(isFree(FunnyActStateMgr::kWishingWell));
  EXPECT_TRUE(enabled(*well, {1000, 4000, 4100, 4102}));
  EXPECT_THAT(texts(), Contains("No free wish left"));
  stage().savePng("fun-well.png");
}

/// The tip's letters with their plate, in the window, or nothing while it is not on show.
std::optional<engine::Rect> plateOfTheTip(engine::Node& root, const std::string& words) {
  for (engine::Node* node : test::allNodes(root)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*label) || label->getString().find(words) == std::string::npos) continue;
    engine::Rect plate = label->getWorldBoundingBox();
    for (engine::Node* part : label->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    return plate;
  }
  return std::nullopt;
}

constexpr const char* kPoints = "\"Capsules\" raised your activity points to ";

/// The activity points' tip, where it shows, lies over none of the award's icon, words and buttons.
void expectThePointsTipOffTheAward(Journey& journey, TwistEggUI& eggs) {
  const std::optional<engine::Rect> plate = plateOfTheTip(journey.scene(), "raised your activity points");
  if (!plate) return;
  for (engine::Node* node : test::allNodes(*test::findByTags(eggs, {kEggResults}))) {
    const engine::Rect box = node->getWorldBoundingBox();
    const bool picture =
        dynamic_cast<engine::Sprite*>(node) && box.size.width <= kLargestPicture && box.size.height <= kLargestPicture;
    const bool shown = picture || dynamic_cast<engine::Label*>(node) || dynamic_cast<engine::MenuItem*>(node);
    if (!shown || !test::isOnScreen(*node) || node->getOpacity() == 0 || !box.intersects(*plate)) continue;
    if (!test::visibleTexts(*node).empty())
      ADD_FAILURE() << "the tip at " << PrintToString(*plate) << " over \"" << test::visibleTexts(*node).front()
                    << "\" at " << PrintToString(box);
    else
      ADD_FAILURE() << "the tip at " << PrintToString(*plate) << " over the award's picture at " << PrintToString(box);
  }
}

/// What a player read of a draw's notices, from its tap until its panel's buttons are up and nothing stands over it.
struct DrawRead {
  bool points = false;        ///< the activity points' tip
  bool mailed = false;        ///< the notice that the prize went by mail
  bool mailedBefore = false;  ///< it, before the tip
};

/// After a tap on Draw or Draw ten, watches every frame until the panel's buttons are up and its notices told: the
/// points' tip stands inside the result panel over none of its words and pictures, and the buttons come after it;
/// a picture is taken of the tip.
DrawRead readTheNotices(Journey& journey, TwistEggUI& eggs, bool ten, const std::string& picture) {
  const engine::Node& results = *test::findByTags(eggs, {kEggResults});
  const engine::Node& buttons = *test::findByTags(eggs, {kEggResults, ten ? 3200 : 3100, 2000});
  const engine::NineSlice* frame = windowFrameOf(results);
  DrawRead read;
  int tipFrames = 0;
  for (int frames = 0; frames < 4000; ++frames) {
    const bool tip = journey.shows(kPoints);
    read.mailed = read.mailed || journey.shows(kMailed);
    if (tip && !read.points) read.mailedBefore = read.mailed;
    read.points = read.points || tip;
    if (read.points && !tip && buttons.isVisible() && !journey.shows(kMailed)) break;
    if (tip) {
      SCOPED_TRACE(fmt::format("frame {} of the draw", frames));
      expectThePointsTipOffTheAward(journey, eggs);
      const std::optional<engine::Rect> plate = plateOfTheTip(journey.scene(), kPoints);
      if (frame && plate) {
        const engine::Rect inside = frame->getWorldBoundingBox();
        EXPECT_TRUE(plate->minX() >= inside.minX() && plate->maxX() <= inside.maxX() &&
                    plate->minY() >= inside.minY() && plate->maxY() <= inside.maxY())
            << "the tip at " << PrintToString(*plate) << " leaves the panel at " << PrintToString(inside);
      }
      EXPECT_FALSE(buttons.isVisible()) << "the buttons under the tip";
      if (tipFrames % 10 == 0) {
        EXPECT_THAT(test::textFitFindings(eggs, "TwistEggUI", {}), IsEmpty());
      }
      if (tipFrames++ == 20) journey.stage().savePng(picture);
    }
    if (frames % 20 == 0 && !buttons.isVisible()) journey.stage().tap(screenCenter());  // a rare egg waits
    journey.stage().step();
  }
  EXPECT_TRUE(buttons.isVisible()) << "the panel's buttons";
  return read;
}

/// Closes the result panel, after which nothing of the draw rises or stands over the machines, and the screens.
void closeOnToTheMachines(Journey& journey, bool ten, const std::string& picture) {
  press(journey, ten ? "onMenuItemTenCloseClicked" : "onMenuItemOnceCloseClicked");
  for (int frames = 0; frames < 160; frames += 10) {
    ASSERT_FALSE(journey.shows(kPoints)) << frames << " frames after the close: the tip over the machines";
    ASSERT_FALSE(journey.shows(kMailed)) << frames << " frames after the close: told again over the machines";
    if (frames == 40) journey.stage().savePng(picture);
    journey.stage().step(10);
  }
  closeScreens(journey);
}

// An egg counts toward the day's activities, and the tip that says so stands over the egg once it is up, before the
// panel's buttons: it keeps off the award's icon, its words and the buttons around them, in the wide window and the
// narrow one.
void expectThePointsTipClearOfTheEgg(Journey& journey, engine::Size window, const std::string& picture) {
  journey.setWindowSize(window);
  journey.addCharacter(kPlayer, wellOff);
  journey.enterTown();
  TwistEggUI* eggs = openTheEgg(journey, kCopperEgg);
  ASSERT_NE(eggs, nullptr);
  press(journey, "onMenuItemOnceTwistEggClicked");
  EXPECT_TRUE(readTheNotices(journey, *eggs, false, picture).points);
}

TEST_F(Journey, FunActivityCapsulesPointsTipStandsClearOfTheEgg) {
  expectThePointsTipClearOfTheEgg(*this, {1136, 640}, "fun-eggs-points-tip.png");
}

TEST_F(Journey, FunActivityCapsulesPointsTipStandsClearOfTheEggInANarrowWindow) {
  expectThePointsTipClearOfTheEgg(*this, {960, 640}, "fun-eggs-points-tip-960.png");
}

/// From now on the server's notices of a draw's points and of the bag full, which come after its answer, are kept
/// back, to be sent late one by one, in orders and at moments that the practice world does not send them.
class HeldNotices {
 public:
  explicit HeldNotices(Journey& journey) : mJourney(journey) {
    journey.server().withSession([this](practice::Session& session) {
      session.filterOutgoing([this](INetPacket& message) {
        const std::lock_guard guard(mGuard);
        if (message.key() == notify_bagfull_and_send_mail::kKey) {
          mHeld.push_back(std::make_shared<notify_bagfull_and_send_mail>());
        } else if (message.key() == notify_daily_schedule_point::kKey) {
          mHeld.push_back(
              std::make_shared<notify_daily_schedule_point>(static_cast<const notify_daily_schedule_point&>(message)));
        } else {
          return true;
        }
        return false;
      });
    });
  }

  /// Sends the notice of this kind that was kept back. From the first, once the draw's answer is in, the server's
  /// notices go as ever, and those kept back wait for their own call.
  template <typename Notice>
  void send() {
    mJourney.server().withSession([](practice::Session& session) { session.filterOutgoing({}); });
    // Taken out under the guard and pushed after it: the filter takes the guard under the server's lock, which a push
    // takes too.
    std::shared_ptr<INetPacket> late;
    {
      const std::lock_guard guard(mGuard);
      const auto kept = std::ranges::find(mHeld, Notice::kKey, [](const auto& message) { return message->key(); });
      ASSERT_NE(kept, mHeld.end()) << "the server sent the notice";
      late = *kept;
      mHeld.erase(kept);
    }
    mJourney.server().push(*late);
  }

 private:
  Journey& mJourney;
  std::mutex mGuard;
  std::vector<std::shared_ptr<INetPacket>> mHeld;
};

// One egg on a full bag: the points' tip stands over the egg once it is up, and then the notice that the prize went
// by mail in the same room, and the buttons after them, each over none of the panel's words and buttons; after the
// close nothing more comes over the machines. So also where the server tells the points before the bag full. The tip
// once halted over Again and Close, under the notice; later it waited for the close and rose over the machines'
// prices and the Golden Egg's card, and, told first, rose at once over the egg's panel.
void expectThePointsTipOverTheEggBeforeTheNotice(Journey& journey, bool pointsFirst) {
  journey.addCharacter(kPlayer, wellOffOnAFullBag);
  atTheCopperEggAtEachSize(journey, [&](TwistEggUI& eggs, engine::Size window) {
    const std::string name = fmt::format("fun/eggs-once-points-{}-{}", pointsFirst ? "first" : "mailed", window.width);
    std::optional<HeldNotices> reordered;
    if (pointsFirst) reordered.emplace(journey);
    press(journey, "onMenuItemOnceTwistEggClicked");
    if (reordered) {
      journey.waitForAnswers();
      reordered->send<notify_daily_schedule_point>();
      reordered->send<notify_bagfull_and_send_mail>();
    }
    const DrawRead read = readTheNotices(journey, eggs, false, name + ".png");
    EXPECT_TRUE(read.points);
    EXPECT_TRUE(read.mailed && !read.mailedBefore) << "the notice after the tip";
    closeOnToTheMachines(journey, false, name + "-closed.png");
  });
}

TEST_F(Journey, FunActivityCapsulesPointsTipOnAFullBagStandsOverTheEggBeforeTheNotice) {
  expectThePointsTipOverTheEggBeforeTheNotice(*this, false);
}

TEST_F(Journey, FunActivityCapsulesPointsTipToldBeforeTheBagIsFullWaitsForTheEgg) {
  expectThePointsTipOverTheEggBeforeTheNotice(*this, true);
}

// One egg on a full bag, its two notices sent late, once its buttons are up, the second while the first stands, in
// either order: each is read over the egg for its seconds whole, the second after the first. The points' tip once
// took the mail notice's place in its first frame, and the late mail notice the tip's.
TEST_F(Journey, FunActivityCapsulesNoticesSentLateAreReadOneAfterTheOther) {
  // A notice stands two seconds: nearly all of them, at the stage's frames.
  constexpr int kReadFrames = static_cast<int>(1.8f / test::Stage::kFrame);
  addCharacter(kPlayer, wellOffOnAFullBag);
  enterTown();
  TwistEggUI* eggs = openTheEgg(*this, kCopperEgg);
  ASSERT_NE(eggs, nullptr);
  for (const bool pointsFirst : {false, true}) {
    SCOPED_TRACE(pointsFirst ? "the points first" : "the mail first");
    const std::string first = pointsFirst ? kPoints : kMailed;
    const std::string second = pointsFirst ? kMailed : kPoints;
    const auto send = [](HeldNotices& held, bool points) {
      points ? held.send<notify_daily_schedule_point>() : held.send<notify_bagfull_and_send_mail>();
    };
    HeldNotices held(*this);
    press(*this, "onMenuItemOnceTwistEggClicked");
    waitForTheEgg(*this);
    send(held, pointsFirst);
    waitUntil([&] { return shows(first); }, "the first notice");
    constexpr int kLate = 5;
    stage().step(kLate);
    send(held, !pointsFirst);
    int firstFrames = kLate;
    int secondFrames = 0;
    for (int frames = 0; frames < 10 * kReadFrames && (secondFrames == 0 || shows(second)); ++frames) {
      if (shows(first)) ++firstFrames;
      if (shows(second)) {
        if (secondFrames++ == 10)
          stage().savePng(fmt::format("fun/eggs-late-{}-second.png", pointsFirst ? "points" : "mail"));
        if (!pointsFirst) expectThePointsTipOffTheAward(*this, *eggs);
        if (pointsFirst) expectNoticeInsideOverNoWords(*test::findByTags(*eggs, {kEggResults}), {1136, 640});
      }
      ASSERT_FALSE(shows(first) && secondFrames > 0) << "the first again after the second";
      stage().step();
    }
    EXPECT_GE(firstFrames, kReadFrames) << "the first read for its seconds";
    EXPECT_GE(secondFrames, kReadFrames) << "the second read after it";
    press(*this, "onMenuItemOnceCloseClicked");
  }
  closeScreens(*this);
}

// One egg on a full bag, its notices sent late, once its buttons are up, and Close tapped while the first stands: it
// goes with the panel rather than stand on over the machines, and both are told over the town as the screen closes,
// one after the other. The first once stood on over the machines for the rest of its seconds.
TEST_F(Journey, FunActivityCapsulesLateNoticeGoesWithItsPanelAndIsToldAsTheScreenCloses) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  enterTown();
  ASSERT_NE(openTheEgg(*this, kCopperEgg), nullptr);
  for (const bool pointsFirst : {false, true}) {
    SCOPED_TRACE(pointsFirst ? "the points first" : "the mail first");
    const std::string first = pointsFirst ? kPoints : kMailed;
    HeldNotices held(*this);
    press(*this, "onMenuItemOnceTwistEggClicked");
    waitForTheEgg(*this);
    pointsFirst ? held.send<notify_daily_schedule_point>() : held.send<notify_bagfull_and_send_mail>();
    waitUntil([&] { return shows(first); }, "the first notice");
    stage().step(5);
    pointsFirst ? held.send<notify_bagfull_and_send_mail>() : held.send<notify_daily_schedule_point>();
    stage().step(5);
    closeOnToTheMachines(*this, false, fmt::format("fun/eggs-late-closed-{}.png", pointsFirst ? "points" : "mail"));
    ASSERT_EQ(uiMgr().find<TwistEggUI>(), nullptr);
    bool points = false;
    bool mailed = false;
    for (int frames = 0; frames < 600 && !(points && mailed && !shows(kMailed) && !shows(kPoints)); ++frames) {
      points = points || shows(kPoints);
      mailed = mailed || shows(kMailed);
      stage().step();
    }
    EXPECT_TRUE(points && mailed) << "both told over the town";
    if (!pointsFirst) {
      ASSERT_NE(openTheEgg(*this, kCopperEgg), nullptr);
    }
  }
}

// A round of the fair ends at the midnight at which a Monday begins, and the next starts at once: the screen open
// over midnight shows the fair's egg closed for a moment and then open again for the new round, without being
// opened again.
TEST_F(Journey, FunActivityFairsEggOpensForTheNextRoundWhileTheScreenIsOpen) {
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Sunday, 23, 59));
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Capsules");
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  ASSERT_EQ(eggs->getClickedIndex(), 1) << "the fair's egg, in the round's last minute";
  const auto fairShown = [eggs] { return test::findByTags(*eggs, {2000, 2100, 1})->isVisible(); };
  EXPECT_TRUE(fairShown());
  waitUntil([this] { return shows("Closes in 00:00:"); }, "the round's last seconds");

  const std::time_t midnight = test::inTheFirstWeekAt(test::Weekday::Sunday, 24, 0);
  waitUntil([midnight] { return Clock::now() > midnight; }, "midnight", 90);
  waitUntil([this] { return shows("Closes in 6d 23:"); }, "the next round's end, a week away", 10);
  EXPECT_TRUE(fairShown());
  EXPECT_EQ(eggs->getClickedIndex(), 1);
  EXPECT_THAT(server().received<req_twistegg_info>(), SizeIs(2)) << "one at the login, one as the round turned";
  stage().savePng("fun-eggs-next-round.png");
}

TEST_F(Journey, FunActivityRefusalsLoseNothing) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  server().intercept<req_moneytreeop>(
      [](practice::Session& session, const req_moneytreeop&) { session.answer<ack_moneytreeop>(1); });
  server().intercept<req_dice_lottery>(
      [](practice::Session& session, const req_dice_lottery&) { session.answer<ack_dice_lottery>(2); });
  openPastime(*this, "Money Tree");
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("The tree did not shake. Try again."));
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_TRUE(shows("Free shakes left: 2"));
  press(*this, "onGetMoneyClicked");  // the lock went with the refusal
  EXPECT_THAT(server().received<req_moneytreeop>(), SizeIs(2));
  press(*this, "onMenuItemCloseClicked");

  // A refused roll stops the die and lets the player roll again.
  openPastime(*this, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  ASSERT_NE(dice, nullptr);
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_TRUE(shows("Your VIP level is too low."));
  EXPECT_TRUE(dice->canRoll());
  EXPECT_TRUE(enabled(*dice, {10001, 1021, 1001}));
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_THAT(server().received<req_dice_lottery>(), SizeIs(2));
  EXPECT_TRUE(fun::dice()->history().empty());
}

TEST_F(Journey, FunActivityTakesOddDataCalmly) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Lucky Wheel");
  ASSERT_NE(uiMgr().find<LotteryUI>(), nullptr);

  // Lucky players: none, then many with odd names and a prize the table lacks.
  server().push(ack_lottery_lucky_player());
  waitForAnswers();
  ack_lottery_lucky_player lucky;
  for (int n = 0; n < 40; ++n) {
    obj_lottery_lucky_player player;
    player.name = n % 2 ? "龍騎士" : "100%s %d%%";
    player.prizeId = n % 3 ? 1 : 99999;
    lucky.players.push_back(player);
  }
  server().push(lucky);
  waitForAnswers();
  EXPECT_THAT(texts(), IsSupersetOf({"龍騎士", "100%s %d%%"}));

  // Draws whose answer counts more prizes than it lists, or lists none: the wheel stops and the buttons come back.
  auto* wheel = uiMgr().find<LotteryUI>();
  for (const std::vector<int>& prizes : {std::vector<int>{101}, std::vector<int>{}}) {
    server().intercept<req_n_lottery>([prizes](practice::Session& session, const req_n_lottery&) {
      ack_n_lottery draw;
      draw.draws = 10;
      draw.prizePosition = 3;
      draw.prizes = prizes;
      draw.nextPrize = 1;
      session.send(draw);
    });
    press(*this, "onMenuItemFortenButtonClicked");
    press(*this, "onMenuItemNLotteryClicked");
    EXPECT_FALSE(enabled(*wheel, {1300, 1330, 1331}));
    waitUntil([&] { return enabled(*wheel, {1300, 1330, 1331}); }, "the short draw to end");
  }
  press(*this, "onMenuItemCloseClicked");

  // The well: big wins with an unknown prize and odd names; the dice: a history item the table lacks.
  ack_wishing_well_get_data data;
  data.begin_time = 1;
  data.end_time = 2;
  obj_wishing_well_big_award_record odd;
  odd.first_text = "%s%n";
  odd.second_text = "東方";
  odd.award_id = 1;
  odd.count = 1;
  data.big_awards.push_back(odd);
  odd.award_id = 424242;
  data.big_awards.push_back(odd);
  server().push(data);
  waitForAnswers();
  EXPECT_EQ(TreviMgr::mCurrent->mCSAwards.size(), 1u);
  EXPECT_EQ(TreviMgr::mCurrent->mCSAwards[0].firstText, "東方");

  ack_twistegg_info none;
  server().push(none);
  waitForAnswers();
  openPastime(*this, "Capsules");
  EXPECT_NE(uiMgr().find<TwistEggUI>(), nullptr);
}

/// The main line and the town's side quests as a hero a level below the pink egg's lesson has them, with the captain's
/// word on the capsules still to hear: handing that quest in starts the capsules' lesson.
void hearingOfTheCapsules(practice::Character& character) {
  wellOff(character);
  Json::Value& finished = character.saved["quests"]["finished"];
  for (int quest = 101; quest <= 128; ++quest) finished.append(quest);  // the main line to level 19
  for (int quest = 3501; quest <= 3509; ++quest) finished.append(quest);
  finished.append(661);  // the pet adventure's
  character.saved["quests"]["doing"]["3510"].append(0);
}

}  // namespace

// The capsules' two lessons as a hero meets them: the captain's quest of the capsules, handed in, starts the free
// egg's, and the next level the pink egg's.
TEST_F(Journey, FunActivityEggTutorialsDrawAnEggAndLeadOn) {
  addCharacter(kBeforeThePinkEgg, hearingOfTheCapsules);
  enterTown();

  // The free egg: the town points at the festivals, the hub at the capsules, the screen at the copper egg, its draw,
  // the result and the way out.
  test::handIn(*this, {"[Side] A Lucky Capsule (Talk)", "Thank you.", "I will."});
  followTipWhenUp(*this, "Try the capsules here!");  // over the town's festivals button
  followTipWhenUp(*this, "Try the capsules!");       // over the capsules' card
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  stage().savePng("fun-eggs-tip.png");
  expectCardInView(*eggs, kCopperEgg);
  followTip(*this, "Try this egg");  // beside the egg
  EXPECT_EQ(eggs->getClickedIndex(), 2);
  followTip(*this, "Draw it here.");
  ASSERT_THAT(server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(server().received<req_twistegg_get>()[0].egg_id, 2);
  waitForTheEgg(*this);
  expectCloseCopyReadsAsTheButton(*eggs);
  followTip(*this, "Close it to go on.");
  followTip(*this, "Close it to go on.");  // now over the screen's own close button
  EXPECT_EQ(uiMgr().find<TwistEggUI>(), nullptr);
  EXPECT_TRUE(uiMgr().isOpen("BagUI")) << "the tutorial goes on in the bag";
  closeScreens(*this);

  // The pink egg: its free draw, then the result's close.
  followPinkEggTutorial(*this);
  ASSERT_THAT(server().received<req_twistegg_get>(), SizeIs(2));
  EXPECT_EQ(server().received<req_twistegg_get>()[1].egg_id, 3);
  followTip(*this, "Close it to go on.");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mPinkEggGuide);
}

// The free egg's lesson on a full bag: the notice that the prize went by mail is told over the egg, before the
// result's buttons and the lesson's copy of its close, and not again over the bag that the lesson opens next. It once
// waited for the close, and stood over the bag.
TEST_F(Journey, FunActivityFreeEggsLessonOnAFullBagTellsTheMailOverTheEgg) {
  addCharacter(kBeforeThePinkEgg, [](practice::Character& character) {
    hearingOfTheCapsules(character);
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  test::handIn(*this, {"[Side] A Lucky Capsule (Talk)", "Thank you.", "I will."});
  followTipWhenUp(*this, "Try the capsules here!");
  followTipWhenUp(*this, "Try the capsules!");
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  followTip(*this, "Try this egg");
  followTip(*this, "Draw it here.");
  const engine::Node& buttons = *test::findByTags(*eggs, {kEggResults, 3100, 2000});
  for (int frames = 0; !shows(kMailed) && frames < 3000; ++frames) stage().step();
  ASSERT_TRUE(shows(kMailed)) << "told over the egg";
  EXPECT_FALSE(buttons.isVisible()) << "told with the buttons";
  EXPECT_FALSE(shows("Close it to go on.")) << "told with the lesson's close";
  stage().savePng("fun/free-egg-lesson-mailed.png");
  expectNoticeInsideOverNoWords(*test::findByTags(*eggs, {kEggResults}), {1136, 640});
  waitForTheEgg(*this);
  followTip(*this, "Close it to go on.");
  followTip(*this, "Close it to go on.");
  ASSERT_TRUE(uiMgr().isOpen("BagUI")) << "the lesson goes on in the bag";
  for (int frames = 0; frames < 120; ++frames) {
    ASSERT_FALSE(shows(kMailed)) << "frame " << frames << " of the bag: told again over it";
    stage().step();
  }
  closeScreens(*this);
}

// The pink egg's lesson: the points' tip of its draw waits while the lesson points at the result's close, and once the
// capsules are closed it stands over the town after the new level's lines, clear of the hero's body as well as of the
// HUD's words and buttons and the names over heads, in the wide window and the narrow one. It once rose from the
// window's middle and halted over the hero's body at 960.
TEST_F(Journey, FunActivityPinkEggsPointsTipStandsOverTheTownClearOfTheHero) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    addCharacter(kBeforeThePinkEgg, wellOff);
    enterTown();
    followPinkEggTutorial(*this);
    followTip(*this, "Close it to go on.");
    EXPECT_FALSE(shows(kPoints)) << "told over the machines";
    closeScreens(*this);
    ASSERT_NE(MainUI::current(), nullptr) << "in town";
    waitForText(kPoints, 10);  // after the level's lines
    for (int frames = 0; shows(kPoints) && frames < 400; ++frames) {
      SCOPED_TRACE(fmt::format("frame {} of the tip", frames));
      std::optional<engine::Rect> plate = plateOfTheTip(scene(), kPoints);
      ASSERT_TRUE(plate);
      // A tip that stands has its plate beside it on the tips' layer.
      for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
        if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible() &&
            part->getWorldBoundingBox().contains(plate->center()))
          plate = plate->united(part->getWorldBoundingBox());
      }
      const engine::Rect hero = Game::mMainRole->getFigureArea();
      EXPECT_FALSE(plate->intersects(hero))
          << "the tip at " << PrintToString(*plate) << " over the hero at " << PrintToString(hero);
      expectOverNoWordsOrButtons(scene(), *plate);
      if (frames == 0) stage().savePng(fmt::format("fun/pink-egg-points-town-{}.png", window.width));
      if (HasFailure()) break;
      stage().step();
    }
  }
}

// In the narrow window the hub's bubble over the capsules' card keeps its words inside the hub's panel.
TEST_F(Journey, FunActivityCapsulesTipFitsTheNarrowWindow) {
  setWindowSize({960, 640});
  addCharacter(kBeforeThePinkEgg, hearingOfTheCapsules);
  enterTown();
  test::handIn(*this, {"[Side] A Lucky Capsule (Talk)", "Thank you.", "I will."});
  followTipWhenUp(*this, "Try the capsules here!");
  waitUntil([this] { return uiMgr().find<FunnyActUI>() != nullptr && shows("Try the capsules!"); }, "the hub's tip");
  stage().run(0.5f);
  stage().savePng("fun-capsules-tip-960.png");
  FunnyActUI& hub = *uiMgr().find<FunnyActUI>();
  EXPECT_THAT(test::textFitFindings(hub, "FunnyActUI", {}), IsEmpty());
  // The hub's panel is its largest picture inside the window, the backdrop aside; its gilt border is some 24 points
  // wide.
  constexpr float kBorder = 24;
  const engine::Rect window({}, engine::Size{960, 640});
  engine::Rect panel;
  for (engine::Node* node : test::allNodes(hub)) {
    const engine::Rect box = node->getWorldBoundingBox();
    const bool inWindow = box.minX() > window.minX() && box.maxX() < window.maxX();
    if (dynamic_cast<engine::NineSlice*>(node) && inWindow &&
        box.size.width * box.size.height > panel.size.width * panel.size.height)
      panel = box;
  }
  auto* words = dynamic_cast<engine::Label*>(test::findByText(hub, "Try the capsules!"));
  ASSERT_NE(words, nullptr);
  const auto ink = test::inkInWindow(*words);
  ASSERT_TRUE(ink);
  EXPECT_LE(ink->maxX(), panel.maxX() - kBorder);
  EXPECT_GE(ink->minX(), panel.minX() + kBorder);

  // On to the free egg's result, whose Close the lesson copies.
  followTip(*this, "Try the capsules!");
  stage().savePng("fun-eggs-tip-960.png");
  followTip(*this, "Try this egg");
  followTip(*this, "Draw it here.");
  waitForTheEgg(*this);
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  expectCloseCopyReadsAsTheButton(*eggs);
  EXPECT_THAT(test::textFitFindings(*eggs, "TwistEggUI", {}), IsEmpty());
}

// A hero made at the pink egg's level meets its lesson in his first town, as the town is built after the opening fight
// and before the answers that bring its buttons in: at 960 the bubble over the festivals keeps off the buttons that
// come beside it, such as Welcome.
TEST_F(Journey, FunActivityPinkEggTipInTheFirstTownKeepsOffTheButtonsThatComeAfterIt) {
  setWindowSize({960, 640});
  {
    const auto held = server().server().lock();
    practice::startNewHeroesAt(server().server(), 20);
  }
  launchToLogin();
  registerAccount();
  createCharacter("Doria", 4);
  waitUntil([] { return !Game::mIsSwitchingScene && !uiMgr().isOpen("NewBie"); }, "the opening fight");
  req_select_role request;  // as at the end of that fight
  request.roleId = mainRoleID;
  Tcp::send(request);
  waitForTown();
  waitUntil([this] { return test::shownTip(scene()) != nullptr && shows("Try the capsules here!"); },
            "the town's tip on the festivals");
  waitForAnswers();
  stage().run(1);
  stage().savePng("fun-pink-egg-first-town-960.png");
  ForceGuidanceTips& tip = *test::shownTip(scene());
  test::expectBubbleLeavesItsNeighboursInView(*this, tip, "Try the capsules here!");
  const engine::Node* welcome = test::findByText(*MainUI::current(), "Welcome");
  ASSERT_NE(welcome, nullptr);
  const engine::Rect button = welcome->getParent()->getWorldBoundingBox();
  for (int frame = 0; frame < 26; ++frame) {
    const engine::Rect under = test::bubbleOf(tip).intersection(button);
    EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
        << "the bubble lies over the Welcome button, at " << PrintToString(button);
    if (HasFailure()) break;
    stage().step(1);
  }
}

// Level 10, when the tree gives a second free shake a day, raises its lesson: the town points at the festivals, the hub
// at the tree, and the tree at its shake, for each free shake of the day.
TEST_F(Journey, FunActivityTreeTutorialLeadsToAShake) {
  addCharacter({.name = "Robin", .level = 9}, wellOff);
  enterTown();
  test::riseALevel(*this);
  followTipWhenUp(*this, "Festivals");  // over the town's festivals button
  waitUntil([] { return uiMgr().find<FunnyActUI>() != nullptr; }, "the entertainment hub");
  waitUntil([] { return test::findByType<ForceGuidanceTips>(*uiMgr().find<FunnyActUI>()) != nullptr; },
            "the hub's tip");
  stage().run(0.5f);
  stage().savePng("fun-hub-tip.png");
  followTip(*this, "Shake the money tree: a few shakes a day are free!");
  waitUntil([] { return uiMgr().find<AdventureAwardUI>() != nullptr; }, "the money tree");
  followTip(*this, "Shake the tree for gold!");
  EXPECT_THAT(server().received<req_moneytreeop>(), SizeIs(1));
  EXPECT_TRUE(shows("The tree dropped 200 gold!"));
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTreeGuide) << "a second free shake is left";
  followTipWhenUp(*this, "Shake the tree for gold!");
  EXPECT_THAT(server().received<req_moneytreeop>(), SizeIs(2));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTreeGuide) << "its last step";
}

TEST_F(Journey, FunActivityGovernmentEditionSellsOnlyWhatItMay) {
  addCharacter(kBeforeThePinkEgg, wellOff);
  enterTown();
  const test::GovernmentEdition edition;  // after the settings that the login reads
  ASSERT_TRUE(SeparateValues::isGovernmentVersion());

  // The pink egg's free draw; once it is spent the egg waits a day, and this edition sells no draw of it meanwhile: its
  // Draw rests, without a price, while its card counts down to the next free one.
  followPinkEggTutorial(*this);
  followTip(*this, "Close it to go on.");
  closeScreens(*this);
  const int rmb = Game::mMainRole->getRmb();
  expectThePinkEggUnsold(*this, "Free in 23:59", "fun-eggs-government-waits.png");
  EXPECT_EQ(Game::mMainRole->getRmb(), rmb);
  closeScreens(*this);

  // An egg of counted draws with none left is not sold here: the player reads why.
  ack_twistegg_info spent;
  obj_twistegg_info pink;
  pink.egg_id = 3;
  pink.function_sw = 1;
  pink.is_time_limit = 1;
  spent.server_time = coreSide().getTwistEggServerTimer();
  spent.infos = {pink};
  server().push(spent);
  waitForAnswers();
  expectThePinkEggUnsold(*this, "None free left", "fun-eggs-government-spent.png");
  EXPECT_EQ(Game::mMainRole->getRmb(), rmb);

  // Nor is a batch sold, and a diamond egg's price is hidden: no icon or "x" is left without its figure.
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  const std::vector<test::TagPath> unsold = {{2000, 2200, 2300, 2302}, {2000, 2200, 2206}, {2000, 2200, 2207},
                                             {2000, 2200, 2210},       {2000, 2200, 2211}, {2000, 2200, 2204},
                                             {2000, 2200, 2205}};
  for (const test::TagPath& path : unsold) {
    EXPECT_FALSE(test::isOnScreen(*test::findByTags(*eggs, path))) << path.back();
  }
  EXPECT_EQ(test::textAt(*eggs, {2000, 2200, 2209}), "Draw one");
  stage().savePng("fun-eggs-government.png");
}

TEST_F(Journey, FunActivityGovernmentEditionPlaysOnlyWhatIsFree) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  const test::GovernmentEdition edition;
  ASSERT_TRUE(SeparateValues::isGovernmentVersion());

  // The wheel: no draws of many, nor a price or a cycle; the free draws, and then the button rests.
  openPastime(*this, "Lucky Wheel");
  auto* wheel = uiMgr().find<LotteryUI>();
  ASSERT_NE(wheel, nullptr);
  const std::vector<test::TagPath> hidden = {{1300, 1330, 1332}, {1300, 1407}, {1300, 1700}, {1300, 1800}};
  for (const test::TagPath& path : hidden) {
    EXPECT_FALSE(test::isOnScreen(*test::findByTags(*wheel, path))) << path.back();
  }
  EXPECT_EQ(test::textAt(*wheel, {1300, 1400}), "2");  // the VIP level's free draws
  press(*this, "onMenuItemLotteryButtonClicked");
  EXPECT_TRUE(enabled(*wheel, {1300, 1330, 1331})) << "this edition keeps its button during a draw";
  waitUntil([&] { return LotteryMgr::mCurrent->getLotteryItemSize() == 1; }, "the first draw");
  press(*this, "onMenuItemLotteryButtonClicked");
  waitUntil([&] { return test::textAt(*wheel, {1300, 1400}) == "0"; }, "the last free draw");
  EXPECT_FALSE(enabled(*wheel, {1300, 1330, 1331})) << "nothing is sold here";
  stage().savePng("fun-wheel-government.png");
  press(*this, "onMenuItemCloseClicked");

  // The dice: the free rolls, then their button waits, and no paid roll is offered.
  openPastime(*this, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  ASSERT_NE(dice, nullptr);
  for (int roll = 0; roll < 2; ++roll) {
    press(*this, "onMenuItemFreeRollClicked");
    waitUntil([&] { return dice->canRoll(); }, "the piece to walk");
    if (test::isOnScreen(*test::findByTags(*dice, {10005}))) press(*this, "onMenuItemCloseRoundOverClicked");
  }
  EXPECT_THAT(server().received<req_dice_lottery>(), SizeIs(2));
  EXPECT_TRUE(test::isOnScreen(*test::findByTags(*dice, {10001, 1021, 1001})));
  EXPECT_FALSE(enabled(*dice, {10001, 1021, 1001}));
  EXPECT_FALSE(test::isOnScreen(*test::findByTags(*dice, {10001, 1020, 1001})));
  stage().savePng("fun-dice-government.png");
  press(*this, "onMenuItemCloseClicked");

  // The money tree: its free shakes, and then a tip instead of a paid one.
  openPastime(*this, "Money Tree");
  waitUntil([] { return uiMgr().find<AdventureAwardUI>() != nullptr; }, "the money tree");
  press(*this, "onGetMoneyClicked");
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("Free shakes left: 0"));
  EXPECT_TRUE(shows("Free shake")) << "no price in this edition";
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("None free left"));
  EXPECT_THAT(server().received<req_moneytreeop>(), SizeIs(2));
}

// The dice board's cells lie on the window's plain inside, at both sizes: just past the outer edge of each cell of the
// top and bottom rows the window shows the colour of its middle, not its gilt border.
TEST_F(Journey, FunActivityDiceBoardKeepsOffTheWindowsBorder) {
  constexpr float kPast = 3;
  addCharacter(kPlayer, wellOff);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    openPastime(*this, "Dice");
    auto* dice = uiMgr().find<DiceGameUI>();
    ASSERT_NE(dice, nullptr);
    engine::Node& board = *test::findByTags(*dice, {10001, 1001});
    const engine::Image shot = stage().screenshot();
    // Between the left column and the next, on the middle row: nothing lies there but the window's inside.
    const engine::Color plain = test::colorAt(shot, board.convertToWorld({-296, 0}));
    const auto isPlain = [&](engine::Point at) {
      const engine::Color seen = test::colorAt(shot, at);
      return std::abs(seen.r - plain.r) + std::abs(seen.g - plain.g) + std::abs(seen.b - plain.b) < 24;
    };
    int cells = 0;
    for (engine::Node* node : board.getChildren()) {
      auto* cell = dynamic_cast<engine::Sprite*>(node);
      if (!cell || (cell->getImageName() != "DiceGame_Cell.png" && cell->getImageName() != "DiceGame_Start.png"))
        continue;
      const engine::Rect box = cell->getWorldBoundingBox();
      const float middle = box.center().x;
      if (std::abs(node->getPositionY()) > 200) ++cells;
      if (node->getPositionY() > 200) {
        EXPECT_TRUE(isPlain({middle, box.maxY() + kPast})) << "a top cell on the border";
      } else if (node->getPositionY() < -200) {
        EXPECT_TRUE(isPlain({middle, box.minY() - kPast})) << "a bottom cell on the border";
      }
    }
    EXPECT_EQ(cells, 12) << "six cells a row";
    stage().savePng(fmt::format("fun-dice-board-{}.png", window.width));
    press(*this, "onMenuItemCloseClicked");
  }
}

// A locked egg's card says what opens it on the line where an open egg's state stands, clear of the egg's picture and
// its name, at both sizes.
TEST_F(Journey, FunActivityLockedEggSaysWhatOpensItBesideItsPicture) {
  addCharacter(kBeforeThePinkEgg, wellOff);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    openPastime(*this, "Capsules");
    auto* eggs = uiMgr().find<TwistEggUI>();
    ASSERT_NE(eggs, nullptr);
    engine::Node& card = *test::findByTags(*eggs, {2000, 2100, kPinkEgg});
    auto* lock = test::findByTags<engine::Label>(card, {3000});
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getString(), "Level 20 or VIP 3");
    const std::optional<engine::Rect> words = test::inkInWindow(*lock);
    ASSERT_TRUE(words.has_value());
    EXPECT_FALSE(words->intersects(test::picturesBox(*test::findByTags(card, {1})))) << "over the egg";
    const std::optional<engine::Rect> name = test::inkInWindow(*test::findByTags<engine::Label>(card, {2}));
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(words->intersects(*name)) << "over the egg's name";
    EXPECT_LE(words->maxX(), card.getChildren().front()->getWorldBoundingBox().maxX()) << "out of its card";
    stage().savePng(fmt::format("fun-eggs-locked-{}.png", window.width));
    press(*this, "onMenuItemCloseClicked");
  }
}

// A locked egg chosen promises no free draw, and its grey Draw and Draw ten each say what opens it and ask for
// nothing, at both sizes.
TEST_F(Journey, FunActivityLockedEggsGreyDrawsSayWhatOpensIt) {
  addCharacter(kBeforeThePinkEgg, wellOff);
  const std::string opens = localText(68083, 20, 3);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    TwistEggUI& eggs = openThePinkEgg(*this);
    EXPECT_EQ(test::textAt(eggs, {2000, 2200, 2209}), "Draw one") << "the single draw's caption";
    for (const int button : {2301, 2302}) {
      SCOPED_TRACE(button);
      auto* draw = test::findByTags<engine::MenuItem>(eggs, {2000, 2200, 2300, button});
      ASSERT_NE(draw, nullptr);
      EXPECT_FALSE(draw->isEnabled());
      waitUntil([&] { return !shows(opens); }, "the last tip gone");
      stage().tap(*draw);
      waitUntil([&] { return shows(opens); }, "why the draw is grey");
      if (button == 2301) stage().savePng(fmt::format("fun-eggs-locked-draw-{}.png", window.width));
    }
    waitForAnswers();
    EXPECT_THAT(server().received<req_twistegg_get>(), IsEmpty());
    EXPECT_THAT(server().received<req_twistegg_eventwist>(), IsEmpty());
    closeScreens(*this);
  }
}

// A finger on a prize of the well shows its tip: the prize's name, and its description with each part on a line of
// its own, as every item's tip shows it, at both sizes.
TEST_F(Journey, FunActivityWellPrizeTipsReadInLines) {
  addCharacter(kPlayer, wellOff);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openPastime(*this, "Wishing Well");
    auto* well = uiMgr().find<TreviUI>();
    ASSERT_NE(well, nullptr);
    EXPECT_TRUE(shows("No wins yet"));
    EXPECT_THAT(test::textFitFindings(*well, "TreviUI", {}), IsEmpty());
    int slots = 0;
    int inParts = 0;
    for (engine::Node* node : test::allNodes(*well)) {
      auto* slot = dynamic_cast<CItemButton*>(node);
      const ItemCfgDef* prize = slot ? ItemCfg::getCfg(slot->getTag()) : nullptr;
      if (!prize || !test::isOnScreen(*slot)) continue;
      ++slots;
      inParts += prize->ReadStr("desc").find('*') != std::string::npos ? 1 : 0;
      const engine::Point at = slot->getWorldPosition();
      stage().touchDown(at);
      stage().run(0.3f);
      const std::string desc = test::textAt(*well, {1900, 1902});
      EXPECT_EQ(test::textAt(*well, {1900, 1901}), prize->ReadStr("name"));
      EXPECT_EQ(desc.find('*'), std::string::npos) << desc;
      EXPECT_EQ(desc, prize->shownDesc());
      if (slots == 1) stage().savePng(fmt::format("fun-well-tip-{}.png", window.width));
      stage().touchUp(at);
      press(*this, "onMenuDescEscClicked");
    }
    EXPECT_GT(slots, 0);
    EXPECT_GT(inParts, 0) << "a prize whose description is in parts";
  }
}

// The pink egg's "Draw it here." stands a few points apart from the words round its button, such as the batch's price
// beside it, all through its swing, in either window: touching them, the two read as one line.
TEST_F(Journey, FunActivityPinkEggsDrawBubbleStandsApartFromTheWordsBesideIt) {
  constexpr float kApart = 4;
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    addCharacter(kBeforeThePinkEgg, wellOff);
    enterTown();
    test::riseALevel(*this);
    followTipWhenUp(*this, "Try the capsules here!");
    followTipWhenUp(*this, "");
    ASSERT_NE(uiMgr().find<TwistEggUI>(), nullptr);
    TwistEggUI& eggs = *uiMgr().find<TwistEggUI>();
    followTip(*this, "");  // beside the egg
    auto* tip = test::findByType<ForceGuidanceTips>(eggs);
    ASSERT_TRUE(tip && shows("Draw it here."));
    stage().savePng(fmt::format("fun-pink-egg-draw-{}.png", window.width));
    float nearest = 1000;
    std::string nearestWords;
    for (int frame = 0; frame < 40; ++frame) {
      const engine::Rect bubble = test::bubbleOf(*tip);
      for (engine::Node* node : test::allNodes(eggs)) {
        auto* label = dynamic_cast<engine::Label*>(node);
        const auto inTip = [tip](const engine::Node* up) {
          for (; up; up = up->getParent()) {
            if (up == tip) return true;
          }
          return false;
        };
        if (!label || inTip(label) || !test::isOnScreen(*label)) continue;
        const std::optional<engine::Rect> ink = test::inkInWindow(*label);
        if (!ink || ink->intersects(bubble)) continue;  // what lies under the bubble, the lesson's own checks catch
        const float dx = std::max({ink->minX() - bubble.maxX(), bubble.minX() - ink->maxX(), 0.0f});
        const float dy = std::max({ink->minY() - bubble.maxY(), bubble.minY() - ink->maxY(), 0.0f});
        if (std::max(dx, dy) < nearest) {
          nearest = std::max(dx, dy);
          nearestWords = label->getString();
        }
      }
      stage().step(1);
    }
    EXPECT_GE(nearest, kApart) << "from \"" << nearestWords << "\"";
    followTip(*this, "Draw it here.");
    waitForTheEgg(*this);
    followTip(*this, "Close it to go on.");
    closeScreens(*this);
  }
}

// A roll and a wish on a full bag: the notice that the prize went by mail waits until the piece has stopped and the
// cell's award has shown, or until the ten wishes' prizes have flown, and then stands inside the window over none of
// the words and buttons. It once came at the answer, in the window's middle, over the board's words.
TEST_F(Journey, FunActivityDiceAndWellTellAPrizeMailedAsItShows) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    DiceGameUI* dice = freeRollAt(*this, window);
    ASSERT_NE(dice, nullptr);
    for (int frames = 0; !dice->canRoll() && frames < 2000; ++frames) {
      ASSERT_FALSE(shows(kMailed)) << "frame " << frames << ": told while the piece walks";
      stage().step();
    }
    ASSERT_TRUE(dice->canRoll()) << "the piece stops";
    EXPECT_TRUE(shows("You got:"));
    EXPECT_FALSE(shows(kMailed)) << "told over the cell's award";
    waitUntil([this] { return shows(kMailed); }, "the notice after the award");
    EXPECT_FALSE(shows("You got:"));
    stage().savePng(fmt::format("fun/dice-mailed-{}.png", window.width));
    expectNoticeInsideOverNoWords(*dice, window);
    press(*this, "onMenuItemCloseClicked");

    openPastime(*this, "Wishing Well");
    auto* well = uiMgr().find<TreviUI>();
    ASSERT_NE(well, nullptr);
    press(*this, "onMenuItemOnceLotteryClicked");
    ASSERT_TRUE(shows(kMailed));
    expectNoticeInsideOverNoWords(*well, window);
    waitUntil([this] { return !shows(kMailed); }, "the notice of the free wish to go");
    press(*this, "onMenuItemTenLotteryClicked");
    ASSERT_EQ(TreviMgr::mCurrent->mTenAwards.size(), 10u);
    // One prize flies each 0.8 s.
    constexpr float kFlights = 10 * 0.8f;
    int frames = 0;
    for (; !shows(kMailed) && frames < 2000; ++frames) stage().step();
    ASSERT_TRUE(shows(kMailed)) << "told once the ten have flown";
    EXPECT_GE(static_cast<float>(frames) * test::Stage::kFrame, kFlights) << "told while the prizes fly";
    stage().savePng(fmt::format("fun/well-mailed-{}.png", window.width));
    expectNoticeInsideOverNoWords(*well, window);
    press(*this, "onMenuItemCloseClicked");
    server().withSession([](practice::Session& session) { session.character().saved["fun"] = Json::Value(); });
  }
}

/// Drags `list` up until it stops, and gives whether its last row then lies inside the view.
bool lastRowShownAfterDrags(Journey& journey, engine::TableView& list, int rows) {
  const engine::Rect view = list.getWorldBoundingBox();
  for (int drags = 0; drags < 10; ++drags) {
    const engine::Point middle = view.center();
    journey.stage().drag(middle, {middle.x, middle.y + view.size.height / 2});
    journey.stage().run(1);
  }
  const engine::TableViewCell* last = list.cellAtIndex(rows - 1);
  if (!last) return false;
  const engine::Rect row = last->getWorldBoundingBox();
  return row.minY() >= view.minY() - 1 && row.maxY() <= view.maxY() + 1;
}

// Ten wishes after the free one, and seven draws of the wheel: the lists of the hero's wins hold more rows than they
// show, and a finger drags them to the first win. They once took no drag, as the screens' masks took every touch.
TEST_F(Journey, FunActivityWinsListsScrollToTheFirstWin) {
  addCharacter(kPlayer, [](practice::Character& character) {
    wellOff(character);
    character.saved["vip"]["level"] = 1;  // two free draws and five paid ones
  });
  enterTown();
  openPastime(*this, "Wishing Well");
  press(*this, "onMenuItemOnceLotteryClicked");
  press(*this, "onMenuItemTenLotteryClicked");
  auto* well = uiMgr().find<TreviUI>();
  ASSERT_NE(well, nullptr);
  waitUntil([&] { return enabled(*well, {1000, 4000, 4100, 4101}); }, "the ten prizes to fly");
  ASSERT_EQ(TreviMgr::mCurrent->mMyAwards.size(), 11u);
  auto* wins = test::findByType<engine::TableView>(well->myAwards());
  ASSERT_NE(wins, nullptr);
  EXPECT_TRUE(lastRowShownAfterDrags(*this, *wins, 11)) << "the free wish's win, under ten later ones";
  stage().savePng("fun/well-wins-scrolled.png");
  press(*this, "onMenuItemCloseClicked");
  // A row cut at the list's edge lies inside the window's frame, clear of its drawn border.
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    openPastime(*this, "Wishing Well");
    auto* shown = uiMgr().find<TreviUI>();
    ASSERT_NE(shown, nullptr);
    const engine::NineSlice* frame = windowFrameOf(*shown);
    ASSERT_NE(frame, nullptr);
    constexpr float kGilt = 12;
    const engine::Rect inside = frame->getWorldBoundingBox();
    const engine::Rect list = test::findByType<engine::TableView>(shown->myAwards())->getWorldBoundingBox();
    EXPECT_GE(list.minY(), inside.minY() + kGilt + 4) << "the list ends on the frame's bottom border";
    press(*this, "onMenuItemCloseClicked");
  }
  setWindowSize({1136, 640});
  enterTown();

  openPastime(*this, "Lucky Wheel");
  auto* wheel = uiMgr().find<LotteryUI>();
  ASSERT_NE(wheel, nullptr);
  press(*this, "onMenuItemFortenButtonClicked");
  EXPECT_EQ(test::textAt(*wheel, {1800, 1802}), "7");
  press(*this, "onMenuItemNLotteryClicked");
  waitUntil(
      [&] {
        return LotteryMgr::mCurrent->getLotteryItemSize() == 7 && enabled(*wheel, {1300, 1330, 1331});
      },
      "the seven draws");
  auto* prizes = test::findByType<engine::TableView>(wheel->historyContainer());
  ASSERT_NE(prizes, nullptr);
  EXPECT_TRUE(lastRowShownAfterDrags(*this, *prizes, 7)) << "the seventh prize, under six";
  stage().savePng("fun/wheel-prizes-scrolled.png");
}

// Ten eggs fill the window's middle with their panel: the tip that they raised the day's activity points waits until
// they are all up, and stands inside the panel where its buttons come, which come after it; after the close nothing
// more comes over the machines. It once rose over the eggs as they opened, and later waited for the close and rose over
// the machines' prices and the Golden Egg's card, and over the next draw's panel where that was drawn at once.
TEST_F(Journey, FunActivityTenEggsPointsTipStandsInsideTheirPanelBeforeTheirButtons) {
  addCharacter(kPlayer, wellOff);
  atTheCopperEggAtEachSize(*this, [&](TwistEggUI& eggs, engine::Size window) {
    press(*this, "onMenuItemTenTwistEggClicked");
    const engine::Node& lastEgg = *test::findByTags(eggs, {kEggResults, 3200, 10});
    for (int frames = 0; !shows(kPoints) && frames < 4000; ++frames) {
      if (frames % 20 == 0) stage().tap(screenCenter());  // a rare egg waits for a touch
      stage().step();
    }
    EXPECT_TRUE(lastEgg.isVisible()) << "told before the eggs are up";
    EXPECT_TRUE(readTheNotices(*this, eggs, true, fmt::format("fun/eggs-ten-points-{}.png", window.width)).points);
    closeOnToTheMachines(*this, true, fmt::format("fun/eggs-ten-closed-{}.png", window.width));
  });
}

// Eggs on a full bag. Ten, with a rare one among them, come up with no touch, their bonus line with the first, and the
// notice that the prize went by mail stands in a few lines under them where their buttons come, which come after it;
// one egg's stands over it once it is up, and its buttons after it too; both over none of the words or buttons, and a
// close the moment the buttons come leaves nothing over the machines. The reveal once stood still after the rare egg's
// animation until a touch, with no word of why, and the ten eggs' notice came at the answer, over the empty panel, and
// later in nine short lines beside the machine's panel once theirs was closed; the one egg's buttons came with its
// notice, which a close at once left standing over the Festival Egg's card and the prize panel; the ten eggs' bonus
// line showed seconds before any egg, over an empty panel.
TEST_F(Journey, FunActivityTenEggsOnAFullBagComeUpByThemselvesAndThenTellTheMail) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  atTheCopperEggAtEachSize(*this, [&](TwistEggUI& eggs, engine::Size window) {
    press(*this, "onMenuItemTenTwistEggClicked");
    const engine::Node& buttons = *test::findByTags(eggs, {kEggResults, 3200, 2000});
    const engine::Node& lastEgg = *test::findByTags(eggs, {kEggResults, 3200, 10});
    const engine::Node& firstEgg = *test::findByTags(eggs, {kEggResults, 3200, 1});
    engine::Node& bonus = *test::findByTags(eggs, {kEggResults, 3001});
    int frames = 0;
    for (; !shows(kMailed) && frames < 3000; ++frames) {
      ASSERT_FALSE(bonus.isVisible() && !firstEgg.isVisible())
          << "frame " << frames << ": \"" << test::visibleTexts(bonus).front() << "\" before any egg";
      stage().step();
    }
    ASSERT_TRUE(shows(kMailed)) << "the ten eggs come up with no touch, and the notice after them";
    EXPECT_TRUE(lastEgg.isVisible()) << "frame " << frames << ": told before the eggs have come up";
    EXPECT_FALSE(buttons.isVisible()) << "told over their buttons";
    ASSERT_EQ(eggs.results().size(), 10u);
    EXPECT_TRUE(std::ranges::any_of(eggs.results(), [](const obj_twistegg_result& result) {
      const TwistEggGoodsDef* goods = TwistEggCfgMgr::sCommonCfg.getGoods(result.goods_id);
      return goods && !goods->specieView.empty();
    })) << "a rare egg among them";
    stage().savePng(fmt::format("fun/eggs-ten-mailed-{}.png", window.width));
    expectNoticeInsideOverNoWords(*test::findByTags(eggs, {kEggResults}), window);
    EXPECT_THAT(test::textFitFindings(eggs, "TwistEggUI", {}), IsEmpty());
    waitUntil([&] { return buttons.isVisible(); }, "the buttons after the notice");
    EXPECT_FALSE(shows(kMailed)) << "the buttons under the notice";
    press(*this, "onMenuItemTenCloseClicked");
    EXPECT_FALSE(shows(kMailed)) << "told again as their panel closes";

    press(*this, "onMenuItemOnceTwistEggClicked");
    const engine::Node& once = *test::findByTags(eggs, {kEggResults, 3100, 2000});
    const engine::Node& egg = *test::findByTags(eggs, {kEggResults, 3100, 1});
    for (frames = 0; !shows(kMailed) && frames < 3000; ++frames) {
      if (frames % 20 == 0) stage().tap(screenCenter());  // a rare egg waits for a touch
      stage().step();
    }
    ASSERT_TRUE(shows(kMailed)) << "told once the egg is up";
    EXPECT_TRUE(egg.isVisible()) << "told before the egg has come up";
    EXPECT_FALSE(once.isVisible()) << "the buttons with the notice, which a close at once leaves over the machines";
    stage().savePng(fmt::format("fun/eggs-once-mailed-{}.png", window.width));
    expectNoticeInsideOverNoWords(*test::findByTags(eggs, {kEggResults}), window);
    // Closed the moment the buttons come, as a player in a hurry does.
    waitUntil([&] { return once.isVisible(); }, "the buttons after the notice");
    closeOnToTheMachines(*this, false, fmt::format("fun/eggs-once-mailed-closed-{}.png", window.width));
  });
}

// The wheel closed while it turns on a full bag: the notice that its prize went by mail, which waits for the wheel to
// stop, is told as the wheel goes, over the town. It was once never told.
TEST_F(Journey, FunActivityWheelClosedWhileItTurnsStillTellsThePrizeMailed) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    LotteryUI* wheel = openWheelAt(*this, window);
    ASSERT_NE(wheel, nullptr);
    const engine::Node& turning = *test::findByTags(*wheel, {1300, 1310});
    press(*this, "onMenuItemLotteryButtonClicked");
    ASSERT_GT(turning.getActionCount(), 0) << "the wheel turns";
    EXPECT_FALSE(shows(kMailed));
    press(*this, "onMenuItemCloseClicked");
    ASSERT_EQ(uiMgr().find<LotteryUI>(), nullptr);
    expectNoticeOverTheTown(*this, fmt::format("fun/wheel-closed-mailed-{}.png", window.width));
    waitUntil([this] { return !shows(kMailed); }, "the wheel's notice to go");
  }
}

// A tap on the grey ten wishes while the free wish is being asked says nothing, as while a paid one is.
TEST_F(Journey, FunActivityWellsTenWishesSayNothingWhileTheFreeWishIsAsked) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Wishing Well");
  auto* well = uiMgr().find<TreviUI>();
  ASSERT_NE(well, nullptr);
  server().holdBack<ack_wishing_well_wish_once>();
  tapHandler("onMenuItemOnceLotteryClicked");
  stage().run(0.5f);
  test::tapTags(stage(), *well, {1000, 4000, 4100, 4102});
  EXPECT_FALSE(shows(kFreeWishFirst)) << "while the free wish is asked";
  server().sendHeldBack();
  waitForAnswers();
  EXPECT_EQ(TreviMgr::mCurrent->mMyAwards.size(), 1u) << "the free wish granted";
}

// Ten wishes tapped before the free one, and the well closed while its refusal still stands in the panel: the refusal
// moves over the town to where a notice stands there, off the words, the buttons, the hero and the faces, for what is
// left of its seconds. It once stood on where the panel had been, over the hero, and then had its seconds afresh.
TEST_F(Journey, FunActivityWellsRefusalLeavesWithTheWellForARoomOverTheTown) {
  addCharacter(kPlayer, wellOff);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    openPastime(*this, "Wishing Well");
    auto* well = uiMgr().find<TreviUI>();
    ASSERT_NE(well, nullptr);
    test::tapTags(stage(), *well, {1000, 4000, 4100, 4102});
    ASSERT_TRUE(shows(kFreeWishFirst));
    stage().run(1);
    tapHandler("onMenuItemCloseClicked");
    ASSERT_EQ(uiMgr().find<TreviUI>(), nullptr);
    stage().step(2);
    expectNoticeOverTheTown(*this, fmt::format("fun/well-refusal-town-{}.png", window.width), kFreeWishFirst);
    int frames = 2;
    for (; shows(kFreeWishFirst) && frames < 400; ++frames) stage().step();
    EXPECT_LE(static_cast<float>(frames) * test::Stage::kFrame, 1.2f)
        << "in town for " << frames << " frames, after a second of its two in the well";
    closeScreens(*this);
  }
}

// The capsules closed with Escape half a second into a copper egg's draw on a full bag: over the town the points tip
// and the notice of the mail come one after the other, each off the words, the buttons, the hero and the faces. At
// 1136 the tip once rose into the notice and was drawn behind its plate; at 960 it took the notice's place and pushed
// it onto Chat.
TEST_F(Journey, FunActivityCapsulesClosedDuringADrawOnAFullBagTellTheTownOneNoticeAtATime) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  atTheCopperEggAtEachSize(*this, [this](TwistEggUI& eggs, engine::Size window) {
    press(*this, "onMenuItemOnceTwistEggClicked");
    stage().run(0.5f);
    ASSERT_FALSE(test::findByTags(eggs, {kEggResults, 3100, 2000})->isVisible()) << "closed while the egg shows";
    stage().pressEditKey(engine::EditKey::Escape);
    stage().step();
    if (uiMgr().find<FunnyActUI>()) stage().pressEditKey(engine::EditKey::Escape);
    ASSERT_EQ(uiMgr().find<TwistEggUI>(), nullptr);
    const bool failedBefore = HasFailure();
    bool points = false;
    bool mailed = false;
    for (int frames = 0; frames < 900 && !(points && mailed && !shows(kPoints) && !shows(kMailed)); ++frames) {
      SCOPED_TRACE(fmt::format("frame {} in town", frames));
      stage().step();
      std::vector<engine::Rect> plates;
      for (const char* text : {kPoints, kMailed}) {
        std::optional<engine::Rect> plate = plateOfTheTip(scene(), text);
        if (!plate) continue;
        for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
          if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible() &&
              part->getWorldBoundingBox().contains(plate->center()))
            plate = plate->united(part->getWorldBoundingBox());
        }
        (text == kPoints ? points : mailed) = true;
        expectOverNoWordsOrButtons(scene(), *plate);
        expectOffTheFigures(scene(), *plate);
        plates.push_back(*plate);
      }
      if (plates.size() == 2) {
        EXPECT_FALSE(plates[0].intersects(plates[1]))
            << "the tip at " << PrintToString(plates[0]) << " and the notice at " << PrintToString(plates[1]);
      }
      if (frames % 60 == 30)
        stage().savePng(fmt::format("fun/eggs-closed-in-the-draw-{}-{}.png", window.width, frames));
      if (HasFailure() && !failedBefore) break;
    }
    EXPECT_TRUE(points) << "the points tip over the town";
    EXPECT_TRUE(mailed) << "the notice of the mail over the town";
    closeScreens(*this);
  });
}

// The capsules closed during a draw on a full bag, opened again while the first close's points tip stands over the
// town and closed during a second draw: the first close's mail notice is told all the same, and then the second's
// notices, each once; the first's points tip, which the second's tells as they now stand, is not told again. The
// second close once dropped what the first had still to tell.
TEST_F(Journey, FunActivityCapsulesClosedTwiceQuicklyTellBothClosesNotices) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  enterTown();
  const auto drawAndClose = [this] {
    press(*this, fmt::format("onMenuItemType{}Clicked", kCopperEgg));
    stage().step(2);
    press(*this, "onMenuItemOnceTwistEggClicked");
    waitForAnswers();
    stage().pressEditKey(engine::EditKey::Escape);
    stage().step();
    if (uiMgr().find<FunnyActUI>()) stage().pressEditKey(engine::EditKey::Escape);
    ASSERT_EQ(uiMgr().find<TwistEggUI>(), nullptr);
  };
  openPastime(*this, "Capsules");
  drawAndClose();
  waitUntil([this] { return shows(kPoints); }, "the first close's points tip");
  openPastime(*this, "Capsules");
  drawAndClose();
  int mailed = 0;
  int points = 1;
  bool mailShown = false;
  bool pointsShown = false;
  for (int frames = 0; frames < 900; ++frames) {
    stage().step();
    mailed += !mailShown && shows(kMailed);
    points += !pointsShown && shows(kPoints);
    mailShown = shows(kMailed);
    pointsShown = shows(kPoints);
  }
  EXPECT_EQ(mailed, 2) << "each close's mail notice";
  EXPECT_EQ(points, 2) << "each close's points tip";
}

// The dice and the well closed on a full bag while their prize still shows, the piece walking or the ten wishes'
// prizes flying: the notice that the prize went by mail, which waits for the show, is told as the screen goes, over the
// town, alike for both. It was once never told.
TEST_F(Journey, FunActivityDiceAndWellClosedDuringTheirShowStillTellThePrizeMailed) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    DiceGameUI* dice = freeRollAt(*this, window);
    ASSERT_NE(dice, nullptr);
    stage().run(0.5f);
    ASSERT_FALSE(dice->canRoll()) << "the piece walks";
    EXPECT_FALSE(shows(kMailed));
    tapHandler("onMenuItemCloseClicked");
    ASSERT_EQ(uiMgr().find<DiceGameUI>(), nullptr);
    expectNoticeOverTheTown(*this, fmt::format("fun/dice-closed-mailed-{}.png", window.width));
    waitUntil([this] { return !shows(kMailed); }, "the dice's notice to go");

    openPastime(*this, "Wishing Well");
    auto* well = uiMgr().find<TreviUI>();
    ASSERT_NE(well, nullptr);
    press(*this, "onMenuItemOnceLotteryClicked");
    waitUntil([this] { return !shows(kMailed); }, "the notice of the free wish to go");
    press(*this, "onMenuItemTenLotteryClicked");
    stage().run(2);
    EXPECT_FALSE(shows(kMailed)) << "told while the prizes fly";
    tapHandler("onMenuItemCloseClicked");
    ASSERT_EQ(uiMgr().find<TreviUI>(), nullptr);
    expectNoticeOverTheTown(*this, fmt::format("fun/well-closed-mailed-{}.png", window.width));
    waitUntil([this] { return !shows(kMailed); }, "the well's notice to go");
    EXPECT_FALSE(shows(kMailed));
    stage().run(10);
    EXPECT_FALSE(shows(kMailed)) << "told again once the flights would have ended";
    server().withSession([](practice::Session& session) { session.character().saved["fun"] = Json::Value(); });
  }
}

// On a full bag, the free wish, then ten wishes, then Wish ten tapped again while the ten's prizes still fly: the
// buttons stay off until the tenth has flown, so the tap asks nothing, all ten prizes fly and the notice of the mail
// comes as the tenth lands. The buttons once came back on at the ten's answer; a second ten then started the flights
// over, and the first ten's last prizes never flew.
TEST_F(Journey, FunActivityWellsTenWishesTappedAgainWhileThePrizesFlyLoseNothing) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  enterTown();
  openPastime(*this, "Wishing Well");
  auto* well = uiMgr().find<TreviUI>();
  ASSERT_NE(well, nullptr);
  const std::vector<int> once{1000, 4000, 4100, 4101};
  const std::vector<int> ten{1000, 4000, 4100, 4102};
  test::tapTags(stage(), *well, once);
  waitForAnswers();
  ASSERT_TRUE(shows(kMailed)) << "the free wish's prize went by mail";
  waitUntil([this] { return !shows(kMailed); }, "the notice of the free wish to go");
  test::tapTags(stage(), *well, ten);
  waitForAnswers();
  ASSERT_EQ(TreviMgr::mCurrent->mTenAwards.size(), 10u);
  const int diamonds = Game::mMainRole->getRmb();
  // One prize flies each 0.8 s; the second tap comes as the third flies.
  stage().run(2);
  test::tapTags(stage(), *well, ten);
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->getRmb(), diamonds) << "a second ten asked while the first one's prizes fly";
  int frames = 0;
  for (; !shows(kMailed) && frames < 2000; ++frames) stage().step();
  ASSERT_TRUE(shows(kMailed)) << "told once the ten have flown";
  EXPECT_LE(static_cast<float>(frames) * test::Stage::kFrame, 10 * 0.8f - 2 + 1)
      << "told late: the flights started over";
}

namespace {

/// Draws a copper egg on a full bag and closes the capsules and the hub with Escape half a second into the draw, while
/// the egg still shows: the draw's notices are held for the town.
void closeDuringADraw(Journey& journey, TwistEggUI& eggs) {
  press(journey, "onMenuItemOnceTwistEggClicked");
  journey.stage().run(0.5f);
  ASSERT_FALSE(test::findByTags(eggs, {kEggResults, 3100, 2000})->isVisible()) << "closed while the egg shows";
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.stage().step();
  if (uiMgr().find<FunnyActUI>()) journey.stage().pressEditKey(engine::EditKey::Escape);
  ASSERT_EQ(uiMgr().find<TwistEggUI>(), nullptr);
}

/// The words of the notice that stands on the tips' layer, with its plate, or none.
std::string standingNotice() {
  const WritingTips* tips = uiMgr().getWritingTips();
  if (!tips || !tips->failPlate()) return {};
  for (engine::Node* node : tips->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && test::isOnScreen(*label) && !label->getString().empty() && label->getActionCount() == 0 &&
        label->getWorldBoundingBox().intersects(*tips->failPlate()))
      return label->getString();
  }
  return {};
}

}  // namespace

// A server that sends the activity points forty times during one draw on a full bag, the capsules closed while the egg
// shows: the town reads a few of the held notices, the newest points and the mail's, and its street is clear again
// within seconds. Each once stood its two seconds in turn, for well over a minute.
TEST_F(Journey, FunActivityCapsulesFloodedWithNoticesTellTheTownTheNewestFew) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  enterTown();
  TwistEggUI* eggs = openTheEgg(*this, kCopperEgg);
  ASSERT_NE(eggs, nullptr);
  server().withSession([](practice::Session& session) {
    session.filterOutgoing([&session, flooded = false](INetPacket& message) mutable {
      if (flooded || message.key() != notify_daily_schedule_point::kKey) return true;
      flooded = true;
      notify_daily_schedule_point flood = static_cast<const notify_daily_schedule_point&>(message);
      for (int point = 100; point < 140; ++point) {
        flood.point = point;
        session.send(flood);
      }
      return false;
    });
  });
  closeDuringADraw(*this, *eggs);
  std::vector<std::string> read;
  int frames = 0;
  for (; frames < 600 && (read.empty() || !standingNotice().empty()); ++frames) {
    stage().step();
    const std::string notice = standingNotice();
    if (!notice.empty() && (read.empty() || read.back() != notice)) read.push_back(notice);
  }
  EXPECT_LE(static_cast<float>(frames) * test::Stage::kFrame, 8)
      << "the street under notices for " << frames << " frames; read " << read.size() << " of them";
  EXPECT_LE(read.size(), 3u);
  EXPECT_THAT(read, Contains(HasSubstr("to 139."))) << "the points as they now stand";
  EXPECT_THAT(read, Contains(kMailed));
}

// The capsules closed during a draw on a full bag, and Festivals opened again by its button while the town's first
// notice stands, then the capsules from it: the town's notices keep to the town. They wait while the screens stand over
// it and are told once it is bare again, the first afresh, each once. The first once stood on over the hub's Play
// buttons and the eggs' rows, and the mail's notice was told over the hub.
TEST_F(Journey, FunActivityTownsNoticesWaitForTheScreensOpenedOverThem) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  setWindowSize({960, 640});
  enterTown();
  TwistEggUI* eggs = openTheEgg(*this, kCopperEgg);
  ASSERT_NE(eggs, nullptr);
  closeDuringADraw(*this, *eggs);
  waitUntil([this] { return shows(kPoints); }, "the points tip over the town");
  stage().run(0.5f);
  const auto nothingTold = [this](const char* over, float seconds) {
    for (int frames = 0; static_cast<float>(frames) * test::Stage::kFrame < seconds; ++frames) {
      stage().step();
      ASSERT_FALSE(shows(kPoints)) << "the points tip over " << over << ", frame " << frames;
      ASSERT_FALSE(shows(kMailed)) << "the mail's notice over " << over << ", frame " << frames;
    }
  };
  openHub(*this);
  nothingTold("Festivals", 3);
  stage().savePng("fun/town-notices-held-over-festivals-960.png");
  tapText("Capsules");
  waitForAnswers();
  ASSERT_NE(uiMgr().find<TwistEggUI>(), nullptr);
  nothingTold("the capsules", 1);
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  if (uiMgr().find<FunnyActUI>()) stage().pressEditKey(engine::EditKey::Escape);
  ASSERT_EQ(uiMgr().find<FunnyActUI>(), nullptr);
  std::vector<std::string> read;
  for (int frames = 0; frames < 400; ++frames) {
    stage().step();
    const std::string notice = standingNotice();
    if (!notice.empty() && (read.empty() || read.back() != notice)) read.push_back(notice);
  }
  ASSERT_EQ(read.size(), 2u) << "the points tip again, then the mail's notice";
  EXPECT_THAT(read[0], HasSubstr(kPoints));
  EXPECT_EQ(read[1], kMailed);
}

// The capsules closed during a draw on a full bag, and Festivals opened by its button and closed by Escape on the next
// frame while the town's points tip stands, at each frame of the notices' look at the town: the tip comes back each
// time, afresh, and after the last it stands its seconds whole before the mail's notice, each told once. Where the
// screen came and went between two looks, the tip was once taken off the street for good, and the mail's notice came
// early.
TEST_F(Journey, FunActivityTownsNoticesComeBackAfterAScreenThatCameAndWentAtOnce) {
  addCharacter(kPlayer, wellOffOnAFullBag);
  setWindowSize({960, 640});
  enterTown();
  TwistEggUI* eggs = openTheEgg(*this, kCopperEgg);
  ASSERT_NE(eggs, nullptr);
  closeDuringADraw(*this, *eggs);
  waitUntil([this] { return shows(kPoints); }, "the points tip over the town");
  constexpr int kFramesOfALook = 8;  // the held notices look at the town every 0.2 s
  for (int late = 0; late < kFramesOfALook; ++late) {
    SCOPED_TRACE(fmt::format("the hub opened {} frames into the tip", late));
    stage().step(late);
    ASSERT_TRUE(shows(kPoints));
    tapHandler("onMenuItementertainmentClicked");
    ASSERT_NE(uiMgr().find<FunnyActUI>(), nullptr);
    stage().step();
    stage().pressEditKey(engine::EditKey::Escape);
    ASSERT_EQ(uiMgr().find<FunnyActUI>(), nullptr);
    int frames = 0;
    for (; frames < 2 * kFramesOfALook && !shows(kPoints); ++frames) stage().step();
    ASSERT_TRUE(shows(kPoints)) << "the points tip, gone with the screen";
    EXPECT_FALSE(shows(kMailed));
  }
  std::vector<std::pair<std::string, int>> read;  // each notice that stood, and for how many frames
  for (int frames = 0; frames < 400; ++frames) {
    const std::string notice = standingNotice();
    if (!notice.empty() && (read.empty() || read.back().first != notice)) read.emplace_back(notice, 0);
    if (!notice.empty()) ++read.back().second;
    stage().step();
  }
  const int wholeSeconds = static_cast<int>(2 / test::Stage::kFrame) - 2;
  ASSERT_EQ(read.size(), 2u) << "the points tip, then the mail's notice";
  EXPECT_THAT(read[0].first, HasSubstr(kPoints));
  EXPECT_GE(read[0].second, wholeSeconds) << "the points tip's seconds after the last screen";
  EXPECT_EQ(read[1].first, kMailed);
  EXPECT_GE(read[1].second, wholeSeconds);
}
