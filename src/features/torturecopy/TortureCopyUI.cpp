/*
 * Shows the list of copies beside one of two panels, one for a drawn copy and one for none, and
 * swaps them by moving nodes out of view along x. Buttons only send requests through the manager;
 * the panels change when its events arrive, and the texts are then read from the manager's state.
 * The copy list and the award row share this object as their delegate, so each callback tells them
 * apart by the view pointer. Opening a dialogue turns touches off for both views, and the buttons
 * that leave it turn them on again.
 */
#include "features/torturecopy/TortureCopyUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/world/SceneCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/torturecopy/TortureCopy.h"
#include "features/torturecopy/TortureCopyEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Indentation shows the nesting, and lookups such as node(kPanel, kDrawn) name the path from the
  // outside in. Tags need to differ only among the children of one parent: 3000 is both the
  // dialogues' node and a frame on a list cell.
  kPanel = 1000,
    kListPlace = 1100,
    kDrawn = 1500,
      kNumber = 1510, kPictureGroup = 1520, kPicture = 1521, kDays = 1522, kBonus = 1523,
        kMarkGroup = 1560, kMark = 1561,
      kTechnique = 1540,
    kNoCopy = 1600,
      kBestForce = 1610, kNoCopyHeading = 1620, kNoCopyText = 1630,
    kAwardPlace = 1800,
  kAwardTip = 1900,
    kAwardName = 1920, kAwardDesc = 1940,
  kCopyTip = 2000,
    // The first of five consecutive labels, 1301 to 1305, which showTouchCopyDes fills by adding
    // its loop index.
    kFirstCopyText = 1301,
  kDialogs = 3000,
    kIntroduction = 3100,
    kGiveUp = 1700,
      kGiveUpPrice = 1710,
  // On a cell of the list
  kChosenFrame = 3000, kDimFrame = 4000,
};
// clang-format on

enum Text { kTextDoneToday = 69471, kTextNextDraw = 69472 };

constexpr int kDepth = 240;
constexpr float kShownX = 220;
constexpr float kHiddenX = 5000;
constexpr float kGiveUpHiddenX = 6000;
constexpr float kIntroductionHiddenX = -50000;
// Two cells across take 360 of 430 and three down take 486 of 510, which fits the 2 and 3 passed
// when the list is created.
constexpr Size kListView{430, 510};
constexpr Size kCopyCell{180, 162};
// Four award cells of 82 take 328 of 343, in one row.
constexpr Size kAwardViewSize{343, 84};
constexpr Size kAwardCell{82, 82};
constexpr Size kMarkFrame{172, 150};
/// A cell's picture (220 high) and name, inside the frame that marks each cell once a copy is drawn: 150 high, the
/// drawn copy's ring shining 10 in from its edges, more than the dim frame's gilt. The name's letters reach 11 under
/// its place with their tails and 8 over it, so they stand 2 over the ring's lower band and 2 under the picture's foot.
constexpr float kCopyPictureScale = 0.53f;
// At 0.53 a picture 220 high becomes about 117, so centred at 16 it reaches from about -42 to 74.
constexpr Point kCopyPicturePlace{0, 16};
// From -52 the letters span -63 to -44. The ring's inner edge lies at -65, half of 150 less 10,
// and the picture's foot at about -42.
constexpr Point kCopyNamePlace{0, -52};
constexpr int kDimOpacity = 160;
constexpr int kDialogDepth = 15000;
constexpr int kTipDepth = 13000;

TortureCopyMgr& torture() { return *TortureCopyMgr::mCurrent; }

// Falls back to the random-draw picture when the scene has no row or its row names no icon.
std::string pictureOf(int copyId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(copyId);
  return scene && !scene->copyIcon.empty() ? scene->copyIcon : "Lottery_random.png";
}

// Keeps y, so a panel comes back at the height the layout gave it.
void setX(engine::Node& node, float x) { node.setPosition({x, node.getPositionY()}); }

}  // namespace

ZORQ_SCREEN(TortureCopyUI, .layout = "AnnealUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showTortureCopyUI() { uiMgr().show<TortureCopyUI>(); }

TortureCopyUI::TortureCopyUI() {
  on("onMenuItemCloseClicked", &TortureCopyUI::onMenuItemCloseClicked);
  on("onMenuItemRadomClicked", &TortureCopyUI::onMenuItemRadomClicked);
  on("onMenuItemGiveUpClicked", &TortureCopyUI::onMenuItemGiveUpClicked);
  on("onMenuItemCancelClicked", &TortureCopyUI::onMenuItemCancelClicked);
  on("onMenuItemCloseIntroduceClicked", &TortureCopyUI::onMenuItemCloseIntroduceClicked);
  on("onMenuItemAskIntroduceClicked", &TortureCopyUI::onMenuItemAskIntroduceClicked);
  on("onMenuItemGotoClicked", &TortureCopyUI::onMenuItemGotoClicked);
  on("onMenuItemShowGiveUpDialogClicked", &TortureCopyUI::onMenuItemShowGiveUpDialogClicked);
  takeAllTouches(1);
  mHeard.on<TortureCopyInfoCame>([this](const TortureCopyInfoCame& info) {
    // An answer without a copy leaves the panels alone; going back to the empty panel is the work
    // of cancelSelect.
    if (info.selected > 0) showSelectedCopyDes(info.selected);
  });
  mHeard.on<TortureCopyDrawn>([this](const TortureCopyDrawn& drawn) {
    // At this point the manager still holds the awards from before the draw. The information
    // answer that follows calls showSelectedCopyDes again with the new ones.
    selectEffect(drawn.copyId);
    showSelectedCopyDes(drawn.copyId);
  });
  mHeard.on<TortureCopyGivenUp>([this](const TortureCopyGivenUp& given) { cancelSelect(given.copyId); });
  mHeard.on<TortureCopyDayChanged>([this](const TortureCopyDayChanged&) { showDayState(); });
  mHeard.on<TortureBestForceCame>(
      [this](const TortureBestForceCame& best) { updateMaxBattleForceInHistory(best.value); });
  closesPopUps({"onMenuItemCancelClicked", "onMenuItemCloseIntroduceClicked"});
}

void TortureCopyUI::onEnter() {
  UILayer::onEnter();
  // Undone by onMenuItemCloseClicked, which moves the town's display back.
  uiMgr().moveTownHud(kParkingPlace);
  // Must precede initControl, which sizes the list by this vector.
  mCopyIds = TortureCopyCfg::copies;
  initControl();
}

void TortureCopyUI::initControl() {
  const int drawn = torture().getSelectedCopyId();
  if (drawn != 0) {
    showSelectedCopyDes(drawn);
  } else {
    showDayState();
    updateMaxBattleForceInHistory(torture().getMaxBattleForce());
    initScrollViewForAwards();
    // The award row is built even without a drawn copy and then parked out of view, ready to be
    // moved back after a draw.
    deleteScrollViewForAwards();
  }
  mCopyList = VerticalScrollView::create(&node(kPanel, kListPlace), kListView, kCopyCell,
                                         static_cast<int>(mCopyIds.size()), 2, 3);
  // Delegate and member are both set before the list is added, as createContainerContent compares
  // its view with mCopyList.
  mCopyList->setDelegate(this);
  addChild(mCopyList);
  // Waits until the list exists, since selectEffect does nothing without one.
  if (drawn != 0) selectEffect(drawn);
}

// The cells

void TortureCopyUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (view == mCopyList) {
    if (index < 0 || index >= std::ssize(mCopyIds)) return;
    const int copyId = mCopyIds[static_cast<std::size_t>(index)];
    addSlice(*cell, "TaskOptionBG.png", {180, 160});
    addSprite(*cell, pictureOf(copyId), kCopyPicturePlace).setScale(kCopyPictureScale);
    const SceneCfgDef* scene = SceneCfg::getCfg(copyId);
    outline(addLabel(*cell, scene ? scene->name : std::string(), 18, kCopyNamePlace));
    // A cell built after the draw gets its frame here, as markCellsInView reaches only cells that
    // exist.
    markCell(*cell, index);
    node(kPanel).setDepth(10000);
    return;
  }
  if (index < 0 || index >= std::ssize(mAwards)) return;
  const MailItemInfoParse& award = mAwards[static_cast<std::size_t>(index)];
  const engine::Size slot = addSprite(*cell, "BagGrid.png").getContentSize();
  CItemButton* picture = CItemButton::createBySprite(award.icon, 0);
  picture->setTouchEnabled(false);  // the view's cell takes the touch, which shows the award's tip
  cell->addChild(picture);
  CItemButton::addCellCount(*cell, slot, award.count);
}

int TortureCopyUI::indexOf(int copyId) const {
  for (int i = static_cast<int>(mCopyIds.size()) - 1; i >= 0; --i) {
    if (mCopyIds[static_cast<std::size_t>(i)] == copyId) return i;
  }
  // An unknown id gives 0 both when marking and when cancelling, so the first cell marked for it
  // is also the one unmarked.
  return 0;
}

void TortureCopyUI::selectEffect(int copyId) {
  if (!mCopyList) return;
  mChosenIndex = indexOf(copyId);
  mDimmed = true;
  markCellsInView();
}

void TortureCopyUI::markCell(engine::Node& cell, int index) const {
  // Old frames go first, so marking a cell again never stacks them.
  cell.removeChildByTag(kChosenFrame);
  cell.removeChildByTag(kDimFrame);
  // Three outcomes: the chosen cell gets the ring, others a dim frame while a copy is drawn, and
  // otherwise no frame. An index of -1 matches no cell.
  if (index == mChosenIndex) {
    addSlice(cell, "StarUp_Selected.png", kMarkFrame, {}, kChosenFrame);
  } else if (mDimmed) {
    addSlice(cell, "Common_TextFrame.png", kMarkFrame, {}, kDimFrame).setOpacity(kDimOpacity);
  }
}

void TortureCopyUI::markCellsInView() {
  for (int i = 0; i < std::ssize(mCopyIds); ++i) {
    // The list may return null for an index, and such a cell is skipped.
    if (engine::Node* cell = mCopyList->getContainerRootNodeByIndex(i)) markCell(*cell, i);
  }
}

// The drawn copy

void TortureCopyUI::showSelectedCopyDes(int copyId) {
  const TortureCopyMgr& state = torture();
  setX(node(kPanel, kNoCopy), kHiddenX);
  sprite(kPanel, kDrawn, kPictureGroup, kPicture).setImage(pictureOf(copyId));
  node(kPanel, kDrawn, kPictureGroup, kMarkGroup, kMark).setVisible(state.getDescMark() != 0);
  const TortureCopyCfgDef* row = TortureCopyCfg::getTortureCopyCfgDefByCopyId(copyId);
  // A copy without a row empties the label, so that the previous copy's text does not linger.
  label(kPanel, kDrawn, kTechnique).setString(row ? row->pass_echnique : std::string());
  label(kPanel, kDrawn, kNumber).setString(std::to_string(state.getDescNumber()));
  label(kPanel, kDrawn, kPictureGroup, kDays).setString(std::to_string(state.getAccumulatedDays()));
  // The stored factor includes the base of 100: 115 shows as "+15%" and 100 as "+0%".
  label(kPanel, kDrawn, kPictureGroup, kBonus).setString(Utils::makeStr("+%d%%", state.getMainRoleValueFactor() - 100));
  setX(node(kPanel, kDrawn), kShownX);
  initScrollViewForAwards();
}

void TortureCopyUI::cancelSelect(int copyId) {
  if (copyId != 0 && mCopyList) {
    if (indexOf(copyId) == mChosenIndex) mChosenIndex = -1;
    mDimmed = false;
    setX(node(kDialogs, kGiveUp), kGiveUpHiddenX);
    setX(node(kPanel, kDrawn), kHiddenX);
    setX(node(kPanel, kNoCopy), kShownX);
    // The empty panel may have been out of view since the value came, so it is written afresh.
    updateMaxBattleForceInHistory(torture().getMaxBattleForce());
    deleteScrollViewForAwards();
    markCellsInView();
  }
  // Stands outside the condition, so the enter and give-up buttons no longer find the old id even
  // if the list was never built.
  torture().setSelectedCopyId(0);
}

void TortureCopyUI::showDayState() {
  engine::Label& heading = label(kPanel, kNoCopy, kNoCopyHeading);
  engine::Label& text = label(kPanel, kNoCopy, kNoCopyText);
  // The layout's own words are kept before the first overwrite; without them a new day could not
  // bring the invitation back.
  if (mInvitation.first.empty()) mInvitation = {heading.getString(), text.getString()};
  const bool done = torture().isDoneToday();
  heading.setString(done ? localText(kTextDoneToday) : mInvitation.first);
  text.setString(done ? localText(kTextNextDraw) : mInvitation.second);
}

void TortureCopyUI::updateMaxBattleForceInHistory(int value) {
  label(kPanel, kNoCopy, kBestForce).setString(std::to_string(value));
}

// The awards

void TortureCopyUI::initScrollViewForAwards() {
  parsedAwards2GetItemArray(torture().getAwardsForShow(), mAwards);
  const int count = static_cast<int>(mAwards.size());
  if (mAwardView) {
    // Back from the place where deleteScrollViewForAwards parked it. The view is created once and
    // afterwards only refilled with the new count.
    mAwardView->setPosition({});
    mAwardView->refreshContainerContent(true, count);
  } else {
    mAwardView = HorizontalScrollView::create(&node(kPanel, kAwardPlace), kAwardViewSize, kAwardCell, count, 4, 1,
                                              "Activity_Arrow.png", "Activity_Arrow.png", 5);
    mAwardView->setDelegate(this);
    addChild(mAwardView);
  }
  mAwardView->setDepth(12000);
}

void TortureCopyUI::deleteScrollViewForAwards() {
  // Nothing is destroyed: the view stays a child and mAwardView stays valid, so the next draw can
  // reuse it.
  if (mAwardView) mAwardView->setPosition({kHiddenX, 0});
}

// The tips

void TortureCopyUI::showTouchCopyDes(int index) {
  if (index < 0 || index >= std::ssize(mCopyIds)) return;
  const TortureCopyCfgDef* row =
      TortureCopyCfg::getTortureCopyCfgDefByCopyId(mCopyIds[static_cast<std::size_t>(index)]);
  // Without a row the tip keeps the texts it had.
  if (!row) return;
  // The order must match the labels: boss_name goes to 1301, special_skill to 1302, and so on to
  // pass_echnique at 1305.
  const std::string* texts[] = {&row->boss_name, &row->special_skill, &row->special_copy_des, &row->damage_des,
                                &row->pass_echnique};
  for (int i = 0; i < std::ssize(texts); ++i) label(kCopyTip, kFirstCopyText + i).setString(*texts[i]);
}

void TortureCopyUI::onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) {
  // Only cells on the page now shown may open a tip.
  if (!button || view->getPageByIndex(index) != view->getCurrentPage()) return;
  const Point at = button->getWorldPosition();
  if (view == mCopyList) {
    showTouchCopyDes(index);
    engine::Node& tip = node(kCopyTip);
    // A cell low on the screen gets its tip raised further: y 150 gives 350, while y 200 gives
    // 210.
    tip.setPosition({at.x + 100, at.y < 200 ? at.y + 200 : at.y + 10});
    tip.setDepth(kTipDepth);
    return;
  }
  if (index < 0 || index >= std::ssize(mAwards)) return;
  const int itemId = mAwards[static_cast<std::size_t>(index)].itemId;
  // Ids below 1 are not looked up and end, like unknown items, without a tip.
  const ItemCfgDef* item = itemId >= 1 ? ItemCfg::getCfg(itemId) : nullptr;
  if (!item) return;  // a currency has no tip
  label(kAwardTip, kAwardName).setString(item->ReadStr("name"));
  label(kAwardTip, kAwardDesc).setString(item->shownDesc());
  engine::Node& tip = node(kAwardTip);
  tip.setPosition({at.x - 110, at.y + 105});
  tip.setDepth(kTipDepth);
}

// Any view other than the copy list counts as the award row.
void TortureCopyUI::hideTip(ScrollViewBase* view) { setX(node(view == mCopyList ? kCopyTip : kAwardTip), kHiddenX); }

void TortureCopyUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node*) {
  if (view->getPageByIndex(index) == view->getCurrentPage()) hideTip(view);
}

// Dragging and releasing outside hide the tip without the page test, since the page may have
// changed since the touch began.
void TortureCopyUI::onPointAndDragInsideClickCallBack(ScrollViewBase* view, engine::Node*) { hideTip(view); }

void TortureCopyUI::onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, engine::Node*) { hideTip(view); }

// The buttons

void TortureCopyUI::setViewsTouchable(bool touchable) {
  // Either view may still be null, so each is checked.
  if (mCopyList) mCopyList->setScrollViewTouchEnableSwitch(touchable);
  if (mAwardView) mAwardView->setScrollViewTouchEnableSwitch(touchable);
}

void TortureCopyUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

void TortureCopyUI::onMenuItemRadomClicked() { torture().reqRandomTorturecopy(); }

void TortureCopyUI::onMenuItemGotoClicked() { torture().reqIntoTortureCopy(torture().getSelectedCopyId()); }

void TortureCopyUI::onMenuItemShowGiveUpDialogClicked() {
  // Written at each opening, from the table's current cost.
  label(kDialogs, kGiveUp, kGiveUpPrice).setString(std::to_string(TortureCopyCfg::abandon_rmb_cost));
  setX(node(kDialogs, kGiveUp), 0);
  node(kDialogs).setDepth(kDialogDepth);
  setViewsTouchable(false);
}

void TortureCopyUI::onMenuItemGiveUpClicked() {
  // The dialogue stays until the server agrees and cancelSelect moves it away; a refusal only
  // shows a tip.
  torture().reqCancelTorturecopy(torture().getSelectedCopyId());
  setViewsTouchable(true);
}

void TortureCopyUI::onMenuItemCancelClicked() {
  setX(node(kDialogs, kGiveUp), kHiddenX);
  // Every way out of a dialogue must do this, or the list and the awards would stay deaf to
  // touches.
  setViewsTouchable(true);
}

void TortureCopyUI::onMenuItemAskIntroduceClicked() {
  node(kDialogs).setDepth(kDialogDepth);
  setX(node(kDialogs, kIntroduction), 0);
  setViewsTouchable(false);
}

void TortureCopyUI::onMenuItemCloseIntroduceClicked() {
  // Only x changes, so the next opening needs just x 0 to show the introduction again.
  setX(node(kDialogs, kIntroduction), kIntroductionHiddenX);
  setViewsTouchable(true);
}
