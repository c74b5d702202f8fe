/*
 * Keeps the rows of one list of players and the table that shows them. The first row added creates
 * the table and removing the last one takes it away, so the rows and the table have to change
 * together. Each change puts the row in its place by online state, moves a robot to the front of
 * the friends and reloads, upon which the table asks tableCellAtIndex for its cells. Touches and
 * scrolls go out through the callbacks given at construction.
 */
#include "features/social/RoleInforTableView.h"

#include <algorithm>

#include "config/role/RoleTpltCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"

using namespace engine;

namespace {

// Tags of the parts that are looked up again when a cell is reused; parts that never change carry
// none.
enum CellTag { kLevel = 1000, kName = 1001, kPortrait = 1002, kOfflineMask = 1003, kSelection = 1004, kInCopy = 1005 };

// Half the width of kViewSize, 150.
constexpr float kCentre = 75;
constexpr Point kPortraitPlace{72, 35};
constexpr float kFrameScale = 0.8f;
constexpr Color kOnline{255, 255, 255};
constexpr Color kOffline{112, 112, 112};

// The anchor is the middle of the lower edge, so place gives the sprite's foot and a larger scale
// grows it upwards and sideways.
Sprite& addBottomSprite(Node& cell, const std::string& image, Point place, float scale = 1, int tag = kNoTag) {
  Sprite& sprite = addSprite(cell, image, place);
  sprite.setAnchorPoint({0.5f, 0});
  sprite.setScale(scale);
  if (tag != kNoTag) sprite.setTag(tag);
  return sprite;
}

std::string portraitOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  // A template without a row shows the bare frame in place of a head.
  return tplt ? tplt->headimage : "MainUI_Player_Frame.png";
}

/// Online, in a scene that is not a town.
bool isInCopy(const tableViewData& row) {
  const SceneCfgDef* scene = SceneCfg::getCfg(row.sceneId);
  return row.online && scene && scene->getSceneType() != SceneType::Town;
}

}  // namespace

RoleInforTableView::RoleInforTableView(Kind kind, std::function<bool()> isPanelHidden,
                                       std::function<void(const tableViewData&)> touched,
                                       std::function<void()> scrolled)
    : mKind(kind),
      mIsPanelHidden(std::move(isPanelHidden)),
      mTouched(std::move(touched)),
      mScrolled(std::move(scrolled)) {}

// In a window of 1280 by 720 this is {1340, 60}: 60 past the right edge, and centred in height
// because the view is 600 high.
Point RoleInforTableView::basePoint() const { return {World::getWidth() + 60, World::getHeight() * 0.5f - 300}; }

void RoleInforTableView::Init() {
  mTableView = make<TableView>(this, kViewSize);
  mTableView->setDelegate(this);
  // Before the HUD's buttons, which the panel covers.
  mTableView->setTouchPriority(kModalPriority);
  mTableView->setSwallowsTouches(true);
  mTableView->setAnchorPoint({0, 0});
  // Asked anew for each table, since the panel may have moved since the last one. A shown panel's
  // table ends flush with the window: 1340 - 210 = 1130, and 1130 + 150 = 1280.
  mTableView->setPosition(mIsPanelHidden() ? basePoint() : basePoint() - Point(kPanelWidth, 0));
  addChild(mTableView);
}

void RoleInforTableView::reload() {
  if (mTableView) mTableView->reloadData();
}

// Offline rows go to the end and online ones to the front, so with A online and B offline, a new
// online C gives C, A, B. This can push a robot off the front, hence robotDataPrority afterwards.
void RoleInforTableView::placeByState(tableViewData row) {
  if (mKind == kNearby || !row.online) {
    mRows.push_back(std::move(row));
  } else {
    mRows.insert(mRows.begin(), std::move(row));
  }
}

void RoleInforTableView::addData(tableViewData row) {
  placeByState(std::move(row));
  // One row means the list was empty and so had no table. The table has to exist before the reload
  // below.
  if (mRows.size() == 1) Init();
  robotDataPrority();
  reload();
}

void RoleInforTableView::robotDataPrority() {
  if (mKind != kFriends || mRows.size() < 2) return;
  const auto robot = std::find_if(mRows.begin(), mRows.end(), [](const tableViewData& row) { return row.robot; });
  // Moves the first robot to the front and keeps the order of the rest: A, B, robot, C becomes
  // robot, A, B, C.
  if (robot != mRows.end()) std::rotate(mRows.begin(), robot, robot + 1);
}

// Takes the row out and places it again, because a new online state may change its position. The
// argument must not be a row found through find(): the old row is erased before the argument is
// read again.
void RoleInforTableView::refreshData(const tableViewData& row) {
  const auto found =
      std::find_if(mRows.begin(), mRows.end(), [&](const auto& each) { return each.roleId == row.roleId; });
  if (found == mRows.end()) return;
  mRows.erase(found);
  placeByState(row);
  robotDataPrority();
  reload();
}

void RoleInforTableView::deleteData(int roleId) {
  const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const auto& each) { return each.roleId == roleId; });
  if (found == mRows.end()) return;
  if (mRows.size() == 1) return deleteAllData();
  mRows.erase(found);
  // The rows behind the removed one move up, so a kept index could mark another player.
  mSelectedIndex = -1;
  reload();
}

void RoleInforTableView::deleteAllData() {
  // The member is cleared before the removal, so hasTable is already false for whatever the
  // removal calls.
  if (mTableView) std::exchange(mTableView, nullptr)->removeFromParent();
  mRows.clear();
  mSelectedIndex = -1;
}

void RoleInforTableView::changeRoleState(int roleId, int sceneId) {
  for (size_t index = 0; index < mRows.size(); ++index) {
    if (mRows[index].roleId != roleId) continue;
    mRows[index].sceneId = sceneId;
    // The scene has no part in the order of rows, so redrawing this one cell, with its mark from
    // isInCopy, is enough.
    if (mTableView) mTableView->updateCellAtIndex(static_cast<int>(index));
  }
}

const tableViewData* RoleInforTableView::find(int roleId) const {
  const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const auto& each) { return each.roleId == roleId; });
  return found == mRows.end() ? nullptr : &*found;
}

void RoleInforTableView::clearSelection() {
  mSelectedIndex = -1;
  reload();
}

TableViewCell* RoleInforTableView::tableCellAtIndex(TableView* table, int index) {
  if (index < 0 || index >= std::ssize(mRows)) return nullptr;
  tableViewData& row = mRows[index];
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const Sprite& frame = addBottomSprite(*cell, "MainUI_Player_Frame.png", {kCentre, 25}, kFrameScale);
    addBottomSprite(*cell, "SkillTrain_IconSelected.png", {kCentre, 18}, 1.1f, kSelection).setVisible(false);
    addBottomSprite(*cell, "MainUI_PlayerFrame_Level.png", {115, 35});
    addLabel(*cell, row.name, 20, {kCentre, 3}, kOnline, {0.5f, 0}).setTag(kName);
    addBottomSprite(*cell, portraitOf(row.templateId), kPortraitPlace, 0.8f, kPortrait);
    // The mask dims the framed head of an offline friend, and nothing around it: as wide as the frame.
    Sprite& mask = addBottomSprite(*cell, "SkillCoolDown.png", {kCentre, 25}, 1, kOfflineMask);
    const float maskWidth = mask.getContentSize().width;
    // A frame box 96 wide and a mask 64 wide give a scale of 1.5. The test above avoids dividing
    // by zero when the image has no width.
    if (maskWidth > 0) mask.setScale(frame.getBoundingBox().size.width / maskWidth);
    addLabel(*cell, std::to_string(row.level), 20, {115, 40}, kOnline, {0.5f, 0}).setTag(kLevel);
    addBottomSprite(*cell, "PetArena_FightIcon.png", kPortraitPlace + Point(40, 60), 1, kInCopy).setVisible(false);
  }
  // Runs for new and reused cells alike. A reused cell still shows its former row, so whatever
  // differs between rows has to be set here, not only at creation.
  const TagAccess parts = under(cell);
  parts.label(kLevel).setString(std::to_string(row.level));
  parts.label(kName).setString(row.name);
  parts.sprite(kPortrait).setImage(portraitOf(row.templateId));
  parts.node(kSelection).setVisible(index == mSelectedIndex);
  const Color shade = row.online ? kOnline : kOffline;
  parts.label(kLevel).setColor(shade);
  parts.label(kName).setColor(shade);
  parts.node(kOfflineMask).setVisible(!row.online);
  parts.node(kInCopy).setVisible(isInCopy(row));
  row.index = index;
  return cell;
}

void RoleInforTableView::tableCellTouched(TableView* table, TableViewCell* cell) {
  const int index = cell->getIndex();
  if (index < 0 || index >= std::ssize(mRows)) return;
  if (mSelectedIndex != -1) {
    // No cell is returned for a row out of view; its mark needs no hiding, since tableCellAtIndex
    // sets it from mSelectedIndex. Clearing the old mark before setting the new one keeps the mark
    // when the same row is touched twice.
    if (TableViewCell* old = table->cellAtIndex(mSelectedIndex)) under(old).node(kSelection).setVisible(false);
  }
  under(cell).node(kSelection).setVisible(true);
  mSelectedIndex = index;
  // Called last, so that the callback may call clearSelection without the index being set again
  // afterwards.
  mTouched(mRows[index]);
}

void RoleInforTableView::scrollViewDidScroll(ScrollView*) {
  // Passes on only movement by touch, not scrolling that the table reports for other reasons.
  if (!mTableView || !mTableView->isTouchMoved()) return;
  mScrolled();
}
