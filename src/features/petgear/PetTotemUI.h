#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/TableView.h"
#include "features/petgear/PetTotemMgr.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class MenuItem;
class ScrollView;
}  // namespace engine
class CItemButton;
class PetTotemUI;
class SysTotemBonus;

/// A column of text lines: the bonuses of a group, of a totem's step or of its next step. Touching does nothing.
class TotemDesTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit TotemDesTableView(engine::Size size) : mSize(size) {}

  void setDesc(const std::vector<std::string>& lines);
  void setTablePosition(engine::Point position);
  const std::vector<std::string>& lines() const { return mLines; }

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mLines.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return {150, 30}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void build();

  engine::Size mSize;
  engine::TableView* mTable = nullptr;
  std::vector<std::string> mLines;
  engine::Point mPosition;
};

/// The list of totem groups on the left of the totem screen: one button to a group, by ascending id.
class TotemArrayContainer : public engine::Layer {
 public:
  explicit TotemArrayContainer(PetTotemUI* screen) : mScreen(screen) {}

  void onEnter() override;
  /// Selects the first group, as a tap on it would.
  void selFirst();
  int highlightedGroup() const;

 private:
  void createArray();
  void onTouchUpInside(engine::Node* sender);

  PetTotemUI* mScreen;
  int mTouchCount = 0;
  bool mDragged = false;
  CItemButton* mHighlighted = nullptr;
};

/// Moves the highlight to the group's button and, with a screen, shows the group there.
void totemArraySelEvent(TotemArrayContainer& container, PetTotemUI* screen, int groupId);

/// The totems: the groups on the left, the three totems of the chosen group with their level, step and bar, the sums
/// of their bonuses and the group's own bonus. Touching a totem opens its offering panel on the same screen, which
/// raises it a step for materials of the bag. Main thread.
class PetTotemUI : public UILayer, public ScrollBaseDelegate {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kHighestProgress = 50;

  PetTotemUI();
  ~PetTotemUI() override;

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { mGroupPageIndex = 0; }
  void onTouchCancelled(const engine::Touch&) override { mGroupPageIndex = 0; }

  void refreshCurGroup();
  void setTotemData(int totemId, const TotemData& data);
  void createTotem(int groupId);
  void setIsPause(int pause) { mOfferingPending = pause != 0; }
  void setGroupShown(int groupId) { mGroupShown = groupId; }
  int groupShown() const { return mGroupShown; }
  void resetGroupPageIndex() { mGroupPageIndex = 0; }
  engine::ScrollView* groupList() const { return mGroupList; }
  const std::vector<std::pair<int, int>>& totemsShown() const { return mTotemsShown; }
  bool offeringPending() const { return mOfferingPending; }
  TotemArrayContainer* groupContainer() const { return mGroupContainer; }

  /// "Green, step 3": the colour name of the progress's level and its step, or the full form at step 10.
  static std::string levelTitle(int progress);
  /// The row's bonus lines; none without a row.
  static std::vector<std::string> descOf(const SysTotemBonus* row);

  /// Opens the offering panel for the slot in the node's tag.
  void onMenuItemTotemClicked(engine::Node* node);

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;

 private:
  void onLoaded() override;
  void buildGroupList();
  void addTotemButtons();
  void onMenuItemCloseClicked();
  void onMenuItemCloseOfferClicked();
  void onMenuItemNextPageClicked();
  void onMenuItemOfferClicked();
  void onMenuItemHelpClicked();
  void onMenuItemHelperClosed();
  void onMenuItemSelPetClicked(engine::Node* sender);
  void onMenuItemTotemMaterialsDescClicked();
  void startPetTotemChooseGuidance();

  void onTotemTouchDown(engine::Node* sender);
  void onTotemDragInside(engine::Node* sender);
  void onTotemTouchUpOutside(engine::Node* sender);
  void onTotemTouchUpInside(engine::Node* sender);

  void changeToOfferUI();
  void changeToArrayUI();
  void showLevelTitle(int progress, bool whiteWhenNone);
  void createToTemMaterialsContent(int totemId, int progress);
  /// The materials that raise the totem to `progress`; none where the tables hold no such step.
  void createMaterialList(int totemId, int progress);
  void removeMaterialList();
  void showLevelTables(int totemId, int progress);

  engine::ScrollView* mGroupList = nullptr;
  int mGroupPageCount = 0;
  int mGroupPageIndex = 1;
  TotemArrayContainer* mGroupContainer = nullptr;
  TotemDesTableView* mGroupTotals = nullptr;
  TotemDesTableView* mGroupBonus = nullptr;
  TotemDesTableView* mCurrentLevel = nullptr;
  TotemDesTableView* mNextLevel = nullptr;
  engine::MenuItem* mTotemMenu1 = nullptr;
  engine::MenuItem* mTotemMenu2 = nullptr;
  engine::MenuItem* mTotemMenu3 = nullptr;
  engine::MenuItem* mCloseMenu = nullptr;
  engine::Node* mHelpMenu = nullptr;
  int mSelectedTotemIndex = 0;
  int mSelectedTotemItem = 0;
  int mPetSlotTag = 0;
  int mGroupShown = 0;
  bool mOfferingPending = false;
  bool mOfferShown = false;
  int mOfferedTotemId = 0;
  int mOfferedProgress = 0;
  HorizontalScrollView* mMaterialList = nullptr;
  std::vector<int> mMaterialIds;
  std::vector<int> mMaterialCounts;
  std::vector<std::pair<int, int>> mTotemsShown;
  int mTouchCount = 0;
  bool mDragged = false;
  events::Listening mHeard;  ///< PetTotemMgr's answers, while the screen is on the stage
};
