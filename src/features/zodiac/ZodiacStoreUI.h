#pragma once

#include <string>
#include <vector>

#include "features/zodiac/ZodiacStoreMgr.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// The zodiac store: six goods a page, each with its price in zodiac points and a sold-out mark once bought, the
/// points the player has, the count-down to the next stock and the paid refresh. It opens from the zodiac lobby's
/// store tab, over the lobby, and returns to it. `showZodiacStoreUI`.
class ZodiacStoreUI : public UILayer, public ScrollBaseDelegate {
 public:
  ZodiacStoreUI();

  void onEnter() override;
  void onExit() override;
  void initContent();
  void showZodiacShoppingAccPoints();
  /// A purchase was answered, whatever the answer: the confirmation goes.
  void purchaseAnswered();
  static std::string parshTime(int seconds);
  int selectedGoods() const { return mSelectedGoods; }
  ScrollViewBase* goodsView() const { return mGoodsView; }

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* cell) override;

 private:
  void showNeedRmb();
  void addSelectImage();
  void showSelectEffect(engine::Point point);
  void changeUpdateTime();
  void onMenuItemGobackClicked();
  void onMenuItemShoppingClicked();
  void onMenuItemShoppingEscClicked();
  void onMenuItemDiamondRefresh();
  void onMenuItemCloseClicked();

  events::Listening mHeard;  ///< the store's answers, while the store is on the stage
  ScrollViewBase* mGoodsView = nullptr;
  std::vector<ZodiacStoreMgr::Good> mGoods;
  int mSelectedGoods = 0;
};
