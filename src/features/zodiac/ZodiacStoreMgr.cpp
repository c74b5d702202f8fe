/*
 * Keeps the zodiac store's stock and count-down in step with the server. Requests go out through
 * Tcp, and the answers come back through small handlers that unpack each message into a call on
 * the manager. The manager changes its own state first and publishes an event afterwards, so a
 * screen that redraws on the event reads the new state. The list answer also opens the screen and
 * then asks for the points, which are kept in ZodiacCopyMgr. A refused stock leaves the goods and
 * the count as they were.
 */
#include "features/zodiac/ZodiacStoreMgr.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/GamePacketHandlers.h"
#include "features/zodiac/Zodiac.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Zodiac.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextRefreshFailed = 68295,
  kTextBought = 68325,
  kTextNoPoints = 68296,
  kTextSoldOut = 68297,
  kTextLevel = 68298,
  kTextNoMoreRefresh = 68310,
  kTextManualFailed = 68300,
};

// The handlers follow this pointer unchecked, so a store manager must exist whenever one of their
// messages is handled.
ZodiacStoreMgr& manager() { return *ZodiacStoreMgr::mCurrent; }

void hander_ack_zodiac_store_getItemList(const ack_zodiac_store_getItemList& m) {
  manager().getShopingGoodsList(m.goodsIds, m.boughtGoodsIds, m.secondsToRefresh, m.errorCode);
}
void hander_ack_zodiac_automaticRefresh(const ack_zodiac_automaticRefresh& m) {
  manager().getAutoFreshGoodsList(m.goodsIds, m.secondsToRefresh, m.errorCode);
}
void hander_ack_zodiac_store_manuallyRefresh(const ack_zodiac_store_manuallyRefresh& m) {
  manager().getManuallyGoodsList(m.goodsIds, m.secondsToRefresh, m.errorCode);
}
void hander_ack_zodiac_store_buyItem(const ack_zodiac_store_buyItem& m) {
  manager().ackShoppingGoods(m.errorCode, m.goodsId);
}
void hander_ack_zodiac_points(const ack_zodiac_points& m) { manager().ackShoppingGoodsAccPoints(m.points); }

const GamePacketHandlers<hander_ack_zodiac_store_getItemList, hander_ack_zodiac_automaticRefresh,
                         hander_ack_zodiac_store_manuallyRefresh, hander_ack_zodiac_store_buyItem,
                         hander_ack_zodiac_points>
    handlers;

void rebuildStore() { events::publish(ZodiacStoreChanged{}); }

}  // namespace

void ZodiacStoreMgr::reqShopingGoodsList() { Tcp::send(req_zodiac_store_getItemList()); }
void ZodiacStoreMgr::reqAutoFreshGoodsList() { Tcp::send(req_zodiac_automaticRefresh()); }
void ZodiacStoreMgr::reqShoppingGoodsAccPoints() { Tcp::send(req_zodiac_points()); }

void ZodiacStoreMgr::replaceGoods(const std::vector<int>& goods, int seconds) {
  mGoods.clear();
  // A new stock starts with everything for sale; getShopingGoodsList() then corrects that from the
  // bought ids.
  for (const int id : goods) mGoods.push_back({id, true});
  setNextUpdateTime(seconds);
}

void ZodiacStoreMgr::getShopingGoodsList(const std::vector<int>& goods, const std::vector<int>& bought, int seconds,
                                         int error) {
  if (error != 0) return;
  replaceGoods(goods, seconds);
  // With goods 5, 7, 9 and bought 7, only 7 can no longer be bought. A bought id that is not in
  // the stock changes nothing.
  for (Good& good : mGoods) good.canBuy = std::find(bought.begin(), bought.end(), good.goodsId) == bought.end();
  // The goods must be in place by now, as the screen copies them when it enters the stage.
  showZodiacStoreUI();
  // The lobby stays open under the store, out of sight and out of reach of the taps.
  events::publish(ZodiacStoreOpened{});
  reqShoppingGoodsAccPoints();
}

void ZodiacStoreMgr::getAutoFreshGoodsList(const std::vector<int>& goods, int seconds, int error) {
  if (error != 0) return failTip(kTextRefreshFailed);
  replaceGoods(goods, seconds);
  rebuildStore();
}

void ZodiacStoreMgr::getManuallyGoodsList(const std::vector<int>& goods, int seconds, int error) {
  // Code 414 has its own text, and other errors get the general one.
  if (tipIfError(error, {{414, kTextNoMoreRefresh}}, kTextManualFailed)) return;
  replaceGoods(goods, seconds);
  rebuildStore();
}

void ZodiacStoreMgr::ackShoppingGoods(int error, int goodsId) {
  if (error == 0) {
    // The loop runs on past a match, so an id that is listed twice is marked sold out in both
    // places.
    for (Good& good : mGoods) {
      if (good.goodsId == goodsId) good.canBuy = false;
    }
    rebuildStore();
    uiMgr().showPromptTips(localText(kTextBought), true);
  } else {
    tipIfError(error, {{413, kTextNoPoints}, {410, kTextSoldOut}, {412, kTextLevel}});
  }
  events::publish(ZodiacPurchaseAnswered{});
}

void ZodiacStoreMgr::ackShoppingGoodsAccPoints(int points) {
  // Without a copy manager the points are dropped, but the event still goes out and the screen
  // then shows 0.
  if (ZodiacCopyMgr::mCurrent) ZodiacCopyMgr::mCurrent->mStorePoints = points;
  events::publish(ZodiacStorePointsChanged{});
}
