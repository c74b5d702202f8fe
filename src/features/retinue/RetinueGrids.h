#pragma once

// The contents of the summon tab's scroll views: the summon places page by page, and the two grids of items.

#include <vector>

#include "common/ItemGroup.h"
#include "uilogic/UILayer.h"

class RetinueUI;

/// One page per open summon place: its name, picture and model, and a lock below its level. Main thread only.
class CollectRetinueContainer : public UILayer {
 public:
  static CollectRetinueContainer* create(int pages);
  explicit CollectRetinueContainer(int pages) : mPages(pages) {}
  void onEnter() override;

  /// `page` counts from 1: the summoning model shows at once, or the standing one again.
  void startOrstopAnimationByIndex(int page, bool stop);

 private:
  void createControl();
  RetinueUI* screen() const;
  void onSlotTouchDown(engine::Node* button);
  void onSlotDragInside();
  void onSlotTouchUpInside();
  void onSlotTouchUpOutside();

  int mPages;
  bool mDragged = false;
  bool mBuilt = false;
};

/// Items in pages of two rows of four, with a tip for a tapped item: the awards of a summon place, or what a summon
/// gave. Main thread only.
class RetinueItemGrid : public UILayer {
 public:
  enum class Kind { DropPreview, SummonResult };

  static RetinueItemGrid* create(Kind kind, std::vector<ItemGroup> items);
  RetinueItemGrid(Kind kind, std::vector<ItemGroup> items) : mKind(kind), mItems(std::move(items)) {}
  void onEnter() override;

  static constexpr int kPerPage = 8;
  /// The centre of item k in the content.
  static engine::Point placeOf(int k);

 private:
  void createControl();
  RetinueUI* screen() const;
  void snapAndStore();
  void onItemTouchDown(engine::Node* button);
  void onItemDragInside();
  void onItemTouchUpInside(engine::Node* button);
  void onItemTouchUpOutside();

  Kind mKind;
  std::vector<ItemGroup> mItems;
  bool mDragged = false;
  bool mBuilt = false;
};

using CollectRetinueDropItemContainer = RetinueItemGrid;
using SuccessDropItemContainer = RetinueItemGrid;
