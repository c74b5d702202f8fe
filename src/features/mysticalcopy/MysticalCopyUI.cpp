/*
 * Fills and runs the screen that lists the mystical copies and the entry dialog over it. rows()
 * turns the manager's lists into rows for the current tab, and initControl() makes from their
 * number a vertical scroll view of whole pages, whose position turnPage(), snapToPage() and
 * refreshPageLabel() share through mCurrentPage and mPageCount. openEntryDialog() fills the dialog
 * and leaves its ids in mChosenList and mChosenScene, which the enter and sweep buttons read. In
 * the ChangeMysticalCopy mode a countdown asks the manager for a new list when it runs out, and
 * the event for a changed list rebuilds the pages. initControl() does not remove an earlier scroll
 * view, so callers drop the old one first.
 */
#include "features/mysticalcopy/MysticalCopyUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/mysticalcopy/MysticalCopyEvents.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/sweep/Sweep.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/CopyEvents.h"
#include "hooks/Events.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags are used as paths from parent to child, as in menuItem(kPages, kPageMenu, kNextPage), so
// they have to agree with the nodes of WeekCopy.layout. kDropList is the exception: it marks a
// node that setDialogContent() makes itself.
enum Tag {
  kHeader = 3,
  kEnergy = 31,
  kChance = 32,
  kRefresh = 1100,
  kRefreshCaption = 1110,
  kRefreshTime = 1111,
  kPages = 1200,
  kPageLabel = 1201,
  kPageMenu = 1210,
  kPreviousPage = 1211,
  kNextPage = 1212,
  kDialog = 1700,
  kDialogName = 1701,
  kDialogPicture = 1702,
  kSweepMenu = 1710,
  kSweepButton = 1001,
  kDropFrame = 5111,
  kUpArrow = 5201,
  kDownArrow = 5202,
  kHint = 1800,
  kHintText = 1801,
  kTabs = 3000,
  kTabMenu = 3100,
  kNormalTabButton = 3101,
  kCycleTabButton = 3102,
  kDropList = 5222,
};
enum TextId {
  kTextSeconds = 10858,
  kTextMinutes = 10859,
  kTextHours = 10860,
  kTextDays = 10861,
  kTextOldHint = 66151,
  kTextNotPassed = 40707,
};

constexpr int kDepth = 261;
// The drop list is a child of the screen and not of the dialog, so its depth has to stay above the
// dialog's, or the dialog would cover it.
constexpr int kDialogDepth = 300;
constexpr int kDropListDepth = 350;
constexpr float kListDrop = 536;  // from the window's title line to the list's lower edge
constexpr float kDropFontSize = 22;
constexpr float kDividerDrop = 15;
constexpr float kDividerScale = 0.5f;
// Four lines fill the frame, as a line is a quarter of its height, so five drops are the first
// that need scrolling.
constexpr int kArrowsFrom = 5;  // drops, before the arrows follow the list
constexpr float kArrowSeconds = 0.2f;
constexpr float kFadeSeconds = 1;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

FunctionType listMode() { return GameFunctionCfg::functionData.MysticalCopy; }
// Dereferences the manager without a test: it has to exist for as long as the screen is used.
MysticalCopyMgr& manager() { return *MysticalCopyMgr::mCurrent; }

}  // namespace

ZORQ_SCREEN(MysticalCopyUI, .layout = "WeekCopy.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showMysticalCopyUI() {
  if (uiMgr().find<MysticalCopyUI>()) return;
  uiMgr().show<MysticalCopyUI>();
}

void closeMysticalCopyUI() { uiMgr().close<MysticalCopyUI>(); }

// The event carries the address of a local variable, so a listener must answer before publish()
// returns. With no answer the result is false.
bool isAListOfActivitiesOpen() {
  bool open = false;
  events::publish(ActivityListOpenAsked{.open = &open, .trialsToo = true});
  return open;
}

MysticalCopyUI::MysticalCopyUI() {
  on("onMenuItemCloseClicked", [this] { close(true); });
  on("onMenuItemNormalCopyClicked", [this] { showTab(kNormalTab); });
  on("onMenuItemCycleCopyClicked", [this] { showTab(kCycleTab); });
  on("onMenuItemNextClicked", [this] { turnPage(1); });
  on("onMenuItemPreClicked", [this] { turnPage(-1); });
  // The drop list has to be removed by itself, as parking the dialog does not take it along. The
  // list of bosses gets back the touches that openEntryDialog() took from it.
  on("onMenuItemDialogCloseClicked", [this] {
    HideGotoDialog();
    if (mBossScrollView) mBossScrollView->setTouchEnabled(true);
    if (mDropList) mDropList->removeFromParent();
    mDropList = nullptr;
  });
  on("onMenuItemGotoCityClicked", [this] {
    if (World::roleBagIsEmpty()) manager().reqEnterMysticalCopy(mChosenList, mChosenScene, false);
  });
  on("onMenuItemSweepCopyClicked", [this] {
    if (isSweepUIOpen()) return;
    // Copied before close(), so that nothing after the closing reads a member of the screen.
    const int scene = mChosenScene;
    close();
    showSweepUI(scene);
  });
  // The same test as the one that enables the sweep button: without a SweepMgr, or with the copy
  // not finished there, the player gets the tip; otherwise nothing happens.
  on("onMenuItemSweepCopyOffClicked", [this] {
    if (!SweepMgr::mCurrent || !SweepMgr::mCurrent->IsCopyFinish(mChosenScene)) failTip(kTextNotPassed);
  });
  closesPopUps({"onMenuItemDialogCloseClicked"});
  takeAllTouches(1);
}

// The pages are built before the label is set, since initControl() gives the page numbers that
// refreshPageLabel() prints. Outside the ChangeMysticalCopy mode the refresh header is hidden and
// neither its countdown nor its fading starts.
void MysticalCopyUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  park(node(kDialog));
  Init();
  initControl();
  refreshPageLabel();
  mHeard.on<EnergyBought>([this](const EnergyBought&) { Init(); });
  mHeard.on<EnergyChanged>([this](const EnergyChanged&) { Init(); });
  mHeard.on<MysticalCopyListChanged>([this](const MysticalCopyListChanged&) {
    // The old scroll view must go first, because refreshBossUI() adds a new one. The same call
    // closes an entry dialog that is open, and the rebuilt list starts at page 1.
    destoryBossScorllView();
    refreshBossUI();
    // The countdown stopped at 0 and asked for the new list: it counts on to the refresh after it, which the answer
    // names. A list without a time to count to leaves it standing, as it would otherwise ask again every second.
    if (listMode() == FunctionType::ChangeMysticalCopy && mRefreshSeconds > 0) startRefreshCountdown();
  });
  mHeard.on<MysticalProbTimesChanged>([this](const MysticalProbTimesChanged&) { showProbTimes(); });
  const bool changing = listMode() == FunctionType::ChangeMysticalCopy;
  node(kRefresh).setVisible(changing);
  if (!changing) return;
  startRefreshCountdown();
  labelDesAction();
}

void MysticalCopyUI::onExit() {
  // The listeners capture this screen, so they are dropped as it leaves the stage.
  mHeard.clear();
  UILayer::onExit();
  uiMgr().moveTownHud({0, 0});
}

void MysticalCopyUI::Init() {
  if (MainRole* role = World::mMainRole) {
    label(kHeader, kEnergy).setString(Utils::makeStr("%d/%d", role->getFat(), role->getMaxFat()));
  }
  const FunctionType choice = GameFunctionCfg::functionData.activitychoose;
  if (choice == FunctionType::OldSuperActivity) label(kHint, kHintText).setString(localText(kTextOldHint));
  // The new copies are named by the title already: their hint is the layout's own.
  showProbTimes();
}

// Shows 100% while there is no normal copy or while getIncrProbTimes() is above 0. Otherwise the
// figure comes from monster_discount, read from the first scene of the first normal list alone.
void MysticalCopyUI::showProbTimes() {
  float chance = 1;
  const MysticalCopyMgr& copies = manager();
  if (!copies.mNormalCopyList.empty() && copies.getIncrProbTimes() <= 0) {
    const std::vector<int> scenes = MysticalCopyListCfg::getCopyID(copies.mNormalCopyList.front().listId);
    const MysticalCopyDef* row = scenes.empty() ? nullptr : MysticalCopyCfg::getcfg(scenes.front());
    const int entries = copies.getEnterTimes();
    if (row && entries >= 0 && !row->monster_discount.empty()) {
      // Entries beyond the table keep its last value. With discounts of 1, 0.5 and 0.2 and 5
      // entries, the index is min(5, 2) = 2 and the label reads 20%. The test for an empty table
      // above keeps this index from being -1.
      const auto last = static_cast<int>(row->monster_discount.size()) - 1;
      chance = row->monster_discount[static_cast<std::size_t>(std::min(entries, last))];
    }
  }
  label(kHeader, kChance).setString(Utils::makeStr("%0.f%%", chance * 100));
}

// Cycle rows carry the manager's own open flag. On the normal tab the manager's copies are all
// open and come first; the closed ones from the configuration follow only in the
// ChangeMysticalCopy mode. In a mode other than the two named here the normal tab is empty.
std::vector<MysticalCopyUI::Row> MysticalCopyUI::rows() const {
  std::vector<Row> out;
  const MysticalCopyMgr& copies = manager();
  const FunctionType mode = listMode();
  if (mTab == kCycleTab) {
    for (const obj_mysticalcopy& copy : copies.mCycleCopyList) out.push_back({copy.listId, copy.isOpen != 0});
  } else if (mode == FunctionType::NoChangeMysticalCopy || mode == FunctionType::ChangeMysticalCopy) {
    for (const obj_mysticalcopy& copy : copies.mNormalCopyList) out.push_back({copy.listId, true});
    if (mode == FunctionType::ChangeMysticalCopy) {
      for (const int listId : MysticalCopyListCfg::getNoOpenList()) out.push_back({listId, false});
    }
  }
  return out;
}

void MysticalCopyUI::initControl() {
  mBossCount = static_cast<int>(rows().size());
  // Rounds up, so an odd last row gets a page of its own: 5 rows make 2 + 1 = 3 pages.
  mPageCount = mBossCount / 2 + mBossCount % 2;
  mCurrentPage = 1;
  const float height = kPageHeight * static_cast<float>(mPageCount);
  auto* container = make<MysticalCopyContainer>();
  container->setContentSize({kViewWidth, height});
  mBossScrollView = make<ScrollView>(Size(kViewWidth, kPageHeight), container);
  mBossScrollView->setContainerSize({kViewWidth, height});
  mBossScrollView->setDirection(ScrollDirection::Vertical);
  // Subtracting kRowX brings the content at that x, where the rows stand, to the middle of the
  // screen.
  mBossScrollView->setPosition(
      {World::getWidth() / 2 - MysticalCopyContainer::kRowX, World::getHeight() * 0.884f - kListDrop});
  // Offsets count up from the content's lower edge, so the first page has the lowest one: 3 pages
  // are 1560 high and start at 520 - 1560 = -1040, and the last page lies at 0.
  const Point top{0, kPageHeight - height};
  mBossScrollView->setContentOffset(top);
  mBossScrollView->setRestOffset(top);
  addChild(mBossScrollView, 1);
  mBossScrollView->setTouchEnabled(true);
}

void MysticalCopyUI::destoryBossScorllView() {
  if (mBossScrollView) mBossScrollView->removeFromParent();
  mBossScrollView = nullptr;
  HideGotoDialog();
  if (mDropList) mDropList->removeFromParent();
  mDropList = nullptr;
}

void MysticalCopyUI::refreshBossUI() {
  Init();
  initControl();
  refreshPageLabel();
  // The listener for a changed list tests this figure right after the rebuild to decide whether to
  // count again.
  mRefreshSeconds = manager().mRefreshSeconds;
}

void MysticalCopyUI::HideGotoDialog() { park(node(kDialog)); }

void MysticalCopyUI::refreshPageLabel() {
  label(kPages, kPageLabel).setString(Utils::makeStr("%d/%d", mCurrentPage, mPageCount));
  // An arrow that leads nowhere is greyed, as a disabled control is; on a single page neither shows.
  MenuItem& previous = menuItem(kPages, kPageMenu, kPreviousPage);
  MenuItem& next = menuItem(kPages, kPageMenu, kNextPage);
  previous.setEnabled(mCurrentPage > 1);
  next.setEnabled(mCurrentPage < mPageCount);
  previous.setVisible(mPageCount > 1);
  next.setVisible(mPageCount > 1);
}

void MysticalCopyUI::snapToPage() {
  if (!mBossScrollView) return;
  // The current page goes in by pointer, so the snap can change it; the label and arrows are
  // therefore refreshed afterwards.
  PageSnap::adjustVerticalScrollView(mBossScrollView, mPageCount, &mCurrentPage);
  refreshPageLabel();
}

void MysticalCopyUI::showTab(Tab tab) {
  menuItem(kTabs, kTabMenu, kNormalTabButton).setEnabled(tab != kNormalTab);
  menuItem(kTabs, kTabMenu, kCycleTabButton).setEnabled(tab != kCycleTab);
  if (mBossScrollView) mBossScrollView->removeFromParent();
  mBossScrollView = nullptr;
  // Set before initControl(), which reads the tab through rows().
  mTab = tab;
  initControl();
  refreshPageLabel();
}

void MysticalCopyUI::turnPage(int step) {
  const int page = mCurrentPage + step;
  if (mBossScrollView && page >= 1 && page <= mPageCount) {
    // The same scale as in initControl(): of 3 pages, page 1 lies at -1040, page 2 at -520 and
    // page 3 at 0. The rest offset moves along with the content offset, as it does when the list
    // is built.
    const Point offset{0, static_cast<float>(page - mPageCount) * kPageHeight};
    mBossScrollView->setContentOffset(offset);
    mBossScrollView->setRestOffset(offset);
    mCurrentPage = page;
  }
  refreshPageLabel();
}

// The entry dialog

void MysticalCopyUI::openEntryDialog(int listId, int sceneId) {
  setDialogContent(sceneId);
  mChosenList = listId;
  mChosenScene = sceneId;
  // Keeps the list behind from scrolling while the dialog is up; the dialog's close button turns
  // it on again.
  if (mBossScrollView) mBossScrollView->setTouchEnabled(false);
}

void MysticalCopyUI::setDialogContent(int sceneId) {
  if (mDropList) mDropList->removeFromParent();
  mDropList = nullptr;
  // Ends the arrow polling of the copy shown before. It starts again below only if this copy has
  // enough drops.
  unschedule("arrows");
  const bool swept = SweepMgr::mCurrent && SweepMgr::mCurrent->IsCopyFinish(sceneId);
  menuItem(kDialog, kSweepMenu, kSweepButton).setEnabled(swept);

  Node& dialog = node(kDialog);
  dialog.setDepth(kDialogDepth);
  dialog.setPosition(screenCenter());
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) {
    engine::reportFault("scene.ini has no row {} for a mystical copy", sceneId);
    return;
  }
  label(kDialog, kDialogName).setString(scene->name);
  if (!scene->copyIcon.empty()) sprite(kDialog, kDialogPicture).setImage(scene->copyIcon);

  std::vector<const ItemCfgDef*> drops;
  for (const std::string& part : StrSpilt(scene->fallItem, ";")) {
    // A part that is empty or not a number becomes 0, and 0 is never reported as a missing item.
    const int id = std::atoi(part.c_str());
    if (const ItemCfgDef* item = ItemCfg::getCfg(id)) {
      drops.push_back(item);
    } else if (id != 0) {
      engine::reportFault("item.ini has no row {}, a drop of scene {}", id, sceneId);
    }
  }
  // Ascending quality puts the best drops at the top, because the lines below are laid from the
  // bottom upwards. Drops of equal quality keep the order of the configuration.
  std::stable_sort(drops.begin(), drops.end(),
                   [](const ItemCfgDef* a, const ItemCfgDef* b) { return a->ReadInt("qua") < b->ReadInt("qua"); });

  Node& frame = node(kDialog, kDropFrame);
  const Size view = frame.getContentSize();
  const float line = view.height / 4;
  auto* content = make<Layer>();
  const auto count = static_cast<float>(drops.size());
  content->setContentSize({view.width, count * line});
  for (std::size_t i = 0; i < drops.size(); ++i) {
    // An eighth of the view is half a line, which centres each name in its line.
    const float y = view.height / 8 + static_cast<float>(i) * line;
    Label& name = addLabel(*content, drops[i]->ReadStr("name"), kDropFontSize, {view.width / 2, y},
                           UIMgr::getColorfromInI(drops[i]->ReadInt("qua")));
    name.setFontName("Helvetica-Bold");
    addSprite(*content, "Attri_CutoffLine.png", {view.width / 2, y - kDividerDrop}).setScale(kDividerScale);
  }
  mDropList = make<ScrollView>(view, content);
  mDropList->setContainerSize({view.width, count * line});
  mDropList->setDirection(ScrollDirection::Vertical);
  // The list is not inside the dialog, so it takes the frame's place in world coordinates, after
  // the dialog has been moved to the centre.
  mDropList->setPosition(frame.getWorldPosition());
  // In a view 200 high, 6 drops take 300 and the top lies at -100, with 0 as the lower end. Two
  // drops take 100 and give +100, which holds the short list against the upper edge.
  mDropListTop = view.height - count * line;
  mDropList->setContentOffset({0, mDropListTop});
  mDropList->setRestOffset({0, mDropListTop});
  addChild(mDropList, kDropListDepth, kDropList);
  mDropList->setTouchEnabled(true);
  const bool arrows = static_cast<int>(drops.size()) >= kArrowsFrom;
  node(kDialog, kUpArrow).setVisible(false);
  node(kDialog, kDownArrow).setVisible(arrows);
  if (arrows) schedule("arrows", kArrowSeconds, [this] { updateFliping(); });
}

void MysticalCopyUI::updateFliping() {
  // Closing the dialog removes the list but leaves this timer running, so a tick may find no list.
  if (!mDropList) return;
  const float offset = mDropList->getContentOffset().y;
  const bool atTop = offset <= mDropListTop;
  const bool atBottom = offset >= 0;
  node(kDialog, kDownArrow).setVisible(!atBottom);
  node(kDialog, kUpArrow).setVisible(!atTop);
}

// The header's countdown

void MysticalCopyUI::startRefreshCountdown() {
  mRefreshSeconds = manager().mRefreshSeconds;
  showRefreshTime();
  schedule("refresh", 1, [this] { updateRefreshTime(); });
}

void MysticalCopyUI::updateRefreshTime() {
  // The 0 stays up for a full second before the request: from 1, the first tick shows 0 and the
  // second stops the timer and asks for the list.
  if (--mRefreshSeconds < 0) {
    mRefreshSeconds = 0;
    unschedule("refresh");
    manager().reqGetCopyIndex();
  }
  showRefreshTime();
}

// Picks the text by the largest unit that is not 0. For 93784 seconds that is days, with 1, 2, 3
// and 4 for days, hours, minutes and seconds.
void MysticalCopyUI::showRefreshTime() {
  const int s = mRefreshSeconds;
  const int days = s / kSecondsPerDay;
  const int hours = s % kSecondsPerDay / kSecondsPerHour;
  const int minutes = s % kSecondsPerHour / kSecondsPerMinute;
  const int seconds = s % kSecondsPerMinute;
  std::string text;
  if (days > 0) {
    text = localText(kTextDays, days, hours, minutes, seconds);
  } else if (hours > 0) {
    text = localText(kTextHours, hours, minutes, seconds);
  } else if (minutes > 0) {
    text = localText(kTextMinutes, minutes, seconds);
  } else {
    text = localText(kTextSeconds, seconds);
  }
  label(kRefresh, kRefreshTime).setString(text);
}

// The caption and the time take turns in one place of the header: each hides the other, fades in
// and out over two seconds, then starts the other, without end.
void MysticalCopyUI::labelDesAction() {
  label(kRefresh, kRefreshTime).setOpacity(0);
  label(kRefresh, kRefreshCaption)
      .runAction(act::sequence(
          {act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds), act::call([this] { labelTimeAction(); })}));
}

void MysticalCopyUI::labelTimeAction() {
  label(kRefresh, kRefreshCaption).setOpacity(0);
  label(kRefresh, kRefreshTime)
      .runAction(act::sequence(
          {act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds), act::call([this] { labelDesAction(); })}));
}
