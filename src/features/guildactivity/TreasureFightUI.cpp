/*
 * Draws the treasure fight's lobby: a sideways table of map pages with eight houses each, the
 * player's figures, two countdowns and the rules. The data lives in TreasureFightMgr, and the
 * lobby redraws from it on the manager's events. Entering the screen empties the room list and
 * asks for the first eight; the first page to arrive builds the table, and drawing a cell near the
 * end of the loaded rooms asks for more. A tap on a house or on quick entry sends a request only
 * while IsServerResponse is 0.
 */
#include "features/guildactivity/TreasureFightUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/TreasureFightEvents.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Tag {
  kHeader = 1000,
  kInfo = 1200,
  kPoints = 1201,
  kRank = 1202,
  kGuildPoints = 1203,
  kQuick = 1300,
  kQuickGroup = 1310,
  kQuickMenu = 1311,
  kQuickEnter = 1312,
  kReady = 1313,
  kRevive = 1320,
  kReviveCountdown = 1321,
  kWaiting = 1322,
  kChatMenu = 1500,
  kTime = 3000,
  kTimeLeft = 3001,
  kRules = 4000,
  // In a page cell, for slot i.
  kSlot = 1,
  // A widget's tag is its base plus the slot: slot 3 has button 104, number 204 and picture 404.
  // The bases lie far enough apart for eight slots, and the touch handlers subtract the button's
  // base to get the slot back.
  kHouseButton = 101,
  kNumber = 201,
  kCount = 301,
  kHouse = 401,
  kEmpty = 501,
  kOccupied = 701,
};
enum TextId { kTextNoRank = 66289 };
// The rules are hidden by being moved out of view; their visibility is not changed.
constexpr Point kRulesParking{50000, 5000};
constexpr int kRulesDepth = 150;
constexpr int kRoomViewDepth = 1;
constexpr int kChatDepth = 300;
constexpr Color kFullColor{230, 0, 18};
constexpr Color kMarkedColor{255, 255, 0};
constexpr Color kPressedColor{169, 169, 169};
constexpr unsigned char kEmptyOpacity = 190;
constexpr int kSlots = TreasureFightMgr::kRoomsPerPage;

// Dereferences without a test, so the lobby must not be open or opened while there is no manager.
TreasureFightMgr& fights() { return *TreasureFightMgr::mCurrent; }

}  // namespace

ZORQ_SCREEN(TreasureFightUI, .layout = "GuildTreasureWar.layout", .depth = 120, .mode = ScreenMode::Full);

void showTreasureFightUI() { uiMgr().show<TreasureFightUI>(); }

void closeTreasureFightUI() { uiMgr().close<TreasureFightUI>(); }

bool isTreasureRoomTableShown() {
  const TreasureFightUI* lobby = uiMgr().find<TreasureFightUI>();
  // The table is missing between the clearing of the list and the first page, and the manager
  // drops room notices during that time.
  return lobby && lobby->mRoomView && lobby->mRoomView->hasTable();
}

// The rooms

int TreasureFightView::numberOfCellsInTableView(TableView*) { return fights().getRoomListSize(); }

void TreasureFightView::Init() {
  mRoomTable = make<TableView>(this, kCellSize);
  mRoomTable->setDirection(ScrollDirection::Horizontal);
  mRoomTable->setBounceable(false);
  mRoomTable->setAnchorPoint({0, 0});
  mRoomTable->setPosition({World::getWidth() * 0.5f - 454, World::getHeight() * 0.884f - 434});
  // The delegate has to be set before reloadData, which asks it for the number of cells and for
  // the cells themselves.
  mRoomTable->setDelegate(this);
  addChild(mRoomTable);
  mRoomTable->reloadData();
  Node& frame = addNode(*this, {World::getWidth() * 0.5f, World::getHeight() * 0.884f});
  NineSlice& border = addSlice(frame, "MainUI_mFrame.png", {940, 440}, {0, -229});
  border.setDepth(10);
}

void TreasureFightView::addDatas() {
  // The first page of rooms builds the table, and Init already loads it; later pages redraw the
  // one that is there.
  if (!mRoomTable) return Init();
  reloadRoomData();
}

void TreasureFightView::reloadRoomData() {
  if (!mRoomTable) return;
  // The offset is read before the reload and put back after it, so that the player stays at the
  // place in view when rooms arrive or change.
  const Point offset = mRoomTable->getContentOffset();
  mRoomTable->reloadData();
  mRoomTable->setContentOffset(offset);
}

void TreasureFightView::deleteAllData() {
  // The member is emptied before the table is removed, so it does not point to a removed table,
  // and the next addDatas builds a new one.
  if (mRoomTable) std::exchange(mRoomTable, nullptr)->removeFromParent();
}

void TreasureFightView::scrollViewDidScroll(ScrollView* view) {
  if (view != mRoomTable) return;
  const int rooms = fights().getRoomListVecSize();
  // The furthest the table may be moved left. Up to 7 rooms it does not move; 8 rooms allow 200,
  // and 16 rooms allow (2 - 1) * 910 + 200 = 1110. The extra page is therefore seen in part and
  // cannot be scrolled fully into view.
  const float leftmost = rooms <= 7 ? 0.0f : -static_cast<float>(static_cast<int>((rooms * 0.125 - 1) * 910 + 200));
  if (view->getContentOffset().x < leftmost) view->setContentOffset({leftmost, 0});
}

// Builds the widgets of all eight slots once, without any room's data. The table reuses cells, so
// what depends on a room is set in tableCellAtIndex.
TableViewCell* TreasureFightView::makeCell() {
  auto* cell = make<TableViewCell>();
  NineSlice& map = addSlice(*cell, "GuideWar_map.png", {914, 415}, {455, 207.5f});
  map.setDepth(-10);
  for (int slot = 0; slot < kSlots; ++slot) {
    const Point place = fights().findRoomPos(slot);
    Node& house = addNode(*cell, place, kSlot + slot);
    // Depths run from 0 down to -7, which draws later slots behind earlier ones and keeps them all
    // above the map at -10.
    house.setDepth(-slot);
    CItemButton* button = CItemButton::create("Transparent.png", "0", "Helvetica-Bold", 20);
    button->setAnchorPoint({0.5f, 0});
    button->setScale(1.87f, 2.22f);
    button->setPosition({0, -30});
    button->setTag(kHouseButton + slot);
    button->addHandler(ControlEvent::TouchDown, {this, &TreasureFightView::onDescAwardTouchDownClicked});
    button->addHandler(ControlEvent::DragInside, {this, &TreasureFightView::onDescAwardDragInsideClicked});
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &TreasureFightView::onDescAwardTouchUpOutsideClicked});
    button->addHandler(ControlEvent::TouchUpInside, {this, &TreasureFightView::onDescAwardTouchUpInsideClicked},
                       "onTreasureHouseClicked");
    house.addChild(button);
    Label& number = outline(addLabel(house, " ", 22, {-23, -35}));
    number.setTag(kNumber + slot);
    Label& count = outline(addLabel(house, " ", 22, {20, -35}));
    count.setTag(kCount + slot);
    count.setDepth(10);
    Sprite& picture = addSprite(house, "House_1.png", {0, -30});
    picture.setAnchorPoint({0.5f, 0});
    picture.setTag(kHouse + slot);
    // The house sits at the slot's place, so minus that height puts the foot of this cover at the
    // bottom of the cell for every slot.
    Sprite& empty = addSprite(house, "WhiteBlock.png", {0, -place.y});
    empty.setScale(0.65f, 1);
    empty.setAnchorPoint({0.5f, 0});
    empty.setOpacity(kEmptyOpacity);
    empty.setDepth(100);
    empty.setVisible(false);
    empty.setTag(kEmpty + slot);
    addSprite(house, "House_news.png", {0, -35}).setTag(kOccupied + slot);
  }
  return cell;
}

TableViewCell* TreasureFightView::tableCellAtIndex(TableView* table, int index) {
  TreasureFightMgr& manager = fights();
  const int loaded = manager.getRoomListVecSize();
  // Pages that hold rooms, without the extra one: 9 rooms give 2, so index 2 gets an empty list
  // and draws eight empty slots.
  const int pages = loaded / kSlots + (loaded % kSlots != 0 ? 1 : 0);
  const std::vector<TreasureFightRoomInfo> rooms =
      index < pages ? manager.getRoomInfoByCellIndex(index) : std::vector<TreasureFightRoomInfo>{};
  // The page that holds the last room loaded, or one past it, asks for the next eight; a repeat is dropped.
  if (manager.IsGetall != 1 && loaded > 0 && (index + 1) * kSlots > loaded - 1) {
    // With 16 rooms loaded, page 0 compares 8 with 15 and asks for nothing, while page 1 compares
    // 16 with 15 and asks for 16 to 23.
    manager.reqGetTreasureFightCopyData(loaded, loaded + kSlots - 1);
  }
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = makeCell();
  for (int slot = 0; slot < kSlots; ++slot) {
    const TagAccess house = under(cell->getChildByTag(kSlot + slot));
    Label& number = house.label(kNumber + slot);
    Label& count = house.label(kCount + slot);
    auto* button = house.find<Control>(kHouseButton + slot);
    // A reused cell still shows its former page, so visibility and the button are set for present
    // and absent slots alike. An absent slot keeps its old texts, but they are hidden.
    const bool present = slot < static_cast<int>(rooms.size());
    if (button) button->setEnabled(present);
    number.setVisible(present);
    count.setVisible(present);
    house.node(kEmpty + slot).setVisible(!present);
    house.node(kOccupied + slot).setVisible(present);
    if (!present) continue;
    const TreasureFightRoomInfo& room = rooms[slot];
    number.setString(room.roomNumber != 0 ? Utils::makeStr("%d", room.roomNumber) : " ");
    if (room.maxPlayers != 0) {
      count.setString(Utils::makeStr("%d/%d", room.players, room.maxPlayers));
      // A full room is tested first, so with 8 of 8 players it is red even when its marker would
      // make it yellow.
      count.setColor(room.players == room.maxPlayers ? kFullColor : room.marker == 1 ? kMarkedColor : color::kWhite);
    } else {
      count.setString(" ");
    }
    house.sprite(kHouse + slot).setImage(manager.findRoomImg(room.houseKind));
  }
  return cell;
}

void TreasureFightView::onDescAwardTouchDownClicked(Node* button) {
  if (auto* lobby = dynamic_cast<TreasureFightUI*>(getParent())) lobby->hideRules();
  if (button && button->getParent()) {
    // The picture is a sibling of the button with the same slot in its tag: button 104 leads to
    // 401 + 104 - 101 = 404.
    if (Node* house = button->getParent()->getChildByTag(kHouse + button->getTag() - kHouseButton)) {
      house->setColor(kPressedColor);
    }
  }
}

void TreasureFightView::onDescAwardDragInsideClicked(Node* button) {
  mDragged = true;
  onDescAwardTouchUpOutsideClicked(button);
  // The shared handler above clears the flag, so it is set again after the call. A release that
  // follows then counts as the end of a drag and enters no room.
  mDragged = true;
}

void TreasureFightView::onDescAwardTouchUpOutsideClicked(Node* button) {
  mDragged = false;
  if (button && button->getParent()) {
    if (Node* house = button->getParent()->getChildByTag(kHouse + button->getTag() - kHouseButton)) {
      house->setColor(color::kWhite);
    }
  }
}

void TreasureFightView::onDescAwardTouchUpInsideClicked(Node* button) {
  // Reading the flag also clears it, so a drag swallows one release and the next tap works. The
  // drag handler has already given the house its normal colour.
  if (std::exchange(mDragged, false) || !button || !button->getParent()) return;
  const int slot = button->getTag() - kHouseButton;
  if (Node* house = button->getParent()->getChildByTag(kHouse + slot)) house->setColor(color::kWhite);
  // The button's parent is the house and the house's parent is the cell, as makeCell nests them;
  // another nesting there would end the tap here.
  const auto* cell = dynamic_cast<TableViewCell*>(button->getParent()->getParent());
  if (!cell) return;
  // The cell's index gives the page: slot 3 of cell 2 is room 2 * 8 + 3 = 19 of the list. The room
  // is read from the list at the moment of the tap, not remembered by the cell.
  const TreasureFightRoomInfo room = fights().getRoomInfoByIndex(cell->getIndex() * kSlots + slot);
  if (room.roomId != 0 && fights().IsServerResponse == 0) fights().reqEnterTreasureFightCopy(room.roomId);
}

// The lobby

TreasureFightUI::TreasureFightUI() {
  on("onMenuItemCloseClicked", &TreasureFightUI::onMenuItemCloseClick);
  on("onMenuItemQuickEnterClicked", &TreasureFightUI::onMenuItemQuickEnterClick);
  on("onMenuItemChartClicked", &TreasureFightUI::onMenuItemChatClick);
  on("onMenuItemOpenRuleClicked", &TreasureFightUI::onMenuItemOpenRuleClicked);
  on("onMenuItemCloseRuleClicked", [this] { hideRules(); });
  closesPopUps({"onMenuItemCloseRuleClicked"});
  // Made here but added to the lobby only in initRoomViews, so the event handlers below have a
  // view to work with from the start.
  mRoomView = make<TreasureFightView>();
  mHeard.on<TreasureRoomsAdded>([this](const TreasureRoomsAdded& rooms) { addRoomDatas(rooms.first, rooms.count); });
  mHeard.on<TreasureRoomsChanged>([this](const TreasureRoomsChanged&) {
    if (mRoomView && mRoomView->hasTable()) mRoomView->reloadRoomData();
  });
  mHeard.on<TreasureRoomsCleared>([this](const TreasureRoomsCleared&) { deleteAllDatas(); });
  mHeard.on<TreasureFightInfoChanged>([this](const TreasureFightInfoChanged&) { setInfoData(); });
}

void TreasureFightUI::onEnter() {
  UILayer::onEnter();
  // Moves the town's HUD out of the way; onMenuItemCloseClick moves it back, so the two calls
  // belong together.
  uiMgr().moveTownHud({4000, 4000});
  initRoomViews();
  setInfoData();
  setChatingMenuOrder();
  hideRules();
  schedule(&TreasureFightUI::setResurgenceState, 1);
  schedule(&TreasureFightUI::setRemainActTimes, 1);
}

void TreasureFightUI::initRoomViews() {
  // Over the layout's window, under its rules.
  if (!mRoomView->getParent()) addChild(mRoomView, kRoomViewDepth);
  // The list is emptied before the request because an answer is accepted only if it starts at the
  // list's length, here 0. Clearing also publishes the event that removes an old table.
  fights().clearRoomData();
  fights().reqGetTreasureFightCopyData(0, kSlots - 1);
}

// The range is not needed: the view builds its table or reloads the whole of it.
void TreasureFightUI::addRoomDatas(int /*from*/, int /*count*/) { mRoomView->addDatas(); }

void TreasureFightUI::deleteAllDatas() { mRoomView->deleteAllData(); }

void TreasureFightUI::setInfoData() {
  const TreasureFightMgr& manager = fights();
  // Rank 0 means that there is none, and a text is shown in place of the number.
  label(kHeader, kInfo, kRank)
      .setString(manager.Rank == 0 ? localText(kTextNoRank) : Utils::makeStr("%d", manager.Rank));
  label(kHeader, kInfo, kPoints).setString(Utils::makeStr("%d", manager.CurPoint));
  label(kHeader, kInfo, kGuildPoints).setString(Utils::makeStr("%d", manager.GuildPoint));
}

void TreasureFightUI::setChatingMenuOrder() { node(kChatMenu).setDepth(kChatDepth); }

void TreasureFightUI::setResurgenceState(float) {
  TreasureFightMgr& manager = fights();
  // Each tick takes one second off the manager's value. From 5 the label shows 4s, 3s, 2s and 1s,
  // and the fifth tick enables quick entry. A value of 0 on entering gets there at the first tick.
  const int left = manager.ResurgenceTime - 1;
  MenuItem& quick = menuItem(kHeader, kQuick, kQuickGroup, kQuickMenu, kQuickEnter);
  Label& countdown = label(kHeader, kQuick, kRevive, kReviveCountdown);
  if (left > 0) {
    manager.ResurgenceTime = left;
    quick.setEnabled(false);
    node(kHeader, kQuick, kQuickGroup, kReady).setVisible(false);
    node(kHeader, kQuick, kRevive, kWaiting).setVisible(true);
    countdown.setVisible(true);
    countdown.setString(Utils::makeStr("%ds", left));
    return;
  }
  quick.setEnabled(true);
  manager.ResurgenceTime = 0;
  node(kHeader, kQuick, kQuickGroup, kReady).setVisible(true);
  node(kHeader, kQuick, kRevive, kWaiting).setVisible(false);
  countdown.setVisible(false);
  // Once the wait is over the timer stops itself; onEnter is what starts it again.
  unschedule(&TreasureFightUI::setResurgenceState);
}

std::string TreasureFightUI::freshTime(int seconds) {
  // Minutes within the hour, then seconds: 754 gives 12:34.
  return Utils::makeStr("%02d:%02d", seconds % 86400 % 3600 / 60, seconds % 60);
}

void TreasureFightUI::setRemainActTimes(float) {
  TreasureFightMgr& manager = fights();
  const int left = manager.mActivitySeconds - 1;
  // The timer ends when 1 second or less is held, before the value or the label is written again.
  if (left <= 0) return unschedule(&TreasureFightUI::setRemainActTimes);
  manager.mActivitySeconds = left;
  label(kTime, kTimeLeft).setString(freshTime(left));
}

void TreasureFightUI::hideRules() { node(kRules).setPosition(kRulesParking); }

void TreasureFightUI::onMenuItemCloseClick() {
  // Tells the server that the lobby is left; its answer needs no work, so the screen closes
  // without waiting for it.
  fights().reqLeaveTreasureFightActUI();
  close(true);
  uiMgr().moveTownHud({});
  closeChatingDialog();
}

void TreasureFightUI::onMenuItemQuickEnterClick() {
  hideRules();
  // The same guard as for a tap on a house, so a quick entry and a direct one cannot be under way
  // together.
  if (fights().IsServerResponse == 0) fights().reqQuickEnterTreasureFightCopy();
}

void TreasureFightUI::onMenuItemChatClick() {
  showChartingDialog();
  hideRules();
}

void TreasureFightUI::onMenuItemOpenRuleClicked() {
  Node& rules = node(kRules);
  rules.setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  // Lifts the rules over the room view, which lies at depth 1.
  rules.setDepth(kRulesDepth);
}
