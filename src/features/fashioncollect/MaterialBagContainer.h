#pragma once

#include <array>

#include "common/Poster.h"
#include "uilogic/UILayer.h"

class FashionCollectUI;

/// The fashion material bag of the fashion collection screen: 200 grids, ten pages of four rows of five, in the
/// content of the screen's bag scroll view. It follows the bag's UI messages, and a tap on an item shows it, or in the
/// recycling's selection mode ticks it. Main thread only.
class MaterialBagContainer : public UILayer, public Listener {
 public:
  using UILayer::setPosition;  // the node's own, beside the pop-up's placement below
  static constexpr int kPages = 10;
  static constexpr int kGrids = 200;
  static constexpr int kRows = 4;
  static constexpr int kColumns = 5;
  static constexpr int kPlaces = kPages * kColumns;

  MaterialBagContainer();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override;
  void recv(int event, void* data) override;

  void Init();
  void LoadBagMaterials();
  void clearBagMaterial();
  void resetFlagSpr();
  void selectAllMaterial();
  bool isShowFlagSpr(int grid) const;
  void setSingleRecycleEnabled(bool on);
  /// The page, row and column of a grid, and its place.
  static int pageOf(int grid) { return grid / (kRows * kColumns); }
  engine::Point placeOf(int grid) const;

  int mSelectedGridIndex = 0;
  int mSelectedItemId = 0;

 private:
  FashionCollectUI* screen() const;
  void addItem(int grid, int itemId, int count);
  void showMaterialDesc(int itemId);
  engine::Point setPosition(engine::Point point, int row, int place, engine::Size size) const;
  void onItemTouchDownClicked();
  void onItemDragInsideClicked() { mDragged = true; }
  void onItemTouchUpInsideClicked(engine::Node* button);
  void onItemTouchUpOutsideClicked();
  int snap();

  std::array<std::array<engine::Point, kPlaces>, kRows> mSlotPositions{};
  bool mDragged = false;
  bool mBuilt = false;
};
