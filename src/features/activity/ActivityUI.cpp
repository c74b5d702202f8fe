/*
 * Runs the activity hub: a paged grid, the description of the chosen activity and a Go button.
 * showActivity() hands over the open ids and the server's time; onEnter() builds the scroll view,
 * whose container makes the cells and calls back to show the choice. While on the stage, the hub
 * keeps its own copy of the ids in step through ActivityHubStateChanged. Go asks
 * activityentry::mayEnter(), then looks for the activity among the hub's own actions and after
 * that among the entries that features added. The free functions let those features park the hub,
 * bring it back or close it.
 */
#include "features/activity/ActivityUI.h"

#include <algorithm>
#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/Activity.h"
#include "features/activity/ActivityContainer.h"
#include "features/activity/ActivityEntry.h"
#include "features/activity/ActivityEvents.h"
#include "features/copy/Copy.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Quiz.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kDesc = 1400,
  kDescTitle = 1401,
  kDescLevel = 1402,
  kDescTime = 1403,
  kDescText = 1404,
  kDescAward = 1405,
  kGoMenu = 1410,
  kGoButton = 1411,
  kClosedButton = 1412,
  kClock = 1500,
  kClockText = 1501,
};
enum TextId { kTextRequiredLevel = 10851 };

constexpr int kDepth = 132;
constexpr float kClockSeconds = 1.0f;
constexpr float kGridLeft = ActivityContainer::kPageWidth / 2;
constexpr float kGridDrop = 153 + 125;  // from the window's title line to the grid's lower edge
constexpr Color kLevelTooLow{255, 0, 0};
constexpr Color kLevelMet{222, 182, 0};
constexpr Color kOpenTime{255, 127, 0};
constexpr Color kClosedTime{255, 0, 0};

int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

/// The entries that the features running the activities add, by the activity's id.
std::map<int, ActivityHubEntry>& hubEntries() {
  // Made on the first call, so that a feature can add its entry while globals are still being set
  // up, whatever the order of the files.
  static std::map<int, ActivityHubEntry> entries;
  return entries;
}

}  // namespace

ZORQ_SCREEN(ActivityUI, .layout = "activity.layout", .depth = kDepth, .mode = ScreenMode::Full);

void addActivityHubEntry(int id, ActivityHubEntry go) { hubEntries()[id] = std::move(go); }

void parkActivityHub() {
  if (ActivityUI* hub = uiMgr().find<ActivityUI>()) hub->setPosition(kParkingPlace);
}

bool isActivityHubOpen() { return uiMgr().find<ActivityUI>() != nullptr; }

bool bringActivityHubBack() {
  ActivityUI* hub = uiMgr().find<ActivityUI>();
  if (!hub) return false;
  hub->setPosition({0, 0});
  hub->setActivittImageIsEnable(true);
  return true;
}

void enableActivityHubGo() {
  if (ActivityUI* hub = uiMgr().find<ActivityUI>()) hub->setActivittImageIsEnable(true);
}

void closeActivityHub() { uiMgr().close<ActivityUI>(); }

bool ActivityUI::hasAction(int key) const { return mActions.contains(key) || hubEntries().contains(key); }

void showActivity(const std::vector<int>& openIds, std::int64_t serverTime) {
  if (uiMgr().find<ActivityUI>()) return;
  uiMgr().show<ActivityUI>([&](ActivityUI& hub) {
    hub.setOpenActivity(openIds);
    hub.setServerTime(serverTime);
  });
}

ActivityUI::ActivityUI() {
  on("onMenuItemCloseClicked", &ActivityUI::onMenuItemCloseClicked);
  on("onMenuItemLeftClicked", [this] { turnPage(mCurrentPage - 1); });
  on("onMenuItemRightClicked", [this] { turnPage(mCurrentPage + 1); });
  on("onMenuItemGoToActivityClicked", &ActivityUI::onMenuItemGoToActivityClicked);
  on("onMenuItemClosedActivityClicked", &ActivityUI::onMenuItemClosedActivityClicked);
  takeAllTouches(1);
  initCallback();
}

void ActivityUI::initCallback() {
  // Keyed by the activity's id; an action here wins over an entry that a feature adds under the
  // same id.
  mActions = {
      {8, &ActivityUI::playTeamCopyWithFriends},
      {14, &ActivityUI::playDailyAnswer},
      {9, &ActivityUI::playUnderCopy},
  };
}

void ActivityUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  const int rows = ActivityCfg::getMaxActivity();
  // Rounds up: with six cells to a page, 13 rows give 2 + 1 pages and 12 give 2. It is set before
  // the grid is added, since the content's width and the pages that showPage() accepts depend on
  // it.
  mPageCount = rows / kCellsPerPage + (rows % kCellsPerPage != 0 ? 1 : 0);
  if (!mScrollView) {
    mContainer = make<ActivityContainer>();
    const Size content{ActivityContainer::kPageWidth * static_cast<float>(mPageCount), ActivityContainer::kHeight};
    mContainer->setContentSize(content);
    mScrollView = make<ScrollView>(Size(ActivityContainer::kPageWidth, ActivityContainer::kHeight), mContainer);
    mScrollView->setContainerSize(content);
    mScrollView->setDirection(ScrollDirection::Horizontal);
    // Centres a page of 830 points: in a world 1000 wide, its left edge stands at 500 - 415 = 85.
    mScrollView->setPosition({World::getWidth() / 2 - kGridLeft, World::getHeight() * 0.884f - kGridDrop});
    addChild(mScrollView, 1);
    mScrollView->setTouchEnabled(true);
  }
  showPageArrows();
  refreshTimer();
  schedule("clock", kClockSeconds, [this] { refreshTimer(); });
  mHeard.on<ActivityHubStateChanged>(
      [this](const ActivityHubStateChanged& changed) { setRefreshActivityData(changed.activityId, changed.open); });
}

void ActivityUI::onExit() {
  // onEnter() subscribes again each time, so the old subscription has to go here, or an event
  // would be heard twice, or after the hub has left the stage.
  mHeard.clear();
  UILayer::onExit();
}

bool ActivityUI::checkActivityIsOpenById(int id) const {
  return std::find(mOpenIds.begin(), mOpenIds.end(), id) != mOpenIds.end();
}

void ActivityUI::setRefreshActivityData(int id, bool open) {
  const auto found = std::find(mOpenIds.begin(), mOpenIds.end(), id);
  if (!open) {
    // A closing shortens the list without building the cells again; a press on Go still asks
    // mayEnter() afresh.
    if (found != mOpenIds.end()) mOpenIds.erase(found);
    return;
  }
  if (found != mOpenIds.end()) return;
  // The id goes in before the rebuild, because createContent() has the rows sorted by this list
  // and sets the badges from it.
  mOpenIds.push_back(id);
  refreshData();
}

void ActivityUI::setActivittImageIsEnable(bool enabled) {
  MenuItem& go = menuItem(kDesc, kGoMenu, kGoButton);
  if (go.isEnabled() != enabled) go.setEnabled(enabled);
}

void ActivityUI::showActivityDesc(const ActivityCfgDef& row) {
  label(kDesc, kDescTitle).setString(row.name);
  Label& level = label(kDesc, kDescLevel);
  level.setString(localText(kTextRequiredLevel, row.lvl));
  level.setColor(roleLevel() < row.lvl ? kLevelTooLow : kLevelMet);
  Label& time = label(kDesc, kDescTime);
  time.setString(row.time_info);
  time.setColor(checkActivityIsOpenById(row.id) ? kOpenTime : kClosedTime);
  std::string text;
  for (const std::string& line : StringTokenizer(row.content_info, "|")) text += line + "\n";
  label(kDesc, kDescText).setString(text);
  label(kDesc, kDescAward).setString(row.award_info);
  mSelectedActivity = row.id;
  // The go button of an activity whose feature is not built yet stays hidden, rather than doing nothing; below its
  // level it says which level that is.
  const bool canGo = roleLevel() < row.lvl || hasAction(row.is_ticket != 0 ? kActivityHubTicket : row.id);
  // A hero of 20 sees the button of a level 30 activity even if it has no action, and a press
  // names the level; at level 30 the same button is hidden.
  menuItem(kDesc, kGoMenu, kGoButton).setVisible(canGo);
  menuItem(kDesc, kGoMenu, kClosedButton).setVisible(canGo);
}

void ActivityUI::refreshData() {
  if (mContainer && mContainer->getParent()) mContainer->refreshData();
}

void ActivityUI::snapGrid() {
  if (!mScrollView) return;
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &page);
  // PageSnap counts pages from 0, mCurrentPage from 1. On the same page the choice stays; a new
  // page gets its first cell chosen, so that the description does not speak of a cell left behind.
  if (page + 1 == mCurrentPage) return;
  mCurrentPage = page + 1;
  showPageArrows();
  if (mContainer) mContainer->chooseFirstOfPage(mCurrentPage);
}

void ActivityUI::turnPage(int page) {
  if (!mScrollView || page < 1 || page > mPageCount) return;
  // Compared before showPage() overwrites mCurrentPage, or a turn would never be noticed.
  const bool turned = page != mCurrentPage;
  showPage(page);
  if (turned && mContainer) mContainer->chooseFirstOfPage(mCurrentPage);
}

void ActivityUI::showPage(int page) {
  if (!mScrollView || page < 1 || page > mPageCount) return;
  mCurrentPage = page;
  // Page 3 puts the content at -1660. A scroll still running is stopped before the offset is set,
  // and the rest offset is given the same place, so that the two agree.
  const Point offset{-ActivityContainer::kPageWidth * static_cast<float>(mCurrentPage - 1), 0};
  mScrollView->stopScrolling();
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
  showPageArrows();
}

void ActivityUI::showPageArrows() {
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", mCurrentPage - 1, mPageCount);
}

void ActivityUI::refreshTimer() {
  // The device's clock is not read: each call adds one second to the server's time, so
  // kClockSeconds has to stay at 1 for the shown time to keep pace.
  ++mServerTime;
  const auto time = static_cast<std::time_t>(mServerTime);
  label(kClock, kClockText).setString(UIMgr::getSystemWeek(time) + " " + UIMgr::getSystemTime(time));
}

void ActivityUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  // onEnter() parked the town HUD, so the close button has to put it back.
  uiMgr().moveTownHud({});
}

// Off for a moment after a press, the button of an open activity has nothing to say.
void ActivityUI::onMenuItemClosedActivityClicked() {
  if (ActivityCfg::getActivityData(mSelectedActivity)) activityentry::mayEnter(mSelectedActivity, goPlace());
}

// The reason why an activity is not joined stands by the button pressed, in the room of the description panel, off
// the list's cards.
Point ActivityUI::goPlace() { return menuItem(kDesc, kGoMenu, kGoButton).getWorldBoundingBox().center(); }

void ActivityUI::onMenuItemGoToActivityClicked() {
  if (mSelectedActivity == kNoActivity) return;
  const ActivityCfgDef* row = ActivityCfg::getActivityData(mSelectedActivity);
  if (!row || !activityentry::mayEnter(mSelectedActivity, goPlace())) return;
  // Ticket activities share the key 51, yet the entry below is given the chosen id, so it can tell
  // which of them was meant.
  const int key = row->is_ticket != 0 ? kActivityHubTicket : mSelectedActivity;
  if (const auto own = mActions.find(key); own != mActions.end()) {
    (this->*own->second)();
  } else if (const auto entry = hubEntries().find(key); entry != hubEntries().end()) {
    entry->second(mSelectedActivity);
  } else {
    return;
  }
  // Go stays off until the started activity gives it back through bringActivityHubBack() or
  // enableActivityHubGo(), or another choice sets it; meanwhile a second press cannot start the
  // activity again.
  setActivittImageIsEnable(false);
}

void ActivityUI::playTeamCopyWithFriends() {
  if (isCopyChooserOpen()) return;
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
  coreSide().setLastTownId(World::mMainRole->getSceneID());
  showCopyChooserOnAll(SceneType::HireCopy, World::mMainRole->getEliteTimes());
}

void ActivityUI::playDailyAnswer() { Tcp::send(req_answerinfo_get{}); }

// The hub names the kind of dungeon that it wants and leaves the rest to the event's listeners.
void ActivityUI::playUnderCopy() { events::publish(DungeonsWanted{SceneType::Dungeon}); }
