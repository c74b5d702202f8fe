/*
 * Runs the full-screen equipment workshop, whose tabs strengthen, promote, inlay, compose, fuse
 * and baptize. The tabs share one layout: choosing a tab moves its panels to a common point and
 * sends the other panels away, then fills them for the chosen equipment position. The current tab
 * and position are kept as shared state, which clicks on the tabs and the equipment list change
 * and the refresh code reads to decide what to redraw. Game events drive the updates: a changed
 * slot, a composed item or a refused baptize each lead to a redraw of what is on show. Init has to
 * run before any of this, because it finds the scroll view, records the layout points and picks
 * the first position.
 */
#include "features/enhance/EquipTransformationUI.h"
#include "features/bag/Bag.h"

#include <tuple>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/ScrollView.h"
#include "features/enhance/BaptizeTableViews.h"
#include "features/enhance/LuckyStoneChooseTableView.h"
#include "features/enhance/StoneContainer.h"
#include "features/guide/Guide.h"
#include "hooks/GameEvents.h"
#include "hooks/RoleEvents.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

// Node tags of the layout. Many are bases to which a position or tab number is added: the level
// label of position 3 is kSelection + 3 = 1313. Tags need to be unique only under their parent, so
// kRecipe and kBaptizePanel can both be 5000.
enum Tag {
  kTabBar = 1200,
  kTabMenu = 1210,
  kTabLabels = 1220,
  kEquipList = 1300,
  kSelection = 1310,
  kProperties = 1400,
  kStrengthenPanel = 1500,
  kPromotePanel = 1600,
  kPageNode = 1700,
  kPageDots = 1710,
  kCurrencies = 1800,
  kInlayPanel = 1900,
  kComposePanel = 2000,
  kFusionPanel = 2100,
  kBaptizePanel = 5000,
  kRecipe = 5000,  ///< under the composition panel
  kGridFrame = 9800,
  kItemGrid = 10000,
};
// Tag of the marker for the current page. It lies among the page dots, whose tags are the page
// numbers from 0, so it has to stay above any page number.
constexpr int kSelectedDot = 10000;
constexpr int kTextComposed = 11651;
constexpr int kTextBaptizeRecovered = 68165;
constexpr int kTextStarLevel = 68993;
constexpr int kTextStarLevelGovernment = 68994;
constexpr Point kFarAway{6000, 6000};
constexpr float kDotSpacing = 28;
/// Where pieces drop, the costs stand in two rows beside the strengthen button: the room above the button is the
/// strengthening lesson's bubble's, which covers whatever stands there. The gold and the paid currency, each an icon
/// with its figure after it.
constexpr float kCostRows[] = {-500, -530};
constexpr float kCostIconX = 110;
constexpr const char* kSection = "EquipTransformationUI";

// Dereferences the main role without a check, so callers need a loaded role. Methods that may run
// without one test World::mMainRole first.
BackBag& theBag() { return *World::mMainRole->mBackBag; }

}  // namespace

ZORQ_SCREEN(EquipTransformationUI, .layout = "EquipTransformation.layout", .depth = 123, .mode = ScreenMode::Full);

EquipTransformationUI::EquipTransformationUI() {
  on("onMenuItemCloseClicked", &EquipTransformationUI::onMenuItemCloseClicked);
  on("onMenuItemStrengthenClicked", &EquipTransformationUI::onMenuItemStrengthenClicked);
  on("onMenuItemMentiongoodsClicked", &EquipTransformationUI::onMenuItemMentiongoodsClicked);
  on("onMenuItemCombiningItemClicked", &EquipTransformationUI::onMenuItemCombiningItemClicked);
  on("onMenuItemMosaicItemClicked", &EquipTransformationUI::onMenuItemMosaicItemClicked);
  on("onMenuItemEquipmentClicked", &EquipTransformationUI::onMenuItemEquipmentClicked);
  on("onMenuItemPropertyClicked", &EquipTransformationUI::onMenuItemPropertyClicked);
  on("onMenuItemTakeOffClicked", &EquipTransformationUI::onMenuItemTakeOffClicked);
  on("onMenuItemCombineClicked", &EquipTransformationUI::onMenuItemCombineClicked);
  on("onMenuItemMentiongoodsDescClicked", &EquipTransformationUI::onMenuItemMentiongoodsDescClicked);
  on("onMenuItemCombineAllClicked", &EquipTransformationUI::onMenuItemCombineAllClicked);
  on("onMenuItemBlendEquipClicked", &EquipTransformationUI::onMenuItemBlendEquipClicked);
  on("onMenuItemBlendIItemClicked", &EquipTransformationUI::onMenuItemBlendIItemClicked);
  on("onMenuItemLuckyStoneClicked", &EquipTransformationUI::onMenuItemLuckyStoneClicked);
  on("onMenuItemBaptizeClicked", &EquipTransformationUI::onMenuItemBaptizeClicked);
  on("onMenuItemBaptizeEquipClicked", &EquipTransformationUI::onMenuItemBaptizeEquipClicked);
  // This click belongs to the grid rather than the screen, so a lambda passes it on. The grid is
  // looked up at the time of the click, since the scroll view is not found until Init.
  on("onMenuItemsyntheticClicked", [this] { grid().onMenuItemsyntheticClicked(); });
  takeAllTouches(1);
}

StoneContainer& EquipTransformationUI::grid() const {
  if (auto* items = mItemScrollView ? dynamic_cast<StoneContainer*>(mItemScrollView->getContainer()) : nullptr) {
    return *items;
  }
  engine::reportFault("the equipment screen's scroll view holds no StoneContainer");
  return *makeStandIn<StoneContainer>();
}

// Positions count from 1 on this screen and from 0 in the role's equipment, so position 1 reads
// index 0. No role, or a position out of range such as the -1 that means nothing chosen yet, gives
// a default EquipInfo instead of a bad read.
EquipInfo EquipTransformationUI::equipmentAt(int pos) {
  if (!World::mMainRole || pos < 1 || pos > kPositions) return {};
  return World::mMainRole->mPlayerEquip->GetEquipInfo(pos - 1);
}

// Outside one-equip mode star 7 reads "+7". In that mode the wording comes from the language
// table, with a separate text for the government version.
std::string EquipTransformationUI::levelText(int star, bool modeOneStyle) {
  if (!modeOneStyle) return Utils::makeStr("+%d", star);
  return localText(SeparateValues::isGovernmentVersion() ? kTextStarLevelGovernment : kTextStarLevel, star);
}

void EquipTransformationUI::onEnter() {
  UILayer::onEnter();  // closes the other full screens
  // Init builds the pages before the guide steps below, since those act on tabs and panels that
  // must already be in place.
  listen();
  Init();
  if (checkIsDoingBaptizeQuest()) showBaptizeEquipUI();
  if (NewGuildMgr* guide = NewGuildMgr::mCurrent) {
    if (guide->mMosaicGuide) guidanceMosaicClick();
    if (guide->mBaptizeGuide) guidanceBaptizeClick();
    if (guide->mMentionGoodsGuide) guidanceMentionTab();
  }
}

void EquipTransformationUI::onExit() {
  unscheduleAll();
  // The listeners capture this screen, so they are dropped here; an event that arrives after the
  // exit must not reach it.
  mHeard.clear();
  if (NewGuildMgr* guide = NewGuildMgr::mCurrent) guide->mMosaicGuide = guide->mBaptizeGuide = false;
  UILayer::onExit();
}

void EquipTransformationUI::Init() {
  const bool modeOne = BagTools::isOneEquipMode();
  // The layout holds the nodes of both modes; each mode hides the other's.
  for (const int tag : {1511, 1516, 1517, 1518, 1519, 1521, 1600}) node(kStrengthenPanel, tag).setVisible(!modeOne);
  for (const int tag : {1514, 1531, 1532, 1533, 99991}) node(kStrengthenPanel, tag).setVisible(modeOne);
  if (!modeOne) {
    node(kStrengthenPanel, 1510).setPositionY(kCostRows[0]);
    // Row 0 puts icon 1516 and figure 1519 at -500, row 1 puts icon 1518 and figure 1517 at -530,
    // so the ids do not run in order. Icons get both coordinates, while figures keep the x that
    // the layout gave them.
    for (const auto& [row, icon, figure] : {std::tuple{0, 1516, 1519}, {1, 1518, 1517}}) {
      node(kStrengthenPanel, icon).setPosition(kCostIconX, kCostRows[row]);
      node(kStrengthenPanel, figure).setPositionY(kCostRows[row]);
    }
  }
  if (modeOne) {
    initUpgradeButton();
    initContinuousUpgradeTip();
    mStrengthenStoneCount = getEquipStrengStoneNum();
    mAdvancedStoneCount = getAdvancedStoneNum();
  }
  uiMgr().moveTownHud(kParkingPlace);
  mItemScrollView = find<ScrollView>(kItemGrid);
  if (!mItemScrollView) {
    engine::reportFault("EquipTransformation.layout has no scroll view 10000");
    mItemScrollView = makeStandIn<ScrollView>();
  }
  // The point where placePanels puts the panels on show. It must be set before the first
  // set...Show call in the switch below, or the panels would land at whatever it held before.
  mPanelPoint = {World::getWidth() * 0.5f, World::getHeight() * 0.913f};

  mBaptizeSlotView = make<BaptizeSlotTableView>(this);
  mBaptizeSlotView->setPosition(kParkingPlace);
  addChild(mBaptizeSlotView);
  mBaptizeArrowPoint = node(6000, 4008).getPosition();
  mBaptizeRangeView = make<BaptizeRangeTableView>(this);
  mBaptizeRangeView->setPosition(kParkingPlace);
  addChild(mBaptizeRangeView, 21);

  // The slot points come from the layout's own nodes and must be recorded before firstLoadEquip,
  // which places a button at the point of each worn piece.
  for (int index = 0; index < kPositions; ++index) {
    mEquipSlotPoints[index] = node(kEquipList, kEquipList + 1 + index).getPosition();
  }
  DetectionFunctionOpen();
  firstLoadEquip();

  // Read after firstLoadEquip, because that call may have just changed mEquipPos from -1 to the
  // first worn position.
  const EquipInfo equipment = equipmentAt(mEquipPos);
  switch (mTabType) {
    // A tab type of -1 means that no tab was asked for. It is handled as the strengthen tab
    // throughout the screen, and the value itself stays -1 until a tab is clicked.
    case -1:
    case kStrengthenTab:
      setItemsEnable(kStrengthenTab);
      setStrengthenShow();
      setRisingStarShow(mEquipPos, equipment);
      if (!modeOne) {
        hideLuckyStoneInfo();
        selectLuckyStoneEffect();
      }
      setStrengEquipArrowShow(true);
      if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mEquipUpgradeGuide) showNewSecondaryArrow();
      break;
    case kPromoteTab:
      setItemsEnable(kPromoteTab);
      setMentiongoodsShow();
      setMentiongoodsShow(mEquipPos, equipment);
      break;
    case kInlayTab:
      setItemsEnable(kInlayTab);
      setMosaicShow();
      addBagData(kInlayItems);
      // With nothing worn the position can still be -1, and then there is no piece whose inlay
      // could be shown.
      if (mEquipPos > 0) setAttachShow(mEquipPos, equipment);
      break;
    case kComposeTab:
      setItemsEnable(kComposeTab);
      setCombiningShow();
      addBagData(kComposeItems);
      createSynthesisRelation(mSynthesisMaterialId);
      break;
    case kBaptizeTab:
      setItemsEnable(kBaptizeTab);
      setBaptizeShow();
      setBaptizeEquipInfor(mEquipPos, equipment);
      showBaptizeStoneInfo();
      break;
    default: break;
  }
  RefreshData();
  if (mTabType == kPromoteTab) setMentiongoodsArrowShow(true);
  if (!modeOne) {
    createExpBar();
    setProgressRatio(false);
    getLuckyStoneList();
    mLuckyStoneChooser = make<LuckyStoneChooseTableView>(this);
    mLuckyStoneChooser->setPosition(kParkingPlace);
    addChild(mLuckyStoneChooser, 30);
  }
  // The dots must exist before the marker can be set on page 0, because setPageSpritePostion takes
  // its place from the dot.
  createScrollSprite();
  setPageSpritePostion(0);
  initBaptizeRangeList();
  initBaptizeRangeBtn();
  initBaptizeDialog();
  initBatizeRangeDialog();
}

// Switches tabs from code by running the same handler as a click. Fusion, baptize and unknown
// numbers are ignored.
void EquipTransformationUI::cutTable(int type) {
  switch (type) {
    case kStrengthenTab: return onMenuItemEquipmentClicked();
    case kPromoteTab: return onMenuItemPropertyClicked();
    case kInlayTab: return onMenuItemMosaicItemClicked();
    case kComposeTab: return onMenuItemCombiningItemClicked();
    default: return;
  }
}

void EquipTransformationUI::onMenuItemEquipmentClicked() {
  // Called while mTabType still holds the old tab, because setItemsEnable compares the two to tell
  // whether the player leaves a page. Setting mTabType first would leave the old page's tips
  // standing.
  setItemsEnable(kStrengthenTab);
  setStrengthenShow();
  setRisingStarShow(mEquipPos, equipmentAt(mEquipPos));
  mTabType = kStrengthenTab;
  hideStoneTips();
  setMentiongoodsArrowShow(false);
  setStrengEquipArrowShow(true);
  if (!BagTools::isOneEquipMode()) {
    selectLuckyStoneEffect();
    hideLuckyStoneInfo();
    // A stone that stays chosen is sent with the next try, so the area shows it.
    if (mLuckyStone.itemId != 0) showLuckyStoneInfo();
  }
}

void EquipTransformationUI::onMenuItemPropertyClicked() {
  setItemsEnable(kPromoteTab);
  mTabType = kPromoteTab;
  setMentiongoodsShow();
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mMentionGoodsGuide) {
    // The guide works on position 5, so this replaces the player's choice, and the panel filled
    // below shows that piece.
    mEquipPos = 5;
    guidanceMentionGoods();
  }
  setMentiongoodsShow(mEquipPos, equipmentAt(mEquipPos));
  hideStoneTips();
  setMentiongoodsArrowShow(true);
  setStrengEquipArrowShow(false);
}

void EquipTransformationUI::onMenuItemCombiningItemClicked() {
  // The grid is loaded with composition items on each visit, since the inlay page fills the same
  // grid with another kind.
  addBagData(kComposeItems);
  setItemsEnable(kComposeTab);
  setCombiningShow();
  mTabType = kComposeTab;
  grid().onTipsHide();
  hideStoneTips();
  setMentiongoodsArrowShow(false);
  setStrengEquipArrowShow(false);
  node(kComposePanel, 2230).setVisible(true);
}

void EquipTransformationUI::onMenuItemCloseClicked() {
  UIMgr& ui = uiMgr();
  ui.removeLayer(this, true);
  // Init parked the town HUD. It comes back only when the player returns to the town; when he came
  // from the bag, the bag opens instead and the HUD stays parked.
  if (isEquipFromBag()) {
    showBagUI();
  } else {
    ui.moveTownHud({});
  }
}

namespace {

/// Whether tab 2 to 6 is open; tab 1 always is.
bool isTabOpen(int tab) {
  switch (tab) {
    case EquipTransformationUI::kPromoteTab: return BagTools::CombineFunctionOpen();
    // Inlay and composition open together, under one switch. Fusion, below, also needs the game to
    // be outside one-equip mode.
    case EquipTransformationUI::kInlayTab:
    case EquipTransformationUI::kComposeTab: return BagTools::MosaicFunctionOpen();
    case EquipTransformationUI::kFusionTab: return !BagTools::isOneEquipMode() && BagTools::blendEquipFunctionOpen();
    case EquipTransformationUI::kBaptizeTab: return BagTools::baptizeFunctionOpen();
    default: return true;
  }
}

}  // namespace

// Matches the tab bar to the functions that the player has opened. Button and caption are found by
// the same offset: tab 2 has button 1212 and caption 1222. A locked tab loses both, and an open
// tab that is already enabled is left alone.
void EquipTransformationUI::DetectionFunctionOpen() {
  for (int tab = kPromoteTab; tab <= kBaptizeTab; ++tab) {
    if (tab == kFusionTab && BagTools::isOneEquipMode()) continue;  // the layout's state stands
    MenuItem* button = find<MenuItem>(kTabBar, kTabMenu, kTabMenu + tab);
    Node* caption = find(kTabBar, kTabLabels, kTabLabels + tab);
    if (!button) continue;
    if (!isTabOpen(tab)) {
      button->setEnabled(false);
      button->setVisible(false);
      if (caption) caption->setVisible(false);
    } else if (!button->isEnabled()) {
      // The layout's tab already shows the current tab's picture, at the tab's size, when it is disabled.
      button->setEnabled(true);
      button->setVisible(true);
      if (caption) caption->setVisible(true);
    }
  }
}

void EquipTransformationUI::setItemsEnable(int tab) {
  // The tips of the page that the player leaves make way for the page that he goes to.
  const int shown = mTabType == -1 ? kStrengthenTab : mTabType;
  // During Init the tab passed in is the current one, with -1 counted as strengthen, so opening
  // the screen does not count as a page change.
  if (tab != shown) {
    if (WritingTips* tips = uiMgr().getWritingTips()) tips->pageChanges();
  }
  // The current tab's button is disabled, which gives it the selected picture and stops a second
  // click. The others are enabled only when their function is open, so a locked tab does not come
  // back here.
  for (int each = kStrengthenTab; each <= kBaptizeTab; ++each) {
    MenuItem* button = find<MenuItem>(kTabBar, kTabMenu, kTabMenu + each);
    if (!button) continue;
    if (each == tab) {
      button->setEnabled(false);
    } else if (isTabOpen(each)) {
      button->setEnabled(true);
    }
  }
}

// Takes the full list of panels to show: a panel that is not named is moved to the parking place,
// so no page has to know which one was open before. Panels are moved and not hidden, and their
// visibility flags stay as they are. A panel that the layout lacks is skipped.
void EquipTransformationUI::placePanels(std::initializer_list<int> shown, bool showGrid) {
  for (const int tag : {kEquipList, kProperties, kStrengthenPanel, kPromotePanel, kPageNode, kInlayPanel, kComposePanel,
                        kFusionPanel, kBaptizePanel}) {
    if (Node* panelNode = panel(tag)) {
      const bool isShown = std::find(shown.begin(), shown.end(), tag) != shown.end();
      panelNode->setPosition(isShown ? mPanelPoint : kParkingPlace);
    }
  }
  setItemScrollViewIsShow(showGrid);
  if (mBaptizeSlotView) mBaptizeSlotView->setPosition(kParkingPlace);
}

void EquipTransformationUI::setStrengthenShow() {
  deleteSynthesisScrollView();
  placePanels({kEquipList, kProperties, kStrengthenPanel}, false);
}

void EquipTransformationUI::setMentiongoodsShow() {
  deleteSynthesisScrollView();
  placePanels({kEquipList, kProperties, kPromotePanel}, false);
}

void EquipTransformationUI::setMosaicShow() {
  deleteSynthesisScrollView();
  placePanels({kEquipList, kPageNode, kInlayPanel}, true);
}

// Unlike the other pages' methods, this one does not delete the synthesis scroll view, which
// belongs to this page. It does remove the old recipe, so the page starts without one until a
// material is chosen.
void EquipTransformationUI::setCombiningShow() {
  placePanels({kPageNode, kComposePanel}, true);
  node(kComposePanel, 2200).setVisible(false);
  node(kComposePanel).removeChildByTag(kRecipe);
  node(kComposePanel, 2001).setPosition(kFarAway);
}

void EquipTransformationUI::setBlendEquipShow() {
  deleteSynthesisScrollView();
  placePanels({kEquipList, kProperties, kFusionPanel}, false);
}

void EquipTransformationUI::setBaptizeShow() {
  deleteSynthesisScrollView();
  placePanels({kEquipList, kBaptizePanel}, false);
  if (mBaptizeSlotView) {
    // placePanels has just parked the slot view, so it can be brought back only after that call.
    mBaptizeSlotView->setPosition({});
    mBaptizeSlotView->setBaptizeSlotTableViewPos({World::getWidth() * 0.5f + 52, World::getHeight() * 0.913f - 417});
  }
}

void EquipTransformationUI::setItemScrollViewIsShow(bool show) {
  const Point at{World::getWidth() * 0.5f, World::getHeight() * 0.92f};
  node(kGridFrame).setPosition(show ? at : kFarAway);
  if (mItemScrollView) mItemScrollView->setPosition(show ? at + Point(-2, -550) : kFarAway);
}

void EquipTransformationUI::addBagData(operationtype type) { grid().loadBagItems(type); }

// Fills the equipment list and, on the first load, chooses the piece to show. With mEquipPos at -1
// and pieces at positions 3 and 5, position 3 is chosen, and position 5 then gets only its button
// and level. Had mEquipPos been 5 beforehand, the pass at position 3 would show position 5.
void EquipTransformationUI::firstLoadEquip() {
  if (!World::mMainRole) return;
  const bool modeOne = BagTools::isOneEquipMode();
  bool anyWorn = false;
  for (int pos = 1; pos <= kPositions; ++pos) {
    const EquipInfo equipment = equipmentAt(pos);
    Label& level = label(kEquipList, kSelection + pos);
    if (equipment.itemId < 1) {
      level.setString("");
      continue;
    }
    anyWorn = true;
    level.setString(levelText(equipment.star, modeOne));
    addEquipmentMeu(pos);
    if (!mFirstLoad) continue;
    const int shown = mEquipPos == -1 ? pos : mEquipPos;
    if (mTabType == kPromoteTab) {
      setMentiongoodsShow(shown, equipmentAt(shown));
    } else {
      setRisingStarShow(shown, equipmentAt(shown));
    }
    // The tips ask about the piece shown, so it is chosen first.
    const bool chosenHere = mEquipPos == -1;
    mEquipPos = shown;
    if (modeOne && chosenHere) hideContinuousUpgradeTip();
    if (modeOne) showContinuousUpgradeTip();
    mFirstLoad = false;
  }
  // With nothing worn there is no piece to strengthen, so the whole panel is hidden.
  if (!anyWorn) node(kStrengthenPanel).setVisible(false);
}

// Builds the button for one worn piece. An older button with the same tag is removed first, so a
// repeated call replaces it instead of stacking a second one. An empty slot or an item without a
// config row leaves the list untouched.
void EquipTransformationUI::addEquipmentMeu(int pos) {
  const EquipInfo equipment = equipmentAt(pos);
  const ItemCfgDef* row = ItemCfg::getCfg(equipment.itemId);
  if (equipment.itemId <= 0 || !row) return;
  const std::string icon = row->ReadStr("icon") + ".png";
  Node& list = node(kEquipList);
  list.removeChildByTag(pos);
  auto* item = make<MenuItem>(icon, icon, icon, MenuHandler(this, &EquipTransformationUI::onMenuItemEquipClicked));
  // The item and the menu around it both carry the position as their tag. The click handler reads
  // the position from the item, while removal and the lookup in showSlotChange go by the menu.
  item->setTag(pos);
  auto* menu = make<Menu>(item);
  menu->setTag(pos);
  menu->setPosition(mEquipSlotPoints[pos - 1]);
  list.addChild(menu);
}

// Changes the pictures on the existing button, so its place, tag and handler survive. Promotion
// needs this because the piece at the position may then have another icon.
void EquipTransformationUI::changeEquipmentMeuIcon(int pos) {
  MenuItem* item = find<MenuItem>(kEquipList, pos, pos);
  const ItemCfgDef* row = ItemCfg::getCfg(equipmentAt(pos).itemId);
  if (!item || !row) return;
  item->setNormalImage(row->ReadStr("icon") + ".png");
  item->setSelectedImage(row->ReadStr("icon") + ".png");
}

// The tag of the clicked item is the position. It is stored before the page is drawn, so a later
// tab change shows the same piece.
void EquipTransformationUI::onMenuItemEquipClicked(Node* sender) {
  mEquipPos = sender->getTag();
  if (World::mMainRole) {
    const EquipInfo equipment = equipmentAt(mEquipPos);
    switch (mTabType) {
      case -1:
      case kStrengthenTab:
        setRisingStarShow(mEquipPos, equipment);
        if (BagTools::isOneEquipMode()) {
          hideContinuousUpgradeTip();
          showContinuousUpgradeTip();
        } else {
          setProgressRatio(false);
        }
        break;
      case kPromoteTab: setMentiongoodsShow(mEquipPos, equipment); break;
      case kInlayTab: setAttachShow(mEquipPos, equipment); break;
      case kFusionTab: setBlendEquipInfor(mEquipPos, equipment); break;
      case kBaptizeTab: setBaptizeEquipInfor(mEquipPos, equipment); break;
      default: break;
    }
  }
  hideStoneTips();
}

void EquipTransformationUI::createScrollSprite() {
  Node& dots = node(kPageNode, kPageDots);
  const int pages = theBag().getCapacity() / kGridsPerPage;
  // Centres the row of dots on x 229. Five pages start at -56, giving 173, 201, 229, 257 and 285.
  // Four pages also start at -56, but half a spacing, 14, is added, giving 187, 215, 243 and 271.
  const float start = -kDotSpacing * static_cast<float>(pages / 2) + (pages % 2 == 0 ? 14 : 0);
  for (int page = 0; page < pages; ++page) {
    addSprite(dots, "Page-Unselected.png", {229 + start + kDotSpacing * static_cast<float>(page), -527}).setTag(page);
  }
  addSprite(dots, "Page-Selected.png").setTag(kSelectedDot);
}

void EquipTransformationUI::setPageSpritePostion(int page) {
  Node& dots = node(kPageNode, kPageDots);
  // The marker's own tag is turned away, since looking it up as a page would find the marker
  // itself. A page without a dot leaves the marker where it is.
  const Node* dot = page == kSelectedDot ? nullptr : dots.getChildByTag(page);
  if (!dot) return;
  if (Node* marker = dots.getChildByTag(kSelectedDot)) marker->setPosition(dot->getPosition());
}

void EquipTransformationUI::RefreshData() {
  if (!World::mMainRole) return;
  const MainRole& role = *World::mMainRole;
  label(kCurrencies, 1801).setString(Utils::makeStr("%d", role.getRmb()));
  label(kCurrencies, 1802).setString(UIMgr::setShowNum(role.getGold()));
  label(kProperties, 1401).setString(std::to_string(role.getMaxHp()));
  // Critical, hit and dodge values are shown times ten with the rest cut off, not rounded: 12.57
  // would read 125.
  label(kProperties, 1402).setString(Utils::makeStr("%d", static_cast<int>(role.getCri() * 10)));
  label(kProperties, 1403).setString(Utils::makeStr("%d", role.getAtk()));
  label(kProperties, 1404).setString(Utils::makeStr("%d", role.getDef()));
  label(kProperties, 1405).setString(Utils::makeStr("%d", static_cast<int>(role.getHit() * 10)));
  label(kProperties, 1406).setString(Utils::makeStr("%d", static_cast<int>(role.getDodge() * 10)));
}

// Remembers a piece's star and star experience under an index, so that they can be compared with
// later values. A null piece or an index outside the array is ignored.
void EquipTransformationUI::setEquipPreData(int index, const EquipInfo* equip) {
  if (!equip || index < 0 || index >= std::ssize(mPreStarLevels)) return;
  mPreStarLevels[index] = equip->star;
  mPreStarExps[index] = equip->starExp;
}

void EquipTransformationUI::setTipContent(const std::string& text, prompttype type, bool success) {
  if (success) {
    // Only strengthening announces its success with a text. A successful promotion passes through
    // here without a tip, and refreshTab plays its effect.
    if (type == kStrengthenPrompt) successTip(UIMgr::getstringFromExpressionini(kSection, "successTip1"));
    return;
  }
  failTip(text + " " + UIMgr::getstringFromExpressionini(kSection, mUpgradeKind == 0 ? "failTip1" : "failTip2"));
}

// Orders items by rising probability, for use in a sort. An item without a config row makes the
// result false, which also keeps the null row from being read.
bool EquipTransformationUI::compareProps(const ItemGroup& a, const ItemGroup& b) {
  const ItemCfgDef* first = ItemCfg::getCfg(a.itemId);
  const ItemCfgDef* second = ItemCfg::getCfg(b.itemId);
  return first && second && first->ReadFloat("probability") < second->ReadFloat("probability");
}

// Settles the grid on a whole page after a drag and moves the marker to that page, which
// adjustScrollView reports through the pointer. The composition list, when there is one, is
// settled vertically by its own page count. A cancelled touch leaves the stone tips open, an ended
// one closes them.
void EquipTransformationUI::snapGrid(bool hideTips) {
  int page = 0;
  PageSnap::adjustScrollView(mItemScrollView, theBag().getCapacity() / kGridsPerPage, &page);
  setPageSpritePostion(page);
  if (hideTips) hideStoneTips();
  if (mSynthesisScrollView) PageSnap::adjustVerticalScrollView(mSynthesisScrollView, mSynthesisPageCount);
}

bool EquipTransformationUI::onTouchBegan(const Touch& touch) { return UILayer::onTouchBegan(touch); }

// Closes at most one pop-up per call and returns whether it closed one. Pop-ups are parked rather
// than removed, so the chooser counts as open when it is away from the parking place. It goes
// first, then the baptize range dialog.
bool EquipTransformationUI::closePopUp() {
  if (mLuckyStoneChooser && !isParked(*mLuckyStoneChooser)) {
    mLuckyStoneChooser->onMenuItemCancelClicked();
    return true;
  }
  return putBaptizeRangeDialogAway();
}
void EquipTransformationUI::onTouchEnded(const Touch&) { snapGrid(true); }
void EquipTransformationUI::onTouchCancelled(const Touch&) { snapGrid(false); }

// Redraws the current page after the piece at a position has changed. The position must lie in 1
// to kPositions, because the inlay case uses it as an array index; showSlotChange checks this
// before the call.
void EquipTransformationUI::refreshTab(int pos) {
  const EquipInfo equipment = equipmentAt(pos);
  const bool modeOne = BagTools::isOneEquipMode();
  const float width = World::getWidth();
  const float height = World::getHeight();
  switch (mTabType) {
    case -1:
    case kStrengthenTab:
      mStrengthenStoneCount = getEquipStrengStoneNum();
      mAdvancedStoneCount = getAdvancedStoneNum();
      setRisingStarShow(pos, equipment);
      if (modeOne) {
        hideContinuousUpgradeTip();
        showContinuousUpgradeTip();
      }
      setStrengEquipArrowShow(true);
      if (mIsHoldUpgrading) return;  // the hold showed its levels as it went
      setTipContent(equipment.name, kStrengthenPrompt, true);
      if (!modeOne) {
        menuItem(kStrengthenPanel, 1511, 1512).setEnabled(true);
        showEquipEffect(SeparateResIDs::sOpenStrengthen, *this, {width * 0.5f + 180, height * 0.913f - 125});
        setProgressRatio(true);
      } else {
        showEquipEffect(SeparateResIDs::sOpenStrengthen, *this, {width * 0.5f + 230, height * 0.913f - 125});
      }
      return;
    case kPromoteTab: {
      setTipContent(equipment.name, kPromotePrompt, true);
      menuItem(kPromotePanel, 1639, 1640).setEnabled(true);
      changeEquipmentMeuIcon(pos);
      setMentiongoodsShow(pos, equipment);
      Node& promote = node(kPromotePanel);
      // The effect becomes a child of the promote panel, so the screen point is converted to the
      // panel's own coordinates. The strengthen effects hang on the screen itself and need no
      // conversion.
      showEquipEffect(SeparateResIDs::sOpenMention, promote,
                      promote.convertToLocal({width * 0.5f + 100, height * 0.913f - 130}));
      setMentiongoodsArrowShow(true);
      return;
    }
    case kInlayTab: {
      setAttachShow(pos, equipment);
      const Point slot = mEquipSlotPoints[pos - 1];
      showEquipEffect(SeparateResIDs::sOpenMosaic, node(kEquipList), slot + Point(0, -3));
      return;
    }
    case kFusionTab: return setBlendEquipInfor(pos, equipment);
    default: return;
  }
}

void EquipTransformationUI::listen() {
  mHeard.onAny<RoleRefreshed, ExperienceChanged, LevelReached, GoldChanged, PaidCurrencyChanged, BattlePointsChanged,
               FusionDone>([this] { RefreshData(); });
  mHeard.on<EquipSlotChanged>([this](const EquipSlotChanged& changed) { showSlotChange(changed.position); });
  mHeard.on<ItemComposed>([this](const ItemComposed&) { showComposed(); });
  mHeard.on<EquipStrengthened>([this](const EquipStrengthened&) {
    // Lucky stones are used only where several pieces drop, so in the other modes a strengthening
    // has no stone to count off.
    if (GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop) spendLuckyStone();
  });
  mHeard.on<BaptizeRefused>([this](const BaptizeRefused&) { showBaptizeResult(kBaptizeRefused); });
  mHeard.on<EquipmentLoaded>([this](const EquipmentLoaded&) { showEquipmentLoaded(); });
}

void EquipTransformationUI::showSlotChange(int position) {
  RefreshData();
  // The events that carry no usable position still refresh the figures above, but stop here before
  // the position is used for a label or a slot point.
  if (position < 1 || position > kPositions) return;
  label(kEquipList, kSelection + position)
      .setString(equipmentAt(position).itemId < 1 ? std::string()
                                                  : levelText(equipmentAt(position).star, BagTools::isOneEquipMode()));
  // A slot that was empty has no button yet and gets one now. An existing button is kept, and its
  // icon is changed by the promote case of refreshTab.
  if (equipmentAt(position).itemId > 0 && !find(kEquipList, position)) addEquipmentMeu(position);
  refreshTab(position);
}

void EquipTransformationUI::showComposed() {
  RefreshData();
  // The recipe is redrawn only if the pending material and product are still the ones on show. If
  // the player has moved to another recipe, it is left alone and only the tip appears.
  if (mSynthesisMaterialId == mPendingMaterialId && mPendingSynthesisId == mSynthesisId) {
    createSynthesisItemsUI(mSynthesisMaterialId, mPendingSynthesisId);
  }
  successTip(kTextComposed);
}

// Updates the stone area after a strengthening. While the bag still holds the chosen stone, the
// choice stays for the next try. Otherwise, or when none was chosen, the choice is reset to item 0
// and the list of stones is built again.
void EquipTransformationUI::spendLuckyStone() {
  RefreshData();
  const int left = mLuckyStone.itemId != 0 ? theBag().GetItemNum(mLuckyStone.itemId) : 0;
  decreaseLuckyStoneCount();
  if (left > 0) return showLuckyStoneInfo();
  mLuckyStone = ItemGroup{0, 0, 1, ""};
  hideLuckyStoneInfo();
  selectLuckyStoneEffect();
  getLuckyStoneList();
}

void EquipTransformationUI::showBaptizeResult(int result) {
  RefreshData();
  // A result that arrives after the player has left the baptize tab only refreshes the figures,
  // because the slots and the dialog belong to that page.
  if (mTabType != kBaptizeTab) return;
  if (result == kBaptizeDone) {
    updateBaptizeSlot(mBaptizeAckEquip, mBaptizeAckQuality, mBaptizeAckIndex);
    baptizeDialog(mBaptizeAckEquip, mBaptizeAckQuality, mBaptizeAckIndex);
    showBaptizeStoneInfo();
  } else if (result == kBaptizeRecovered) {
    updateBaptizeSlot(mBaptizeAckEquip, mBaptizeAckQuality, mBaptizeAckIndex);
    successTip(kTextBaptizeRecovered);
  } else {
    // After a refusal no slot is updated; the button mask is parked again and the stone figures
    // are redrawn.
    maskingButton4Baptize(kParkingPlace);
    showBaptizeStoneInfo();
  }
  showEquipmentLoaded();
}

void EquipTransformationUI::showEquipmentLoaded() {
  RefreshData();
  // After a refusal the real pieces come back: the list's levels, which a hold raised ahead, go back too.
  for (int pos = 1; pos <= kPositions; ++pos) {
    const EquipInfo piece = equipmentAt(pos);
    label(kEquipList, kSelection + pos)
        .setString(piece.itemId < 1 ? std::string() : levelText(piece.star, BagTools::isOneEquipMode()));
  }
  // Only the strengthen page is redrawn in detail, and only when a position is chosen. The stone
  // counts are read again first, as in refreshTab, since the bag may differ from what the page
  // last counted.
  if ((mTabType == -1 || mTabType == kStrengthenTab) && mEquipPos != -1) {
    mStrengthenStoneCount = getEquipStrengStoneNum();
    mAdvancedStoneCount = getAdvancedStoneNum();
    setRisingStarShow(mEquipPos, equipmentAt(mEquipPos));
  }
}
