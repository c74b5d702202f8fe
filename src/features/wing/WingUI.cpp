/*
 * Runs the frame of a five-tab screen and its first tab, where wings are browsed, worn and taken
 * off. The constructor ties callback names to handlers; onEnter subscribes to the wing events,
 * collects the ids and lets initControl build models, lists and bars. A tap changes the selection
 * or sends a request through WingMgr, and the matching event later drives the redraw. mCurWingId,
 * mDisplayWingIds and mOwnedWingIds are the shared state: list cells are looked up in these
 * vectors by index, so a vector has to be rebuilt before its list is refreshed.
 */
#include "features/wing/WingUI.h"

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/WingEvents.h"
#include "features/wing/WingMgr.h"
#include "graph/Graph.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Values repeat on purpose: 1100 is kCollectModelHolder, kStarModelHolder and kBaptizePanel. A tag
// has a meaning only along the path given to node(), label() or menuItem(), so a single tag can't
// be looked up without its parents.
enum Tag {
  kCollectionPanel = 100,
  kAllWingsPlace = 1000,
  kGrowUpPlace = 2000,
  kColourPlace = 8000,
  kCollectModelHolder = 1100,
  kRoleName = 1101,
  kEquipGroup = 4000,
  kEquipMenu = 4001,
  kEquipItem = 2,
  kUnloadGroup = 5000,
  kSystemDesc = 9100,
  kWingDesc = 9200,
  kStarPanel = 200,
  kStarModelHolder = 1100,
  kStarRoleName = 1116,
  kCheerPanel = 300,
  kTabs = 400,
  kTabMenu = 1000,
  kHelp = 500,
  kMaterialTip = 900,
  kMaterialName = 1000,
  kMaterialDesc = 2000,
  kRefinementPanel = 1000,
  kBaptizePanel = 1100,
  kDyeButtons = 6000,
  kDyeMenu = 1000,
  kDyeItem = 100,
  kRestoreItem = 200,
};
// The values must stay consecutive, because showPanel counts from kCollectTab to kBaptizeTab to
// switch the buttons.
enum TabButton { kCollectTab = 1001, kStarTab = 1002, kCheerTab = 1003, kRefinementTab = 1004, kBaptizeTab = 1005 };
enum TextId { kTextNotOwned = 68324 };

constexpr int kScreenDepth = 270;
constexpr int kRoleModelType = 1;
constexpr int kWeaponSlot = 5;
constexpr Size kWingCell{112, 146};
constexpr float kWingNameSize = 20;
// 112 - 16 = 96, so a name ends before the edges of its cell.
constexpr float kWingNameWidth = kWingCell.width - 16;
constexpr Point kAway{3000, 3000};
/// The wings' description stands left of the dyes, whose list is drawn over the collection's panel.
constexpr float kSystemDescShownX = -145;
constexpr Point kMaterialTipOffset{10, 60};
constexpr Point kIconPlace{42, 42};

// Dereferences without a check. The screen relies on showWingUI, which refuses to open it while
// there is no manager.
WingMgr& wings() { return *WingMgr::mCurrent; }
MainRole& role() { return *World::mMainRole; }

// A function and not a constant, since the size of the world is read at each call.
Point tabPlace() { return {World::getWidth() / 2, World::getHeight() * 0.883f}; }

}  // namespace

ZORQ_SCREEN(WingUI, .layout = "WingUI.layout", .depth = kScreenDepth, .mode = ScreenMode::Full);

// Does nothing while the manager is absent or not loaded, or when the screen is already open; in
// that last case openRefinement is dropped and the current tab stays. The flag takes effect at the
// end of initControl.
void showWingUI(bool openRefinement) {
  if (!WingMgr::mCurrent || !WingMgr::mCurrent->isLoaded() || uiMgr().find<WingUI>()) return;
  uiMgr().show<WingUI>([&](WingUI& screen) { screen.setOpenRefinement(openRefinement); });
}

// The strings are the names to keep in step with whatever raises them; the methods may be called
// otherwise, as with "onMenuItemPsychicClicked", which opens the star-up tab. Renaming a method is
// harmless, renaming a string breaks its button.
WingUI::WingUI() {
  on("onMenuItemCloseClicked", &WingUI::onMenuItemCloseClicked);
  on("onMenuItemCollectRetinueClicked", &WingUI::onWingCollectUIClicked);
  on("onMenuItemPsychicClicked", &WingUI::onWingPsychicUIClicked);
  on("onMenuItemFeedClicked", &WingUI::onWingFeedUIClicked);
  on("onMenuItemBaptizeClicked", &WingUI::onWingBaptizeUIClicked);
  on("onWingRefinementUIClicked", &WingUI::onWingRefinementUIClicked);
  on("onMenuItemHelpClicked", &WingUI::onMenuItemGrowHelpClicked);
  on("onMenuItemHelperClosed", &WingUI::onMenuItemGrowHelpClosed);
  on("onMenuItemEquipClicked", &WingUI::onMenuItemEquipClicked);
  on("onMenuItemEquipOffClicked", &WingUI::onMenuItemEquipOffClicked);
  on("onMenuItemUnloadClicked", &WingUI::onMenuItemUnloadClicked);
  // The description is moved along x alone, so its height stays as laid out. The close callback
  // below sends it back to x = 5000.
  on("onWingsSysDescClicked", [this](engine::Node*) {
    node(kCollectionPanel, kSystemDesc).setDepth(88888);
    node(kCollectionPanel, kSystemDesc).setPositionX(kSystemDescShownX);
  });
  on("onWingsSysDescCloseClicked", [this](engine::Node*) { node(kCollectionPanel, kSystemDesc).setPositionX(5000); });
  on("onWingsDescCloseClicked", [this](engine::Node*) { node(kCollectionPanel, kWingDesc).setPosition({5000, 5000}); });
  // Dyeing
  on("onMenuItemDyeingClicked", &WingUI::onMenuItemDyeingClicked);
  on("onConfirmDyeingClicked", &WingUI::onConfirmDyeingClicked);
  on("onDyeingCloseTipsClicked", &WingUI::onDyeingCloseTipsClicked);
  on("onMenuItemRestoreClicked", &WingUI::onMenuItemRestoreClicked);
  on("onSureRestoreClicked", &WingUI::onSureRestoreClicked);
  on("onRestoreCloseClicked", &WingUI::onRestoreCloseClicked);
  // Star-up and cheer slots
  on("onMenuItemStarupClicked", &WingUI::onMenuItemStarupClicked);
  on("onMenuItemUpClicked", &WingUI::onMenuItemUpClicked);
  on("onMenuItemAddMaterialClicked", &WingUI::onMenuItemAddMaterialClicked);
  on("onCheerWingSelectClicked", &WingUI::onCheerWingSelectClicked);
  on("onCheerSlotLockedClicked", &WingUI::onCheerSlotLockedClicked);
  on("onCheerPageLeftClicked", &WingUI::onCheerPageLeftClicked);
  on("onCheerPageRightClicked", &WingUI::onCheerPageRightClicked);
  on("onMenuItemOpenIntroduceClicked", [this](engine::Node*) { node(kCheerPanel, 8000).setPositionX(50); });
  on("onMenuItemCloseIntroduceClicked", [this](engine::Node*) { node(kCheerPanel, 8000).setPositionX(3000); });
  // Baptism
  on("onLockClicked", &WingUI::onLockClicked);
  on("onBaptizeLockTipSelectClicked", &WingUI::onBaptizeLockTipSelectClicked);
  on("onBaptizeLockTipConfirmClicked", &WingUI::onBaptizeLockTipConfirmClicked);
  on("onBaptizeLockTipCancelClicked", &WingUI::onBaptizeLockTipCancelClicked);
  on("onBaptizeBtnClicked", &WingUI::onBaptizeBtnClicked);
  on("onBaptizeTipSelectClicked", &WingUI::onBaptizeTipSelectClicked);
  on("onBaptizeConfirmClicked", &WingUI::onBaptizeConfirmClicked);
  on("onBaptizeTipCancelClicked", &WingUI::onBaptizeTipCancelClicked);
  on("onBaptizeProReplaceClicked", &WingUI::onBaptizeProReplaceClicked);
  on("onBaptizeGiveUpClicked", &WingUI::onBaptizeGiveUpClicked);
  on("onMenuItemBaptizeHelpClicked", [this](engine::Node*) { node(kBaptizePanel, 700).setPositionX(50); });
  on("onMenuItemBaptizeHelpCloseClicked", [this](engine::Node*) { node(kBaptizePanel, 700).setPositionX(5000); });
  // Refinement
  on("onPartUpGradeClicked", &WingUI::onPartUpGradeClicked);
  on("onPartUpGradeSureClicked", &WingUI::onPartUpGradeSureClicked);
  on("onMenuItemCloseUpGradePartClicked", &WingUI::onMenuItemCloseUpGradePartClicked);
  on("onUseamuletClicked", &WingUI::onUseamuletClicked);
  on("onNoamuletClicked", &WingUI::onNoamuletClicked);
  on("onUseAmuletSelectClicked", &WingUI::onUseAmuletSelectClicked);
  on("onAmuletCloseClicked", &WingUI::onAmuletCloseClicked);
  on("onOpenPartClicked", &WingUI::onOpenPartClicked);
  on("onOpenPartCloseClicked", &WingUI::onOpenPartCloseClicked);
  on("onStageUpClicked", &WingUI::onStageUpClicked);
  on("onStageUpSureClicked", &WingUI::onStageUpSureClicked);
  on("onStageUpCloseClicked", &WingUI::onStageUpCloseClicked);
  on("onMenuItemPreviewClicked", &WingUI::onMenuItemPreviewClicked);
  on("onMenuItemRightClicked", &WingUI::onMenuItemRightClicked);
  on("onMenuItemLeftClicked", &WingUI::onMenuItemLeftClicked);
  on("onMenuItemPreviewCloseClicked", &WingUI::onMenuItemPreviewCloseClicked);
  on("onPropertyDetailBtnClicked", &WingUI::onPropertyDetailBtnClicked);
  on("onMenuItemPropertyDetailCloseClicked",
     [this](engine::Node*) { node(kRefinementPanel, 1700).setPositionX(6000); });
  // Raised to depth 15000 before it is moved in, so that it lies over its siblings in the panel.
  on("onMenuItemOpenRefinementIntroduceClicked", [this](engine::Node*) {
    engine::Node& introduction = node(kRefinementPanel, 1200, 400);
    introduction.setDepth(15000);
    introduction.setPositionX(50);
  });
  on("onMenuItemCloseRefinementIntroduceClicked",
     [this](engine::Node*) { node(kRefinementPanel, 1200, 400).setPositionX(6000); });
  takeAllTouches(4);
  closesPopUps({"onAmuletCloseClicked", "onBaptizeLockTipCancelClicked", "onBaptizeTipCancelClicked",
                "onDyeingCloseTipsClicked", "onMenuItemBaptizeHelpCloseClicked", "onMenuItemCloseIntroduceClicked",
                "onMenuItemCloseRefinementIntroduceClicked", "onMenuItemCloseUpGradePartClicked",
                "onMenuItemHelperClosed", "onMenuItemPreviewCloseClicked", "onMenuItemPropertyDetailCloseClicked",
                "onOpenPartCloseClicked", "onRestoreCloseClicked", "onStageUpCloseClicked", "onWingsDescCloseClicked",
                "onWingsSysDescCloseClicked", "onSelectWingsListClosed"});
}

bool isWingUIOpen() { return uiMgr().find<WingUI>() != nullptr; }

void WingUI::onEnter() {
  UILayer::onEnter();
  mHeard.on<WingStarRaised>([this](const WingStarRaised& raised) { refreshAfterStarup(raised.wingId); });
  // Turns to the page that holds the level reached, with 12 slots a page. Level 12 gives (12 - 1)
  // / 12 + 1 = 1 and level 13 gives 12 / 12 + 1 = 2; without the -1, level 12 would already open
  // page 2. Level 0 is raised to 1 first and lands on page 1.
  mHeard.on<WingCheerRaised>([this](const WingCheerRaised& raised) {
    openCheerBridByLvl(raised.level, (std::max(raised.level, 1) - 1) / getHowManyOnePageCount() + 1);
    refreshAfterUpgradeCheerLvl();
  });
  // The event carries a slot of the whole system. If that slot is on another page, transformIdx
  // gives 0 and no icon is redrawn.
  mHeard.on<WingCheerSet>([this](const WingCheerSet& set) {
    getAllWingsIdVecForShow();
    if (const int index = transformIdx(set.slot, true); index > 0) setCheerIcon(index, set.wingId);
  });
  mHeard.on<WingWorn>([this](const WingWorn& worn) { refreshWingUI(worn.worn); });
  mHeard.on<WingDyed>([this](const WingDyed& dyed) { refreshAfterDyeing(dyed.wingId); });
  mHeard.on<WingRefinementChanged>([this](const WingRefinementChanged&) {
    refreshRefinementMessage();
    refreshPartUpMessage();
  });
  mHeard.on<WingRefinementRaised>([this](const WingRefinementRaised& raised) { createOperationEffect(raised.resId); });
  mHeard.on<WingRefinementMaterialsChanged>(
      [this](const WingRefinementMaterialsChanged&) { refreshWingsrefmatCount(); });
  mHeard.on<WingBaptizeInfoArrived>([this](const WingBaptizeInfoArrived& info) {
    addBaptizePro2GrownupUI();
    // An answer for another wing than the one shown must not redraw the panel: its locks would go with the next roll.
    if (info.wingId == baptizeWing()) showWingsBaptizeInfo(info.wingId);
    // Outside the test above, so an answer for another wing enables the buttons again too; they
    // would otherwise wait for an answer that may not come for the wing shown.
    changeBaptizeBtnStatus(true);
  });
  // Paired with the call in onExit, which puts the town's display back.
  uiMgr().moveTownHud(kParkingPlace);
  // The order counts: getAllWingsIdVecForShow reads mConfigWingIds, and initControl sizes its
  // lists from the vectors that it fills.
  mConfigWingIds = WingsInforCfg::getAllTheWingsId();
  getAllWingsIdVecForShow();
  mRoleLvl = role().getLvl();
  mRefinementNeedLvl = wingsPartCfg::getSysNeedLvl();
  initControl();
}

// The subscriptions go first, because their lambdas hold this and would otherwise redraw a screen
// that is being taken down.
void WingUI::onExit() {
  mHeard.clear();
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void WingUI::onMenuItemCloseClicked() { uiMgr().removeLayer(this, true); }

void WingUI::onMenuItemGrowHelpClicked() {
  node(kHelp).setPosition({World::getWidth() / 2, World::getHeight() * 0.58f});
  node(kHelp).setDepth(13000);
}

void WingUI::onMenuItemGrowHelpClosed() { node(kHelp).setPosition(kAway); }

// Reads the vector and not the manager, so the answer is as recent as the last
// getAllWingsIdVecForShow.
bool WingUI::ownsAWing() { return !mOwnedWingIds.empty(); }

// Rebuilds both vectors in display order: the worn wing, the other owned ones, then those of the
// configuration that are not owned. With 3 worn, 1 and 3 owned and 1, 2, 3, 4 configured,
// mDisplayWingIds becomes 3, 1, 2, 4 and mOwnedWingIds 3, 1. The lists on screen don't change by
// this; callers refresh them afterwards.
void WingUI::getAllWingsIdVecForShow() {
  mDisplayWingIds.clear();
  mOwnedWingIds.clear();
  const int worn = wings().wornWing();
  if (worn != 0) {
    mDisplayWingIds.push_back(worn);
    mOwnedWingIds.push_back(worn);
  }
  for (const auto& owned : wings().ownedWings()) {
    // The worn wing already stands at the front and would appear twice.
    if (owned->wingId == worn) continue;
    mDisplayWingIds.push_back(owned->wingId);
    mOwnedWingIds.push_back(owned->wingId);
  }
  for (const int id : mConfigWingIds) {
    if (!wings().getOwnWingByModID(id)) mDisplayWingIds.push_back(id);
  }
}

void WingUI::initControl() {
  showPanel(kCollectionPanel, kCollectTab);
  mCollectModel = showModel(node(kCollectionPanel, kCollectModelHolder), {0, -265});
  mAllWingsView = HorizontalScrollView::create(&node(kCollectionPanel, kAllWingsPlace), {760, 148}, kWingCell,
                                               static_cast<int>(mDisplayWingIds.size()), 5, 1, "Activity_Arrow.png",
                                               "Activity_Arrow.png", 15);
  // The delegate is set after the member has been assigned. The callbacks compare the view with
  // these members, and createContainerContent treats a view that matches none as the select list,
  // so a cell requested earlier would get the wrong wing.
  mAllWingsView->setDelegate(this);
  addChild(mAllWingsView);
  // Remembered while the list still stands where it was created. resetScrollViewPos overwrites the
  // inner position when it parks a list, and this copy is what brings it back; the three other
  // lists do the same.
  mAllWingsViewPos = mAllWingsView->getScrollView()->getPosition();
  Label& name = label(kCollectionPanel, kCollectModelHolder, kRoleName);
  name.setString(role().getName());
  name.setDepth(20000);
  // The front is the worn wing if there is one, else the first owned, else the first configured.
  // The id stays 0 when there are no wings at all.
  if (mCurWingId == 0 && !mDisplayWingIds.empty()) mCurWingId = mDisplayWingIds.front();
  // showModel has already put on the worn wings. With none worn, the model would stand bare
  // although a wing is selected.
  if (wings().wornWing() == 0) changeWingForShow(mCollectModel, wings().getWingsResIDByWingsId(mCurWingId));
  changeBtn(mCurWingId);

  // Comes after mCurWingId is settled, because the number of cells and their content both depend
  // on that wing.
  mColorView = VerticalScrollView::create(&node(kCollectionPanel, kColourPlace), {68, 250}, {64, 64},
                                          static_cast<int>(coloursOf(mCurWingId).size()), 1, 3, "Activity_Arrow.png",
                                          "Activity_Arrow.png", 0);
  mColorView->setDelegate(this);
  addChild(mColorView);
  mColorViewPos = mColorView->getScrollView()->getPosition();
  placeDyeNodes(mCurWingId);
  setDyeButtonEnabled(false);
  menuItem(kCollectionPanel, kDyeButtons, kDyeMenu, kRestoreItem).setEnabled(false);
  menuItem(kCollectionPanel, kEquipGroup, kEquipMenu, kEquipItem).setEnabled(wings().getOwnWingByModID(mCurWingId));

  mGrowUpView = VerticalScrollView::create(&node(kCollectionPanel, kGrowUpPlace), {118, 463}, kWingCell,
                                           static_cast<int>(mOwnedWingIds.size()), 1, 3, "Activity_Arrow.png",
                                           "Activity_Arrow.png", 10);
  mGrowUpView->setDelegate(this);
  addChild(mGrowUpView);
  mGrowUpViewPos = mGrowUpView->getScrollView()->getPosition();
  // The position was saved one line earlier; parking first would save the parking place instead.
  resetScrollViewPos(mGrowUpView, false, mGrowUpViewPos);
  mGrowUpModel = showModel(node(kStarPanel, kStarModelHolder), {0, -30});
  Label& starName = label(kStarPanel, kStarRoleName);
  starName.setString(role().getName());
  starName.setDepth(20000);
  createStarProgress();

  // Gives the select list content to start with. Its cells read mSelectCandidates and not
  // mDisplayWingIds, so the two may differ later.
  mSelectCandidates = mDisplayWingIds;
  mWingSelectView =
      HorizontalScrollView::create(&node(800, 7000), {590, 148}, kWingCell, static_cast<int>(mSelectCandidates.size()),
                                   4, 1, "Activity_Arrow.png", "Activity_Arrow.png", 10);
  mWingSelectView->setDelegate(this);
  addChild(mWingSelectView, 10000);
  mWingSelectViewPos = mWingSelectView->getScrollView()->getPosition();
  resetScrollViewPos(mWingSelectView, false, mWingSelectViewPos);

  mCheerPage = 1;
  createCheerLvlProgress();
  openCheerBridByLvl(wings().cheerLevel(), 1);
  setCurrentPageCheerIcon(1);
  // Comes last, so that the tab's handler finds the lists, models and bars already built.
  if (mOpenRefinement) onWingRefinementUIClicked();
}

// Puts one of the five panels in place and parks the other four, so two tabs can't overlap. The
// button of the open tab is switched off and the rest are switched on. Lists are not touched here:
// showLists has to be called for them.
void WingUI::showPanel(int panelTag, int tabButton) {
  for (const int panel : {kCollectionPanel, kStarPanel, kCheerPanel, kRefinementPanel, kBaptizePanel}) {
    node(panel).setPosition(panel == panelTag ? tabPlace() : kAway);
  }
  for (int tab = kCollectTab; tab <= kBaptizeTab; ++tab) menuItem(kTabs, kTabMenu, tab).setEnabled(tab != tabButton);
}

// Moves both the list and its inner scroll view, which keeps a position of its own. The position
// argument is used only for showing; when parking, the inner view goes to kAway. A list that has
// not been created yet is skipped.
void WingUI::resetScrollViewPos(ScrollViewBase* list, bool shown, Point position) {
  if (!list) return;
  list->setPositionX(shown ? 0 : 3000);
  if (ScrollView* inner = list->getScrollView()) inner->setPosition(shown ? position : kAway);
}

void WingUI::showLists(bool all, bool growUp, bool select, bool colours) {
  resetScrollViewPos(mAllWingsView, all, mAllWingsViewPos);
  resetScrollViewPos(mGrowUpView, growUp, mGrowUpViewPos);
  resetScrollViewPos(mWingSelectView, select, mWingSelectViewPos);
  resetScrollViewPos(mColorView, colours, mColorViewPos);
}

// The role model: the worn body and weapon fashions, and the worn wings.
Graph* WingUI::showModel(engine::Node& holder, Point place) {
  // Without a wardrobe the body id is 0, and an id without an item row gives resource 0, so a
  // model is created in either case.
  const int body = WardrobeMgr::mCurrent ? WardrobeMgr::mCurrent->getCurrentBodyFashion() : 0;
  const ItemCfgDef* item = ItemCfg::getCfg(body);
  Graph* model = Graph::create(item ? item->ReadInt("res_id") : 0, static_cast<ObjType>(kRoleModelType));
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  // Mirrors the model by negating its scale, which keeps its size and makes it face left.
  if (!model->isFaceLeft()) model->setScaleX(-model->getScaleX());
  if (WardrobeMgr::mCurrent) {
    const int weapon = WardrobeMgr::mCurrent->getCurrentWeaponFashion();
    // The weapon is changed only for a fashion other than the first one of the wardrobe, whose id
    // counts here as the default look; 0 means that none is chosen.
    if (weapon != 0 && weapon != WardrobeMgr::mCurrent->getFashionDataByIndex(0, BodyPart::Weapon).id) {
      model->changeCloth(static_cast<BodyPart>(kWeaponSlot), weapon, role().getJob());
    }
  }
  if (wings().wornWing() != 0)
    model->startShowWingsEffect(wings().getCurrentWingsResID(), role().getJob(), role().getSex());
  model->setPosition(place);
  holder.addChild(model);
  return model;
}

void WingUI::changeWingForShow(Graph* model, int resId) {
  if (model) model->startShowWingsEffect(resId, role().getJob(), role().getSex());
}

void WingUI::changeBtn(int wingId) {
  // The test for 0 is needed: with nothing worn, wornWing() is 0 as well, and changeBtn(0) would
  // then offer to take off a wing that isn't there.
  const bool worn = wingId != 0 && wingId == wings().wornWing();
  engine::Node& equip = node(kCollectionPanel, kEquipGroup);
  engine::Node& unload = node(kCollectionPanel, kUnloadGroup);
  equip.setPositionX(worn ? 5000 : 0);
  equip.setVisible(!worn);
  unload.setPositionX(worn ? 0 : 5000);
  unload.setVisible(worn);
}

// Adds nothing for an unknown item. The tip is shared by the icons and gets its text here, not on
// the press, so it names the item of the latest call; pressing an icon merely moves the tip into
// place.
void WingUI::addMaterialIcon(engine::Node& holder, int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  CItemButton* icon = CItemButton::createBySprite(item->ReadStr("icon") + ".png", "0", kUiFont, 20);
  icon->setPosition(kIconPlace);
  icon->addHandler(ControlEvent::TouchDown, {this, &WingUI::onOpenDecOfStarMaterialClicked},
                   "onOpenDecOfStarMaterialClicked");
  // Releasing outside the icon is included, else a finger that slides off would leave the tip
  // standing. Dragging inside closes it too.
  icon->addHandler(
      ControlEvent::TouchUpInside | ControlEvent::DragInside | ControlEvent::TouchUpOutside,
      [this](engine::Node*) { onCloseDecOfStarMaterialClicked(); }, "onCloseDecOfStarMaterialClicked");
  holder.addChild(icon);
  label(kMaterialTip, kMaterialName).setString(item->ReadStr("name"));
  label(kMaterialTip, kMaterialDesc).setString(item->shownDesc());
}

void WingUI::onOpenDecOfStarMaterialClicked(Control* icon) {
  // Uses the world position because the icon hangs in some holder while the tip is a node of the
  // screen. An icon at (100, 200) puts the tip at (110, 260).
  node(kMaterialTip).setPosition(icon->getWorldPosition() + kMaterialTipOffset);
}

void WingUI::onCloseDecOfStarMaterialClicked() { node(kMaterialTip).setPosition(kAway); }

// The lists tell themselves apart by identity; the grow-up list serves star-up and baptism by the mode.

void WingUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (view == mColorView) {
    const std::vector<int> colours = coloursOf(mCurWingId);
    // An index past the end leaves the cell empty.
    if (index >= std::ssize(colours)) return;
    const ItemCfgDef* item = ItemCfg::getCfg(colours[index]);
    // A colour without an item row still gets a picture, through iconOf.
    addSprite(*cell, item ? item->ReadStr("icon") + ".png" : CItemButton::iconOf(colours[index]));
    const obj_wing_info* owned = wings().getOwnWingByModID(mCurWingId);
    // Frames the dye that the wing has now, as opposed to the one tapped, which is marked by
    // createChoosedCellEffect.
    if (owned && owned->dyeId == colours[index]) {
      auto* frame = make<NineSlice>("Common_TextFrame.png", Size(64, 64));
      frame->setOpacity(160);
      cell->addChild(frame);
    }
    return;
  }
  const std::vector<int>& ids = view == mAllWingsView ? mDisplayWingIds
                                : view == mGrowUpView ? mOwnedWingIds
                                                      : mSelectCandidates;
  if (index >= std::ssize(ids)) return;
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(ids[index]);
  if (!row) return;
  addSprite(*cell, row->wingsIcon, {0, 15});
  // Inside the frame that marks the chosen cell.
  outline(addLabel(*cell, row->name, kWingNameSize, {0, -56})).setMaxWidth(kWingNameWidth);
  // Only the collection shows locks. In the two other wing lists, and for owned wings, the cell is
  // finished here.
  if (view != mAllWingsView || wings().getOwnWingByModID(ids[index])) return;
  // Added after the picture and the name, so that it darkens both.
  auto* shade = make<NineSlice>("gray_for_dieing.png", kWingCell);
  shade->setColor(color::kBlack);
  shade->setOpacity(150);
  cell->addChild(shade);
  addSprite(*cell, "bag_lock.png").setScale(0.5f);
}

// A view that is none of the four lists is ignored.
void WingUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node*) {
  if (view == mAllWingsView) return onAllWingsTapped(index);
  if (view == mColorView) return onColourTapped(index);
  if (view == mGrowUpView) return onGrowUpTapped(index);
  if (view == mWingSelectView) return onSelectTapped(index);
}

void WingUI::createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) {
  if (view == mColorView) {
    effect->addChild(make<NineSlice>("StarUp_Selected.png", Size(64, 64)));
    return;
  }
  effect->addChild(make<NineSlice>("StarUp_Selected.png", kWingCell));
  if (view == mWingSelectView) addSprite(*effect, "PetUI_PetSelected.png", {-10, -10});
}

// The collection

void WingUI::onAllWingsTapped(int index) {
  if (index >= std::ssize(mDisplayWingIds)) return;
  mCurWingId = mDisplayWingIds[index];
  // Wings that are not owned can be previewed as well. An id without a row leaves model, colours
  // and buttons as they were, though mCurWingId has already changed.
  if (mCurWingId != 0 && WingsInforCfg::getWingsInfor(mCurWingId)) {
    changeBtn(mCurWingId);
    // Must follow the change of mCurWingId: the new cells ask coloursOf for that wing, and the
    // count passed here has to agree with them.
    mColorView->refreshContainerContent(true, static_cast<int>(coloursOf(mCurWingId).size()));
    changeWingForShow(mCollectModel, wings().getWingsResIDByWingsId(mCurWingId));
    placeDyeNodes(mCurWingId);
  }
  MenuItem& equip = menuItem(kCollectionPanel, kEquipGroup, kEquipMenu, kEquipItem);
  MenuItem& restore = menuItem(kCollectionPanel, kDyeButtons, kDyeMenu, kRestoreItem);
  if (const obj_wing_info* owned = wings().getOwnWingByModID(mCurWingId)) {
    equip.setEnabled(true);
    // Restoring makes sense only for a wing that has been dyed, thus with a dyeId above 0.
    restore.setEnabled(owned->dyeId > 0);
  } else {
    failTip(kTextNotOwned);
    equip.setEnabled(false);
    restore.setEnabled(false);
  }
  // A colour chosen for the previous wing must not carry over, so dyeing stays off and the mark is
  // hidden until a colour is tapped.
  setDyeButtonEnabled(false);
  mColorView->setSelectedCellEffectInVisible();
}

void WingUI::onWingCollectUIClicked() {
  mMode = kCollection;
  showPanel(kCollectionPanel, kCollectTab);
  showLists(true, false, false, false);
  // Runs after showLists, which has just parked the colour list, so this call has the last word on
  // the dye nodes.
  placeDyeNodes(mCurWingId);
  mColorView->setSelectedCellEffectInVisible();
  setDyeButtonEnabled(false);
  changeWingForShow(mCollectModel, wings().getWingsResIDByWingsId(mCurWingId));
}

// Sends the request and changes nothing on screen. The WingWorn event brings the result to
// refreshWingUI.
void WingUI::onMenuItemEquipClicked() { wings().reqWingsEquip(mCurWingId); }

void WingUI::onMenuItemEquipOffClicked() {
  if (!wings().getOwnWingByModID(mCurWingId)) failTip(kTextNotOwned);
}

void WingUI::onMenuItemUnloadClicked() { wings().reqWingsUnequip(); }

// Handles both outcomes of WingWorn. Wearing or taking off changes the display order, so in either
// case the vectors are rebuilt before the list is refreshed. mCurWingId is an id and not an index,
// so it still names the same wing after the reordering.
void WingUI::refreshWingUI(bool equipped) {
  if (equipped) {
    changeWingForShow(mCollectModel, wings().getCurrentWingsResID());
    getAllWingsIdVecForShow();
    mAllWingsView->refreshContainerContent(true, static_cast<int>(mDisplayWingIds.size()));
    changeBtn(wings().wornWing());
    return;
  }
  // Passing 0 brings back the group for wearing, whichever wing is selected.
  changeBtn(0);
  if (mCollectModel) mCollectModel->stopShowWingsEffect();
  getAllWingsIdVecForShow();
  mAllWingsView->refreshContainerContent(true, static_cast<int>(mDisplayWingIds.size()));
  // The mark belongs to a cell, and after the rebuild that cell may hold another wing. With no
  // visible choice, wearing is switched off as well until onAllWingsTapped enables it for an owned
  // wing.
  mAllWingsView->setSelectedCellEffectInVisible();
  menuItem(kCollectionPanel, kEquipGroup, kEquipMenu, kEquipItem).setEnabled(false);
}
