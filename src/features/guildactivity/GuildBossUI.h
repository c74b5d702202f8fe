#pragma once

#include <array>
#include <vector>

#include "common/ItemGroup.h"
#include "engine/base/Geometry.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace engine
struct ItemCfgDef;
class GuildBossUI;

/// The feeding bag of the boss screen: the bag's items that a boss eats, twenty to a page in four rows of five, seven
/// pages at most. A tap shows an item's tips with a choose button, which moves one of it into a feeding slot.
class GuildBossUIContainer : public UILayer {
 public:
  static constexpr int kPages = 7;
  static constexpr int kPerPage = 20;
  static constexpr int kCells = kPages * kPerPage;
  static constexpr int kFirstButtonTag = 30000;

  GuildBossUIContainer();
  void onEnter() override;
  void onExit() override;

  /// The groups again from the role's bag, and the cells drawn anew.
  void LoadBagItems();
  /// The cells drawn anew from the groups held (after a choose or an unchoose).
  void ReLoadBagItems();
  void onTipsHide();
  void setMaterialShow(const ItemCfgDef& item, bool material);
  /// The tips' choose button: the item tapped last goes into a feeding slot.
  void onMenuItemChooseClicked();

  /// The cell of index `index`: on page index / 20, row (index mod 20) / 5, column index / 20 x 5 + index mod 5.
  static int pageOf(int index) { return index / kPerPage; }

  std::vector<ItemGroup> mGroups;

 private:
  GuildBossUI& screen() const;
  engine::ScrollView* view() const;
  void buildGrid();
  void removeButtons();
  void drawButtons();
  void snap();
  void onCellDragInside() { mDragging = true; }
  void onCellTouchUpOutside();
  void onCellTouchUpInside(engine::Node* button);

  std::array<engine::Point, kCells> mPositions{};
  bool mBuilt = false;
  bool mDragging = false;
  int mSelectedIndex = -1;
  int mSelectedItemId = 0;
  events::Listening mHeard;
};

/// The guild boss: its level, experience and rewards, fed with up to three items of the bag or with diamonds at a
/// price that rises with each paid feeding, and the way into its fight. Feeding is closed while the boss's activity
/// runs. Opened from the hall's activities. Main thread only.
class GuildBossUI : public UILayer {
 public:
  static constexpr int kSlots = 3;

  GuildBossUI();
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snap(); }
  void onTouchCancelled(const engine::Touch&) override { snap(); }

  void ackBossExp(int exp);
  void initBoss();
  void initBossFeedItemUiData();
  void initBossRmbFeedUiData();
  /// Empties the three slots and gives their items back to the bag.
  void updataItemChoose();
  void chooseItem(int itemId);
  void unchoosItem(int slot);
  void setscrollSpritePostion(int page);
  void hideTipsNode();
  void setMaterialShow(const ItemCfgDef& item, bool material);
  engine::Point getWorldPointByItem(int index) const;

  bool inItemView() const { return mItemView; }
  int bossExp() const { return mBossExp; }
  /// The experience that the chosen items add.
  int calculateUpGrade() const;
  engine::ScrollView* mScrollView = nullptr;

 private:
  struct Slot {
    bool used = false;
    int itemId = 0;
  };

  void initControl();
  void snap();
  /// The boss level of the experience, the top level of the guild's level, and the threshold that the bar fills to.
  void figures(int& level, int& top, int& threshold) const;
  bool atTop() const;
  void showGain();
  bool feedingClosed() const;
  GuildBossUIContainer* bag() const;
  void onSlotTouchDown(engine::Node* button);
  void onSlotTouchUpInside(engine::Node* button);

  void onMenuItemUnChooseClicked();
  void onMenuItemCloseClicked();
  void onMenuItemFeedClicked();
  void onMenuItemFightBossClicked();
  void onMenuItemRmbFeedClicked();
  void FeedByItem();
  void onFeedRmbCloseClicked();
  void FeedByRMB();

  int mBossExp = 0;
  bool mItemView = false;
  std::array<Slot, kSlots> mSlots{};
  int mChosen = 0;
  int mLastSlot = -1;
  engine::Point mPage1Place;
  float mPageStep = 0;
  engine::Point mScrollHome;
  engine::ProgressBar* mBar = nullptr;
  engine::Sprite* mPage1Sprite = nullptr;
  engine::Sprite* mPage2Sprite = nullptr;
  engine::Sprite* mShowSprite = nullptr;
};
