/*
 * Drives menus, buttons, scroll views, tables and edit boxes with simulated touches and keys, and
 * checks what they report and show. Input enters through the stage, and handlers or delegate
 * methods write it to a list whose order the test compares at the end. Points count up from the
 * bottom left. A content offset of 0 shows the bottom of tall content, and the most negative
 * offset shows its top.
 */
#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "support/Finders.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

Node* block(Size size) {
  auto* node = make<Node>();
  node->setContentSize(size);
  return node;
}

class Widgets : public testing::Test {
 protected:
  /// An item of 100 by 50 that logs its name.
  MenuItem* addItem(Node& parent, const std::string& name, Point at) {
    // The handler copies name, since the parameter refers to a temporary string that is gone by
    // the time of a tap.
    auto* item = make<MenuItem>(block({100, 50}), block({100, 50}), nullptr, [this, name] { log.push_back(name); });
    item->setPosition(at);
    parent.addChild(item);
    return item;
  }

  // Declared before the stage and so destroyed after it: a handler that runs while the stage is
  // torn down still finds the log.
  std::vector<std::string> log;
  test::Stage stage;
};

TEST_F(Widgets, AMenuActivatesTheItemOnWhichTheFingerLifts) {
  auto* menu = stage.add<Menu>();
  MenuItem* first = addItem(*menu, "first", {100, 100});
  addItem(*menu, "second", {300, 100});

  stage.touchDown({100, 100});
  EXPECT_TRUE(first->getSelectedImage()->isVisible());
  stage.touchMove({300, 100});
  EXPECT_TRUE(first->getNormalImage()->isVisible());
  stage.touchUp({300, 100});
  // Lifts 200 above the first item, over no item at all, so this adds nothing to the log.
  stage.drag({100, 100}, {100, 300});
  EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Widgets, HiddenAndDisabledItemsLetATouchPass) {
  addItem(*stage.add<Menu>(), "below", {100, 100});
  auto* holder = stage.add<Node>();
  auto* menu = make<Menu>();
  holder->addChild(menu);
  MenuItem* above = addItem(*menu, "above", {100, 100});

  stage.tap(*above);
  above->setEnabled(false);
  stage.tap(*above);
  // Enabled again, so that the next tap passes through for one reason alone: an ancestor is
  // hidden, though the item itself is not.
  above->setEnabled(true);
  holder->setVisible(false);
  stage.tap(*above);
  EXPECT_THAT(log, ElementsAre("above", "below", "below"));
}

TEST_F(Widgets, AHandlerMayRemoveItsMenuAndIsNotCalledOnADeadTarget) {
  auto* menu = stage.add<Menu>();
  auto* target = stage.add<Node>();
  MenuItem* item = addItem(*menu, "unused", {100, 100});
  // Binds the handler to a node that is removed before the tap, which then must not reach it.
  item->setHandler({target, &Node::stopAllActions});
  target->removeFromParent();
  stage.step();
  stage.tap(*item);

  item->setHandler([&](Node* sender) {
    sender->getParent()->removeFromParent();
    // Replaces the handler while it runs. The next line still uses its captures, so the item has
    // to keep the running handler alive until it returns.
    item->setHandler({});
    log.push_back("removed");
  });
  stage.tap(*item);
  // Taps by point, not by item, because the menu has left the scene.
  stage.tap({100, 100});
  EXPECT_THAT(log, ElementsAre("removed"));
}

TEST_F(Widgets, AControlReportsTheWayOfTheFingerAndShowsItsState) {
  using enum ControlEvent;
  auto* button = stage.add<ControlButton>(make<Label>("Hold"));
  button->setPreferredSize({100, 50});
  button->setPosition(100, 100);
  button->setTitle("Held", ControlState::Highlighted);
  std::vector<ControlEvent> events;
  button->addHandler(TouchDown | DragInside | DragOutside | DragEnter | DragExit | TouchUpInside | TouchUpOutside,
                     [&](Control*, ControlEvent event) { events.push_back(event); });

  stage.touchDown({100, 100});
  EXPECT_EQ(button->getTitleLabel()->getString(), "Held");
  // The button is 100 wide around x = 100 and ends at 150. So 140 is a move inside, 160 leaves,
  // 170 is a move outside and 140 enters again.
  for (const int x : {140, 160, 170, 140}) stage.touchMove({x, 100});
  stage.touchUp({140, 100});
  EXPECT_EQ(button->getTitleLabel()->getString(), "Hold");
  // Crosses the edge in a single move, which gives one DragExit and neither DragInside nor
  // DragOutside.
  stage.drag({100, 100}, {300, 100}, 1);
  button->setEnabled(false);
  stage.tap(*button);
  EXPECT_THAT(events, ElementsAre(TouchDown, DragInside, DragExit, DragOutside, DragEnter, TouchUpInside, TouchDown,
                                  DragExit, TouchUpOutside));
}

class Scrolling : public Widgets {
 protected:
  Scrolling() {
    view->setDirection(ScrollDirection::Vertical);
    view->setPosition(100, 100);
  }

  // The stage belongs to the base class and is ready when this member is built. The view covers
  // 100 to 300 both ways, and its offset ranges from 200 - 1000 = -800 to 0.
  ScrollView* view = stage.add<ScrollView>(Size(200, 200), block({200, 1000}));
};

TEST_F(Scrolling, AFlingGlidesOnAndAFingerThatRestedDoesNot) {
  stage.drag({150, 280}, {190, 200});
  stage.run(3);
  EXPECT_EQ(view->getContentOffset().x, 0);
  // The finger accounts for 80 of this; the rest is the glide. The 40 it went sideways must not
  // count in a vertical view.
  EXPECT_LT(view->getContentOffset().y, -150);

  view->setContentOffset({});
  stage.touchDown({150, 280});
  stage.touchMove({150, 200});
  // The finger rests before it lifts, so no speed is left and the offset stays at exactly the 80
  // it was dragged.
  stage.run(0.5);
  stage.touchUp({150, 200});
  stage.run(1);
  EXPECT_EQ(view->getContentOffset(), Point(0, -80));
}

TEST_F(Scrolling, ContentSpringsBackFromItsEndOrCannotPassIt) {
  stage.drag({150, 120}, {150, 280});
  EXPECT_GT(view->getContentOffset().y, 0);
  stage.run(1);
  EXPECT_EQ(view->getContentOffset(), Point());

  view->setBounceable(false);
  view->setContentOffset({0, -5000});
  EXPECT_EQ(view->getContentOffset(), Point(0, -800));
  view->setContainerSize({200, 50});
  view->setContentOffset({});
  // Content of 50 in a view of 200 has a single resting place, 200 - 50 = 150, whatever offset is
  // asked for.
  EXPECT_EQ(view->getContentOffset(), Point(0, 150)) << "short content rests at the top";
}

TEST_F(Scrolling, ASnapWinsOverTheFlingWhetherItsOwnerHearsFirstOrLast) {
  auto* owner = make<ControlButton>();
  owner->setPreferredSize({2000, 2000});
  // The button covers the whole view, so if it swallowed touches the view would not get the drag.
  owner->setSwallowsTouches(false);
  owner->addHandler(ControlEvent::TouchUpInside, [&] { view->setContentOffsetInDuration({0, -200}, 0.3f); });
  stage.scene().addChild(owner);
  // The button hears the lift once before the view and once after it. In the first case the fling
  // must not replace the snap, in the second the snap must end the fling.
  for (const int priority : {-1, 1}) {
    owner->setTouchPriority(priority);
    view->setContentOffset({});
    stage.drag({150, 290}, {150, 110}, 3);
    stage.run(2);
    EXPECT_EQ(view->getContentOffset(), Point(0, -200)) << priority;
  }
}

TEST_F(Scrolling, WhatIsCutOffIsNeitherDrawnNorTouchedAndAScrollIsNoTap) {
  view->addChild(make<ColorLayer>(color::kRed, kOpaque, Size(200, 1000)));
  // Puts the view ahead of the menu inside it, so that it can hold back a touch before an item
  // acts on it.
  view->setTouchPriority(Menu::kDefaultPriority - 1);
  auto* menu = make<Menu>();
  view->addChild(menu);
  addItem(*menu, "inside", {100, 150});
  addItem(*menu, "outside", {100, 300});

  const Image picture = stage.screenshot();
  EXPECT_EQ(test::colorAt(picture, {200, 295}), color::kRed);
  // The view's top edge is at 100 + 200 = 300, so 295 shows the content and 305 does not. The item
  // "outside" lies at 400, beyond that edge.
  EXPECT_EQ(test::colorAt(picture, {200, 305}), color::kBlack);
  stage.tap({200, 400});
  stage.tap({200, 250});
  stage.drag({200, 250}, {200, 200});
  EXPECT_THAT(log, ElementsAre("inside"));
}

TEST_F(Scrolling, AButtonThatTravelsWithTheFingerIsNotTapped) {
  auto* button = make<ControlButton>(make<Label>("Buy"));
  button->setPreferredSize({100, 50});
  button->setPosition(100, 150);
  button->addHandler(ControlEvent::TouchUpInside, [this] { log.push_back("bought"); });
  view->addChild(button);

  // The content follows the finger down by 50, so the finger is still on the button when it lifts.
  // Position alone cannot tell this from a tap.
  stage.drag({200, 250}, {200, 200});
  EXPECT_THAT(log, IsEmpty());
  view->setContentOffset({});
  // A plain tap does buy, which shows that the empty log above was due to the scroll.
  stage.tap(*button);
  EXPECT_THAT(log, ElementsAre("bought"));
}

/// Rows that are 40 and 60 high in turn, in a view of 200.
class Table : public Widgets, public TableViewDataSource, public TableViewDelegate {
 protected:
  Table() {
    table->setDelegate(this);
    stage.scene().addChild(table);
  }

  int numberOfCellsInTableView(TableView*) override { return rows; }
  Size tableCellSizeForIndex(TableView*, int index) override { return {100, index % 2 ? 60 : 40}; }
  TableViewCell* tableCellAtIndex(TableView* view, int) override {
    // Makes a cell only when none is free for reuse, so cellsMade is the largest number ever
    // needed at once.
    if (TableViewCell* cell = view->dequeueCell()) return cell;
    ++cellsMade;
    return make<TableViewCell>();
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }

  // Has to stand before table, which receives this object as its data source while the members are
  // still being built.
  int rows = 1000;
  int cellsMade = 0;
  std::vector<int> touched;
  TableView* table = make<TableView>(this, Size(200, 200));
};

TEST_F(Table, HoldsOnlyTheRowsInViewAndReusesThem) {
  // Row 0 takes 160 to 200 and row 1 takes 100 to 160. Rows 2 and 3 fill the rest, so row 4 has no
  // cell.
  EXPECT_EQ(table->cellAtIndex(1)->getWorldPosition(), Point(0, 100));
  EXPECT_EQ(table->cellAtIndex(4), nullptr);
  for (float y = table->minContentOffset().y; y < 0; y += 173) table->setContentOffset({0, y});
  table->setContentOffset({});
  EXPECT_EQ(table->cellAtIndex(999)->getWorldPosition(), Point());
  // A view of 200 can cut through five rows at most: three or four whole ones and the parts at its
  // edges.
  EXPECT_LE(cellsMade, 5);
}

TEST_F(Table, ATapFindsItsRowInEveryOrderAndADragOrAGapDoesNot) {
  stage.tap({50, 150});
  stage.drag({50, 50}, {50, 100});
  rows = 2;
  table->reloadData();
  // Two rows are 100 high and rest at the top, so the view is empty below 100 and this tap hits
  // nothing.
  stage.tap({50, 50});
  table->setFillOrder(FillOrder::BottomUp);
  // From the bottom up, row 0 takes 100 to 140, so the same short table now answers with 0.
  stage.tap({50, 110});
  table->setDirection(ScrollDirection::Horizontal);
  stage.tap({150, 50});
  EXPECT_THAT(touched, ElementsAre(1, 0, 1));
}

TEST_F(Table, AReloadGoesToTheStartOrStaysInPlace) {
  table->setContentOffset(table->getContentOffset() + Point(0, 500));
  rows = 20;
  table->reloadDataInPlace();
  // The distance from the top is kept, not the raw offset. Ten rows take 5 * (40 + 60) = 500, so
  // row 10 starts at the view's top and its lower edge is at 200 - 40 = 160.
  EXPECT_EQ(table->cellAtIndex(10)->getWorldPosition(), Point(0, 160));
  table->reloadData();
  EXPECT_NE(table->cellAtIndex(0), nullptr);
  rows = 0;
  table->reloadData();
  EXPECT_EQ(table->getContainer()->getChildCount(), 0);
}

class Editing : public Widgets, public EditBoxDelegate {
 protected:
  Editing() {
    box->setPosition(300, 300);
    box->setDelegate(this);
  }

  void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back(text); }
  void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
  void editBoxReturn(EditBox*) override { log.push_back("return"); }

  EditBox* box = stage.add<EditBox>(Size(200, 40), "");
};

TEST_F(Editing, CountsCharactersAndFinishesBeforeAButtonActs) {
  MenuItem* ok = addItem(*stage.add<Menu>(), "ok", {100, 100});
  box->setMaxLength(3);
  stage.tap(*box);
  stage.director().getKeyboard().compose("ni");
  EXPECT_THAT(test::visibleTexts(*box), ElementsAre("ni"));
  // The line break is dropped and does not end the editing. The limit counts characters, not
  // bytes: the first three fit, though they take 7 bytes, and the fourth is cut.
  stage.type("a\n你好吗");
  stage.pressEditKey(EditKey::Backspace);
  stage.tap(*ok);
  EXPECT_EQ(stage.director().getKeyboard().getFocus(), nullptr);
  // The composed "ni" was shown but never reported. "end" and "return" come before "ok", so the
  // button's handler finds the text finished.
  EXPECT_THAT(log, ElementsAre("begin", "a你好", "a你", "end", "return", "ok"));
}

TEST_F(Editing, TakesNoControlCharacterNorBrokenUtf8) {
  // Holds DEL, the two-byte control character U+0085, a byte that UTF-8 never uses, a three-byte
  // character that lacks its last byte, and two more control characters. The space after the
  // broken one must survive.
  test::typeInto(stage, box, "a\x7f\xc2\x85\xff\xe4\xbd b\x01\t好");
  EXPECT_EQ(box->getText(), "a b好");
}

TEST_F(Editing, HidesAPasswordAndFiltersNumbers) {
  box->setPlaceholder("PIN");
  EXPECT_THAT(test::visibleTexts(*box), ElementsAre("PIN"));
  box->setInputFlag(InputFlag::Password);
  box->setInputMode(InputMode::Numeric);
  box->setText("old");
  test::typeInto(stage, box, "1a2");
  EXPECT_EQ(box->getText(), "12");
  // One dot stands for each character on screen, while getText still returns the digits.
  EXPECT_THAT(test::visibleTexts(*box), ElementsAre("••"));
}

TEST_F(Editing, GivesTheKeysBackWhenParkedOrRemoved) {
  Keyboard& keyboard = stage.director().getKeyboard();
  box->beginEditing();
  box->setPosition(3000, 3000);
  // A box moved off the screen stays in the scene and loses the focus as time passes. Removal,
  // below, takes it at once.
  stage.run(1);
  EXPECT_EQ(keyboard.getFocus(), nullptr);

  box->beginEditing();
  // Cleared after "begin", so the empty log at the end shows that removal tells the delegate
  // nothing.
  log.clear();
  box->removeFromParent();
  EXPECT_EQ(keyboard.getFocus(), nullptr);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
