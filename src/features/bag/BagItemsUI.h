#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "features/bag/BagTools.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

struct BagChanged;
class BagUI;
class CItemButton;
struct ItemCfgDef;

/// The content of the bag screen's grid: pages of 20 grids, a button on each that holds an item, a mask on each page
/// that is still locked, and the panels of the item that was tapped, with their actions. Its parent is the bag's
/// scroll view, whose parent is the bag screen. Main thread only.
class BagItemsUI : public UILayer {
 public:
  static constexpr int kGridsPerPage = BagTools::kGridsPerPage;
  static constexpr int kColumns = BagTools::kColumns;
  static constexpr float kPageWidth = BagTools::kPageWidth;
  static constexpr float kHeight = BagTools::kHeight;
  static constexpr float kHalfGrid = BagTools::kHalfGrid;
  static constexpr const char* kGridImage = "BagGrid.png";  ///< the picture of each grid, under its item
  static constexpr float kPanelDrop = BagTools::kPanelDrop;
  static constexpr int kButtonTag = 30000;
  static constexpr int kMaskTag = 450000;
  static constexpr int kNoGrid = -1;

  using PanelLimit = BagTools::PanelLimit;
  using PanelLimits = BagTools::PanelLimits;
  /// Moves `point` to where a detail panel of `size` stands for a grid of that row and column.
  static void setPostion(engine::Point& point, int row, int column, engine::Size size);
  /// The property text of a gem; see BagTools::getStoneProperty.
  static void getStoneProperty(const ItemCfgDef& gem, std::string& name, std::string& value);

  BagItemsUI();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void loadBagItems();
  void clearBagItems();
  void deleteBagGridMasking();
  /// Pages the grid to the grid's page, and gives its world position; (0, 0) for kNoGrid.
  engine::Point getWorldPointByItem(int index);
  engine::Point getOpenImageWorldPoint() const;
  /// The grids' pictures that show in the window.
  std::vector<engine::Node*> gridsInView();
  /// The items that show in the window, which a lesson's bubble keeps off: the player tells the gift apart from them.
  /// An empty grid shows nothing to tell apart, and a bubble may stand over it.
  std::vector<engine::Node*> itemsInView();
  void onTipsHide();
  /// Whether the tip of an item or of a gift is out.
  bool isShowingTip() const;
  /// The hand-over to a screen that reopens the bag when it closes.
  void handOver();
  /// Hands the bag over to the equipment screen on that tab; the bag stays when the screen does not open.
  void openEquipmentScreen(int tab, int equipPos = -1, int materialId = 0);

  // The panels (BagItemsPanels.cpp) and their actions (BagItemsActions.cpp).

  void setMaterialLayout(const ItemCfgDef& item, bool isMaterial);
  void setMaterialShow(const ItemCfgDef& item, bool isMaterial);
  void setShowButton();
  void setGiftLayout(const ItemCfgDef& item, int count, const std::string& instanceData);
  void setgiftShow(const ItemCfgDef& item, int count, const std::string& instanceData);
  void setOpenAllIsShow(bool show);

  void reqOpenGiftMessage();
  void sellItem();
  void useRenameCard();
  void reqSyntheticItem(int itemId);
  void openPetEgg(int index);
  void openGiftGuidance();
  void guildPetEgg();
  /// The selection; the gift guidance calls it with its own touch area.
  void onItemTouchUpInsideClicked(engine::Node* button);

  // The buttons of the panels. The layout names them, and the bag screen that holds the layout hands them on.
  void onMenuItemsyntheticClicked();
  void onMenuItemOpenGiftClicked();
  void onMenuItemToSellClicked();
  void onMenuItemOpenAllGiftClicked();

  int mSelectedIndex = kNoGrid;
  engine::Point mSelectedWorldPos;
  int mSelectedItemId = 0;
  int mGiftType = 0;

 private:
  void showChanges(const BagChanged& changed);
  BagUI* bag() const;
  CItemButton* CreateItemBtn(int itemId, int count);
  void addButton(int index, int itemId, int count);
  void addLockMasks(int openedPages);
  void snapToPage(int* page);
  void showDetails(int index);
  void showEquipmentTip(int index);
  /// Hangs `panel`, of `size`, beside the grid at `index`: on `side`, or else on the side that its column takes.
  void showPanelAt(engine::Node& panel, engine::Size size, int index,
                   std::optional<BagTools::PanelSide> side = std::nullopt);
  std::pair<std::string, std::string> materialTexts(const ItemCfgDef& item, bool isMaterial, bool* single) const;
  std::string giftContents(const ItemCfgDef& item, const std::string& instanceData) const;

  void onItemTochDownClicked();
  void onItemDragInsideClicked() { mIsDragging = true; }
  void onItemTouchUpOutsideClicked();

  std::vector<engine::Point> mGridPositions;
  bool mIsDragging = false;
  engine::Weak<engine::Node> mTouchedButton;
  int mGridCount = 0;
  events::Listening mHeard;
};
