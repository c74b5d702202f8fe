#pragma once

#include <vector>

/// The zodiac store: the goods that zodiac points buy, chosen by the server, each once a stock, and the count-down to
/// the next stock. The store screen counts it down, and asks for the next stock when it runs out.
/// Main thread only.
class ZodiacStoreMgr {
 public:
  /// The zodiac store of the game under way; null while there is none.
  static inline ZodiacStoreMgr* mCurrent = nullptr;

  struct Good {
    int goodsId = 0;
    bool canBuy = true;
  };

  void reqShopingGoodsList();
  void reqAutoFreshGoodsList();
  void reqShoppingGoodsAccPoints();
  void setNextUpdateTime(int seconds) { mNextUpdateTime = seconds; }
  int nextUpdateTime() const { return mNextUpdateTime; }

  void getShopingGoodsList(const std::vector<int>& goods, const std::vector<int>& bought, int seconds, int error);
  void getAutoFreshGoodsList(const std::vector<int>& goods, int seconds, int error);
  void getManuallyGoodsList(const std::vector<int>& goods, int seconds, int error);
  void ackShoppingGoods(int error, int goodsId);
  void ackShoppingGoodsAccPoints(int points);

  std::vector<Good> mGoods;

 private:
  void replaceGoods(const std::vector<int>& goods, int seconds);

  int mNextUpdateTime = 0;
};
