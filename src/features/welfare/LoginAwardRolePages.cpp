/*
 * Shows role awards as pages that scroll sideways, with the cells of a page built the first time
 * it is needed. The pages are numbered from 1 on the screen, while the award tables count from 0.
 * Turning or snapping to a page sets the current page number, has the container build and recolour
 * that page's cells, then renews the title, the arrows and the take button. The states come from
 * the shared role award manager, and cells find theirs again by node tags derived from the award
 * item's id. The container must have entered the scene before it can build anything, and cells
 * must be built before a refresh can show their state.
 */
#include "features/welfare/LoginAwardUI.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/RoleAwardCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/welfare/LoginAwardUIDetail.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace login_award_ui;

namespace {

constexpr int kItemsPerRow = 6;
constexpr Size kRoleView{700, 300};
// Seconds that a finger must rest on an award before its description opens. Dragging or letting go
// sooner cancels it, so a quick swipe across the cells shows no tip.
constexpr float kTipDelay = 0.12f;

// Turns a page number counted from 1 into its table row, page 1 being index 0. The row can be
// null, and the callers test for that.
const RoleAwardCfgDef* pageRow(int page) {
  return RoleAwardCfgMgr::getRoleAwardCfgDefByid(roleAwards().getRoleAwardCfgDefIdByIndex(page - 1));
}

// Gives null both for a missing view and for a view that holds some other container, so one test
// covers both cases.
RoleAwardContainer* containerOf(ScrollView* view) {
  return view ? dynamic_cast<RoleAwardContainer*>(view->getContainer()) : nullptr;
}

}  // namespace

// The role award pages

void LoginAwardUI::initScrollView() {
  // The count is read once here. The width of the container, the arrows and the limit of the next
  // button all rest on this number.
  mRolePageCount = roleAwards().pageCount();
  mRoleAwardView = make<ScrollView>(kRoleView);
  mRoleAwardView->setDirection(ScrollDirection::Horizontal);
  // The view is a child of the screen and not of the role page, so it starts parked, and
  // changeAwardTap has to move it along with that page.
  mRoleAwardView->setPosition(kAway);
  auto* container = make<RoleAwardContainer>(*this);
  mRoleAwardView->setContainer(container);
  mRoleAwardView->setContainerSize({static_cast<float>(mRolePageCount * kRolePageWidth), kRoleView.height});
  addChild(mRoleAwardView);
  mRoleAwardView->setTouchEnabled(true);
  mRoleAwardView->setTouchPriority(kRolePagesPriority);
}

// Expects a page from 1 to mRolePageCount; it does no clamping, so the callers check the range.
// The cells are built before they are refreshed, since the refresh passes over cells that do not
// exist yet.
void LoginAwardUI::turnRolePage(int page) {
  mRolePage = page;
  // The content moves left by one page width for each page before this one: page 1 gives 0, page 3
  // gives minus two widths.
  const Point offset{static_cast<float>(-(page - 1) * kRolePageWidth), 0};
  mRoleAwardView->setContentOffset(offset);
  mRoleAwardView->setRestOffset(offset);
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) {
    container->createSinglePageAwards(page);
    container->refreshSinglePageAwardsSate(page);
  }
  setCurPage();
  setGetRoleAwardMenuState();
}

// Runs when award states arrive and whenever the role tab opens. The first time that the manager's
// current page is known, the view jumps to it; after that the page the player has reached is kept.
void LoginAwardUI::refreshRoleAwardDataState() {
  if (!mRoleAwardView) return;
  const int index = roleAwards().getIndexByRoleAwardCfgDefId(roleAwards().mCurrentPageId);
  // Until the current page id is found, mRolePagePlaced stays false, so a later call can still
  // place the view.
  if (!mRolePagePlaced && index != RoleAwardMgr::kAbsent) {
    turnRolePage(index + 1);
    mRolePagePlaced = true;
  } else if (mRolePagePlaced) {
    turnRolePage(mRolePage);
  }
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) container->refreshDataState();
  setGetRoleAwardMenuState();
  setCurPage();
}

void LoginAwardUI::setCurPage() {
  const RoleAwardCfgDef* row = pageRow(mRolePage);
  // A page without a table row shows its own number in the title instead of the days.
  label(kRolePage, kRoleTitle).setString(localText(kTextPageTitle, row ? row->days : mRolePage));
  label(kRolePage, kRoleCounter).setString(Utils::makeStr("%d/%d", mRolePage, mRolePageCount));
  // The arrows count pages from 0, hence the minus one. The two names must match the handlers
  // registered in the LoginAwardUI constructor.
  PageSnap::showArrows(node(kRolePage), "onMenuItemPreClicked", "onMenuItemNextClicked", mRolePage - 1, mRolePageCount);
}

void LoginAwardUI::setGetRoleAwardMenuState() {
  bool allTaken = false;
  // allTaken is filled in by the call. A page that is neither takeable nor fully taken gets a grey
  // button that keeps the take-all caption.
  const bool takeable = roleAwards().checkCurRoleAwardState(mRolePage - 1, allTaken);
  menuItem(kRolePage, kRoleMenu, kRoleTakeAll).setEnabled(takeable);
  label(kRolePage, kRoleCaption).setString(localText(allTaken ? kTextAllTaken : kTextTakeAll));
}

void LoginAwardUI::onMenuItemNextClicked() {
  if (mRolePage < mRolePageCount) turnRolePage(mRolePage + 1);
}

void LoginAwardUI::onMenuItemPreClicked() {
  if (mRolePage >= 2) turnRolePage(mRolePage - 1);
}

// Called when a finger lifts from an award. The view is settled by PageSnap, so this only follows
// with the page number and the contents and does not set the offset as turnRolePage does.
void LoginAwardUI::snapRolePages() {
  if (!mRoleAwardView || mRolePageCount == 0) return;
  int page = 0;
  PageSnap::adjustScrollView(mRoleAwardView, mRolePageCount, &page);
  // PageSnap reports a page counted from 0.
  mRolePage = page + 1;
  if (RoleAwardContainer* container = containerOf(mRoleAwardView)) {
    container->createSinglePageAwards(mRolePage);
    container->refreshSinglePageAwardsSate(mRolePage);
  }
  setCurPage();
  setGetRoleAwardMenuState();
}

void LoginAwardUI::onMenuItemGetRoleAwardClicked() {
  // The request carries the id from the table, not the page number, and an index without an id
  // sends nothing.
  const int pageId = roleAwards().getRoleAwardCfgDefIdByIndex(mRolePage - 1);
  if (pageId != RoleAwardMgr::kAbsent) roleAwards().reqRoleAward(pageId);
}

void RoleAwardContainer::onEnter() {
  Layer::onEnter();
  // Entering the scene again keeps the cells already built. Without this return a second selection
  // sprite and content node would be added.
  if (mContent) return;
  auto& selection = addSprite(*this, "StarUp_Selected.png", {3000, 3000});
  selection.setTag(kRoleSelection);
  selection.setDepth(1);
  mContent = &addNode(*this, {}, kRoleContent);
  // Has to follow the line that sets mContent, because createSinglePageAwards returns at once
  // while mContent is null.
  createSinglePageAwards(1);
}

// Tells whether the page was built before, and marks it as built in the same step. Calling it
// commits the caller to building the page.
bool RoleAwardContainer::checkPageAwardShowSate(int page) {
  const bool built = mBuiltPages[page];
  mBuiltPages[page] = true;
  return built;
}

void RoleAwardContainer::createSinglePageAwards(int page) {
  const RoleAwardCfgDef* row = pageRow(page);
  // The mark is set by the last test, so a page without a row, or asked for before onEnter, stays
  // unmarked and can be built later.
  if (!row || !mContent || checkPageAwardShowSate(page)) return;
  const auto& items = row->getRoleAwardItems();
  for (int index = 0; index < static_cast<int>(items.size()) && index < LoginAwardUI::kMostItemsOnAPage; ++index) {
    const int column = index % kItemsPerRow + 1;
    const int line = index / kItemsPerRow + 1;
    Node& holder =
        addNode(*mContent, {static_cast<float>(LoginAwardUI::kRolePageWidth * (page - 1) + 110 * column - 41),
                            static_cast<float>(341 - 120 * line)});
    createRoleAwardNode(holder, items[static_cast<std::size_t>(index)]);
  }
}

// The tags set here are the contract with the rest of the container: the refresh finds the holder,
// mask and label by them, and a touch gets the award item's id back from the button's tag.
void RoleAwardContainer::createRoleAwardNode(Node& holder, const RoleAwardItemDef& item) {
  holder.setTag(item.id + kItemNode);
  for (const Piece& piece : piecesOf(item.award)) {
    addSprite(holder, "BagGrid.png").setDepth(1);
    // An itemId of 0 marks a currency, which has an icon but no item row to make a button from.
    CItemButton* button = piece.itemId != 0 ? CItemButton::create(piece.itemId, piece.count)
                                            : CItemButton::createBySprite(piece.icon, "0");
    button->setTag(item.id + kItemButton);
    button->setTouchPriority(kTouchPriority);
    button->addHandler(ControlEvent::TouchDown, {this, &RoleAwardContainer::onDescRoleAwardTouchDownClicked},
                       "onDescRoleAwardTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &RoleAwardContainer::onDescRoleAwardDragInsideClicked},
                       "onDescRoleAwardDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &RoleAwardContainer::onDescRoleAwardTouchUpClicked}, "onDescroleAwardTouchUpClicked");
    button->setDepth(2);
    holder.addChild(button);
    // A currency button was made with the text "0", so its amount is written as a separate label,
    // and only when it is above 1.
    if (piece.itemId == 0 && piece.count > 1) {
      Label& count = outline(addLabel(holder, UIMgr::setShowNum(piece.count), 18, {33, -33}));
      count.setAnchorPoint({1, 0});
      count.setDepth(3);
    }
  }
  Sprite& mask = addSprite(holder, "gray_for_dieing.png");
  mask.setTag(kItemMask);
  // The mask and the label lie above the grid, button and count, whose depths go up to 3.
  mask.setDepth(20);
  mask.setOpacity(170);
  Label& state = outline(addLabel(holder, " ", 18));
  state.setTag(kItemLabel);
  state.setDepth(30);
  state.setColor(kRed);
}

// Recolours the cells of one page from the manager's states. Cells that are not built, and items
// that have no state, are left as they are.
void RoleAwardContainer::refreshSinglePageAwardsSate(int page) {
  const RoleAwardCfgDef* row = pageRow(page);
  if (!mContent || !row) return;
  const auto& states = roleAwards().getRoleAwardGetState();
  const auto& items = row->getRoleAwardItems();
  for (int index = 0; index < static_cast<int>(items.size()) && index < LoginAwardUI::kMostItemsOnAPage; ++index) {
    const RoleAwardItemDef& item = items[static_cast<std::size_t>(index)];
    Node* holder = mContent->getChildByTag(item.id + kItemNode);
    const auto state = states.find(item.id);
    if (!holder || state == states.end()) continue;
    Node& mask = under(holder).node(kItemMask);
    Label& text = under(holder).label(kItemLabel);
    mask.setVisible(state->second != kRoleAwardTakeable);
    if (state->second == kRoleAwardNotYet) {
      // An award not yet open names the VIP level it asks for, if it asks for one; otherwise the
      // mask alone shows that it is closed.
      text.setString(item.vipLv > 0 ? localText(kTextNeedVip, item.vipLv) : " ");
    } else if (state->second == kRoleAwardTakeable) {
      text.setString(" ");
    } else {
      text.setColor(kGrey);
      text.setString(localText(kTextAllTaken));
    }
  }
}

void RoleAwardContainer::refreshDataState() {
  // Pages not yet built cost only a lookup, since their holders are not found.
  for (int page = 1; page <= mScreen.rolePageCount(); ++page) refreshSinglePageAwardsSate(page);
}

void RoleAwardContainer::onDescRoleAwardTouchDownClicked(Node* sender) {
  if (!sender) return;
  mDescPoint = sender->getWorldPosition();
  mDescItemId = sender->getTag() - kItemButton;
  unschedule("roleAwardTip");
  // The earlier timer is dropped first, so one tip at most is pending, and the touched item and
  // point are kept in fields until it fires.
  scheduleOnce("roleAwardTip", kTipDelay, [this](float) { showRoleAwardItemDesc(true, mDescItemId, mDescPoint); });
}

void RoleAwardContainer::onDescRoleAwardDragInsideClicked() {
  stopShowItemDescSchedule();
  showRoleAwardItemDesc(false, 0, {});
}

void RoleAwardContainer::onDescRoleAwardTouchUpClicked() {
  // The award buttons take the touch that may have dragged the view, so their release is also
  // where the pages are settled.
  mScreen.snapRolePages();
  stopShowItemDescSchedule();
  showRoleAwardItemDesc(false, 0, {});
}

void RoleAwardContainer::stopShowItemDescSchedule() { unschedule("roleAwardTip"); }

void RoleAwardContainer::showRoleAwardItemDesc(bool show, int awardItemId, Point point) {
  Node& tip = mScreen.node(kRoleTip);
  if (!show) return tip.setPosition(kAway);
  // The tip opens towards the middle of the screen. In a window 1000 wide, a touch at x = 200 puts
  // it at 350, and one at x = 800 puts it at 650.
  tip.setPosition({point.x < World::getWidth() * 0.5f ? point.x + 150 : point.x - 150, point.y + 75});
  tip.setDepth(100);
  const RoleAwardItemDef* item = RoleAwardCfgMgr::getRoleAwardItemDefByRoleAwardItemId(awardItemId);
  if (!item) return;
  std::vector<ItemGroup> items;
  std::vector<RewardData> currencies;
  rewardsCmds2ItemArray(StrSpilt(item->award, ";"), items, currencies);
  // The tip has one name and one description, so with several pieces the last one written stands,
  // and currencies are written after items.
  for (const ItemGroup& piece : items) {
    if (const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId)) {
      mScreen.label(kRoleTip, 1000, 1002).setString(row->ReadStr("name"));
      mScreen.label(kRoleTip, 1000, 1003).setString(row->shownDesc());
    }
  }
  for (const RewardData& money : currencies) {
    if (money.amount <= 0) continue;
    const std::string name = moneyResCfg::getMoneyName(money.kind);
    mScreen.label(kRoleTip, 1000, 1002).setString(name);
    mScreen.label(kRoleTip, 1000, 1003)
        .setString(localText(kTextCurrencyAmount, UIMgr::setShowNum(money.amount), name));
  }
}
