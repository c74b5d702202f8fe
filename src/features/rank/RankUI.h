#pragma once

#include <array>

#include "core/role/Role.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class RankTableView;

/// The menu of rankings: this server's boards or those of all servers.
class RankEntry : public UILayer {
 public:
  RankEntry();
  void onEnter() override;
};

/// The ranking boards of one scope, fixed when the screen opens: this server's battle force, level, pet and arena
/// boards, or the battle force, pet, recharge and consumption boards of all servers, of which the closed ones have no
/// tab. Each tab shows its table and the player's own rank on it; the player's head, level and battle force stand
/// beside. The boards are RankMgr's, which tells the open screen of each answer.
class RankUI : public UILayer {
 public:
  RankUI();

  void onEnter() override;
  void onExit() override;

  /// The table of that board in this screen's scope, or null for a board that the scope lacks.
  RankTableView* tableOf(SortType sort) const;
  void deleteAllData(SortType sort);
  void showMyRank(SortType sort);
  void showMyPvpRank();

  /// 0 this server, 1 all servers; set before the screen enters.
  int mRankType = 0;

 private:
  bool crossServer() const { return mRankType == 1; }
  void initControl();
  void setPersonData();
  void showRankbyIndex(int tab);
  void placeHeaders(int tab);
  void setTableViewShow(int tab);
  void onMenuItemTitleClicked(engine::Node* sender);
  void onMenuItemCloseClicked();
  SortType sortOfTab(int tab) const;
  /// The tables of the scope, in tab order.
  std::array<RankTableView*, 4> tablesOfScope() const;

  // Each a child of this screen while it is in its scope, else held here.
  engine::Handle<RankTableView> mFightView, mLevelView, mPetView, mArenaView;
  engine::Handle<RankTableView> mCsFightView, mCsPetView, mCsChargeView, mCsConsumeView;
  events::Listening mHeard;  ///< RankMgr's answers, while the screen is on the stage
  float mHeaderType = 0;     ///< the size of the headers' type as laid out, which a tab may set smaller
  float mCaptionType = 0;    ///< the same for the captions of the player's own figures
};
