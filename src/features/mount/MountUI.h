#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/world/BattleProp.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class Graph;
class MountEquipContainer;
class MountChooseTableView;
namespace engine {
class Control;
class MenuItem;
class ProgressBar;
class ScrollView;
}  // namespace engine

/// The mount screen, a full screen of four tabs: the mount (model, riding, its properties and the appearance
/// preview), growth (feeding), the stage, and the crystal souls with the mount bag and the footprints. Every node is
/// reached by its tags. MountMgr keeps the data and calls the refresh functions below while the screen is open. A tab
/// page stands at the screen's centre and is moved away otherwise. Main thread only.
class MountUI : public UILayer {
 public:
  enum Preview { kPreviewClosed = 0, kPreviewStages = 1, kPreviewAppearances = 2 };

  MountUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  // For MountMgr and the other screens

  void showMountsUI();
  void refreshAfterUseMountsModel();
  /// Page 1 is growth, page 2 the stage.
  void createOperationEffect(int resource, int page);
  void showMountsGrowthUI();
  void refreshExpMatCount();
  void changeOnceDownBtnStatus(bool enabled);
  void showMountsStageUI();
  void onMenuItemMountFootPrintClicked();
  void showMountFieldContent();
  void hideMountEquipInfor();
  void showMountDeficientCrystalNum();
  void showMountBattlePoint();
  void closeOpenHolePanel();
  /// After a footprint answer or notice: the in-use marks of the crystal-soul mounts.
  void refreshFootprintInUse();
  void showFootprintStatus(bool inUse);
  /// The bag's grid that was tapped, with its item and the point where its panel opens.
  void showMountEquipInfo(const ItemGroup& item, int slot, engine::Point point);
  void setscrollSpritePostion(int page);

  /// One line for each property above 0: "text+value".
  static std::vector<std::string> getAddProperty(const BattleProp& props);
  /// The lines of a crystal soul: "value+text".
  static std::vector<std::string> showMountHoleAddProInfo1(int itemId);
  static std::string showMountHoleAddProInfo(int itemId);

  int selectedSystem() const { return mSelectedSystem; }
  int selectedField() const { return mSelectedField; }
  int selectedHole() const { return mSelectedHole; }
  int previewMode() const { return mPreviewMode; }
  int previewStage() const { return mPreviewStage; }
  int previewIndex() const { return mPreviewIndex; }
  int currentPage() const { return mCurPage; }
  int footprintStep() const { return mFootprintStep; }
  const std::vector<int>& appearances() const { return mAppearances; }
  engine::ScrollView* bagView() const { return mBagView; }
  MountEquipContainer* bagGrid() const;
  MountChooseTableView* chooseView() const { return mChooseView; }

  // The choose view's callbacks
  void onSystemTapped(int index);

 private:
  void hearMounts();
  // The frame and the mount page (MountUI.cpp)
  void onMenuItemCloseClicked();
  void showTab(int tab);
  void onMenuItemMountsClicked();
  void onMenuItemGrowthClicked();
  void onMenuItemStageClicked();
  void leaveCrystalSouls();
  void showModel();
  Graph* showMountModel(int resourceId);
  void removePageModel();
  void onEquipClicked();
  void onUnEquipClicked();
  void onMenuItemPreviewClicked();
  void onMenuItemPreviewCloseClicked();
  void onShowMountsClicked();
  void onShowMountsFashionClicked();
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void removePreviewModel();
  void createModelForPreviewByBtnPage(int mode, int page);
  void onUseMountsModelClicked();
  void setRideGroups(bool ride, bool dismount);

  // Growth and stage (MountUIGrowth.cpp)
  void createMountsLvlProgress();
  void createUpGradeBtns();
  void onEatExpMatClicked(engine::Node* sender);
  void onEatMatOnceDownClicked();
  void onStageUpClicked();
  void onOpenDecOfStageMaterialClicked();
  void onCloseDecOfStageMaterialClicked();
  void fillLines(const std::vector<int>& path, int first, const std::vector<std::string>& lines);

  // The mount bag (MountUIBag.cpp)
  void createScrollSprite();
  void createMountEquipBagScrollView();
  void deleteMountEquipBagScrollView();
  void onMenuItemPutOnClicked();
  void onMenuItemDecomposeClicked();
  void showSingleDecomposeAllMaterialTips(int itemId);
  void closeSingleDecomposeAllMaterialTips();
  void onMenuItemMountEquipDecomposeConfirmClicked();
  void showDecomposeAllMaterialTips();
  void closeDecomposeAllMaterialTips();
  void showDecomposeMaterialState(bool shown, int quality);
  void onMenuItemCheckQuaClicked(engine::Node* sender);
  void onMenuItemOneKeyComposeClicked();
  void onMenuItemMountBagUpdateClicked();
  void snapBag();

  // Crystal souls and footprints (MountUICrySoul.cpp)
  void initMountEquipPartContent();
  void showMountGraph();
  void setTitleImageIsNotScale();
  void onMenuItemMountEquipPartClicked(engine::Node* sender);
  void onMenuItemMountHoleClicked(engine::Node* sender);
  void onMenuItemHoleOpenClicked();
  void onMenuItemMountEquipUnloadClicked();
  void onMenuItemHideNodeClicked();
  void onMenuItemMountFootPrintRuleClicked();
  void onMenuItemCloseMountEquipIntroducesClicked();
  void setListTouches(bool enabled);
  void onMenuItemMountFootPrintDscClicked();
  void refreshMountFootPrintModel(float);
  void showMountFootPrintModel(int footprintId);
  void onMenuItemFootPrintUseClicked();
  void onMenuItemFootPrintCloseClicked();
  int firstFieldOf(int systemId) const;
  bool selectedSystemLocked() const;

  std::vector<int> mAppearances;
  std::vector<int> mMedicines;
  Graph* mRiderModel = nullptr;
  Graph* mPageModel = nullptr;
  Graph* mPreviewModel = nullptr;
  int mPreviewMode = kPreviewClosed;
  int mPreviewStage = 0;
  int mPreviewIndex = 0;
  Graph* mStageModel = nullptr;
  Graph* mNextStageModel = nullptr;
  engine::ProgressBar* mExpBar = nullptr;

  engine::ScrollView* mBagView = nullptr;
  int mPageCount = 0;
  int mCurPage = 1;
  int mSelectedItemId = 0;
  int mSelectedSlot = -1;

  MountChooseTableView* mChooseView = nullptr;
  int mSelectedSystem = 0;
  int mSelectedField = 0;
  int mSelectedHole = 0;
  Graph* mSystemModel = nullptr;
  int mShownFootprint = 0;
  int mFootprintStep = 0;
  events::Listening mHeard;  ///< MountMgr's answers, while the screen is on the stage
};

/// The column of crystal-soul mounts on the crystal-soul page: a table that scrolls and reports taps to the screen.
class MountChooseTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit MountChooseTableView(MountUI& screen);

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {120, 120}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  void setCellSeleted(int index, bool on);
  void setCellCurSeleted(int index, bool on);
  int selectedIndex() const { return mSelected; }
  engine::TableView* table() const { return mTable; }

 private:
  MountUI& mScreen;
  engine::TableView* mTable = nullptr;
  int mSelected = -1;
};
