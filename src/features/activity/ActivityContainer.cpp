#include "features/activity/ActivityContainer.h"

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
constexpr float kNameFontSize = 22;
/// The width beside the icon that a name may take, and its middle; a longer name takes a second line. It lies between
/// the icon's ring (its right edge at -32) and the inner edge of the selection's shine (at 112), a few points from
/// each.
constexpr float kNameRoom = 132;
constexpr float kNameX = 40;
/// Two lines of a name fit the cell beside its kind; where a name would take three, the grid's names are set smaller,
/// down to this.
constexpr float kSmallestTwoLineFont = 18;
/// Where the kind (or the level that the cell waits for) and a one-line name stand.
constexpr float kKindY = 20;
constexpr float kNameY = -20;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kLockedMaskOpacity = 120;
constexpr Color kLevelRed{255, 0, 0};

int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

/// The name that a cell shows: a locked cell says the level that it waits for in the kind's place, over the whole name.
std::string shownNameOf(const ActivityCfgDef& row) { return roleLevel() < row.lvl ? row.name : nameUnderKind(row); }

/// The name laid out as a cell sets it at `size`: on one line where it fits the room, or else, where it has several
/// words, broken between them; a single long word is set a little smaller by its fit width.
void setName(Label& name, float size) {
  name.setDimensions({});
  name.setFontSize(size);
  const std::string& text = name.getString();
  const Label oneLine(text, name.getFontName(), size);
  if (oneLine.getContentSize().width > kNameRoom && text.find(' ') != std::string::npos) {
    name.setDimensions({kNameRoom, 0});
    name.setAlign(Align::Center);
  }
}

/// The type of the grid's names, which read as one set: the largest, from the cells' own down to the smallest for two
/// lines, in which every name takes two lines at most.
float nameTypeOf(const ActivityCfg::Rows& rows) {
  Label name("", kUiFont, kNameFontSize);
  name.setMaxWidth(kNameRoom);
  float size = kNameFontSize;
  for (const ActivityCfgDef* row : rows) {
    name.setString(shownNameOf(*row));
    for (setName(name, size); name.getLineCount() > 2 && size > kSmallestTwoLineFont;) setName(name, --size);
  }
  return size;
}

}  // namespace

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
  const float nameSize = nameTypeOf(rows);
  for (int index = 0; index < std::ssize(rows); ++index) {
    const ActivityCfgDef& row = *rows[index];
    Node& cell = addNode(*mContent, cellPosition(index));
    const bool blinking = row.is_flash == 1 && roleLevel() >= row.lvl && screen.checkActivityIsOpenById(row.id);
    createActivityNode(cell, row, blinking, nameSize);
    mIds.push_back(row.id);
  }
  if (rows.empty()) return showSelectEffect(kFirstCell);
  choose(kFirstCell, *rows.front());
}

void ActivityContainer::choose(Point place, const ActivityCfgDef& row) {
  ActivityUI& screen = hub();
  showSelectEffect(place);
  screen.showActivityDesc(row);
  screen.setActivittImageIsEnable(screen.checkActivityIsOpenById(row.id));
}

void ActivityContainer::chooseFirstOfPage(int page) {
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
  const std::string shownName = shownNameOf(row);
  Label& topName = outline(addLabel(cell, row.topname, kNameFontSize, {kNameX, kKindY}));
  Label& name = outline(addLabel(cell, shownName, kNameFontSize, {kNameX, kNameY}));
  Label& level = outline(addLabel(cell, localText(kTextNeedsLevel, row.lvl), kNameFontSize, {kNameX, kKindY}));
  for (Label* label : {&topName, &name, &level}) label->setMaxWidth(kNameRoom);
  setName(name, nameSize);
  if (name.getLineCount() > 1) {
    // A name of two lines and the kind above it stand together in the middle of the cell.
    const float kind = topName.getContentSize().height;
    const float lines = name.getContentSize().height;
    for (Label* above : {&topName, &level}) above->setPositionY(lines / 2);
    name.setPositionY(-kind / 2);
  }
  level.setVisible(false);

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
  if (mContent) mContent->removeFromParent();
  mContent = nullptr;
  createContent();
}

void ActivityContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  ActivityUI& screen = hub();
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
