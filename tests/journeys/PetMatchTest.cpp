// The pet match, from the activity hub: the bracket of eight, a wager on one pet and its history of wagers, the
// rounds as the match's clock runs, a refused second wager that loses nothing, and odd names.

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "features/activity/ActivityUI.h"
#include "features/petmatch/PetMatchMgr.h"
#include "features/petmatch/PetMatchUI.h"
#include "protocol/messages/PetArena.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kPetMatch = 5;
constexpr int kEmber = 101;
constexpr int kFrost = 102;
constexpr int kLongNamed = 103;
constexpr int kGold = 20000;
constexpr const char* kLongName = "A pet with a name far too long for its little frame";

PetMatchMgr& match() { return *PetMatchMgr::mCurrent; }
PetMatchUI* screen() { return uiMgr().find<PetMatchUI>(); }

void enterTownWith(Journey& journey, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = 15}, [prepare](practice::Character& character) {
    character.gold = kGold;
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

void openMatch(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows("Pet Match"); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kPetMatch);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return screen() != nullptr && match().getPetMatchDataSize() > 0; }, "the pet match");
  journey.stage().step(2);
}

/// The pieces of the player's wager line, in their order on the screen.
std::vector<std::string> wagerLine(const std::vector<std::string>& texts) {
  const auto start = std::find(texts.begin(), texts.end(), "You backed");
  return {start, start + std::min<std::ptrdiff_t>(5, texts.end() - start)};
}

/// The plate, in the window, of the rising tip whose text holds these words; nothing while none shows.
std::optional<engine::Rect> tipPlate(Journey& journey, const std::string& words) {
  for (engine::Node* node : test::allNodes(journey.scene())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !label->isVisibleInTree() || label->getString().find(words) == std::string::npos) continue;
    for (engine::Node* child : label->getChildren()) {
      if (dynamic_cast<engine::NineSlice*>(child)) return child->getWorldBoundingBox();
    }
  }
  return std::nullopt;
}

}  // namespace

TEST_F(Journey, PetActivityMatchWagerOnAPetAndFollowTheRounds) {
  enterTownWith(*this);
  openMatch(*this);
  EXPECT_THAT(server().received<req_activity_pet_casino_status>(), SizeIs(1));
  EXPECT_EQ(match().getPetMatchDataSize(), 8);
  EXPECT_THAT(texts(), IsSupersetOf({"Ember", "Zephyr", "Wagers are open: tap a pet to back it.", "03:00"}));
  stage().savePng("petmatch/bracket.png");

  // A pet tapped opens the wager panel; the first gold option wagers the amount of the player's row.
  press(*this, "onItemTouchUpInsideClicked", kEmber);
  EXPECT_EQ(screen()->selectedPet(), kEmber);
  EXPECT_THAT(texts(), IsSupersetOf({"Gold 1000", "Gold 5000", "Gold 20k", "Diamonds 5"}));
  stage().savePng("petmatch/wager.png");
  press(*this, "onMenuItemPledgeGoldOne");
  waitUntil([] { return Game::mMainRole->getGold() == kGold - 1000; }, "the gold wagered");
  EXPECT_THAT(server().received<req_activity_pet_casino_wager>(),
              ElementsAre(AllOf(testing::Field(&req_activity_pet_casino_wager::petId, kEmber),
                                testing::Field(&req_activity_pet_casino_wager::amount, 1000),
                                testing::Field(&req_activity_pet_casino_wager::currency, PetMatchMgr::kGold))));
  EXPECT_TRUE(shows("Your wager is placed."));
  EXPECT_THAT(wagerLine(texts()), ElementsAre("You backed", " Ember ", "with", " 1000 ", "Gold"));

  // The wager's tip rises at once, and the activity points that it earned rise beside it, below or wherever the screen
  // leaves them a clear way, their plates apart as every two tips that come together keep.
  float closest = 1e9;
  bool pointsRose = false;
  for (int frame = 0; frame < 600; ++frame) {
    stage().step();
    const std::optional<engine::Rect> wager = tipPlate(*this, "Your wager is placed.");
    const std::optional<engine::Rect> points = tipPlate(*this, "raised your activity points");
    if (pointsRose && !points) break;
    pointsRose = pointsRose || points;
    if (wager && points) {
      const float apart = std::max({wager->minY() - points->maxY(), points->minY() - wager->maxY(),
                                    wager->minX() - points->maxX(), points->minX() - wager->maxX()});
      closest = std::min(closest, apart);
    }
  }
  EXPECT_LT(closest, 1e8) << "both tips rose";
  EXPECT_GE(closest, 3) << "between the plates of the two tips, which come together";

  // A second wager is refused, and costs nothing.
  press(*this, "onItemTouchUpInsideClicked", kFrost);
  press(*this, "onMenuItemPledgeGoldTwo");
  waitForText("You have wagered in this match already.");
  EXPECT_EQ(Game::mMainRole->getGold(), kGold - 1000);

  // One refused for a reason that has no text of its own still says that it cannot be done.
  server().intercept<req_activity_pet_casino_wager>(
      [](practice::Session& session, const req_activity_pet_casino_wager& request) {
        ack_activity_pet_casino_wager refusal;
        refusal.errorCode = 9;
        refusal.petId = request.petId;
        session.send(refusal);
      });
  stage().run(2.5f);  // the last refusal's tip goes first
  press(*this, "onItemTouchUpInsideClicked", kFrost);
  press(*this, "onMenuItemPledgeGoldTwo");
  waitForText("That cannot be done now.");
  EXPECT_EQ(Game::mMainRole->getGold(), kGold - 1000);

  // The history of wagers comes every five seconds; the captions show the counts in their turn.
  waitUntil([this] { return !server().received<req_activity_pet_casino_current_history>().empty(); }, "the history");
  const int ember = match().getPetMatchDataByPetId(kEmber)->mWagerCount;
  EXPECT_GE(ember, 1) << "the player's own wager counts";
  waitUntil([] { return screen()->captionPhase() == 3; }, "the counts in the captions", 30);
  stage().step(90);
  EXPECT_TRUE(shows("Wagers: " + std::to_string(ember)));

  // Three minutes on, the first matches are played: four pets go through, and the thief is offered.
  waitUntil([this] { return shows("The first matches are over."); }, "the first matches", 240);
  waitUntil([] { return screen()->stageTimes().size() == 5 && screen()->stageTimes()[1] < 0; }, "the next stage");
  stage().step(10);
  stage().savePng("petmatch/second.png");
  press(*this, "onMenuItemThiefHandClicked");
  tapText("OK");
  waitForText("The thief did the job.");
  EXPECT_THAT(server().received<req_activity_pet_casino_thief>(), SizeIs(1));

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(match().getPetMatchDataSize(), 0) << "the pets are forgotten as the screen closes";
}

TEST_F(Journey, PetActivityMatchWagerInDiamondsReadsDiamondsAlsoWhenOpenedAgain) {
  enterTownWith(*this, [](practice::Character& character) { character.rmb = 50; });
  openMatch(*this);
  press(*this, "onItemTouchUpInsideClicked", kFrost);
  press(*this, "onMenuItemPledgeDiamondOne");
  waitForText("Your wager is placed.");
  EXPECT_THAT(server().received<req_activity_pet_casino_wager>(),
              ElementsAre(AllOf(testing::Field(&req_activity_pet_casino_wager::amount, 5),
                                testing::Field(&req_activity_pet_casino_wager::currency, PetMatchMgr::kDiamonds))));
  EXPECT_THAT(wagerLine(texts()), ElementsAre("You backed", " Frost ", "with", " 5 ", "Diamonds"));

  // Opened again, the match tells the amount alone; the line still names the diamonds.
  press(*this, "onMenuItemCloseClicked");
  openMatch(*this);
  EXPECT_THAT(wagerLine(texts()), ElementsAre("You backed", " Frost ", "with", " 5 ", "Diamonds"));

  // The wager counts on the daily schedule's card of the pet match.
  press(*this, "onMenuItemCloseClicked");
  test::openScheduleAtCard(*this, "Pet Match");
  stage().savePng("petmatch/schedule.png");
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Match", "1/1"})) << "the pet match's card";
}

TEST_F(Journey, PetActivityMatchShowsOddNamesInTheirFrames) {
  setWindowSize({960, 640});
  const std::vector<std::string> names = {"火狐 100%", "%s%d%n", kLongName, "", "雷鸟", "Pebble", "Sable", "Zephyr"};
  enterTownWith(*this, [&names](practice::Character& character) {
    for (const std::string& name : names) character.saved["petMatch"]["names"].append(name);
  });
  openMatch(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"火狐 100%", "%s%d%n", "雷鸟"}));
  // The long name is cut to its caption's width, in every phase of the captions.
  EXPECT_TRUE(shows("A pet with a nam..."));
  for (int phase = 0; phase < 3; ++phase) {
    EXPECT_THAT(test::textFitFindings(*screen(), "PetMatchUI", names), IsEmpty());
    stage().run(3.5f);
  }
  press(*this, "onItemTouchUpInsideClicked", kLongNamed);
  EXPECT_TRUE(shows(" A pet with a na... "));
  EXPECT_THAT(test::textFitFindings(*screen(), "PetMatchUI", names), IsEmpty()) << "the wager prompt";
  press(*this, "onMenuItemPledgeCloseClicked");
  press(*this, "onItemTouchUpInsideClicked", kEmber);
  stage().savePng("petmatch/odd-960.png");
  press(*this, "onMenuItemPledgeCloseClicked");
  press(*this, "onMenuItemMatchRuleClicked");
  EXPECT_TRUE(shows("Back a pet before the match begins."));
  press(*this, "onMenuItemInfoCloseClicked");
}

// The boxes of the match's clocks stand inside the window's gilt in either window, the first matches' over the outer
// columns of pets as the wagers open.
TEST_F(Journey, PetActivityMatchClocksStandInsideTheWindowsGilt) {
  addCharacter({.level = 15});
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openMatch(*this);
    stage().savePng(fmt::format("petmatch/clocks-{}x{}.png", window.width, window.height));
    engine::Rect panel;  // the window's picture, the largest of the screen's
    for (engine::Node* node : test::allNodes(*screen())) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && box.size.width > panel.size.width) panel = box;
    }
    constexpr float kGilt = 12;  // the border of the window's picture
    const engine::Rect inside(panel.origin + engine::Point(kGilt, kGilt),
                              {panel.size.width - 2 * kGilt, panel.size.height - 2 * kGilt});
    int clocks = 0;
    for (engine::Node* node : test::allNodes(*screen())) {
      const auto* caption = dynamic_cast<const engine::Label*>(node);
      if (!caption || !node->isVisibleInTree()) continue;
      const std::string& text = caption->getString();
      if (text != "Next match in" && text != "First matches" && text != "Second matches") continue;
      const engine::Node* box = test::findByType<engine::NineSlice>(*node->getParent());
      ASSERT_NE(box, nullptr) << text;
      const engine::Rect frame = box->getWorldBoundingBox();
      EXPECT_TRUE(inside.contains(frame.origin) && inside.contains({frame.maxX(), frame.maxY()}))
          << "\"" << text << "\" in " << PrintToString(frame) << ", out of the window's gilt " << PrintToString(inside);
      ++clocks;
    }
    EXPECT_EQ(clocks, 2) << "the first matches' two clocks, as the wagers open";
    press(*this, "onMenuItemCloseClicked");
  }
}
