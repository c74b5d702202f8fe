#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "uilogic/UILayer.h"

struct HelperCfgDef;
class HelperUI;
class CItemButton;
namespace engine {
class ScrollView;
}

/// The table of a topic's rows: each a system or activity with its explanation, stars and opening, and a tap that
/// takes the player there. A tap less than a second after the last one is ignored.
class HelperContentTable : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr int kTag = 20101;

  explicit HelperContentTable(HelperUI& helper) : mHelper(helper) {}

  void Init();
  void reloadAllDatas();
  void sendContentClicked(int index);
  void wakeUp(float seconds);
  void setAwake(bool awake) { mAwake = awake; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {mTableSize.width, kCellHeight}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  engine::TableView* table() const { return mTableView; }

 private:
  static constexpr float kCellHeight = 117;

  void fillCell(engine::TableViewCell& cell, int index);
  bool isLocked(int index) const;

  HelperUI& mHelper;
  engine::TableView* mTableView = nullptr;
  engine::Size mTableSize{610, 351};
  bool mInited = false;
  float mTouchCooldown = 0;
  bool mAwake = true;
};

/// The content of the news page: the platform's notice, its entries split over twenty labels.
class HelperNews : public UILayer {
 public:
  void InitNews();

  bool mNewsBuilt = false;
};

/// The helper's column of topics, six to a page, which pages up and down by dragging.
class MenuContainer : public engine::Layer {
 public:
  static constexpr float kPageHeight = 380;
  static constexpr int kPerPage = 6;
  static constexpr int kFirstTag = 2000;

  static MenuContainer* create();
  void onEnter() override;

  /// Settles a paged vertical view on the nearest page in the drag's direction; `page` receives it, from 1.
  static void adjustScrollView(engine::ScrollView* view, int pageCount, int* page = nullptr, float* seconds = nullptr);

  void sendMenuClicked(int menuId);
  /// The highlighted topic's button looks like the others, while the helper's own panel shows.
  void dimSelected();

 private:
  void createControl();
  void onItemTochDownClicked();
  void onReceiveDragInsideClicked();
  void onReceiveTouchUpInsideClicked(engine::Node* button);
  void onReceiveTouchUpOutsideClicked();
  void clickedAction();
  void snap();

  HelperUI* mHelper = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::Size mPageSize{150, kPageHeight};
  CItemButton* mSelectedButton = nullptr;
  CItemButton* mPendingButton = nullptr;
  bool mDragged = false;
  int mTouchCount = 0;
};

/// The helper: a column of topics on the left; the news page, or a table of systems and activities, each row of which
/// takes the player to its screen.
class HelperUI : public UILayer {
 public:
  static constexpr int kNewsTopic = 9;
  static constexpr int kOpenNowTopic = 0;

  HelperUI();

  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snapMenu(); }
  void onTouchCancelled(const engine::Touch&) override { snapMenu(); }

  void recvMenuClicked(int menuId);
  void recvContentClicked(int index);
  /// Row `index` of the chosen topic, held within the list; null for an empty one.
  const HelperCfgDef* getContentCfg(int index) const;
  int contentCount() const { return static_cast<int>(mContents.size()); }
  /// The topic shows the activities open now, not systems.
  bool activityMode() const { return mMenuId == kOpenNowTopic; }
  int menuPageCount() const { return mMenuPageCount; }
  int menuPage() const { return mMenuPage; }
  /// Also shows the menu's page arrows that lead somewhere from `page`, from 1.
  void setMenuPage(int page);
  void hideHelperPanel();
  engine::ScrollView* menuView() const { return mMenuView; }
  bool helperPanelShown() const;

 private:
  using GoTo = void (HelperUI::*)(int);

  void initControl();
  void initGotoFunc();
  void initSystemNews();
  void wakeUpSysNews();
  void wakeUpContent();
  void snapMenu();
  void onMenuItemCloseClicked();
  void onMenuItemPreClicked();
  void onMenuItemNextClicked();
  void onMenuItemGetHelperClicked();
  void turnMenuPage();

  void goPetPractise(int);
  void goWorldBoss(int);
  void goAberance(int);
  void goPetMatch(int);
  void goBuddyDt(int);
  void goPetBase(int);
  void goBuddyCpy(int);
  void goDt(int);
  void goProtectIdol(int);
  void goDoubleWeek(int);
  void goAnswer(int);
  void goFamousHall(int);
  void goDiceGame(int);
  void goTicketActivity(int activityId);
  void goNatrualTask(int);
  void goDailyTask(int);
  void goNatrualCpy(int);
  void goEliteCpy(int);
  void goAdAward(int);
  void goArena(int);
  void goArenaAward(int key) { goArena(key); }
  void goStrongEq(int);
  void goUpEq(int);
  void goSynEq(int);
  void goSynStuff(int);
  void goLightStar(int);
  void goSkillUp(int);
  void goSwalowPet(int);
  void goPetArena(int);
  void goMythBman(int);
  void goBingo(int);
  void goFriendCopy(int);
  void goPetMonster(int);
  void openCopyChooser(int sceneType);
  void openEquipment(int tab);

  HelperContentTable* mContentTable = nullptr;
  int mMenuId = kNewsTopic;  // the news page shows first
  int mMenuPageCount = 0;
  int mMenuPage = 1;
  engine::ScrollView* mMenuView = nullptr;
  engine::ScrollView* mNewsView = nullptr;
  std::vector<const HelperCfgDef*> mContents;
  std::map<int, GoTo> mGotoFuncs;
};
