/*
 * Lays out the hub's activities as a grid of cells and turns a tap on a cell into a choice. On
 * entering the scene it asks the hub for the open ids, has the table's rows sorted by them and the
 * hero's level, and makes a cell for each row. mIds keeps the same order, so an index leads from a
 * cell to its activity and its page. choose() then moves the frame and has the hub show the
 * description and set its Go.
 */
#include "features/activity/ActivityContainer.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/event/ActivityCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

enum TextId { kTextNeedsLevel = 66099 };

constexpr Point kFirstCell{143.5f, 183.6f};
constexpr float kBlinkSeconds = 0.3f;
constexpr int kLockedMaskOpacity = 120;
constexpr Color kLevelRed{255, 0, 0};

int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

/// The name that a cell shows: a locked cell says the level that it waits for in the kind's place, over the whole name.
std::string shownNameOf(const ActivityCfgDef& row) { return roleLevel() < row.lvl ? row.name : nameUnderKind(row); }

/// The type of the grid's names: each cell shows its kind's name or, while locked, its whole name.
float gridNameType(const ActivityCfg::Rows& rows) {
  std::vector<std::string> names;
  for (const ActivityCfgDef* row : rows) names.push_back(shownNameOf(*row));
  return ActivityGrid::nameTypeOf(names);
}

}  // namespace

// Holds only while the grid sits in the scroll view and the scroll view in the hub: neither parent
// is tested, and the cast is unchecked.
ActivityUI& ActivityContainer::hub() const { return static_cast<ActivityUI&>(*getParent()->getParent()); }

void ActivityContainer::onEnter() {
  Layer::onEnter();
  if (mBuilt) return;
  mBuilt = true;
  createControl();
}

void ActivityContainer::createControl() {
  addSelection();
  createContent();
  addPressMask();
}

void ActivityContainer::createContent() {
  ActivityUI& screen = hub();
  const std::vector<int> open = screen.getOpenActivity();
  const ActivityCfg::Rows rows = ActivityCfg::getAllDataBySort(open, roleLevel());
  mContent = &addNode(*this);
  mIds.clear();
  const float nameSize = gridNameType(rows);
  for (int index = 0; index < std::ssize(rows); ++index) {
    const ActivityCfgDef& row = *rows[index];
    Node& cell = addNode(*mContent, cellPosition(index));
    // The badge needs three things at once: the row asks for it, the hero has the level and the
    // activity is open. With a level of 30, a hero of 29 sees the locked cell and no badge.
    const bool blinking = row.is_flash == 1 && roleLevel() >= row.lvl && screen.checkActivityIsOpenById(row.id);
    createActivityNode(cell, row, blinking, nameSize);
    mIds.push_back(row.id);
  }
  if (rows.empty()) return showSelectEffect(kFirstCell);
  // A rebuild (an activity opened, and the list sorted again) keeps the player's choice, on the page where it now
  // stands, so that the lit cell and the description stay one; the first build chooses the first row.
  const auto chosen = std::ranges::find(mIds, screen.selectedActivity());
  if (chosen == mIds.end()) return choose(kFirstCell, *rows.front());
  const auto index = static_cast<int>(chosen - mIds.begin());
  choose(cellPosition(index), *rows[static_cast<std::size_t>(index)]);
  // With six cells to a page, index 7 is the second cell of page 2 (7 / 6 + 1). showPage() leaves
  // the choice alone, where turnPage() would move it to the first cell of the page.
  screen.showPage(index / kCellsPerPage + 1);
}

void ActivityContainer::choose(Point place, const ActivityCfgDef& row) {
  ActivityUI& screen = hub();
  showSelectEffect(place);
  screen.showActivityDesc(row);
  screen.setActivittImageIsEnable(screen.checkActivityIsOpenById(row.id));
}

void ActivityContainer::chooseFirstOfPage(int page) {
  // Page 2 starts at index 6. For page 0 the product wraps to a huge number, but the page is
  // tested before the number is used. A page that starts beyond the last cell changes nothing.
  const auto first = static_cast<std::size_t>(page - 1) * kCellsPerPage;
  if (page < 1 || first >= mIds.size()) return;
  if (const ActivityCfgDef* row = ActivityCfg::getActivityData(mIds[first]))
    choose(cellPosition(static_cast<int>(first)), *row);
}

void ActivityContainer::createActivityNode(Node& cell, const ActivityCfgDef& row, bool blinking, float nameSize) {
  addCellButton(cell, row.id);

  addSlice(cell, "TaskOptionBG.png", {255, 102});
  addSprite(cell, "Activity_Option_pngframe.png", {-74, 0});
  addSprite(cell, row.icon, {-74, 0});
  const bool locked = roleLevel() < row.lvl;
  Label& topName = addKindAndName(cell, row.topname, shownNameOf(row), nameSize).first;
  Label& level = outline(addLabel(cell, localText(kTextNeedsLevel, row.lvl), kNameFontSize, topName.getPosition()));
  level.setMaxWidth(kNameRoom);
  level.setVisible(false);

  // The mask darkens the cell; the level's text stands above it at depth 2, in the place of the
  // kind, which is hidden.
  if (locked) {
    NineSlice& mask = addSlice(cell, "gray_for_dieing.png", {260, 98});
    mask.setColor(color::kBlack);
    mask.setOpacity(kLockedMaskOpacity);
    level.setDepth(2);
    level.setColor(kLevelRed);
    level.setVisible(true);
    topName.setVisible(false);
  }
  if (blinking) createEffect(cell);
}

void ActivityContainer::createEffect(Node& cell) {
  Sprite& badge = addSprite(cell, "Activity_notice.png");
  badge.runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
}

void ActivityContainer::refreshData() {
  // The selection frame and the press mask hang on the grid itself, not in mContent, so they
  // outlive the cells.
  if (mContent) mContent->removeFromParent();
  mContent = nullptr;
  createContent();
}

void ActivityContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  ActivityUI& screen = hub();
  // Snapping comes first: when it changes the page it chooses that page's first cell, and a real
  // tap, handled below, must have the last word. After a drag the cell under the finger is not
  // chosen.
  screen.snapGrid();
  parkPressMask();
  if (mDragged) {
    mDragged = false;
    return;
  }
  if (const ActivityCfgDef* row = ActivityCfg::getActivityData(button->getTag())) {
    choose(button->getParent()->getPosition(), *row);
  } else {
    showSelectEffect(button->getParent()->getPosition());
  }
  mDragged = false;
}

void ActivityContainer::onDescAwardTouchUpOutsideClicked() {
  hub().snapGrid();
  mDragged = false;
}
