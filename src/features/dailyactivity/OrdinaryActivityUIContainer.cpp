/*
 * Fills the trials' scroll view with a cell for each row the screen shows, and turns a tap on a
 * cell into a selection. The first entry into the scene builds the frame, the cells and the press
 * mask, then has the screen describe the first row. Cell and button both carry the row's id as
 * their tag, and the lookups by activity rest on that. A tap changes the grid here, while the
 * description, the prompts and the go arrow are handed back to the screen, so the container must
 * hang under its scroll view before it is used.
 */
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"

#include "common/MultiLanguageAdapter.h"
#include "config/event/ActivityCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/ScrollView.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/guide/Guide.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

// Tags that lead from the screen to the anchor whose children a tap on a cell removes.
enum Tag { kDesc = 1400, kBubbleAnchor = 1420 };
enum TextId { kTextNeedsLevel = 66099 };

constexpr Point kFirstCell{143.5f, 183.6f};
/// The trials' names are set a little smaller than the activities' (the grid's own kNameFontSize).
constexpr float kTrialNameFontSize = 20;
/// The room right of the icon, inside the cell's frame: a longer name takes a second line rather than smaller type.
constexpr Point kNamePlace{43, 0};
constexpr float kNameWidth = 136;
constexpr Color kNameColour{255, 127, 0};

}  // namespace

ZORQ_LAYOUT_CLASS(OrdinaryActivityUIContainer);

// Climbs two parents without a check: it holds only while the container sits in the scroll view
// and that sits in an OrdinaryActivityUI.
OrdinaryActivityUI& OrdinaryActivityUIContainer::screen() const {
  return static_cast<OrdinaryActivityUI&>(*getParent()->getParent());
}

void OrdinaryActivityUIContainer::onEnter() {
  Layer::onEnter();
  // A second entry into the scene keeps the cells of the first; without the flag they would be
  // added again under the same tags.
  if (mBuilt) return;
  mBuilt = true;
  createControl();
}

void OrdinaryActivityUIContainer::onExit() {
  Layer::onExit();
  // Closing the screen, or a tab that drops the grid, ends the dungeon's guidance here, but for the tap on the Go
  // that it pointed at: the dungeons go on with it, at their first dungeon.
  if (NewGuildMgr* guides = NewGuildMgr::mCurrent) {
    if (!guides->mDungeonGoArrowShown) guides->mDungeonEntryGuide = false;
    guides->mDungeonCellArrowShown = false;
  }
}

void OrdinaryActivityUIContainer::createControl() {
  if (!screen().shownRows().empty()) addSelection();  // no frame around an empty place
  createContent();
  addPressMask();
}

void OrdinaryActivityUIContainer::createContent() {
  OrdinaryActivityUI& trials = screen();
  mContent = &addNode(*this);
  const auto& rows = trials.shownRows();
  for (int index = 0; index < std::ssize(rows); ++index) {
    Node& cell = addNode(*mContent, cellPosition(index), rows[index]->id);
    createActivityNode(cell, *rows[index]);
  }
  showSelectEffect(kFirstCell);
  if (rows.empty()) {
    trials.clearActivityDesc();
  } else {
    trials.showActivityDesc(*rows.front());
  }
}

// The button takes the same tag as its cell, which is how tapCell() finds it. A row without an
// icon, or whose picture is not loaded as a frame, keeps the empty icon frame.
void OrdinaryActivityUIContainer::createActivityNode(Node& cell, const OrdinaryActivityCfgDef& row) {
  addCellButton(cell, row.id);

  addSlice(cell, "CommonToolTip_BG.png", {255, 102});
  addSprite(cell, "Activity_Option_pngframe.png", {-74, 0});
  if (!row.icon.empty() && SpriteFrame::exists(row.icon)) addSprite(cell, row.icon, {-74, 0});
  outline(addLabel(cell, localText(kTextNeedsLevel, row.lvl), kTrialNameFontSize, {43, 20})).setVisible(false);
  Label& name = outline(addLabel(cell, row.name, kTrialNameFontSize, kNamePlace, kNameColour));
  name.setDimensions({kNameWidth, 0});
  name.setAlign(Align::Center);
}

std::optional<Point> OrdinaryActivityUIContainer::getNodePostionByTag(int tag) const {
  const Node* cell = mContent ? mContent->getChildByTag(tag) : nullptr;
  return cell ? std::optional(cell->getPosition()) : std::nullopt;
}

Node* OrdinaryActivityUIContainer::cellFrame(int tag) const {
  Node* cell = mContent ? mContent->getChildByTag(tag) : nullptr;
  if (!cell) return nullptr;
  // Returns the first NineSlice in the order of the children, so another one added to the cell
  // ahead of the background would be taken for it.
  for (Node* child : cell->getChildren()) {
    if (dynamic_cast<NineSlice*>(child)) return child;
  }
  return nullptr;
}

std::optional<Point> OrdinaryActivityUIContainer::getWorldPointByTag(int tag, int& page, bool& samePage) {
  Node* cell = mContent ? mContent->getChildByTag(tag) : nullptr;
  if (!cell) return std::nullopt;
  // The division drops the fraction, so a cell 2.3 page widths along is on page 3, and the offset
  // below becomes minus two page widths. The old page must be compared before it is overwritten.
  const int cellPage = static_cast<int>(cell->getPositionX() / kPageWidth) + 1;
  samePage = cellPage == page;
  page = cellPage;
  if (auto* view = dynamic_cast<ScrollView*>(getParent())) {
    const Point offset{kPageWidth - kPageWidth * static_cast<float>(page), 0};
    // Both offsets get the same value, so the place where the grid rests agrees with the page it
    // now shows.
    view->setContentOffset(offset);
    view->setRestOffset(offset);
  }
  return cell->getWorldPosition();
}

void OrdinaryActivityUIContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  OrdinaryActivityUI& trials = screen();
  trials.snapGrid();
  parkPressMask();
  // A release that ends a drag selects nothing, but the steps after this block still run. During a
  // guidance the guided activity is selected instead of the tapped one, while the prompt removed
  // below is that of the tapped cell.
  if (!mDragged) {
    const int guided = OrdinaryActivityUI::guidedActivity(true);
    const int activity = guided != OrdinaryActivityUI::kNoActivity ? guided : button->getTag();
    if (const std::optional<Point> place = getNodePostionByTag(activity)) showSelectEffect(*place);
    if (const OrdinaryActivityCfgDef* row = trials.rowOf(activity)) trials.showActivityDesc(*row);
  }
  mDragged = false;
  if (Node* anchor = trials.find(kDesc, kBubbleAnchor)) anchor->removeAllChildren();
  trials.deleteNewPromotUIByActivityId(button->getTag());
  trials.pointAtGoButton();
}

void OrdinaryActivityUIContainer::tapCell(int tag) {
  Node* cell = mContent ? mContent->getChildByTag(tag) : nullptr;
  if (Node* button = cell ? cell->getChildByTag(tag) : nullptr) onDescAwardTouchUpInsideClicked(button);
}

void OrdinaryActivityUIContainer::onDescAwardTouchUpOutsideClicked() {
  screen().snapGrid();
  mDragged = false;
}
