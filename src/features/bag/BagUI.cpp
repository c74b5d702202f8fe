/*
 * Runs the frame of the hero's screen: its opening and closing, its five tabs and the paging of
 * the bag. The constructor ties callback names to methods, onLoaded makes the tables, and onEnter
 * lets Init build and fill the pages before it subscribes to events that refresh them. A tab
 * change moves the main panels between their place on the screen and a spot far outside it, so
 * they keep their state while out of sight. When a touch ends, the bag's view snaps to a page, and
 * that page's index then moves the selected dot and decides the open or locked text.
 */
#include "features/bag/BagUI.h"
#include "features/bag/Bag.h"

#include "common/MultiLanguageAdapter.h"
#include "config/role/WardrobeCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/FashionTableView.h"
#include "features/bag/WardrobeAwardTableView.h"
#include "features/guide/Guide.h"
#include "features/wardrobe/Wardrobe.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RoleEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/SetNotice.h"

using namespace engine;

namespace {

// Several tags in one node() or label() call form a path from parent to child, so a tag has to be
// unique only among its siblings. The values must agree with the tags of the nodes they look up.
enum Tag {
  kTabBar = 1200,
  kTabMenu = 1210,
  kFirstTab = 1211,
  kGridFrame = 1300,
  kPageDots = 1301,
  kPageState = 1304,
  kCurrencies = 1600,
  kPremium = 1601,
  kEquipPage = 1700,
  kSlotLayer = 1710,
  kTip = 1900,
  kSheet = 1800,
  kTitlePage = 8000,
  kGuildGodDesc = 7000,
  kSellMask = 123456,
};
// The values index mTabItems and are added to kFirstTab to find the menu items, so their order
// must follow the tags: kFashionTab is 3 and leads to tag 1214.
enum Tab { kEquipmentTab, kPropertyTab, kTitleTab, kFashionTab, kAwakeTab };
enum TextId { kTextPageOpen = 66908, kTextPageLocked = 66909 };
// The selected dot shares its parent with the page dots, which are tagged 0, 1, 2 and so on; this
// tag has to stay above any page index.
constexpr int kSelectedDot = 10000;
constexpr Point kFarAway{6000, 6000};
constexpr Point kMaskAway{50000, 50000};
constexpr float kDotSpacing = 28;
// The blank, line break, tab and carriage return are entries like the words, so they too are
// forbidden in a name.
constexpr const char* kForbiddenWords[] = {" ",    "\n",   "\t",   "\r",       "岚锋之冕", "乐瓦", "dovanu",
                                           "剑士", "刺客", "法师", "嵐鋒之冕", "樂瓦",     "系統", "系统"};

// Needs a main role that has its bag; neither pointer is checked here.
BackBag& theBag() { return *World::mMainRole->mBackBag; }
// The point from which the panels hang: the middle of the width, at 92% of the height unless told
// otherwise. On a 640 by 960 screen that is (320, 883.2).
Point hanging(float height = 0.92f) { return {World::getWidth() * 0.5f, World::getHeight() * height}; }

}  // namespace

ZORQ_SCREEN(BagUI, .layout = "Bag.layout", .depth = 121, .mode = ScreenMode::Full);

// `page` may be null for callers that only want the snap; PageSnap still gets a valid place to
// write to.
void BagUI::adjustScrollView(ScrollView* view, int pageCount, int* page) {
  int snapped = 0;
  PageSnap::adjustScrollView(view, pageCount, &snapped);
  if (page) *page = snapped;
}

const std::vector<std::string> BagUI::sForbitWords(std::begin(kForbiddenWords), std::end(kForbiddenWords));

BagUI::BagUI() {
  bind("mScrollView", mScrollView);
  on("onMenuItemCloseClicked", &BagUI::onMenuItemCloseClicked);
  // Four of these names also get a handler of their own below; the two given as constants do not.
  closesPopUps({"onMenuItemCancelClicked", "onRenameMenuItemCloseClick", "onPetNodeMenuItemCloseClicked",
                "onMenuItemCloseFashionEffectClicked", kSetNoticeCloser, WardrobeAwardTableView::kNextLevelCloser});
  on("onMenuItemEquipmentClicked", [this] { chooseTab(kEquipmentTab); });
  on("onMenuItemPropertyClicked", [this] { chooseTab(kPropertyTab); });
  on("onMenuItemTitleClicked", [this] { chooseTab(kTitleTab); });
  on("onMenuItemFashionClicked", [this] { chooseTab(kFashionTab); });
  on("onMenuItemRoleAwakeClicked", [this] { chooseTab(kAwakeTab); });
  on("onMenuItemStartClicked", &BagUI::onMenuItemStartClicked);
  on("onMenuItemRaiseClicked", &BagUI::onMenuItemRaiseClicked);
  on("onMenuItemTakeOffClicked", &BagUI::onMenuItemTakeOffClicked);
  on("onMenuItemBaptizeClicked", &BagUI::onMenuItemBaptizeClicked);
  on("onMenuItemQualityVolleyClicked", [this] { showQualityVolley(); });
  on("onMenuItemStrengthVolleyClicked", [this] { showStrengthVolley(); });
  on("onMenuItemGuildGadClick", &BagUI::onMenuItemGuildGadClick);
  on("onMenuItemUseTitleClicked", &BagUI::onMenuItemUseTitleClicked);
  on("onMenuItemCancelUseTitleClicked", &BagUI::onMenuItemCancelUseTitleClicked);
  on("onControlStrDescClicked", &BagUI::onControlStrDescClicked);
  on("onMenuItemClearUpClicked", &BagUI::onMenuItemClearUpClicked);
  on("onMenuItemToCellClicked", &BagUI::onMenuItemToCellClicked);
  on("onMenuItemCancelClicked", &BagUI::onMenuItemCancelClicked);
  // The four sale buttons pass the count they want, not a step. Left at a count of 1 asks for 0,
  // and right at mSellMaxCount asks for one more than that, so the limits are not kept here.
  on("onMenuItemLeftClicked", [this] { changeSellCount(mSellCount - 1); });
  on("onMenuItemRightClicked", [this] { changeSellCount(mSellCount + 1); });
  on("onMenuItemMinClicked", [this] { changeSellCount(1); });
  on("onMenuItemMaxClicked", [this] { changeSellCount(mSellMaxCount); });
  on("onRenameMenuItemClick", &BagUI::onRenameMenuItemClick);
  on("onRenameMenuItemCloseClick", &BagUI::hideChangeNameGxNode);
  on("onMenuItemConfirmClicked", &BagUI::onMenuItemConfirmClicked);
  on("onMenuItemReanameCancelClicked", &BagUI::onMenuItemReanameCancelClicked);
  on("onMenuItemBadyFashionClicked", [this] { chooseFashionPage(BodyPart::WholeBody); });
  on("onMenuItemWeaponFashionClicked", [this] { chooseFashionPage(BodyPart::Weapon); });
  on("onMenuItemCityFashionClicked", [this] { chooseFashionPage(BodyPart::TownBody); });
  on("onMenuItemBuyFashinClicked", &BagUI::onMenuItemBuyFashinClicked);
  on("onMenuItemSellFashionClicked", &BagUI::onMenuItemSellFashionClicked);
  on("onMenuItemRoleAwakeUpClicked", &BagUI::onMenuItemRoleAwakeUpClicked);
  on("onMenuItemNextWardrobeAddDescClicked", &BagUI::onMenuItemNextWardrobeAddDescClicked);
  on("onMenuItemFashionDescClicked", [this] { showFashionDesc(); });
  on("onMenuItemCloseFashionEffectClicked", [this] { node(11000).setPosition(kFarAway); });
  on("onPetNodeMenuItemCloseClicked", &BagUI::hidePetNode);
  on("onGoToPetUIClicked", [] { events::publish(PetsAskedFromBag{}); });
  // The members are read at the click, not when the handler is bound, so the event carries the pet
  // that was set last.
  on("onPetCollectUpdateClicked", [this] {
    events::publish(PetCollectAskedFromBag{mPetCollectId, mPetCollectQuality});
  });
  on("onMenuItemsyntheticClicked", [this] { grid().onMenuItemsyntheticClicked(); });
  on("onMenuItemOpenGiftClicked", [this] { grid().onMenuItemOpenGiftClicked(); });
  on("onMenuItemToSellClicked", [this] { grid().onMenuItemToSellClicked(); });
  on("onMenuItemOpenAllGiftClicked", [this] { grid().onMenuItemOpenAllGiftClicked(); });
  takeAllTouches(1);
}

// Has to run before onEnter, because Init positions these tables and adds them as children without
// checking them for null. The last argument tells the two wardrobe tables apart: true for the
// current level, false for the next.
void BagUI::onLoaded() {
  if (WardrobeMgr::mCurrent)
    mCurrentWeaponFashionid = WardrobeMgr::mCurrent->getFashionDataByIndex(0, BodyPart::Weapon).id;
  mFashionTableView = make<FashionTableView>(this);
  mFashionAwardTableView = make<FashionAwardTableView>();
  mWardrobeAwardTableView = make<WardrobeAwardTableView>(this, true);
  mNextWardrobeAwardTableView = make<WardrobeAwardTableView>(this, false);
  MaskingButton::createMaskingButton(this, kMaskAway, kSellMask, kModalPriority);
}

BagItemsUI& BagUI::grid() const {
  if (auto* items = mScrollView ? dynamic_cast<BagItemsUI*>(mScrollView->getContainer()) : nullptr) return *items;
  engine::reportFault("the bag's scroll view holds no BagItemsUI");
  return *makeStandIn<BagItemsUI>();
}

// Init comes before the subscriptions because the handlers refresh nodes and bars that it creates.
void BagUI::onEnter() {
  UILayer::onEnter();
  Init();
  mHeard.on<RoleRefreshed>([this](const RoleRefreshed&) { setAllpropertyValue(); });
  mHeard.on<ExperienceChanged>([this](const ExperienceChanged&) {
    setLifeValue();
    setmagicValue();
  });
  mHeard.on<PaidCurrencyChanged>([this](const PaidCurrencyChanged&) {
    label(kCurrencies, kPremium).setString(std::to_string(World::mMainRole->getRmb()));
  });
  // The event's position is the slot + 1, which showSlotChange expects.
  mHeard.on<EquipSlotChanged>([this](const EquipSlotChanged& changed) { showSlotChange(changed.position); });
  mHeard.on<RoleAwakened>([this](const RoleAwakened&) {
    initRoleAwakeLayout();
    showRoleModelAwakeEffect();
  });
  // The town's HUD is shared with other screens; onExit calls moveTownHud again with an empty
  // argument as the counterpart.
  uiMgr().moveTownHud(kParkingPlace);
  initGuildGad();
  isShowNewDropEquipTips();

  // The name box begins at the parking place, out of sight. Its creation may yield null, so later
  // uses have to check the handle too.
  mNameEditBox = UIMgr::createCEditBox("RenameCardName", this, kParkingPlace.x, kParkingPlace.y, 350, 52);
  if (mNameEditBox) {
    mNameEditBox->setMaxLength(12);
    mNameEditBox->setInputMode(InputMode::SingleLine);
    addChild(mNameEditBox);
  }
  // The guides start last, when the whole screen stands. onExit resets mOpenPetGuide, so that
  // guide does not start again at the next opening.
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenPetGuide) openPetEgg();
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mOpenGiftGuide) startOpenGiftGuidance();
}

// The order matters: the dots must exist before one can be selected, and mPropertyPanel must be
// looked up before the three bars that become its children.
void BagUI::Init() {
  createScrollSprite();
  setscrollSpritePostion(0);
  for (int tab = 0; tab < std::ssize(mTabItems); ++tab) mTabItems[tab] = &menuItem(kTabBar, kTabMenu, kFirstTab + tab);
  for (const int tag : {1818, 1820, 1821}) node(kSheet, tag).setDepth(1);
  mEquipPanel = &node(kEquipPage);
  mEquipTipNode = &node(kEquipPage, kSlotLayer, kTip);
  mPropertyPanel = &node(kSheet);
  park(*mPropertyPanel);
  // The open tab's item is the disabled one, as in chooseTab; the screen starts on the equipment
  // tab.
  mTabItems[kEquipmentTab]->setEnabled(false);
  // The nodes 1805 to 1807 serve as place marks: each bar takes over the position of one of them
  // within the same panel.
  mLifeBar = UIMgr::createCProgressTimer("LifeProgress", node(kSheet, 1805).getPosition(), mPropertyPanel);
  mEnergyBar = UIMgr::createCProgressTimer("EnergyProgress", node(kSheet, 1806).getPosition(), mPropertyPanel);
  mExpBar = UIMgr::createCProgressTimer("ExpProgress", node(kSheet, 1807).getPosition(), mPropertyPanel);

  initequippostion();
  if (BagTools::isOneEquipMode()) {
    initequipmentTip();
  } else {
    initeMultiplEquipmentTip();
  }
  setAllpropertyValue();
  setmagicValue();  // its row reads from the start, not from the first change of life or magic
  firstLoadEquip();
  const bool wearsTownBody = WardrobeMgr::mCurrent && WardrobeMgr::mCurrent->getCurrentCityBodyFashion() > 0;
  showMainRoleModel(wearsTownBody ? BodyPart::TownBody : BodyPart::WholeBody);
  showQualityEffect();
  showStrengthEffect();

  // Kept in a member because chooseTab puts the view back here after parking it. On a 640 by 960
  // screen it is (302, 320.2): 18 left of the hanging point and 563 below it.
  mBagViewPos = {World::getWidth() * 0.5f - 18, World::getHeight() * 0.92f - 563};
  mScrollView->setPosition(mBagViewPos);
  initTitleUI();
  setFashionNodeIsShow(false);
  mWardrobeAwardTableView->setPosition(kFarAway);
  mNextWardrobeAwardTableView->setPosition(kFarAway);
  // The casts give the list one element type; the four pointers are of different classes. Both
  // wardrobe tables are moved away before they are added, so they are not seen on the opening tab.
  for (Node* view : {static_cast<Node*>(mFashionTableView), static_cast<Node*>(mFashionAwardTableView),
                     static_cast<Node*>(mWardrobeAwardTableView), static_cast<Node*>(mNextWardrobeAwardTableView)}) {
    addChild(view);
  }

  const int level = WardrobeMgr::mCurrent ? WardrobeMgr::mCurrent->getWardrobeLvl() : 0;
  mWardrobeProgress =
      UIMgr::createCProgressTimer("WardrobeProgress", node(10000, 1200, 1201).getPosition(), &node(10000, 1200));
  node(10000, 1200, 1202).setDepth(3);
  node(10000, 1200, 1203).setDepth(2);
  node(10000, 1200, 1204).setDepth(2);
  mWardrobeEffectProgress =
      UIMgr::createCProgressTimer("WardrobeProgress", node(11000, 1101).getPosition(), &node(11000));
  mExpTipSprite = &addSprite(node(11000), "MainUI_ExpTip.png");
  mExpTipSprite->setScaleY(1.45f);
  freshWardrobeAddValue(level);
  for (const int tag : {1102, 1103}) node(11000, tag).setDepth(2);
  node(11000, 1104).setDepth(1);
  // The highest level has nothing further to fill, so its experience is given as 0 of 0; a level
  // without a row is treated alike.
  const WardrobeCfgDef* row = WardrobeCfg::getWardrobeCfg(level);
  if (row && level != WardrobeCfg::getMaxLvl()) {
    freshWardrobeExp(WardrobeMgr::mCurrent->getWardrobeExp(), row->getNeedexp());
  } else {
    freshWardrobeExp(0, 0);
  }

  initRoleAwakeLayout();
  setRoleAwakeShow(false);
  showRoleAwakeCanUpTips(roleAwakeCanUp());
  createBattleForceScrollView();
  setBattleForceScrollViewShow(false);
}

// The listeners go first, so that no event reaches a screen being taken down. The effects tagged
// in mEffectTags are children of the game scene, not of this layer, and would outlive it if they
// were not removed here.
void BagUI::onExit() {
  mHeard.clear();
  if (Node* scene = UIMgr::gameScene()) {
    for (const int tag : mEffectTags) scene->removeChildByTag(tag);
  }
  uiMgr().moveTownHud({});
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mOpenPetGuide = false;
  UILayer::onExit();
}

// The ids may be cleared only after the loop, which counts by them. They are cleared in either
// mode, while the grids' marks and mHasNewDropEquip are touched only outside the one-piece mode.
void BagUI::onMenuItemCloseClicked() {
  if (!BagTools::isOneEquipMode() && !MainUI::mNewDropEquipIds.empty() && MainUI::mHasNewDropEquip) {
    for (size_t entry = 0; entry < MainUI::mNewDropEquipIds.size(); ++entry) {
      for (int index = 0; index < theBag().getCapacity(); ++index) delNewDropEquipTips(index);
    }
    MainUI::mHasNewDropEquip = false;
  }
  MainUI::mNewDropEquipIds.clear();
  // No screen that opens later brings the bag back.
  setEquipFromBag(false);
  close(true);
}

void BagUI::clearBagItems() { grid().clearBagItems(); }

void BagUI::closeTips() {
  setEquipDescTipsHide();
  hideDesc();
  grid().onTipsHide();
}

// Returns true when something was out and has been closed, false when there was nothing to close.
// The guild description counts as out whenever its node is not parked.
bool BagUI::closePopUp() {
  if (!isShowingEquipmentTip() && !grid().isShowingTip() && isParked(node(kGuildGodDesc))) return false;
  closeTips();
  return true;
}

// Unlike closeTips, this leaves the grid's own tip alone.
bool BagUI::onTouchBegan(const Touch&) {
  setEquipDescTipsHide();
  hideDesc();
  return true;
}

// The page count comes from all grids, the locked ones included, so locked pages can be paged to:
// 80 grids make 4 pages.
void BagUI::onTouchEnded(const Touch&) {
  int page = 0;
  adjustScrollView(mScrollView, theBag().getTotalGrids() / kGridsPerPage, &page);
  setscrollSpritePostion(page);
}

// A cancelled touch may leave the view between two pages, so it has to snap as well.
void BagUI::onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

// Tips are closed first, since they belong to the tab being left. Each panel is then told whether
// it is shown, whatever the tab before was, so any tab can follow any other.
void BagUI::chooseTab(int tab) {
  closeTips();
  mCurrentTab = tab;
  const Point shown = hanging();
  setEquipmentHide(tab == kTitleTab);
  placeOrPark(*mScrollView, tab == kEquipmentTab, mBagViewPos);
  placeOrPark(node(kGridFrame), tab == kEquipmentTab, shown);
  placeOrPark(*mPropertyPanel, tab == kPropertyTab, shown);
  if (tab == kTitleTab) {
    mScrollView->setPosition(kFarAway);
    node(kGridFrame).setPosition(kFarAway);
    mPropertyPanel->setPosition(kFarAway);
  } else {
    placeOrPark(*mEquipPanel, tab == kEquipmentTab, shown);
  }
  for (int other = 0; other < std::ssize(mTabItems); ++other) {
    // Disables the chosen tab's item and enables the others, touching only those whose state
    // changes. Going from tab 0 to tab 2 sets just items 0 and 2.
    if (mTabItems[other]->isEnabled() != (other != tab)) mTabItems[other]->setEnabled(other != tab);
  }
  setScrollViewForShow(tab == kTitleTab);
  showTitleList(tab == kTitleTab);
  node(kTitlePage).setVisible(tab == kTitleTab);
  if (tab == kTitleTab) setCurTitleShow();
  setBattleForceScrollViewShow(tab == kPropertyTab);
  setFashionNodeIsShow(tab == kFashionTab);
  setRoleAwakeShow(tab == kAwakeTab);
  // The hint on the awakening tab would be pointless while that tab is open; there roleAwakeCanUp
  // is not even asked.
  showRoleAwakeCanUpTips(tab != kAwakeTab && roleAwakeCanUp());
}

// `position` counts from 1 and the worn slots from 0, so position 3 reads slot 2. An item id above
// 0 means that the slot is filled now; otherwise the tips are closed before the piece goes, as
// they may describe it. Both effects depend on the worn pieces and are renewed either way.
void BagUI::showSlotChange(int position) {
  if (World::mMainRole->mPlayerEquip->GetEquipInfo(position - 1).itemId > 0) {
    addEquipmentMeu(position, static_cast<int>(World::mMainRole->getJob()));
  } else {
    setEquipDescTipsHide();
    hideDesc();
    takeOffEquipment(position);
  }
  showQualityEffect();
  showStrengthEffect();
}

void BagUI::createScrollSprite() {
  Node& dots = node(kGridFrame, kPageDots);
  const int pages = theBag().getTotalGrids() / kGridsPerPage;
  for (int page = 0; page < pages; ++page) {
    // Centres the row on x = 208; the 14 is half of kDotSpacing and must change with it. Four
    // pages give 166, 194, 222 and 250. The tag is the page index, by which setscrollSpritePostion
    // finds the dot.
    addSprite(dots, "Page-Unselected.png", {208 - 14.f * (pages - 1) + kDotSpacing * page, -472}).setTag(page);
  }
  addSprite(dots, "Page-Selected.png").setTag(kSelectedDot);
}

// A page without a dot is ignored and leaves mCurrentPage as it was. The tag of the selected dot
// is refused too, as the lookup would find that dot itself and take it for a page.
void BagUI::setscrollSpritePostion(int page) {
  Node& dots = node(kGridFrame, kPageDots);
  const Node* dot = dots.getChildByTag(page);
  if (!dot || page == kSelectedDot) return;
  if (Node* selected = dots.getChildByTag(kSelectedDot)) selected->setPosition(dot->getPosition());
  mCurrentPage = page;
  setBagImageState(page);
}

// The whole-number division counts full pages: with a capacity of 40, pages 0 and 1 are open and
// page 2 is locked. The label is written only on a change, and mPageLocked starts as false, so an
// open first page keeps the label's initial text.
void BagUI::setBagImageState(int page) {
  const bool locked = page >= theBag().getCapacity() / kGridsPerPage;
  if (locked == mPageLocked) return;
  mPageLocked = locked;
  label(kGridFrame, kPageState).setString(localText(locked ? kTextPageLocked : kTextPageOpen));
}

Point BagUI::getWorldPointByItem(int index) { return grid().getWorldPointByItem(index); }
