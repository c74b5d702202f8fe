// VIP, from the town HUD: the VIP screen with its badge, experience and level pages, the gift of VIP 1 claimed once,
// a claim that the server refuses, the privilege lines paged, and odd rows of the VIP table.

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "features/charge/ChargeUI.h"
#include "features/charge/VipUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Award.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kClaimOfVipOne = 10000;

VipUI* vipScreen() { return uiMgr().find<VipUI>(); }

engine::Control* claimButton(int level) {
  VipUI* screen = vipScreen();
  return screen ? dynamic_cast<engine::Control*>(screen->container()->getChildByTag(10000 * level)) : nullptr;
}

std::string lineOf(int level, int line) {
  VipUI* screen = vipScreen();
  return test::textAt(*screen->container(), {10000 + 100 * level + line});
}

void openVip(Journey& journey) {
  press(journey, "onMenuItemVipClicked");
  journey.waitUntil([] { return vipScreen() != nullptr; }, "the VIP screen");
}

int rmb() { return Game::mMainRole->getRmb(); }

/// The arrows' cream (light in all three channels) of each row of `box`, from its foot up.
std::vector<int> creamRows(const engine::Image& picture, const engine::Rect& box) {
  constexpr int kLight = 180;
  std::vector<int> rows;
  for (float y = box.minY(); y < box.maxY(); ++y) {
    int count = 0;
    for (float x = box.minX(); x < box.maxX(); ++x) {
      const engine::Color c = test::colorAt(picture, {x, y});
      if (c.r > kLight && c.g > kLight && c.b > kLight) ++count;
    }
    rows.push_back(count);
  }
  return rows;
}

/// Which way the arrow in `box` points, up (1) or down (-1), by its widest row: an arrow's head is wider than its
/// shaft, and stands at the end it points to. 0 when no arrow is seen.
int heading(const engine::Image& picture, const engine::Rect& box) {
  const std::vector<int> rows = creamRows(picture, box);  // from the box's foot up
  const auto first = std::ranges::find_if(rows, [](int count) { return count > 0; });
  const auto last = std::ranges::find_if(rows | std::views::reverse, [](int count) { return count > 0; }).base();
  if (first == rows.end() || std::distance(first, last) < 8) return 0;
  const auto widest = std::max_element(first, last);
  const std::ptrdiff_t fromFoot = std::distance(first, widest);
  const std::ptrdiff_t fromTop = std::distance(widest, last) - 1;
  return fromFoot > fromTop ? 1 : fromFoot < fromTop ? -1 : 0;
}

TEST_F(Journey, VipGiftOfVipOneIsClaimedOnceAndItsButtonStaysDisabled) {
  enterTown();
  const int rmbBefore = rmb();
  openVip(*this);
  EXPECT_TRUE(shows("1/5")) << "one page for each level";
  EXPECT_TRUE(shows(localText(13302, 200))) << "300 VIP points for VIP 2, and the hero has 100";
  EXPECT_TRUE(shows("100/300"));
  ASSERT_NE(claimButton(1), nullptr);
  EXPECT_TRUE(claimButton(1)->isEnabled());
  EXPECT_FALSE(claimButton(2)->isEnabled()) << "VIP 2 is not reached";
  stage().savePng("vip-screen.png");

  press(*this, "onClaimTouchUpInside", kClaimOfVipOne);
  EXPECT_THAT(server().received<req_getviplvlAward>(), ElementsAre(Field(&req_getviplvlAward::vipLvl, 1)));
  waitUntil([] { return !claimButton(1)->isEnabled(); }, "the claimed gift's button disabled");
  EXPECT_EQ(rmb(), rmbBefore + 20) << "the gift holds 20 diamonds";
  EXPECT_TRUE(shows(localText(40105)));
  EXPECT_FALSE(Game::mMainRole->checkVipLvlAward(1));

  // What the server kept: the gift stays claimed in the next game.
  enterTown();
  openVip(*this);
  EXPECT_FALSE(claimButton(1)->isEnabled());
}

// A grey Claim stays grey and says why it is: a gift of a VIP level not reached, and one already claimed. It asks the
// server nothing, and a swipe that begins on it still turns the pages.
TEST_F(Journey, VipGreyClaimSaysWhyAndAsksNothing) {
  enterTown();
  openVip(*this);
  tapHandler("onMenuItemRightClicked");
  ASSERT_EQ(vipScreen()->currentPage(), 2);
  ASSERT_FALSE(claimButton(2)->isEnabled());
  stage().tap(*claimButton(2));
  waitForText("Reach VIP 2 to claim this gift.");
  EXPECT_THAT(server().received<req_getviplvlAward>(), IsEmpty());
  stage().savePng("vip-grey-claim.png");

  const engine::Point from = claimButton(2)->getWorldPosition();
  stage().drag(from, {from.x - 500, from.y});
  stage().run(1);
  EXPECT_EQ(vipScreen()->currentPage(), 3) << "the swipe from the grey Claim turns to the next page";
  EXPECT_TRUE(shows("3/5"));
  EXPECT_THAT(server().received<req_getviplvlAward>(), IsEmpty());

  tapHandler("onMenuItemLeftClicked");
  tapHandler("onMenuItemLeftClicked");
  press(*this, "onClaimTouchUpInside", kClaimOfVipOne);
  waitUntil([] { return !claimButton(1)->isEnabled(); }, "the claimed gift's button grey");
  server().forgetReceived();
  stage().run(2);  // the gift's tip has had its time
  stage().tap(*claimButton(1));
  waitForText("You have claimed this gift.");
  EXPECT_THAT(server().received<req_getviplvlAward>(), IsEmpty());
}

class VipAtSize : public Journey, public WithParamInterface<engine::Size> {};

namespace {

/// The plate of the tip that stands now.
engine::Rect standingPlate() {
  const engine::Node* plate = nullptr;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part;
  }
  EXPECT_NE(plate, nullptr) << "the tip's plate";
  return plate ? plate->getWorldBoundingBox() : engine::Rect{};
}

/// The gift's card round `claim`, the smallest panel that holds it, and the icons of its cells.
struct GiftCard {
  engine::Rect card;
  std::vector<engine::Rect> cells;
};

GiftCard giftCardOf(const engine::Rect& claim) {
  GiftCard gift;
  for (engine::Node* node : test::allNodes(*vipScreen())) {
    const engine::Rect box = node->getWorldBoundingBox();
    if (dynamic_cast<engine::Label*>(node) || !test::isOnScreen(*node)) continue;
    if (box.size.width >= 60 && box.size.width <= 100 && box.size.height >= 60 && box.size.height <= 100)
      gift.cells.push_back(box);
    if (!dynamic_cast<engine::NineSlice*>(node)) continue;
    if (box.contains(claim.center()) && box.size.width > claim.size.width &&
        (gift.card.size.width == 0 || box.size.width * box.size.height < gift.card.size.width * gift.card.size.height))
      gift.card = box;
  }
  return gift;
}

/// The page's words that `tip` covers, but for those on the cells that `gift` holds unless `evenOnTheCells`.
std::vector<std::string> wordsUnder(const engine::Rect& tip, const GiftCard& gift, bool evenOnTheCells) {
  std::vector<std::string> covered;
  for (engine::Node* node : test::allNodes(*vipScreen())) {
    const auto* words = dynamic_cast<engine::Label*>(node);
    if (!words || !test::isOnScreen(*words) || words->getString().find_first_not_of(' ') == std::string::npos) continue;
    const engine::Rect box = words->getWorldBoundingBox();
    const bool onACell =
        std::ranges::any_of(gift.cells, [&](const engine::Rect& cell) { return cell.contains(box.center()); });
    if ((evenOnTheCells || !onACell) && box.intersects(tip))
      covered.push_back(fmt::format("\"{}\" at {}", words->getString(), PrintToString(box)));
  }
  return covered;
}

}  // namespace

// The reason of a grey Claim stands inside the gift's card, off the button that it answers, and over none of the page's
// words but the counts of the gifts it is about: not the headings, the privileges or the figures above the pages.
TEST_P(VipAtSize, GreyClaimsReasonCoversNoWordOfThePage) {
  setWindowSize(GetParam());
  enterTown();
  openVip(*this);
  tapHandler("onMenuItemRightClicked");
  ASSERT_EQ(vipScreen()->currentPage(), 2);
  stage().tap(*claimButton(2));
  waitForText("Reach VIP 2 to claim this gift.");
  stage().savePng(fmt::format("vip-grey-claim-{}.png", GetParam().width));
  const engine::Rect tip = standingPlate();
  const engine::Size window = stage().director().getFrameSize();
  EXPECT_TRUE(tip.minX() >= 0 && tip.maxX() <= window.width && tip.minY() >= 0 && tip.maxY() <= window.height)
      << "the tip at " << PrintToString(tip) << " leaves the window";
  const engine::Rect claim = claimButton(2)->getWorldBoundingBox();
  EXPECT_FALSE(claim.intersects(tip)) << "the tip at " << PrintToString(tip) << " over its Claim";
  const GiftCard gift = giftCardOf(claim);
  EXPECT_TRUE(gift.card.intersection(tip) == tip)
      << "the tip at " << PrintToString(tip) << " leaves its card at " << PrintToString(gift.card);
  EXPECT_THAT(wordsUnder(tip, gift, false), IsEmpty()) << "the tip at " << PrintToString(tip);
}

// Claimed on a full bag, the VIP 1 gift is refused where the player tapped, on the page on screen: the reason stands
// in the card between the gift's icons and Claim, in smaller type where its own leaves no room there, and covers
// none of the icons that it tells of, nor any word of the page.
TEST_P(VipAtSize, FullBagsRefusalStandsOffTheGiftsIcons) {
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  setWindowSize(GetParam());
  enterTown();
  openVip(*this);
  ASSERT_EQ(vipScreen()->currentPage(), 1);
  stage().tap(*claimButton(1));
  waitForText("Your bag is too full. Make some room first.");
  stage().savePng(fmt::format("vip-full-bag-{}.png", GetParam().width));
  const engine::Rect tip = standingPlate();
  const engine::Rect claim = claimButton(1)->getWorldBoundingBox();
  EXPECT_FALSE(claim.intersects(tip)) << "the tip at " << PrintToString(tip) << " over its Claim";
  const GiftCard gift = giftCardOf(claim);
  ASSERT_FALSE(gift.cells.empty()) << "the gift's icons";
  EXPECT_TRUE(gift.card.intersection(tip) == tip)
      << "the tip at " << PrintToString(tip) << " leaves its card at " << PrintToString(gift.card);
  for (const engine::Rect& cell : gift.cells) {
    EXPECT_FALSE(cell.intersects(tip)) << "the tip at " << PrintToString(tip) << " over a gift's icon at "
                                       << PrintToString(cell);
  }
  EXPECT_THAT(wordsUnder(tip, gift, true), IsEmpty()) << "the tip at " << PrintToString(tip);
}

INSTANTIATE_TEST_SUITE_P(Journey, VipAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

/// The tips that the window shows now, with where their letters stand.
std::vector<std::pair<std::string, engine::Rect>> shownTips() {
  std::vector<std::pair<std::string, engine::Rect>> tips;
  for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
    const auto* tip = dynamic_cast<const engine::Label*>(child);
    if (tip && tip->isVisible() && !tip->getString().empty())
      tips.emplace_back(tip->getString(), tip->getWorldBoundingBox());
  }
  return tips;
}

}  // namespace

// A double tap on Claim asks for the gift once, and the page says one thing at a time, by the button: what the claim
// brought, and then, for a tap on the grey button, why it takes no more.
TEST_F(Journey, VipDoubleTapOnClaimAsksOnceAndSaysOneThingAtATime) {
  enterTown();
  openVip(*this);
  // Both taps before the answer, as over a slower link than the loopback's: within one frame.
  const engine::Point at = claimButton(1)->getWorldBoundingBox().center();
  for (int tap = 0; tap < 2; ++tap) {
    for (const engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
      stage().director().getTouchDispatcher().dispatch(phase, at, 0);
  }
  waitUntil([] { return !claimButton(1)->isEnabled(); }, "the claimed gift's button grey");
  waitForAnswers();
  EXPECT_THAT(server().received<req_getviplvlAward>(), SizeIs(1));
  const engine::Rect claim = claimButton(1)->getWorldBoundingBox();
  const auto saysAlone = [&](const std::string& said) -> engine::Rect {
    waitForText(said);
    stage().run(0.5f);
    const auto tips = shownTips();
    EXPECT_EQ(tips.size(), 1U) << "one tip at a time, as \"" << said << "\" shows";
    if (tips.empty()) return {};
    EXPECT_EQ(tips.back().first, said);
    return tips.back().second;
  };
  const engine::Rect yours = saysAlone("The VIP gift is yours.");
  // By the button: in two lines just above it, inside the gift's card, which one line would cross.
  EXPECT_LT(yours.center().distanceTo(claim.center()), 2 * claim.size.height)
      << "what the claim brought at " << PrintToString(yours) << ", the button at " << PrintToString(claim);
  stage().run(2);  // the gift's tip has had its time
  stage().tap(*claimButton(1));
  saysAlone("You have claimed this gift.");
  EXPECT_THAT(server().received<req_getviplvlAward>(), SizeIs(1));
}

// A second tap that lands just after the answer to the first, on the Claim turned grey, leaves the gift's own tip to be
// read: its reason would take the tip's place at once, a refusal read after a success.
TEST_F(Journey, VipSecondTapJustAfterTheClaimsAnswerLeavesTheGiftsTipToBeRead) {
  enterTown();
  openVip(*this);
  stage().tap(*claimButton(1));
  waitUntil([] { return !claimButton(1)->isEnabled(); }, "the claimed gift's button grey");
  stage().tap(*claimButton(1));
  stage().run(0.4f);
  EXPECT_TRUE(shows("The VIP gift is yours."));
  EXPECT_FALSE(shows("You have claimed this gift.")) << "the second tap's reason over the success";
  EXPECT_THAT(server().received<req_getviplvlAward>(), SizeIs(1));
}

// The HUD's VIP level stands after the button's "VIP", not over it.
TEST_F(Journey, VipLevelOnTheHudStandsClearOfItsButton) {
  enterTown();
  engine::Node* button = test::findByHandler(*MainUI::current(), "onMenuItemVipClicked");
  engine::Node* figure = test::findByTags(*MainUI::current(), {1100, 9000, 100000});
  ASSERT_NE(button, nullptr);
  ASSERT_NE(figure, nullptr);
  const engine::Rect buttonBox = button->getWorldBoundingBox();
  for (engine::Node* part : figure->getChildren()) {
    EXPECT_GT(part->getWorldBoundingBox().minX(), buttonBox.maxX()) << "a part of the figure covers the button";
  }
}

// The HUD's VIP badge opens VIP wherever it is tapped: on its letters, its crown or its figure.
TEST_F(Journey, VipBadgeOnTheHudOpensVipOnEachOfItsParts) {
  enterTown();
  engine::Node* letters = test::findByHandler(*MainUI::current(), "onMenuItemVipClicked");
  engine::Node* figure = test::findByTags(*MainUI::current(), {1100, 9000, 100000});
  ASSERT_NE(letters, nullptr);
  ASSERT_NE(figure, nullptr);
  std::vector<engine::Point> places{letters->getWorldBoundingBox().center()};
  for (engine::Node* piece : figure->getChildren()) places.push_back(piece->getWorldBoundingBox().center());
  ASSERT_GE(places.size(), 3U) << "the letters, the crown and the figure";
  for (const engine::Point& place : places) {
    stage().tap(place);
    waitForAnswers();
    ASSERT_NE(vipScreen(), nullptr) << "a tap at " << PrintToString(place) << " on the badge opened nothing";
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return vipScreen() == nullptr; }, "the VIP screen closed");
  }
}

// The hint reads in one line: its words, the points still needed, then the badge of the level they lead to.
TEST_F(Journey, VipExperienceHintSaysWhatItsNumberIs) {
  enterTown();
  openVip(*this);
  engine::Node* words = test::findByText(*vipScreen(), localText(13320));
  engine::Node* number = test::findByText(*vipScreen(), localText(13302, 200));
  engine::Node* nextBadge = test::findByTags(*vipScreen(), {1200, 6000});
  ASSERT_NE(words, nullptr) << "the hint says what its number is";
  ASSERT_NE(number, nullptr);
  ASSERT_NE(nextBadge, nullptr);
  EXPECT_TRUE(test::isOnScreen(*words));
  const engine::Rect wordsBox = words->getWorldBoundingBox();
  const engine::Rect numberBox = number->getWorldBoundingBox();
  EXPECT_LT(wordsBox.maxX(), numberBox.minX()) << "the words stand before the number";
  EXPECT_LT(numberBox.maxX(), nextBadge->getWorldPosition().x - 15) << "the number stands before the badge";
  EXPECT_NEAR(wordsBox.center().y, numberBox.center().y, 2) << "on one line";
}

TEST_F(Journey, VipARefusedClaimLosesNothingAndTellsWhy) {
  enterTown();
  const int rmbBefore = rmb();
  server().intercept<req_getviplvlAward>([](Session& session, const req_getviplvlAward&) {
    ack_getviplvlAward answer;
    answer.errorCode = 1;
    session.send(answer);
  });
  openVip(*this);
  press(*this, "onClaimTouchUpInside", kClaimOfVipOne);
  waitForAnswers();
  EXPECT_TRUE(claimButton(1)->isEnabled()) << "the gift can still be claimed";
  EXPECT_TRUE(Game::mMainRole->checkVipLvlAward(1));
  EXPECT_EQ(rmb(), rmbBefore);
  EXPECT_FALSE(shows(localText(40105)));
}

// The VIP 1 gift holds a potion besides its gold and diamonds: claimed on a full bag, it is refused, the player reads
// why, and it waits to be claimed.
TEST_F(Journey, VipGiftClaimedOnAFullBagSaysTheBagIsFull) {
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  enterTown();
  const int rmbBefore = rmb();
  openVip(*this);
  press(*this, "onClaimTouchUpInside", kClaimOfVipOne);
  waitForText("Your bag is too full. Make some room first.");
  EXPECT_TRUE(claimButton(1)->isEnabled()) << "the gift can still be claimed";
  EXPECT_TRUE(Game::mMainRole->checkVipLvlAward(1));
  EXPECT_EQ(rmb(), rmbBefore);
}

TEST_F(Journey, VipPagesTurnByArrowsAndTheLongPrivilegeListPagesSixLinesAtATime) {
  enterTown();
  openVip(*this);
  tapHandler("onMenuItemRightClicked");
  tapHandler("onMenuItemRightClicked");
  EXPECT_EQ(vipScreen()->currentPage(), 3);
  EXPECT_TRUE(shows("3/5"));
  EXPECT_EQ(lineOf(3, 0), "1. Buy energy 10 times a day");
  stage().savePng("vip-level-three.png");

  // VIP 3 has nine privileges and a footer: the next arrow shows 7 to 9 and blanks the rest.
  tapHandler("onNextDescClicked", 3 + 200);
  EXPECT_EQ(lineOf(3, 0), "7. Buy team copies 3 times a day");
  EXPECT_EQ(lineOf(3, 2), "9. Reset zodiac copies twice");
  EXPECT_EQ(lineOf(3, 3), " ");
  tapHandler("onPreviousDescClicked", 3 + 100);
  EXPECT_EQ(lineOf(3, 0), "1. Buy energy 10 times a day");

  // No page before the first or after the last: the arrow that would lead there goes.
  for (int i = 0; i < 2; ++i) tapHandler("onMenuItemRightClicked");
  EXPECT_EQ(vipScreen()->currentPage(), 5);
  EXPECT_EQ(test::findByHandler(*vipScreen(), "onMenuItemRightClicked"), nullptr);
  for (int i = 0; i < 4; ++i) tapHandler("onMenuItemLeftClicked");
  EXPECT_EQ(vipScreen()->currentPage(), 1);
  EXPECT_EQ(test::findByHandler(*vipScreen(), "onMenuItemLeftClicked"), nullptr);
  EXPECT_EQ(vipScreen()->scrollView()->getContentOffset().x, 0);

  tapHandler("onMenuItemCloseClicked");
  EXPECT_EQ(vipScreen(), nullptr);
}

// The level bar is drawn whole, its empty part too, so that 100 of 300 points reads as a third of a bar; the figure
// stands on it.
TEST_F(Journey, VipLevelBarShowsItsWholeLengthAndItsFigureOnIt) {
  enterTown();
  openVip(*this);
  engine::ProgressBar* bar = nullptr;
  for (engine::Node* node : test::allNodes(*vipScreen())) {
    if (auto* found = dynamic_cast<engine::ProgressBar*>(node)) bar = found;
  }
  ASSERT_NE(bar, nullptr);
  const engine::Rect whole = bar->getWorldBoundingBox();
  const engine::Image picture = stage().screenshot();
  // The bar's empty end, and the panel's plain face beyond it on the same row.
  const float row = whole.center().y;
  const engine::Point emptyEnd{whole.minX() + whole.size.width * 0.9f, row};
  const engine::Point face{whole.maxX() + 12, row};
  const engine::Color inEmpty = test::colorAt(picture, emptyEnd);
  const engine::Color onFace = test::colorAt(picture, face);
  EXPECT_NE(inEmpty, onFace) << "the bar's empty two thirds look like the panel round it";
  engine::Node* figure = test::findByText(*vipScreen(), "100/300");
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(whole.contains(figure->getWorldBoundingBox().center())) << "the figure stands on the bar";
}

// The privileges of a long list scroll by two arrows beside it: the upper one points up, the lower one down.
TEST_F(Journey, VipPrivilegeArrowsPointTheWayTheyScroll) {
  enterTown();
  openVip(*this);
  tapHandler("onMenuItemRightClicked");
  tapHandler("onMenuItemRightClicked");
  ASSERT_EQ(vipScreen()->currentPage(), 3);
  engine::Node* upper = vipScreen()->container()->getChildByTag(3 + 100);
  engine::Node* lower = vipScreen()->container()->getChildByTag(3 + 200);
  ASSERT_TRUE(upper && lower);
  ASSERT_GT(upper->getWorldPosition().y, lower->getWorldPosition().y);
  EXPECT_EQ(heading(stage().screenshot(), lower->getWorldBoundingBox()), -1) << "the lower arrow points down";
  tapHandler("onNextDescClicked", 3 + 200);
  EXPECT_EQ(heading(stage().screenshot(), upper->getWorldBoundingBox()), 1) << "the upper arrow points up";
}

// An arrow of the privileges shows only where more of them lie its way, and the lines follow the arrows back.
TEST_F(Journey, VipPrivilegeArrowsShowOnlyWhereTheListGoesOn) {
  enterTown();
  openVip(*this);
  tapHandler("onMenuItemRightClicked");
  ASSERT_EQ(vipScreen()->currentPage(), 2);
  const auto shownArrows = [] {
    std::pair<bool, bool> shown;
    for (auto [tag, arrow] : {std::pair{2 + 100, &shown.first}, std::pair{2 + 200, &shown.second}}) {
      engine::Node* node = vipScreen()->container()->getChildByTag(tag);
      *arrow = node && test::isOnScreen(*node);
    }
    return shown;
  };
  // VIP 2 has seven privileges: six on the first lines, the seventh after them.
  EXPECT_EQ(lineOf(2, 0), "1. Buy energy 6 times a day");
  EXPECT_EQ(shownArrows(), std::pair(false, true)) << "(up, down) at the top";
  tapHandler("onNextDescClicked", 2 + 200);
  EXPECT_EQ(lineOf(2, 0), "7. Reset the dragon trial once");
  EXPECT_EQ(shownArrows(), std::pair(true, false)) << "(up, down) at the end";
  stage().savePng("vip-privileges-end.png");

  // A tap elsewhere on the page brings the first lines back, and the arrows with them.
  stage().tap(vipScreen()->container()->getChildByTag(10000 * 2)->getWorldPosition());
  stage().step(2);
  EXPECT_EQ(lineOf(2, 0), "1. Buy energy 6 times a day");
  EXPECT_EQ(shownArrows(), std::pair(false, true));
  tapHandler("onNextDescClicked", 2 + 200);
  tapHandler("onPreviousDescClicked", 2 + 100);
  EXPECT_EQ(lineOf(2, 0), "1. Buy energy 6 times a day");
  EXPECT_EQ(shownArrows(), std::pair(false, true));
}

// A page's privilege lines read as one list: the longest sets the type of all, not each its own.
TEST_F(Journey, VipPrivilegeLinesOfAPageShareOneSize) {
  enterTown();
  openVip(*this);
  for (int level = 1; level <= 5; ++level) {
    std::vector<float> heights;
    for (int line = 0; line < 6; ++line) {
      const auto* label = test::findByTags<engine::Label>(*vipScreen()->container(), {10000 + 100 * level + line});
      if (label) heights.push_back(label->getContentSize().height);
    }
    ASSERT_GE(heights.size(), 2U) << "VIP " << level;
    EXPECT_THAT(heights, Each(heights.front())) << "VIP " << level;
  }
  stage().savePng("vip-privileges.png");
}

TEST_F(Journey, VipOddRowsOfTheVipTableShowAsTheyStand) {
  // A level without lines, one of many-byte and "%" text, and a gift that the item table lacks.
  overrideValue("vip.ini", "vip1", "descripcount", "0");
  overrideValue("vip.ini", "vip2", "descripcount", "2");
  overrideValue("vip.ini", "vip2", "descrip1", "金币 100% 翻倍 %s %d");
  overrideValue("vip.ini", "vip2", "descrip2", "尊贵 %n");
  overrideValue("vip.ini", "val", "viplvlaward", "0;999999;702;703;704;705");
  enterTown();
  openVip(*this);
  EXPECT_FALSE(shows("1. ")) << "VIP 1 has no lines";
  tapHandler("onMenuItemRightClicked");
  EXPECT_EQ(lineOf(2, 0), "1. 金币 100% 翻倍 %s %d");
  EXPECT_TRUE(shows("尊贵 %n")) << "the footer as it stands";
  // The unknown gift makes an empty grid, and its claim is still sent; the server refuses it.
  tapHandler("onMenuItemLeftClicked");
  press(*this, "onClaimTouchUpInside", kClaimOfVipOne);
  EXPECT_THAT(server().received<req_getviplvlAward>(), SizeIs(1));
  EXPECT_TRUE(Game::mMainRole->checkVipLvlAward(1));
}

TEST_F(Journey, VipTheTopUpListSaysPlainlyThatADesktopCannotPay) {
  enterTown();
  openVip(*this);
  press(*this, "onMenuItemChargeClicked");
  waitUntil([] { return uiMgr().find<ChargeUI>() != nullptr; }, "the top-up screen");
  EXPECT_EQ(vipScreen(), nullptr) << "the top-up screen takes the VIP screen's place";
  EXPECT_TRUE(shows("A Pinch of Diamonds"));
  EXPECT_TRUE(shows("$4.99"));
  EXPECT_TRUE(shows(localText(11301))) << "the hot mark";
  EXPECT_TRUE(shows(std::to_string(Game::mMainRole->getRmb())));
  stage().savePng("top-up.png");
  tapHandler("onMenuItemSeleteClicked", 8002);
  EXPECT_EQ(answerAlert(), "Payment is not available on the desktop.");
  EXPECT_NE(uiMgr().find<ChargeUI>(), nullptr);
}

}  // namespace
