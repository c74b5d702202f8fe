/*
 * Runs the pet adventure's screen: two tabs of paged copies, the panel for buying runs, the held
 * help panel, the pet chooser and the tap-by-tap lesson. showPetAdventureUI opens it and resets
 * the pet chosen earlier; onEnter then builds a grid and listens for changes of energy and
 * remaining runs until onExit. At most one grid exists at a time, its pointer null while the other
 * tab is shown. The lesson passes from step to step through the same methods that the buttons
 * call: opening the chooser, touching a card and confirming each put up the next tip while the
 * guide flag is set.
 */
#include "features/petadventure/PetAdventureUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/petadventure/PetAdventure.h"
#include "features/petadventure/PetAdventureContainer.h"
#include "features/petadventure/PetAdventureEvents.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureTableView.h"
#include "hooks/CopyEvents.h"
#include "protocol/messages/Purchase.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation shows the nesting. Lookups name the path from the outer node inwards, as in
  // label(kCount, kCountLeft).
  kTabs = 1200,
    kTabMenu = 1210,
      kCommonTab = 1211, kActTab = 1212,
  kCount = 1300,
    kCountLeft = 1303,
  kDots = 1600,
    // The dots take the tags from here upwards, one for each of kPages, and the marker has 1606;
    // more than five pages would give a dot the marker's tag.
    kFirstDot = 1601, kMarker = 1606,
  kPurchase = 1800,
    kPurchaseCount = 1801, kPurchasePrice = 1802, kPurchaseMoney = 1803, kPurchaseTitle = 1850,
  kEnergy = 1900,
    kEnergyCost = 1901, kEnergyNow = 1902, kHelpButton = 1911,
  kHelp = 4000,
  kEntryPanel = 2000,
    kSlotMenu = 2310,
      // The slot shares the number of its menu. That works because the path is followed level by
      // level: panel, menu, item.
      kSlot = 2310,
    kEnterNode = 2200,
      kEnterMenu = 2210,
        kEnterButton = 19999,
};
// clang-format on

enum Text { kTextBuyTitle = 66684, kTextNoPurchases = 12153 };
enum GuidanceText {
  // These follow the order of the lesson: the copy, the pet slot, the first card, the confirm
  // button, the enter button.
  kTextTapCopy = 68250,
  kTextTapPet = 68251,
  kTextTapFirstPet = 68252,
  kTextTapConfirm = 68253,
  kTextTapEnter = 68254
};
enum GuidanceArrow { kArrowUp = 1, kArrowLeft = 3 };
enum MoneyKind { kDiamonds = 1, kGold = 2 };

constexpr int kHelpPriority = kModalPriority;
// Siblings with a greater depth are drawn later, so the chooser at 4 covers the help panel at 3,
// and that covers the purchase panel at 2.
constexpr int kHelpDepth = 3;
constexpr int kPurchaseDepth = 2;
constexpr int kChooserDepth = 4;
constexpr float kMoneyGap = 15;

PetAdventureMgr* adventure() { return PetAdventureMgr::mCurrent; }

bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetAdventureGuide; }

}  // namespace

ZORQ_SCREEN(PetAdventureUI, .layout = "PetAdventure.layout", .depth = 200, .mode = ScreenMode::Full);
ZORQ_LAYOUT_CLASS(awardContainer);

void showPetAdventureUI() {
  MainRole* role = World::mMainRole;
  PetAdventureMgr* manager = adventure();
  if (!role || !manager) return;
  // The town is noted before the screen is shown, so that it is the scene the character stands in
  // at the time of opening.
  coreSide().setLastTownId(role->getSceneID());
  uiMgr().show<PetAdventureUI>();
  PetAdventureUI* screen = uiMgr().find<PetAdventureUI>();
  // Showing may fail to yield a screen; the earlier choice of pet is then left as it was.
  if (!screen) return;
  screen->setPetRemainingNum(role->getPetAdventureTimes());
  // Together with onEnter, which clears mIsRobotPet, this makes each opening start without a
  // chosen pet.
  manager->mFightPetId = 0;
  PetAdventureMgr::reqServerTime();
}

PetAdventureUI::PetAdventureUI() {
  FrameCache::get().addSheet("MainUI_new1.plist");
  // Handlers are bound by name, and a name need not match its method: onMenuPetAdventureSelClicked
  // runs showPetAdventureList. Two of the names recur in closesPopUps below, and one of them in
  // goToEnterCopyGuidance, so a rename has to reach those places too.
  on("onMenuItemPetAdventureCommonClicked", &PetAdventureUI::onMenuItemPetAdventureCommonClicked);
  on("onMenuItemPetAdventureActClicked", &PetAdventureUI::onMenuItemPetAdventureActClicked);
  on("onMenuItemCloseClicked", &PetAdventureUI::onMenuItemCloseClicked);
  on("onMenuClosePetAdventureEntryClicked", &PetAdventureUI::onMenuClosePetAdventureEntryClicked);
  on("onMenuPetAdventureSelClicked", &PetAdventureUI::showPetAdventureList);
  on("onMenuItemBuyNumClicked", &PetAdventureUI::onMenuItemBuyNumClicked);
  on("onMenuItemRightClicked", &PetAdventureUI::onMenuItemRightClicked);
  on("onMenuItemLeftClicked", &PetAdventureUI::onMenuItemLeftClicked);
  on("onMenuItemCancelClicked", &PetAdventureUI::onMenuItemCancelClicked);
  on("onMenuItemBuyTimesClicked", &PetAdventureUI::onMenuItemBuyTimesClicked);
  on("onMenuPetAdventureEntryClicked", &PetAdventureUI::onMenuPetAdventureEntryClicked);
  takeAllTouches(1);
  closesPopUps({"onMenuClosePetAdventureEntryClicked", "onMenuItemCancelClicked"});
}

void PetAdventureUI::onEnter() {
  UILayer::onEnter();
  setCompetitiveQueueIsShow(false);
  // Moves the town's display out of the way; onMenuItemCloseClicked brings it back to {0, 0}, and
  // the two calls belong together.
  uiMgr().moveTownHud(kParkingPlace);
  setPetEnergyValueShow();
  // A grid that is still there from an earlier entry is kept, since a second one would lie over
  // it.
  if (!mCommonScrollView && !mActScrollView) initCommonScrollView();
  showItemButtonData();
  if (PetAdventureMgr* manager = adventure()) manager->mIsRobotPet = false;
  mHeard.on<EnergyChanged>([this](const EnergyChanged&) { setPetEnergyValueShow(); });
  mHeard.on<PetAdventuresLeft>([this](const PetAdventuresLeft& left) { setPetRemainingNum(left.times); });
}

void PetAdventureUI::onExit() {
  // The handlers capture this, so they must not outlive the screen's time in the scene. Clearing
  // them also keeps a later onEnter from hearing each event twice.
  mHeard.clear();
  UILayer::onExit();
}

void PetAdventureUI::onTouchEnded(const Touch&) { snapGrids(); }

void PetAdventureUI::setPetRemainingNum(int count) { label(kCount, kCountLeft).setString(Utils::makeStr("%d", count)); }

void PetAdventureUI::setPetEnergyValueShow() {
  const std::vector<const PetAdventureCfgDef*> normal = PetAdventureCfg::getNormalCopy();
  // The cost shown is that of the first normal copy's scene, whichever tab is open. It reads 0
  // when there is no normal copy or its scene has no row.
  const SceneCfgDef* first = normal.empty() ? nullptr : SceneCfg::getCfg(normal.front()->getSceneid());
  label(kEnergy, kEnergyCost).setString(Utils::makeStr("%d", first ? first->energyConsumption : 0));
  if (const MainRole* role = World::mMainRole)
    label(kEnergy, kEnergyNow).setString(Utils::makeStr("%d/%d", role->getFat(), role->getMaxFat()));
}

// The tabs and the grids

void PetAdventureUI::setCompetitiveQueueIsShow(bool activityShown) {
  MenuItem& common = menuItem(kTabs, kTabMenu, kCommonTab);
  MenuItem& activity = menuItem(kTabs, kTabMenu, kActTab);
  // The tab whose grid is shown is the disabled one, so it cannot be tapped again: with
  // activityShown true the common tab is enabled and the activity tab is not.
  if (common.isEnabled() != activityShown) common.setEnabled(activityShown);
  if (activity.isEnabled() == activityShown) activity.setEnabled(!activityShown);
}

void PetAdventureUI::onMenuItemPetAdventureCommonClicked() {
  setCompetitiveQueueIsShow(false);
  // The pointer has to be cleared along with the removal, because setGridsTouchEnabled and
  // snapGrids go through both pointers and skip only null ones.
  if (mActScrollView) {
    mActScrollView->removeFromParent();
    mActScrollView = nullptr;
  }
  if (!mCommonScrollView) initCommonScrollView();
}

void PetAdventureUI::onMenuItemPetAdventureActClicked() {
  setCompetitiveQueueIsShow(true);
  if (mCommonScrollView) {
    mCommonScrollView->removeFromParent();
    mCommonScrollView = nullptr;
  }
  if (!mActScrollView) initActScrollView();
}

ScrollView* PetAdventureUI::makeGridView(PetAdventureGrid* grid) {
  // Starts at the full width of kPages, as the number of pages in use is known only once the grid
  // has entered the scene and collected its copies; the container is cut to fit further down.
  const Size content{kPageWidth * kPages, kPageHeight};
  grid->setContentSize(content);
  auto* view = make<ScrollView>(Size(kPageWidth, kPageHeight), grid);
  view->setDirection(ScrollDirection::Horizontal);
  view->setContainerSize(content);
  view->setPosition(World::getWidth() / 2 - kPageWidth / 2, 0.884f * World::getHeight() - 531);
  view->setRestOffset(view->getContentOffset());
  view->setTouchEnabled(true);
  addChild(view);  // the grid collects its copies as it enters
  // The grid reaches as far as its cards do, and the dots count those pages: none for a page alone.
  const int pages = grid->pageCount();
  view->setContainerSize({kPageWidth * static_cast<float>(pages), kPageHeight});
  showDots(pages);
  return view;
}

void PetAdventureUI::showDots(int pages) {
  constexpr float kDotStep = 28;
  for (int dot = 0; dot < kPages; ++dot) {
    // Centres the row on x = 0: three pages give -28, 0 and 28, two give -14 and 14. Dots beyond
    // the page count are parked.
    const float x = (static_cast<float>(dot) - static_cast<float>(pages - 1) / 2) * kDotStep;
    placeOrPark(node(kDots, kFirstDot + dot), pages > 1 && dot < pages, {x, 0});
  }
  node(kDots, kMarker).setVisible(pages > 1);
  // Comes after the dots are placed, because the marker copies the position of the first one.
  setSpirtePostion(0);
}

void PetAdventureUI::initCommonScrollView() {
  // The member is set before the lesson starts, since the guidance finds the grid through it.
  mCommonScrollView = makeGridView(PetAdventureContainer::create());
  if (isGuided()) goToOpenPetAdventureCopyGuidance();
}

void PetAdventureUI::initActScrollView() { mActScrollView = makeGridView(PetAdventureActContainer::create()); }

// Keeps the pages from being dragged under the purchase panel: showCostMoney turns touches off,
// and buying or cancelling turns them on again.
void PetAdventureUI::setGridsTouchEnabled(bool enabled) {
  for (ScrollView* view : {mCommonScrollView, mActScrollView}) {
    if (view) view->setTouchEnabled(enabled);
  }
}

void PetAdventureUI::snapGrids() {
  for (ScrollView* view : {mCommonScrollView, mActScrollView}) {
    if (!view) continue;
    int page = 0;
    const auto* grid = dynamic_cast<const PetAdventureGrid*>(view->getContainer());
    // The grid's own page count bounds the snapping, so a short grid does not come to rest on an
    // empty page; the page reached is written to page for the marker.
    PageSnap::adjustScrollView(view, grid ? grid->pageCount() : kPages, &page);
    setSpirtePostion(page);
  }
}

void PetAdventureUI::setSpirtePostion(int page) {
  // A page outside the dots leaves the marker where it is; otherwise the sum below would name a
  // node that is not a dot.
  if (page < 0 || page >= kPages) return;
  node(kDots, kMarker).setPosition(node(kDots, kFirstDot + page).getPosition());
}

// The help panel, shown while its button is held

void PetAdventureUI::showItemButtonData() {
  auto& help = child<ControlButton>(kEnergy, kHelpButton);
  help.setTouchPriority(kHelpPriority);
  // The handlers of an earlier entry are removed first, because onEnter runs this each time and
  // they would add up.
  help.removeHandlers(ControlEvent::TouchDown | ControlEvent::DragInside | ControlEvent::TouchUpInside |
                      ControlEvent::TouchUpOutside);
  help.addHandler(
      ControlEvent::TouchDown,
      [this] {
        Node& panel = node(kHelp);
        panel.setDepth(kHelpDepth);
        panel.setPosition(World::getWidth() / 2, 0.884f * World::getHeight());
      },
      "onUpgradeTouchDownClicked");
  const auto hide = [this] { park(node(kHelp)); };
  // Moving the finger within the button hides the panel too, not only lifting it.
  help.addHandler(ControlEvent::DragInside, hide, "onUpgradeDragInsideClicked");
  help.addHandler(ControlEvent::TouchUpInside, hide, "onUpgradeTouchUpInsideClicked");
  help.addHandler(ControlEvent::TouchUpOutside, hide, "onUpgradeTouchUpOutsideClicked");
}

// Buying runs

int PetAdventureUI::purchasesAllowed() const {
  const MainRole* role = World::mMainRole;
  if (!role) return 0;
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role->getVipLvl());
  // What the VIP level grants less what was bought: 5 granted and 2 bought leave 3. It can fall
  // below zero, for instance when the VIP row is missing, so callers test with <= rather than for
  // 0.
  return (vip ? vip->petadventurebuytimes : 0) - role->getPetAdventureBuyTimes();
}

void PetAdventureUI::onMenuItemBuyNumClicked() {
  if (purchasesAllowed() <= 0) return failTip(kTextNoPurchases);
  node(kPurchase).setPosition(screenCenter());
  showCostMoney(mBuyCount);
}

void PetAdventureUI::showCostMoney(int count) {
  setGridsTouchEnabled(false);
  node(kPurchase).setDepth(kPurchaseDepth);
  label(kPurchase, kPurchaseTitle).setString(localText(kTextBuyTitle));
  const int bought = World::mMainRole ? World::mMainRole->getPetAdventureBuyTimes() : 0;
  int total = 0;
  int moneyKind = 0;
  // Each run is priced by itself, because the price is looked up by the number of purchases; the
  // total need not be count times one price. The kind of money is the one the last lookup reports,
  // and a kind other than the two known shows no icon.
  for (int k = 0; k < count; ++k) total += BuyCfg::getCost(BuyType::PetAdventure, bought + k, moneyKind);
  label(kPurchase, kPurchaseCount).setString(Utils::makeStr("x%d", count));
  Label& price = label(kPurchase, kPurchasePrice);
  price.setString(Utils::makeStr("%d", total));
  Sprite& money = sprite(kPurchase, kPurchaseMoney);
  // The icon stands after the price, so its place is worked out once the new text has given the
  // label its width.
  money.setPosition(price.getPositionX() + price.getContentSize().width + kMoneyGap, price.getPositionY());
  money.setImage(moneyKind == kDiamonds ? "Diamond.png" : moneyKind == kGold ? "Gold.png" : "Transparent.png");
}

void PetAdventureUI::onMenuItemLeftClicked() {
  // The count does not go below 1: at 1 the tap is ignored, at 2 it becomes 1.
  if (mBuyCount < 2) return;
  showCostMoney(--mBuyCount);
}

void PetAdventureUI::onMenuItemRightClicked() {
  // The count stops at what may still be bought: with 3 left, a tap at 2 gives 3 and a tap at 3
  // does nothing.
  if (purchasesAllowed() <= mBuyCount) return;
  showCostMoney(++mBuyCount);
}

void PetAdventureUI::onMenuItemBuyTimesClicked() {
  setGridsTouchEnabled(true);
  req_buy_petadventuretimes request;
  // The count is copied into the request before it is reset below. The number of runs on the
  // screen is not raised here; it follows when PetAdventuresLeft is heard.
  request.count = mBuyCount;
  Tcp::send(request);
  park(node(kPurchase));
  mBuyCount = 1;
}

void PetAdventureUI::onMenuItemCancelClicked() {
  setGridsTouchEnabled(true);
  HideGotoCopyDialog();
  mBuyCount = 1;
}

void PetAdventureUI::HideGotoCopyDialog() {
  setGridsTouchEnabled(true);
  park(node(kPurchase));
  destroyAwardScroll();
}

// Closing

void PetAdventureUI::onMenuItemCloseClicked() {
  close();
  uiMgr().moveTownHud({0, 0});
}

// The guidance

ForceGuidanceTips* PetAdventureUI::addGuidance(Size area, DialogCallback onTap, Point target, int text, int arrow,
                                               Point offset) {
  constexpr bool kOwnMask = false;  // a full one would close the screen
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
      area, std::move(onTap), target, nullptr, localText(text), arrow, target, offset, 0, kOwnMask);
  addChild(tip);
  return tip;
}

void PetAdventureUI::goToOpenPetAdventureCopyGuidance() {
  auto* grid = mCommonScrollView ? dynamic_cast<PetAdventureContainer*>(mCommonScrollView->getContainer()) : nullptr;
  if (!grid || grid->firstOpenSceneId() == -1) return;  // no copy is admitted: the step has nothing to point at
  // The tip is a child of the screen and can outlast the grid, which a change of tab removes. The
  // weak handle turns a late tap into nothing.
  const auto tapFirst = [grid = Weak<PetAdventureContainer>(grid)] {
    if (grid) grid->chooseFirstCopy();
  };
  constexpr Size kCell{180, 150};
  ForceGuidanceTips* tip =
      addGuidance(kCell, tapFirst, grid->getContainerFristWorldPos(), kTextTapCopy, kArrowUp, {20, 20});
  // Over the cell the tabs leave less room than a bubble's swing, and beside it stands the next cell: the bubble may
  // stand under the strip of the copy's recommended power, which is the copy's too.
  if (tip) tip->keepBubbleClearOf(grid->firstCopysCell(kCell));
}

void PetAdventureUI::goToOpenAwardGuidance() {
  // The tip takes the slot's own box, as drawn: a smaller one would refuse a tap on the slot's rim.
  const Rect slot = menuItem(kEntryPanel, kSlotMenu, kSlot).getWorldBoundingBox();
  // A tap on the tip does what the slot's own button does, so the lesson and ordinary play open
  // the chooser the same way.
  addGuidance(slot.size, {this, &PetAdventureUI::showPetAdventureList}, slot.center(), kTextTapPet, kArrowUp, {20, 0});
}

void PetAdventureUI::goToRemindPetTipsGuidance() {
  PetAdventureTableView* chooser = petChooser();
  if (!chooser) return;
  // Index 0 has to match the one choosePetClicked touches, so that the card pointed at is the card
  // chosen.
  const Rect card = chooser->cardBoxOf(0);
  if (card.size.isEmpty()) return;  // no pet's card stands there yet: the step has nothing to point at
  addGuidance(card.size, {this, &PetAdventureUI::choosePetClicked}, card.center(), kTextTapFirstPet, kArrowUp, {20, 5});
}

void PetAdventureUI::goToConfirmChoosePetGuidance() {
  PetAdventureTableView* chooser = petChooser();
  if (!chooser) return;
  // The chooser removes itself on confirming or closing, while the tip belongs to this screen; the
  // weak handle covers a tap that comes after.
  const auto confirm = [chooser = Weak<PetAdventureTableView>(chooser)] {
    if (chooser) chooser->onMenuConfirmClicked();
  };
  addGuidance({144, 62}, confirm, chooser->confirmPosition(), kTextTapConfirm, kArrowLeft, {-30, 5});
}

void PetAdventureUI::goToEnterCopyGuidance() {
  ForceGuidanceTips* tip = addGuidance({96, 96}, {this, &PetAdventureUI::onMenuPetAdventureEntryClicked},
                                       node(kEntryPanel, kEnterNode, kEnterMenu, kEnterButton).getWorldPosition(),
                                       kTextTapEnter, kArrowLeft, {-30, 5});
  // A player who would rather not go in now leaves by the entry's close, as without the lesson, which is over.
  tip->leaveFree(node(kEntryPanel), "onMenuClosePetAdventureEntryClicked");
  // The lesson counts as over once this tip is up, tapped or not, so later touches and
  // confirmations put up no more tips.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetAdventureGuide = false;
}

// The pet chooser

PetAdventureTableView* PetAdventureUI::petChooser() const { return mPetChooser.get(); }

void PetAdventureUI::showPetAdventureList() {
  if (petChooser()) return;
  PetAdventureTableView* chooser = PetAdventureTableView::create();
  // The handle is set before the guidance below, which asks petChooser() for it. The chooser is
  // also added first, since entering the scene is what builds the table whose first card the tip
  // frames.
  mPetChooser = chooser;
  addChild(chooser, kChooserDepth);
  uiMgr().fillSlot(*chooser);
  if (isGuided()) goToRemindPetTipsGuidance();
}

void PetAdventureUI::choosePetClicked() {
  PetAdventureTableView* chooser = petChooser();
  // Goes through touchCell like a finger's touch, so the rent check, the marks and the next step
  // of the lesson all apply. An empty list has no card to choose.
  if (chooser && !mPetList.empty()) chooser->touchCell(0);
}
