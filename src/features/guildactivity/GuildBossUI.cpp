/*
 * Shows the guild boss with its level, experience and rewards, and lets the player feed it with
 * items or diamonds. The screen owns the slots of chosen items and the boss's experience, from
 * which figures() derives what all three views display; the bag inside the scroll view owns a
 * working copy of the item groups. Choosing an item moves one piece from that copy into a slot,
 * and nothing reaches the server until a feed button sends the request. When the feeding is
 * confirmed, or the item view is closed, the slots are emptied and the copy is read again from the
 * backpack. Views that are not in use are parked out of sight, not destroyed, so their labels can
 * be written at any time.
 */
#include "features/guildactivity/GuildBossUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/Tips.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/bag/Bag.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/worldboss/WorldBoss.h"
#include "graph/Kit.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags by which the layout's nodes are found. Lookups with two tags go through the parent view
// first, so a child's tag needs to be unique only within its view. kFirstSlotPlace is a base: the
// place of slot 2 has the tag 2302.
enum Tag {
  kMainView = 1000,
  kBossName = 1001,
  kBossLevel = 1002,
  kBossExp = 1003,
  kOpeningTime = 1005,
  kFortune = 1006,
  kConstruction = 1007,
  kPicture = 1101,
  kBarPlace = 1102,
  kItemView = 2000,
  kItemLevel = 2001,
  kItemExp = 2002,
  kItemContribution = 2003,
  kItemFeedingsLeft = 2004,
  kGain = 2005,
  kGainToo = 2006,
  kFirstSlotPlace = 2300,
  kItemTips = 6000,
  kTouchMark = 7000,
  kDiamondPanel = 3000,
  kPanelLevel = 3001,
  kPanelExp = 3002,
  kPanelContribution = 3003,
  kPanelDiamonds = 3004,
  kPanelGain = 3005,
  kPanelGainToo = 3006,
  kPanelPrice = 3007,
  // The tips, on the screen and in the bag alike.
  kTipName = 1801,
  kTipExp = 1803,
  kTipLine = 1812,
  kTipLineToo = 1813,
  kTipBlank = 1814,
  // The bag.
  kLastColumnMarker = 1100,
  kColumnMarker = 1200,
  kRowMarker = 1300,
  kPageMarker = 1400,
  kBagSelection = 1600,
  kBagPanel = 1800,
  kBagTips = 5000,
  kTipSize = 1810,
};
enum TextId {
  kTextFed = 40332,
  kTextThreeChosen = 11900,
  kTextFeedingClosed = 11902,
  kTextPaidFeedingClosed = 11903,
  kTextNoneChosen = 11904,
  kTextUnknownItem = 11905,
};
// The values travel in the request's `paid` field, so they must stay as the server knows them.
enum FeedKind { kWithItems = 0, kWithDiamonds = 1 };
constexpr int kGuildBossActivity = 41;
constexpr int kTipsDepth = 130;
// Tips and the touch mark are hidden by moving them here; showing them again is just a matter of
// setting a position.
constexpr Point kParking{3000, 3000};
constexpr float kTipsBelow = 180;
constexpr float kTipsLower = 15;
/// The kinds of item that a boss eats, in the order the bag lists them.
constexpr int kFeedTypes[] = {5, 3, 6, 9, 8, 25};
// The feed types without the stone type. Materials are described by their own text, stones by the
// property they give, so the tips need to tell them apart.
constexpr int kMaterialTypes[] = {3, 6, 8, 9, 25};
constexpr int kStoneType = 5;

const MainRole* role() { return World::mMainRole; }
int contribution() { return role() ? role()->mGuildContribution : 0; }
// There is no null test here, so this may be called only while the guild's player manager exists.
const GuildPlayerData& player() { return GuildPlayerMgr::mCurrent->mData; }

bool isMaterial(int type) {
  return std::find(std::begin(kMaterialTypes), std::end(kMaterialTypes), type) != std::end(kMaterialTypes);
}

// The guild's level caps the level of its boss; without a row for that level the cap is 0.
int topBossLevel() {
  const GuildLvlDef* row = GuildCfgMgr::getGuildLvlDef(GuildRoomMgr::mCurrent->guildLevel());
  return row ? row->maxbosslvl : 0;
}

/// What the tips of an item say: its name and the experience it gives, and two lines of its description.
void fillTips(const TagAccess& tips, const ItemCfgDef& item, bool material) {
  tips.label(kTipName).setString(item.ReadStr("name"));
  tips.label(kTipExp).setString(Utils::makeStr("%d", item.ReadInt("add_bossexp")));
  if (material) {
    // The description is cut at each "*". With "a*b" the upper label tag gets "b" and the second
    // gets "a"; a text without a "*" goes whole to the first and leaves the second blank.
    std::vector<std::string> parts;
    for (const std::string& part : StringTokenizer(item.ReadStr("desc"), "*")) parts.push_back(part);
    tips.label(kTipLine).setString(parts.empty() ? " " : parts.size() >= 2 ? parts[1] : parts[0]);
    tips.label(kTipLineToo).setString(parts.size() >= 2 ? parts[0] : " ");
  } else {
    std::string name, value;
    BagTools::getStoneProperty(item, name, value);
    tips.label(kTipLine).setString(Utils::makeStr("%s+%s", name, value));
    tips.label(kTipLineToo).setString(item.shownDesc());
  }
  tips.label(kTipBlank).setString(" ");
}

}  // namespace

ZORQ_SCREEN(GuildBossUI, .layout = "GuildBoss.layout", .depth = 255, .mode = ScreenMode::Full);
ZORQ_LAYOUT_CLASS(GuildBossUIContainer);

void showGuildBossUI() { uiMgr().show<GuildBossUI>(); }

// The feeding bag

GuildBossUIContainer::GuildBossUIContainer() { setTouchEnabled(true); }

// The chain is container, scroll view, screen. The casts are unchecked, so this is valid only
// while the container hangs in that chain.
GuildBossUI& GuildBossUIContainer::screen() const { return static_cast<GuildBossUI&>(*view()->getParent()); }

ScrollView* GuildBossUIContainer::view() const { return static_cast<ScrollView*>(getParent()); }

void GuildBossUIContainer::onEnter() {
  // The grid is built on the first entry only; a later entry would otherwise add a second set of
  // cell sprites.
  if (!std::exchange(mBuilt, true)) buildGrid();
  UILayer::onEnter();
  // The subscription lasts from onEnter to onExit, so a bag change cannot reach a container that
  // has left the scene. The direct call after it fills the bag for the first time, without waiting
  // for an event.
  mHeard.onAny<BagLoaded, BagChanged>([this] { LoadBagItems(); });
  LoadBagItems();
}

void GuildBossUIContainer::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

// Returning false leaves the touch unclaimed: this layer uses it just to put the tips away.
bool GuildBossUIContainer::onTouchBegan(const Touch&) {
  onTipsHide();
  return false;
}

void GuildBossUIContainer::buildGrid() {
  node(kBagPanel).setDepth(1);
  const Point last = node(kLastColumnMarker).getPosition();
  // The spacing is measured from marker nodes in the layout, so moving a marker there reshapes the
  // grid without a change here.
  const int rowStep = static_cast<int>(last.y - node(kRowMarker).getPositionY());
  const int columnStep = static_cast<int>(last.x - node(kColumnMarker).getPositionX());
  const int pageStep = static_cast<int>(node(kPageMarker).getPositionX() - last.x);
  for (int row = 0; row < 4; ++row) {
    // The reference marker stands in the fifth column of the first page, so the first column lies
    // four steps to its left.
    float x = last.x - 4.0f * static_cast<float>(columnStep);
    for (int column = 0; column < kPages * 5; ++column) {
      // Crossing to a new page takes the page step, measured from the fifth column to the next
      // page's first, in place of the column step.
      if (column > 0) x += static_cast<float>(column % 5 == 0 ? pageStep : columnStep);
      const Point place{x, last.y - static_cast<float>(row * rowStep)};
      // Cell i of the list stands on page i / 20, row (i mod 20) / 5 and column i / 20 * 5 + i mod 5.
      const int page = column / 5;
      // Cells are drawn row by row across all pages but numbered page by page: row 2, column 7 is
      // page 1, so its index is 20 + 10 + 2 = 32.
      mPositions[page * kPerPage + row * 5 + column % 5] = place;
      addSprite(*this, "BagGrid.png", place);
    }
  }
}

void GuildBossUIContainer::removeButtons() {
  for (int index = 0; index < kCells; ++index) removeChildByTag(kFirstButtonTag + index);
}

// Reads the groups anew from the backpack, which undoes whatever chooseItem and unchoosItem
// changed in them. To redraw the changed groups as they are, use ReLoadBagItems.
void GuildBossUIContainer::LoadBagItems() {
  removeButtons();
  mGroups.clear();
  if (const MainRole* hero = role()) {
    for (const int type : kFeedTypes) hero->mBackBag->GetTypeItems(type, mGroups);
  }
  drawButtons();
}

void GuildBossUIContainer::ReLoadBagItems() {
  removeButtons();
  drawButtons();
}

void GuildBossUIContainer::drawButtons() {
  // Groups beyond the last cell stay in mGroups but get no button, as there is no place for them.
  const int shown = std::min(static_cast<int>(mGroups.size()), kCells);
  for (int index = 0; index < shown; ++index) {
    CItemButton* button = CItemButton::create(mGroups[index].itemId, mGroups[index].count, "Helvetica-Bold", 20);
    button->addHandler(ControlEvent::DragInside, {this, &GuildBossUIContainer::onCellDragInside});
    button->addHandler(ControlEvent::TouchUpInside, {this, &GuildBossUIContainer::onCellTouchUpInside},
                       "onBossBagItemClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &GuildBossUIContainer::onCellTouchUpOutside});
    button->setPosition(mPositions[index]);
    // The tag carries the index into mGroups, so the buttons must be redrawn after each insertion
    // or removal there, or a touch would pick the wrong item.
    button->setTag(kFirstButtonTag + index);
    addChild(button);
  }
}

void GuildBossUIContainer::snap() {
  int page = 0;
  PageSnap::adjustScrollView(view(), kPages, &page);
  screen().setscrollSpritePostion(page);
}

void GuildBossUIContainer::onCellTouchUpOutside() {
  snap();
  mDragging = false;
}

// Ends a touch on a cell: the view settles on a page first, and only then is it decided whether
// the touch selects the item.
void GuildBossUIContainer::onCellTouchUpInside(Node* button) {
  onTipsHide();
  int page = 0;
  PageSnap::adjustScrollView(view(), kPages, &page);
  screen().setscrollSpritePostion(page);
  // A touch that dragged the view has done its work by turning the page and selects nothing. The
  // exchange also clears the flag for the next touch.
  if (std::exchange(mDragging, false) || !button) return;
  const int index = button->getTag() - kFirstButtonTag;
  // After settling, the touched button may belong to a page that is no longer shown; its tips
  // would then appear out of view.
  if (index < 0 || index >= static_cast<int>(mGroups.size()) || pageOf(index) != page) return;
  node(kBagSelection).setPosition(button->getPosition());
  const ItemCfgDef* item = ItemCfg::getCfg(mGroups[index].itemId);
  if (!item) return failTip(kTextUnknownItem);
  // onTipsHide resets the index but not this id, so the choose button still knows its item if the
  // tips were put away in between.
  mSelectedItemId = mGroups[index].itemId;
  mSelectedIndex = index;
  const int type = item->ReadInt("type");
  if (!isMaterial(type) && type != kStoneType) return;
  setMaterialShow(*item, isMaterial(type));
  Node& tips = node(kBagTips);
  const Size size = node(kBagTips, kTipSize).getContentSize();
  // The tips open towards the middle of the page. Index 33 is row 13 / 5 = 2 and column 3, so they
  // are shifted up and to the left; rows 0 and 1 shift down, columns 0 to 2 shift right.
  const int row = index % kPerPage / 5;
  const int column = index % 5;
  const float dy = row < 2 ? -size.height / 2 : size.height / 2;
  const float dx = column < 3 ? size.width / 2 : -size.width / 2;
  tips.setPosition(button->getPosition() + Point{dx, dy - kTipsLower});
  tips.setDepth(1);
}

void GuildBossUIContainer::onTipsHide() {
  park(node(kBagTips));
  park(node(kBagSelection));
  mSelectedIndex = -1;
  // The screen is reached only when both parents exist, because screen() follows them unchecked.
  if (getParent() && view()->getParent()) screen().hideTipsNode();
}

void GuildBossUIContainer::setMaterialShow(const ItemCfgDef& item, bool material) {
  fillTips(under(node(kBagTips)), item, material);
}

void GuildBossUIContainer::onMenuItemChooseClicked() {
  const int itemId = mSelectedItemId;
  screen().chooseItem(itemId);
}

// The screen

GuildBossUI::GuildBossUI() {
  // The names must match those the layout gives its buttons, since that is how a button finds its
  // handler.
  on("onMenuItemUnChooseClicked", &GuildBossUI::onMenuItemUnChooseClicked);
  on("onMenuItemCloseClicked", &GuildBossUI::onMenuItemCloseClicked);
  on("onMenuItemFeedClicked", &GuildBossUI::onMenuItemFeedClicked);
  on("onMenuItemFightBossClicked", &GuildBossUI::onMenuItemFightBossClicked);
  on("onMenuItemRmbFeedClick", &GuildBossUI::onMenuItemRmbFeedClicked);
  on("onMenuFeedByItemClicked", &GuildBossUI::FeedByItem);
  on("onRmbFeedClose", &GuildBossUI::onFeedRmbCloseClicked);
  on("onRmbFeed", &GuildBossUI::FeedByRMB);
  // The choose button lies in the bag, which the layout builds as a part of this screen.
  on("onMenuItemChooseClicked", [this] {
    if (GuildBossUIContainer* holder = bag()) holder->onMenuItemChooseClicked();
  });
  bind("mScrollView", mScrollView);
  bind("mPage1Sprite", mPage1Sprite);
  bind("mPage2Sprite", mPage2Sprite);
  bind("mShowSprite", mShowSprite);
  closesPopUps({"onRmbFeedClose"});
  takeAllTouches(1);
}

// Draws the screen with the experience at hand, while the requests sent here bring newer figures.
// initControl comes early because it records the places that paging and the item view rely on.
void GuildBossUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  initControl();
  mItemView = false;
  park(node(kItemView));
  park(node(kDiamondPanel));
  showGain();
  Tcp::send(req_guild_boss_exp());
  const ActivityCfgDef* activity = ActivityCfg::getGuildActivityData(kGuildBossActivity);
  label(kMainView, kOpeningTime).setString(activity ? activity->time_info : " ");
  GuildRoomMgr::reqGuildInfo();
  GuildPlayerMgr::reqGuildDetail();
  // The bar outlives a single entry, so it is made once. It must exist before initBoss, which sets
  // its percentage.
  if (!mBar)
    mBar = UIMgr::createCProgressTimer("ExpProgress", node(kMainView, kBarPlace).getPosition(), &node(kMainView));
  initBoss();
}

void GuildBossUI::initControl() {
  // The two page sprites mark the indicator's first place and the distance to the next. They stay
  // put themselves; only mShowSprite moves.
  mPage1Place = mPage1Sprite->getPosition();
  mPageStep = mPage2Sprite->getPositionX() - mPage1Place.x;
  mScrollHome = {World::getWidth() * 0.5f - 420, World::getHeight() * 0.884f - 521};
  // The bag stays in its place, hidden until the item view shows: a view that scrolls clips to where it stands.
  mScrollView->setVisible(false);
  node(kItemTips).setDepth(kTipsDepth);
  hideTipsNode();
}

// Null when there is no scroll view or its container is of another class, so callers test the
// result.
GuildBossUIContainer* GuildBossUI::bag() const {
  return mScrollView ? dynamic_cast<GuildBossUIContainer*>(mScrollView->getContainer()) : nullptr;
}

// Gives the three numbers the views share. Below the top level the threshold is the experience of
// the next level; at the top it is that level's own figure. A missing row leaves it 0.
void GuildBossUI::figures(int& level, int& top, int& threshold) const {
  level = calGuildBossLevel(mBossExp);
  top = topBossLevel();
  threshold = 0;
  if (level == top) {
    if (const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlExp(top)) threshold = row->boss_exp;
  } else if (const GuildBossLvlDef* next = GuildCfgMgr::getGuildBossUpLvlMaxExp(mBossExp)) {
    threshold = next->boss_exp;
  }
}

// Having the top level is not enough: the experience must also have reached the top row's figure,
// so a boss at the top with 900 of 1000 can still gain.
bool GuildBossUI::atTop() const {
  int level = 0, top = 0, threshold = 0;
  figures(level, top, threshold);
  return level == top && mBossExp >= threshold;
}

void GuildBossUI::ackBossExp(int exp) {
  mBossExp = exp;
  initBoss();
}

void GuildBossUI::initBoss() {
  int level = 0, top = 0, threshold = 0;
  figures(level, top, threshold);
  label(kMainView, kBossLevel).setString(Utils::makeStr("%d / %d", level, top));
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlDef(mBossExp);
  // Without a row for this experience, the name, picture, bar and rewards keep what they showed
  // before; the level is already written.
  if (!row) return;
  const MonsterCfgDef* monster = MonsterCfg::getCfg(row->boss_id);
  label(kMainView, kBossName).setString(monster ? monster->name : " ");
  if (monster) sprite(kMainView, kPicture).setImage(monster->monsterImg);
  // A boss above the cap, as when the guild's level allows less than it has reached, leaves the
  // bar and its text untouched.
  if (level <= top) {
    if (mBar) {
      // 150 of 600 gives 25 percent, and 900 of 600 is held at 100. A threshold of 0 shows a full
      // bar and avoids the division.
      mBar->setPercentage(threshold > 0 ? std::min(100.0f, 100.0f * mBossExp / threshold) : 100.0f);
      mBar->setDepth(kTipsDepth);
    }
    label(kMainView, kBossExp).setString(Utils::makeStr("%d/%d", mBossExp, threshold));
  }
  label(kMainView, kFortune).setString(Utils::makeStr("%d", row->fortune_award));
  label(kMainView, kConstruction).setString(Utils::makeStr("%d", row->construction_award));
}

void GuildBossUI::initBossFeedItemUiData() {
  int level = 0, top = 0, threshold = 0;
  figures(level, top, threshold);
  label(kItemView, kItemLevel).setString(Utils::makeStr("%d / %d", level, top));
  label(kItemView, kItemExp).setString(Utils::makeStr("%d / %d", mBossExp, threshold));
  label(kItemView, kItemContribution).setString(Utils::makeStr("%d", contribution()));
  // The feedings allowed come from the row numbered by the guild's level, not by the boss's.
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlExp(GuildRoomMgr::mCurrent->guildLevel());
  const int allowed = row ? row->ItemTrainBossNum : 0;
  label(kItemView, kItemFeedingsLeft)
      .setString(Utils::makeStr("%d", saturatedDifference(allowed, player().itemFeedings)));
}

void GuildBossUI::initBossRmbFeedUiData() {
  int level = 0, top = 0, threshold = 0;
  figures(level, top, threshold);
  const int paid = player().paidTrainings;
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlDef(mBossExp);
  // An experience that matches no row is priced by the row of level 1. FeedByRMB falls back in the
  // same way, so the price shown is the price sent.
  if (!row) row = GuildCfgMgr::getGuildBossLvlExp(1);
  label(kDiamondPanel, kPanelLevel).setString(Utils::makeStr("%d/%d", level, top));
  label(kDiamondPanel, kPanelExp).setString(Utils::makeStr(level == top ? "%d / %d" : "%d/%d", mBossExp, threshold));
  label(kDiamondPanel, kPanelContribution).setString(Utils::makeStr("%d", contribution()));
  label(kDiamondPanel, kPanelDiamonds).setString(Utils::makeStr("%d", role() ? role()->getRmb() : 0));
  // Price and gain both depend on how many paid trainings the player has already had, so the panel
  // has to be rewritten after each one.
  label(kDiamondPanel, kPanelPrice).setString(Utils::makeStr("%d", row ? row->rmbTrainNeedRmb(paid) : 0));
  const std::string gain = Utils::makeStr("+%d", row ? row->rmbTrainAddBossExp(paid) : 0);
  label(kDiamondPanel, kPanelGain).setString(atTop() ? " " : gain);
  label(kDiamondPanel, kPanelGainToo).setString(gain);
}

// Adds up the experience of the used slots: items of 50, 50 and 120 give 220. An item without a
// configuration row adds nothing.
int GuildBossUI::calculateUpGrade() const {
  int gain = 0;
  for (const Slot& slot : mSlots) {
    if (!slot.used) continue;
    if (const ItemCfgDef* item = ItemCfg::getCfg(slot.itemId)) gain += item->ReadInt("add_bossexp");
  }
  return gain;
}

void GuildBossUI::showGain() {
  const std::string gain = Utils::makeStr("+%d", calculateUpGrade());
  label(kItemView, kGain).setString(atTop() ? " " : gain);
  label(kItemView, kGainToo).setString(gain);
  // With no item chosen both labels are hidden, so "+0" does not appear.
  for (const int tag : {kGain, kGainToo}) node(kItemView, tag).setVisible(mChosen > 0);
}

// Moves one piece of an item from the bag's copy into the first free slot. An id that the bag does
// not hold changes nothing, but the tips are still put away and the views redrawn.
void GuildBossUI::chooseItem(int itemId) {
  GuildBossUIContainer* holder = bag();
  if (holder) {
    auto group = std::find_if(holder->mGroups.begin(), holder->mGroups.end(),
                              [itemId](const ItemGroup& one) { return one.itemId == itemId; });
    if (group != holder->mGroups.end() && ItemCfg::getCfg(itemId)) {
      // mChosen equals the number of used slots, so passing this test guarantees that the search
      // below finds a free one.
      if (mChosen >= kSlots) {
        failTip(kTextThreeChosen);
      } else {
        const int slot = static_cast<int>(
            std::find_if(mSlots.begin(), mSlots.end(), [](const Slot& one) { return !one.used; }) - mSlots.begin());
        mSlots[slot] = {true, itemId};
        CItemButton* button = CItemButton::create(itemId, 1, "Helvetica-Bold", 20);
        // The slot's number serves as the button's tag, by which the touch handlers and the
        // removal code find their way back to it.
        button->setTag(slot);
        button->addHandler(ControlEvent::TouchDown, {this, &GuildBossUI::onSlotTouchDown});
        button->addHandler(ControlEvent::TouchUpInside, {this, &GuildBossUI::onSlotTouchUpInside}, "onBossSlotClicked");
        button->setPosition(node(kItemView, kFirstSlotPlace + slot).getPosition());
        node(kItemView).addChild(button);
        // The last piece takes the whole group with it, so that no cell with a count of 0 remains.
        // The iterator is dead after the erase.
        if (group->count <= 1) {
          holder->mGroups.erase(group);
        } else {
          --group->count;
        }
        ++mChosen;
      }
    }
    holder->onTipsHide();
    holder->ReLoadBagItems();
  }
  showGain();
}

// Gives a slot's item back to the bag's copy and frees the slot. An index out of range or an empty
// slot is ignored, so pressing the button twice returns the item once.
void GuildBossUI::unchoosItem(int slot) {
  if (slot < 0 || slot >= kSlots || !mSlots[slot].used) return;
  if (GuildBossUIContainer* holder = bag()) {
    const int itemId = mSlots[slot].itemId;
    auto group = std::find_if(holder->mGroups.begin(), holder->mGroups.end(),
                              [itemId](const ItemGroup& one) { return one.itemId == itemId; });
    if (group != holder->mGroups.end()) {
      ++group->count;
    } else {
      // The group vanished when its last piece was chosen, so a new one is added at the end; the
      // item may therefore stand in another cell than before.
      holder->mGroups.emplace_back(itemId, 1);
    }
    holder->ReLoadBagItems();
    holder->onTipsHide();
  }
  for (Node* child : node(kItemView).getChildren()) {
    // The class is tested along with the tag, because slot tags are small numbers that another
    // kind of child might also carry.
    if (dynamic_cast<CItemButton*>(child) && child->getTag() == slot) {
      child->removeFromParent();
      // The loop must stop here: the removal changes the list of children it is walking over.
      break;
    }
  }
  --mChosen;
  mSlots[slot] = {};
  showGain();
}

// Empties all slots without giving the items back one by one. Reading the backpack anew covers
// both uses: after a feeding the eaten items are missing from it, and after a cancelled choice the
// items are still there.
void GuildBossUI::updataItemChoose() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!mSlots[slot].used) continue;
    for (Node* child : node(kItemView).getChildren()) {
      if (dynamic_cast<CItemButton*>(child) && child->getTag() == slot) {
        child->removeFromParent();
        break;
      }
    }
    mSlots[slot] = {};
  }
  mChosen = 0;
  showGain();
  if (GuildBossUIContainer* holder = bag()) {
    holder->LoadBagItems();
    holder->onTipsHide();
  }
}

void GuildBossUI::onSlotTouchDown(Node* button) {
  if (!button) return;
  // This comes first because it parks the touch mark too, which the next line then places.
  hideTipsNode();
  // The button's position is relative to the item view, so the view's own position is added to get
  // the place on the screen.
  node(kTouchMark).setPosition(button->getPosition() + node(kItemView).getPosition());
}

void GuildBossUI::onSlotTouchUpInside(Node* button) {
  if (!button) return;
  // Remembered for onMenuItemUnChooseClicked, which gets no button of its own to read the slot
  // from.
  mLastSlot = button->getTag();
  if (mLastSlot < 0 || mLastSlot >= kSlots) return;
  const ItemCfgDef* item = ItemCfg::getCfg(mSlots[mLastSlot].itemId);
  if (!item) return;
  const int type = item->ReadInt("type");
  if (!isMaterial(type) && type != kStoneType) return;
  setMaterialShow(*item, isMaterial(type));
  Node& tips = node(kItemTips);
  tips.setPosition(button->getPosition() + node(kItemView).getPosition() + Point{0, -kTipsBelow});
  tips.setDepth(kTipsDepth);
}

void GuildBossUI::setMaterialShow(const ItemCfgDef& item, bool material) {
  fillTips(under(node(kItemTips)), item, material);
}

void GuildBossUI::hideTipsNode() {
  node(kItemTips).setPosition(kParking);
  node(kTouchMark).setPosition(kParking);
}

void GuildBossUI::setscrollSpritePostion(int page) {
  // With the first mark at x = 100 and a step of 30, page 1 puts the indicator at 130.
  mShowSprite->setPosition({mPage1Place.x + static_cast<float>(page) * mPageStep, mPage1Place.y});
}

// A negative index or a cell without a button gives the zero point, so a caller cannot tell it
// from a button at the origin.
Point GuildBossUI::getWorldPointByItem(int index) const {
  const GuildBossUIContainer* holder = bag();
  if (!holder || index < 0) return {};
  const Node* button = holder->getChildByTag(GuildBossUIContainer::kFirstButtonTag + index);
  return button ? button->convertToWorld({}) : Point{};
}

void GuildBossUI::snap() {
  if (!mScrollView || !mItemView) return;
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, GuildBossUIContainer::kPages, &page);
  setscrollSpritePostion(page);
}

// True while the boss's own activity is among the ids listed as under way. Without the effects
// manager the list is empty and feeding stays open.
bool GuildBossUI::feedingClosed() const {
  const ActivityEffectMgr* effects = ActivityEffectMgr::mCurrent;
  const std::vector<int> open = effects ? effects->getGuildActivityIds() : std::vector<int>{};
  return std::find(open.begin(), open.end(), kGuildBossActivity) != open.end();
}

// Swaps the main view for the item view. The bag is scrolled back to its start and the indicator
// set to page 0 together, or the two would disagree after an earlier visit.
void GuildBossUI::onMenuItemFeedClicked() {
  if (feedingClosed()) return failTip(kTextFeedingClosed);
  park(node(kMainView));
  park(node(kDiamondPanel));
  node(kItemView).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.884f});
  mItemView = true;
  initBossFeedItemUiData();
  mScrollView->setPosition(mScrollHome);
  mScrollView->setVisible(true);
  mScrollView->setContentOffset({});
  mScrollView->setRestOffset({});
  setscrollSpritePostion(0);
}

// The panel is laid over the current view, so nothing else is parked and closing it needs only its
// own parking.
void GuildBossUI::onMenuItemRmbFeedClicked() {
  if (feedingClosed()) return failTip(kTextPaidFeedingClosed);
  node(kDiamondPanel).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  initBossRmbFeedUiData();
}

void GuildBossUI::onFeedRmbCloseClicked() { park(node(kDiamondPanel)); }

void GuildBossUI::FeedByRMB() {
  // The lock stops a second press from paying twice while the first request waits; such a press is
  // dropped without a message.
  if (!Utils::lockTcpMsg(RequestLock::TrainGuildBoss)) return;
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlDef(mBossExp);
  if (!row) row = GuildCfgMgr::getGuildBossLvlExp(1);
  req_train_guild_boss request;
  request.paid = kWithDiamonds;
  // The price goes along with the request, worked out from the same row and count as the one on
  // the panel.
  request.price = row ? row->rmbTrainNeedRmb(player().paidTrainings) : 0;
  Tcp::send(request);
}

void GuildBossUI::FeedByItem() {
  req_train_guild_boss request;
  request.paid = kWithItems;
  for (const Slot& slot : mSlots) {
    if (slot.used) request.itemIds.push_back(slot.itemId);
  }
  // The empty choice is refused before the lock is taken; the other way round, the lock would be
  // held with no request on its way to bring an answer.
  if (request.itemIds.empty()) return failTip(kTextNoneChosen);
  if (!Utils::lockTcpMsg(RequestLock::TrainGuildBoss)) return;
  // The slots stay filled after sending; they are emptied when GuildBossFed arrives.
  Tcp::send(request);
}

void GuildBossUI::onMenuItemUnChooseClicked() { unchoosItem(mLastSlot); }

void GuildBossUI::onMenuItemFightBossClicked() {
  if (WorldBossMgr* bosses = WorldBossMgr::mCurrent) {
    bosses->reqEnterBossScene(1);
  }
}

void GuildBossUI::onMenuItemCloseClicked() {
  // One button serves two views: from the main view it leaves for the guild's hall, from the item
  // view it only goes back to the main view.
  if (!mItemView) {
    showGuildUI();
    close();
    return;
  }
  node(kMainView).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.884f});
  park(node(kItemView));
  mItemView = false;
  // Unfed items must not stay in the slots, as they were already taken off the bag's counts; this
  // drops them and restores the counts.
  updataItemChoose();
  hideTipsNode();
  mScrollView->setVisible(false);
}
