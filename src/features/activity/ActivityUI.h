#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class ActivityContainer;
struct ActivityCfgDef;

/// The activity hub: every activity of the table as a cell of a paged grid, the server's clock, the selected
/// activity's description and the button that starts it. The server's answer to the HUD's activity button opens it
/// (showActivity) with the open activities. Main thread only.
class ActivityUI : public UILayer {
 public:
  static constexpr int kCellsPerPage = 6;
  static constexpr int kNoActivity = -1;

  ActivityUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapGrid(); }
  void onTouchCancelled(const engine::Touch&) override { snapGrid(); }

  void setOpenActivity(const std::vector<int>& ids) { mOpenIds = ids; }
  std::vector<int> getOpenActivity() const { return mOpenIds; }
  bool checkActivityIsOpenById(int id) const;
  /// Seconds since the epoch, which the clock counts on.
  void setServerTime(std::int64_t seconds) { mServerTime = seconds; }
  /// An activity opened (it joins the list and the grid is rebuilt, the chosen activity still chosen and in view) or
  /// closed (it leaves the list only).
  void setRefreshActivityData(int id, bool open);
  void setActivittImageIsEnable(bool enabled);
  void showActivityDesc(const ActivityCfgDef& row);
  void refreshData();

  int selectedActivity() const { return mSelectedActivity; }
  int currentPage() const { return mCurrentPage; }
  int pageCount() const { return mPageCount; }
  /// Brings the grid to rest on a whole page; the current page follows.
  void snapGrid();
  /// Shows the grid's page, from 1, as the arrows turn to it, but keeps what is chosen.
  void showPage(int page);

 private:
  using Action = void (ActivityUI::*)();

  void initCallback();
  /// Whether the hub's Go does something for the activity of that key: an action of its own or a feature's entry.
  bool hasAction(int key) const;
  void refreshTimer();
  void turnPage(int page);
  void showPageArrows();

  void onMenuItemCloseClicked();
  void onMenuItemGoToActivityClicked();
  /// A tap on the go button while it is off: why the selected activity cannot be joined now.
  void onMenuItemClosedActivityClicked();
  /// Where the reason why the chosen activity is not joined is asked: over its Go.
  engine::Point goPlace();

  void playTeamCopyWithFriends();
  void playDailyAnswer();
  void playUnderCopy();

  int mSelectedActivity = kNoActivity;
  int mPageCount = 0;
  std::int64_t mServerTime = 0;
  int mCurrentPage = 1;  ///< from 1
  engine::ScrollView* mScrollView = nullptr;
  ActivityContainer* mContainer = nullptr;
  std::vector<int> mOpenIds;
  std::map<int, Action> mActions;
  events::Listening mHeard;  ///< the activities' openings and closings, while the hub is on the stage
};
