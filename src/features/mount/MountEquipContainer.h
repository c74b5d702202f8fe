#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "common/Poster.h"
#include "engine/scene/Layer.h"

class MountUI;
namespace engine {
class Control;
}

/// The grid of the mount bag on the crystal-soul page: pages of 3 x 4 cells of 92 points, one cell a bag grid, with a
/// button for each grid that holds a crystal soul. Its parent is the screen's scroll view, whose parent is the screen.
/// It hears the bag's loads and changes on the game's poster while it is in the scene. Main thread only.
class MountEquipContainer : public engine::Layer, public Listener {
 public:
  static constexpr int kButtonTag = 30000;
  static constexpr int kGridsPerPage = 12;
  static constexpr float kPageWidth = 280;
  static constexpr float kHeight = 485;
  static constexpr float kHalfCell = 46;

  /// The centre of grid `index`.
  static engine::Point slotPosition(int index);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void recv(int code, void* data) override;

  void Init();
  void initMountBagItemPointVec();
  void loadBagItems();
  void hideMountBagItemSigna();
  int capacity() const { return mCapacity; }
  const std::vector<engine::Point>& slotPositions() const { return mPositions; }

 private:
  MountUI* screen() const;
  engine::Control* CreateItemBtn(int itemId, int count);
  void placeButton(int slot, int itemId, int count);
  void onItemTouchUpInsideClicked(engine::Control* sender);
  void onItemTouchUpOutsideClicked();
  int settle();

  std::vector<engine::Point> mPositions;
  int mCapacity = 0;
  engine::Control* mLastTouched = nullptr;
  bool mDragging = false;
};
