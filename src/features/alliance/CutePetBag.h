#pragma once

#include <vector>

#include "common/Poster.h"
#include "engine/widgets/ScrollView.h"
#include "uilogic/UILayer.h"

class AllianceUI;
class CItemButton;

/// The scroll view of the cute pets' bag: it sees touches before the screen's menus and lets them on.
class CutePetBagScrollView : public engine::ScrollView {
 public:
  CutePetBagScrollView(engine::Size viewSize, engine::Node* container);
};

/// The grid of the cute pets' bag: pages of 3 x 4 cells of 92 points, a button on each cell that holds a material.
/// Its parent is the bag's scroll view, which lies in the bag's panel of the alliance screen. While it is in the scene
/// it hears the bag's loads and changes on the game's poster. Main thread only.
class CutePetBagContainer : public UILayer, public Listener {
 public:
  static constexpr int kCellsPerPage = 12;
  static constexpr float kPageWidth = 280;
  static constexpr float kHeight = 485;
  static constexpr float kHalfCell = 46;
  static constexpr int kButtonTag = 30000;
  static constexpr int kFrameTag = 1600;

  /// The centre of cell `index`.
  static engine::Point cellPosition(int index);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch&) override;
  void onTouchCancelled(const engine::Touch&) override;
  void recv(int message, void* data) override;

  void loadItems();
  void hideFrame();
  int cellCount() const { return mCellCount; }

 private:
  AllianceUI* screen() const;
  CItemButton* CreateItemBtn(int itemId, int count);
  void placeButton(int cell, int itemId, int count);
  /// Brings the bag to rest on a page and marks it; the page's index, from 0.
  int snap();
  void onItemTouchUpInsideClicked(engine::Node* sender);
  void onItemTouchUpOutsideClicked();

  std::vector<engine::Point> mCellPositions;
  bool mDragged = false;
  int mCellCount = 0;
};
