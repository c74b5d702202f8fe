// The summon tab: the summon places page by page, their awards, the two summons, the cool-down and the results.

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/role/RetinueCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/quest/Quest.h"
#include "features/retinue/RetinueGrids.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueTags.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace retinueui;

namespace {

enum TextId { kTextNoPaidCurrency = 10966 };

constexpr float kStopDelay = 1.8f;
constexpr float kResultDelay = 2;
constexpr int kSecondsPerDay = 86400;
constexpr Size kCollectView{810, 350};
constexpr Size kGridView{270, 126};
constexpr int kResultDepth = 19;
constexpr int kResultViewDepth = 20;
constexpr int kDropViewDepth = 2;
constexpr Point kQuestTipOffset{-60, 60};

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// Without a main role the level counts as 0, which keeps summons with a higher opening level
// closed.
int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

std::vector<const RetinueSummonDef*> summonRows() {
  std::vector<const RetinueSummonDef*> rows;
  RetinueCfg::getAllRetinueSummonCfg(rows);
  return rows;
}

// Takes an index from 0, so callers holding a page number pass it less one. Outside the range the
// result is null.
const RetinueSummonDef* rowAt(int index) {
  const std::vector<const RetinueSummonDef*> rows = summonRows();
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

/// An arrow that leads nowhere is greyed, as a disabled control is. `page` counts from 1, and 0 stands for the first.
void showArrows(MenuItem& back, MenuItem& next, int page, int pages, bool enabled) {
  // Raised to 1 so that page 0 behaves as the first page: with 3 pages the back arrow is grey and
  // the next arrow works.
  page = std::max(page, 1);
  back.setEnabled(enabled && page > 1);
  next.setEnabled(enabled && page < pages);
}

/// A horizontal view of whole pages, its lower left corner at `place`.
ScrollView* pagedView(Size viewSize, int pages, Node* content, Point place) {
  auto* view = make<ScrollView>(viewSize, content);
  view->setDirection(ScrollDirection::Horizontal);
  view->setContainerSize({viewSize.width * static_cast<float>(pages), viewSize.height});
  view->setPosition(place);
  return view;
}

// Gives the first row of this type, or null. Both the check for the running quest and the prompt
// start from it, so they speak of the same task.
const Newguidance* collectGuidance() {
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->type == "collectretinue") return row;
  }
  return nullptr;
}

}  // namespace

// Measured from the window size, as the common origin of the summon, skill and spirit-speak views.
Point retinueui::panelHome() { return {World::getWidth() / 2, World::getHeight() * kPanelHeight}; }

// Gives 0 when the current page has no config row; the summon and cool-down requests pass the
// value on as it is.
int RetinueUI::currentSummonId() const {
  const RetinueSummonDef* row = rowAt(mCurrentCollectPage - 1);
  return row ? row->id : 0;
}

// The pages

void RetinueUI::initCollectRetinue() {
  mCollectPageCount = retinues().getOpenSummonPageCount();
  if (mCollectView) mCollectView->removeFromParent();
  mCollectView = pagedView(kCollectView, mCollectPageCount, CollectRetinueContainer::create(mCollectPageCount),
                           panelHome() + kCollectPlace);
  addChild(mCollectView, 1);
  // Stays 0, the first page, unless the manager writes another index.
  int index = 0;
  retinues().getRecentlySummonDefByLvl(roleLevel(), &index);
  const Point start(-kCollectPageWidth * static_cast<float>(index), 0);
  mCollectView->setContentOffset(start);
  mCollectView->setRestOffset(start);
  mCollectView->setTouchEnabled(true);
  reorderCornerPic();
  initDropItemScrollView(index);
  // Pages count from 1, the index from 0. The member has to be set before showPageArrows, which
  // reads it.
  mCurrentCollectPage = index + 1;
  showPageArrows();
  showRmbCost();
  showCoolCost();
}

void RetinueUI::initDropItemScrollView(int index) {
  // For the same summon the present preview is kept, along with the page it was scrolled to.
  if (index == mShownDropIndex) return;
  mShownDropIndex = index;
  mCurrentDropPage = 0;  // a new preview starts on its first page, whatever page the last one showed
  if (mDropView) mDropView->removeFromParent();
  const RetinueSummonDef* row = rowAt(index);
  // A copy, because the awards are moved into the grid below and the config row must stay whole.
  // Without a row the preview is empty and has no pages.
  std::vector<ItemGroup> awards = row ? row->awards : std::vector<ItemGroup>();
  // Counted before the move below, after which the size of awards could no longer be relied on.
  // The division rounds up, so one award beyond a full page opens another.
  mDropPageCount = (static_cast<int>(awards.size()) + RetinueItemGrid::kPerPage - 1) / RetinueItemGrid::kPerPage;
  mDropView = pagedView(kGridView, mDropPageCount,
                        RetinueItemGrid::create(RetinueItemGrid::Kind::DropPreview, std::move(awards)),
                        panelHome() + kDropPlace);
  addChild(mDropView, kDropViewDepth);
  mDropView->setTouchEnabled(true);
}

// The page arrives counted from 0. It is stored first, because the arrows and the summon buttons
// work from mCurrentCollectPage.
void RetinueUI::onCollectPageSnapped(int page) {
  mCurrentCollectPage = page + 1;
  initDropItemScrollView(page);
  showPageArrows();
  setCollectMenuIsEnable();
  showCoolCost();
  showRmbCost();
}

void RetinueUI::onMenuItemLeftClicked() {
  if (mCurrentCollectPage >= 2) turnCollectPage(-1);
}

void RetinueUI::onMenuItemRightClicked() {
  if (mCurrentCollectPage < mCollectPageCount) turnCollectPage(1);
}

// Leaves the range check to the two arrow handlers. After moving the view it does the same
// refreshes as onCollectPageSnapped, so both ways of turning a page end in the same state.
void RetinueUI::turnCollectPage(int step) {
  if (!mCollectView) return;
  mCurrentCollectPage += step;
  // Page 3 puts the content two page widths to the left.
  const Point offset(-kCollectPageWidth * static_cast<float>(mCurrentCollectPage - 1), 0);
  mCollectView->setContentOffset(offset);
  mCollectView->setRestOffset(offset);
  initDropItemScrollView(mCurrentCollectPage - 1);
  showPageArrows();
  setCollectMenuIsEnable();
  showCoolCost();
  showRmbCost();
}

void RetinueUI::onMenuItemDILeftClicked() {
  // The tips go away even when the page cannot turn.
  hideItemTips();
  if (!mDropView || mCurrentDropPage <= 1) return;
  --mCurrentDropPage;
  const Point offset(-kDropPageWidth * static_cast<float>(mCurrentDropPage - 1), 0);
  mDropView->setContentOffset(offset);
  mDropView->setRestOffset(offset);
  showPageArrows();
}

void RetinueUI::onMenuItemDIRightClicked() {
  hideItemTips();
  if (!mDropView || mCurrentDropPage >= mDropPageCount) return;
  // Page 0 stands for the first page, so it is raised to 1 before the step. The first click thus
  // leads from 0 to 2; a plain increment would give 1, the page already on view.
  mCurrentDropPage = std::max(mCurrentDropPage, 1) + 1;
  const Point offset(-kDropPageWidth * static_cast<float>(mCurrentDropPage - 1), 0);
  mDropView->setContentOffset(offset);
  mDropView->setRestOffset(offset);
  showPageArrows();
}

void RetinueUI::setCurrentDropPage(int page) {
  mCurrentDropPage = page;
  showPageArrows();
}

void RetinueUI::setCurrentResultPage(int page) {
  mCurrentResultPage = page;
  showPageArrows();
}

void RetinueUI::showPageArrows() {
  showArrows(menuItem(kCollectPanel, kCollectPages, kCollectLeft),
             menuItem(kCollectPanel, kCollectPages, kCollectRight), mCurrentCollectPage, mCollectPageCount,
             mPagingEnabled);
  showArrows(menuItem(kCollectPanel, kDropPages, kDropLeft), menuItem(kCollectPanel, kDropPages, kDropRight),
             mCurrentDropPage, mDropPageCount, mPagingEnabled);
  // The result arrows pass true in place of mPagingEnabled, so they keep working while paging of
  // the panels beneath is switched off.
  showArrows(menuItem(kResultPanel, kResultPages, kResultLeft), menuItem(kResultPanel, kResultPages, kResultRight),
             mCurrentResultPage, mResultPageCount, true);
}

// Starting takes effect at once, stopping after kStopDelay. Unscheduling first makes a repeated
// stop begin the wait again.
void RetinueUI::startOrstopAnimationByIndex(int page, bool stop) {
  auto* pages = mCollectView ? dynamic_cast<CollectRetinueContainer*>(mCollectView->getContainer()) : nullptr;
  if (!pages) return;
  if (!stop) return pages->startOrstopAnimationByIndex(page, false);
  unschedule(&RetinueUI::applyStopAnimation);
  scheduleOnce(&RetinueUI::applyStopAnimation, kStopDelay);
}

void RetinueUI::applyStopAnimation(float) {
  // Looked up again, since the view may have been replaced during the delay. The stop applies to
  // the page that is current now, not to the one passed with the request.
  auto* pages = mCollectView ? dynamic_cast<CollectRetinueContainer*>(mCollectView->getContainer()) : nullptr;
  if (pages) pages->startOrstopAnimationByIndex(mCurrentCollectPage, true);
}

// The summon state

void RetinueUI::setRemainRemoveTimes() {
  label(kCollectPanel, kRemoveBlock, kRemoveLeft).setString(std::to_string(retinues().mRemoveTimesLeft));
}

void RetinueUI::setRemainVipTimes() {
  label(kCollectPanel, kPaidBlock, kPaidLeft).setString(std::to_string(retinues().mPaidSummonsLeft));
}

void RetinueUI::setVipCost() {
  label(kCollectPanel, kPaidBlock, kPaidCost).setString(std::to_string(retinues().mPaidSummonCost));
}

// With no paid summons left, the price and its diamond are both hidden.
void RetinueUI::showRmbCost() {
  setVipCost();
  const bool left = retinues().mPaidSummonsLeft != 0;
  label(kCollectPanel, kPaidBlock, kPaidCost).setVisible(left);
  node(kCollectPanel, kPaidBlock, kDiamond).setVisible(left);
}

void RetinueUI::showCoolCost() {
  label(kCollectPanel, kRemoveBlock, kRemoveCost).setString(std::to_string(retinues().mRemoveCost));
}

// Locks the three summon buttons while an answer is awaited and frees them afterwards. The flag
// makes the lock last: setCollectMenuIsEnable and updateCoolTime check it, so neither a page turn
// nor the timer lifts it.
void RetinueUI::setBasicAndHightMenuEnable(bool enabled) {
  mSummonAwaited = !enabled;
  menuItem(kCollectPanel, kPaidBlock, kSummonMenu, kPaidItem).setEnabled(enabled);
  menuItem(kCollectPanel, kFreeBlock, kSummonMenu, kFreeItem).setEnabled(enabled);
  menuItem(kCollectPanel, kRemoveBlock, kRemoveMenu, kRemoveItem).setEnabled(enabled);
}

void RetinueUI::setCollectMenuIsEnable() {
  if (mSummonAwaited) return;  // a touch on the pages must not free them for a second summon
  const RetinueSummonDef* row = rowAt(mCurrentCollectPage - 1);
  // The paid summon and the cool-down removal depend on the role's level for this page, while the
  // free summon below depends on the cool-down alone.
  const bool open = row && roleLevel() >= row->openLvl;
  menuItem(kCollectPanel, kPaidBlock, kSummonMenu, kPaidItem).setEnabled(open);
  menuItem(kCollectPanel, kRemoveBlock, kRemoveMenu, kRemoveItem).setEnabled(open);
  menuItem(kCollectPanel, kFreeBlock, kSummonMenu, kFreeItem).setEnabled(retinues().isCoolDown());
}

// Formats hours, minutes and seconds. Whole days are dropped, so 90061 seconds leave 3661 and show
// as "01:01:01". A negative time shows as zero.
std::string RetinueUI::freshTimer(int seconds) {
  const int s = std::max(seconds, 0);
  return Utils::makeStr("%02d:%02d:%02d", s % kSecondsPerDay / 3600, s % 3600 / 60, s % 60);
}

void RetinueUI::showIsCoolTime(bool ready) {
  node(kCollectPanel, kTimer).setVisible(!ready);
  node(kCollectPanel, kTimerCaption).setVisible(!ready);
  // The removal block and the free block take turns: the second condition is the exact opposite of
  // the first, so one of them is visible. If the config allows no resets, that is the free block
  // throughout.
  const bool removable = RetinueCfg::getRetinueSummonResetTimes() != 0;
  node(kCollectPanel, kRemoveBlock).setVisible(removable && !ready);
  node(kCollectPanel, kFreeBlock).setVisible(!removable || ready);
}

// Refreshes the counters and, while the cool-down runs, starts the one-second timer.
void RetinueUI::scheduleUpdateTimeInfo() {
  setRemainRemoveTimes();
  setRemainVipTimes();
  setVipCost();
  const bool ready = retinues().isCoolDown();
  showIsCoolTime(ready);
  if (ready) return;
  // Called once directly, so the label is right at once and not a second later. Unscheduling below
  // keeps repeated calls from running two timers.
  updateCoolTime();
  unschedule(&RetinueUI::updateCoolTime);
  schedule(&RetinueUI::updateCoolTime, 1.0f);
}

void RetinueUI::updateCoolTime(float) {
  label(kCollectPanel, kTimer).setString(freshTimer(retinues().getRetinueCoolDownTime()));
  const bool ready = retinues().isCoolDown();
  showIsCoolTime(ready);
  // When the time is up the free summon opens, unless an answer to an earlier summon is still
  // awaited.
  menuItem(kCollectPanel, kFreeBlock, kSummonMenu, kFreeItem).setEnabled(ready && !mSummonAwaited);
}

// Summoning

void RetinueUI::onMenuItemBasicRetinueClicked() { retinues().reqRetinueSummon(currentSummonId(), false); }

void RetinueUI::onMenuItemHighRetinueClicked() { retinues().reqRetinueSummon(currentSummonId(), true); }

void RetinueUI::onMenuItemCoolTimeClicked() {
  // Without a role or with less currency than the cost, a tip appears and no request is sent.
  // Holding exactly the cost is enough.
  if (!World::mMainRole || World::mMainRole->getRmb() < retinues().mRemoveCost) return failTip(kTextNoPaidCurrency);
  retinues().reqRetinueCoolCoolDown(currentSummonId());
}

// The wait is a little longer than kStopDelay, so when both begin together the animation stops
// before the results appear. A second call restarts the wait.
void RetinueUI::delayShowSuccessDropScrollView() {
  unschedule(&RetinueUI::initSuccessDropItemScrollView);
  scheduleOnce(&RetinueUI::initSuccessDropItemScrollView, kResultDelay);
}

// Reads mSummonResult when the delay ends, so the panel shows whatever result is stored at that
// moment.
void RetinueUI::initSuccessDropItemScrollView(float) {
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(StrSpilt(mSummonResult, ";"), items);  // the currencies are not shown
  const Point home(World::getWidth() / 2, World::getHeight() * kResultHeight);
  Node& panel = node(kResultPanel);
  panel.setPosition(home);
  panel.setDepth(kResultDepth);
  // The mask shares the panel's depth, and the result view lies one above them, so the items are
  // drawn over both.
  if (mMask) {
    mMask->setPosition(World::getWidth() / 2, World::getHeight() / 2);
    mMask->setDepth(kResultDepth);
  }
  if (mResultView) mResultView->removeFromParent();
  // Worked out before items is moved into the grid.
  mResultPageCount = (static_cast<int>(items.size()) + RetinueItemGrid::kPerPage - 1) / RetinueItemGrid::kPerPage;
  mCurrentResultPage = 1;
  mResultView =
      pagedView(kGridView, mResultPageCount,
                RetinueItemGrid::create(RetinueItemGrid::Kind::SummonResult, std::move(items)), home + kResultPlace);
  addChild(mResultView, kResultViewDepth);
  mResultView->setTouchEnabled(true);
  // The two views underneath stop taking touches while the results are open;
  // onMenuItemCloseScrollViewClicked gives them back.
  if (mCollectView) mCollectView->setTouchEnabled(false);
  if (mDropView) mDropView->setTouchEnabled(false);
  setAllMenuIsEnable(false);
}

void RetinueUI::onMenuItemSucceedRightClicked() {
  hideItemTips();
  if (!mResultView || mCurrentResultPage >= mResultPageCount) return;
  // Result pages start at 1, so a plain step is enough here, unlike in the drop preview with its
  // page 0.
  ++mCurrentResultPage;
  // The width of a drop page serves here as well, because both grids use a view of the same size.
  const Point offset(-kDropPageWidth * static_cast<float>(mCurrentResultPage - 1), 0);
  mResultView->setContentOffset(offset);
  mResultView->setRestOffset(offset);
  showPageArrows();
}

void RetinueUI::onMenuItemSucceedLeftClicked() {
  hideItemTips();
  if (!mResultView || mCurrentResultPage < 2) return;
  --mCurrentResultPage;
  const Point offset(-kDropPageWidth * static_cast<float>(mCurrentResultPage - 1), 0);
  mResultView->setContentOffset(offset);
  mResultView->setRestOffset(offset);
  showPageArrows();
}

void RetinueUI::onMenuItemCloseScrollViewClicked() {
  node(kResultPanel).setPosition(kResultAway);
  // The view is moved away, not removed; the next result replaces it.
  if (mResultView) mResultView->setPosition(kResultAway);
  if (mMask) mMask->setPosition(kMaskGone);
  if (mCollectView) mCollectView->setTouchEnabled(true);
  if (mDropView) mDropView->setTouchEnabled(true);
  setAllMenuIsEnable(true);
  // The order matters. This call clears mSummonAwaited and enables the three buttons, and the next
  // one narrows them to what level and cool-down permit. The other way round,
  // setCollectMenuIsEnable could return early on the flag and the buttons would end up enabled
  // regardless.
  setBasicAndHightMenuEnable(true);
  setCollectMenuIsEnable();
  hideItemTips();
}

// The quest's hint

bool RetinueUI::checkIsDoingTask() const {
  const Newguidance* row = collectGuidance();
  const RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  return row && quests && quests->checkQuestInDoingList(row->taskID);
}

void RetinueUI::showCollectRetinueQuestTips() {
  const Newguidance* row = collectGuidance();
  if (!row) return;
  // Takes away a prompt that is still open, so the member keeps track of the single one on screen.
  removeCollectRetinueQuestTips();
  mGuidancePrompt = NewPromptUI::create();
  mGuidancePrompt->showNewConfirmDialog(row->content, row->direction, &node(kCollectPanel, kFreeBlock, kQuestTarget),
                                        {}, kQuestTipOffset);
}

void RetinueUI::removeCollectRetinueQuestTips() {
  if (!mGuidancePrompt) return;
  mGuidancePrompt->removeFromParent();
  // Cleared so that no pointer to the removed prompt remains and a second call does nothing.
  mGuidancePrompt = nullptr;
}
