// The rankings: from the town HUD to the boards of this server, a picked row whose check button opens the inspection
// of that player with the equipment and the pet; the boards of all servers with their first three as figures; a
// refusal that loses nothing; and odd answers that the boards must bear.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/inspect/CheckPlayer.h"
#include "features/inspect/CheckPlayerMgr.h"
#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "features/rank/RankTableView.h"
#include "features/rank/RankUI.h"
#include "graph/Kit.h"
#include "practice_server/Session.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Ranking.h"
#include "protocol/messages/Session.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

RankMgr& ranks() { return *RankMgr::mCurrent; }
RankUI* boards() { return uiMgr().find<RankUI>(); }
CheckPlayer* inspection() { return uiMgr().find<CheckPlayer>(); }

Journey::Hero levelTen() { return {.name = "Robin", .level = 10}; }

/// The HUD's grid of feature buttons unfolds at the first opening, and stays so.
void openRankings(Journey& journey, bool unfold = true) {
  if (unfold) {
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(0.5f);
  }
  press(journey, "onMenuItemSortClicked");
  journey.waitUntil([] { return uiMgr().find<RankEntry>() != nullptr; }, "the menu of rankings");
}

void openServerBoards(Journey& journey) {
  openRankings(journey);
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return boards() && ranks().getDataSizeByType(SortType::BattleForce, RankType::Server) > 0; },
                    "this server's battle-force board");
}

/// Opens the boards of all servers, from the rankings' menu as `openRankings` leaves it.
void openAllServersBoards(Journey& journey, bool unfold = true) {
  openRankings(journey, unfold);
  press(journey, "onMenuItemArenaPVPClicked");
  journey.waitUntil([] { return boards() && boards()->mRankType == 1; }, "the boards of all servers");
}

/// The boards' four tabs, from the top; what each ranks depends on the scope.
constexpr int kTabs[] = {1211, 1212, 1213, 1214};

/// Presses the boards' tab `tab` and waits for its rows.
void showTab(Journey& journey, int tab) {
  press(journey, "onMenuItemTitleClicked", tab);
  journey.waitForAnswers();
}

/// Taps the row that shows `name`, then its check button.
void checkRowOf(Journey& journey, const std::string& name) {
  engine::Node* row = test::findByText(*boards(), name);
  ASSERT_NE(row, nullptr) << name;
  journey.stage().tap(*row);
  journey.stage().step();
  press(journey, "onMenuCheckPlayerClicked");
}

obj_paihangdata rowNamed(int rank, const std::string& name, int id) {
  obj_paihangdata row;
  row.rank = rank;
  row.name = name;
  row.roleId = id;
  row.templateId = 2;
  row.value1 = 20;
  row.value2 = 5000 - rank;
  row.serverId = 1;
  row.serverName = "東方%s";
  return row;
}

/// How far apart two colours stand in lightness, from 1 (alike) to 21 (black on white).
double contrast(engine::Color a, engine::Color b) {
  const auto lightness = [](engine::Color c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double first = lightness(a);
  const double second = lightness(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace

TEST_F(Journey, RankingsBoardsLeadToAnInspection) {
  addCharacter(levelTen());
  enterTown();
  openServerBoards(*this);
  EXPECT_TRUE(shows("Brann"));
  EXPECT_TRUE(shows("Ulfric"));
  EXPECT_TRUE(shows("100% Ash"));
  EXPECT_THAT(server().received<req_getPaihangData>(), SizeIs(1)) << "one page of ten, asked when the screen opened";
  stage().savePng("rank/server.png");
  // The player's own rank stands inside the card beside the board, whose bottom lies some 26 points up.
  const engine::Node* ownRank = test::findByTags(*boards(), {1700, 1603});
  ASSERT_NE(ownRank, nullptr);
  EXPECT_GE(ownRank->getWorldBoundingBox().minY(), 30);

  // The level board, then the pets, each asked for once when its tab is first shown.
  press(*this, "onMenuItemTitleClicked", 1212);
  waitUntil([] { return ranks().getDataSizeByType(SortType::Level, RankType::Server) > 0; }, "the level board");
  stage().savePng("rank/level.png");
  press(*this, "onMenuItemTitleClicked", 1213);
  waitUntil([] { return ranks().getDataSizeByType(SortType::Pet, RankType::Server) > 0; }, "the pet board");
  EXPECT_TRUE(shows("Storm Owl"));
  press(*this, "onMenuItemTitleClicked", 1211);
  EXPECT_THAT(server().received<req_getPaihangData>(), SizeIs(3)) << "the arena board is not asked for yet";

  // Pick Brann, check him: the inspection shows his equipment and, on its pet tab, his pet.
  checkRowOf(*this, "Brann");
  waitUntil([] { return inspection() != nullptr; }, "the inspection");
  EXPECT_EQ(server().received<req_get_role_data>().back().roleId, 910001);
  EXPECT_EQ(CheckPlayerMgr::current().person().name, "Brann");
  EXPECT_NE(test::findByTags(*inspection(), {1700, 1710, 30005}), nullptr) << "the sword in the fifth slot";
  EXPECT_TRUE(shows("Warrior"));
  EXPECT_EQ(test::textAt(*inspection(), {1700, 1720, 1721}), "9800")
      << "the force that the client computes from his properties is the board's";
  EXPECT_TRUE(shows("Days away: 1")) << "seen a day ago";
  stage().run(0.5f);  // the figure loads
  stage().savePng("rank/inspection.png");
  test::tapTags(stage(), *inspection(), {1700, 1710, 30005, 30005});
  EXPECT_TRUE(shows("Iron Sword"));
  stage().savePng("rank/inspection-tip.png");

  press(*this, "onMenuItemPersonBattleForceClicked");
  // Brann's 9800 by their sources: his level, his equipment and his pet.
  EXPECT_THAT(texts(), IsSupersetOf({"3000", "5775", "1025"}));
  // Each figure in red, and readable on the dark plate of the label background.
  constexpr engine::Color kPlate{30, 27, 51};
  for (const char* figure : {"3000", "5775", "1025"}) {
    const engine::Node* value = test::findByText(*inspection(), figure);
    ASSERT_NE(value, nullptr) << figure;
    const engine::Color ink = value->getColor();
    EXPECT_TRUE(ink.r > 2 * ink.g && ink.r > 2 * ink.b) << figure << " is red";
    EXPECT_GE(contrast(ink, kPlate), 4.5) << figure << " stands out from its plate";
  }
  stage().savePng("rank/inspection-force.png");
  press(*this, "onMenuItemPetAttributeClicked");
  waitUntil([] { return CheckPlayerMgr::current().pet().templateId == 3; }, "Brann's pet");
  EXPECT_EQ(server().received<req_get_pet_data>().back().petId, 910001 + 50000);
  EXPECT_TRUE(shows("Storm Owl"));
  EXPECT_TRUE(shows("23")) << "the pet's star number";
  EXPECT_EQ(test::textAt(*inspection(), {1300, 3000, 3001}), "4100") << "the pet's force, as on the pets' board";
  // The owl stands above its kind's highest level only by the levels that merging added to it.
  EXPECT_EQ(test::textAt(*inspection(), {1300, 1350, 1352}), "Lv28") << "as on the pets' board";
  EXPECT_GE(std::stoi(test::textAt(*inspection(), {1300, 1303})), 28) << "a pet is never above its highest level";
  // The stage, the lowest line of the pet's side, stands clear of the frame's bottom edge.
  const engine::Node* stageLine = test::findByText(*inspection(), "Stage 2");
  ASSERT_NE(stageLine, nullptr);
  EXPECT_GE(stageLine->getWorldBoundingBox().origin.y, 40) << "the frame's edge lies some 30 points up";
  stage().run(0.5f);
  stage().savePng("rank/inspection-pet.png");

  // Back to the attributes: shown at once, without asking again.
  server().forgetReceived();
  press(*this, "onMenuItemPersonAttributeClicked");
  EXPECT_TRUE(server().received<req_get_role_data>().empty());
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(inspection(), nullptr);
  EXPECT_NE(boards(), nullptr) << "the boards stay under the inspection";
  EXPECT_TRUE(isParked(*TownHud::current())) << "and the town's HUD stays parked under them";
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(boards(), nullptr);
}

// The battle force of the hero and of his pet is named by the mark that the bag shows beside the hero's, set before
// the figure and not under its digits.
TEST_F(Journey, RankingsInspectionNamesEachBattleForceByItsMark) {
  addCharacter(levelTen());
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openServerBoards(*this);
    checkRowOf(*this, "Brann");
    waitUntil([] { return inspection() != nullptr; }, "the inspection");
    const auto expectMarked = [&](std::initializer_list<int> force, int figure) {
      engine::Node* node = test::findByTags(*inspection(), force);
      auto* digits = dynamic_cast<engine::Label*>(node ? node->getChildByTag(figure) : nullptr);
      ASSERT_TRUE(node && digits);
      EXPECT_THAT(test::visibleImages(*node), Contains("MainUI_Force.png"));
      const auto ink = test::inkInWindow(*digits);
      ASSERT_TRUE(ink);
      for (engine::Node* mark : node->getChildren()) {
        if (mark == digits) continue;
        EXPECT_LT(test::picturesBox(*mark).maxX(), ink->minX()) << "a picture under " << digits->getString();
      }
    };
    expectMarked({1700, 1720}, 1721);
    press(*this, "onMenuItemPetAttributeClicked");
    waitUntil([] { return CheckPlayerMgr::current().pet().templateId == 3; }, "Brann's pet");
    stage().step();
    expectMarked({1300, 3000}, 3001);
    press(*this, "onMenuItemCloseClicked");
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, RankingsOfAllServersShowTheirFirstThree) {
  addCharacter({.name = "Robin", .templateId = 5, .level = 10});
  enterTown();
  openAllServersBoards(*this);
  EXPECT_EQ(test::findByTags<engine::Sprite>(*boards(), {1300, 1301})->getImageName(), "hero_head_5.png")
      << "the player's own head beside the player's figures";
  waitUntil([] { return ranks().getDataSizeByType(SortType::BattleForce, RankType::CrossServer) == 12; },
            "the battle-force board of all servers");
  EXPECT_THAT(server().received<req_getPaihangData>(), SizeIs(10)) << "ten pages at once";
  waitUntil([] { return ranks().topThreeFashions().size() == 3; }, "the looks of the first three");
  stage().step(2);
  EXPECT_TRUE(shows("Ember Vale-Ysolde"));
  EXPECT_TRUE(shows("Frost Reach-Tessaly"));
  EXPECT_TRUE(shows("No. 1"));
  std::vector<std::string> figures;  // under the first three's figures
  for (engine::Node* node : test::allNodes(*boards())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && test::isOnScreen(*label) && label->getString().starts_with("Battle force") &&
        label->getString() != "Battle force") {  // not the column's head
      figures.push_back(label->getString());
    }
  }
  EXPECT_THAT(figures, AllOf(SizeIs(3), Each(MatchesRegex("Battle force: [0-9]+")))) << "a space after the colon";
  EXPECT_NE(test::findByTags(*boards(), {}), nullptr);
  stage().savePng("rank/cross-server.png");

  // The first three's figures open the player too.
  tapHandler("onItemTouchUpInsideClicked", 1051);
  waitUntil([] { return inspection() != nullptr; }, "the inspection of the first");
  EXPECT_EQ(server().received<req_get_role_data>().back().serverId, 1);
  EXPECT_EQ(CheckPlayerMgr::current().person().name, "Ysolde");
  press(*this, "onMenuItemCloseClicked");

  press(*this, "onMenuItemTitleClicked", 1213);
  waitUntil([] { return ranks().getDataSizeByType(SortType::Recharge, RankType::CrossServer) > 0; },
            "the recharge board");
  stage().step(2);
  EXPECT_TRUE(shows("Winter festival"));
  stage().savePng("rank/recharge.png");

  // Closed and opened again, the looks are asked for anew.
  press(*this, "onMenuItemCloseClicked");
  server().forgetReceived();
  openRankings(*this, false);
  press(*this, "onMenuItemArenaPVPClicked");
  waitUntil([&] { return !server().received<req_crossServiceRankListTopThreeFashion>().empty(); }, "the looks again");
}

TEST_F(Journey, RankingsRefusedInspectionLosesNothing) {
  addCharacter(levelTen());
  enterTown();
  openServerBoards(*this);
  server().intercept<req_get_role_data>([](practice::Session& session, const req_get_role_data&) {
    ack_get_role_data refusal;
    refusal.errorCode = 1;
    session.send(refusal);
  });
  checkRowOf(*this, "Sigrun");
  EXPECT_TRUE(shows("That player cannot be looked at now."));
  EXPECT_EQ(inspection(), nullptr);
  EXPECT_NE(boards(), nullptr);
  EXPECT_EQ(ranks().getDataSizeByType(SortType::BattleForce, RankType::Server), 10);

  // A player without a fighting pet: the pet tab says so and asks nothing.
  server().intercept<req_get_role_data>([](practice::Session& session, const req_get_role_data& request) {
    ack_get_role_data answer;
    answer.roleId = request.roleId;
    answer.name = "Petless";
    answer.templateId = 1;
    session.send(answer);
  });
  checkRowOf(*this, "Sigrun");
  waitUntil([] { return inspection() != nullptr; }, "the inspection");
  server().forgetReceived();
  press(*this, "onMenuItemPetAttributeClicked");
  EXPECT_TRUE(shows("This player has no fighting pet."));
  EXPECT_TRUE(server().received<req_get_pet_data>().empty());
}

TEST_F(Journey, RankingsBearOddBoards) {
  addCharacter(levelTen());
  enterTown();
  // An empty board, then pages out of order: only the page that continues the board is kept.
  server().intercept<req_getPaihangData>([](practice::Session& session, const req_getPaihangData& request) {
    ack_getPaihangData answer;
    answer.sortType = request.sortType;
    answer.rankType = request.rankType;
    answer.firstRank = request.firstRank;
    answer.arenaRank = -1;
    answer.ownRank = request.sortType == 1 ? 100 : 101;
    if (request.sortType == 1) {
      for (int rank = request.firstRank; rank <= request.lastRank; ++rank) {
        answer.rows.push_back(rowNamed(rank, rank == 1 ? "百分之百%d%s" : "Row " + std::to_string(rank), 8000 + rank));
      }
    }
    session.send(answer);
  });
  openRankings(*this);
  press(*this, "onMenuItemArenaPKClicked");
  waitUntil([] { return ranks().getDataSizeByType(SortType::BattleForce, RankType::Server) == 10; }, "ten rows");
  EXPECT_TRUE(shows("百分之百%d%s"));
  EXPECT_TRUE(shows("100")) << "an own rank of exactly 100 is shown";
  stage().savePng("rank/odd.png");

  // A page that does not follow on is dropped.
  ack_getPaihangData late;
  late.sortType = 1;
  late.firstRank = 21;
  late.rows = {rowNamed(21, "Late", 9021)};
  server().push(late);
  waitForAnswers();
  EXPECT_EQ(ranks().getDataSizeByType(SortType::BattleForce, RankType::Server), 10);

  // Scrolling to the last row asks for the next page once.
  server().forgetReceived();
  RankTableView* table = boards()->tableOf(SortType::BattleForce);
  ASSERT_NE(table, nullptr);
  table->table()->setContentOffset({0, 0});
  stage().step(2);
  waitForAnswers();
  EXPECT_THAT(server().received<req_getPaihangData>(), SizeIs(1));
  EXPECT_EQ(server().received<req_getPaihangData>()[0].firstRank, 11);
  waitUntil([] { return ranks().getDataSizeByType(SortType::BattleForce, RankType::Server) == 20; }, "twenty rows");

  // The level board is empty: its table shows nothing, and the own rank of 101 shows as not on the board.
  press(*this, "onMenuItemTitleClicked", 1212);
  EXPECT_EQ(ranks().getDataSizeByType(SortType::Level, RankType::Server), 0);
  EXPECT_TRUE(shows("Not on the board yet"));
  stage().savePng("rank/empty.png");

  // The server renews its boards while a row is picked: the board is asked for anew, and the picked row with its
  // check button is gone.
  press(*this, "onMenuItemTitleClicked", 1211);
  engine::Node* row = test::findByText(*boards(), "Row 2");
  ASSERT_NE(row, nullptr);
  stage().tap(*row);
  stage().step();
  ASSERT_NE(test::findByHandler(*boards(), "onMenuCheckPlayerClicked"), nullptr);
  server().push(notify_sync_fresh_paihang{});
  waitForAnswers();
  press(*this, "onMenuItemTitleClicked", 1214);
  server().forgetReceived();
  press(*this, "onMenuItemTitleClicked", 1211);
  EXPECT_EQ(test::findByHandler(*boards(), "onMenuCheckPlayerClicked"), nullptr);
  EXPECT_THAT(server().received<req_getPaihangData>(), SizeIs(1));
  EXPECT_TRUE(server().received<req_get_role_data>().empty());
  waitUntil([] { return ranks().getDataSizeByType(SortType::BattleForce, RankType::Server) == 10; }, "the board anew");
}

namespace {

/// The captions of the header that stands over the board, each beside the rules of its row.
struct Header {
  std::vector<engine::Label*> captions;
  std::vector<float> rules;  // x in the window
};

Header shownHeader() {
  Header header;
  for (const int tag : {1400, 1500}) {
    engine::Node* row = test::findByTags(*boards(), {tag});
    if (!row || isParked(*row)) continue;
    for (engine::Node* piece : row->getChildren()) {
      if (!test::isOnScreen(*piece)) continue;
      if (auto* caption = dynamic_cast<engine::Label*>(piece)) {
        header.captions.push_back(caption);
      } else {
        header.rules.push_back(piece->getWorldPosition().x);
      }
    }
  }
  return header;
}

/// The node on screen under the boards with this tag.
engine::Node* shownByTag(int tag) {
  for (engine::Node* node : test::allNodes(*boards())) {
    if (node->getTag() == tag && test::isOnScreen(*node)) return node;
  }
  return nullptr;
}

/// How far apart a name reads from a figure: the name's letters stand clear of it by this many pixels or more.
constexpr int kClearOfAFigure = 4;

/// The pixels between the letters of `name` and the nearest that `figure` paints, up to kClearOfAFigure.
int gapBetween(test::Stage& stage, engine::Label& name, engine::Node& figure) {
  const auto ink = test::inkInWindow(name);
  if (!ink) return 0;
  const std::vector<bool> painted = test::paintedBy(stage, figure);
  const int width = static_cast<int>(World::getWidth());
  const int height = static_cast<int>(painted.size()) / width;
  int gap = kClearOfAFigure;
  for (int y = std::max(0, static_cast<int>(ink->minY()) - kClearOfAFigure);
       y < std::min(height, static_cast<int>(ink->maxY()) + kClearOfAFigure); ++y) {
    for (int x = std::max(0, static_cast<int>(ink->minX()) - kClearOfAFigure);
         x < std::min(width, static_cast<int>(ink->maxX()) + kClearOfAFigure); ++x) {
      // The picture's rows run from the window's top.
      const auto row = static_cast<std::size_t>(height - 1 - y);
      if (!painted[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]) continue;
      const float dx = std::max({ink->minX() - static_cast<float>(x) - 1, static_cast<float>(x) - ink->maxX(), 0.f});
      const float dy = std::max({ink->minY() - static_cast<float>(y) - 1, static_cast<float>(y) - ink->maxY(), 0.f});
      gap = std::min(gap, static_cast<int>(std::max(dx, dy)));
    }
  }
  return gap;
}

/// How far a header's caption stands clear of the rules beside it and of the board's edges, in pixels.
constexpr float kClearOfARule = 6;

/// A header reads as one row: its captions in one type, whole, none across a rule of its row or near one, above the
/// board, and the caption nearest over a row's name reads "Name". The captions of the player's own figures beside the
/// board read as one column. The header's type is added to `types`.
void expectTheHeaderInOneType(const std::string& board, RankType scope, int tab, std::vector<float>& types) {
  SCOPED_TRACE(board);
  const Header header = shownHeader();
  const RankTableView* table = nullptr;
  for (const SortType sort : {SortType::BattleForce, SortType::Level, SortType::Pet, SortType::Arena,
                              SortType::Recharge, SortType::Consumption}) {
    const RankTableView* each = boards()->tableOf(sort);
    if (each && !isParked(*each)) table = each;
  }
  ASSERT_NE(table, nullptr) << "tab " << tab;
  const RankData* row = ranks().rowAt(table->sortType(), scope, 3);  // below the first three
  ASSERT_NE(row, nullptr);
  engine::Node* name = test::findByText(*boards(), row->name);
  ASSERT_NE(name, nullptr) << row->name;
  const auto nearest = std::ranges::min_element(header.captions, {}, [&](const engine::Label* caption) {
    return std::abs(caption->getWorldPosition().x - name->getWorldPosition().x);
  });
  ASSERT_NE(nearest, header.captions.end());
  EXPECT_EQ((*nearest)->getString(), "Name") << "over " << row->name;
  ASSERT_GE(header.captions.size(), 4u);
  std::vector<float> sizes;
  for (engine::Label* caption : header.captions) {
    sizes.push_back(test::setSizeOf(*caption));
    EXPECT_LE(caption->getContentSize().width, caption->getMaxWidth()) << caption->getString() << " is cut";
    const auto ink = test::inkInWindow(*caption);
    ASSERT_TRUE(ink) << caption->getString();
    for (const float rule : header.rules) {
      EXPECT_FALSE(ink->minX() < rule && rule < ink->maxX()) << caption->getString() << " across a rule at " << rule;
      EXPECT_FALSE(ink->minX() - kClearOfARule < rule && rule < ink->maxX() + kClearOfARule)
          << caption->getString() << " close to a rule at " << rule;
    }
    const engine::Rect edges = table->table()->getWorldBoundingBox();
    EXPECT_GE(ink->minX(), edges.minX() + kClearOfARule) << caption->getString() << " on the board's left edge";
    EXPECT_LE(ink->maxX(), edges.maxX() - kClearOfARule) << caption->getString() << " on the board's right edge";
    EXPECT_GE(ink->minY(), edges.maxY() + kClearOfARule) << caption->getString() << " down on the board";
  }
  EXPECT_THAT(sizes, Each(Eq(sizes.front()))) << "a header in several types";
  types.push_back(sizes.front());
  EXPECT_THAT(test::textFitFindings(*boards(), "RankUI", {}), IsEmpty());
  // So do the captions of the player's own figures, one over another.
  std::vector<float> captions;
  for (const int tag : {1312, 1311, 1310}) {
    const auto* caption = test::findByTags<engine::Label>(*boards(), {1300, tag});
    ASSERT_NE(caption, nullptr);
    if (!test::isOnScreen(*caption)) continue;
    EXPECT_LE(caption->getContentSize().width, caption->getMaxWidth()) << caption->getString() << " is cut";
    captions.push_back(test::setSizeOf(*caption));
  }
  EXPECT_THAT(captions, AllOf(SizeIs(Ge(2u)), Each(Eq(captions.front())))) << "the player's captions in several types";
}

}  // namespace

class RankingsAtSize : public Journey, public WithParamInterface<engine::Size> {};

// Each board's header reads as one row: "Battle force" in the type of "Rank" and "Name". On the boards of all servers
// the names of the first three stand clear of their figures, the tallest hat's tip too.
TEST_P(RankingsAtSize, RankingsSetTheirHeadersInOneTypeAndTheFirstThreesNamesClearOfTheirFigures) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openServerBoards(*this);
  std::vector<float> types;  // of each board's header
  for (const int tab : kTabs) {
    showTab(*this, tab);
    stage().step();
    expectTheHeaderInOneType("this server's tab " + std::to_string(tab), RankType::Server, tab, types);
  }
  press(*this, "onMenuItemCloseClicked");

  openAllServersBoards(*this, false);
  for (const int tab : kTabs) {
    showTab(*this, tab);
    stage().run(0.5f);
    expectTheHeaderInOneType("all servers' tab " + std::to_string(tab), RankType::CrossServer, tab, types);
    stage().savePng(fmt::format("rank/all-servers-tab-{}-{}.png", tab, GetParam().width));
    if (tab == 1212) continue;  // the pets' board has no figures
    std::vector<float> scales;
    for (int place = 0; place < 3; ++place) {
      engine::Node* figure = shownByTag(1006 + place);
      auto* name = dynamic_cast<engine::Label*>(shownByTag(1031 + 2 * place));
      ASSERT_TRUE(figure && name) << "place " << place << " of tab " << tab;
      scales.push_back(figure->getScale());
      // The figures stand and breathe: each moment of a breath counts.
      for (int moment = 0; moment < 6; ++moment) {
        EXPECT_GE(gapBetween(stage(), *name, *figure), kClearOfAFigure) << name->getString() << " on its figure";
        stage().run(0.3f);
      }
    }
    // Only a plain figure stands smaller; one in a whole-body garb or mounted keeps its own scale.
    EXPECT_THAT(scales, UnorderedElementsAre(FloatEq(0.95f), FloatEq(0.8f), FloatEq(0.63f))) << "tab " << tab;
  }
  // A narrow column's caption, "Battle force" over the pets of all servers, reads in the type of every other board.
  EXPECT_THAT(types, Each(Eq(types.front())));
}

// A caption of one word too long for its column, as another language may have, sets the row smaller: "Battle force",
// on two lines in the row's own type, then comes back onto one, and stands on the row's line as the others do.
TEST_P(RankingsAtSize, RankingsKeepEveryCaptionOnTheHeadersLineWhenALongWordSetsTheRowSmaller) {
  setWindowSize(GetParam());
  overrideFile("PlatformCode.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "\t<key>12702</key>\n\t<string>Kampfbegleitertiere</string>\n</dict>\n</plist>\n");
  MultiLanguageAdapter::Instance().loadDictionaryDatas();
  addCharacter(levelTen());
  enterTown();
  openAllServersBoards(*this);
  showTab(*this, 1212);
  stage().step();
  const Header header = shownHeader();
  ASSERT_GE(header.captions.size(), 4u);
  std::vector<float> lines;  // the middle of each caption's last line, in the window
  for (engine::Label* caption : header.captions) {
    const engine::Rect box = caption->getWorldBoundingBox();
    lines.push_back(box.minY() + box.size.height / static_cast<float>(2 * std::max(1, caption->getLineCount())));
  }
  EXPECT_LT(test::setSizeOf(*header.captions.front()), 20) << "the row is set smaller";
  EXPECT_THAT(lines, Each(FloatNear(lines.front(), 0.5f))) << "a caption off the header's line";
}

namespace {

/// A player far on in play: a seven-figure Life and battle force, six-figure attack and defence, and five figures
/// for the rest; his name is of twelve letters, the longest that a player may choose, and his guild's as long, though a
/// guild's may be longer. His pet has as much.
void answerWithARichPlayer(test::TestServer& server) {
  constexpr int kRich = 50'000;
  server.intercept<req_get_role_data>([](practice::Session& session, const req_get_role_data& request) {
    notify_otherRole_battleForce_compose parts;
    parts.firstKey = request.roleId;
    parts.secondKey = request.serverId;
    parts.parts = {{1, 3'000}, {2, 4'247'000}, {3, 1'000'000}};
    session.send(parts);
    ack_get_role_data rich;
    rich.roleId = request.roleId;
    rich.name = "Brannoldsson";
    rich.level = 30;
    rich.templateId = 1;
    rich.guildName = "Thornwardens";
    rich.maxHp = 2'000'000;
    rich.attack = 400'000;
    rich.defence = 300'000;
    rich.hit = 0.95f;
    rich.dodge = 0.25f;
    rich.crit = 0.35f;
    rich.critResist = rich.critDamage = rich.tenacity = rich.holyDamage = rich.holyDefence = kRich;
    rich.strength = rich.intelligence = rich.physique = rich.capacity = kRich;
    rich.petId = request.roleId + 50'000;
    rich.serverId = request.serverId;
    session.send(rich);
  });
  server.intercept<req_get_pet_data>([](practice::Session& session, const req_get_pet_data& request) {
    ack_get_pet_data answer;
    answer.ownerId = request.petId - 50'000;
    answer.serverId = request.serverId;
    obj_check_pet_prop& pet = answer.pet;
    pet.level = 30;
    pet.templateId = 3;
    pet.growth = 12;
    pet.maxHp = 2'000'000;
    pet.attack = 400'000;
    pet.defence = 300'000;
    pet.hit = 0.95f;
    pet.dodge = 0.25f;
    pet.crit = 0.35f;
    pet.attribute1 = pet.attribute2 = pet.attribute3 = pet.attribute4 = kRich;
    pet.critResist = pet.critDamage = pet.tenacity = pet.holyDamage = pet.holyDefence = kRich;
    pet.star = 23;
    session.send(answer);
  });
}

/// The figures shown on a page of the inspection, each in its layout's type, which its column shares: none that its
/// fit width set smaller.
void expectFiguresInTheirColumnsType(engine::Node& screen, const std::string& page) {
  SCOPED_TRACE(page);
  int figures = 0;
  for (engine::Node* node : test::allNodes(screen)) {
    auto* figure = dynamic_cast<engine::Label*>(node);
    if (!figure || !test::isOnScreen(*figure) || figure->getString().empty() ||
        !std::ranges::all_of(figure->getString(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      continue;
    }
    ++figures;
    EXPECT_EQ(test::setSizeOf(*figure), figure->getFontSize())
        << figure->getString() << " at x " << figure->getWorldPosition().x << " is set smaller than its column";
  }
  EXPECT_GE(figures, 10);
}

}  // namespace

// The figures of a player far on in play, a seven-figure Life and battle force, read in their column's type, inside
// the panel, on each page of the inspection.
TEST_P(RankingsAtSize, RankingsInspectionSetsARichPlayersFiguresInTheirColumnsType) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  answerWithARichPlayer(server());
  enterTown();
  openServerBoards(*this);
  checkRowOf(*this, "Brann");
  waitUntil([] { return inspection() != nullptr; }, "the inspection");
  stage().run(0.5f);  // the figure loads
  EXPECT_TRUE(shows("2000000"));
  expectFiguresInTheirColumnsType(*inspection(), "the attributes");
  EXPECT_THAT(test::textFitFindings(*inspection(), "CheckPlayer", {}), IsEmpty());
  stage().savePng(fmt::format("rank/inspection-rich-{}.png", GetParam().width));

  press(*this, "onMenuItemPersonBattleForceClicked");
  stage().step();
  expectFiguresInTheirColumnsType(*inspection(), "the battle force");
  for (const char* name : {"Brannoldsson", "Thornwardens"}) {
    const auto* value = dynamic_cast<engine::Label*>(test::findByText(*test::findByTags(*inspection(), {9800}), name));
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(test::setSizeOf(*value), value->getFontSize()) << name << " is set smaller than its column";
  }
  EXPECT_THAT(test::textFitFindings(*inspection(), "CheckPlayer", {}), IsEmpty());
  stage().savePng(fmt::format("rank/inspection-rich-force-{}.png", GetParam().width));

  press(*this, "onMenuItemPetAttributeClicked");
  waitUntil([] { return CheckPlayerMgr::current().pet().templateId == 3; }, "Brann's pet");
  stage().run(0.5f);
  expectFiguresInTheirColumnsType(*inspection(), "the pet");
  EXPECT_THAT(test::textFitFindings(*inspection(), "CheckPlayer", {}), IsEmpty());
  stage().savePng(fmt::format("rank/inspection-rich-pet-{}.png", GetParam().width));
}

// The pet's stars, a figure beside a bar, are named over the bar as the player's own pets name theirs.
TEST_P(RankingsAtSize, RankingsInspectionNamesThePetsStars) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openServerBoards(*this);
  checkRowOf(*this, "Brann");
  waitUntil([] { return inspection() != nullptr; }, "the inspection");
  press(*this, "onMenuItemPetAttributeClicked");
  waitUntil([] { return CheckPlayerMgr::current().pet().templateId == 3; }, "Brann's pet");
  stage().step();
  auto* stars = dynamic_cast<engine::Label*>(test::findByText(*inspection(), "23"));
  auto* caption = dynamic_cast<engine::Label*>(test::findByText(*inspection(), localText(11437)));
  ASSERT_NE(stars, nullptr);
  ASSERT_NE(caption, nullptr) << "the stars unnamed";
  ASSERT_TRUE(test::isOnScreen(*caption));
  const auto figure = test::inkInWindow(*stars);
  const auto name = test::inkInWindow(*caption);
  ASSERT_TRUE(figure && name);
  const auto* track = test::findByType<engine::NineSlice>(*test::findByTags(*inspection(), {1300, 1900}));
  ASSERT_NE(track, nullptr) << "the bar's track";
  const engine::Rect bar = track->getWorldBoundingBox();
  EXPECT_GE(name->minY(), bar.maxY()) << "over the bar";
  EXPECT_LE(name->minY() - bar.maxY(), 12) << "next to the bar";
  EXPECT_LT(name->minX(), bar.maxX());
  EXPECT_GT(name->maxX(), figure->maxX()) << "over the bar, right of the figure";
  EXPECT_THAT(test::textFitFindings(*inspection(), "CheckPlayer", {}), IsEmpty());
  stage().savePng(fmt::format("rank/inspection-pet-stars-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RankingsAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// The card of the player's own figures beside the board holds a hero far on in play: a seven-figure battle force reads
// in the type of the level and the rank over and under it, inside the card, on the boards of this server and of all.
TEST_P(RankingsAtSize, RankingsOwnCardSetsARichHerosFiguresInOneType) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  notify_role_prop_info notice;
  notice.maxHp = notice.baseMaxHp = 2'000'000;
  notice.battleForce = 9'999'999;
  notice.quiet = 1;
  server().push(notice);
  waitForAnswers();
  const auto expectTheCardInOneType = [this](const std::string& board) {
    SCOPED_TRACE(board);
    stage().savePng(fmt::format("rank/own-card-rich-{}-{}.png", board, GetParam().width));
    const auto* card = test::findByType<engine::NineSlice>(*test::findByTags(*boards(), {1300}));
    ASSERT_NE(card, nullptr);
    const engine::Rect inside = card->getWorldBoundingBox();
    std::vector<float> types;
    for (const int tag : {1302, 1303, 1304}) {
      auto* value = test::findByTags<engine::Label>(*boards(), {1300, tag});
      if (!test::isOnScreen(*value) || value->getString().empty()) continue;
      types.push_back(test::setSizeOf(*value));
      const auto ink = test::inkInWindow(*value);
      ASSERT_TRUE(ink) << value->getString();
      EXPECT_TRUE(inside.contains(ink->origin) && inside.contains({ink->maxX(), ink->maxY()})) << value->getString();
    }
    EXPECT_THAT(types, AllOf(SizeIs(Ge(2u)), Each(Eq(types.front())))) << "the card's figures in several types";
    EXPECT_TRUE(shows("9999999"));
    EXPECT_THAT(test::textFitFindings(*boards(), "RankUI", {}), IsEmpty());
  };
  openServerBoards(*this);
  expectTheCardInOneType("this-server");
  // Each row of the card, the own rank's caption under the arena's too, stands clear of the rows beside it and of the
  // card's sides, on every board, ranked or not on it.
  for (const int tab : kTabs) {
    showTab(*this, tab);
    SCOPED_TRACE(tab);
    const auto* card = test::findByType<engine::NineSlice>(*test::findByTags(*boards(), {1300}));
    ASSERT_NE(card, nullptr);
    const engine::Rect inside = card->getWorldBoundingBox();
    std::vector<std::pair<engine::Rect, std::string>> rows;
    for (const std::vector<int>& tags : std::vector<std::vector<int>>{{1300, 1312},
                                                                      {1300, 1302},
                                                                      {1300, 1311},
                                                                      {1300, 1303},
                                                                      {1300, 1310},
                                                                      {1300, 1304},
                                                                      {1700, 1601},
                                                                      {1700, 1603}}) {
      auto* row = test::findByTags<engine::Label>(*boards(), tags);
      if (!row || !test::isOnScreen(*row) || row->getString().empty()) continue;
      const auto ink = test::inkInWindow(*row);
      ASSERT_TRUE(ink) << row->getString();
      rows.emplace_back(*ink, row->getString());
      EXPECT_GE(ink->minX() - inside.minX(), 12.f) << row->getString();
      EXPECT_GE(inside.maxX() - ink->maxX(), 12.f) << row->getString();
    }
    ASSERT_GE(rows.size(), 7u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_GE(rows[i - 1].first.minY() - rows[i].first.maxY(), 8.f)
          << '"' << rows[i].second << "\" crowds \"" << rows[i - 1].second << '"';
    }
  }
  press(*this, "onMenuItemCloseClicked");
  openAllServersBoards(*this, false);
  waitForAnswers();
  stage().run(0.5f);
  expectTheCardInOneType("all-servers");
}

namespace {

/// Taps the name of the fourth row of the board shown, which picks that row; null when there is none to tap.
const RankData* pickTheFourthRow(Journey& journey, RankType scope) {
  const RankTableView* table = nullptr;
  for (const SortType sort : {SortType::BattleForce, SortType::Level, SortType::Pet, SortType::Arena,
                              SortType::Recharge, SortType::Consumption}) {
    const RankTableView* each = boards()->tableOf(sort);
    if (each && !isParked(*each)) table = each;
  }
  const RankData* picked = table ? ranks().rowAt(table->sortType(), scope, 3) : nullptr;
  engine::Node* name = picked ? test::findByText(*boards(), picked->name) : nullptr;
  if (!name) return nullptr;
  journey.stage().tap(*name);
  journey.stage().step();
  return picked;
}

/// Answers the board of all servers' pets with a page of Storm Owls whose force has six figures, and the other boards
/// as ever.
void answerWithSixFigurePetForces(test::TestServer& server) {
  practice::Routes::Route asEver;
  {
    const auto held = server.server().lock();
    asEver = server.server().routes().byKey.at(req_getPaihangData::kKey);
  }
  server.intercept<req_getPaihangData>([asEver](practice::Session& session, const req_getPaihangData& request) {
    if (request.sortType != static_cast<int>(SortType::Pet) || request.rankType != 1) {
      return asEver.handle(session, request);
    }
    constexpr int kStormOwl = 3;
    constexpr int kRows = 10;
    ack_getPetPaihangData answer;
    answer.firstRank = request.firstRank;
    answer.rankType = request.rankType;
    answer.ownRank = -1;
    for (int rank = std::max(request.firstRank, 1); rank <= std::min(request.lastRank, kRows); ++rank)
      answer.rows.push_back(
          {"Keeper " + std::to_string(rank), 70000 + rank, kStormOwl, 988888 - 1111 * rank, 30, 0, 2, "Frost Reach"});
    session.send(answer);
  });
}

/// Picks the fourth row of the board shown and expects its check button inside the row's highlight, short of its
/// shining rim, and over none of the row's texts, which keep a space apart.
void expectTheCheckButtonInsideThePickedRow(Journey& journey, RankType scope, const std::string& board) {
  SCOPED_TRACE(board);
  ASSERT_NE(pickTheFourthRow(journey, scope), nullptr);
  engine::Node* check = test::findByHandler(*boards(), "onMenuCheckPlayerClicked");
  ASSERT_NE(check, nullptr);
  engine::Node* highlight = check->getParent()->getParent();
  const auto* shine = test::findByType<engine::NineSlice>(*highlight);
  ASSERT_NE(shine, nullptr);
  // The shining line of a selection lies within 10 points of its box's edge.
  constexpr float kRim = 10;
  const engine::Rect frame = shine->getWorldBoundingBox();
  const engine::Rect button = test::picturesBox(*check);
  journey.stage().savePng(fmt::format("rank/picked-row-{}-{}.png", board, World::getWidth()));
  EXPECT_GE(button.minX(), frame.minX() + kRim);
  EXPECT_LE(button.maxX(), frame.maxX() - kRim) << "the button across the row's right rim";
  EXPECT_GE(button.minY(), frame.minY());
  EXPECT_LE(button.maxY(), frame.maxY());
  std::vector<std::pair<engine::Rect, std::string>> texts;
  for (engine::Node* node : highlight->getParent()->getChildren()) {
    auto* text = dynamic_cast<engine::Label*>(node);
    if (!text || !test::isOnScreen(*text) || text->getString().empty()) continue;
    const auto ink = test::inkInWindow(*text);
    ASSERT_TRUE(ink) << text->getString();
    EXPECT_FALSE(ink->intersects(button)) << "the button over \"" << text->getString() << '"';
    texts.emplace_back(*ink, text->getString());
  }
  // Apart by less than a space, two figures or names of a row read as one.
  constexpr float kSpace = 6;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const auto& [first, firstText] = texts[i];
      const auto& [second, secondText] = texts[j];
      EXPECT_GE(std::max(second.minX() - first.maxX(), first.minX() - second.maxX()), kSpace)
          << '"' << firstText << "\" runs into \"" << secondText << '"';
    }
  }
}

}  // namespace

// A picked row's check button lies inside the row's highlight, on every board of this server and of all servers, and
// over none of the row's texts where the figures leave it room, the pets' force of six figures among them, which grows
// towards the pet's kind.
TEST_P(RankingsAtSize, RankingsPickedRowHoldsItsCheckButtonInsideItsHighlight) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  answerWithSixFigurePetForces(server());
  enterTown();
  openServerBoards(*this);
  for (const int tab : kTabs) {
    showTab(*this, tab);
    stage().step();
    expectTheCheckButtonInsideThePickedRow(*this, RankType::Server, "server-" + std::to_string(tab));
  }
  press(*this, "onMenuItemCloseClicked");
  openAllServersBoards(*this, false);
  for (const int tab : kTabs) {
    showTab(*this, tab);
    stage().step();
    expectTheCheckButtonInsideThePickedRow(*this, RankType::CrossServer, "all-" + std::to_string(tab));
  }
}

namespace {

/// Taps the fourth row's check button near each edge of a square of our art's full size around its picture, and
/// expects each tap to open the inspection of that row's player. The square lies inside the row's highlight, off the
/// rows over and under it.
void expectTheCheckButtonToTakeTapsOnItsFullSize(Journey& journey, RankType scope) {
  constexpr float kFullSize = 44;
  constexpr float kInsideItsEdge = 3;
  constexpr float kReach = kFullSize / 2 - kInsideItsEdge;
  for (const engine::Point side :
       {engine::Point{-1, 0}, engine::Point{1, 0}, engine::Point{0, 1}, engine::Point{0, -1}}) {
    SCOPED_TRACE(fmt::format("the side {},{}", side.x, side.y));
    const RankData* picked = pickTheFourthRow(journey, scope);
    ASSERT_NE(picked, nullptr);
    engine::Node* check = test::findByHandler(*boards(), "onMenuCheckPlayerClicked");
    ASSERT_NE(check, nullptr);
    const engine::Rect highlight =
        test::findByType<engine::NineSlice>(*check->getParent()->getParent())->getWorldBoundingBox();
    const engine::Point middle = test::picturesBox(*check).center();
    const engine::Point at{middle.x + side.x * kReach, middle.y + side.y * kReach};
    ASSERT_TRUE(highlight.contains(at)) << "the button's square reaches out of its row";
    journey.server().forgetReceived();
    journey.stage().tap(at);
    journey.waitForAnswers();
    ASSERT_NE(inspection(), nullptr) << "a tap " << kReach << " points from the button's middle missed it";
    EXPECT_EQ(journey.server().received<req_get_role_data>().back().roleId, picked->objId);
    press(journey, "onMenuItemCloseClicked");
  }
}

}  // namespace

// The picked row's check button is drawn small, but a finger anywhere on our art's full size of it opens the
// inspection, on this server's board and on the board of all servers under its first three.
TEST_P(RankingsAtSize, RankingsPickedRowsCheckButtonTakesATapAnywhereOnItsFullSize) {
  setWindowSize(GetParam());
  addCharacter(levelTen());
  enterTown();
  openServerBoards(*this);
  expectTheCheckButtonToTakeTapsOnItsFullSize(*this, RankType::Server);
  press(*this, "onMenuItemCloseClicked");
  openAllServersBoards(*this, false);
  showTab(*this, kTabs[0]);
  expectTheCheckButtonToTakeTapsOnItsFullSize(*this, RankType::CrossServer);
}
