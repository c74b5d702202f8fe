#pragma once

#include <array>
#include <vector>

#include "common/ItemGroup.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

/// What a dungeon or a floor of the tower has brought: amounts that count up, then a list of items.
class CityAwardUI : public UILayer {
 public:
  CityAwardUI();
  void onEnter() override;

  /// In a dungeon the amounts are experience, gold, battle points and pet experience.
  void setreward(int result, std::vector<ItemGroup> items, int first, int second, int third, int fourth,
                 bool towerMode);

  /// Where, in the window, a tip about the award rises clear of the figures and the hero's name.
  engine::Point tipPlace() const;

  /// Says, under the figures and over the items' room, that the award went by mail; the items come in once the
  /// notice has gone.
  void tellAwardMailed();

  bool mBackToTown = false;

 private:
  void refreshData();
  void createItemLabel();
  void runcallBack();
  void showGotoCityImage();
  void showFourthAmount(bool show);
  void onMenuItemConfirmClicked();

  std::array<int, 5> mValues{};  // the result, and the four amounts
  bool mTowerMode = false;       ///< the tower's floor and awards left read as they are; only its points count up
  std::vector<ItemGroup> mItems;
  engine::ScrollView* mList = nullptr;
  int mTicks = 0;
  bool mItemsWait = false;  ///< the figures have counted up while the notice of the mailed award stood
};

/// Of the two arrows beside a vertical list, shows those towards which there is more of it.
void showScrollArrows(const engine::ScrollView& list, engine::Node& up, engine::Node& down);
