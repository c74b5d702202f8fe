#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "features/bag/Bag.h"
#include "features/enhance/EquipTransformationUI.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

struct ItemCfgDef;

/// The grid of the equipment screen's gem and composition tabs: pages of 20 cells, one for each bag grid, that list
/// the gems (for inlay) or the materials of recipes (for composition), and the panel of the cell pressed, whose button
/// inlays the gem or shows its recipes. Its parent is the screen's scroll view, whose parent is the screen. Main
/// thread only.
class StoneContainer : public UILayer {
 public:
  static constexpr int kButtonTag = 40000;
  // The bag's own grid, paged and placed alike.
  static constexpr int kGridsPerPage = BagTools::kGridsPerPage;
  static constexpr int kColumns = BagTools::kColumns;
  static constexpr float kPageWidth = BagTools::kPageWidth;
  static constexpr float kHeight = BagTools::kHeight;

  /// The centre of cell `index`.
  static engine::Point cellCentre(int index);
  /// Moves `point` to where a panel of `size` hangs for a cell of that row and column.
  static void setPostion(engine::Point& point, int row, int column, engine::Size size);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void Init();
  void loadBagItems(operationtype type);
  void clearBagItems();
  void onTipsHide();
  void onItemTouchUpInsideClicked(engine::Node* sender);
  void onItemTouchUpOutsideClicked();
  void setMaterialShow(const ItemCfgDef* item, bool split, operationtype type);
  void setMaterialLayout(const ItemCfgDef* item, bool split, operationtype type);
  void onMenuItemsyntheticClicked();
  void mosaicClicked(int gemId);
  void syntheticClicked(int itemId);
  void guidanceFristGemMosaicClick();

  const std::vector<ItemGroup>& items() const { return mItems; }
  operationtype operation() const { return mOperation; }
  int shownCount() const { return mShownCount; }

 private:
  EquipTransformationUI* screen() const;
  int pages() const { return mGridCount / kGridsPerPage; }

  std::vector<ItemGroup> mItems;
  std::vector<engine::Point> mCellPositions;
  bool mDragging = false;
  int mSelectedIndex = -1;
  int mShownCount = 0;
  operationtype mOperation = kInlayItems;
  events::Listening mHeard;
  int mChosenItem = -1;
  int mGridCount = 0;
};
