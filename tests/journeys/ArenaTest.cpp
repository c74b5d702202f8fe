// The ranked arena, from the town's PvP hub: the ladder, a challenge fought to a win and back on the ladder a rank
// higher; refusals that the server and the cool-down give; odd ladders; and the point shop.

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/object/NumberEffects.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/PvPMgr.h"
#include "features/constellation/StarUI.h"
#include "graph/MapLayer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Arena.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PagedScrollViews.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kLadder = 1400;
constexpr int kCards = 10000;      // and the place of the opponent: the tag of his card in the ladder
constexpr int kTownButton = 1211;  // the result panel's castle, above its words

ArenaUI* ladder() { return uiMgr().find<ArenaUI>(); }
PvPMgr& arena() { return *PvPMgr::mCurrent; }

Journey::Hero levelTen() { return {.name = "Robin", .level = 10}; }

bool inArena() { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); }

/// From the town's PvP button through the hub to the ladder.
void openLadder(Journey& journey) {
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return ladder() != nullptr; }, "the arena");
}

/// From the ladder, a challenge of the first opponent fought to its result's panel, with the server's answers in.
ArenaResultUI& fightTheFirstOpponent(Journey& journey) {
  press(journey, "onMenuItemRoleClicked", 1);
  journey.waitUntil(inArena, "the arena's fight");
  test::fightUntil(journey, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  journey.waitForAnswers();
  journey.stage().step();
  return *uiMgr().find<ArenaResultUI>();
}

/// The plate of the tip that stands in the tips' layer, as a player sees it; else null.
const engine::Node* standingTipsPlate() {
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) return part;
  }
  return nullptr;
}

std::string ladderText(std::initializer_list<int> tags) { return test::textAt(*ladder(), tags); }

/// The award strip's arrow back (the one turned about) or on, while a player sees it; else null.
engine::Node* stripArrow(const ArenaResultUI& result, bool back) {
  for (engine::Node* node : test::allNodes(*result.awardView())) {
    auto* arrow = dynamic_cast<engine::MenuItem*>(node);
    if (arrow && (arrow->getRotation() != 0) == back) return test::isOnScreen(*arrow) ? arrow : nullptr;
  }
  return nullptr;
}

obj_pvp_role opponent(int roleId, const std::string& name, int templateId, int rank) {
  return {.roleId = roleId,
          .name = name,
          .level = 12,
          .templateId = templateId,
          .echoValue = 7,
          .rank = rank,
          .battleForce = 2400};
}

/// The server answers the ladder's requests with `answer`, of the kind each asks.
void answerTheLadderWith(Journey& journey, ack_getPvpRank answer) {
  journey.server().intercept<req_getPvpRank>([answer](Session& session, const req_getPvpRank& request) mutable {
    answer.kind = request.kind;
    session.send(answer);
  });
}

/// The box of the ladder's window panel, inside whose gilt it shows.
std::optional<engine::Rect> windowPanel() {
  for (engine::Node* node : test::allNodes(*ladder())) {
    if (dynamic_cast<engine::NineSlice*>(node) && node->getContentSize().width >= 900)
      return node->getWorldBoundingBox();
  }
  return std::nullopt;
}

}  // namespace

TEST_F(Journey, ArenaChallengeIsFoughtWonAndTheLadderComesBackARankHigher) {
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  EXPECT_THAT(server().received<req_pvp_point>(), SizeIs(2)) << "at login and as the hub opens";
  EXPECT_EQ(uiMgr().find<ArenaActivityUI>(), nullptr) << "the ladder takes the hub's place";
  EXPECT_EQ(ladder()->enemyCount(), 6);
  EXPECT_EQ(ladderText({kLadder, 1402}), "No. 41");
  EXPECT_EQ(ladderText({kLadder, 1401}), "Robin Lv.10");
  EXPECT_EQ(ladderText({1200, 1201}), "10") << "the day's challenges";
  EXPECT_TRUE(ladder()->canChallenge());
  EXPECT_FALSE(test::findByTags<engine::Node>(*ladder(), {1500})->isVisible()) << "no cool-down yet";
  stage().savePng("arena/ladder.png");

  const int challenged = arena().getEnemyIdByIndex(1);
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil(inArena, "the arena's fight");
  EXPECT_EQ(ladder(), nullptr);
  ASSERT_NE(Game::mFriendRole.get(), nullptr) << "the opponent stands in the arena";
  EXPECT_EQ(Game::mFriendRole->getName(), arena().getEnemyInfo(challenged)->name);
  stage().savePng("arena/fight.png");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_THAT(
      server().received<req_PvpResult>(),
      ElementsAre(AllOf(testing::Field(&req_PvpResult::won, 1), testing::Field(&req_PvpResult::roleId, challenged))));
  EXPECT_TRUE(shows("You won the fight!"));
  waitForAnswers();
  stage().step();
  stage().savePng("arena/result.png");
  EXPECT_THAT(test::textFitFindings(*uiMgr().find("ArenaResultUI"), "ArenaResultUI", {}), IsEmpty())
      << "the rank panel's figures keep clear of the awards";
  // A finger on the ore shows its name a moment later, and lifting it hides the name again.
  ArenaResultUI& result = *uiMgr().find<ArenaResultUI>();
  const std::vector<MailItemInfoParse>& awards = result.awardRows();
  EXPECT_THAT(awards, SizeIs(2)) << "the gold and the ore; the points stand on the rank panel";
  EXPECT_EQ(stripArrow(result, true), nullptr) << "one page of awards";
  EXPECT_EQ(stripArrow(result, false), nullptr);
  // The gold's count stands in its slot's corner, clear of the coin, which is smaller than the slot.
  const auto gold = std::ranges::find_if(awards, [](const MailItemInfoParse& award) { return award.itemId == 0; });
  ASSERT_NE(gold, awards.end());
  engine::Node& goldCell = *result.awardView()->getContainerRootNodeByIndex(static_cast<int>(gold - awards.begin()));
  // The cell's own button, which takes the touch, spans the cell; the award's picture is the last one's.
  std::vector<engine::Sprite*> pictures;
  for (engine::Node* node : test::allNodes(goldCell)) {
    if (auto* button = dynamic_cast<CItemButton*>(node)) pictures.push_back(test::findByType<engine::Sprite>(*button));
  }
  ASSERT_THAT(pictures, SizeIs(2));
  const engine::Rect coin = pictures.back()->getWorldBoundingBox();
  const std::vector<engine::Node*> parts = goldCell.getChildren();
  const auto slotPicture =
      std::ranges::find_if(parts, [](const engine::Node* child) { return dynamic_cast<const engine::Sprite*>(child); });
  ASSERT_NE(slotPicture, parts.end());
  const engine::Rect slot = (*slotPicture)->getWorldBoundingBox();
  auto* count = dynamic_cast<engine::Label*>(test::findByText(goldCell, UIMgr::setShowNum(gold->count)));
  ASSERT_NE(count, nullptr);
  const std::optional<engine::Rect> letters = test::inkInWindow(*count);
  ASSERT_TRUE(letters);
  EXPECT_FALSE(letters->intersects(coin)) << "the count's letters from " << letters->minY() << " to " << letters->maxY()
                                          << " up, the coin from " << coin.minY();
  EXPECT_TRUE(slot.contains(letters->origin) && slot.contains({letters->maxX(), letters->maxY()}));
  const auto ore = std::ranges::find_if(awards, [](const MailItemInfoParse& award) { return award.itemId == 103; });
  ASSERT_NE(ore, awards.end());
  const engine::Node* cell = result.awardView()->getContainerRootNodeByIndex(static_cast<int>(ore - awards.begin()));
  ASSERT_NE(cell, nullptr);
  const engine::Point held = cell->getWorldPosition();
  const auto bubbleX = [&result] { return test::findByTags<engine::Node>(result, {1700, 1701})->getPositionX(); };
  stage().touchDown(held);
  EXPECT_EQ(bubbleX(), 6000) << "not at once";
  stage().run(0.2f);
  EXPECT_LT(bubbleX(), 1000);
  EXPECT_EQ(test::textAt(result, {1700, 1701, 1702}), ItemCfg::getCfg(103)->ReadStr("name"));
  stage().savePng("arena/result.png");
  stage().touchUp(held);
  EXPECT_EQ(bubbleX(), 6000);

  // The words under the castle take the tap as the castle does.
  tapText("To town");
  waitForAnswers();
  waitForTown();
  waitUntil([] { return ladder() != nullptr; }, "the arena again");
  EXPECT_EQ(ladderText({kLadder, 1402}), "No. 36") << "the beaten opponent's rank";
  EXPECT_EQ(ladderText({1200, 1201}), "9");
  EXPECT_TRUE(shows("met your challenge")) << "the fight's line in the log";
  EXPECT_FALSE(ladder()->canChallenge()) << "a cool-down follows a fight";
  // A minute, of which the frames that waited for the answers may have taken a second on a slow build.
  EXPECT_THAT(ladderText({1500, 1503}), AnyOf("01:00", "00:59"));
  stage().savePng("arena/after-fight.png");

  // A challenge during the cool-down goes nowhere, and says why.
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("You cannot challenge anyone while the cool-down runs."));
  EXPECT_THAT(server().received<req_begin_pvp>(), SizeIs(1));
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["arena"]["rank"].asInt(), 36); });

  // One more challenge, for diamonds.
  press(*this, "onMenuItemAddNumClicked");
  EXPECT_TRUE(shows("More challenges"));
  tapText("OK");
  waitForText("One more challenge bought, for 10 Diamonds");
  // The count comes with the character's own notice, which may follow the answer by a frame.
  waitUntil([] { return ladderText({1200, 1201}) == "10"; }, "ten challenges left");
  EXPECT_EQ(Game::mMainRole->getPvpBuyTimes(), 1);

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(ladder(), nullptr);
}

// Each opponent of the practice world's ladder has a name of its own: one beaten low on the ladder never comes back
// by that name high up it.
TEST_F(Journey, ArenaOpponentsOfTheLadderBearNamesOfTheirOwn) {
  addCharacter(levelTen(), [](practice::Character& character) { character.saved["arena"]["rank"] = 8; });
  enterTown();
  std::map<std::string, int> ranksByName;
  const auto readLadder = [&] {
    openLadder(*this);
    for (int index = 1; index <= ladder()->enemyCount(); ++index) {
      const std::optional<obj_pvp_role> opponent = arena().getEnemyInfo(arena().getEnemyIdByIndex(index));
      ASSERT_TRUE(opponent);
      const auto [known, fresh] = ranksByName.try_emplace(opponent->name, opponent->rank);
      EXPECT_TRUE(fresh || known->second == opponent->rank)
          << opponent->name << " stands at No. " << known->second << " and at No. " << opponent->rank;
    }
    press(*this, "onMenuItemCloseClicked");
  };
  readLadder();
  server().withSession([](Session& session) { session.character().saved["arena"]["rank"] = 41; });
  readLadder();
  EXPECT_GE(ranksByName.size(), 10u) << "both ends of the ladder were read";
}

// The victory's round button home stands clear of the award slots, and its caption inside the panel, with as many
// awards as a page of the strip holds and more, in either window.
TEST_F(Journey, ArenaVictoryKeepsItsTownButtonOffTheAwards) {
  addCharacter(levelTen());
  server().intercept<req_PvpResult>([](Session& session, const req_PvpResult&) {
    ack_PvpResult answer;
    answer.won = 1;
    answer.awardText = "gold 400*1;pvppoints 20*1;item 103*2;item 104*1;item 101*1;exp 50*1;item 102*3";
    session.send(answer);
  });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openLadder(*this);
    ArenaResultUI& result = fightTheFirstOpponent(*this);
    stage().savePng(fmt::format("arena/result-most-awards-{}.png", window.width));
    ASSERT_GE(result.awardRows().size(), 5u) << "more than a page";
    const engine::Rect home = test::picturesBox(*test::findByHandler(result, "onMenuItemGoCityClicked", kTownButton));
    int slots = 0;
    for (int index = 0; index < std::ssize(result.awardRows()); ++index) {
      engine::Node* cell = result.awardView()->getContainerRootNodeByIndex(index);
      if (!cell || !test::isOnScreen(*cell)) continue;
      const std::vector<engine::Node*> parts = cell->getChildren();
      const auto slot = std::ranges::find_if(
          parts, [](const engine::Node* child) { return dynamic_cast<const engine::Sprite*>(child) != nullptr; });
      ASSERT_NE(slot, parts.end());
      const engine::Rect box = (*slot)->getWorldBoundingBox();
      if (box.maxX() < 0 || box.minX() > window.width) continue;  // on a page further on
      ++slots;
      EXPECT_FALSE(box.intersects(home)) << "the town button " << testing::PrintToString(home) << " on award slot "
                                         << index << " " << testing::PrintToString(box);
    }
    EXPECT_EQ(slots, 4) << "a page of slots";
    EXPECT_THAT(test::textFitFindings(result, "ArenaResultUI", {}), IsEmpty());
    // The strip's arrows lead only to a page there is: on from the first, back from the last.
    EXPECT_EQ(stripArrow(result, true), nullptr);
    engine::Node* on = stripArrow(result, false);
    ASSERT_NE(on, nullptr);
    stage().tap(*on);
    stage().run(0.3f);
    EXPECT_EQ(result.awardView()->getCurrentPage(), 2);
    EXPECT_EQ(stripArrow(result, false), nullptr);
    engine::Node* back = stripArrow(result, true);
    ASSERT_NE(back, nullptr);
    stage().tap(*back);
    stage().run(0.3f);
    EXPECT_EQ(result.awardView()->getCurrentPage(), 1);
    press(*this, "onMenuItemGoCityClicked", kTownButton);
    waitForTown();
    waitUntil([] { return ladder() != nullptr; }, "the arena again");
    press(*this, "onMenuItemCloseClicked");
  }
}

// Each opponent's card holds its rank's ribbon and number inside the gilt of its border, not across it, and its texts
// fit; in either window.
TEST_F(Journey, ArenaLadderRanksLieInsideTheirCards) {
  addCharacter(levelTen());
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openLadder(*this);
    stage().savePng(fmt::format("arena/ladder_{}x{}.png", window.width, window.height));
    constexpr float kGilt = 8;  // the border of the card's picture
    int cards = 0;
    for (int position = 1; position <= ladder()->enemyCount(); ++position) {
      engine::Node* card = test::findByTags(*ladder(), {kLadder, kCards + position});
      engine::Rect frame;
      std::vector<const engine::Node*> rank;
      for (engine::Node* part : card->getChildren()) {
        const auto* picture = dynamic_cast<const engine::Sprite*>(part);
        if (dynamic_cast<engine::NineSlice*>(part) && frame.size.width <= 0) frame = part->getWorldBoundingBox();
        if (picture && picture->getImageName() == "Activity_TitleBG.png") rank.push_back(part);
        if (const auto* label = dynamic_cast<const engine::Label*>(part);
            label && label->getString().starts_with("No."))
          rank.push_back(part);
      }
      ASSERT_THAT(rank, SizeIs(2)) << "the ribbon and the number of card " << position;
      const engine::Rect inside(frame.origin + engine::Point(kGilt, kGilt),
                                {frame.size.width - 2 * kGilt, frame.size.height - 2 * kGilt});
      for (const engine::Node* part : rank) {
        const engine::Rect box = part->getWorldBoundingBox();
        EXPECT_TRUE(box.minX() >= inside.minX() && box.maxX() <= inside.maxX() && box.minY() >= inside.minY() &&
                    box.maxY() <= inside.maxY())
            << "card " << position << ": (" << box.minX() << ", " << box.minY() << ")-(" << box.maxX() << ", "
            << box.maxY() << ") outside (" << inside.minX() << ", " << inside.minY() << ")-(" << inside.maxX() << ", "
            << inside.maxY() << ")";
      }
      ++cards;
    }
    EXPECT_EQ(cards, 6);
    EXPECT_THAT(test::textFitFindings(*ladder(), "ArenaUI", {"Robin"}), IsEmpty());
    EXPECT_EQ(ladderText({1100, 1000}), "Arena");
    {
      // The title hangs on the ribbon that every screen's title has, which holds its words.
      const engine::Rect title = test::findByTags(*ladder(), {1100, 1000})->getWorldBoundingBox();
      const auto pictures = test::findByTags(*ladder(), {1100})->getChildren();
      EXPECT_TRUE(std::ranges::any_of(pictures, [&](const engine::Node* picture) {
        const engine::Rect ribbon = picture->getWorldBoundingBox();
        return dynamic_cast<const engine::Sprite*>(picture) && !dynamic_cast<const engine::Label*>(picture) &&
               picture->isVisible() && ribbon.contains(title.origin) && ribbon.contains({title.maxX(), title.maxY()});
      })) << "the title on its ribbon";
    }
  }
}

TEST_F(Journey, ArenaRefusalsTellWhyAndLoseNothing) {
  addCharacter(levelTen(), [](practice::Character& character) { character.rmb = 1; });
  enterTown();
  openLadder(*this);
  // The server has no challenge left for the hero: the ladder is asked again, and the hero stays in town.
  server().intercept<req_begin_pvp>([](Session& session, const req_begin_pvp&) { session.answer<ack_begin_pvp>(33); });
  press(*this, "onMenuItemRoleClicked", 2);
  EXPECT_TRUE(shows("You have no challenges left today."));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_THAT(server().received<req_getPvpRank>(), SizeIs(2)) << "the refusal brings the ladder up to date";
  ASSERT_NE(ladder(), nullptr);
  EXPECT_EQ(ladderText({1200, 1201}), "10");

  // An unknown refusal is still told.
  server().intercept<req_begin_pvp>([](Session& session, const req_begin_pvp&) { session.answer<ack_begin_pvp>(77); });
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("That cannot be done now."));
  EXPECT_TRUE(Game::mainRoleIsInTown());

  // Ending a cool-down costs more diamonds than the hero has: no dialog, nothing sent.
  ladder()->starCollingTimer(65, 2);
  EXPECT_EQ(ladderText({1500, 1503}), "01:05");
  press(*this, "onMenuItemCoolingClicked");
  EXPECT_TRUE(shows("You do not have enough diamonds."));
  EXPECT_THAT(server().received<req_fresh_pvp_immediately>(), IsEmpty());
  EXPECT_FALSE(ladder()->canChallenge());

  // More challenges cost diamonds that the hero lacks: the server says so, and nothing is bought.
  press(*this, "onMenuItemAddNumClicked");
  tapText("OK");
  waitForText("You do not have enough diamonds for that.");
  EXPECT_EQ(Game::mMainRole->getPvpBuyTimes(), 0);
  EXPECT_EQ(ladderText({1200, 1201}), "10");
}

// The rank award claimed today stays claimed for a ladder opened again (as after a new login): Claim is grey from the
// start and says why, and a claim that the server refuses as taken says the same, not a bare refusal.
TEST_F(Journey, ArenaRankAwardClaimedTodayStaysGreyAndSaysWhy) {
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  const auto claim = [] { return test::findByTags<engine::MenuItem>(*ladder(), {kLadder, 1423, 1424}); };
  ASSERT_NE(claim(), nullptr);
  EXPECT_TRUE(claim()->isEnabled()) << "not claimed yet";
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  ASSERT_TRUE(shows("Rank award claimed: 100 Constellation points, 1000 Gold, 50 Arena points."));

  // A second claim in flight, refused by the server as taken.
  ack_getPvpAward taken;
  taken.errorCode = 39;
  server().push(taken);
  waitForAnswers();
  EXPECT_TRUE(shows("You have claimed this award already."));
  EXPECT_FALSE(shows("That cannot be done now."));

  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return ladder() == nullptr; }, "the arena closed");
  server().forgetReceived();
  openLadder(*this);
  waitForAnswers();
  ASSERT_NE(claim(), nullptr);
  EXPECT_FALSE(claim()->isEnabled()) << "grey from the start";
  stage().run(3);  // the tips of before go
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  EXPECT_TRUE(shows("You have claimed this award already."));
  EXPECT_THAT(server().received<req_getPvpAward>(), IsEmpty());
}

// A rank whose band of the award table lists no award earns none: a claim says so, not that it was claimed, and gives
// nothing.
TEST_F(Journey, ArenaClaimOfARankWithoutAnAwardSaysThereIsNothing) {
  struct LastBandWithoutAwards {
    LastBandWithoutAwards() { PvpCfg::mCfg.rankAward.back().awards.clear(); }
    ~LastBandWithoutAwards() { PvpCfg::mCfg.rankAward = std::move(kept); }
    std::vector<PvpAwardDef> kept = PvpCfg::mCfg.rankAward;
  };
  addCharacter(levelTen());
  enterTown();
  const LastBandWithoutAwards table;  // after the tables are loaded
  openLadder(*this);
  const std::int64_t gold = Game::mMainRole->getGold();
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  EXPECT_TRUE(shows("There is nothing to collect."));
  EXPECT_FALSE(shows("You have claimed this award already."));
  EXPECT_FALSE(shows("Rank award claimed"));
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  // Claim stays grey, and a tap on it says the same again.
  stage().run(3);  // the tip of before goes
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  EXPECT_TRUE(shows("There is nothing to collect."));
  EXPECT_FALSE(shows("You have claimed this award already."));
  EXPECT_THAT(server().received<req_getPvpAward>(), SizeIs(1));
}

// Claimed yesterday and left open over the day's turn, the ladder follows the new day: Claim takes today's award
// rather than refuse it as claimed.
TEST_F(Journey, ArenaLadderOpenOverTheDaysTurnClaimsTodaysAward) {
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  const auto claim = [] { return test::findByTags<engine::MenuItem>(*ladder(), {kLadder, 1423, 1424}); };
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  ASSERT_FALSE(claim()->isEnabled()) << "claimed today";
  Clock::advance(std::chrono::hours(24));
  waitForAnswers();
  stage().run(200);  // the day's refresh and the tips of the claim
  waitForAnswers();
  server().forgetReceived();
  EXPECT_TRUE(claim()->isEnabled()) << "a new day's award is due";
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  EXPECT_FALSE(shows("You have claimed this award already."));
  EXPECT_EQ(server().received<req_getPvpAward>().size(), 1u) << "the new day's claim is asked";
}

// The end of a cool-down whose diamonds were spent elsewhere while its dialog asked: the server's refusal names
// diamonds, not gold, and the cool-down runs on.
TEST_F(Journey, ArenaCoolDownRefusedForDiamondsNamesDiamonds) {
  addCharacter(levelTen());
  enterTown();
  server().withSession(
      [](Session& session) { session.character().saved["arena"]["coolUntil"] = static_cast<int>(Clock::now()) + 65; });
  openLadder(*this);
  waitForAnswers();
  ASSERT_FALSE(ladder()->canChallenge()) << "the cool-down that the server holds";
  press(*this, "onMenuItemCoolingClicked");
  ASSERT_TRUE(uiMgr().isOpen("CommonDialogUI")) << "the client's count of diamonds pays it";
  server().withSession([](Session& session) { session.character().rmb = 0; });
  tapText("OK");
  waitForText("You do not have enough diamonds.");
  EXPECT_FALSE(shows("gold"));
  EXPECT_FALSE(ladder()->canChallenge());
}

TEST_F(Journey, ArenaLadderTakesOddListsNamesAndRows) {
  test::Faults faults;  // the opponent whose template has no row is reported
  addCharacter(levelTen());
  enterTown();
  std::vector<obj_pvp_role> seven;
  const char* names[] = {"火狐 100% %s%n", "风之追忆者六个人", "A very long name for a card of the arena",
                         "Robin",          "╩╨╧255,0,0╟╬╡Red", "",
                         "Seventh"};
  for (int i = 0; i < 7; ++i) seven.push_back(opponent(800100 + i, names[i], i == 3 ? 999 : 1 + i % 7, 30 - i));
  server().intercept<req_getPvpRank>([&seven](Session& session, const req_getPvpRank& request) {
    ack_getPvpRank answer;
    answer.kind = request.kind;
    answer.rank = 41;
    answer.opponents = request.kind == 1 ? seven : std::vector<obj_pvp_role>(seven.begin(), seven.begin() + 3);
    answer.log = {{.opponentName = "火狐 100% %s%n", .outcome = 0, .initiator = 0, .rank = 42, .rankChange = 2}};
    session.send(answer);
  });
  openLadder(*this);
  EXPECT_EQ(ladder()->enemyCount(), 7) << "three rows: 3, 3, 1";
  EXPECT_TRUE(shows("火狐 100% %s%n"));
  EXPECT_TRUE(shows("Red")) << "a name's marks are shown as text";
  EXPECT_TRUE(shows("Challenged by"));
  EXPECT_FALSE(faults.take().empty()) << "the template without a row";
  stage().savePng("arena/odd-ladder.png");

  press(*this, "onMenuItemRefreshClicked");
  EXPECT_EQ(ladder()->enemyCount(), 3);
  EXPECT_EQ(test::findByTags<engine::Node>(*ladder(), {kLadder, 10004}), nullptr) << "the other cards are gone";

  // An empty ladder shows no cards, and a challenge by index goes nowhere.
  seven.clear();
  press(*this, "onMenuItemCloseClicked");
  openLadder(*this);
  EXPECT_EQ(ladder()->enemyCount(), 0);
  arena().chooseEnemy(1);
  EXPECT_THAT(server().received<req_begin_pvp>(), IsEmpty());
}

TEST_F(Journey, ArenaShopSellsForPointsAndTellsARefusal) {
  addCharacter(levelTen(), [](practice::Character& character) { character.saved["arena"]["points"] = 50; });
  enterTown();
  openLadder(*this);
  press(*this, "onMenuItemPvpExchange");
  ASSERT_NE(ladder(), nullptr);
  EXPECT_NE(ladder()->mShopScroll, nullptr) << "the exchange mode";
  EXPECT_EQ(ladderText({1600, 1601}), "50");
  EXPECT_TRUE(shows("Arena Shop"));
  stage().savePng("arena/shop.png");

  // Goods 1 costs 10 points.
  press(*this, "onDescAwardTouchUpInsideClicked", 9001);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  stage().savePng("arena/purchase.png");
  tapText("Buy");
  waitForText("Exchanged.");
  EXPECT_EQ(ladderText({1600, 1601}), "40");
  EXPECT_THAT(server().received<req_pvp_point_exchange>(),
              ElementsAre(AllOf(testing::Field(&req_pvp_point_exchange::goodsId, 1),
                                testing::Field(&req_pvp_point_exchange::count, 1))));

  // A refusal says so, and the balance stays the server's.
  server().intercept<req_pvp_point_exchange>([](Session& session, const req_pvp_point_exchange&) {
    ack_pvp_point_exchange answer;
    answer.errorCode = 37;
    answer.points = 40;
    session.send(answer);
  });
  press(*this, "onDescAwardTouchUpInsideClicked", 9001);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  tapText("Buy");
  waitForText("The exchange failed.");
  EXPECT_EQ(arena().getPvpPoints(), 40);
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["arena"]["points"].asInt(), 40); });
}

TEST_F(Journey, ArenaChallengesGoOnlyToListedOpponentsAndOneAtATime) {
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  ASSERT_EQ(arena().enemies().size(), 6u);
  EXPECT_EQ(arena().getEnemyIdByIndex(0), INT_MAX);
  EXPECT_EQ(arena().getEnemyIdByIndex(7), INT_MAX);
  for (const int index : {0, 7, -1}) arena().chooseEnemy(index);
  arena().reqBeginPvp(123);  // nobody of the list
  // While the opponents are being refreshed, a challenge takes no lock and sends nothing.
  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::RefreshArenaList));
  arena().chooseEnemy(1);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::BeginPvp));
  Utils::unLockTcpMsg(RequestLock::RefreshArenaList);
  waitForAnswers();
  EXPECT_THAT(server().received<req_begin_pvp>(), IsEmpty());

  // The refusals of a challenge: each tells its reason, and all but the last bring the ladder up to date.
  struct Case {
    int code;
    const char* tip;
    bool refreshes;
  };
  const Case cases[] = {{32, "That player is in a fight now", true}, {35, "Your level is too low for this.", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    server().intercept<req_begin_pvp>(
        [code = c.code](Session& session, const req_begin_pvp&) { session.answer<ack_begin_pvp>(code); });
    const std::size_t asked = server().received<req_getPvpRank>().size();
    press(*this, "onMenuItemRoleClicked", 1);
    EXPECT_TRUE(shows(c.tip));
    EXPECT_EQ(server().received<req_getPvpRank>().size(), asked + (c.refreshes ? 1 : 0));
    EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::BeginPvp)) << "the answer frees the next challenge";
    EXPECT_TRUE(Game::mainRoleIsInTown());
  }

  // The shop keeps what the hero's profession may use: the warrior's staff of a mage is left out.
  server().intercept<req_pvp_exchange_itemlist>([](Session& session, const req_pvp_exchange_itemlist&) {
    ack_pvp_exchange_itemlist answer;
    answer.points = 3;
    answer.goods = {{1, 101, 10}, {2, 1002, 20}, {3, 1001, 30}};
    session.send(answer);
  });
  press(*this, "onMenuItemPvpExchange");
  const std::vector<PvpShopData> goods = arena().getPvpShopData();
  ASSERT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods[0].itemId, 101);
  EXPECT_EQ(goods[1].itemId, 1001);
  EXPECT_FALSE(arena().getPvpGoodsData(2).has_value());
}

class ArenaAtSize : public Journey, public WithParamInterface<engine::Size> {};

// The Claim that pays says what it gave: the rank's award that the panel shows, which the hero's gold shows too, and
// the constellation points that the constellations spend, called there by the same name; its arena points are named
// as the PvP hub names them, and the hub's count grows by them.
TEST_P(ArenaAtSize, ArenaClaimSaysWhatItGave) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  EXPECT_EQ(ladderText({kLadder, 1421}), "100 Constellation points");
  EXPECT_EQ(ladderText({kLadder, 1422}), "1000 Gold");
  EXPECT_EQ(ladderText({kLadder, 1426}), "50 Arena points");
  const std::int64_t gold = Game::mMainRole->getGold();
  const int points = Game::mMainRole->getConstellVal();
  const int arenaPoints = arena().getPvpPoints();
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  EXPECT_TRUE(shows("Rank award claimed: 100 Constellation points, 1000 Gold, 50 Arena points."));
  EXPECT_EQ(Game::mMainRole->getGold(), gold + 1000);
  EXPECT_EQ(arena().getPvpPoints(), arenaPoints + 50);
  EXPECT_THAT(test::textFitFindings(*ladder(), "ArenaUI", {"Robin"}), IsEmpty());
  stage().savePng(fmt::format("arena/claimed-{}.png", GetParam().width));

  // The hub counts the points that the award paid.
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemTreasureClicked");
  waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  waitForAnswers();
  EXPECT_EQ(test::textAt(*uiMgr().find<ArenaActivityUI>(), {1100, 1001}), std::to_string(arenaPoints + 50));
  press(*this, "onMenuItemCloseClicked");

  // The constellations' foot names the same points, and their "You have" counts them under that name.
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemStarUPClicked");
  waitUntil([] { return uiMgr().find<StarUI>() && uiMgr().find<StarUI>()->listView(); }, "the constellations");
  EXPECT_TRUE(shows("with constellation points"));
  press(*this, "onDescTouchUpInsideClicked", 8001);
  EXPECT_EQ(test::textAt(*uiMgr().find<StarUI>(), {1100, 1103}), std::to_string(points + 100));
  engine::Node* name = test::findByText(*uiMgr().find<StarUI>(), "Constellation points");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(test::isOnScreen(*name));
  stage().savePng(fmt::format("arena/claimed-stars-{}.png", GetParam().width));
}

namespace {

/// The shop's page arrows, as a player sees them.
std::vector<engine::Node*> shownPageArrows() {
  std::vector<engine::Node*> arrows;
  for (const char* handler : {"onMenuItemShopPageUpClicked", "onMenuItemShopPageDnClicked"}) {
    engine::Node* arrow = test::findByHandler(*ladder(), handler);
    if (arrow && test::isOnScreen(*arrow)) arrows.push_back(arrow);
  }
  return arrows;
}

}  // namespace

// The shop's page arrows show only where they lead to a page: the sample's three goods make one, on which they would do
// nothing; seven make two, which the arrows turn, each shown away from its end. The goods' names read on their cards.
TEST_P(ArenaAtSize, ArenaShopShowsItsPageArrowsOnlyForMorePages) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  press(*this, "onMenuItemPvpExchange");
  ASSERT_NE(ladder(), nullptr);
  ASSERT_EQ(arena().getPvpShopData().size(), 3U);
  EXPECT_EQ(ladder()->mShopPageCount, 1);
  EXPECT_THAT(shownPageArrows(), IsEmpty());
  EXPECT_THAT(test::faintQualityNames(stage(), *ladder()), IsEmpty());

  server().intercept<req_pvp_exchange_itemlist>([](Session& session, const req_pvp_exchange_itemlist&) {
    ack_pvp_exchange_itemlist answer;
    for (int goods = 1; goods <= 7; ++goods) answer.goods.push_back({.goodsId = goods, .itemId = 103, .price = 10});
    session.send(answer);
  });
  press(*this, "onMenuItemCloseClicked");
  openLadder(*this);
  press(*this, "onMenuItemPvpExchange");
  ASSERT_NE(ladder(), nullptr);
  EXPECT_EQ(ladder()->mShopPageCount, 2);
  // Each end shows only the arrow that leads away from it.
  const auto arrow = [](const char* handler) { return test::findByHandler(*ladder(), handler); };
  engine::Node* down = arrow("onMenuItemShopPageDnClicked");
  ASSERT_NE(down, nullptr);
  ASSERT_THAT(shownPageArrows(), ElementsAre(down));
  stage().tap(*down);
  stage().run(0.5f);
  EXPECT_EQ(ladder()->mShopPage, 2);
  engine::Node* up = arrow("onMenuItemShopPageUpClicked");
  ASSERT_NE(up, nullptr);
  ASSERT_THAT(shownPageArrows(), ElementsAre(up));
  stage().tap(*up);
  stage().run(0.5f);
  EXPECT_EQ(ladder()->mShopPage, 1);
  EXPECT_THAT(shownPageArrows(), ElementsAre(down));
}

// A rival's pet stands beside him at the arena's far side, under the fight's skill buttons and at the window's edge:
// a fighter's name that shows lies whole in the window and off the pictures of those buttons, all through the fight.
TEST_P(ArenaAtSize, ArenaFightersNamesStayInTheWindowAndOffTheSkillButtons) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  openLadder(*this);
  // The robots of even ranks bring a pet.
  int withPet = -1;
  for (int index = 0; index < ladder()->enemyCount() && withPet < 0; ++index) {
    const std::optional<obj_pvp_role> rival = arena().getEnemyInfo(arena().getEnemyIdByIndex(index));
    if (rival && rival->rank % 2 == 0) withPet = index;
  }
  ASSERT_GE(withPet, 0);
  press(*this, "onMenuItemRoleClicked", withPet);
  waitUntil(inArena, "the arena's fight");
  waitUntil([] { return World::mFriendPet.get() != nullptr; }, "the rival's pet");
  std::vector<engine::Rect> buttons;
  for (engine::Node* node : test::allNodes(*FightingUI::current())) {
    if (dynamic_cast<CDButton*>(node) && test::isOnScreen(*node)) buttons.push_back(test::picturesBox(*node));
  }
  ASSERT_FALSE(buttons.empty());
  int faults = 0;
  std::string first;
  const auto look = [&] {
    for (const engine::Rect& name : namesInWindow()) {
      if (name.maxX() <= 0 || name.minX() >= window.width) continue;  // over a fighter out of sight
      const bool inside = name.minX() >= 0 && name.maxX() <= window.width;
      // The buttons' pictures are round: the name's nearest point to a middle lies outside the circle.
      const bool underButton = std::any_of(buttons.begin(), buttons.end(), [&](const engine::Rect& button) {
        const engine::Point middle = button.center();
        const engine::Point nearest(std::clamp(middle.x, name.minX(), name.maxX()),
                                    std::clamp(middle.y, name.minY(), name.maxY()));
        return nearest.distanceTo(middle) < button.size.width / 2 - 2;
      });
      if ((!inside || underButton) && faults++ == 0) {
        first = fmt::format("a name at ({}, {}) to ({}, {}){}", name.minX(), name.minY(), name.maxX(), name.maxY(),
                            inside ? " under a skill button" : " past the window's side");
        stage().savePng(fmt::format("arena/fight-names-{}.png", window.width));
      }
    }
  };
  // As the two sides close in, the names also read each as its own fighter's.
  std::vector<std::string> misread;
  for (int frame = 0; frame < 120; ++frame) {
    stage().step();
    look();
    if (frame % 4 == 0 && misread.size() < 5) {
      for (std::string& fault : test::lastingFightNameFaults(stage())) misread.push_back(std::move(fault));
    }
  }
  test::fightUntil(*this, [&] {
    look();
    return uiMgr().find<ArenaResultUI>() != nullptr;
  });
  EXPECT_EQ(faults, 0) << first;
  EXPECT_THAT(misread, IsEmpty());
}

// The numbers of blows keep off the fight's timer, "Time left" and its clock in the middle of the window's top, as they
// keep off the HUD's panels: the hero steps under the timer, from the arena's floor up to its back, and each blow's
// number rises beside the timer or stops short of its words, also where it rises right up to them.
TEST_P(ArenaAtSize, ArenaNumbersKeepOffTheTimer) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  openLadder(*this);
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil(inArena, "the arena's fight");
  FightingUI& hud = *FightingUI::current();
  waitUntil([&hud] { return !hud.modeTimerText().empty(); }, "the arena's timer");
  EXPECT_THAT(test::modeTimerFindings(*this, fmt::format("arena/timer-{}.png", window.width)), IsEmpty())
      << "beside the foe's panel";
  auto* title = dynamic_cast<engine::Label*>(test::findByText(hud, "Time left"));
  auto* clock = dynamic_cast<engine::Label*>(test::findByText(hud, hud.modeTimerText()));
  ASSERT_TRUE(title && clock);
  const std::optional<engine::Rect> titleInk = test::inkInWindow(*title);
  const std::optional<engine::Rect> clockInk = test::inkInWindow(*clock);
  ASSERT_TRUE(titleInk && clockInk);
  const engine::Rect timer = titleInk->united(*clockInk);
  const engine::Rect area = Game::mMapLayer->getCurArea();
  std::size_t numbers = 0;
  std::size_t high = 0;
  std::string first;
  for (float y = area.minY(); y <= area.maxY(); y += 20) {
    for (int frame = 0; frame < 30; ++frame) {
      // The hero under the timer, wherever the view has glided.
      const float off = window.width / 2 - Game::mMainRole->convertToWorld({}).x;
      Game::mMainRole->setPosition({Game::mMainRole->getPositionX() + off, y});
      if (frame % 6 == 0) Game::mMainRole->hittedNumEffect(HitType::Normal, 334);
      stage().step();
      if (frame == 20 && y == area.minY() + 120)
        stage().savePng(fmt::format("arena/numbers-timer-{}.png", window.width));
      for (engine::Node* child : Game::mMainRole->getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !test::isOnScreen(*child)) continue;
        const engine::Rect number = test::picturesBox(*child);
        if (number.size.width <= 0) continue;
        ++numbers;
        const bool near = number.maxX() > timer.minX() - 100 && number.minX() < timer.maxX() + 100;
        high += near && number.maxY() > timer.minY() - 30 ? 1 : 0;
        if (number.intersects(timer) && first.empty()) {
          first = fmt::format("a number at {} under the timer at {}, the hero at {}", PrintToString(number),
                              PrintToString(timer), y);
          stage().savePng(fmt::format("arena/numbers-under-the-timer-{}.png", window.width));
        }
      }
    }
  }
  EXPECT_EQ(first, "");
  EXPECT_GT(numbers, 100u) << "numbers rose";
  EXPECT_GT(high, 20u) << "frames of numbers risen beside the timer or to its foot";
}

// Keys pressed under the victory walk the hero no more and cast nothing, as taps there cannot.
TEST_P(ArenaAtSize, ArenaVictoryTakesNoMoreStepsOrSkillsUnderItsCard) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  openLadder(*this);
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil(inArena, "the arena's fight");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  stage().run(1);  // the last blow's swing ends
  const engine::Point place = Game::mMainRole->getPosition();
  std::vector<CDButton*> ready;
  for (engine::Node* node : test::allNodes(*FightingUI::current())) {
    if (auto* button = dynamic_cast<CDButton*>(node); button && button->isReady()) ready.push_back(button);
  }
  ASSERT_FALSE(ready.empty()) << "a skill to cast";
  test::goOnAtTheKeys(*this);
  EXPECT_EQ(Game::mMainRole->getPosition(), place) << "the hero walked on under the victory";
  for (const CDButton* button : ready) EXPECT_TRUE(button->isReady()) << "a skill cast under the victory";
}

// Won on a full bag, the victory says inside its panel that the ore went by mail, over none of the figures and awards
// that it speaks of: the notice once lay some 95 pixels past both borders and across "Your awards:" and the awards.
TEST_P(ArenaAtSize, ArenaVictoryOnAFullBagSaysInsideItsPanelThatTheOreWentByMail) {
  setWindowSize(GetParam());
  addCharacter(levelTen(), [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  openLadder(*this);
  ArenaResultUI& result = fightTheFirstOpponent(*this);
  ASSERT_TRUE(shows("Your bag is full. The award was sent by mail."));
  stage().savePng(fmt::format("arena/won-on-a-full-bag-{}.png", GetParam().width));
  const engine::Node* plate = standingTipsPlate();
  ASSERT_NE(plate, nullptr) << "the notice's plate";
  const engine::Rect tip = plate->getWorldBoundingBox();
  test::expectTheNoticeInsideTheResult(result, tip);
}

// A name that needs smaller type to fit its card sets the ladder's in that type too: "Ember Knight" reads as large as
// "Ashen Blade" beside it and the names of the row above. The buttons under the ladder keep inside the window's gilt.
TEST_P(ArenaAtSize, ArenaLadderSetsTheNamesOfItsCardsInOneType) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  const char* names[] = {"Brisk Arrow", "Dusk Warden", "Frost Lark", "Ashen Blade", "Cinder Fang", "Ember Knight"};
  std::vector<obj_pvp_role> six;
  for (int i = 0; i < 6; ++i) six.push_back(opponent(800200 + i, names[i], 1 + i % 6, 36 - i));
  server().intercept<req_getPvpRank>([&six](Session& session, const req_getPvpRank& request) {
    ack_getPvpRank answer;
    answer.kind = request.kind;
    answer.rank = 41;
    answer.opponents = six;
    session.send(answer);
  });
  openLadder(*this);
  ASSERT_EQ(ladder()->enemyCount(), 6);
  std::vector<float> sizes;
  for (int position = 1; position <= 6; ++position) {
    const auto* name = test::findByTags<engine::Label>(*ladder(), {kLadder, kCards + position, 1});
    ASSERT_NE(name, nullptr) << "the name of card " << position;
    EXPECT_LE(name->getContentSize().width, name->getMaxWidth()) << name->getString() << " overruns its card";
    sizes.push_back(test::setSizeOf(*name));
  }
  EXPECT_THAT(sizes, Each(Eq(sizes.back()))) << "the cards' names are set in several types";
  EXPECT_THAT(test::textFitFindings(*ladder(), "ArenaUI", {}), IsEmpty());
  stage().savePng(fmt::format("arena/names-in-one-type-{}.png", GetParam().width));
}

// The log's lines end well inside the window's gilt, a name as long as a player may choose too: "… you won, now
// No. 36." once ran to 5 pixels from its inner line.
TEST_P(ArenaAtSize, ArenaLogEndsClearOfTheWindowsGilt) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  ack_getPvpRank answer;
  answer.rank = 36;
  answer.opponents = {opponent(800300, "Dusk Warden", 1, 36)};
  answer.log = {{.opponentName = "Brisk Arrow", .outcome = 1, .initiator = 1, .rank = 36, .rankChange = 1},
                {.opponentName = "Wwwwwwwwwwww", .outcome = 1, .initiator = 1, .rank = 35, .rankChange = 1}};
  answerTheLadderWith(*this, answer);
  openLadder(*this);
  const std::optional<engine::Rect> window = windowPanel();
  ASSERT_TRUE(window) << "the window's panel";
  constexpr float kGilt = 11;   // the window's border, to its inner line
  constexpr float kClear = 12;  // between that line and a text's last letter
  for (const char* name : {"Brisk Arrow", "Wwwwwwwwwwww"}) {
    engine::Node* first = test::findByText(*ladder(), name);
    ASSERT_NE(first, nullptr) << name;
    float end = 0;
    for (engine::Node* piece : first->getParent()->getChildren()) {
      auto* text = dynamic_cast<engine::Label*>(piece);
      const auto ink = text ? test::inkInWindow(*text) : std::nullopt;
      if (ink) end = std::max(end, ink->maxX());
    }
    EXPECT_LE(end, window->maxX() - kGilt - kClear) << "the line of " << name;
  }
  stage().savePng(fmt::format("arena/log-{}.png", GetParam().width));
}

// The rank award's tip, on a ladder of four cards over two lines of the log, stays inside the window's frame and over
// none of the log's lines: it once rose across the frame's right border and over both lines.
TEST_P(ArenaAtSize, ArenaClaimsTipStaysInsideTheFrameAndOffTheLog) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  ack_getPvpRank answer;
  answer.rank = 21;
  answer.awardState = 1;  // the rank award waits to be claimed
  answer.awardValue = 50;
  const char* names[] = {"Cinder Fang", "Ember Knight", "Gale Rider", "Brisk Arrow"};
  for (int i = 0; i < 4; ++i) answer.opponents.push_back(opponent(800400 + i, names[i], 1 + i, 16 - 5 * i));
  answer.log = {{.opponentName = "Ashen Blade", .outcome = 1, .initiator = 1, .rank = 21, .rankChange = 1},
                {.opponentName = "Brisk Arrow", .outcome = 1, .initiator = 1, .rank = 22, .rankChange = 1}};
  answerTheLadderWith(*this, answer);
  openLadder(*this);
  ASSERT_EQ(ladder()->enemyCount(), 4);
  const std::optional<engine::Rect> frame = windowPanel();
  ASSERT_TRUE(frame) << "the window's panel";
  test::tapTags(stage(), *ladder(), {kLadder, 1423, 1424});
  waitForAnswers();
  const std::string claimed = "Rank award claimed: 100 Constellation points, 1000 Gold, 50 Arena points.";
  ASSERT_TRUE(shows(claimed));
  std::vector<engine::Rect> logLines;
  for (const char* name : {"Ashen Blade", "Brisk Arrow"}) {
    for (engine::Node* node : test::allNodes(*ladder())) {
      auto* line = dynamic_cast<engine::Label*>(node);
      if (!line || !test::isOnScreen(*line) || line->getString().find(name) == std::string::npos) continue;
      if (line->getParent() == test::findByText(*ladder(), name)->getParent()) {
        logLines.push_back(line->getParent()->getWorldBoundingBox().united(line->getWorldBoundingBox()));
      }
    }
  }
  for (int frameNo = 0; frameNo < 60; ++frameNo) {
    const engine::Label* tip = nullptr;
    for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label && label->isVisible() && label->getString() == claimed) tip = label;
    }
    if (!tip) break;
    if (frameNo == 0) stage().savePng(fmt::format("arena/claimed-over-the-log-{}.png", GetParam().width));
    // A rising tip carries its plate; one that stands has it beside it in the layer.
    const engine::Node* backing = test::findByType<engine::NineSlice>(*const_cast<engine::Label*>(tip));
    if (!backing) backing = standingTipsPlate();
    ASSERT_NE(backing, nullptr) << "the tip's plate";
    const engine::Rect plate = backing->getWorldBoundingBox();
    EXPECT_TRUE(plate.minX() >= frame->minX() && plate.maxX() <= frame->maxX() && plate.minY() >= frame->minY() &&
                plate.maxY() <= frame->maxY())
        << "frame " << frameNo << ": the tip at " << PrintToString(plate) << " leaves the frame at "
        << PrintToString(*frame);
    for (const engine::Rect& line : logLines) {
      EXPECT_FALSE(plate.intersects(line))
          << "frame " << frameNo << ": the tip over the log's line at " << PrintToString(line);
    }
    if (HasFailure()) break;
    stage().step();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArenaAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);
