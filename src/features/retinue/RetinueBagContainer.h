#pragma once

#include <array>

#include "common/Poster.h"
#include "uilogic/UILayer.h"

class RetinueUI;
struct ItemCfgDef;

/// The retinue material bag of the retinue screen: 200 grids, ten pages of four rows of five, in the content of the
/// screen's bag scroll view. It follows the bag's UI messages. A tap shows an item; in the transform a tap ticks it and
/// a long press shows it. Main thread only.
class RetinueBagContainer : public UILayer, public Listener {
 public:
  using UILayer::setPosition;
  static constexpr int kPages = 10;
  static constexpr int kGrids = 200;
  static constexpr int kRows = 4;
  static constexpr int kColumns = 5;
  static constexpr int kPlaces = kPages * kColumns;

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override;
  void recv(int event, void* data) override;

  static int pageOf(int grid) { return grid / (kRows * kColumns); }
  static int rowOf(int grid) { return grid % (kRows * kColumns) / kColumns; }
  static int columnOf(int grid) { return grid % kColumns; }
  engine::Point placeOf(int grid) const;

  void Init();
  void LoadBagMaterials();
  void clearBagMaterial();
  void loadItemRetinueItem(int = 0);
  void hideMaterialDesc();
  /// Hides every tick of the transform.
  void resetFlagSpr();

 private:
  RetinueUI* screen() const;
  void createItemBtn(int grid, int itemId, int count);
  void showMaterialDesc(const ItemCfgDef& row);
  void placeDescBeside(int grid);
  int snap();
  int itemAt(int grid) const;
  void onItemTouchDownClicked(engine::Node* button);
  void onItemDragInsideClicked() { mDragged = true; }
  void onItemTouchUpInsideClicked(engine::Node* button);
  void onItemTouchUpOutsideClicked();
  void showLongTouchSchedule(float = 0);
  void stopLongTouch();

  std::array<std::array<engine::Point, kPlaces>, kRows> mSlotPositions{};
  bool mDragged = false;
  bool mBuilt = false;
  float mLongPress = 0;
};
