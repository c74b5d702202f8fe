#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class Label;
class MenuItem;
class ScrollView;
}  // namespace engine

struct MysteriousInfo;
class MysticalShopPropsContainer;

/// A drawing that the print exchange offers, and the piece of equipment that needs it.
struct DrawingPropsInfo {
  int equipItemId = 0;
  int printItemId = 0;
};

/// The list that the open merchant shows, or nothing while it is closed.
std::optional<int> shownMerchantList();

/// The mystic merchant's shop: the ordinary goods with their refresh countdown and refresh buttons, the special offers,
/// the exchanges for items of the bag, and the print exchange, one page at a time under tabs. The lists are
/// MySticMerchantMgr's; this draws them, counts down to the next drawing of goods, and turns taps into requests.
class MySticMerchantUI : public UILayer, public ScrollBaseDelegate {
 public:
  static constexpr int kGoodsPerPage = 6;
  static constexpr float kPageWidth = 766;
  static constexpr float kPageHeight = 424;

  MySticMerchantUI();
  ~MySticMerchantUI() override;

  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snapGoodsView(); }
  void onTouchCancelled(const engine::Touch&) override { snapGoodsView(); }

  // What the manager calls on the open screen.
  int getCurrentProductType() const { return mCurrentProductType; }
  void setMenuEnable(bool free, bool diamond, bool gold);
  /// The tabs for `list`; a value outside 1 to 5 changes nothing.
  void setBtnEnable(int list);
  void initControl();
  /// Goods drawn anew while another page shows: their countdown goes on, though no page is rebuilt.
  void keepCountingDown();
  void initScrollView();
  void upMysteriousList();
  void buyGoodsSuccess();
  void showPromptMsg(const std::string& text);
  void showMyPrintAccpoints();

  // What the goods cells call.
  void showActivityDesc(const MysteriousInfo& info);
  void showPropsExchangeDesc(const MysteriousInfo& info);
  int pageCount() const { return mPageCount; }
  int currentPage() const { return mCurPage; }
  void setCurPage();
  void setCurPage(int page) {
    mCurPage = page;
    setCurPage();
  }
  engine::ScrollView* goodsView() const { return mGoodsView; }

  // The print exchange.
  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void isOpenPrintExchangeShop();
  void initDrawingContent();
  /// The drawing that the upgrade of `item` needs, of at least the lowest quality offered, along its upgrades.
  int getGoldDrawing(int item);

  /// "hh:mm:ss"; a negative count reads 00:00:00.
  static std::string paserTime(int seconds);
  /// The server has answered the print purchase; the next one may be sent.
  void printAnswered() { mPrintPending = false; }

  int mPrintPoints = 0;
  int mMinPrintQuality = 5;
  int mPrintShopOpenLevel = 0;

 private:
  void onMenuItemCloseClicked();
  void onMenuItemRefreshClicked();
  void onMenuItemOK();
  void onMenuItemNextClicked();
  void onMenuItemPreClicked();
  void onMenuItemDiamondClicked();
  void onMenuItemGoldProductClicked();
  void onMenuItemOnsaleClicked();
  void onMenuItemPropsExchangeClicked();
  void onMenuItemExchangeNextQuaClicked();
  void onMenuItemBuyOK();
  void onMenuItemBuyCancel();
  void onMenuItemPropsExchangeOK();
  void onMenuItemPropsExchangeCancel();
  void onMenuItemShoppingClicked();
  void onMenuItemShoppingEscClicked();

  void initRefreshBtn();
  void refreshGoldAndRmb();
  void refreshData();
  void startCountdown();
  void changeUpdateTime();
  void reReqMysteriousList();
  void showPageMenuView(bool shown);
  void showProps(bool shown);
  void closeShopProps();
  void removeDrawingView();
  void removeGoodsView();
  void snapGoodsView();
  void turnToPage(int page);
  void addSelectImage();
  /// The count that the open dialog chose, closing it; 0 from the shopping dialog.
  int closeDialogs();
  std::string descriptionOf(const MysteriousInfo& info) const;
  void searchDrawing(int item, std::set<int>& way);

  MysticalShopPropsContainer* mPropsContainer = nullptr;
  int mPageCount = 0;
  int mCurPage = 1;
  engine::ScrollView* mGoodsView = nullptr;
  int mSelectedGoodsId = -1;
  int mCurrentProductType = 1;

  HorizontalScrollView* mDrawingView = nullptr;
  std::vector<int> mCandidateEquips;
  std::vector<int> mDrawingIds;
  int mFoundDrawing = 0;
  int mChosenDrawing = 0;
  bool mPrintPending = false;  ///< a print purchase was sent and its answer has not come
  std::vector<DrawingPropsInfo> mDrawingPairs;

  engine::Label* lblUpdateTime = nullptr;
  engine::Label* lblDiamond = nullptr;
  engine::Label* lblGold = nullptr;
  engine::Node* nodeDiamondRefresh = nullptr;
  engine::Node* nodeGoldRefresh = nullptr;
  engine::Node* nodeFreeRefresh = nullptr;
  engine::Label* lblFreeUpdateNum = nullptr;
  engine::Label* lblDiamondSum = nullptr;
  engine::Label* lblGoldSum = nullptr;
  engine::MenuItem* menuFreeRefresh = nullptr;
  engine::MenuItem* menuDiamondRefresh = nullptr;
  engine::MenuItem* menuGoldRefresh = nullptr;
  engine::MenuItem* menuDiamondProduct = nullptr;
  engine::MenuItem* menuGoldProduct = nullptr;
  engine::MenuItem* menuDisable = nullptr;
  engine::MenuItem* menuOnsaleProduct = nullptr;
  engine::Node* nodeAutoRefresh = nullptr;
  engine::Label* vipfresh = nullptr;
  engine::MenuItem* menuPropsExchange = nullptr;
  engine::MenuItem* menuDrawingExchange = nullptr;
  engine::Node* mNodeDrawingPoints = nullptr;
  events::Listening mHeard;
};
