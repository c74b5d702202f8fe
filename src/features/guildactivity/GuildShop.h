#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "features/guild/Guild.h"
#include "uilogic/UILayer.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine
struct GuildShopData;
struct obj_occupy_store_goods_info;
class GuildShop;

/// The shop's two stocks; the kind shown lives in GuildShopMgr::mShopKind.
enum GuildShopItemType { kOrdinaryShop = 0, kOccupyPrivilegeShop = 1 };

/// The paged grid of the shop's goods, six to a page in two columns: the content of the screen's scroll view. The
/// ordinary stock shows the goods on sale first, then the table's others greyed out; the occupied store its goods in
/// the manager's order.
class ShopContainer : public engine::Layer {
 public:
  static constexpr float kPageWidth = 850;
  static constexpr float kHeight = 395;
  static constexpr int kPerPage = 6;

  /// The centre of the cell of goods `index`, from 0: left to right, then top to bottom, page after page.
  static engine::Point cellPosition(int index);

  void onEnter() override;

 private:
  GuildShop& owner() const;
  void createContent();
  engine::Node& initCell(int index, int tag, int itemId, const std::string& name, bool nameFromServer);
  void initGoodsNode(int index, const GuildShopData& goods);
  void initRemainGoodsNode(int index, int itemId, int level);
  void initOccupyPrivilegeNode(int index, const obj_occupy_store_goods_info& goods);
  void addGreyCover(engine::Node& cell);

  void onCellTouchDown(engine::Node* button);
  void onCellDragInside(engine::Node* button);
  void onCellTouchUpOutside();
  void onCellTouchUpInside(engine::Node* button);

  bool mDragging = false;
};

/// The guild shop: the ordinary stock, which the server draws and renews on a countdown or on a refresh (free, then
/// paid in diamonds), and the occupied store, whose goods the guild's occupation unlocks and which sells quantities
/// against contribution. Opened from the hall, to which it returns. Main thread only.
class GuildShop : public UILayer, public GuildPresentHost {
 public:
  /// "hh:mm:ss", each part of two digits or more; the hours are not capped, and a negative count is 0.
  static std::string getRemainingTimes(int seconds);

  GuildShop();
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snap(); }
  void onTouchCancelled(const engine::Touch&) override { snap(); }

  /// Rebuilds the content for the kind of stock shown.
  void initControl();
  /// After a purchase in either store.
  void buyGoodsSuccess();
  /// After a paid refresh: the ordinary list is asked for again.
  void upShopList() { reqShopList(); }
  void setFreshImageState(bool enabled);
  void showPromptMsg(const std::string& text);
  void refreshGoldAndRmb();
  void refreshPersonContirbute();
  void refreshData();
  void deleteData();

  /// Brings the grid to rest on a page and remembers it.
  void snap();
  void showActivityDesc(const GuildShopData& goods);
  void showOccupyGoodInfo(const obj_occupy_store_goods_info& goods);
  void setCurPage(int page) { mCurPage = page; }
  int getCurPage() const { return mCurPage; }
  int getPageCount() const { return mPageCount; }
  engine::ScrollView* scrollView() const { return mScroll; }

  int mSelectedGoodsId = -1;

 private:
  void setMenuItemState(int kind);
  void showSomeThingAboutOrdinaryShop();
  void showSomeThingAboutOccupyShop();
  void showFreshMenuLabl();
  void changeUpdateTime();
  void refreshTimer(int seconds);
  void reqShopList();
  void initScrollView();
  void removeScrollView();
  void showData();
  void turnTo(int page);
  /// Only the arrows that lead to a page: none back on the first, none on at the last.
  void showPageArrows();
  void createInstructionBtn();

  void onMenuItemRefreshClick();
  void onMenuItemFreshOK();
  void onMenuItemFreshCancel();
  void onMenuItemBuyOK();
  void onMenuItemBuyCancel();
  void onMenuItemCloseClick();
  void onMenuItemPresentClick();
  void onMenuItemOrdinaryShopClick();
  void onMenuItemOccupyPrivilegeShopClick();

  int mPageCount = 0;
  int mCurPage = 1;
  int mCountdown = 0;
  bool mHelpMade = false;
  engine::ScrollView* mScroll = nullptr;
  engine::Label* lblUpdateTime = nullptr;
  engine::Label* lblDiamond = nullptr;
  engine::Label* lblGold = nullptr;
  engine::Node* nodeDiamondRefresh = nullptr;
  engine::Node* nodeFreeUpdateNum = nullptr;
  engine::Label* lblFreeUpdateNum = nullptr;
  engine::Label* lblDiamondSum = nullptr;
};
