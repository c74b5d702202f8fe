/*
 * Lets the player pick a catching copy and asks to enter it. The config table feeds a paged list
 * of cards; a tap stores the copy's scene in mSceneId, from which the dialog's award list and the
 * enter button both work. Dialog, help and ticket panel belong to one layout and are moved in and
 * out of view, while the scroll lists call createContainerContent to fill their cells. The dialog
 * and the help switch the cards' touches off while open and on again when closed. Closing the
 * screen leads back to the hub, the bag or the town.
 */
#include "features/catchergift/FunPlayUI.h"
#include "features/bag/Bag.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/activity/Activity.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Tag {
  kCopyPanel = 1000,
  kCopyPlace = 1100,
  kTickets = 1200,
  kTicketCount = 2,
  kDialog = 2000,
  kDialogTitle = 10,
  kDialogImage = 20,
  kHelp = 3000,
  kHelpPanel = 4000,
  kHelpPlace = 200,
  kAwardPanel = 5000,
  kAwardPlace = 100,
  kTicketPanel = 1900,
  kTicketBody = 1000,
  kTicketName = 1920,
  kTicketDesc = 1940,
};
enum TextId { kTextOpenLevel = 68540, kTextTicket = 10805, kTextNoTicket = 31109 };

constexpr int kDepth = 305;
// The award and help lists are children of the screen, not of their panels, so they need a depth
// above the dialog's 12000 and the help's 15000. The ticket panel at 25000 lies over them all.
constexpr int kListDepth = 20000;
constexpr int kDialogDepth = 12000;
constexpr int kHelpDepth = 15000;
constexpr int kTicketDepth = 25000;
constexpr float kHidden = 3000;
constexpr float kHelpNameWidth = 100;
constexpr float kHelpDescWidth = 550;
const Color kTitleColour{255, 127, 0};
constexpr Point kTitleAt{125, 380};
constexpr Size kTitlePlate{220, 42};
const Color kLineColour{128, 42, 42};
const Color kHelpColour{255, 255, 0};

CatcherGiftCopyMgr& manager() { return *CatcherGiftCopyMgr::mCurrent; }
std::vector<const CatcherCopyCfgDef*> copies() { return CatcherCopyCfg::getAllCatcherCopyCfgDef(); }

int bagCount(int itemId) { return World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

/// A copy's ticket is the last of its entry costs.
DataItemDef ticketOf(const CatcherCopyCfgDef& copy) {
  // A copy without entry costs yields a default-made item, so callers need no test for a missing
  // ticket.
  return copy.enterCostItems.empty() ? DataItemDef{} : copy.enterCostItems.back();
}

}  // namespace

ZORQ_SCREEN(FunPlayUI, .layout = "FunPlayUI.layout", .depth = kDepth, .mode = ScreenMode::Registered);

void showFunPlayUI() { uiMgr().show<FunPlayUI>(); }

void closeFunPlayUI() { uiMgr().close<FunPlayUI>(); }

FunPlayUI::FunPlayUI() {
  on("onEnterCopyClicked", &FunPlayUI::onEnterCopyClicked);
  on("onCopyDescCloseClicked", [this] { showCopyDesc(false); });
  on("onMenuItemHelpClicked", &FunPlayUI::onMenuItemHelpClicked);
  on("onMenuItemHelpCloseClicked", &FunPlayUI::onMenuItemHelpCloseClicked);
  on("onTicketDescClicked", &FunPlayUI::onTicketDescClicked);
  on("onTicketDescCloseClicked", [this] { node(kTicketPanel, kTicketBody).setPosition({5000, 5000}); });
  on("onMenuItemCloseClicked", &FunPlayUI::onMenuItemCloseClicked);
  takeAllTouches(4);
  closesPopUps({"onCopyDescCloseClicked", "onMenuItemHelpCloseClicked", "onTicketDescCloseClicked"});
}

void FunPlayUI::onEnter() {
  // Only an entrance opened without the hub clears the town away. onMenuItemCloseClicked is the
  // other half and brings the HUD back when neither hub nor bag takes over.
  if (!isActivityHubOpen()) {
    uiMgr().moveTownHud({5000, 5000});
    uiMgr().removeAllLayer();
    uiMgr().hideAllLayer();
  }
  UILayer::onEnter();
  // Has to be filled before initControl, which sizes the help list from it. Rows without an icon
  // are left out, so a list index counts in mDropItems and not in the table.
  mDropItems.clear();
  for (const CatcherGiftEffectCfgDef* row : CatcherGiftEffectCfg::getAllCatcherGiftEffectCfgDef()) {
    if (!row->icon.empty()) mDropItems.push_back({row->icon, row->name, row->desc});
  }
  initControl();
}

void FunPlayUI::onExit() {
  mSceneId = 0;
  UILayer::onExit();
}

void FunPlayUI::initControl() {
  initScrollView();
  initDescScrollView();
  // The help list is built up front and parked at once; as a child of the screen it would
  // otherwise show without its panel.
  resetScrollViewPos(mDescList, false, mDescListPos);
  const std::vector<const CatcherCopyCfgDef*> rows = copies();
  // The counter follows the first copy's ticket, as the ticket panel does; with no copies it shows
  // 0.
  const int count = rows.empty() ? 0 : bagCount(ticketOf(*rows.front()).id);
  label(kTickets, kTicketCount).setString(strFormat("%d", count));
}

void FunPlayUI::initScrollView() {
  const int count = static_cast<int>(copies().size());
  if (mCopyList) {
    mCopyList->setPositionX(0);
    mCopyList->refreshContainerContent(true, count);
    return;
  }
  // Three cells of 250 take 750 of the 810 wide view, which makes the page of three.
  mCopyList = HorizontalScrollView::create(&node(kCopyPanel, kCopyPlace), {810, 430}, {250, 420}, count, 3, 1,
                                           "Activity_Arrow.png", "Activity_Arrow.png", 5);
  mCopyList->setDelegate(this);
  addChild(mCopyList);
}

void FunPlayUI::initAwardScrollView() {
  // Reads mSceneId, so the tapped copy must be stored before this runs. An unknown scene gives an
  // empty list.
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(mSceneId);
  const int count = copy ? static_cast<int>(copy->dropItemDesc.size()) : 0;
  if (mAwardList) {
    mAwardList->setPositionX(0);
    mAwardList->refreshContainerContent(true, count);
    return;
  }
  mAwardList = VerticalScrollView::create(&node(kAwardPanel, kAwardPlace), {245, 130}, {235, 25}, count, 1, 5);
  mAwardList->setDelegate(this);
  addChild(mAwardList, kListDepth);
}

void FunPlayUI::initDescScrollView() {
  const int count = static_cast<int>(mDropItems.size());
  // The early return also guards mDescListPos: it is read once, right after building, and so never
  // from a list that is already parked.
  if (mDescList) {
    mDescList->setPositionX(0);
    mDescList->refreshContainerContent(true, count);
    return;
  }
  mDescList = VerticalScrollView::create(&node(kHelpPanel, kHelpPlace), {700, 200}, {680, 38}, count, 1, 5);
  mDescList->setDelegate(this);
  addChild(mDescList, kListDepth);
  // Where the help shows its list; hiding parks it.
  if (mDescList->getScrollView()) mDescListPos = mDescList->getScrollView()->getPosition();
}

// Serves all three lists, told apart by their pointers. The source is looked up again on each
// call, so each branch checks the index against the rows as they are now.
void FunPlayUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (view == mCopyList) {
    const std::vector<const CatcherCopyCfgDef*> rows = copies();
    NineSlice& base = addSlice(*cell, "ZodiacLableFrameyellow.png", {250, 420});
    if (index < 0 || index >= std::ssize(rows)) return;  // a missing row shows the frame alone
    const CatcherCopyCfgDef& copy = *rows[static_cast<std::size_t>(index)];
    addSlice(base, "ZodiacLableFrameblue_huge.png", {224, 222}, {125, 240});
    addSprite(base, copy.icon, {125, 240}).setScale(0.8f);
    // The orange title lies on a dark plate of its own, where it reads; on the card's orange frame it would not.
    addSlice(base, "ZodiacLableFrameblue.png", kTitlePlate, kTitleAt);
    outline(addLabel(base, copy.sceneTitle, 24, kTitleAt, kTitleColour)).setMaxWidth(kTitlePlate.width - 20);
    addSlice(base, "BGFrame_for_TicketUI.png", {220, 80}, {125, 70});
    addLabel(base, localText(kTextOpenLevel, copy.openLvl), 22, {120, 88}, kLineColour);
    const DataItemDef ticket = ticketOf(copy);
    // The run of spaces leaves room for the ticket's icon, which is drawn over the line at x 145.
    addLabel(base, strFormat("%s:          x%d", localText(kTextTicket), ticket.count), 22, {125, 55}, kLineColour);
    if (const ItemCfgDef* item = ItemCfg::getCfg(ticket.id)) {
      addSprite(base, strFormat("%s.png", item->ReadStr("icon")), {145, 55}).setScale(0.6f);
    }
    return;
  }
  if (view == mAwardList) {
    const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(mSceneId);
    if (!copy || index < 0 || index >= std::ssize(copy->dropItemDesc)) return;
    const ItemCfgDef* item = ItemCfg::getCfg(copy->dropItemDesc[static_cast<std::size_t>(index)].id);
    if (item) addLabel(*cell, item->ReadStr("name"), 22, {}, UIMgr::getColorfromInI(item->qua));
    return;
  }
  if (view == mDescList) {
    if (index < 0 || index >= std::ssize(mDropItems)) return;
    const DropItemForDesc& row = mDropItems[static_cast<std::size_t>(index)];
    addSprite(*cell, row.icon + ".png", {-270, 0}).setScale(0.5f);
    // A long name shrinks to keep clear of its description.
    Label& name = addLabel(*cell, row.name, 16, {-230, 0}, kHelpColour, anchor::kLeft);
    // A name 200 wide is scaled by 100 / 200 = 0.5; one of 100 or less keeps its size.
    if (const float width = name.getContentSize().width; width > kHelpNameWidth) name.setScale(kHelpNameWidth / width);
    // Starts at -230 + 100 + 10 = -120, which leaves a gap of 10 after the widest name.
    Label& desc = addLabel(*cell, row.desc, 16, {-230 + kHelpNameWidth + 10, 0}, kHelpColour, anchor::kLeft);
    if (const float width = desc.getContentSize().width; width > kHelpDescWidth) desc.setScale(kHelpDescWidth / width);
  }
}

void FunPlayUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node*) {
  // A card of a page other than the current one takes no tap, even where part of it can be seen.
  if (view != mCopyList || mCopyList->getPageByIndex(index) != mCopyList->getCurrentPage()) return;
  const std::vector<const CatcherCopyCfgDef*> rows = copies();
  if (index < 0 || index >= std::ssize(rows)) return;
  const CatcherCopyCfgDef& copy = *rows[static_cast<std::size_t>(index)];
  // Comes before showCopyDesc, which builds the award list from this scene.
  mSceneId = copy.sceneid;
  label(kDialog, kDialogTitle).setString(copy.sceneTitle);
  if (!copy.icon.empty()) sprite(kDialog, kDialogImage).setImage(copy.icon);
  showCopyDesc(true);
}

void FunPlayUI::showCopyDesc(bool show) {
  const float width = World::getWidth();
  const float height = World::getHeight();
  if (show) {
    node(kDialog).setPosition({width * 0.5f, height * 0.535f});
    node(kDialog).setDepth(kDialogDepth);
    // Keeps the cards behind the dialog from scrolling or answering taps; the closing branch
    // switches them on again.
    if (mCopyList) mCopyList->setScrollViewTouchEnableSwitch(false);
    initAwardScrollView();
    if (mAwardList->getScrollView()) mAwardListPos = mAwardList->getScrollView()->getPosition();
    return;
  }
  node(kDialog).setPosition({width * 500, height * 0.535f});
  if (mAwardList) {
    mAwardList->removeFromParent();  // the next opening builds a new one
    // A null list makes initAwardScrollView build anew, and also tells onMenuItemHelpClicked that
    // no dialog is open.
    mAwardList = nullptr;
  }
  if (mCopyList) mCopyList->setScrollViewTouchEnableSwitch(true);
}

// Moves the outer list and its inner scroll view together. The position counts only when showing,
// and should be the one recorded at building, since hiding overwrites the inner view's own.
void FunPlayUI::resetScrollViewPos(ScrollViewBase* list, bool show, Point position) {
  if (!list) return;
  list->setPositionX(show ? 0 : kHidden);
  if (ScrollView* inner = list->getScrollView()) inner->setPosition(show ? position : kParkingPlace);
}

void FunPlayUI::onEnterCopyClicked() {
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(mSceneId);
  if (copy) {
    const DataItemDef ticket = ticketOf(*copy);
    // With 1 ticket in the bag for a copy that takes 2, the press ends in a tip and no request is
    // sent.
    if (bagCount(ticket.id) < ticket.count) return uiMgr().showPromptTips(localText(kTextNoTicket));
  }
  // EnterActivityId was set by whoever opened this screen: the hub's entry stores its selected
  // number, a ticket used in the bag stores kFromBag.
  manager().reqEnterCatcherGiftCopy(manager().EnterActivityId, mSceneId);
}

void FunPlayUI::onMenuItemHelpClicked() {
  // The copy's dialog gives way: its award list would lie over the help.
  if (mAwardList) showCopyDesc(false);
  // Must follow the closing of the dialog, which switches the cards' touches on again.
  if (mCopyList) mCopyList->setScrollViewTouchEnableSwitch(false);
  node(kHelp).setDepth(kHelpDepth);
  node(kHelp).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.876f});
  initDescScrollView();
  // The refresh above restores only the outer list's x; the inner view stays parked until this
  // call.
  resetScrollViewPos(mDescList, true, mDescListPos);
}

void FunPlayUI::onMenuItemHelpCloseClicked() {
  node(kHelp).setPosition({World::getWidth() * 500, World::getHeight() * 500});
  resetScrollViewPos(mDescList, false, mDescListPos);
  if (mCopyList) mCopyList->setScrollViewTouchEnableSwitch(true);
}

void FunPlayUI::onTicketDescClicked() {
  const std::vector<const CatcherCopyCfgDef*> rows = copies();
  if (rows.empty()) return;
  const ItemCfgDef* item = ItemCfg::getCfg(ticketOf(*rows.front()).id);
  if (!item) return;
  label(kTicketPanel, kTicketBody, kTicketName).setString(item->ReadStr("name"));
  label(kTicketPanel, kTicketBody, kTicketDesc).setString(item->shownDesc());
  node(kTicketPanel).setDepth(kTicketDepth);
  // Only the body moves, in its panel's coordinates; the close button sends the same body to 5000,
  // 5000.
  node(kTicketPanel, kTicketBody).setPosition({-317, -63});
}

void FunPlayUI::onMenuItemCloseClicked() {
  close();
  // The first way back that applies wins: a parked hub, then the bag, and otherwise the town HUD,
  // which onEnter had moved away.
  if (bringActivityHubBack()) return;
  if (isEquipFromBag()) {
    showBagUI();
  } else {
    uiMgr().moveTownHud({});
  }
}
