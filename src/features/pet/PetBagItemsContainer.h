#pragma once

#include <vector>

#include "common/Poster.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"

class CItemButton;
class PetMonsterUI;
class EquipInfo;

/// The screen's tip of a piece of pet equipment, which the bag fills for a piece in it and the equipment page for a
/// piece worn: the piece's panel with its three buttons, and beside it the panel of the piece worn on that part.
namespace petequiptip {
enum TipTag {
  kTip = 2700,
  kItemPanel = 1000,
  kWornPanel = 2000,
  kBacking = 1990,  ///< in the piece's panel; its size places the tip
  kPutOnMenu = 2002,
  kDecomposeMenu = 2003,
  kTakeOffMenu = 2004,
};
}  // namespace petequiptip

/// The horizontal view around the pet bag. It is asked for touches before the screen's menus and lets them go on.
class PetSystemScrollView : public engine::ScrollView {
 public:
  static constexpr int kTouchPriority = -127;

  PetSystemScrollView(engine::Size viewSize, engine::Node* container);
};

/// The pet equipment bag on the equipment page: a grid of four by four to a page, a button for each piece, and the
/// frame of the chosen one. It follows the bag through UiMessage::PetEquipBagLoaded and PetEquipBagChanged, and opens
/// the screen's tip of a piece beside the piece that the pet wears on that part. Main thread.
class PetBagItemsContainer : public engine::Layer, public Listener {
 public:
  static constexpr int kGridsPerPage = 16;
  static constexpr float kPageWidth = 370;

  explicit PetBagItemsContainer(PetMonsterUI* screen) : mScreen(screen) {}

  void onEnter() override;
  void onExit() override;
  void recv(int message, void* data) override;

  /// The centre of a grid: 4 by 4 to a page of 370 by 485.
  static engine::Point cellCentre(int slot);
  /// Removes the buttons of every grid that holds a piece.
  void clearBagItems();
  void hidePetBagItemSigna();
  void initPetBagItemPointVec();
  void loadBagItems();
  void setScrollView(engine::ScrollView* view) { mScrollView = view; }

 private:
  void addButton(int slot, int itemId, int count);
  void onItemTouchUpInsideClicked(engine::Node* sender);
  void onItemTouchUpOutsideClicked();
  int snapToPage();
  void showPetEquipInfo(int itemId, int row, int column, engine::Point point);
  engine::Point getItemPostion(engine::Point point, int row, int column, bool twoPanels) const;
  void refreshStrengthPanel();

  PetMonsterUI* mScreen;
  engine::ScrollView* mScrollView = nullptr;
  std::vector<engine::Point> mCellPositions;
  int mSlotCount = 0;
  bool mDragged = false;
  CItemButton* mLastPressed = nullptr;
};

/// Fills one panel of the item tip: name, part and the attributes with their strengthening bonus.
void fillPetEquipPanel(engine::Node& panel, int nameTag, int partTag, int firstAttributeTag, const EquipInfo& piece);
