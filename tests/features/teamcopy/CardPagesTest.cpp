// The lobbies' rows of cards, however long the server makes their lists: what they hold as they scroll, and which card
// a tap chooses.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "config/TableFiles.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "graph/Kit.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using engine::Node;

namespace {

// One page is three cards of 272 across, which makes 816.
constexpr engine::Size kView{816, 416};

/// Cards that show their index, and remember the card chosen.
class NumberedCards : public CardPages {
 public:
  void show(int count) {
    // Rounds up, so that a part-filled last page counts: with three cards to a page, 30 cards make
    // 10 pages and 31 make 11. It is set before showCards so that ownerPageCount() already answers
    // for the new list.
    mPages = (count + kCardsPerPage - 1) / kCardsPerPage;
    showCards(count);
  }
  int chosen = -1;
  int page = 0;

 private:
  int ownerPageCount() const override { return mPages; }
  void setOwnerPage(int turned) override { page = turned; }
  void choose(Node* sender) override { chosen = sender->getTag(); }
  Node& addCard(int index) override {
    // Places the card's centre. Card 4 is the second on the second page: 1.5 * 272 + 816 = 1224.
    // The division by kCardsPerPage must come before the multiplication by the width, as it drops
    // the remainder to give a whole page number.
    Node& card = addNode(*this, {(index % kCardsPerPage + 0.5f) * 272 + index / kCardsPerPage * kView.width, 208});
    addCardButton(card, index, {});
    addLabel(card, "card " + std::to_string(index), 20, {0, 100});
    return card;
  }

  int mPages = 0;
};

/// Whether the row holds the card of this text, shown or not.
bool holds(Node& cards, const std::string& text) {
  return std::ranges::any_of(test::allNodes(cards), [&](Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getString() == text;
  });
}

class CardPagesTest : public Test {
 protected:
  // The body of the destructor runs before the members go, so the UI manager is cleared while the
  // stage and the tables still exist.
  ~CardPagesTest() override { uiMgr().clearAllData(); }

  // The returned row lives in the scene under its scroll view, so the reference is good only until
  // that view is removed.
  NumberedCards& cardsOf(int count) {
    auto* view = engine::make<engine::ScrollView>(kView);
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setPosition({100, 100});
    auto* cards = engine::make<NumberedCards>();
    view->setContainer(cards);
    cards->setScrollView(view);
    stage.scene().addChild(view);
    cards->show(count);
    return *cards;
  }
  std::vector<std::string> cardTexts() {
    std::vector<std::string> shown = test::visibleTexts(stage.scene());
    std::erase_if(shown, [](const std::string& text) { return !text.starts_with("card "); });
    return shown;
  }

  // Declared before the stage, so the tables are there first and are destroyed last.
  test::SampleTables sample;
  test::Stage stage;
};

TEST_F(CardPagesTest, ALongRowHoldsAFewPagesOfCardsAndBuildsThoseThatScrollIn) {
  std::vector<std::size_t> nodes;
  for (const int count : {30, 30000}) {
    SCOPED_TRACE(count);
    NumberedCards& cards = cardsOf(count);
    // Pages count from 1, so two turns lead to page 3, whose cards have the indices 6 to 8.
    for (int turn = 0; turn < 2; ++turn) {
      stage.drag({800, 300}, {300, 300});
      stage.run(1);
    }
    EXPECT_EQ(cards.page, 3);
    EXPECT_THAT(cardTexts(), ElementsAre("card 6", "card 7", "card 8")) << "each card built shows its own index";
    nodes.push_back(test::allNodes(cards).size());
    test::tapText(stage, "card 7");
    EXPECT_EQ(cards.chosen, 7);
    // Takes this round's view out of the scene, since cardTexts() searches the whole scene and
    // would otherwise find both rows.
    cards.getParent()->removeFromParent();
  }
  EXPECT_EQ(nodes.back(), nodes.front()) << "the nodes do not grow with the list";
}

TEST_F(CardPagesTest, ACardThatAFingerHoldsStaysWhileTheRowScrollsFar) {
  NumberedCards& cards = cardsOf(60);
  // The view starts at x 100 and a card is 272 wide, so 236 is the middle of card 0.
  stage.touchDown({236, 300});
  // The finger travels 2636 points in all, more than three pages of 816, with a step after each
  // move so that the row can build and release cards on the way.
  for (int x = 200; x >= -2400; x -= 100) {
    stage.touchMove({static_cast<float>(x), 300});
    stage.step();
  }
  EXPECT_TRUE(holds(cards, "card 0"));
  EXPECT_FALSE(holds(cards, "card 3")) << "the pages passed are let go";
  stage.touchUp({-2400, 300});
  stage.run(1);
  EXPECT_EQ(cards.chosen, -1) << "a swipe chooses nothing";
  EXPECT_EQ(cards.page, 2) << "and turns one page";
  test::tapText(stage, "card 4");
  EXPECT_EQ(cards.chosen, 4) << "the next tap is a tap";
}

}  // namespace
